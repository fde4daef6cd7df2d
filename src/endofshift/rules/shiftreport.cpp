/*
 * Prints the end-of-shift report as two documents, the sales figures and then the tips, and
 * returns what the count screen needs to complete the shift. printendofshift reads the records
 * once, derives the figures from them and hands both to section functions, which only lay out text
 * through the Lines wrapper. The order of the section calls is the order on paper. The gross sales
 * are stored once the first document's lines are composed but before it is ended, and an exception
 * in that stretch drops the open document and travels on to the caller. Cutting the paper comes
 * last, outside that protection.
 */
#include "endofshift/rules/shiftreport.h"

#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/devices/rawport.h"
#include "common/format/format.h"
#include "common/locale/locale.h"

namespace tillora::endofshift {

namespace {

using devices::tab;

// The report's amount formats.
const QString kF1 = QStringLiteral("###,###,##0.00");
// No thousands separators, unlike kF1: 1234.5 prints as 1234.50 here and as 1,234.50 there.
const QString kF2 = QStringLiteral("###0.00");
const QString kF3 = QStringLiteral("####0.00");

QString F1(Money m) {
    return m.format(kF1);
}
QString F2(Money m) {
    return m.format(kF2);
}
QString F3(Money m) {
    return m.format(kF3);
}

// The lines of a document on the current printer, in the report's terms.
class Lines {
  public:
    explicit Lines(devices::Printers& p) : p_(p) {}

    void line(const QList<devices::PrintItem>& items) { p_.print(items); }
    void text(const QString& text) { p_.print({text}); }
    void empty(int count = 1) {
        for (int i = 0; i < count; ++i) p_.print();
    }
    // These lines hold a single blank, whereas empty passes the printer no items at all.
    void space(int count = 1) {
        for (int i = 0; i < count; ++i) p_.print({QStringLiteral(" ")});
    }
    void R40() { text(QString(40, QLatin1Char('-'))); }
    void R39() { text(QString(39, QLatin1Char('-'))); }
    void R27() { text(QString(27, QLatin1Char('-'))); }
    void E40() { text(QString(40, QLatin1Char('='))); }
    void U10() { text(QString(10, QLatin1Char('_'))); }
    // The label, then the value ending in column `end`.
    void right(const QString& label, int end, const QString& value) {
        // Right alignment comes from the length of the value: "12.50" has 5 characters, so with
        // end 34 it starts at column 34 + 1 - 5 = 30 and fills columns 30 to 34.
        p_.print({label, tab(end + 1 - int(value.size())), value});
    }

  private:
    // Borrowed, so a Lines must not outlive the printer it was made for.
    devices::Printers& p_;
};

// A group of the items sold as the report prints it.
struct SalesGroup {
    const char* heading;
    bool underlineU10;  // else R27
    const char* totallabel;
};
// The index of an entry is also the index into r.itemsales and f.grouptotals, so the order here
// must follow kSalesGroups. An entry too many does not compile, but one too few does, and leaves a
// group with null texts.
constexpr std::array<SalesGroup, kSalesGroups.size()> kGroups{{
    {"FOOD SALES", true, "Total Food Sales"},
    {"BEVERAGE(non Alcohol) SALES", false, "Total Beverage Sales"},
    {"BEER BEVERAGE SALES", false, "Total Beer Sales"},
    {"WINE BEVERAGE SALES", false, "Total Wine Sales"},
    {"MIXED ALCOHOL SALES", false, "Total Mixed Alcohol Sales"},
}};

// Blanks around the name and the case of its letters are ignored, so " NAME ME " counts as not
// named, just as an empty name does.
bool namedvoucher(const QString& name) {
    const QString n = name.trimmed();
    return !n.isEmpty() && n.compare(QLatin1String("Name me"), Qt::CaseInsensitive) != 0;
}

// The end of the shift is the moment passed in, not a fresh reading of the clock, so the "To:"
// line carries the same date that printendofshift records with the gross sales.
void heading(Lines& out, const CountScreen& s, const ShiftRecords& r, const QDateTime& now) {
    out.text(QStringLiteral("END OF SHIFT REPORT"));
    out.E40();
    out.line({QStringLiteral("Station:"), tab(10), r.workstationid});
    out.R40();
    // The first shift runs from the drawer's first entry: no completion marks its start.
    const LastZread& from = r.firstshift ? *r.firstshift : r.lastzread;
    out.line({QStringLiteral("From :"), tab(10), from.shownDate(), QStringLiteral(","),
              from.shownTime()});
    out.line({QStringLiteral("To:"), tab(10), locale::shortDate(now.date()), QStringLiteral(","),
              locale::timeText(now.time())});
    out.R40();
    out.text(QStringLiteral("Processed by:  ") + s.usertext.toUpper());
}

// Prints amounts already worked out in f, ending in column 34. The voucher lines differ: name and
// amount come from two parallel arrays of r, and the amount starts at column 20. Leaving out an
// unnamed voucher removes only its line; the voucher and gross totals are printed as f holds them.
void sales(Lines& out, const ShiftRecords& r, const ReportFigures& f) {
    out.R40();
    out.right(QStringLiteral("Cash Sales"), 34, F1(f.cash));
    out.right(QStringLiteral("Card Sales"), 34, F1(f.card));
    out.right(QStringLiteral("Cheq Sales"), 34, F1(f.cheque));
    out.right(QStringLiteral("Prepaid deposits"), 34, F1(f.prepaid));
    out.R40();
    out.right(QStringLiteral("Net Sales"), 34, F1(f.net));
    out.right(QStringLiteral("Add Gitcards/Vouchers"), 34, F1(f.vouchers));
    out.R40();
    // A voucher kind the business has not named is not in use.
    for (std::size_t v = 0; v < r.vouchernames.size(); ++v)
        if (namedvoucher(r.vouchernames[v]))
            out.line({tab(2), r.vouchernames[v], tab(20), F1(r.vouchertotals[v])});
    out.R40();
    out.right(QStringLiteral("Gross Sales"), 34, F1(f.gross));
}

// The cash part of these deposits appears again in cashbreakdown as "add Cash deposits"; both
// lines print f.depcash.
void deposits(Lines& out, const ReportFigures& f) {
    out.R40();
    out.text(QStringLiteral("Function Deposits"));
    out.text(QStringLiteral("Deposits are not added as income on "));
    out.text(QStringLiteral("the day received"));
    out.text(QStringLiteral("Deposist are added as income on "));
    out.text(QStringLiteral("the day of the booking"));
    out.R40();
    out.right(QStringLiteral("Cash Deposits"), 34, F1(f.depcash));
    out.right(QStringLiteral("Card Deposits"), 34, F1(f.depcard));
    out.right(QStringLiteral("Cheq Deposits"), 34, F1(f.depcheque));
    out.right(QStringLiteral("Vouch. Deposits"), 34, F1(f.depgift));
    out.R40();
    out.right(QStringLiteral("Total Deposits"), 34, F1(f.deposits));
    out.empty(3);
}

// Walks from the cash received to the cash expected in steps, with a subtotal after each. The
// subtotals A to E come from f and are not added up here, so a line added to this section also
// needs its amount in reportfigures, or the printed column no longer adds up.
void cashbreakdown(Lines& out, const ShiftRecords& r, const ReportFigures& f) {
    const QString subtotal = QStringLiteral("Subtotal");
    out.E40();
    out.text(QStringLiteral("CASH BREAKDOWN"));
    out.E40();
    out.empty(2);
    out.right(QStringLiteral("Actual Cash Received from Customers"), 34, F3(f.received));
    out.right(QStringLiteral("plus Starting Float"), 34, F1(f.startingfloat));
    out.R40();
    out.right(subtotal, 34, F1(f.subtotalA));
    out.empty();
    out.R40();
    // True for a movement of either kind, so a shift that only had cash taken out still gets the
    // "PLUS CASH ADDED" heading, with no names below it.
    const bool moved = !r.movements.isEmpty();
    if (moved) {
        out.space(2);
        out.text(QStringLiteral("PLUS CASH ADDED"));
        out.R40();
    }
    for (const CashMovement& m : r.movements)
        if (m.cashadded > Money()) out.right(m.staffname, 34, F2(m.cashadded));
    out.R40();
    // Total and subtotal stand or fall together: with nothing added, the next subtotal on paper is
    // a later one.
    if (f.cashadded > Money()) {
        out.right(QStringLiteral("Total Cash added"), 34, F1(f.cashadded));
        out.R40();
        out.right(subtotal, 34, F1(f.subtotalB));
    }
    if (moved) {
        out.space(2);
        out.text(QStringLiteral("LESS CASH TAKEN OUT"));
        out.R40();
    }
    for (const CashMovement& m : r.movements) {
        // One movement can carry both an addition and an expense, and then it appears in both
        // lists. A row without an expense is skipped here together with its reason line.
        if (!(m.expenses > Money())) continue;
        out.right(m.staffname, 34, F1(m.expenses));
        out.text(QStringLiteral("Reason: ") +
                 (m.reason.isEmpty() ? QStringLiteral("Not Stated") : m.reason));
    }
    // Follows the sum, not the list, in the same way as the total of the cash added.
    if (f.cashout > Money()) {
        out.R40();
        out.right(QStringLiteral("Total Cash taken out"), 34, F1(f.cashout));
        out.R40();
        out.right(subtotal, 34, F1(f.subtotalC));
    }
    out.right(QStringLiteral("less Float left"), 34, F1(f.floatleft));
    out.R40();
    out.right(subtotal, 34, F1(f.subtotalD));
    out.right(QStringLiteral("add Cash deposits"), 34, F1(f.depcash));
    out.R40();
    out.right(subtotal, 34, F1(f.subtotalE));
    out.R40();
    out.space(2);
}

// Expected cash, difference and amount to remove arrive finished in f. A change to how they are
// calculated, or to the sign of the difference, belongs in reportfigures.
void physicalcount(Lines& out, const ReportFigures& f) {
    out.text(QStringLiteral("PHYSICAL CASH COUNTED BREAKDOWN"));
    out.empty();
    out.R40();
    out.right(QStringLiteral("Cash should be"), 34, F1(f.shouldbe));
    out.right(QStringLiteral("Actual Cash Counted"), 34, F1(f.counted));
    out.right(QStringLiteral("Difference"), 34, F1(f.difference));
    out.E40();
    out.empty();
    out.right(QStringLiteral("Remove the Amount of: "), 34, F1(f.totake));
    out.E40();
    out.text(QStringLiteral("which will leave the correct float"));
    out.text(QStringLiteral("in cash drawer / till"));
    out.E40();
    out.empty();
    out.space(2);
}

// Prints the groups in the order of kGroups. A group without rows gets no heading, and its total
// depends on the figure alone, but the spacing after it is printed either way.
void itemssold(Lines& out, const ShiftRecords& r, const ReportFigures& f) {
    out.text(QStringLiteral("List of Items sold this Shift ").toUpper());
    out.R40();
    for (const char* note :
         {"The sales totals below ", "Do NOT include ", "ADDED TAX", "MISC SALES", "DISCOUNTS",
          "Thus the sales total may", "differ from the above Sales totals"})
        out.text(QString::fromLatin1(note));
    out.R40();
    out.text(QStringLiteral("\r"));
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        const SalesGroup& group = kGroups[g];
        const QList<ItemSale>& rows = r.itemsales[g];
        if (!rows.isEmpty()) {
            out.text(QString::fromLatin1(group.heading));
            if (group.underlineU10)
                out.U10();
            else
                out.R27();
        }
        for (const ItemSale& sale : rows) {
            // The value is formatted first because its length sets the tab: "12.50" starts at
            // column 38 - 5 = 33 and ends in column 37, where the group's total also ends.
            const QString value = F2(sale.sval);
            out.line({sale.item, tab(20), format::format(sale.qty, kF2), tab(26), sale.unit,
                      tab(38 - int(value.size())), value});
        }
        // Rows that come to zero or less are still listed, but without a rule and a total under
        // them.
        const bool total = f.grouptotals[g] > Money();
        if (total) {
            out.R39();
            out.right(QString::fromLatin1(group.totallabel), 37, F2(f.grouptotals[g]));
        }
        // The first group is followed by two empty lines when it has a total and by one when it
        // has none. Later groups get a blank line and then an empty one, except the last, which
        // has no group to be separated from.
        if (g == 0) {
            if (total) out.empty();
            out.empty();
        } else {
            out.space();
            if (g + 1 < kGroups.size()) out.empty();
        }
    }
}

// The heading needs at least one deletion, but the closing rule is printed even for an empty list,
// as a divider before the taxes.
void deletions(Lines& out, const ShiftRecords& r) {
    if (!r.deletions.isEmpty()) {
        out.text(QStringLiteral(" LIST OF STAFF DELETIONS"));
        out.empty();
        out.R40();
    }
    for (const Deletion& d : r.deletions)
        out.line({d.staffname, tab(12), d.deltime, tab(25), d.delitem});
    out.R40();
}

// The tab counts the digits without the sign blank that number() puts in front. For 12.5 that is 4
// characters, so the tab is 34, the blank takes column 34 and the digits take 35 to 38, in line
// with the total below.
void taxes(Lines& out, const ShiftRecords& r, const ReportFigures& f) {
    if (!r.taxes.isEmpty()) {
        out.text(QStringLiteral("Tax Collected for this Shift"));
        out.R40();
    }
    // A plain number: the blank of its sign before it, its last digit in column 38.
    for (const TaxCollected& t : r.taxes)
        out.line({t.taxname, tab(38 - int(devices::generalNumber(t.taxvalue).size())),
                  devices::number(t.taxvalue)});
    if (f.taxes > Money()) {
        out.R39();
        out.right(QStringLiteral("Total Taxes Collected"), 38, F2(f.taxes));
    }
}

// One of the two tip sections: the heading, the tips that show as more than nothing and their
// sum.
void tipsection(Lines& out, const ShiftRecords& r, const QString& title, Money Tip::*kind,
                Money total) {
    out.text(title);
    out.R39();
    // The member pointer chooses which amount of a tip is read, so one loop serves cash and cards.
    // listedtip may leave a person out, while the sum below is the one passed in and is not built
    // from the listed rows.
    for (const Tip& t : r.tips)
        if (listedtip(t.*kind)) out.right(t.staff, 38, F3(t.*kind));
    out.R39();
    out.right(QString(), 38, F2(total));
}

// Called while another exception is being handled. A DeviceError escaping from here would replace
// that first error, and the caller would be told the wrong cause.
void dropopen(devices::Printers& p) {
    try {
        p.abandonDoc();
    } catch (const devices::DeviceError&) {
        // No printer: nothing is open to drop.
    }
}

}  // namespace

// Leaves the document open on purpose: printendofshift still has to record the gross sales before
// ending it. A caller that uses this directly must call endDoc or abandonDoc itself.
void printsales(devices::Printers& p, const CountScreen& screen, const ShiftRecords& r,
                const ReportFigures& f, const QDateTime& now) {
    Lines out(p);
    heading(out, screen, r, now);
    sales(out, r, f);
    deposits(out, f);
    cashbreakdown(out, r, f);
    physicalcount(out, f);
    itemssold(out, r, f);
    deletions(out, r);
    taxes(out, r, f);
}

// Without tips both sections fall away and only 1 + 6 = 7 blank lines are printed, so the second
// document is never without content. Like printsales, it does not end the document.
void printtips(devices::Printers& p, const ShiftRecords& r, const ReportFigures& f) {
    Lines out(p);
    const bool any = !r.tips.isEmpty();
    if (any) {
        out.space();
        tipsection(out, r, QStringLiteral("Cash Tips Collected "), &Tip::cash, f.cashtips);
    }
    out.space();
    if (any) {
        out.empty();
        tipsection(out, r, QStringLiteral("Card Tips Collected "), &Tip::card, f.cardtips);
    }
    out.space(6);
}

QByteArray cutcommand(bool partcut) {
    // The letter after each \x1B must not be a hexadecimal digit, since C++ would read it as part
    // of the escape. '@', 'm' and 'i' are not, so each escape stops at one byte.
    return QByteArray("\x1B@\r\n") + (partcut ? QByteArray("\x1Bm\r\n") : QByteArray("\x1Bi\r\n"));
}

Settled printendofshift(const CountScreen& screen, const QString& drawport, db::Database& local,
                        db::Database& shared, const QDateTime& now) {
    devices::Printers& p = devices::printers();
    p.setFontName(QStringLiteral("fonta10"));
    p.setFontSize(10);
    // Read once and used for the paper, the gross sales and the returned values alike, so these
    // agree even if the tables change during printing.
    const ShiftRecords r = readshiftrecords(local, shared);
    const ReportFigures f = reportfigures(screen, r);
    try {
        printsales(p, screen, r, f, now);
        // Must stay ahead of endDoc: if the database refuses, the document is still open and can
        // be dropped. The key is r.lastzread even for the first shift, whose start is then stored
        // as null, although the heading shows r.firstshift.
        recordgrosssales(shared, r.workstationid, r.lastzread, now.date(), f.gross);
        p.endDoc();
        // From here the sales document is already handed on and the gross sales are stored. A
        // failure now drops only the tips, and printing again updates the same gross sales row.
        printtips(p, r, f);
        p.endDoc();
    } catch (...) {
        dropopen(p);
        throw;
    }

    Settled s;
    s.workstationid = r.workstationid;
    s.vouchernames = r.vouchernames;
    s.vouchertotals = r.vouchertotals;
    s.people = r.guests;
    // Formatted with the same function as the sales section, so the boxes on the screen read
    // exactly as the paper does.
    s.cashdockets = F1(f.cash);
    s.cardtext = F1(f.card);
    s.chequetext = F1(f.cheque);
    s.functext = F1(f.prepaid);
    // Looked up again at each print, so a port that has changed since the screen opened is picked
    // up.
    const devices::Found drawer = devices::findprinter(r.drawprinter, devices::Match::Exact, false);
    s.drawport = drawer.found ? drawer.port : drawport;
    // A blank port or neither cut setting means no cut. With both settings on, the partial cut
    // wins, because only partcut is passed on. An exception from this write comes after both
    // documents were ended, and no Settled is returned.
    if ((r.partcut || r.fullcut) && !s.drawport.trimmed().isEmpty())
        devices::write(s.drawport, cutcommand(r.partcut));
    return s;
}

}  // namespace tillora::endofshift
