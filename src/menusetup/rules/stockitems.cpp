/*
 * Stores menu items as rows of `stock` and judges the numbers typed for them. recordItem turns an
 * entry into one list of columns and values with itemFields, and addRow and replaceRow both build
 * their statement from that list, so added and replaced rows get the same columns. The check for a
 * name in use shares a transaction with the write, as the two deletions of deleteItem share
 * theirs. findItem and departmentItems read rows back. readItemNumber classifies a typed text and
 * refusedItemNumber words the refusal; the modifier code uses both.
 */
#include "menusetup/rules/stockitems.h"

#include <utility>

#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "common/money/typedamount.h"
#include "menusetup/rules/taxcodes.h"

namespace tillora::menusetup {

namespace {

using Fields = QList<std::pair<QString, QVariant>>;

// The font flags are written as text, while itemFields writes `weightsell`, `sprice` and
// `rawproduct` as 1 or 0; all of them are read back through flag().
QString flagText(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

// A number kept with two decimals, as "###0.00" writes it.
double twoDecimals(double value) {
    return format::val(format::format(value, QStringLiteral("###0.00")));
}

// The first tax column carries no number: slot 0 gives "taxname", slot 1 "taxname2", slot 3
// "taxname4". The ingredient columns differ and start at "ing1".
QString suffix(int slot) {
    return slot == 0 ? QString() : QString::number(slot + 1);
}

Fields itemFields(const ItemEntry& e) {
    // Both amounts are rounded before the subtraction, so the stored profit is exactly the stored
    // price less the stored cost. A price of 4.504 and a cost of 1.006 become 4.50 and 1.01 with a
    // profit of 3.49; the unrounded amounts would give 3.498, hence 3.50.
    const Money sale = e.saleprice.roundedToCents();
    const Money cost = e.costprice.roundedToCents();
    Fields f = {
        {QStringLiteral("productname"), e.productname},
        {QStringLiteral("servesonhand"), 0},
        {QStringLiteral("saleprice"), sale.toDouble()},
        {QStringLiteral("costprice"), cost.toDouble()},
        {QStringLiteral("profit"), itemProfit(sale, cost).toDouble()},
        {QStringLiteral("servingsize"), e.servingsize},
        {QStringLiteral("weightsell"), e.weightsell ? 1 : 0},
        {QStringLiteral("sellweight"), e.sellweight},
        {QStringLiteral("sunit"), e.sunit},
        {QStringLiteral("available"), e.available ? QStringLiteral("yes") : QStringLiteral("No")},
        {QStringLiteral("catname"), e.catname},
        {QStringLiteral("menu"), e.menu},
        {QStringLiteral("buttloc"), e.buttloc},
        {QStringLiteral("sprice"), e.sprice ? 1 : 0},
        {QStringLiteral("colour"), QString::number(e.colour)},
        {QStringLiteral("fname"), e.fname},
        {QStringLiteral("fsize"), format::cstr(e.fsize)},
        {QStringLiteral("fbold"), flagText(e.fbold)},
        {QStringLiteral("fitalic"), flagText(e.fitalic)},
        {QStringLiteral("funderline"), flagText(e.funderline)},
        {QStringLiteral("catindex"), e.catindex},
        {QStringLiteral("rawproduct"), e.rawproduct ? 1 : 0},
    };
    for (int t = 0; t < 4; ++t) {
        f.append({QStringLiteral("taxname") + suffix(t), e.taxname[t]});
        f.append({QStringLiteral("taxperc") + suffix(t), e.taxperc[t]});
    }
    // The slots after the last ingredient: the end marker, then nothing, so that a slot taken
    // off the screen is deducted from raw stock no more.
    for (int k = 0; k < kIngredientSlots; ++k) {
        const QString n = QString::number(k + 1);
        QVariant name;
        double qty = 0;
        if (k < e.ingredients.size()) {
            name = e.ingredients[k].name;
            qty = twoDecimals(e.ingredients[k].qty);
        } else if (k == e.ingredients.size()) {
            // With two ingredients, ing3 gets the marker while ing4 to ing7 get no name and a
            // quantity of 0. With all seven slots filled, no marker is written, so a reader must
            // also stop after the seventh.
            name = QString::fromLatin1(kEndOfIngredients);
        }
        f.append({QStringLiteral("ing") + n, name});
        f.append({QStringLiteral("qty") + n, qty});
    }
    return f;
}

qint64 addRow(db::Database& shared, const Fields& fields) {
    QStringList names, marks;
    QVariantList values;
    // Column names become part of the statement text and only the values are bound, so the list
    // may carry only names fixed in the code, as itemFields supplies them. Names, marks and values
    // are appended together to stay in step.
    for (const auto& [name, value] : fields) {
        names << name;
        marks << QStringLiteral("?");
        values << value;
    }
    shared.execute(QStringLiteral("INSERT INTO stock (%1) VALUES (%2)")
                       .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   values);
    // SQLite keeps this id per connection, so it must be read on the same database right after the
    // insert, before another insert replaces it. It serves as the `productid` as long as that
    // column is the table's integer primary key.
    return shared.scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
}

void replaceRow(db::Database& shared, qint64 productid, const Fields& fields) {
    QStringList sets;
    QVariantList values;
    for (const auto& [name, value] : fields) {
        sets << name + QStringLiteral(" = ?");
        values << value;
    }
    // Bound last, because its placeholder stands after WHERE, behind those of the columns.
    values << productid;
    shared.execute(QStringLiteral("UPDATE stock SET %1 WHERE productid = ?")
                       .arg(sets.join(QStringLiteral(", "))),
                   values);
}

bool itemExists(db::Database& shared, qint64 productid) {
    // The query selects the constant 1, so a null result can only mean that no row has this id.
    return !shared.scalar(QStringLiteral("SELECT 1 FROM stock WHERE productid = ?"), {productid})
                .isNull();
}

// Of a record set or of a forward set.
template <class Set>
ItemFont fontOf(const Set& rs) {
    // The row read must contain all five font columns, which is why departmentItems lists them in
    // its SELECT.
    return ItemFont{rs.text(QStringLiteral("fname")), rs.text(QStringLiteral("fsize")),
                    rs.flag(QStringLiteral("fbold")), rs.flag(QStringLiteral("fitalic")),
                    rs.flag(QStringLiteral("funderline"))};
}

// Describes the row the set currently stands on, so the caller must have it positioned on the item
// that holds the name.
Recorded nameInUse(const db::Recordset& holder) {
    Recorded r;
    r.kind = Recorded::Kind::NameInUse;
    r.productid = holder.integer(QStringLiteral("productid"));
    r.catname = holder.text(QStringLiteral("catname"));
    r.menu = holder.text(QStringLiteral("menu"));
    return r;
}

}  // namespace

std::optional<StoredItem> findItem(const db::Database& shared, const QString& name,
                                   qlonglong catindex) {
    const db::Recordset rs =
        db::Recordset::first(shared, QStringLiteral("stock"),
                             QStringLiteral("productname = ? AND catindex = ?"), {name, catindex});
    if (rs.isEmpty()) return std::nullopt;
    StoredItem item;
    item.productid = rs.integer(QStringLiteral("productid"));
    item.productname = rs.text(QStringLiteral("productname"));
    item.saleprice = rs.number(QStringLiteral("saleprice"));
    item.costprice = rs.number(QStringLiteral("costprice"));
    item.profit = rs.number(QStringLiteral("profit"));
    item.servingsize = rs.text(QStringLiteral("servingsize"));
    for (int t = 0; t < 4; ++t) {
        item.taxname[t] = rs.text(QStringLiteral("taxname") + suffix(t));
        item.taxperc[t] = rs.number(QStringLiteral("taxperc") + suffix(t));
    }
    for (int k = 0; k < kIngredientSlots; ++k) {
        const QString n = QString::number(k + 1);
        item.ingredients[k] = {rs.text(QStringLiteral("ing") + n),
                               rs.number(QStringLiteral("qty") + n)};
    }
    item.available = rs.text(QStringLiteral("available"));
    item.sprice = rs.flag(QStringLiteral("sprice"));
    item.colour = rs.text(QStringLiteral("colour"));
    item.font = fontOf(rs);
    item.weightsell = rs.flag(QStringLiteral("weightsell"));
    item.sellweight = rs.number(QStringLiteral("sellweight"));
    item.sunit = rs.text(QStringLiteral("sunit"));
    item.servesonhand = rs.number(QStringLiteral("servesonhand"));
    item.rawproduct = rs.flag(QStringLiteral("rawproduct"));
    return item;
}

QList<ItemButton> departmentItems(const db::Database& shared, const QString& menu,
                                  qlonglong catindex) {
    QList<ItemButton> out;
    for (db::ForwardSet rs(
             shared,
             QStringLiteral("SELECT productname, buttloc, colour, fname, fsize, fbold, fitalic, "
                            "funderline FROM stock WHERE menu = ? AND catindex = ? ORDER BY rowid"),
             {menu, catindex});
         !rs.eof(); rs.moveNext()) {
        ItemButton b;
        // A missing place becomes -1, outside the places 0 to 43, so the item cannot be taken for
        // the one on the first button.
        b.buttloc =
            rs.isNull(QStringLiteral("buttloc")) ? -1 : rs.integer(QStringLiteral("buttloc"));
        b.productname = rs.text(QStringLiteral("productname"));
        b.colour = rs.text(QStringLiteral("colour"));
        b.font = fontOf(rs);
        out << b;
    }
    return out;
}

Money itemProfit(Money saleprice, Money costprice) {
    return saleprice - costprice;
}

Money ingredientCost(double qty, double lastpurchprice) {
    return Money::fromDouble(lastpurchprice).scaledToCents(qty, 1);
}

double itemMargin(double profit, double saleprice) {
    // Without this test a price of 0 would make the division below yield infinity or NaN.
    if (saleprice == 0) return 0;
    // A profit of 3.00 on a price of 4.00 gives 3 / 0.04 = 75.
    return profit / (saleprice / 100);
}

Recorded recordItem(db::Database shared, const ItemEntry& entry, std::optional<qint64> loaded) {
    // Opened before the name is looked up, so that the check and the write belong together. The
    // returns for a name in use come before any write and skip the commit.
    db::Transaction unit(shared);
    const Fields fields = itemFields(entry);
    // The name is looked up in the whole table, not on one menu, so an item of menu B can stand in
    // the way of a name entered for menu A.
    const db::Recordset named = db::Recordset::where(
        shared, QStringLiteral("stock"), QStringLiteral("productname = ?"), {entry.productname});
    Recorded r;
    // A loaded item whose row has since been deleted falls through to the branches below and is
    // handled like an entry that was never loaded.
    if (loaded && itemExists(shared, *loaded)) {
        // The loaded item, renamed or not: another item may not hold its name.
        for (db::Recordset rs = named; !rs.eof(); rs.moveNext())
            if (rs.integer(QStringLiteral("productid")) != *loaded) return nameInUse(rs);
        // Reached when the name is free or held by the loaded row alone, so saving an item under
        // its own name passes.
        replaceRow(shared, *loaded, fields);
        r.kind = Recorded::Kind::Replaced;
        r.productid = *loaded;
    } else if (named.isEmpty()) {
        r.kind = Recorded::Kind::Added;
        r.productid = addRow(shared, fields);
    } else {
        // An entry for menu A, department 2, place 5 replaces an item of its name standing exactly
        // there; the same name at place 6 is in use. The null tests make a row without a stored
        // place or department count as standing elsewhere, whatever integer() gives for it.
        const bool samePlace = named.text(QStringLiteral("menu")) == entry.menu &&
                               named.integer(QStringLiteral("buttloc")) == entry.buttloc &&
                               named.integer(QStringLiteral("catindex")) == entry.catindex &&
                               !named.isNull(QStringLiteral("buttloc")) &&
                               !named.isNull(QStringLiteral("catindex"));
        if (!samePlace) return nameInUse(named);
        r.kind = Recorded::Kind::Replaced;
        r.productid = named.integer(QStringLiteral("productid"));
        replaceRow(shared, r.productid, fields);
    }
    unit.commit();
    return r;
}

bool deleteItem(db::Database shared, qint64 productid) {
    db::Transaction unit(shared);
    if (!itemExists(shared, productid)) return false;
    shared.execute(QStringLiteral("DELETE FROM stock WHERE productid = ?"), {productid});
    // The inner select picks the earliest stored row of this id, so at most one recipe row goes.
    // For an item without a recipe it matches nothing, and the deletion of the item still counts
    // as done.
    shared.execute(QStringLiteral("DELETE FROM recipie WHERE rowid = (SELECT rowid FROM recipie "
                                  "WHERE id = ? ORDER BY rowid LIMIT 1)"),
                   {productid});
    unit.commit();
    return true;
}

std::optional<double> taxPercent(const db::Database& shared, const QString& name) {
    const db::Recordset rs = db::Recordset::select(
        shared,
        QStringLiteral("SELECT taxpercent FROM taxdetails WHERE taxname = ? ORDER BY rowid"),
        {name});
    // An empty result keeps a name that is no tax code apart from a tax code of 0 percent.
    if (rs.isEmpty()) return std::nullopt;
    return rs.number(QStringLiteral("taxpercent"));
}

ItemNumber readItemNumber(const QString& text) {
    // The default result is Kind::Number with the value 0, so a blank box also passes
    // refusedItemNumber.
    if (format::isBlank(text)) return {};
    const std::optional<format::PlainNumber> n = format::plainNumber(text);
    if (!n) return {ItemNumber::Kind::NotANumber, 0};
    const double value = n->value();
    // Negative and TooLarge keep the value that was read, while NotANumber carries 0. A caller
    // that uses the value without looking at the kind, as profitHint does, works with these.
    if (value < 0) return {ItemNumber::Kind::Negative, value};
    if (value > kMostTypedAmount.toDouble()) return {ItemNumber::Kind::TooLarge, value};
    return {ItemNumber::Kind::Number, value};
}

std::optional<QString> refusedItemNumber(const QString& field, const QString& text,
                                         bool percentage) {
    const ItemNumber n = readItemNumber(text);
    // TooLarge is included so that a huge percentage gets the message about 100 and not the
    // general one about size. The test is strict, so the limit itself is accepted.
    const bool aboveHundred =
        percentage && (n.kind == ItemNumber::Kind::TooLarge ||
                       (n.kind == ItemNumber::Kind::Number && n.value > kMostPercent));
    if (aboveHundred)
        return QStringLiteral("The ") + field +
               QStringLiteral(" cannot be more than 100, please try again");
    switch (n.kind) {
        case ItemNumber::Kind::Number:
            return std::nullopt;
        case ItemNumber::Kind::NotANumber:
            return QStringLiteral("The ") + field +
                   QStringLiteral(" must be a number (ie. 4.50), please try again");
        case ItemNumber::Kind::Negative:
            return QStringLiteral("The ") + field +
                   QStringLiteral(" cannot be less than 0, please try again");
        // Only fields that are no percentage get here, because aboveHundred has already caught a
        // percentage that is too large.
        case ItemNumber::Kind::TooLarge:
            break;
    }
    return QStringLiteral("The ") + field +
           QStringLiteral(" is too large to be recorded, please try again");
}

// An empty name contains neither character and passes, so this check does not tell whether a name
// was given at all.
std::optional<QChar> forbiddenCharacter(const QString& name) {
    for (const QChar c : name)
        if (c == QLatin1Char('\'') || c == QLatin1Char('|')) return c;
    return std::nullopt;
}

}  // namespace tillora::menusetup
