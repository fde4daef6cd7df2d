/*
 * Forms the figures of the end-of-shift report from values already gathered, without touching a
 * database. Box texts become amounts through boxamount, and the records' rows are summed and then
 * rounded. The order of the assignments matters, as each subtotal is built from the ones above it.
 */
#include "endofshift/rules/shiftfigures.h"

#include "common/format/number.h"

namespace tillora::endofshift {

Money boxamount(const QString& text) {
    QString whole = text;
    whole.remove(QLatin1Char(','));
    return Money::fromDouble(format::val(whole)).roundedToCents();
}

bool listedtip(Money tip) {
    // Rounding comes before the test: 0.004 becomes 0.00 and is not listed, while 0.005 becomes
    // 0.01 and is.
    return tip.roundedToCents() > Money();
}

ReportFigures reportfigures(const CountScreen& s, const ShiftRecords& r) {
    ReportFigures f;
    f.cash = boxamount(s.cashdockets);
    f.card = boxamount(s.cardtext);
    f.cheque = boxamount(s.chequetext);
    f.prepaid = boxamount(s.functext);
    f.net = f.cash + f.card + f.cheque + f.prepaid;
    f.vouchers = boxamount(s.gifttext);
    f.gross = f.net + f.vouchers;

    f.depcash = boxamount(s.depcashtext);
    f.depcard = boxamount(s.depcardtext);
    f.depcheque = boxamount(s.depchequetext);
    f.depgift = boxamount(s.depgifttext);
    f.deposits = f.depcash + f.depcard + f.depcheque + f.depgift;

    f.received = Money::fromDouble(s.shiftcashreceived).roundedToCents();
    f.startingfloat = boxamount(s.floattext);
    // With 800.00 received and a float of 100.00, A is 900.00; 50.00 added makes B 950.00, 20.00
    // taken out C 930.00, 100.00 left D 830.00, and 40.00 of cash deposits E 870.00.
    f.subtotalA = f.received + f.startingfloat;
    Money added, out;
    for (const CashMovement& m : r.movements) {
        added += m.cashadded;
        if (m.expenses > Money()) out += m.expenses;
    }
    f.cashadded = added.roundedToCents();
    f.subtotalB = f.subtotalA + f.cashadded;
    f.cashout = out.roundedToCents();
    f.subtotalC = f.subtotalB - f.cashout;
    f.floatleft = boxamount(s.floatleft);
    f.subtotalD = f.subtotalC - f.floatleft;
    f.subtotalE = f.subtotalD + f.depcash;

    // Taken from the count screen and not worked out again, so the report repeats what the member
    // saw.
    f.shouldbe = boxamount(s.shouldtotaltext);
    f.counted = boxamount(s.cashtotal);
    f.difference = boxamount(s.balance);
    f.totake = boxamount(s.cashtotake);

    for (std::size_t g = 0; g < kSalesGroups.size(); ++g) {
        Money total;
        for (const ItemSale& sale : r.itemsales[g]) total += sale.sval;
        f.grouptotals[g] = total.roundedToCents();
    }
    Money taxes, cashtips, cardtips;
    for (const TaxCollected& t : r.taxes) taxes += Money::fromDouble(t.taxvalue);
    f.taxes = taxes.roundedToCents();
    for (const Tip& t : r.tips) {
        // Cash and card are judged apart, so a row with a tip of one kind adds to that total
        // alone. Using listedtip here keeps the totals in step with the rows it lists.
        if (listedtip(t.cash)) cashtips += t.cash;
        if (listedtip(t.card)) cardtips += t.card;
    }
    f.cashtips = cashtips.roundedToCents();
    f.cardtips = cardtips.roundedToCents();
    return f;
}

}  // namespace tillora::endofshift
