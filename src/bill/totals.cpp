// The totals of a bill, from its lines.
#include "bill/totals.h"

#include "bill/origin.h"

namespace tillora::bill {

namespace {

// Amounts of money are compared as the whole cents they show.
Money cents(Money amount) {
    return toCents(amount);
}

// The sums the tax-free rules weigh: the stored line totals by kind.
struct OriginSums {
    Money plain;                 // every line
    std::optional<Money> meals;  // none when the bill has no meal line
    Money softDrinks;
    Money alcohol;
};

OriginSums originSums(const QVector<Line>& lines) {
    OriginSums s;
    for (const Line& line : lines) {
        if (!line.total) continue;
        const Money amount = *line.total;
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
    const Money none;
    if (in.genTaxFree <= none && in.mealTaxFree <= none && in.softTaxFree <= none) return false;
    const OriginSums s = originSums(in.lines);
    // The general rule weighs the plain sum of the lines, whichever road led here.
    if (in.genTaxFree > none && cents(s.plain) <= cents(in.genTaxFree)) return true;
    if (!s.meals || !cents(s.alcohol).isZero()) return false;
    const Money mealsAndSoft = cents(*s.meals + s.softDrinks);
    if (in.mealTaxFree > none && mealsAndSoft <= cents(in.mealTaxFree)) return true;
    return in.softTaxFree > none && mealsAndSoft < cents(in.softTaxFree);
}

// Tax t (0-3) summed over the lines, an empty value counting 0; with `positiveOnly` a value of
// 0 or less is left out.
Money taxSum(const QVector<Line>& lines, int t, bool positiveOnly = false) {
    Money sum;
    for (const Line& line : lines) {
        const Money v = line.taxes[t].value.value_or(Money());
        if (positiveOnly && v <= Money()) continue;
        sum += v;
    }
    return sum;
}

// The five boxes of a tax mode and the total they make, the subtotal after the discount.
struct TaxBoxes {
    std::optional<QString> subtotal1, subtax1, subtotal, subtax, tax4;
    Money total;
    std::optional<Money> subtotal1Amount;  // the amount subtotal1 is written from
};

// Prices without tax, each tax on its own: the total adds the five parts as shown, to the cent.
TaxBoxes parallelTaxes(Money sub, const QVector<Line>& lines) {
    const Money parts[] = {toCents(sub), toCents(taxSum(lines, 0)), toCents(taxSum(lines, 1)),
                           toCents(taxSum(lines, 2)), toCents(taxSum(lines, 3))};
    TaxBoxes b{twoDecimals(parts[0]),
               twoDecimals(parts[1]),
               twoDecimals(parts[2]),
               twoDecimals(parts[3]),
               twoDecimals(parts[4]),
               Money(),
               parts[0]};
    for (const Money part : parts) b.total += part;
    return b;
}

// Prices without tax, tax 2 on the subtotal with tax 1; taxes 3 and 4 have no place here.
TaxBoxes cascadingTaxes(Money sub, const QVector<Line>& lines) {
    const Money tax1 = toCents(taxSum(lines, 0, true));
    const Money tax2 = toCents(taxSum(lines, 1, true));
    const Money withTax1 = toCents(sub) + tax1;
    return {twoDecimals(sub),
            twoDecimals(tax1),
            twoDecimals(withTax1),
            twoDecimals(tax2),
            std::nullopt,
            withTax1 + tax2,
            sub};
}

// Prices with tax: the tax is contained in them, shown and not added.
TaxBoxes inclusiveTaxes(Money sub, const QVector<Line>& lines) {
    Money all;
    for (int t = 0; t < 4; ++t) all += taxSum(lines, t);
    return {std::nullopt,     std::nullopt, std::nullopt, std::nullopt,
            twoDecimals(all), sub,          std::nullopt};
}

TaxBoxes taxBoxes(const TotalsInput& in, Money sub, bool free) {
    if (free) {
        const QString zero = twoDecimals(Money());
        return {zero, zero, zero, zero, zero, sub, Money()};
    }
    switch (in.mode) {
        case TaxMode::Parallel:
            return parallelTaxes(sub, in.lines);
        case TaxMode::Cascading:
            return cascadingTaxes(sub, in.lines);
        case TaxMode::Inclusive:
            break;
    }
    return inclusiveTaxes(sub, in.lines);
}

}  // namespace

QString discountText(Money taken) {
    return taken > Money() ? twoDecimals(taken) : QString();
}

BillTotals computeTotals(const TotalsInput& in) {
    BillTotals r;
    if (in.lines.isEmpty()) {
        // A bill whose last line went shows nothing left over from the lines it had.
        const QString zero = twoDecimals(Money());
        r.subtotal1 = r.subtax1 = r.subtotal = r.subtax = r.tax4 = zero;
        r.subtotal1Amount = Money();
        r.drinktotal = QStringLiteral(".00");
        r.billtotal = zero;
        return r;
    }

    Money sub;
    Money charged;  // the discount base: split payments are already discounted
    Money drinks;
    for (const Line& line : in.lines) {
        r.itemCells << (line.price ? twoDecimals(*line.price) : QString());
        r.priceCells << (line.total ? twoDecimals(*line.total) : QString());
        r.marked << line.isMarker();
        const Money shown = line.shownTotal();
        if (origin::isDrink(line.origin)) drinks += shown;
        sub += shown;
        if (!line.isPayment()) charged += shown;
    }
    // The bill's grid shows one row a line: its cells and marks stand in the lines' order.
    Q_ASSERT(r.itemCells.size() == in.lines.size() && r.priceCells.size() == in.lines.size() &&
             r.marked.size() == in.lines.size());

    const Money taken = discount(charged, in.percent, in.perpeop, in.people);
    r.drinktotal = drinks.format(QStringLiteral("####.00"));
    r.drinks = drinks.roundedToCents();
    r.disc = discountText(taken);
    if (taken > Money()) {
        r.discount = taken;
        sub -= taken;  // the discount as shown; taxes stay those of the lines
    }

    r.taxFree = taxFree(in);
    const TaxBoxes boxes = taxBoxes(in, sub, r.taxFree);
    r.subtotal1 = boxes.subtotal1;
    r.subtotal1Amount = boxes.subtotal1Amount;
    r.subtax1 = boxes.subtax1;
    r.subtotal = boxes.subtotal;
    r.subtax = boxes.subtax;
    r.tax4 = boxes.tax4;

    const int step = in.roundingCents < 1 ? 1 : in.roundingCents;
    r.total = boxes.total.roundedToCoin(step);
    // The coin rounding moves the total by at most half a coin, whichever way.
    Q_ASSERT((r.total - boxes.total).roundedToCents() <= Money::fromCents(step) &&
             (boxes.total - r.total).roundedToCents() <= Money::fromCents(step));
    r.rounded = QString::number(step);
    r.roundingCents = step;
    r.billtotal =
        r.total.isNegative() ? twoDecimals(Money()) : r.total.format(QStringLiteral("####0.00"));
    return r;
}

}  // namespace tillora::bill
