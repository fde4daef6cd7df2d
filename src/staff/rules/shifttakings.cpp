/*
 * Reads the payments a member took in the running shift and turns them into the clock-out report,
 * the sales screen's figures and grid cells, and that screen's own report. The lookups share one
 * reader, which keeps a missing amount apart from 0; everything after it works on the list it is
 * handed and touches no database. Cents are settled in two ways: the reports round a running total
 * after each payment, while the screen's figures sum a tender first and round it once.
 */
#include "staff/rules/shifttakings.h"

#include "common/db/recordset.h"
#include "common/format/format.h"
#include "common/locale/locale.h"

namespace tillora::staff {

namespace {

const QString kAmount = QStringLiteral("####0.00");
const QString kDouble(33, QLatin1Char('='));
const QString kSingle(33, QLatin1Char('-'));

// Of a record set or of a forward set.
template <class Set>
std::optional<double> amountOf(const Set& rs, const char* field) {
    // Null is tested first, so a missing amount stays none and prints blank, while a stored 0
    // prints as an amount.
    if (rs.isNull(field)) return std::nullopt;
    return rs.number(field);
}

// `where` must hold exactly one placeholder, as one value is bound to it. It becomes part of the
// SQL, so the lookups below pass fixed conditions and hand the name, pincode or key over as the
// value.
QList<ShiftPayment> payments(const db::Database& shared, const QString& where,
                             const QVariant& value) {
    QList<ShiftPayment> out;
    for (db::ForwardSet rs(
             shared,
             db::tableRows(QStringLiteral("staffshiftsales"), where, QStringLiteral("rowid")),
             {value});
         !rs.eof(); rs.moveNext()) {
        ShiftPayment p;
        p.wa = rs.integer("wa");
        p.staffname = rs.text("staffname");
        p.staffdate = rs.value("staffdate");
        p.stafftime = rs.value("stafftime");
        p.stafftable = rs.text("stafftable");
        p.staffbill = rs.text("staffbill");
        p.staffcard = amountOf(rs, "staffcard");
        p.staffcash = amountOf(rs, "staffcash");
        p.staffcheque = amountOf(rs, "staffcheque");
        p.staffvoucher = amountOf(rs, "staffvoucher");
        p.stafftab = amountOf(rs, "stafftab");
        p.staffdeposit = amountOf(rs, "staffdeposit");
        p.cardtips = amountOf(rs, "cardtips");
        p.cashtips = amountOf(rs, "cashtips");
        out << p;
    }
    return out;
}

Money moneyOf(std::optional<double> amount) {
    return amount ? Money::fromDouble(*amount) : Money();
}

// A running total: the amount added, then kept to two decimals.
void grow(Money& total, std::optional<double> amount) {
    // Rounding at each step drops fractions for good: 0.004 added twice to 0.00 gives 0.00 both
    // times, where a single rounding at the end would make 0.008 into 0.01.
    total = (total + moneyOf(amount)).roundedToCents();
}

// A tip counts only when it is above 0.
bool tipped(std::optional<double> tip) {
    return tip && *tip > 0;
}

// The total stays none until a tip above 0 arrives, so a reader can tell no tips from an amount:
// tips of none, 0 and 2.50 leave it none, none and then 2.50.
void growTip(std::optional<Money>& total, std::optional<double> tip) {
    if (!tipped(tip)) return;
    Money t = total.value_or(Money());
    grow(t, tip);
    total = t;
}

QString shown(const QVariant& stored) {
    return locale::storedText(stored);
}

}  // namespace

QList<ShiftPayment> paymentsOfName(const db::Database& shared, const QString& staffname) {
    return payments(shared, QStringLiteral("staffname = ?"), staffname);
}

QList<ShiftPayment> paymentsOfPincode(const db::Database& shared, const QString& id) {
    return payments(shared, QStringLiteral("id = ?"), id);
}

// Uses the same reader as the lists, so its result can be held against an earlier reading with
// sameFigures.
std::optional<ShiftPayment> paymentRow(const db::Database& shared, qlonglong wa) {
    const QList<ShiftPayment> row = payments(shared, QStringLiteral("wa = ?"), wa);
    if (row.isEmpty()) return std::nullopt;
    return row.first();
}

// The key, date, time, table and bill are not compared, so a change in those alone passes as the
// same payment. None equals none but differs from 0, and the amounts must match exactly, without
// any rounding.
bool sameFigures(const ShiftPayment& a, const ShiftPayment& b) {
    return a.staffname == b.staffname && a.staffcard == b.staffcard && a.staffcash == b.staffcash &&
           a.staffcheque == b.staffcheque && a.staffvoucher == b.staffvoucher &&
           a.stafftab == b.stafftab && a.staffdeposit == b.staffdeposit &&
           a.cardtips == b.cardtips && a.cashtips == b.cashtips;
}

QString amountText(std::optional<double> amount) {
    return amount ? format::format(*amount, kAmount) : QString();
}

QString amountText(Money amount) {
    return amount.format(kAmount);
}

// Cheque, voucher, tab and deposit have no part in these totals. An empty list gives cash and card
// of 0 and tips of none.
ShiftTotals shiftTotals(const QList<ShiftPayment>& payments) {
    ShiftTotals t;
    for (const ShiftPayment& p : payments) {
        grow(t.cash, p.staffcash);
        grow(t.card, p.staffcard);
        growTip(t.cardtips, p.cardtips);
        growTip(t.cashtips, p.cashtips);
    }
    return t;
}

QStringList shiftReport(const QString& name, const QDate& today, const QString& from,
                        const QString& to, const QList<ShiftPayment>& payments) {
    const auto tipText = [](const std::optional<Money>& tip) {
        return tip ? amountText(*tip) : QString();
    };
    QStringList lines{QStringLiteral("Shift Sales Report"),
                      QStringLiteral("Name: ") + name,
                      QStringLiteral("Date: ") + locale::shortDate(today),
                      QStringLiteral("From: ") + from,
                      QStringLiteral("To: ") + to,
                      kDouble};
    for (const ShiftPayment& p : payments) {
        lines << QStringLiteral("Date:") + shown(p.staffdate)
              << QStringLiteral("Time:") + shown(p.stafftime)
              << QStringLiteral("Table: ") + p.stafftable << QStringLiteral("Bill#:") + p.staffbill
              << QStringLiteral("Cash:") + amountText(p.staffcash)
              << QStringLiteral("Card:") + amountText(p.staffcard);
        // Cash and card lines are printed even when the amount is missing; a tip line appears only
        // for a tip above 0, so the blocks differ in length.
        if (tipped(p.cardtips)) lines << QStringLiteral("Card Tips:") + amountText(p.cardtips);
        if (tipped(p.cashtips)) lines << QStringLiteral("Cash Tips:") + amountText(p.cashtips);
        lines << kSingle;
    }
    const ShiftTotals t = shiftTotals(payments);
    // The closing total is cash plus card without the tips: cash 20.00, card 30.00 and card tips
    // 5.00 end in 50.00.
    lines << QStringLiteral("Total Cash:") + amountText(t.cash)
          << QStringLiteral("Total Card:") + amountText(t.card)
          << QStringLiteral("Total Cardtips:") + tipText(t.cardtips)
          << QStringLiteral("Total Cashtips:") + tipText(t.cashtips) << kSingle
          << QStringLiteral("Total:") + amountText(t.cash + t.card);
    for (int i = 0; i < 3; ++i) lines << QStringLiteral(" ");
    return lines;
}

// Tips are summed whatever their sign and returned unrounded, whereas the reports count only those
// above 0.
SalesFigures salesFigures(const QList<ShiftPayment>& payments) {
    Money card, cash, cheque, voucher, tab, deposit, cardtips, cashtips;
    for (const ShiftPayment& p : payments) {
        card += moneyOf(p.staffcard);
        cash += moneyOf(p.staffcash);
        cheque += moneyOf(p.staffcheque);
        voucher += moneyOf(p.staffvoucher);
        tab += moneyOf(p.stafftab);
        deposit += moneyOf(p.staffdeposit);
        cardtips += moneyOf(p.cardtips);
        cashtips += moneyOf(p.cashtips);
    }
    Money total;
    // Each tender is rounded before it joins the total: card 1.004 and cash 1.004 make 1.00 + 1.00
    // = 2.00, not the 2.01 that rounding 2.008 would give. Tips stay out.
    for (Money sum : {card, cash, cheque, voucher, tab, deposit}) total += sum.roundedToCents();
    return {total, cardtips, cashtips};
}

// The order of the cells has to match the grid's columns. The deposit has no cell, although
// salesFigures counts it in the total.
QStringList salesCells(const ShiftPayment& p) {
    const auto stored = [](std::optional<double> v) {
        return v ? format::format(*v, QString()) : QString();
    };
    return {shown(p.staffdate),  shown(p.stafftime),  p.stafftable,          p.staffbill,
            stored(p.staffcard), stored(p.staffcash), stored(p.staffcheque), stored(p.staffvoucher),
            stored(p.stafftab),  stored(p.cardtips),  stored(p.cashtips)};
}

QList<ReportLine> salesReport(const QString& name, const QDateTime& now,
                              const QList<ShiftPayment>& payments) {
    QList<ReportLine> lines;
    const auto plain = [&](const QString& text) { lines.append({text, QString(), false}); };
    // A line with an empty value is left unmarked, so it counts as a label alone; this is how a
    // missing amount comes out.
    const auto valued = [&](const QString& label, const QString& value) {
        lines.append({label, value, !value.isEmpty()});
    };
    plain(QStringLiteral("Shift Sales Report"));
    valued(QStringLiteral("Name: "), name);
    valued(QStringLiteral("Date: "), locale::shortDate(now.date()));
    valued(QStringLiteral("Time: "), locale::timeText(now.time()));
    plain(kDouble);
    // These tip totals start at 0 rather than none, so a shift without tips prints a zero amount
    // here and a blank in shiftReport.
    Money cash, card, other, cardtips, cashtips;
    for (const ShiftPayment& p : payments) {
        valued(QStringLiteral("Date:"), shown(p.staffdate));
        valued(QStringLiteral("Time:"), shown(p.stafftime));
        valued(QStringLiteral("Table: "), p.stafftable);
        valued(QStringLiteral("Bill#:"), p.staffbill);
        valued(QStringLiteral("Cash:"), amountText(p.staffcash));
        valued(QStringLiteral("Card:"), amountText(p.staffcard));
        valued(QStringLiteral("Tab:"), amountText(p.stafftab));
        valued(QStringLiteral("Cheque:"), amountText(p.staffcheque));
        valued(QStringLiteral("Giftcard:"), amountText(p.staffvoucher));
        valued(QStringLiteral("Deposits Taken:"), amountText(p.staffdeposit));
        if (tipped(p.cardtips)) valued(QStringLiteral("Card Tips:"), amountText(p.cardtips));
        if (tipped(p.cashtips)) valued(QStringLiteral("Cash Tips:"), amountText(p.cashtips));
        plain(kSingle);
        grow(cash, p.staffcash);
        grow(card, p.staffcard);
        other = (other + moneyOf(p.staffvoucher) + moneyOf(p.staffcheque) + moneyOf(p.stafftab) +
                 moneyOf(p.staffdeposit))
                    .roundedToCents();
        if (tipped(p.cardtips)) grow(cardtips, p.cardtips);
        if (tipped(p.cashtips)) grow(cashtips, p.cashtips);
    }
    valued(QStringLiteral("Total Cash:"), amountText(cash));
    valued(QStringLiteral("Total Card:"), amountText(card));
    valued(QStringLiteral("Total Other:"), amountText(other));
    // The three parts are already in whole cents, so their sum needs no rounding: 20.00, 30.00 and
    // 5.50 give 55.50.
    valued(QStringLiteral("Total Sales:"), amountText(cash + card + other));
    plain(QStringLiteral(" "));
    valued(QStringLiteral("Total Cardtips:"), amountText(cardtips));
    valued(QStringLiteral("Total Cashtips:"), amountText(cashtips));
    plain(kSingle);
    for (int i = 0; i < 11; ++i) plain(QStringLiteral(" "));
    return lines;
}

}  // namespace tillora::staff
