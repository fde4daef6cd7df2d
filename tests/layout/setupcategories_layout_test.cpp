// The departments screen on the display in its three states: the department buttons where they
// have always been, the editor beside them, everything finger-sized.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "menusetup/setupcategories.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

// Walks the departments screen through its states in one go: the plain buttons, a new department,
// a stored one and a stored one with a printer that is missing. SetUp puts departments on every
// other button, which leaves free buttons between them, and gives one department two printers. The
// later clicks depend on those positions, so a change to the list of names or its spacing changes
// which state a click opens.
class SetupcategoriesLayoutTest : public WorkstationTest {
  protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        shared().execute("UPDATE setup SET maname = 'Lunch', mbname = 'Dinner', mcname = 'Kids'");
        int position = 0;
        // The nine names take the even positions 0 to 16: Starters 0, Soups 2, Mains 4 and so on
        // up to Coffee on 16. Position 1 stays free for the new department.
        for (const char* name : {"Starters", "Soups", "Mains", "Pizza", "Desserts", "Wine", "Beer",
                                 "Soft Drinks", "Coffee"})
            shared().execute(
                "INSERT INTO categories (catmenu, buttindex, catname, cattype) "
                "VALUES ('A', ?, ?, 'c')",
                {position++ * 2, name});
        local().execute(
            "INSERT INTO localprinters (category, catmenu, printername, printer2, fontsize) "
            "VALUES ('Mains', 'A', 'kitchen', 'bar', 12)");
    }
};

TEST_F(SetupcategoriesLayoutTest, ButtonsEditorAndBottomRowFitTheDisplay) {
    menusetup::setupcategories& s = forms::instance<menusetup::setupcategories>();
    s.show();
    keepScreenshot("setupcategories");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
    // The buttons' places are given relative to this frame, so it goes along to expectedRect() as
    // the parent.
    const forms::Twips frame{10440, 720, 4575, 8775};
    EXPECT_EQ(s.catbutt[0]->geometry(), expectedRect(s.window(), {120, 720, 1455, 975}, frame));
    // Three buttons to a row, 1440 twips apart, with rows 960 apart: button 8 is in column 2 of
    // row 2, at 120 + 2 * 1440 = 3000 and 720 + 2 * 960 = 2640.
    EXPECT_EQ(s.catbutt[8]->geometry(), expectedRect(s.window(), {3000, 2640, 1455, 975}, frame));
    EXPECT_EQ(s.catbutt[9]->geometry(), expectedRect(s.window(), {120, 4800, 1455, 975}, frame));
    // Button 9 starts a second block at 4800, so button 20 is its twelfth: column 2 of row 3, at
    // 4800 + 3 * 960 = 7680.
    EXPECT_EQ(s.catbutt[20]->geometry(), expectedRect(s.window(), {3000, 7680, 1455, 975}, frame));
    EXPECT_EQ(s.Command3[1]->geometry(), expectedRect(s.window(), {1560, 3840, 1455, 735}, frame));

    s.catbutt[1]->click();
    s.cname->setText("Salads");
    keepScreenshot("setupcategories-new");
    EXPECT_EQ(layoutProblems(), QStringList());

    s.Command2->click();
    // Button 4 is Mains, the department that SetUp gave the printers kitchen and bar.
    s.catbutt[4]->click();
    ASSERT_FALSE(s.prinerbutt->isVisibleTo(s.window()));
    keepScreenshot("setupcategories-department");
    EXPECT_EQ(layoutProblems(), QStringList());
    // Hidden at first, which shows that the notice below comes from the changed printer name.
    EXPECT_FALSE(s.Label6->isVisibleTo(s.window()));

    // A second printer this workstation does not have: the notice under the printer rows.
    s.printercombo[1]->setEditText("upstairs");
    ASSERT_TRUE(s.Label6->isVisibleTo(s.window()));
    keepScreenshot("setupcategories-printer-missing");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(s.window()).join(" | ").toStdString(), "");
}

TEST_F(SetupcategoriesLayoutTest, EveryControlStandsAsItsTableSays) {
    menusetup::setupcategories& s = forms::instance<menusetup::setupcategories>();
    s.show();
    EXPECT_EQ(
        tableProblems(s.window(), menusetup::setupcategories::controls()).join(" | ").toStdString(),
        "");
}

}  // namespace
}  // namespace tillora::test
