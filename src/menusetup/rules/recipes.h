#pragma once

#include <QString>
#include <optional>

namespace tillora::db {
class Database;
}

namespace tillora::menusetup {

// The recipe of a menu item: the shared `recipie` row of the item's product id, with the flag
// that prints it with the item's order tickets. The items screen finds it by the product id,
// the item pad and the tickets by the item's name as it was when the recipe was first stored.
struct Recipe {
    QString text;
    bool printed = false;  // the flag reads exactly "yes"
};

// The most characters a recipe holds.
inline constexpr int kRecipeLength = 250;

std::optional<Recipe> recipeOf(const db::Database& shared, qint64 productId);
void addRecipe(db::Database shared, qint64 productId, const QString& itemName,
               const Recipe& recipe);
// Changes the text and the flag only; false when the item has no recipe (any more).
bool updateRecipe(db::Database shared, qint64 productId, const Recipe& recipe);

// A recipe holds more than blanks (a recipe of line breaks is one).
bool hasRecipeText(const QString& text);

}  // namespace tillora::menusetup
