#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace tillora::db {
class Database;
}

namespace tillora::menusetup {

// The modifiers of an item, or of a whole department, on one menu: 35 buttons of the order
// entry screen's modifiers pad (positions 0 to 34), rows of the shared `modifiers` found again
// by their name, the item (or department) and the menu letter.
inline constexpr int kModifierSlots = 35;

// Whose modifiers: the menu letter and the item's name, or in department mode the department's
// name (its modifiers then serve every item of the department).
struct ModifierOwner {
    QString menu;
    QString item;  // the item key: the item's name, or the department's in department mode
    bool department = false;
};

// One slot of the set-up screen as the user left it.
struct ModifierSlot {
    QString name;          // the slot button's caption
    QString id;            // the row loaded into the slot when the screen was activated, or empty
    QString price;         // the price box's text
    QString ingredient;    // the ingredient list's text
    QString qty;           // the quantity box's text
    QString unit;          // the unit box's text
    bool cleared = false;  // cleared with Backspace: the loaded row goes
};

// The refusal of the first named slot whose price or quantity is no number it takes, the modifier
// named ("The Price of the Modifier EXTRA CHEESE must be a number (ie. 4.50), please try again");
// none when every slot can be stored.
std::optional<QString> refusedSlot(const std::array<ModifierSlot, kModifierSlots>& entries);

// Stores the 35 slots: a named slot adds its row or changes the row of its name, a cleared slot
// deletes the row it was loaded with. One unit of work: a failure stores no slot at all and
// reaches the caller. False, with nothing stored, when refusedSlot refuses a slot.
bool saveinfo(db::Database shared, const ModifierOwner& owner,
              const std::array<ModifierSlot, kModifierSlots>& entries);

// A stored modifier as the screen shows it.
struct StoredModifier {
    QString id;
    int position = 0;
    QString name;
    double price = 0;
    QString ingredient;  // empty when the field holds no value
    QString qty;
    QString unit;
};

// The rows of the owner and menu, in stored order; in department mode only the department-wide
// ones.
QList<StoredModifier> storedModifiers(const db::Database& shared, const ModifierOwner& owner);

// Deletes the first row at the position with the name; other menus are never touched.
void clearModifier(db::Database shared, const ModifierOwner& owner, int position,
                   const QString& name);

// The four taxes of a modifier: names and percentages as stored.
struct ModifierTaxes {
    std::array<QString, 4> names;
    std::array<QString, 4> percents;
};
std::optional<ModifierTaxes> modifierTaxes(const db::Database& shared, const ModifierOwner& owner,
                                           const QString& name);
// Writes the four taxes of the modifier of that name; false when it has no row.
bool saveModifierTaxes(db::Database shared, const ModifierOwner& owner, const QString& name,
                       const std::array<QString, 4>& names, const std::array<double, 4>& percents);

// Raw stock: the ingredients in stored order, and the first row of a name.
QStringList ingredientNames(const db::Database& shared);
struct Ingredient {
    QString unit;
    double lastPrice = 0;
};
std::optional<Ingredient> ingredient(const db::Database& shared, const QString& name);

// What one modifier at least costs for `qty` units of an ingredient bought at `lastPrice`, to
// the cent; none when it needs no hint (no quantity, or a price that covers it).
std::optional<double> profitHint(const QString& priceText, double qty, double lastPrice);

}  // namespace tillora::menusetup
