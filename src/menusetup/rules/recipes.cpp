/*
 * Reads, adds and changes the `recipie` row found by a product id, storing the print flag as text;
 * the caller chooses between addRecipe and updateRecipe, because adding inserts without looking
 * for an existing row and updating never creates one.
 */
#include "menusetup/rules/recipes.h"

#include "common/db/recordset.h"

namespace tillora::menusetup {

namespace {
// recipeOf compares with exactly this lower-case "yes", so the two must change together.
QString yesNo(bool printed) {
    return printed ? QStringLiteral("yes") : QStringLiteral("no");
}
}  // namespace

std::optional<Recipe> recipeOf(const db::Database& shared, qint64 productId) {
    const db::Recordset row = db::Recordset::first(shared, QStringLiteral("recipie"),
                                                   QStringLiteral("id = ?"), {productId});
    if (row.isEmpty()) return std::nullopt;
    return Recipe{row.text(QStringLiteral("rectext")),
                  row.text(QStringLiteral("printwo")) == QLatin1String("yes")};
}

void addRecipe(db::Database shared, qint64 productId, const QString& itemName,
               const Recipe& recipe) {
    shared.execute(
        QStringLiteral("INSERT INTO recipie (id, itemname, rectext, printwo) VALUES (?, ?, ?, ?)"),
        {productId, itemName, recipe.text, yesNo(recipe.printed)});
}

bool updateRecipe(db::Database shared, qint64 productId, const Recipe& recipe) {
    db::Recordset row = db::Recordset::first(shared, QStringLiteral("recipie"),
                                             QStringLiteral("id = ?"), {productId});
    if (row.isEmpty()) return false;
    row.edit();
    row.setValue(QStringLiteral("rectext"), recipe.text);
    row.setValue(QStringLiteral("printwo"), yesNo(recipe.printed));
    row.update();
    return true;
}

bool hasRecipeText(const QString& text) {
    // Only the space character counts as blank, so a tab or a line break makes the text a recipe;
    // an empty text never enters the loop and is none.
    for (const QChar c : text)
        if (c != QLatin1Char(' ')) return true;
    return false;
}

}  // namespace tillora::menusetup
