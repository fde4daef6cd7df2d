/*
 * Lays out a customer's bill line by line on a width of 39 columns, and holds the calculations and
 * readings that go with it. printBillLayout() sets the order: heading, bill lines, totals and
 * taxes, comments, delivery block, tips. The bill lines have to be printed before the taxes,
 * because printing them is what collects the tax amounts in a TaxTotals. The settings, the average
 * check and the delivery lookup print nothing; they supply or test data for a bill.
 */
#include "printing/rules/billlayout.h"

#include <algorithm>
#include <cmath>

#include "bill/origin.h"
#include "common/db/locations.h"
#include "common/db/recordset.h"
#include "common/devices/printers.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/locale/locale.h"
#include "preferences/rules/settings.h"
#include "printing/rules/printline.h"
#include "printing/rules/ticketlayout.h"

namespace tillora::printing {

namespace {

using devices::PrintItem;
using devices::tab;

// A print of items followed by a text ending in column 39.
QList<PrintItem> withAmount(QList<PrintItem> items, const QString& amount) {
    items += rightAligned(amount);
    return items;
}

const QString& dashes39() {
    static const QString d(39, QLatin1Char('-'));
    return d;
}

const QString& dashes32() {
    static const QString d(32, QLatin1Char('-'));
    return d;
}

bool isAustralia(const QString& locale) {
    return locale.compare(QLatin1String("australia"), Qt::CaseInsensitive) == 0;
}

// A field of the order that holds nothing counts as having no value.
std::optional<QString> given(const QVariant& value) {
    if (value.isNull() || value.toString().isEmpty()) return std::nullopt;
    return value.toString();
}

QString moment(const QVariant& value) {
    const QDateTime at =
        QDateTime::fromString(value.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A value that is not in the stored date form is printed as it stands.
    return at.isValid() ? locale::dateTimeText(at) : value.toString();
}

void printHeading(const BillPrint& b) {
    int column = 0;
    for (int i = 0; i < 4; ++i) {
        const QString heading = printedHeading(b.headers[i]);
        // The column is carried from line to line: a heading of at most two characters starts
        // where the one before it did, or at column 0 when it is the first.
        column = headingColumn(heading, column);
        printLine({tab(column), heading});
    }
    printLine({dashes39()});
    printLine({"Transaction #:", tab(20), b.billno});
    // The fifth header is not centred with the other four: it is the ABN, printed only for
    // Australia and only when it reads as a number above zero.
    if (format::val(b.headers[4]) > 0 && isAustralia(b.locale)) {
        printLine({"Tax Invoice:"});
        printLine({dashes39()});
        printLine({"ABN:", tab(20), b.headers[4]});
    }
    printLine({"Table #:", tab(20), b.table});
    printLine({"Station #:", tab(20), b.station});
    printLine({"Cashier Name :", tab(20), b.server});
    printLine({"Date/Time", tab(20),
               locale::shortDate(b.printed.date()) + QLatin1Char(' ') +
                   locale::timeText(b.printed.time())});
    printLine({" "});
    printLine({" "});
}

// Prints the totals in one of three ways. Inclusive only states the tax already within the prices;
// cascading adds the first tax to the subtotal before the others; otherwise the taxes are summed
// on one line and the bill's own total is printed as given. A second-currency total follows in
// every mode when a rate is set.
void printTaxes(const BillPrint& b, const TaxTotals& taxes) {
    const bool inclusive = b.mode == bill::TaxMode::Inclusive;
    const bool cascading = b.mode == bill::TaxMode::Cascading;
    const QString cents = QStringLiteral("###0.00");
    if (taxes.sum() > Money() && isAustralia(b.locale)) {
        printLine({" "});
        printLine({" "});
        printLine({"      Item market as * are taxed"});
        printLine({});
    }
    printLine({});
    Money tax;
    Money subtotal = inclusive ? Money() : printedAmount(b.subtotal1);
    for (int i = 0; i < taxes.entries().size(); ++i) {
        tax += taxes.entries()[i].amount;
        // The first tax moves into the subtotal and the tax count starts again from zero. With a
        // subtotal of 100.00 and taxes of 5.00 and 10.50, this prints 105.00 as the subtotal,
        // leaves 10.50 as tax and gives a TOTAL of 115.50.
        if (i == 0 && cascading) {
            subtotal = bill::toCents(subtotal + tax);
            tax = Money();
            printLine(withAmount({"Subtotal -"}, subtotal.format(QStringLiteral("#####0.00"))));
        }
    }
    if (inclusive) {
        printLine(withAmount({"Tax included- "}, tax.format(cents)));
    } else if (cascading) {
        printLine({" "});
        printLine(withAmount({"TOTAL - "}, (tax + subtotal).format(cents)));
    } else {
        printLine(withAmount({"Tax - "}, tax.format(cents)));
        printLine({" "});
        printLine(withAmount({"TOTAL - "}, b.billtotal));
    }
    if (b.xrate != 0) {
        printLine({dashes39()});
        printLine(
            withAmount({"TOTAL in " + b.xsymbol},
                       bill::inSecondCurrency(printedAmount(b.billtotal), b.xrate).format(cents)));
    }
}

void printFooter(const BillPrint& b) {
    bool last = false;
    for (const QString& comment : b.comments) {
        // Comments of one character or none are passed over. After the loop, last tells whether
        // the final comment was printed, and the closing rule depends on that one alone.
        last = comment.size() > 1;
        if (!last) continue;
        // Centres on column 16, not on 20 as the headings do: a comment of 10 characters starts at
        // column 11.
        printLine({tab(int(std::nearbyint(16.0 - comment.size() / 2.0))), comment});
    }
    if (last) printLine({dashes39()});
}

// Two independent parts. A tips percentage prints a suggestion worked out from the bill total: 10
// on 80.00 gives a tip of 8.00 and 88.00 in all. mailread adds dotted lines to be filled in by
// hand.
void printTips(const BillPrint& b) {
    if (b.tips > 0) {
        const Money total = printedAmount(b.billtotal);
        const Money tip = total.scaledToCents(b.tips, 100);
        printLine({});
        printLine({});
        printLine(withAmount({"Suggested Gratitute/TIPS %" + format::str(b.tips)},
                             tip.format(QStringLiteral("###0.00"))));
        printLine({dashes39()});
        printLine(withAmount({"Total inclusive Suggested Tips"},
                             (tip + total).format(QStringLiteral("####0.00"))));
    }
    if (b.mailread) {
        const QString dots(18, QLatin1Char('.'));
        printLine({});
        printLine({});
        printLine({"Add Tips-thank you" + dots});
        for (int i = 0; i < 3; ++i) printLine({" "});
        printLine({"\r"});
        printLine({"Total including Tips" + dots});
    }
}

}  // namespace

// Starts the text so that its last character falls on the given column: "12.50" ending in column
// 39 starts at 35. A text longer than the column would give a tab of zero or less.
QList<PrintItem> rightAligned(const QString& text, int column) {
    return {tab(column + 1 - int(text.size())), text};
}

void printAmountLine(const QString& label, const QString& amount) {
    printLine(withAmount({label}, amount));
}

// Centres a heading on column 20. Nine characters give 15.5, which becomes 16, and eleven give
// 14.5, which becomes 14.
int headingColumn(const QString& heading, int previous) {
    if (heading.size() <= 2) return previous;
    // Halves go to the even column, as the rounding of the bill's heading always has.
    return int(std::nearbyint(20.0 - heading.size() / 2.0));
}

// The dash is a single character, so headingColumn() leaves it at the column of the heading before
// it.
QString printedHeading(const QString& setting) {
    return setting == QLatin1String("0") ? QStringLiteral("-") : setting;
}

// Blanks at the front are kept, which a plain trim would remove.
QString withoutTrailingBlanks(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' ')) --n;
    return text.left(n);
}

// Compares exactly, so the caller takes off trailing blanks first.
bool isDividerLine(const QString& text) {
    return text == courseDivider() || text == QLatin1String("----------BEVERAGES--------");
}

// Prints each named line, collects its taxes and returns the sum of the amounts printed. A line
// without a name is never printed; unprintedLinesTaxed decides whether its taxes still count.
Money printBillLines(const QVector<bill::Line>& lines, bill::TaxMode mode, TaxTotals& taxes,
                     bool unprintedLinesTaxed, int ruleWidth) {
    const bool cascading = mode == bill::TaxMode::Cascading;
    Money sum;
    for (int i = 0; i < lines.size(); ++i) {
        const bill::Line& l = lines[i];
        if (!l.itemname.isEmpty()) {
            if (i == 0) {
                printLine({"Description", tab(23), "Item", tab(29), "Qty", tab(35), "Price"});
                printLine({QString(ruleWidth, QLatin1Char('-'))});
            }
            const QString text = withoutTrailingBlanks(l.itemname);
            // A divider takes no columns and adds nothing to the sum, but still goes on to the tax
            // step below.
            if (isDividerLine(text)) {
                printLine({text});
            } else {
                // A price, quantity or total without a value prints as an empty text rather than
                // 0.00. Prices end in column 27, quantities in 31 and totals in 39.
                const QString price =
                    l.price ? l.price->format(QStringLiteral("##0.00")) : QString();
                const QString qty =
                    l.qty ? format::format(*l.qty, QStringLiteral("####")) : QString();
                const QString total =
                    l.total ? l.total->format(QStringLiteral("####0.00")) : QString();
                QList<PrintItem> items{text};
                items += rightAligned(price, 27);
                items += rightAligned(qty, 31);
                items += rightAligned(total);
                printLine(items);
                sum += l.shownTotal();
            }
        } else if (!unprintedLinesTaxed) {
            continue;
        }
        // The first tax is entered even when it is zero, provided it has a name. This keeps it
        // ahead of the other taxes in the list, and printTaxes() relies on that place when it
        // cascades the first entry.
        taxes.add(l.taxes[0].name, l.taxes[0].value.value_or(Money()));
        for (int t = 1; t < 4; ++t) {
            // Cascading bills use only the first two taxes; the third and fourth are left out.
            if (t >= 2 && cascading) break;
            const Money value = l.taxes[t].value.value_or(Money());
            if (value > Money()) taxes.add(l.taxes[t].name, value);
        }
    }
    return sum;
}

// Merges amounts by exact name and keeps the order of first appearance. VAT 1.00, City 0.50 and
// VAT 2.00 give VAT 3.00, then City 0.50. An amount without a name is dropped.
void TaxTotals::add(const QString& name, Money amount) {
    if (name.isEmpty()) return;
    for (Entry& e : entries_) {
        if (e.name == name) {
            e.amount += amount;
            return;
        }
    }
    entries_.append(Entry{name, amount});
}

Money TaxTotals::sum() const {
    Money all;
    for (const Entry& e : entries_) all += e.amount;
    return all;
}

// Gathers the settings from three places: the shared settings row, this workstation's local one
// and the intranet row. Without a shared row, found is not set and the local one is not read,
// while mailread is read in either case.
BillSettings readBillSettings(const db::Database& shared) {
    BillSettings s;
    const preferences::SettingsRow setup = preferences::SettingsRow::read(shared);
    if (setup.exists()) {
        s.found = true;
        for (int i = 0; i < 5; ++i)
            s.headers[i] = setup.text(QStringLiteral("header%1").arg(i + 1));
        for (int i = 0; i < 3; ++i)
            s.comments[i] = setup.text(QStringLiteral("comment%1").arg(i + 1));
        s.tips = setup.number(QStringLiteral("Tips"));
        s.partcut = setup.flag(QStringLiteral("partcut"));
        s.fullcut = setup.flag(QStringLiteral("fullcut"));
        s.mustorder = setup.flag(QStringLiteral("mustorder"));
        s.avhead = setup.number(QStringLiteral("avhead"));
        // A negative percentage is raised to zero; left negative, it would make averageTooLow()
        // report averages that lie above avhead.
        s.diviateperc = std::max(0.0, setup.number(QStringLiteral("diviateperc")));
        s.xrate = setup.number(QStringLiteral("xrate"));
        s.xsymbol = setup.text(QStringLiteral("xsymbol"));
        // Comes from the local database, so each workstation can have its own bill printer.
        s.billprinter =
            preferences::SettingsRow::read(db::openLocal()).text(QStringLiteral("billprinter"));
    }
    s.mailread = preferences::SettingsRow::read(shared, QStringLiteral("intranet"))
                     .flag(QStringLiteral("mailread"));
    return s;
}

// Compares the average per guest with avhead, less a tolerance that grows with the average. A bill
// of 90 with a deposit of 10 for 4 guests averages 25; with avhead 30 and diviateperc 2, the gap
// of 5 exceeds about 2.17, so it is too low. Deposits are added by size, whatever their sign. With
// zero guests and a positive amount the average is infinite and the answer is false.
bool averageTooLow(double billtotal, double guests, const QVector<bill::Line>& lines,
                   const BillSettings& settings) {
    double deposit = 0;
    for (const bill::Line& line : lines)
        if (line.origin == bill::origin::kDeposit && line.total)
            deposit += std::abs(line.total->toDouble());
    const double average = (billtotal + deposit) / guests;
    return settings.avhead - average > average / 23 * settings.diviateperc;
}

// Matches the name without regard to the case of ASCII letters and takes the row with the lowest
// rowid when several match. No match gives no docket.
std::optional<DeliveryDocket> findDelivery(const db::Database& shared, const QString& customer) {
    const db::Recordset rs = db::Recordset::select(
        shared,
        QStringLiteral("SELECT cname, Address, suburb, phone, comment, driver, payment, otime "
                       "FROM deliveries WHERE cname = ? COLLATE NOCASE ORDER BY rowid LIMIT 1"),
        {customer});
    if (rs.isEmpty()) return std::nullopt;
    // The values are placed by position, so their order has to follow the fields of
    // DeliveryDocket.
    return DeliveryDocket{rs.value("cname"),   rs.value("Address"), rs.value("suburb"),
                          rs.value("phone"),   rs.value("comment"), rs.value("driver"),
                          rs.value("payment"), rs.value("otime")};
}

// The four customer lines are printed even when empty, leaving a blank line; the instructions,
// driver, payment and time have words of their own for a missing value.
void printDeliveryBlock(const DeliveryDocket& d) {
    for (const QVariant& v : {d.cname, d.address, d.suburb, d.phone}) printLine({v.toString()});
    printLine({dashes32()});
    printLine({"INSTRUCTIONS"});
    printLine({dashes32()});
    printLine({given(d.comment).value_or(QStringLiteral("NONE"))});
    printLine({dashes32()});
    printLine({"DRIVER:" + given(d.driver).value_or(QStringLiteral("Not Selected"))});
    printLine({"PAYMENT METHOD:" + given(d.payment).value_or(QStringLiteral("Not Selected"))});
    const std::optional<QString> taken = given(d.otime);
    printLine(
        {"ORDER WAS TAKEN AT:" + (taken ? moment(d.otime) : QStringLiteral("No Time available"))});
    printLine({dashes32()});
}

void printBillLayout(const BillPrint& b) {
    printHeading(b);
    TaxTotals taxes;
    // Nameless lines are left out of the taxes here, and the rule under the column heads gets the
    // full 39 columns.
    const Money sum = printBillLines(b.lines, b.mode, taxes, false, 39);
    // The discount needs both a percentage and a number of guests above zero; its amount is
    // printed as the bill gives it, not worked out here.
    if (format::val(b.percent) > 0 && format::val(b.perpeop) > 0) {
        printLine(withAmount({"Subtotal....."}, sum.format(QStringLiteral("#####0.00"))));
        printLine(withAmount(
            {devices::number(format::val(b.percent)), "% Discount for " + b.perpeop + " Guest(s)"},
            b.disc));
    }
    // Both amounts come from the bill, not from the sum of the lines above.
    if (b.mode == bill::TaxMode::Inclusive)
        printLine(withAmount({"Total - "},
                             printedAmount(b.billtotal).format(QStringLiteral("#####0.00"))));
    else
        printLine(withAmount({"Subtotal - "},
                             printedAmount(b.subtotal1).format(QStringLiteral("#####0.00"))));
    // A bill of zero or less has no tax part, and so no TOTAL line and no second-currency line
    // either.
    if (format::val(b.billtotal) > 0) printTaxes(b, taxes);
    printLine({dashes39()});
    printFooter(b);
    if (b.delivery) printDeliveryBlock(*b.delivery);
    printTips(b);
    for (int i = 0; i < 3; ++i) printLine({" "});
    printLine({"              THANK YOU"});
    for (int i = 0; i < 11; ++i) printLine({" "});
}

}  // namespace tillora::printing
