/*
 * Rebuilds order tickets from the rows in shiftorders and prints them again. Listing a bill's
 * lines yields the order ids; one of these, with the installed printers, gathers that order's
 * tickets, and each ticket then goes to its own printer. The reading functions only query the
 * shared database, and reprinting works from the gathered ticket alone, so the date, time and
 * guests on paper are those stored with the order.
 */
#include "printing/rules/reprint.h"

#include "common/db/recordset.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/locale/locale.h"
#include "printing/rules/ticketlayout.h"

namespace tillora::printing {

namespace {

bool isNamedLine(const QString& detail) {
    return detail.left(4) == QLatin1String("####");
}

}  // namespace

QList<StoredLine> storedLines(const db::Database& shared, const QString& billno) {
    QList<StoredLine> out;
    // Order ids are compared as numbers because as text "9" would sort above "10"; rowid then
    // keeps the lines of one order as they were stored.
    for (db::ForwardSet r(
             shared,
             QStringLiteral(
                 "SELECT orderid, odate, otime, TableId, detailline, stafforder "
                 "FROM shiftorders WHERE billno = ? ORDER BY odate DESC, CAST(orderid AS "
                 "INTEGER) DESC, rowid"),
             {billno});
         !r.eof(); r.moveNext())
        out << StoredLine{r.text("orderid"),
                          locale::storedText(r.value("odate")),
                          locale::storedText(r.value("otime")),
                          r.text("TableId"),
                          r.text("detailline"),
                          r.text("stafforder")};
    return out;
}

QList<StoredTicket> storedTickets(const db::Database& shared, const QString& orderid,
                                  const QString& billno,
                                  const QList<devices::PrinterInfo>& printers) {
    QList<StoredTicket> out;
    // Declared outside the loop so that a name found for one printer also reaches the printers
    // after it, even when that printer had no item line and gets no ticket. Printers listed before
    // it keep an empty name.
    QString named;
    for (const devices::PrinterInfo& printer : printers) {
        StoredTicket t;
        t.printer = printer.deviceName;
        for (db::ForwardSet r(
                 shared,
                 QStringLiteral("SELECT * FROM shiftorders WHERE orderid = ? AND targetprinter = ? "
                                "AND billno = ? ORDER BY rowid"),
                 {orderid, printer.deviceName, billno});
             !r.eof(); r.moveNext()) {
            // Overwritten by each row, marked lines included, so the last row read supplies the
            // heading values.
            t.people = r.text("people");
            t.table = r.text("TableId");
            t.odate = locale::storedText(r.value("odate"));
            t.otime = locale::storedText(r.value("otime"));
            t.stafforder = r.text("stafforder");
            const QString detail = r.text("detailline");
            if (isNamedLine(detail))
                named = detail;
            else
                t.lines << detail;
        }
        if (t.lines.isEmpty()) continue;
        t.named = named;
        out << t;
    }
    return out;
}

QString openNamedLine(const db::Database& shared, const QString& table) {
    // Of several marked lines the first one stored is taken; with none the result is a null
    // string.
    const db::Recordset rs = db::Recordset::select(
        shared,
        QStringLiteral("SELECT itemname FROM tablecontent WHERE TableId = ? AND "
                       "substr(itemname, 1, 4) = '####' ORDER BY rowid LIMIT 1"),
        {table});
    return rs.isEmpty() ? QString() : rs.text("itemname");
}

void reprintTicket(const StoredTicket& t, const TicketCut& cut) {
    devices::Printers& p = devices::printers();
    const QString dashes31(31, QLatin1Char('-'));
    const QString dashes32(32, QLatin1Char('-'));
    auto line = [&](const QString& text) { p.print({text}); };
    // Name and size are set separately, so a printer that does not support one still gets the
    // other.
    auto font = [&](const QString& name, double size) {
        quietly([&] { p.setFontName(name); });
        quietly([&] { p.setFontSize(size); });
    };
    // Stands before the try: a failure here leaves without abandonDoc, as no line of the ticket
    // has been printed yet.
    p.findprinter(t.printer, devices::Match::Exact, true);
    try {
        font(QStringLiteral("fonta10"), 12);
        line(QStringLiteral(" "));
        line(QStringLiteral(" "));
        line(QStringLiteral("Order to Printer:"));
        line(t.printer);
        line(QStringLiteral(" "));
        line(QStringLiteral("Ordered by:") + t.stafforder);
        line(QStringLiteral("Date:") + t.odate);
        line(QStringLiteral("Time:") + t.otime);
        line(QStringLiteral("Guests on Table:") + t.people);
        line(dashes31);
        for (const QString& l : t.lines) {
            font(QStringLiteral("fonta10"), 12);
            line(l);
        }
        line(dashes32);
        for (int i = 0; i < 3; ++i) line(QStringLiteral(" "));
        const bool textOnly = t.printer == QLatin1String(kTextOnlyPrinter);
        if (textOnly) {
            quietly([&] { p.setFontName(QStringLiteral("Device Font 10cpi")); });
            line(dashes32);
            line(QStringLiteral("ORDER FOR TABLE: ") + t.table);
            line(dashes32);
        } else {
            font(QStringLiteral("fonta10"), 48);
            line(t.table);
            font(QStringLiteral("fonta10"), 12);
        }
        if (!t.named.trimmed().isEmpty()) {
            font(QStringLiteral("fonta10"), 17);
            // fonta10 was chosen first, so it stands where Arial is not supported.
            quietly([&] { p.setFontName(QStringLiteral("Arial")); });
            line(dashes32);
            line(QStringLiteral("ORDER FOR:"));
            line(t.named);
        }
        // A ticket that is cut is fed past the cutter as it ends.
        if (textOnly && !cut.cuts())
            for (int i = 0; i < kFeedLines; ++i) line(QStringLiteral(" "));
        // Feeds only when a cut is set, so together with the feed above a ticket is fed at most
        // once.
        endTicket(cut);
    } catch (...) {
        // Drops the half-printed ticket before the error goes on to the caller, so its lines do
        // not stay in an open document.
        p.abandonDoc();
        throw;
    }
}

}  // namespace tillora::printing
