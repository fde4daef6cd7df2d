/*
 * Drives the screen that names the three menus and gives each service its menu, and compares its
 * widgets with the setup row of the shared database. Edits stay in the widgets until the save
 * button writes them, and showing the screen again loads the stored values over them. A save that
 * succeeds also unloads the screen, so a test that goes on afterwards has to open it anew.
 */
#include "menusetup/editmenues.h"

#include "common/db/recordset.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "preferences/setupform.h"
#include "startup/welcomeform.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using menusetup::editmenues;

class EditmenuesTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        // The base set-up runs first because an UPDATE needs its row to be there. A service
        // setting holds the name of a menu, not its letter.
        shared().execute(
            "UPDATE setup SET maname = 'Lunch', mbname = 'Dinner', mcname = 'Kids', "
            "dimenu = 'Dinner', tamenu = 'Kids', hdmenu = ''");
    }
    static editmenues& open() {
        editmenues& s = forms::instance<editmenues>();
        s.show();
        return s;
    }
    // The boxes checked, by index.
    static QList<int> checked(const editmenues& s) {
        QList<int> out;
        // A box's index is service times three plus menu: 0 to 2 are dine in, 3 to 5 take out, 6
        // to 8 home delivery, each in the order A, B, C. Box 5 is take out under C.
        for (int k = 0; k < 9; ++k)
            if (s.Dinecheck[k]->isChecked()) out << k;
        return out;
    }
    static QStringList captions(const editmenues& s) {
        return {s.Command1[0]->text(), s.Command1[1]->text(), s.Command1[2]->text()};
    }
    QStringList stored() {
        const db::Recordset r = db::Recordset::table(shared(), "setup");
        QStringList out;
        // The order counts: value(2) is menu C's name and value(3) the dine-in menu.
        for (const char* f : {"maname", "mbname", "mcname", "dimenu", "tamenu", "hdmenu"})
            out << r.text(f);
        return out;
    }
};

TEST_F(EditmenuesTest, OpensWithTheStoredNamesAndTheStoredServiceMenusChecked) {
    editmenues& s = open();
    EXPECT_EQ(captions(s), QStringList({"Lunch", "Dinner", "Kids"}));
    // Dine in under B, take out under C; home delivery has no menu.
    EXPECT_EQ(checked(s), QList<int>({1, 5}));
    EXPECT_EQ(s.Command1[0]->font().bold(), true);
    EXPECT_EQ(s.Dinecheck[3]->text(), "Take out/Away");
    EXPECT_EQ(s.exbutt->text(), "Save and Exit");
}

TEST_F(EditmenuesTest, NamesWithoutAValueShowTheMenuLettersAndAServiceGoesToTheFirstOfTwoNames) {
    // Take out's 'Same' fits B and C and goes to B, box 3 + 1 = 4. Menu A has no name and shows
    // its fallback, which home delivery's setting matches: box 6.
    shared().execute(
        "UPDATE setup SET maname = NULL, mbname = 'Same', mcname = 'Same', dimenu = 'same', "
        "tamenu = 'Same', hdmenu = 'MENU A'");
    editmenues& s = open();
    EXPECT_EQ(captions(s), QStringList({"MENU A", "Same", "Same"}));
    // Settings are compared exactly: "same" names no menu.
    EXPECT_EQ(checked(s), QList<int>({4, 6}));
}

TEST_F(EditmenuesTest, TypedNameGoesOnTheTouchedMenuAndBlanksChangeNothing) {
    editmenues& s = open();
    s.menuname->setText("   ");
    s.Command1[0]->click();
    EXPECT_EQ(s.Command1[0]->text(), "Lunch");
    EXPECT_EQ(s.menuname->text(), "   ");

    // The leading blank is kept, as only an entry of nothing but blanks is ignored. A name that
    // was used leaves the entry box, so the next touch cannot apply it twice.
    s.menuname->setText(" Sunday Menu");
    s.Command1[2]->click();
    EXPECT_EQ(s.Command1[2]->text(), " Sunday Menu");
    EXPECT_EQ(s.menuname->text(), "");

    // Nothing is stored yet: the next activation shows the stored names again.
    forms::instance<preferences::setupform>().show();
    s.show();
    EXPECT_EQ(captions(s), QStringList({"Lunch", "Dinner", "Kids"}));
    EXPECT_EQ(stored().value(2), "Kids");
}

TEST_F(EditmenuesTest, EachServiceHasAtMostOneMenuAndAMenuMayServeSeveral) {
    editmenues& s = open();
    s.Dinecheck[3]->click();  // take out under A, checked under C before
    EXPECT_EQ(checked(s), QList<int>({1, 3}));
    s.Dinecheck[6]->click();  // home delivery under A as well
    EXPECT_EQ(checked(s), QList<int>({1, 3, 6}));
    s.Dinecheck[1]->click();  // dine in left without a menu
    EXPECT_EQ(checked(s), QList<int>({3, 6}));
}

TEST_F(EditmenuesTest, SaveStoresTheCaptionsAndTheChosenOrDefaultMenusOfEachService) {
    editmenues& s = open();
    s.menuname->setText("Brunch");
    s.Command1[1]->click();   // the dine-in menu gets a new name and keeps the service
    s.Dinecheck[5]->click();  // take out left without a menu: menu C
    s.Dinecheck[7]->click();  // home delivery under B
    s.exbutt->click();
    // Services are stored by the caption at the time of saving: dine in, still on box 1, follows B
    // from Dinner to Brunch, and box 7 = 6 + 1 gives home delivery the same name.
    EXPECT_EQ(stored(), QStringList({"Lunch", "Brunch", "Kids", "Brunch", "Kids", "Brunch"}));
    EXPECT_FALSE(s.isLoaded());
    EXPECT_TRUE(forms::instance<preferences::setupform>().isActive());

    // Nothing checked: dine in A, take out C, home delivery B; shown so when opened again.
    editmenues& again = open();
    // checked() has built its whole list before the first click, so clearing boxes inside the loop
    // cannot disturb it.
    for (int k : checked(again)) again.Dinecheck[k]->click();
    again.exbutt->click();
    EXPECT_EQ(stored(), QStringList({"Lunch", "Brunch", "Kids", "Lunch", "Kids", "Brunch"}));
    EXPECT_EQ(checked(open()), QList<int>({0, 5, 7}));
    // Only the shared row is written.
    EXPECT_TRUE(local().scalar("SELECT maname FROM setup").toString() == "MENU A");
}

TEST_F(EditmenuesTest, NamesAreStoredAsTypedWhateverTheyHold) {
    const QString names[] = {"Joe's \"Best\" 100%", QString(500, QChar('x')), "Tab\there"};
    for (const QString& name : names) {
        editmenues& s = open();
        s.menuname->setText(name);
        s.Command1[0]->click();
        s.exbutt->click();
        EXPECT_EQ(stored().value(0), name);
        // Dine in belongs to B, so renaming A must leave it alone.
        EXPECT_EQ(stored().value(3), "Dinner");
    }
}

TEST_F(EditmenuesTest, SaveReturnsToTheStartUpGuideWhenItIsShown) {
    auto& guide = forms::instance<startup::welcomeform>();
    guide.show();
    guide.Command5->click();
    editmenues& s = forms::instance<editmenues>();
    ASSERT_TRUE(s.isActive());
    s.exbutt->click();
    EXPECT_TRUE(guide.isActive());
    EXPECT_FALSE(forms::instance<preferences::setupform>().isLoaded());
}

TEST_F(EditmenuesTest, SaveThatFailsIsToldAndTheScreenStays) {
    editmenues& s = open();
    // The row goes only after the screen has loaded from it, so it is the save that meets the
    // missing record.
    shared().execute("DELETE FROM setup");
    s.exbutt->click();
    EXPECT_EQ(boxes(), QStringList{"Tillora was unable to complete the task due to the following "
                                   "reason:\rNo current record."});
    EXPECT_TRUE(s.isActive());
}

TEST_F(EditmenuesTest, OrderEntryScreenShowsTheSavedNames) {
    orderentry::enterceipt& order = forms::loaded<orderentry::enterceipt>();
    order.show();
    editmenues& s = open();
    s.menuname->setText("Breakfast");
    s.Command1[0]->click();
    s.exbutt->click();
    // The save brought setupform up; it is closed before the order screen is shown again, and the
    // captions are compared only after that second showing.
    forms::instance<preferences::setupform>().unload();
    order.show();
    EXPECT_EQ(order.Command11->text(), "Breakfast");
    EXPECT_EQ(order.Command12->text(), "Dinner");
    EXPECT_EQ(order.Command13->text(), "Kids");
}

}  // namespace
}  // namespace tillora
