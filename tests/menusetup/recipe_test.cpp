// The recipe screen over the items screen, and the recipe on the order entry screen's item pad.
#include "menusetup/recipe.h"

#include <QTest>

#include "common/db/recordset.h"
#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "menusetup/stocksetupform.h"
#include "orderentry/enterceipt.h"
#include "orderentry/productform.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using menusetup::recipe;

// Checks how a recipe is added, changed, refused and left alone, from the items screen through the
// recipe screen into the recipie table, and on to the item pad. The recipe screen takes the item's
// id and name from the fields of the items screen, so open() fills those before showing it.
// Results are read back as joined rows through recipes() and as messages through boxes(), which
// empties its list at each call.
class RecipeTest : public test::OrderEntryTest {
  protected:
    // The recipe screen as the items screen opens it for the item it shows.
    static recipe& open(const QString& productId = "7", const QString& name = "Lobster") {
        // Both fields are set before the recipe screen is shown, since it reads them then to look
        // for a stored recipe.
        auto& items = forms::loaded<menusetup::stocksetupform>();
        items.itemidd->setText(productId);
        items.itemname->setText(name);
        items.show();
        recipe& r = forms::instance<recipe>();
        r.show();
        return r;
    }
    QStringList recipes() {
        QStringList out;
        const db::Recordset rs = db::Recordset::table(shared(), "recipie");
        // Steps through a copy because moveNext changes the recordset and rs is const. A row comes
        // out as id, name, text and flag, such as "7|Lobster|Boil.|yes".
        for (db::Recordset r = rs; !r.eof(); r.moveNext())
            out << QStringList{r.text("id"), r.text("itemname"), r.text("rectext"),
                               r.text("printwo")}
                       .join("|");
        return out;
    }
    static bool framesShown() {
        auto& items = forms::instance<menusetup::stocksetupform>();
        // isHidden reads a widget's own flag, so the answer does not depend on whether the window
        // around it is on show.
        return !items.detailframe->isHidden() && !items.productframe->isHidden();
    }
};

TEST_F(RecipeTest, FirstRecipeOfAnItemIsAddedUnderItsIdAndName) {
    recipe& r = open();
    EXPECT_EQ(r.itemname->text(), "Lobster");
    EXPECT_EQ(r.id->text(), "7");
    EXPECT_EQ(r.rtext->toPlainText(), "");
    EXPECT_EQ(r.tt->text(), "");
    // It opens as a smaller window and not over the full display.
    EXPECT_FALSE(r.window()->geometry().size() == forms::displayGeometry().size());
    r.rtext->setPlainText("Boil for 12 minutes.\nServe with lemon. ");
    r.option1->setChecked(true);
    r.recbutt->click();
    EXPECT_EQ(boxes(), QStringList{"Recipie has been succesfully saved"});
    EXPECT_EQ(recipes(), QStringList{"7|Lobster|Boil for 12 minutes.\nServe with lemon. |yes"});
    EXPECT_FALSE(r.isLoaded());
    // After adding, the items screen keeps its frames hidden; after a change to a stored recipe
    // they are shown.
    EXPECT_FALSE(framesShown());
}

// The row is found by id, so its stored name survives although the items screen now says
// "Lobster". The unchecked option is written back as "no".
TEST_F(RecipeTest, StoredRecipeIsShownAndOnlyItsTextAndFlagChange) {
    shared().execute(
        "INSERT INTO recipie (id, itemname, rectext, printwo) VALUES (7, 'Old name', 'Boil.', "
        "'Yes')");
    recipe& r = open("7", "Lobster");
    EXPECT_EQ(r.tt->text(), "found");
    EXPECT_EQ(r.rtext->toPlainText(), "Boil.");
    EXPECT_FALSE(r.option1->isChecked());  // "Yes" is not "yes"
    r.rtext->setPlainText("Grill.");
    r.recbutt->click();
    EXPECT_EQ(boxes(), QStringList{"Recipie has been succesfully saved"});
    EXPECT_EQ(recipes(), QStringList{"7|Old name|Grill.|no"});
    EXPECT_TRUE(framesShown());

    // Gone meanwhile: nothing stored, nothing told, the screen stays.
    recipe& again = open();
    // Removed while the screen is open: the save finds no row to change and must not add one in
    // its place.
    shared().execute("DELETE FROM recipie");
    again.rtext->setPlainText("Steam.");
    again.recbutt->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(again.isVisible());
    EXPECT_TRUE(recipes().isEmpty());
}

// Spaces alone count as nothing entered, but line breaks count as text and are stored untrimmed.
TEST_F(RecipeTest, RecipeOfBlanksIsRefusedAndOneOfLineBreaksIsStored) {
    recipe& r = open();
    r.rtext->setPlainText("    ");
    r.recbutt->click();
    EXPECT_EQ(boxes(), QStringList{"No recipie was entered,thus nothing was saved"});
    EXPECT_TRUE(r.isVisible());
    EXPECT_TRUE(recipes().isEmpty());
    r.rtext->setPlainText("\n\n");
    r.recbutt->click();
    boxes();
    EXPECT_EQ(recipes(), QStringList{"7|Lobster|\n\n|no"});
}

TEST_F(RecipeTest, TheBoxTakesTwoHundredAndFiftyCharactersAndNoMore) {
    recipe& r = open();
    r.rtext->setPlainText(QString(249, QChar('a')));
    r.rtext->moveCursor(QTextCursor::End);
    // With 249 characters in the box there is room for one more: "b" is taken, "c" and "d" are
    // dropped.
    QTest::keyClicks(r.rtext, "bcd");
    EXPECT_EQ(r.rtext->toPlainText(), QString(249, QChar('a')) + "b");
    r.rtext->setPlainText(QString(300, QChar('x')));  // a paste beyond it is not taken
    EXPECT_EQ(r.rtext->toPlainText().size(), 250);
    r.recbutt->click();
    boxes();
    // The fixed parts make 13 characters, so the stored row is 263 long and the text reached the
    // table uncut.
    EXPECT_EQ(recipes().value(0).size(), QString("7|Lobster||no").size() + 250);
}

TEST_F(RecipeTest, ExitStoresNothingAndTurningAwayLosesWhatWasTyped) {
    shared().execute(
        "INSERT INTO recipie (id, itemname, rectext, printwo) VALUES (7, 'Lobster', "
        "'Boil.', 'yes')");
    recipe& r = open();
    r.rtext->setPlainText("Typed");
    // Touching the items screen and then the recipe screen stands for turning away and back, which
    // reads the stored recipe again over the typed text.
    forms::instance<menusetup::stocksetupform>().touched();
    r.touched();
    EXPECT_EQ(r.rtext->toPlainText(), "Boil.");
    EXPECT_TRUE(r.option1->isChecked());
    r.rtext->setPlainText("Typed again");
    r.exbutt->click();
    EXPECT_FALSE(r.isVisible());
    EXPECT_EQ(recipes(), QStringList{"7|Lobster|Boil.|yes"});
    EXPECT_EQ(open().rtext->toPlainText(), "Boil.");
}

// catindex 0 and buttloc 0 place the item behind the first department button and the first item
// button, the two pressed below.
TEST_F(RecipeTest, SavedRecipeShowsOnTheOrderEntryScreensItemPad) {
    shared().execute(
        "INSERT INTO categories (catmenu, buttindex, catname, cattype) VALUES ('A', 0, 'Mains', "
        "'c')");
    shared().execute(
        "INSERT INTO stock (productid, menu, catindex, catname, buttloc, productname, saleprice, "
        "available, sprice) VALUES (7, 'A', 0, 'Mains', 0, 'Lobster', 40, 'yes', 1)");
    recipe& r = open();
    r.rtext->setPlainText("Boil for 12 minutes.");
    r.recbutt->click();
    boxes();
    screen().catbutt_Click(0);
    orderentry::productform& pad = forms::instance<orderentry::productform>();
    pad.prodbutt_Click(0);
    // Visibility is asked relative to the pad's window, so it holds even if that window itself is
    // not on show.
    EXPECT_TRUE(pad.detailframe->isVisibleTo(pad.window()));
    EXPECT_EQ(pad.recbox->toPlainText(), "Boil for 12 minutes.");
}

}  // namespace
}  // namespace tillora
