#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tillora::printing {

// What the order screen hands to one sending of the order.
struct OrderRun {
    QString table;    // the open bill's table id
    QString people;   // its guests, as shown
    QString service;  // its server
    QString billno;
    QString orderedby;        // who ordered: the member the pincode named, else the server
    QString creditedto;       // whose staff sales grow: the server when one waiter works alone
    bool staffsales = false;  // staff sales are recorded
    // This workstation's food and drink printers and their copy counts, as the screen read them.
    QString foodprinter;
    QString foodcopies;
    QString drinkprinter;
    QString drinkcopies;
    QString sharedpath;  // the shared database, as the screen found it
};

struct OrderResult {
    bool ended = false;    // the run stopped before its end: the bill is not read back
    QStringList messages;  // the failures to tell, in order, each in its own box
    std::optional<QString> billcustname;  // the bill's personalised name, when a ticket named it
    int documents = 0;                    // tickets printed, both passes
};

// Prints every quantity of the bill not yet sent as order tickets: a first pass over the
// departments' first printers, a second over their second printers, one ticket for each
// printer of this workstation that receives a line, in the order the printers are listed; each
// ticket (each copy) ends with this workstation's paper cut.
// What the first pass printed is marked sent, logged in shiftorders and credited to the staff
// member, all in one unit of work on the shared database, once the tickets have printed. A
// ticket that fails to print is dropped: its lines stay unsent and the next printer goes on.
OrderResult printorders(const OrderRun& run);

}  // namespace tillora::printing
