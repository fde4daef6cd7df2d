// The price change by percentage: the slider and its label, the choice of the items it applies
// to, what "Save and Exit" stores, and the prices the order entry screen then shows, worked
// out by hand; the stored item prices never change.
#include <QTest>

#include "orderentry/enterceipt.h"
#include "orderentry/productform.h"
#include "preferences/preferencesfixture.h"

namespace tillora {
namespace {

using preferences::setupform;

// Works the price change controls of the preferences screen and compares what they show with what
// "Save and Exit" writes to the shared setup row. A test opens the screen, moves the slider or
// picks a scope, reads the four scope controls through scope(), saves with Command3 and reads the
// row back through stored(). The screen stays loaded between visits, so a test with several rounds
// destroys the forms after each one to make the next open() read the row afresh.
class PriceChangeTest : public test::PreferencesTest {
  protected:
    void SetUp() override {
        test::PreferencesTest::SetUp();
        shared().execute("UPDATE setup SET maname = 'Food', mbname = 'Late'");
        // Two menus, A and B, both with a department called Mains. In the screen's department list
        // index 1 is Wine and index 2 is a Mains.
        department("Mains");
        department("Wine", "A", "w", 1);
        department("Mains", "B");
    }
    // The scope as the four controls show it.
    static QString scope(setupform& s) {
        // Four parts: all items, drinks, department, menu. The brackets are added here to mark the
        // placeholder, so "(one Department)" means that no department is chosen, while "Wine" is a
        // real choice.
        return QString(s.allprice->isChecked() ? "all" : "-") + "|" +
               (s.drinkprice->isChecked() ? "drinks" : "-") + "|" +
               (s.catprice->currentIndex() < 0 ? "(" + s.catprice->placeholderText() + ")"
                                               : s.catprice->currentText()) +
               "|" + s.menuprice->currentText();
    }
    // The same parts as the row keeps them, with the percentage in front: "-15|0|0|Wine|-" is 15 %
    // off the department Wine. The cast drops the decimals of the percentage. In SQL a Null in any
    // part makes the whole text Null, so it would read as empty.
    QString stored() {
        return shared()
            .scalar(
                "SELECT CAST(checkprice AS INTEGER) || '|' || checkpriceall || '|' || "
                "checkpricedrink || '|' "
                "|| checkpricecat || '|' || pricemenu FROM setup")
            .toString();
    }
};

TEST_F(PriceChangeTest, TheLabelFollowsTheSliderToItsEnds) {
    setupform& s = open();
    EXPECT_EQ(s.perc->text(), "0 %");
    EXPECT_EQ(s.Slider1->minimum(), -50);
    EXPECT_EQ(s.Slider1->maximum(), 50);
    EXPECT_EQ(s.Slider1->pageStep(), 5);
    // Dragged: the label follows while the value waits for the slider to be let go.
    s.Slider1->setSliderDown(true);
    // While the slider is held, Qt reports the position but leaves the value alone when tracking
    // is off. The label therefore has to follow the movement as well as the value.
    s.Slider1->setSliderPosition(-5);
    EXPECT_EQ(s.perc->text(), "-5 %");
    EXPECT_EQ(s.Slider1->value(), 0);
    s.Slider1->setSliderPosition(12);
    EXPECT_EQ(s.perc->text(), "12 %");
    // Letting go turns the waiting position, 12, into the value.
    s.Slider1->setSliderDown(false);
    EXPECT_EQ(s.Slider1->value(), 12);
    EXPECT_EQ(s.perc->text(), "12 %");
    // Values beyond the ends are held at the ends: 80 becomes 50 and -80 becomes -50.
    for (const auto& [wanted, shown] : {std::pair{80, "50 %"}, {-80, "-50 %"}}) {
        s.Slider1->setValue(wanted);
        EXPECT_EQ(s.perc->text(), shown);
    }
    // One page step up from the -50 the loop left: -50 + 5 = -45.
    QTest::keyClick(s.Slider1, Qt::Key_PageUp);
    EXPECT_EQ(s.Slider1->value(), -45);
}

// At most one of all items, drinks, a department and a menu is in force, and the latest choice
// clears the others. Moving the slider counts as choosing all items, unless a department is
// chosen.
TEST_F(PriceChangeTest, TheChoicesKeepOneScope) {
    struct Steps {
        const char* what;
        void (*steps)(setupform&);
        const char* shown;
        const char* stored;
    };
    const Steps cases[] = {
        {"a percentage alone applies to all items", [](setupform& s) { s.Slider1->setValue(10); },
         "all|-|(one Department)|Omce Complete Menu", "10|1|0|-|-"},
        {"a department keeps its scope when the slider moves",
         [](setupform& s) {
             s.catprice->setCurrentIndex(1);
             s.Slider1->setValue(-15);
         },
         "-|-|Wine|one Complete Menu", "-15|0|0|Wine|-"},
        {"a menu gives way to all items when the slider moves after it",
         [](setupform& s) {
             // The order matters: here the slider moves last and the menu is lost. The next case
             // makes the same two choices the other way round and keeps the menu.
             s.menuprice->setCurrentIndex(1);
             s.Slider1->setValue(20);
         },
         "all|-|(one Department)|Omce Complete Menu", "20|1|0|-|-"},
        {"a menu chosen after the percentage",
         [](setupform& s) {
             s.Slider1->setValue(20);
             s.menuprice->setCurrentIndex(1);
         },
         "-|-|(one Department)|Late", "20|0|0|-|Late"},
        {"drinks after a department",
         [](setupform& s) {
             // No percentage is set, so the scope is stored beside a 0.
             s.catprice->setCurrentIndex(0);
             s.drinkprice->click();
         },
         "-|drinks|(one Department)|Omce Complete Menu", "0|0|1|-|-"},
        {"a department after all items",
         [](setupform& s) {
             // The slider first chooses all items, then the department takes over. The row keeps
             // only the name, so the Mains of either menu would be stored alike.
             s.Slider1->setValue(5);
             s.catprice->setCurrentIndex(2);
         },
         "-|-|Mains|one Complete Menu", "5|0|0|Mains|-"},
        {"all items after a menu",
         [](setupform& s) {
             // The scope changes three times: the slider gives all items, the menu clears that,
             // and the click brings it back.
             s.Slider1->setValue(-50);
             s.menuprice->setCurrentIndex(0);
             s.allprice->click();
         },
         "all|-|(one Department)|Omce Complete Menu", "-50|1|0|-|-"},
    };
    for (const Steps& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round saves into the same row, so the scope is cleared first.
        shared().execute(
            "UPDATE setup SET checkprice = 0, checkpriceall = 0, checkpricedrink = 0, "
            "checkpricecat = '-', pricemenu = '-'");
        setupform& s = open();
        // An untouched screen reads "One Complete Menu"; after a choice elsewhere the text is
        // "one" or "Omce Complete Menu". All of them are stored as "-".
        EXPECT_EQ(scope(s), "-|-|(one Department)|One Complete Menu");
        c.steps(s);
        EXPECT_EQ(scope(s), c.shown);
        s.Command3->click();
        EXPECT_EQ(stored(), c.stored);
        forms::destroyAll();
    }
    EXPECT_TRUE(boxes().isEmpty());
}

// Loading sets the slider too, yet must not act like a user's move: 15 with the menu 'Late' comes
// back as that menu, where a move by hand would switch to all items. A stored department that does
// not exist, such as 'Desserts', shows as none chosen.
TEST_F(PriceChangeTest, TheStoredScopeComesBackWhenTheScreenLoads) {
    struct Loaded {
        const char* settings;
        const char* shown;
    };
    const Loaded cases[] = {
        {"checkprice = 10, checkpriceall = 1", "all|-|(one Department)|One Complete Menu"},
        {"checkprice = -5, checkpricedrink = 1", "-|drinks|(one Department)|One Complete Menu"},
        {"checkprice = 15, checkpricecat = 'Wine'", "-|-|Wine|One Complete Menu"},
        {"checkprice = 15, pricemenu = 'Late'", "-|-|(one Department)|Late"},
        {"checkprice = 15, checkpricecat = 'Desserts'", "-|-|(one Department)|One Complete Menu"},
        {"checkprice = 0, checkpricecat = 'wine'", "-|-|(one Department)|One Complete Menu"},
        {"checkprice = 0, pricemenu = NULL", "-|-|(one Department)|One Complete Menu"},
    };
    for (const Loaded& c : cases) {
        SCOPED_TRACE(c.settings);
        // A case names only the fields it changes, so the rest must be at their neutral values
        // before it is applied.
        shared().execute(
            "UPDATE setup SET checkprice = 0, checkpriceall = 0, checkpricedrink = 0, "
            "checkpricecat = '-', pricemenu = '-'");
        shared().execute(QString("UPDATE setup SET ") + c.settings);
        setupform& s = open();
        EXPECT_EQ(scope(s), c.shown);
        // The label must agree with the slider straight after loading, before anyone touches it.
        EXPECT_EQ(s.perc->text(), QString::number(s.Slider1->value()) + " %");
        forms::destroyAll();
    }
}

// The menu box takes free text, so the save has to recognise each wording the screen itself puts
// there, and an empty or blank text, as no menu.
TEST_F(PriceChangeTest, EveryTextThatStandsForNoMenuIsStoredAsNone) {
    for (const char* text :
         {"One Complete Menu", "one Complete Menu", "Omce Complete Menu", "", "   "}) {
        SCOPED_TRACE(text);
        setupform& s = open();
        s.menuprice->setEditText(text);
        s.Command3->click();
        EXPECT_EQ(first(shared(), "setup", "pricemenu").toString(), "-");
        forms::destroyAll();
    }
}

// The order entry screen of a workstation, with the items of two menus.
class PricesShownTest : public test::OrderEntryTest {
  protected:
    // Sets up the same menus and departments as PriceChangeTest, written out here because this
    // fixture builds on the order entry one and has no department() helper.
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        local().execute("UPDATE security SET cldate = ?", {QDate(2026, 12, 1)});
        shared().execute("UPDATE setup SET maname = 'Food', mbname = 'Late'");
        const std::tuple<const char*, const char*, const char*, int> departments[] = {
            {"Mains", "A", "c", 0}, {"Wine", "A", "w", 1}, {"Mains", "B", "c", 0}};
        for (const auto& [name, menu, type, index] : departments)
            shared().execute(
                "INSERT INTO categories (catname, catmenu, cattype, buttindex) VALUES (?, ?, ?, ?)",
                {name, menu, type, index});
        // The number is the button index of the item's department and must match the one above:
        // Mains 0, Wine 1.
        const std::tuple<const char*, const char*, int, const char*, double> items[] = {
            {"A", "Mains", 0, "Steak", 4.50},
            {"A", "Wine", 1, "Shiraz", 12.35},
            {"B", "Mains", 0, "Soup", 8.00},
        };
        for (const auto& [menu, department, index, name, price] : items)
            shared().execute(
                "INSERT INTO stock (menu, catindex, catname, buttloc, productname, saleprice, "
                "available, sprice) VALUES (?, ?, ?, 0, ?, ?, 'yes', 1)",
                {menu, index, department, name, price});
    }
    // The price on the first item button of a department of a menu.
    static QString price(const char* menu, int department) {
        // Goes the way a server does: a table, the menu's button, then the department's button.
        // Command11 stands for menu A and Command12 for menu B; the item sits at button location
        // 0, so its price is in Text1[0].
        orderentry::enterceipt& s = screen();
        s.show();
        s.table->setText("T1");
        if (QString(menu) == "A")
            s.Command11->click();
        else
            s.Command12->click();
        s.catbutt_Click(department);
        return forms::instance<orderentry::productform>().Text1[0]->text();
    }
};

// Each change is saved over the one before, so a round also shows that the former scope is gone:
// the drinks round starts from menu 'Late' at 20 %, and the soup must return to 8.
TEST_F(PricesShownTest, SavedPercentagesChangeThePricesOfTheirScopeOnly) {
    struct Change {
        const char* what;
        int percent;
        void (*scope)(setupform&);
        // A price outside the scope appears as stored, without padding ("4.5", "8"); a changed one
        // has two decimals ("9.60").
        const char* steak;   // menu A, Mains
        const char* shiraz;  // menu A, Wine (a drink)
        const char* soup;    // menu B, Mains
    };
    const Change changes[] = {
        // 4.50 + 10 % = 4.95; 12.35 + 1.235 = 13.585, shown 13.59; 8.00 + 0.80 = 8.80.
        {"all items up 10 %", 10, [](setupform& s) { s.allprice->click(); }, "4.95", "13.59",
         "8.80"},
        // 12.35 - 1.8525 = 10.4975, shown 10.50; the other departments keep their prices.
        {"one department down 15 %", -15, [](setupform& s) { s.catprice->setCurrentIndex(1); },
         "4.5", "10.50", "8"},
        // 8.00 + 1.60 = 9.60; menu A keeps its prices.
        {"one menu up 20 %", 20, [](setupform& s) { s.menuprice->setCurrentIndex(1); }, "4.5",
         "12.35", "9.60"},
        // 12.35 - 1.235 = 11.115, shown 11.12.
        {"drinks down 10 %", -10, [](setupform& s) { s.drinkprice->click(); }, "4.5", "11.12", "8"},
        {"back to 0 with all items", 0, [](setupform& s) { s.allprice->click(); }, "4.5", "12.35",
         "8"},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        preferences::setupform& setup = forms::instance<preferences::setupform>();
        setup.managerchecked = true;
        setup.show();
        // The slider goes first, because moving it after a menu was picked would turn the scope
        // back to all items.
        setup.Slider1->setValue(c.percent);
        c.scope(setup);
        setup.Command3->click();
        // The order entry screen must load after the save to work with the new percentage.
        forms::destroyAll();

        EXPECT_EQ(price("A", 0), c.steak);
        forms::destroyAll();
        EXPECT_EQ(price("A", 1), c.shiraz);
        forms::destroyAll();
        EXPECT_EQ(price("B", 0), c.soup);
        forms::destroyAll();
    }
    // The percentage is applied only to what is shown. Were it written to the items, the rounds
    // would build on each other: 12.35 would be 13.59 before the 15 % came off.
    EXPECT_EQ(shared().scalar("SELECT group_concat(saleprice, ' ') FROM stock").toString(),
              "4.5 12.35 8.0");
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora
