// The items screen on the display: the departments and the roads on the left, the 45 item
// places in the middle, the detail frame of an item on the right, all finger-sized and whole.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "menusetup/stocksetupform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

// Seeds menu A with departments, ingredients, taxes and items, then walks the items screen through
// its states: just opened, an empty place chosen, an ordinary item, and an item sold by weight.
// The seeded indexes decide which button leads to which state, so the numbers in SetUp and the
// button numbers in the test belong together. After each click the layout is checked again,
// because the cover and the detail frames take turns on the same part of the window.
class StocksetupformLayoutTest : public WorkstationTest {
  protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        shared().execute("UPDATE setup SET maname = 'Lunch', mbname = 'Dinner', mcname = 'Kids'");
        // Departments go on every second index, 0 to 18, leaving gaps between them. Mains is third
        // and gets 2 * 2 = 4, the catindex of the items below and the button the test clicks.
        int position = 0;
        for (const char* name : {"Starters", "Soups", "Mains", "Pizza", "Desserts", "Wine", "Beer",
                                 "Soft Drinks", "Coffee and Tea", "Cocktails"})
            shared().execute(
                "INSERT INTO categories (catmenu, buttindex, catname, cattype) "
                "VALUES ('A', ?, ?, 'c')",
                {position++ * 2, name});
        // The items below name the first two of these as their ingredients, so the spelling must
        // match.
        shared().execute(
            "INSERT INTO bulkstock (stockname, unit, lastpurchprice) VALUES ('Beef mince', "
            "'kg', 9.5), ('Brioche bun', 'pcs', 0.4), ('Cheddar', 'kg', 12)");
        shared().execute(
            "INSERT INTO taxdetails (taxname, taxpercent) VALUES ('GST', 5), ('PST', 7)");
        // Items stand on every third place, 0 to 27. The list is evaluated from left to right, so
        // the comparison with 9 sees the counter already raised: Steak takes place 8 * 3 = 24 and
        // is the one sold by weight.
        int place = 0;
        for (const char* name :
             {"Cheeseburger", "Double bacon burger with fries", "Fish", "Chips", "Onion rings",
              "Garden salad", "Caesar salad", "Soup of the day", "Steak", "Ribs"})
            shared().execute(
                "INSERT INTO stock (productname, menu, catindex, catname, buttloc, saleprice, "
                "costprice, profit, taxname, taxperc, available, ing1, qty1, ing2, qty2, "
                "weightsell, sellweight, sunit) VALUES (?, 'A', 4, 'Mains', ?, 12.5, 4, 8.5, "
                "'GST', 5, 'yes', 'Beef mince', 0.2, 'Brioche bun', 1, ?, 1, 'kg')",
                {name, place++ * 3, place == 9 ? 1 : 0});
    }
};

TEST_F(StocksetupformLayoutTest, DepartmentsItemPlacesAndTheDetailFrameFitTheDisplay) {
    menusetup::stocksetupform& s = forms::instance<menusetup::stocksetupform>();
    s.show();
    keepScreenshot("stocksetupform");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
    EXPECT_EQ(cutOffLabels(s.window()).join(" | ").toStdString(), "");

    // The department comes first, as the items belong to it. Place 1 lies between the items on 0
    // and 3 and is therefore empty.
    s.catbutt[4]->click();
    s.prodbutt[1]->click();
    ASSERT_TRUE(s.Text1->isVisibleTo(s.window()));
    // The cover hides every ingredient row whole.
    for (int i = 0; i < menusetup::stocksetupform::kRows; ++i)
        for (const QWidget* w :
             {static_cast<QWidget*>(s.Combo1[i]), static_cast<QWidget*>(s.Text2[i]),
              static_cast<QWidget*>(s.Text3[i])})
            EXPECT_TRUE(s.Text1->geometry().contains(w->geometry()))
                << w->objectName().toStdString();
    keepScreenshot("stocksetupform-new");
    EXPECT_EQ(layoutProblems(), QStringList());

    // Place 3 holds the double bacon burger, the longest of the item names. The cover of the empty
    // place must be gone, or it would hide the ingredient rows.
    s.prodbutt[3]->click();
    ASSERT_TRUE(s.detailframe->isVisibleTo(s.window()));
    ASSERT_FALSE(s.Text1->isVisibleTo(s.window()));
    keepScreenshot("stocksetupform-item");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(s.window()).join(" | ").toStdString(), "");
    // The entry fields and choices are passed by name, in addition to the check of the labels.
    EXPECT_EQ(cutOffTexts({s.itemname, s.spricecheck, s.avy, s.avn, s.weightyes, s.weightno,
                           s.taxcombo[0]}),
              QStringList());

    // Sold by weight: the weight fields between the choices and the ingredients.
    s.prodbutt[24]->click();
    ASSERT_TRUE(s.Frame2->isVisibleTo(s.window()));
    keepScreenshot("stocksetupform-weight");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(s.window()).join(" | ").toStdString(), "");
}

TEST_F(StocksetupformLayoutTest, EveryControlStandsAsItsTableSays) {
    menusetup::stocksetupform& s = forms::instance<menusetup::stocksetupform>();
    s.show();
    EXPECT_EQ(
        tableProblems(s.window(), menusetup::stocksetupform::controls()).join(" | ").toStdString(),
        "");
}

}  // namespace
}  // namespace tillora::test
