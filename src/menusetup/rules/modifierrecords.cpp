/*
 * Keeps modifiers as rows of `modifiers`, matched by name, item key and menu letter when they are
 * written. saveinfo lets refusedSlot check the entries, then deletes, adds or changes rows slot by
 * slot inside one transaction. The tax functions find their row through the same rowsNamed and
 * touch only the tax fields, which saveinfo leaves alone. Typed prices and quantities go through
 * readItemNumber both when checked and when stored, so both steps read a text the same way. The
 * ingredient functions read `bulkstock`, and profitHint works on values handed to it.
 */
#include "menusetup/rules/modifierrecords.h"

#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/format/number.h"
#include "common/money/money.h"
#include "menusetup/rules/stockitems.h"

namespace tillora::menusetup {

namespace {

const QString kModifiers = QStringLiteral("modifiers");

// The rows of one name of the owner on its menu, compared as the database compares text.
db::Recordset rowsNamed(const db::Database& shared, const ModifierOwner& owner,
                        const QString& name) {
    return db::Recordset::where(shared, kModifiers,
                                QStringLiteral("moname = ? AND mitem = ? AND mname = ?"),
                                {name, owner.item, owner.menu});
}

// A price as the price box gives it once refusedSlot has passed it, to the currency's precision.
double priceOf(const QString& text) {
    // A blank price box reads as 0 and is stored as a price of 0, unlike a blank quantity, which
    // writeSlot does not write.
    return Money::fromDouble(readItemNumber(text).value).toDouble();
}

// Needs a row already in add or edit mode. The caller calls update() afterwards and sets `mitem`
// itself.
void writeSlot(db::Recordset& row, const ModifierOwner& owner, const ModifierSlot& slot,
               int position) {
    row.setValue(QStringLiteral("mpos"), position);
    row.setValue(QStringLiteral("mname"), owner.menu);
    row.setValue(QStringLiteral("moname"), slot.name);
    row.setValue(QStringLiteral("mprice"), priceOf(slot.price));
    // Marks the row as department-wide; storedModifiers filters on this flag in department mode.
    row.setValue(QStringLiteral("glob"), owner.department ? 1 : 0);
    row.setValue(QStringLiteral("ing"), slot.ingredient);
    row.setValue(QStringLiteral("ingunit"), slot.unit);
    // An empty quantity box leaves the stored quantity.
    if (!slot.qty.trimmed().isEmpty())
        row.setValue(QStringLiteral("ingqty"), readItemNumber(slot.qty).value);
}

}  // namespace

std::optional<QString> refusedSlot(const std::array<ModifierSlot, kModifierSlots>& entries) {
    for (const ModifierSlot& slot : entries) {
        // Cleared and nameless slots are not written by saveinfo, so a bad number left in their
        // boxes must not block the save.
        if (slot.cleared || slot.name.trimmed().isEmpty()) continue;
        const QString name = QStringLiteral(" of the Modifier ") + slot.name.trimmed().toUpper();
        if (std::optional<QString> refusal =
                refusedItemNumber(QStringLiteral("Price") + name, slot.price))
            return refusal;
        if (std::optional<QString> refusal =
                refusedItemNumber(QStringLiteral("Qty") + name, slot.qty))
            return refusal;
    }
    return std::nullopt;
}

bool saveinfo(db::Database shared, const ModifierOwner& owner,
              const std::array<ModifierSlot, kModifierSlots>& entries) {
    // Checked before the transaction opens, so a refusal has nothing to undo.
    if (refusedSlot(entries)) return false;
    db::Transaction unit(shared);
    for (int i = 0; i < kModifierSlots; ++i) {
        const ModifierSlot& slot = entries[i];
        if (slot.cleared) {
            // The row goes by the id it was loaded with, whatever the button's caption says now; a
            // slot without an id has no row to delete.
            if (!slot.id.isEmpty())
                shared.execute(QStringLiteral("DELETE FROM modifiers WHERE id = ?"), {slot.id});
            continue;
        }
        // A nameless slot that was not cleared changes nothing: a row loaded into it stays stored.
        if (slot.name.trimmed().isEmpty()) continue;
        // The lookup runs again for each slot and sees the rows written before it. If slots 3 and
        // 7 carry the same new name, slot 3 adds the row and slot 7 changes it, leaving one row at
        // position 7.
        db::Recordset row = rowsNamed(shared, owner, slot.name);
        if (row.isEmpty()) {
            row.addNew();
            row.setValue(QStringLiteral("mitem"), owner.item);
        } else {
            row.edit();
            // The row was matched on this key, so the rewrite can change only differences the
            // database's comparison overlooks; an item's row keeps the spelling it was stored
            // with.
            if (owner.department) row.setValue(QStringLiteral("mitem"), owner.item);
        }
        writeSlot(row, owner, slot, i);
        row.update();
    }
    unit.commit();
    return true;
}

QList<StoredModifier> storedModifiers(const db::Database& shared, const ModifierOwner& owner) {
    QList<StoredModifier> out;
    for (db::ForwardSet rs(shared,
                           db::tableRows(kModifiers, QStringLiteral("mitem = ? AND mname = ?")),
                           {owner.item, owner.menu});
         !rs.eof(); rs.moveNext()) {
        // An item bearing the department's name on the same menu has the same key, and `glob`
        // tells the two apart. In item mode the flag is not looked at.
        if (owner.department && !rs.flag(QStringLiteral("glob"))) continue;
        StoredModifier m;
        m.id = rs.text(QStringLiteral("id"));
        m.position = int(rs.integer(QStringLiteral("mpos")));
        m.name = rs.text(QStringLiteral("moname"));
        m.price = rs.number(QStringLiteral("mprice"));
        m.ingredient = rs.text(QStringLiteral("ing"));
        m.qty = rs.text(QStringLiteral("ingqty"));
        m.unit = rs.text(QStringLiteral("ingunit"));
        out << m;
    }
    return out;
}

void clearModifier(db::Database shared, const ModifierOwner& owner, int position,
                   const QString& name) {
    // The position is part of the match, so a row of that name stored at another button stays.
    db::Recordset rows = db::Recordset::where(
        shared, kModifiers, QStringLiteral("mpos = ? AND mitem = ? AND mname = ? AND moname = ?"),
        {position, owner.item, owner.menu, name});
    if (!rows.isEmpty()) rows.remove();
}

std::optional<ModifierTaxes> modifierTaxes(const db::Database& shared, const ModifierOwner& owner,
                                           const QString& name) {
    const db::Recordset row = rowsNamed(shared, owner, name);
    if (row.isEmpty()) return std::nullopt;
    ModifierTaxes taxes;
    // The fields count from 1: n = 0 reads taxname1 and taxper1, n = 3 reads taxname4 and taxper4.
    for (int n = 0; n < 4; ++n) {
        taxes.names[n] = row.text(QStringLiteral("taxname%1").arg(n + 1));
        taxes.percents[n] = row.text(QStringLiteral("taxper%1").arg(n + 1));
    }
    return taxes;
}

bool saveModifierTaxes(db::Database shared, const ModifierOwner& owner, const QString& name,
                       const std::array<QString, 4>& names, const std::array<double, 4>& percents) {
    db::Recordset row = rowsNamed(shared, owner, name);
    if (row.isEmpty()) return false;
    row.edit();
    for (int n = 0; n < 4; ++n) {
        row.setValue(QStringLiteral("taxname%1").arg(n + 1), names[n]);
        row.setValue(QStringLiteral("taxper%1").arg(n + 1), format::cstr(percents[n]));
    }
    row.update();
    return true;
}

QStringList ingredientNames(const db::Database& shared) {
    QStringList out;
    for (db::ForwardSet rs(shared, db::tableRows(QStringLiteral("bulkstock"))); !rs.eof();
         rs.moveNext())
        out << rs.text(QStringLiteral("stockname"));
    return out;
}

std::optional<Ingredient> ingredient(const db::Database& shared, const QString& name) {
    const db::Recordset row = db::Recordset::first(shared, QStringLiteral("bulkstock"),
                                                   QStringLiteral("stockname = ?"), {name});
    if (row.isEmpty()) return std::nullopt;
    return Ingredient{row.text(QStringLiteral("unit")),
                      row.number(QStringLiteral("lastpurchprice"))};
}

std::optional<double> profitHint(const QString& priceText, double qty, double lastPrice) {
    if (qty == 0) return std::nullopt;
    // Rounded before the comparison, so the price is held against the very amount the hint
    // returns. For 0.33 units at 1.20 the cost is 0.396, rounded to 0.40: a price of 0.39 gives
    // the hint 0.40, a price of 0.40 gives none.
    const Money cost = (Money::fromDouble(lastPrice) * qty).roundedToCents();
    // A blank price, or a text that is no number, has the value 0 here, so it gets a hint as soon
    // as the cost is at least one cent.
    if (!(Money::fromDouble(readItemNumber(priceText).value) < cost)) return std::nullopt;
    return cost.toDouble();
}

}  // namespace tillora::menusetup
