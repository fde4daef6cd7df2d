// The detail frame's fields as they change: profit and margin, the cost from the ingredients,
// units, tax percentages, selling by weight, the availability pair and the buttons that
// follow the name.
#include "menusetup/itemsscreen.h"
#include "support/colours.h"

namespace tillora {
namespace {

using menusetup::stocksetupform;

using test::kGreen;
using test::kRed;

class ItemFieldsTest : public test::ItemsScreenTest {
  protected:
    // The frame of a new item at free place 0, its ingredient rows uncovered.
    stocksetupform& frame() {
        stocksetupform& s = open();
        s.prodbutt[0]->click();
        s.Text1->click();
        return s;
    }
    static QColor back(const QLabel* l) { return l->palette().color(QPalette::Window); }
    static QColor ink(const QLabel* l) { return l->palette().color(QPalette::WindowText); }
};

TEST_F(ItemFieldsTest, ProfitAndMarginFollowThePriceAndTheCost) {
    const struct {
        const char* price;
        const char* cost;
        const char* profit;
        QColor profitColour;
        const char* margin;
        QColor marginColour;
    } cases[] = {
        {"12.50", "4", "8.50", kGreen, "68.00", kGreen},
        {"5", "4.50", "0.50", kRed, "10.00", kGreen},
        {"5", "4.80", "0.20", kRed, "4.00", kRed},
        {"2", "1", "1.00", kRed, "50.00", kGreen},
        {"4", "6", "-2.00", kRed, "-50.00", kRed},
        {"10.005", "1", "9.01", kGreen, "90.05", kGreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " " + c.cost);
        for (bool costFirst : {false, true}) {
            stocksetupform& s = frame();
            if (costFirst) {
                s.costp->setText(c.cost);
                s.salep->setText(c.price);
            } else {
                s.salep->setText(c.price);
                s.costp->setText(c.cost);
            }
            EXPECT_EQ(s.prof->text(), c.profit);
            EXPECT_EQ(back(s.prof), c.profitColour);
            EXPECT_EQ(ink(s.prof),
                      c.profitColour == kGreen ? QColor(Qt::black) : QColor(Qt::white));
            EXPECT_EQ(s.perprof->text(), c.margin);
            EXPECT_EQ(back(s.perprof), c.marginColour);
            forms::destroyAll();
        }
    }
}

TEST_F(ItemFieldsTest, AFigureBelowACentLeavesProfitAndMarginAsTheyWere) {
    stocksetupform& s = frame();
    s.salep->setText("12.50");
    s.costp->setText("4");
    for (const char* price : {"0", "", "0.009", "abc"}) {
        s.salep->setText(price);
        EXPECT_EQ(s.prof->text(), "8.50") << price;
        EXPECT_EQ(s.perprof->text(), "68.00") << price;
        EXPECT_EQ(back(s.prof), kGreen) << price;
    }
    s.salep->setText("10");
    s.costp->setText("0");
    EXPECT_EQ(s.prof->text(), "6.00");
}

TEST_F(ItemFieldsTest, TheCostIsTheSumOfTheIngredientsAtTheirLastPrices) {
    stocksetupform& s = frame();
    s.salep->setText("5");
    choose(s.Combo1[0], "Beef");
    EXPECT_EQ(s.Text3[0]->text(), "kg");
    // The unit follows the choice; the cost waits for a quantity.
    EXPECT_EQ(s.costp->text(), "0");
    s.Text2[0]->setText("0.25");
    EXPECT_EQ(s.costp->text(), "0.3");
    choose(s.Combo1[1], "Bun");
    s.Text2[1]->setText("2");
    EXPECT_EQ(s.costp->text(), "0.97");
    EXPECT_EQ(s.Text3[1]->text(), "pcs");
    EXPECT_EQ(s.prof->text(), "4.03");
    // A cost typed by hand stands until the next quantity changes.
    s.costp->setText("2");
    EXPECT_EQ(s.prof->text(), "3.00");
    s.Text2[1]->setText("3");
    EXPECT_EQ(s.costp->text(), "1.3");
    // A quantity that is no number counts for nothing, never as the number it begins with; the
    // recording refuses it.
    s.Text2[1]->setText("1x");
    EXPECT_EQ(s.costp->text(), "0.3");
}

TEST_F(ItemFieldsTest, ANameTypedWithATrailingBlankCountsButShowsNoUnit) {
    stocksetupform& s = frame();
    s.Combo1[2]->setEditText("Cheese ");
    s.Text3[2]->setText("?");
    s.Text2[2]->setText("1");
    EXPECT_EQ(s.costp->text(), "9.5");
    EXPECT_EQ(s.Text3[2]->text(), "?");
    // A name that no raw stock carries costs nothing.
    s.Combo1[3]->setEditText("Saffron");
    s.Text2[3]->setText("1");
    EXPECT_EQ(s.costp->text(), "9.5");
    // Typed in another letter case, the raw stock is still found.
    s.Combo1[4]->setEditText("beef");
    s.Text2[4]->setText("1");
    EXPECT_EQ(s.costp->text(), "10.7");
    EXPECT_EQ(s.Text3[4]->text(), "kg");
}

TEST_F(ItemFieldsTest, ATaxChosenFillsItsPercentage) {
    stocksetupform& s = frame();
    choose(s.taxcombo[2], "Liquor");
    EXPECT_EQ(s.taxperc[2]->text(), "10");
    choose(s.taxcombo[2], "NO TAX");
    EXPECT_EQ(s.taxperc[2]->text(), "0");
    choose(s.taxcombo[0], "PST");
    EXPECT_EQ(s.taxperc[0]->text(), "7.5");
    // A tax code renamed since the lists were built is no code any more.
    shared().execute("UPDATE taxdetails SET taxname = 'HST' WHERE taxname = 'GST'");
    choose(s.taxcombo[1], "GST");
    EXPECT_EQ(s.taxperc[1]->text(), "0");
}

TEST_F(ItemFieldsTest, SellingByWeightShowsItsFieldsAndNamesThePrice) {
    stocksetupform& s = frame();
    EXPECT_EQ(s.Label3->text(), "Price per Serve");
    EXPECT_FALSE(shown(s.Frame2));
    s.weightyes->click();
    EXPECT_TRUE(s.weightyes->isChecked());
    EXPECT_FALSE(s.weightno->isChecked());
    EXPECT_EQ(s.Label3->text(), "Price");
    EXPECT_TRUE(shown(s.Frame2));
    EXPECT_TRUE(shown(s.sunitcombo));
    EXPECT_TRUE(shown(s.sellweight));
    s.weightno->click();
    EXPECT_FALSE(s.weightyes->isChecked());
    EXPECT_EQ(s.Label3->text(), "Price per Serve");
    EXPECT_FALSE(shown(s.Frame2));
}

TEST_F(ItemFieldsTest, YesAndNoOfAvailabilityWorkAsAPair) {
    stocksetupform& s = frame();
    ASSERT_TRUE(s.avy->isChecked());
    s.avn->click();
    EXPECT_TRUE(s.avn->isChecked());
    EXPECT_FALSE(s.avy->isChecked());
    s.avn->click();
    EXPECT_FALSE(s.avn->isChecked());
    EXPECT_FALSE(s.avy->isChecked());
    s.avy->click();
    EXPECT_TRUE(s.avy->isChecked());
    s.avn->click();
    s.avy->click();
    EXPECT_TRUE(s.avy->isChecked());
    EXPECT_FALSE(s.avn->isChecked());
    // Neither ticked records the item as not available.
    s.itemname->setText("Tea");
    s.avy->click();
    s.recbutt->click();
    EXPECT_EQ(stored("available"), QStringList{"No"});
}

TEST_F(ItemFieldsTest, TheNameDecidesTheRecordAndModifierButtons) {
    item("Burger", 6);
    stocksetupform& s = open();
    s.prodbutt[6]->click();
    ASSERT_TRUE(shown(s.modbutt));
    s.itemname->setText("Burgers");
    EXPECT_FALSE(shown(s.modbutt));
    EXPECT_TRUE(shown(s.moddtemp));
    EXPECT_TRUE(shown(s.recbutt));
    s.itemname->clear();
    EXPECT_FALSE(shown(s.recbutt));
    s.itemname->setText(" ");
    EXPECT_TRUE(shown(s.recbutt));
}

TEST_F(ItemFieldsTest, TheCoverOverTheIngredientsGoesAtATouch) {
    item("Tea", 6);
    item("Burger", 7, "ing1 = 'Beef', qty1 = 1");
    stocksetupform& s = open();
    s.prodbutt[6]->click();
    // Stored with a cost of its own and no ingredient: the cover goes too.
    EXPECT_FALSE(shown(s.Text1));
    shared().execute("UPDATE stock SET costprice = 0 WHERE productname = 'Tea'");
    s.prodbutt[6]->click();
    EXPECT_TRUE(shown(s.Text1));
    s.Text1->click();
    EXPECT_FALSE(shown(s.Text1));
    s.prodbutt[7]->click();
    EXPECT_FALSE(shown(s.Text1));
}

}  // namespace
}  // namespace tillora
