// The recipe screen: a small window centred over the items screen.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "menusetup/recipe.h"
#include "menusetup/stocksetupform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using menusetup::recipe;

// Holds the recipe window to its control table, then opens it over the items screen with a stored
// recipe and measures where it lands.
class RecipeLayoutTest : public WorkstationTest {};

TEST_F(RecipeLayoutTest, EveryControlStandsAsItsTableSays) {
    recipe& s = forms::loaded<recipe>();
    EXPECT_EQ(tableProblems(s.window(), recipe::controls()).join(" | ").toStdString(), "");
}

TEST_F(RecipeLayoutTest, RecipeWindowIsCentredAndFingerSized) {
    shared().execute(
        "INSERT INTO recipie (id, itemname, rectext, printwo) VALUES (7, 'Lobster', "
        "'Boil for 12 minutes in salted water.\nServe with lemon.', 'yes')");
    auto& items = forms::loaded<menusetup::stocksetupform>();
    // This id is the one of the row inserted above; the names differ, Lobster there and Lobster
    // Thermidor here.
    items.itemidd->setText("7");
    items.itemname->setText("Lobster Thermidor");
    items.show();
    menusetup::recipe& r = forms::instance<menusetup::recipe>();
    r.show();
    keepScreenshot("recipe");
    EXPECT_EQ(layoutProblems(), QStringList());
    const QRect display = forms::displayGeometry();
    // Sums the offsets across and down, so one pixel off each way gives 2 and passes, while 2 and
    // 1 give 3 and fail.
    EXPECT_LE((r.window()->geometry().center() - display.center()).manhattanLength(), 2);
    // A window filling the display would also be centred, so its width must be strictly smaller.
    EXPECT_LT(r.window()->width(), display.width());
}

}  // namespace
}  // namespace tillora::test
