// The totals of the bill on screen, computed from its grid rows and stored lines.
#include "bill/totals.h"

#include "bill/origin.h"

#include "common/format/format.h"
#include "common/format/number.h"
#include "common/money/money.h"

namespace tillora::bill {

namespace {

const QString kTwoDecimals = QStringLiteral("###0.00");

// Amounts of money are compared as the whole cents they show.
qint64 cents(Money amount) {
    return amount.roundedToCents().units() / 100;
}
qint64 cents(double amount) {
    return cents(Money::fromDouble(amount));
}

Money shown(const QString& text) {
    return Money::fromDouble(format::val(text));
}

// A cell is rewritten in two decimals; a line without a price keeps its empty cell.
QString twoDecimalCell(const QString& cell) {
    return cell.isEmpty() ? cell : f2Text(format::val(cell));
}

// The sums the tax-free rules weigh.
struct OriginSums {
    Money plain;                 // every line
    std::optional<Money> meals;  // none when the bill has no meal line
    Money softDrinks;
    Money alcohol;
};

OriginSums originSums(const QVector<StoredLine>& stored) {
    OriginSums s;
    for (const StoredLine& line : stored) {
        if (!line.linetotal) continue;
        const Money amount = Money::fromDouble(*line.linetotal);
        s.plain += amount;
        if (origin::isMeal(line.origin))
            s.meals = s.meals.value_or(Money()) + amount;
        else if (origin::isSoftDrink(line.origin))
            s.softDrinks += amount;
        else if (origin::isAlcohol(line.origin))
            s.alcohol += amount;
    }
    return s;
}

bool taxFree(const TotalsInput& in) {
    if (!(in.genTaxFree > 0) && !(in.mealTaxFree > 0) && !(in.softTaxFree > 0)) return false;
    const OriginSums s = originSums(in.stored);
    // The general rule weighs the plain sum of the lines, whichever road led here.
    if (in.genTaxFree > 0 && cents(s.plain) <= cents(in.genTaxFree)) return true;
    if (!s.meals || cents(s.alcohol) != 0) return false;
    const qint64 mealsAndSoft = cents(*s.meals + s.softDrinks);
    if (in.mealTaxFree > 0 && mealsAndSoft <= cents(in.mealTaxFree)) return true;
    return in.softTaxFree > 0 && mealsAndSoft < cents(in.softTaxFree);
}

// Tax t (0-3) summed over the stored lines; with `positiveOnly` a value of 0 or less is left out.
Money taxSum(const QVector<StoredLine>& stored, int t, bool positiveOnly = false) {
    Money sum;
    for (const StoredLine& line : stored) {
        const double v = line.taxes[t].value_or(0);
        if (positiveOnly && !(v > 0)) continue;
        sum += Money::fromDouble(v);
    }
    return sum;
}

}  // namespace

BillTotals computeTotals(const TotalsInput& in) {
    BillTotals r;
    if (in.rows.isEmpty()) {
        // A bill whose last line went shows nothing left over from the lines it had.
        const QString zero = QStringLiteral("0.00");
        r.subtotal1 = r.subtax1 = r.subtotal = r.subtax = r.tax4 = zero;
        r.drinktotal = QStringLiteral(".00");
        r.billtotal = zero;
        return r;
    }

    Money sub;
    Money charged;  // the discount base: split payments are already discounted
    Money drinks;
    for (const GridRow& row : in.rows) {
        r.itemCells << twoDecimalCell(row.item);
        r.priceCells << twoDecimalCell(row.price);
        r.marked << row.description.startsWith(QLatin1Char('#'));
        const Money price = shown(r.priceCells.last());
        if (origin::isDrink(row.origin)) drinks += price;
        sub += price;
        if (!row.description.startsWith(QLatin1String("#Payment:#"))) charged += price;
    }

    double discount = 0;
    if (in.perpeop > 0 && in.people > 0)
        discount = in.perpeop * (in.percent / 100) * (charged.toDouble() / in.people);
    r.drinktotal = drinks.format(QStringLiteral("####.00"));
    if (cents(discount) > 0) {
        r.disc = f2Text(discount);
        sub -= shown(r.disc);  // the discount as shown; taxes stay those of the lines
    }

    Money total;
    r.taxFree = taxFree(in);
    if (r.taxFree) {
        const QString zero = QStringLiteral("0.00");
        r.subtotal1 = r.subtax1 = r.subtotal = r.subtax = r.tax4 = zero;
        total = sub;
    } else if (in.mode == TaxMode::Parallel) {
        r.subtotal1 = sub.format(kTwoDecimals);
        r.subtax1 = taxSum(in.stored, 0).format(kTwoDecimals);
        r.subtotal = taxSum(in.stored, 1).format(kTwoDecimals);
        r.subtax = taxSum(in.stored, 2).format(kTwoDecimals);
        r.tax4 = taxSum(in.stored, 3).format(kTwoDecimals);
        total = shown(*r.subtotal1) + shown(*r.subtax1) + shown(*r.subtotal) + shown(*r.subtax) +
                shown(*r.tax4);
    } else if (in.mode == TaxMode::Cascading) {
        // Taxes 3 and 4 have no place in this mode.
        r.subtax1 = taxSum(in.stored, 0, true).format(kTwoDecimals);
        r.subtax = taxSum(in.stored, 1, true).format(kTwoDecimals);
        r.subtotal1 = sub.format(kTwoDecimals);
        r.subtotal = (shown(*r.subtotal1) + shown(*r.subtax1)).format(kTwoDecimals);
        total = shown(*r.subtotal) + shown(*r.subtax);
    } else {
        // The tax is contained in the prices: shown, not added.
        Money all;
        for (int t = 0; t < 4; ++t) all += taxSum(in.stored, t);
        r.tax4 = all.format(kTwoDecimals);
        total = sub;
    }

    const int step = in.roundingCents < 1 ? 1 : in.roundingCents;
    total = total.roundedToCoin(step);
    r.rounded = QString::number(step);
    r.total = total.toDouble();
    r.billtotal =
        total.isNegative() ? QStringLiteral("0.00") : total.format(QStringLiteral("####0.00"));
    return r;
}

}  // namespace tillora::bill
