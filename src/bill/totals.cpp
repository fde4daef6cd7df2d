// The totals of the bill on screen, computed from its grid rows and stored lines.
#include "bill/totals.h"

#include "bill/origin.h"

#include "common/format/format.h"
#include "common/format/number.h"
#include "common/money/money.h"

namespace tillora::bill {

namespace {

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
    return cell.isEmpty() ? cell : twoDecimals(shown(cell));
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

    const Money discount = bill::discount(charged, in.percent, in.perpeop, in.people);
    r.drinktotal = drinks.format(QStringLiteral("####.00"));
    if (discount > Money()) {
        r.disc = twoDecimals(discount);
        sub -= discount;  // the discount as shown; taxes stay those of the lines
    }

    Money total;
    r.taxFree = taxFree(in);
    if (r.taxFree) {
        const QString zero = QStringLiteral("0.00");
        r.subtotal1 = r.subtax1 = r.subtotal = r.subtax = r.tax4 = zero;
        total = sub;
    } else if (in.mode == TaxMode::Parallel) {
        // Each part is added as it is shown, to the cent.
        const Money parts[] = {toCents(sub), toCents(taxSum(in.stored, 0)),
                               toCents(taxSum(in.stored, 1)), toCents(taxSum(in.stored, 2)),
                               toCents(taxSum(in.stored, 3))};
        r.subtotal1 = twoDecimals(parts[0]);
        r.subtax1 = twoDecimals(parts[1]);
        r.subtotal = twoDecimals(parts[2]);
        r.subtax = twoDecimals(parts[3]);
        r.tax4 = twoDecimals(parts[4]);
        for (const Money part : parts) total += part;
    } else if (in.mode == TaxMode::Cascading) {
        // Taxes 3 and 4 have no place in this mode; tax 2 comes on the subtotal with tax 1.
        const Money tax1 = toCents(taxSum(in.stored, 0, true));
        const Money tax2 = toCents(taxSum(in.stored, 1, true));
        const Money withTax1 = toCents(sub) + tax1;
        r.subtax1 = twoDecimals(tax1);
        r.subtax = twoDecimals(tax2);
        r.subtotal1 = twoDecimals(sub);
        r.subtotal = twoDecimals(withTax1);
        total = withTax1 + tax2;
    } else {
        // The tax is contained in the prices: shown, not added.
        Money all;
        for (int t = 0; t < 4; ++t) all += taxSum(in.stored, t);
        r.tax4 = twoDecimals(all);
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
