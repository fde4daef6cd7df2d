// The modifier set-up screen on the display: 35 slots as the modifiers pad shows them, and the
// tax step open over them.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "menusetup/modifiersetup.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using menusetup::modifiersetup;

class ModifiersetupLayoutTest : public WorkstationTest {};

TEST_F(ModifiersetupLayoutTest, EveryControlStandsAsItsTableSays) {
    modifiersetup& s = forms::loaded<modifiersetup>();
    EXPECT_EQ(tableProblems(s.window(), modifiersetup::controls()).join(" | ").toStdString(), "");
}

TEST_F(ModifiersetupLayoutTest, SlotsAndTaxStepFitTheDisplay) {
    shared().execute(
        "INSERT INTO bulkstock (stockname, unit, lastpurchprice) VALUES ('Cheddar', 'kg', 9.5)");
    shared().execute("INSERT INTO taxdetails (taxname, taxpercent) VALUES ('GST', 5)");
    int position = 0;
    for (const char* name : {"NO ONION", "EXTRA CHEESE", "Well done", "Gluten free bun"})
        shared().execute(
            "INSERT INTO modifiers (mpos, moname, mitem, mname, mprice, ing, ingqty, ingunit) "
            "VALUES (?, ?, 'Burger', 'A', 1.5, 'Cheddar', 0.05, 'kg')",
            {position++ * 3, name});
    menusetup::modifiersetup& s = forms::loaded<menusetup::modifiersetup>();
    s.menulabel->setText("A");
    s.deplabel->setText("Mains");
    s.itemlabel->setText("Burger");
    s.show();
    keepScreenshot("modifiersetup");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
    // The price and quantity typed into each slot are boxes as tall as the set-up screens' other
    // boxes a finger types into.
    for (int i = 0; i < 35; ++i)
        for (QLineEdit* box : {s.modcost[i].data(), s.qty[i].data()}) {
            EXPECT_GE(box->height() + 1, forms::pixelsDown(660)) << box->objectName().toStdString();
            EXPECT_GE(box->width() + 1, forms::pixelsAcross(660))
                << box->objectName().toStdString();
        }

    s.taxbutt[3]->click();
    ASSERT_TRUE(s.tframe->isVisibleTo(s.window()));
    keepScreenshot("modifiersetup-tax");
    EXPECT_EQ(layoutProblems(), QStringList());
}

}  // namespace
}  // namespace tillora::test
