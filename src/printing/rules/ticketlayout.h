#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace tillora::printing {

// One line of an order ticket: its text and its font size in points.
struct TicketEntry {
    QString text;
    int size = 12;
};

// What a ticket prints besides its entries.
struct TicketHead {
    QString printer;  // the device name of the printer it goes to
    QString orderedby;
    QString people;
    QString table;
    QString namedline;  // the bill's "####name####" line; empty when it has none
};

// The ticket, on the current printer, without its end of document: the heading, the entries
// (the halves of a half-and-half pizza framed), the table id in large type and the name block.
// A font or size the printer refuses leaves the ticket in the font in force; any other printer
// failure throws.
void printTicket(const TicketHead& head, const QList<TicketEntry>& entries);

// This workstation's paper cut (the local `partcut` and `fullcut`), which its tickets end with
// as its bills do.
struct TicketCut {
    bool partcut = false;
    bool fullcut = false;
    bool cuts() const { return partcut || fullcut; }
};
// Throws db::DbError when the settings cannot be read.
TicketCut ticketcut();

// The blank lines a printout is fed before its cut, so that its last lines pass the cutter.
inline constexpr int kFeedLines = 11;

// Ends the ticket on the current printer. A workstation that cuts feeds it past the cutter (the
// blank lines in size 12) and has each copy followed by the cut, so that every copy comes off on
// its own; one that does not cut ends the document as it stands. Throws as endDoc does.
void endTicket(const TicketCut& cut);

// Runs a font setting; a refusal (483) keeps the font in force.
void quietly(const std::function<void()>& setting);

// The printer whose tickets end with the table in its own words and a second document.
inline constexpr const char* kTextOnlyPrinter = "Generic / Text Only";

// The divider line of the bill and of the tickets: 31 dashes.
inline const QString& courseDivider() {
    static const QString d(31, QLatin1Char('-'));
    return d;
}

}  // namespace tillora::printing
