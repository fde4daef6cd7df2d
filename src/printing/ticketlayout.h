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
