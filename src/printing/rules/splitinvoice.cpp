/*
 * Prints one split bill's invoice and stores it as printed. Settings and rows are read completely
 * into plain structs before the printer is touched, so a database failure there leaves no paper
 * behind. Then come the printing, the update of sbtables and the cut, in that order, each reached
 * only when the step before went through. Database and device errors of these steps end as a
 * Failed result with their text. Inside a receipt the feed, the end of the document and the cut
 * are left to the receipt.
 */
#include "printing/rules/splitinvoice.h"

#include <cmath>

#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/db/locations.h"
#include "common/db/recordset.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/devices/receiptprint.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/locale/locale.h"
#include "common/money/money.h"
#include "preferences/rules/settings.h"
#include "printing/rules/billlayout.h"
#include "printing/rules/printerrors.h"
#include "printing/rules/ticketlayout.h"

namespace tillora::printing {

namespace {

using devices::PrintItem;
using devices::tab;

// Drawn from two databases: printer and cutter from this workstation's own row; headings, tip rate
// and the switch for the written-tip lines from the shared one.
struct Settings {
    QString billprinter;
    bool partcut = false, fullcut = false;
    std::array<QString, 5> headers;
    double tips = 0;
    bool mailread = false;
};

struct InvoiceLine {
    QString description, qty, price, total;
};

// total is the amount stored in sbtables, while subtotal and taxes are summed from the rows; they
// print as they stand.
struct Invoice {
    QList<InvoiceLine> lines;
    Money taxes;
    Money total;
    Money subtotal;
};

// A stored amount as the split grid shows it.
QString cents(const QVariant& v) {
    return v.isNull() ? QString() : format::format(v.toDouble(), QStringLiteral("###0.00"));
}

Invoice readInvoice(const db::Database& shared, const QString& sbbillno) {
    Invoice inv;
    const db::Recordset head = db::Recordset::select(
        shared, QStringLiteral("SELECT sbbilltotal FROM sbtables WHERE sbbillno = ? LIMIT 1"),
        {sbbillno});
    // Without a row in sbtables the total stays at zero.
    if (!head.isEmpty()) inv.total = Money::fromDouble(head.number("sbbilltotal"));
    for (db::ForwardSet r(
             shared,
             QStringLiteral("SELECT * FROM sbcontent WHERE billno = ? ORDER BY itemloc, rowid"),
             {sbbillno});
         !r.eof(); r.moveNext()) {
        // A row without a stored total counts as price times quantity: 2.50 and 3 give 7.50.
        const QVariant total = r.isNull("sbtotal")
                                   ? QVariant(r.number("itemprice") * r.number("itemqty"))
                                   : r.value("sbtotal");
        inv.lines << InvoiceLine{r.text("itemname"), format::cstr(r.number("itemqty")),
                                 cents(r.value("itemprice")), cents(total)};
        // Added row by row as Money, so the sum is not built up in floating point.
        inv.subtotal += Money::fromDouble(total.toDouble());
        // Negative tax amounts are not added; a second tax counts only under a name.
        if (r.number("itemtaxvalue") > 0) inv.taxes += Money::fromDouble(r.number("itemtaxvalue"));
        if (!r.text("itemtaxname2").trimmed().isEmpty() && r.number("itemtaxvalue2") > 0)
            inv.taxes += Money::fromDouble(r.number("itemtaxvalue2"));
    }
    return inv;
}

Settings readSettings() {
    Settings s;
    const preferences::SettingsRow local = preferences::SettingsRow::read(db::openLocal());
    s.billprinter = local.text(QStringLiteral("billprinter"));
    s.partcut = local.flag(QStringLiteral("partcut"));
    s.fullcut = local.flag(QStringLiteral("fullcut"));
    // The heading is the one the heading screen keeps for every workstation, in the shared row.
    const db::Database shared = db::openShared();
    const preferences::SettingsRow setup = preferences::SettingsRow::read(shared);
    // header1 to header5 fill headers[0] to headers[4]; the first four print as the heading, the
    // fifth as the ABN.
    for (int i = 0; i < 5; ++i)
        s.headers[i] = printedHeading(setup.text(QStringLiteral("header%1").arg(i + 1)));
    s.tips = setup.number(QStringLiteral("Tips"));
    s.mailread = preferences::SettingsRow::read(shared, QStringLiteral("intranet"))
                     .flag(QStringLiteral("mailread"));
    return s;
}

// 20 minus half the heading's length; a half column rounded up, or to the even column.
int centred(const QString& heading, bool halfUp) {
    // A heading of 7 characters lands on 16.5, which becomes 17 with halfUp and 16 without; one of
    // 5 lands on 17.5 and becomes 18 either way. Without halfUp the result relies on nearbyint's
    // default rounding mode.
    const double at = 20.0 - heading.size() / 2.0;
    return halfUp ? int(std::floor(at + 0.5)) : int(std::nearbyint(at));
}

void printInvoice(const Invoice& inv, const SplitHeading& h, const Settings& s) {
    devices::Printers& p = devices::printers();
    auto line = [&](const QList<PrintItem>& items) { p.print(items); };
    // Each setting is tried on its own, so a printer that lacks one, such as italic, still takes
    // the others.
    auto font = [&](double size, bool italic, bool bold) {
        quietly([&] { p.setFontName(QStringLiteral("arial")); });
        quietly([&] { p.setFontSize(size); });
        quietly([&] { p.setItalic(italic); });
        quietly([&] { p.setBold(bold); });
    };
    const QString dashes(40, QLatin1Char('-'));
    const bool australia = h.locale.toLower() == QLatin1String("australia");

    // Size 17 serves the one empty line at the top; font() sets 10 before the heading begins.
    quietly([&] { p.setFontSize(17); });
    line({});
    font(10, true, false);
    for (int i = 0; i < 4; ++i) {
        // Only the first heading is italic; the upright font set here holds for the others.
        if (i == 1) font(10, false, false);
        const QString& heading = s.headers[i];
        if (heading.isEmpty())
            line({});
        else
            line({tab(centred(heading, i == 0 || i == 3)), heading});
    }
    line({});
    line({"Transaction #:", tab(20), h.billno});
    if (australia && format::val(s.headers[4]) > 0) {
        line({"Tax Invoice:"});
        line({});
        line({"ABN:", tab(20), s.headers[4]});
    }
    line({"Table #:", tab(20), h.table + QStringLiteral(" SPLIT")});
    line({"Station #:", tab(20), h.station});
    line({"Cashier Name :", tab(20), h.server});
    line({"Date/Time", tab(20),
          locale::shortDate(clock::today()) + QLatin1Char(' ') + locale::timeText(clock::time())});
    line({" "});
    line({" "});
    for (qsizetype i = 0; i < inv.lines.size(); ++i) {
        const InvoiceLine& l = inv.lines[i];
        if (l.description.isEmpty()) continue;
        if (i == 0) {
            quietly([&] { p.setBold(true); });
            line({"Description", tab(23), "Item", tab(29), "Qty", tab(35), "Price"});
            line({dashes});
            quietly([&] { p.setBold(false); });
        }
        // Trailing blanks would take up room that the right-aligned quantity needs.
        QList<PrintItem> items{withoutTrailingBlanks(l.description)};
        items += rightAligned(l.qty, 25);
        items += rightAligned(l.price, 32);
        items += rightAligned(l.total, 39);
        line(items);
    }
    line({dashes});
    // States the rate only: no amount below is reduced by it.
    if (format::val(h.percent) > 0) {
        line({"Less Discount in Percent:  " +
              format::format(format::val(h.percent), QStringLiteral("###0.00")) + "%"});
        line({dashes});
    }
    // The tax sum prints as a plain number: 4.5, not 4.50.
    const QString taxSum = format::str(format::val(inv.taxes.format(QStringLiteral("###0.00"))));
    const QString total = inv.total.format(QStringLiteral("####0.00"));
    // With inclusive prices the total comes first and the tax is shown as a part of it; otherwise
    // subtotal, tax and total follow one another. The total is the stored one in both cases.
    if (h.inclusive) {
        line(QList<PrintItem>{"TOTAL........"} + rightAligned(total));
        for (int i = 0; i < 3; ++i) line({" "});
        line({"    Item market as * include  Tax"});
        line({});
        line({"       Summary of Tax included"});
        line({dashes});
        line({" "});
        line(QList<PrintItem>{"Total -", tab(25)} + rightAligned(taxSum));
        line({" "});
    } else {
        line(QList<PrintItem>{"Subtotal -"} +
             rightAligned(inv.subtotal.format(QStringLiteral("####0.00"))));
        line({" "});
        line(QList<PrintItem>{"Tax -", tab(25)} + rightAligned(taxSum));
        line({" "});
        line(QList<PrintItem>{"TOTAL-", tab(25)} +
             rightAligned(inv.total.format(QStringLiteral("###0.00"))));
    }
    if (s.tips > 0) {
        // At 10 per cent a total of 40.00 gives 4.00 and then 44.00. The tip is brought to cents
        // before it is added, so the printed amounts agree.
        const Money tip = inv.total.scaledToCents(s.tips, 100);
        line({});
        line({});
        line(QList<PrintItem>{"Suggested Gratitute/TIPS %" + format::str(s.tips)} +
             rightAligned(tip.format(QStringLiteral("###0.00"))));
        line({dashes});
        line(QList<PrintItem>{"Total inclusive Suggested Tips"} +
             rightAligned((tip + inv.total).format(QStringLiteral("####0.00"))));
    }
    if (s.mailread) {
        line({});
        line({});
        p.print({"Add Tips-thank you"}, true);
        devices::dotline();
        line({" "});
        line({" "});
        line({" "});
        line({"\r"});
        p.print({"Total including Tips"}, true);
        devices::dotline();
    }
    // Ends the line that the last dots leave open.
    line({" "});
}

}  // namespace

SplitPrinted printSplitInvoice(const QString& sbbillno, const SplitHeading& heading,
                               bool insideReceipt) {
    Settings s;
    Invoice inv;
    try {
        s = readSettings();
        // Checked before the invoice is read; nothing has been printed or stored at this point.
        if (s.billprinter.isEmpty())
            return {SplitPrinted::Kind::NoBillPrinter,
                    QStringLiteral("You must setup your billprinter first, please go to SETUP")};
        inv = readInvoice(db::openShared(), sbbillno);
    } catch (const db::DbError& e) {
        return {SplitPrinted::Kind::Failed, errorOccured(e.description(), e.number())};
    }
    devices::Printers& p = devices::printers();
    // The result is kept for its port, which the cut needs after the document has ended.
    const devices::Found printer = p.findprinter(s.billprinter, devices::Match::Exact, true);
    try {
        printInvoice(inv, heading, s);
        if (!insideReceipt) {
            for (int i = 0; i < 11; ++i) p.print({" "});
            p.endDoc();
        }
    } catch (const devices::DeviceError& e) {
        // Returning here leaves billprinted as it was, so an invoice that failed to print is not
        // stored as printed.
        p.abandonDoc();
        return {SplitPrinted::Kind::Failed, errorOccured(e.description(), e.number())};
    }
    try {
        db::openShared().execute(
            QStringLiteral("UPDATE sbtables SET billprinted = 1 WHERE sbbillno = ?"), {sbbillno});
    } catch (const db::DbError& e) {
        return {SplitPrinted::Kind::Failed, errorOccured(e.description(), e.number())};
    }
    // Inside a receipt the receipt cuts after its own end.
    if (!insideReceipt && !printer.port.trimmed().isEmpty()) {
        // The cut goes to the port itself, after endDoc has closed the document. Without a port
        // name it is skipped and the invoice still counts as printed.
        try {
            devices::cutreceipt(printer.port, s.partcut, s.fullcut);
        } catch (const devices::DeviceError& e) {
            return {SplitPrinted::Kind::Failed, errorOccured(e.description(), e.number())};
        }
    }
    return {SplitPrinted::Kind::Printed, {}};
}

}  // namespace tillora::printing
