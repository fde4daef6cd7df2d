#pragma once

#include <QString>

namespace tillora::orderentry {
class enterceipt;
}

namespace tillora::printing {

// This workstation's food and drink printers and their copy counts, as the order screen read
// them from the settings when it was last activated.
struct TicketPrinters {
    QString foodprinter;
    QString foodcopies;
    QString drinkprinter;
    QString drinkcopies;
};

// Sends the unsent quantities of the bill on the order screen to kitchen and bar, then reads
// the bill back, recolours it and stamps the table's service time.
void ordercheck(orderentry::enterceipt& screen, const TicketPrinters& printers);

// Shows the state of the bill on screen: the open table's button while the bill is unpaid,
// each line's sent quantity, the number of drink lines.
void printcheck(orderentry::enterceipt& screen);

// "Table away": tells the kitchen that the open table is away and lets go of the table.
void tableaway(orderentry::enterceipt& screen);

}  // namespace tillora::printing
