/*
 * Prints the text of an order ticket line by line on the printer in use, and ends a ticket with
 * the feed and cut set for this workstation. The layout neither picks the printer nor ends the
 * document: the caller makes the printer current first and calls endTicket afterwards. Font
 * changes pass through quietly, so a printer without a given font or size still prints the ticket.
 */
#include "printing/rules/ticketlayout.h"

#include "common/clock/clock.h"
#include "common/db/locations.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/devices/receiptprint.h"
#include "common/locale/locale.h"
#include "preferences/rules/settings.h"

namespace tillora::printing {

namespace {

devices::Printers& p() {
    return devices::printers();
}

void line(const QString& text) {
    p().print({text});
}

void fontName(const QString& name) {
    quietly([&] { p().setFontName(name); });
}

void fontSize(double size) {
    quietly([&] { p().setFontSize(size); });
}

int printedSize(int size) {
    return size < 1 ? 12 : size;
}

// The table id's size: large for a short id, smaller as it grows; five characters keep the
// size in force.
void tableSize(qsizetype length) {
    // With five characters no size is set, so the table id prints at the last entry's size.
    if (length < 5) {
        fontSize(48);
    } else if (length >= 6 && length <= 10) {
        fontSize(20);
    } else if (length > 10) {
        fontSize(12);
    }
}

}  // namespace

TicketCut ticketcut() {
    const preferences::SettingsRow local = preferences::SettingsRow::read(db::openLocal());
    return TicketCut{local.flag(QStringLiteral("partcut")), local.flag(QStringLiteral("fullcut"))};
}

void endTicket(const TicketCut& cut) {
    if (cut.cuts()) {
        // The ticket may have ended at size 17 or another; 12 gives the feed lines the same height
        // each time.
        fontSize(12);
        for (int i = 0; i < kFeedLines; ++i) line(QStringLiteral(" "));
    }
    devices::endDocCut(cut.partcut, cut.fullcut);
}

void quietly(const std::function<void()>& setting) {
    try {
        setting();
    } catch (const devices::DeviceError& e) {
        // Only an unsupported setting is let go; a printer that fails for another reason still
        // stops the ticket.
        if (e.number() != devices::DeviceError::kSettingNotSupported) throw;
    }
}

void printTicket(const TicketHead& head, const QList<TicketEntry>& entries) {
    const QString dashes32(32, QLatin1Char('-'));
    const QString equals17(17, QLatin1Char('='));
    fontName(QStringLiteral("fonta10"));
    fontSize(12);
    line(QStringLiteral(" "));
    line(QStringLiteral(" "));
    line(QStringLiteral("Order to Printer:"));
    line(head.printer);
    line(QStringLiteral(" "));
    line(QStringLiteral("Ordered by:") + head.orderedby);
    line(QStringLiteral("Date:") + locale::shortDate(clock::today()));
    line(QStringLiteral("Time:") + locale::timeText(clock::time()));
    line(QStringLiteral("Guests on Table:") + head.people);
    line(courseDivider());

    // Remembers the last entry's size, to be set again after the table id; a ticket without
    // entries keeps 12.
    int lastSize = 12;
    bool pairOpen = false;
    for (const TicketEntry& e : entries) {
        fontName(QStringLiteral("fonta10"));
        lastSize = printedSize(e.size);
        fontSize(lastSize);
        // A text ending in > is one half of a pair: the first opens it under the title, the next
        // closes it with the rule, and a third would open a new pair. An entry without > in
        // between leaves the pair open.
        const bool half = e.text.endsWith(QLatin1Char('>'));
        if (half && !pairOpen) {
            line(QStringLiteral("HALF HALF PIZZA"));
            line(equals17);
            line(e.text);
            pairOpen = true;
        } else if (half) {
            line(e.text);
            line(equals17);
            pairOpen = false;
        } else {
            line(e.text);
        }
    }
    line(dashes32);
    for (int i = 0; i < 3; ++i) line(QStringLiteral(" "));

    if (head.printer == QLatin1String(kTextOnlyPrinter)) {
        fontName(QStringLiteral("Device Font 10cpi"));
        line(dashes32);
        line(QStringLiteral("ORDER FOR TABLE: ") + head.table);
        line(dashes32);
    } else {
        fontName(QStringLiteral("fonta12"));
        tableSize(head.table.size());
        line(head.table);
        fontName(QStringLiteral("fonta10"));
        fontSize(lastSize);
    }

    if (!head.namedline.isEmpty()) {
        fontName(QStringLiteral("fonta10"));
        fontSize(17);
        fontName(QStringLiteral("Arial"));
        line(dashes32);
        line(QStringLiteral("ORDER FOR:"));
        line(head.namedline);
    }
}

}  // namespace tillora::printing
