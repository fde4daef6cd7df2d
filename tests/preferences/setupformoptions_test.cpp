// The preferences screen while it is open: the launcher, the frames, the options that show and
// hide others, the live checks of typed fields, the checks of open tables and the help texts.
#include <QFocusEvent>
#include <QTest>

#include "common/dialogs/dialogs.h"
#include "common/shell/shell.h"
#include "preferences/preferencesfixture.h"

namespace tillora {
namespace {

using preferences::setupform;

// Drives the open preferences screen through its widgets and reads back the widgets, the active
// form and the recorded message boxes. Typed values live only in the widgets until Command3 writes
// them, so unloading the form drops them. Some checks run while the user types, some when a box
// loses the focus, and those on open tables at the moment of the click, so the order of steps
// decides which check a test meets. boxes() hands over the messages shown since it was last asked
// and forgets them.
class SetupformOptionsTest : public test::PreferencesTest {
  protected:
    void line(const QString& table) {
        shared().execute(
            "INSERT INTO tablecontent (TableId, itemname, itemqty) VALUES (?, 'Cola', 1)", {table});
    }
    // Takes QVariants so that a test can store a null id or a null paid mark, as QVariant() does.
    void bill(const QVariant& table, const QVariant& paid) {
        shared().execute("INSERT INTO tables (TableId, Billpaid) VALUES (?, ?)", {table, paid});
    }
    // Sends the focus event straight to the box; sendEvent() returns after the handler has run, so
    // the text can be checked on the next line.
    static void leave(QLineEdit* box) {
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(box, &out);
    }
};

TEST_F(SetupformOptionsTest, EachLauncherButtonOpensItsScreenOverThePreferences) {
    setupform& s = open();
    const std::pair<QPushButton*, std::pair<const char*, const char*>> buttons[] = {
        {s.Command2[0], {"Menu Departments", "setupcategories"}},
        {s.Command4, {"Taxes Setup", "setuptax"}},
        {s.emn, {"Menus", "editmenues"}},
        {s.Command9, {"Menu Items", "stocksetupform"}},
        {s.invbutt[7], {"Inventory of  Ingredients (Stock control)", "inventoryform"}},
        {s.tabbutt, {" Table Names and Location", "tableform"}},
        {s.staffbutt, {"Employee Details", "staffform"}},
        {s.Command12, {"Printers /Cashdrawers", "printsel"}},
        {s.headerbutt, {"Setup Bill Heading", "billhead"}},
        {s.Command7, {"Setup Bill Footenote", "commentform"}},
        {s.Command28, {"Credit/Debit Card Processing", "credirservice"}},
        {s.Command11, {"Browse", "drivesel"}},
    };
    // Unsaved text serves as a marker: were the preferences loaded afresh when a screen above them
    // closes, it would be gone.
    test::type(s.v1, "not saved yet");
    for (const auto& [button, expected] : buttons) {
        SCOPED_TRACE(expected.second);
        EXPECT_EQ(button->text(), expected.first);
        button->click();
        ASSERT_NE(forms::activeForm(), nullptr);
        EXPECT_EQ(forms::activeForm()->name(), expected.second);
        EXPECT_TRUE(s.isVisible());
        forms::activeForm()->unload();
        EXPECT_TRUE(s.isActive());
        EXPECT_EQ(s.v1->text(), "not saved yet");
    }
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(SetupformOptionsTest, TheKeyboardButtonStartsTheOnScreenKeyboard) {
    setupform& s = open();
    EXPECT_EQ(s.keyonoff->text(), "Show on screen Keyboard");
    s.keyonoff->click();
    EXPECT_EQ(shell_.started, QStringList{shell::programPath(shell::Program::OnScreenKeyboard)});
    EXPECT_TRUE(boxes().isEmpty());
    shell_.startSucceeds = false;
    s.keyonoff->click();
    EXPECT_EQ(boxes(), QStringList{"The On Screen Keyboard could not be started"});
}

TEST_F(SetupformOptionsTest, TheTwoFramesOpenOneAtATimeAndKeepTheirValuesUntilTheSave) {
    setupform& s = open();
    EXPECT_FALSE(s.conframe->isVisible());
    EXPECT_FALSE(s.dedoframe[1]->isVisible());
    // isVisible() is false while any parent widget is hidden, so the page is turned before the
    // frames are opened.
    s.pagebutt[1]->click();
    s.dedobutt->click();
    EXPECT_TRUE(s.dedoframe[1]->isVisible());
    s.Command29->click();
    EXPECT_TRUE(s.conframe->isVisible());
    EXPECT_FALSE(s.dedoframe[1]->isVisible());
    test::type(s.tasurcharge, "2.5");
    // okbutt closes the frame without storing anything; the unload further down loses the 2.5
    // typed here.
    s.okbutt->click();
    EXPECT_FALSE(s.conframe->isVisible());
    s.dedobutt->click();
    EXPECT_FALSE(s.conframe->isVisible());
    // Unticks a denomination that was loaded as ticked, which is why it has to be ticked again
    // after the form is reopened.
    s.Check1[0]->click();
    s.Command30->click();
    EXPECT_FALSE(s.dedoframe[1]->isVisible());

    // Leaving without "Save and Exit" keeps none of it.
    s.unload();
    setupform& again = open();
    EXPECT_EQ(again.tasurcharge->text(), "0.00");
    EXPECT_TRUE(again.Check1[0]->isChecked());
    again.Command29->click();
    test::type(again.tasurcharge, "2.5");
    again.okbutt->click();
    again.Command3->click();
    EXPECT_EQ(first(shared(), "setup", "tasurcharge").toDouble(), 2.5);
}

TEST_F(SetupformOptionsTest, DenominationsStandBesideTheirBoxesNotesLeftCoinsRight) {
    setupform& s = open();
    // The position in this list is the position in fifbutt and Check1. Indexes 0 to 6 are the
    // coins up to 0.50, and 7 to 15 the values from 1 to 500 that stand on the left.
    const char* values[] = {"0.01", "0.02", "0.05", "0.10", "0.20", "0.25", "0.50", "1",
                            "2",    "5",    "10",   "20",   "50",   "100",  "200",  "500"};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(s.fifbutt[i]->text(), values[i]);
        // Centres are compared, so a label and its box may differ in height. Positions count from
        // the parent widget, so labels and boxes have to share one for these checks to mean
        // anything.
        EXPECT_EQ(s.fifbutt[i]->geometry().center().y(), s.Check1[i]->geometry().center().y());
        EXPECT_LT(s.fifbutt[i]->x(), s.Check1[i]->x());
    }
    EXPECT_LT(s.fifbutt[15]->x(), s.fifbutt[6]->x());  // notes left of coins
    EXPECT_LT(s.fifbutt[15]->y(), s.fifbutt[7]->y());  // "500" at the top down to "1"
    EXPECT_LT(s.fifbutt[6]->y(), s.fifbutt[0]->y());   // "0.50" at the top down to "0.01"
}

TEST_F(SetupformOptionsTest, OnlySpecialsShowTheSpecialsList) {
    department("Specials");
    setupform& s = open();
    s.pagebutt[2]->click();
    // isVisibleTo() leaves the state of the window itself out of account but still needs each
    // widget in between to be shown, hence the turn to this page first.
    EXPECT_FALSE(s.spcombo->isVisibleTo(s.window()));
    s.Option2->click();
    EXPECT_TRUE(s.spcombo->isVisibleTo(s.window()));
    EXPECT_TRUE(s.Label28->isVisibleTo(s.window()));
    EXPECT_EQ(s.Label28->text(), "Specials Category");
    for (QRadioButton* o : {s.Option9.data(), s.Option10.data(), s.Option1.data()}) {
        // Brings the list back before each option, otherwise only the first of the three would be
        // seen to hide it.
        s.Option2->click();
        o->click();
        EXPECT_FALSE(s.spcombo->isVisibleTo(s.window())) << o->objectName().toStdString();
        EXPECT_FALSE(s.Label28->isVisibleTo(s.window()));
        EXPECT_FALSE(s.Option2->isChecked());
    }
}

TEST_F(SetupformOptionsTest, TheDrawerIsOpenOrSecure) {
    setupform& s = open();
    s.cashlive->click();
    EXPECT_FALSE(s.cashsecure->isChecked());
    s.cashsecure->click();
    EXPECT_FALSE(s.cashlive->isChecked());
}

TEST_F(SetupformOptionsTest, TypedFieldsAreCorrectedWhileTyping) {
    struct Typing {
        // A pointer to the member, not to a widget, so the table can be written before a screen
        // exists.
        QPointer<QLineEdit> setupform::*box;
        const char* typed;
        const char* shown;
    };
    // Keys arrive one at a time and each can trigger a correction. "01" becomes "1" after the
    // first key, then "11" after the second, which is above 4 and turns into "4". "25x" passes
    // through "25", is cut to "20" and then takes the x. In delaccess an empty box counts as too
    // low and gives "1", while gratitude may stay empty.
    const Typing typings[] = {
        {&setupform::delaccess, "", "1"},
        {&setupform::delaccess, "0", "1"},
        {&setupform::delaccess, "7", "4"},
        {&setupform::delaccess, "13", "4"},
        {&setupform::delaccess, "01", "4"},
        // Only a number typed whole is corrected: the rest stays for Save and Exit to refuse.
        {&setupform::delaccess, "2x", "2x"},
        {&setupform::delaccess, "3", "3"},
        {&setupform::itemhigh, "25", "20"},
        {&setupform::itemhigh, "-3", "-3"},
        {&setupform::itemhigh, "12", "12"},
        {&setupform::itemhigh, "25x", "20x"},
        {&setupform::gratitude, "12abc", "12abc"},
        {&setupform::gratitude, "7.", "7."},
        {&setupform::gratitude, "7.5", "7.5"},
        {&setupform::gratitude, "", ""},
        {&setupform::gratitude, "x", "x"},
        {&setupform::lunchstart, "9am", "9am"},
        {&setupform::lunchstart, "10", "10"},
    };
    setupform& s = open();
    for (const Typing& t : typings) {
        SCOPED_TRACE(std::string((s.*t.box)->objectName().toStdString()) + " " + t.typed);
        // What was there is selected and typed over, key by key.
        QLineEdit* box = s.*t.box;
        test::reveal(box);
        // Without the selection the new keys would be added to the text left by the case before.
        box->selectAll();
        // keyClicks() with an empty text sends no key at all, so emptying the box takes a Delete
        // on the selection.
        if (*t.typed)
            QTest::keyClicks(box, t.typed);
        else
            QTest::keyClick(box, Qt::Key_Delete);
        EXPECT_EQ(box->text(), t.shown);
    }
    // The lunch hour comes back to 5 only when the box is left outside 5 to 11.
    for (const auto& [typed, shown] :
         {std::pair{"4", "5"}, {"12", "5"}, {"11", "11"}, {"5", "5"}, {"12abc", "12abc"}}) {
        // setText() alone brings no correction here: "4" and "12" stand until the focus leaves.
        // "12abc" stands even then, because it is not a number as a whole.
        s.lunchstart->setText(typed);
        EXPECT_EQ(s.lunchstart->text(), typed);
        leave(s.lunchstart);
        EXPECT_EQ(s.lunchstart->text(), shown) << typed;
    }
}

TEST_F(SetupformOptionsTest, TheTablePlanSwitchIsRefusedWhileTablesHoldLines) {
    const QString refusal =
        "Important\r==============================\rA Table Plan can only be activated or "
        "de-activated when all tables empty";
    struct Lines {
        const char* what;
        QStringList tables;
        bool refused;
    };
    // Ids such as "Take Out-3" and "Delivery-7" do not count as tables. The match minds the case,
    // so "take out-3" blocks the switch, and one blocking id is enough: the quick sale is refused
    // although a take-away stands beside it.
    const Lines cases[] = {
        {"no lines", {}, false},
        {"take-away and delivery", {"Take Out-3", "Delivery-7"}, false},
        {"a quick sale", {"Take Out-3", "CS-TILL1"}, true},
        {"a table", {"T4"}, true},
        {"an id that only looks like a take-away", {"take out-3"}, true},
    };
    for (const Lines& c : cases) {
        SCOPED_TRACE(c.what);
        shared().execute("DELETE FROM tablecontent");
        for (const QString& t : c.tables) line(t);
        setupform& s = open();
        s.tablecheck->click();
        EXPECT_EQ(boxes(), c.refused ? QStringList{refusal} : QStringList());
        EXPECT_EQ(s.tablecheck->isChecked(), !c.refused);
        // Unticking runs no check.
        if (!c.refused) {
            s.tablecheck->click();
            EXPECT_TRUE(boxes().isEmpty());
        }
        forms::destroyAll();
    }
    // Loading a ticked box while tables hold lines checks nothing.
    shared().execute("UPDATE setup SET tableplan = 1");
    // The last case's line for "take out-3" is still stored, so a table does hold lines while the
    // ticked box is loaded.
    EXPECT_TRUE(open().tablecheck->isChecked());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(SetupformOptionsTest, TableNamesAndLayoutWaitForEmptyTables) {
    setupform& s = open();
    // Added after the screen was opened: the button has to look at the tables when it is clicked,
    // not rely on what was loaded.
    line("T4");
    s.tabbutt->click();
    EXPECT_EQ(boxes(),
              QStringList{"Table Names or Layout can only be altered when all tables are empty"});
    EXPECT_TRUE(s.isActive());

    // A bill header without lines holds up nothing.
    shared().execute("DELETE FROM tablecontent");
    bill("T4", 0);
    s.tabbutt->click();
    EXPECT_EQ(forms::activeForm()->name(), "tableform");
    forms::activeForm()->unload();
    // Ticked on screen and not saved yet: the table plan designer.
    s.tablecheck->click();
    // The same button leads elsewhere now, because it follows the box on screen and not the stored
    // tableplan.
    s.tabbutt->click();
    EXPECT_EQ(forms::activeForm()->name(), "tables");
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(SetupformOptionsTest, TheTaxSetupWaitsUntilNoUnpaidBillIsOpen) {
    setupform& s = open();
    // None of the rows down to "Bar 2" holds up the tax setup: a bill counts only with an id that
    // is neither empty nor null and a paid mark of 0. A null mark does not count as unpaid.
    bill("Table 5", 1);  // paid, waiting to be cleared
    bill("", 0);
    bill(QVariant(), 0);
    bill("Bar 2", QVariant());
    EXPECT_TRUE(s.checktables());
    // Two unpaid bills, yet the message names one, the first added: in capitals, then as it is
    // stored.
    bill("Table 7a", 0);
    bill("Table 9", 0);
    s.Command4->click();
    EXPECT_EQ(boxes(),
              QStringList{"IMPORTANT\r=============================\rTABLE 7A must be cleared "
                          "(ie.Table 7a) in the Main Working Area, before a new Tax system can "
                          "be adopted"});
    EXPECT_TRUE(s.isActive());
    shared().execute("UPDATE tables SET Billpaid = 1");
    s.Command4->click();
    EXPECT_EQ(forms::activeForm()->name(), "setuptax");
}

TEST_F(SetupformOptionsTest, EachHelpButtonShowsItsTextWithItsHeading) {
    // What one help button must show; rule is the number of "=" signs in the line under its
    // heading.
    struct Help {
        QPointer<QPushButton> setupform::*button;
        const char* caption;
        const char* heading;  // "" for none
        int rule;
    };
    const Help helps[] = {
        {&setupform::Command1, "More Info", "INCREASE OR DECREASE ITEM PRICING", 47},
        {&setupform::Command13, "More Info", "OPEN POS", 30},
        {&setupform::Command14, "More info", "SECURE POS", 30},
        {&setupform::Command15, "More Info", "", 0},
        {&setupform::Command16, "More info", "", 0},
        {&setupform::Command17, "More Info", "", 0},
        {&setupform::Command18, "More info", "", 0},
        {&setupform::Command19, "More info", "", 0},
        {&setupform::Command20, "More info", "", 0},
        {&setupform::Command21, "More Info", "", 0},
        {&setupform::Command22, "Info", "", 0},
        {&setupform::Command23, "Info", "", 0},
        {&setupform::Command24, "Info", "Informatiom", 33},
        {&setupform::Command25, "Info", "", 0},
        {&setupform::Command26, "Info", "", 0},
        {&setupform::Command27, " Info", "SECOND CURRENCY EXCHANGE RATE", 42},
        {&setupform::infobutt, "Info", "TABLE SERVICE LIST", 33},
        {&setupform::delinfobutt, "More Info", "DELETING ITEMS", 29},
        {&setupform::stockinfo, "INFO", "STOCK CONTROL INFO", 27},
    };
    setupform& s = open();
    for (const Help& h : helps) {
        QPushButton* b = s.*h.button;
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_EQ(b->text(), h.caption);
        b->click();
        const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].box.icon, dialogs::Icon::Information);
        const QStringList text = shown[0].box.text.split('\r');
        // With a heading the text runs heading, rule, body, so at least three lines are needed
        // before the first two are read.
        if (*h.heading) {
            ASSERT_GE(text.size(), 3);
            EXPECT_EQ(text[0], h.heading);
            EXPECT_EQ(text[1], QString(h.rule, '='));
        } else {
            EXPECT_FALSE(text[0].isEmpty());
            EXPECT_FALSE(text.value(1).startsWith('='));
        }
    }
    s.Command1->click();
    EXPECT_EQ(boxes(),
              QStringList{"INCREASE OR DECREASE ITEM PRICING\r" + QString(47, '=') +
                          "\rIf flexible pricing is required, then simply move the slider to "
                          "the required pricing.\rIncrease or reduction,marked in Percentage "
                          "%\rand select how it will be applied - either to all prices, drinks "
                          "only, one specific Department or one complete MENU only\rLeave the "
                          "slider in the middle on 0% of you want to use the pricing as per "
                          "orignal setup in the ITEM I SELL setup form\rYou also can alter the "
                          "pricing using the Configure Price option"});
    s.infobutt->click();
    const QStringList service = boxes().value(0).split('\r');
    // The list holds two headed parts. indexOf() gives -1 when the second heading is missing, and
    // the assertion then stops the test before second - 2 is used as an index.
    const int second = int(service.indexOf("Table Service Pincode"));
    ASSERT_GT(second, 2);
    EXPECT_EQ(service[second - 1], "");
    EXPECT_EQ(service[second - 2], "");
    EXPECT_EQ(service[second + 1], QString(31, '='));
}

TEST_F(SetupformOptionsTest, TheScreenCarriesItsCaptions) {
    // Captions are compared to the letter, including the double and closing spaces in some of
    // them.
    setupform& s = open();
    EXPECT_EQ(s.window()->windowTitle(), "KEL-SETUP FORM");
    EXPECT_EQ(s.Label1->text(), "Setup and Preferences");
    EXPECT_EQ(s.Command3->text(), "Save and Exit");
    EXPECT_EQ(s.conframe->title(), "Configure Pricing");
    EXPECT_EQ(s.dedoframe[1]->title(), "Denomination Setup");
    EXPECT_EQ(s.Command29->text(), "Set Pricing Levels");
    EXPECT_EQ(s.dedobutt->text(), "Local Money ");
    EXPECT_EQ(s.Frame1[1]->title(), "Stock control System ( requires dedicated stocktaking)");
    EXPECT_EQ(s.halfsplit->text(), "Split each Pizza price in half");
    EXPECT_EQ(s.halfhigh->text(), "Use Price of highest price pizza selected");
    EXPECT_EQ(s.Option15[1]->text(), "Clock in/out (wages) ON");
    EXPECT_EQ(s.Option16[2]->text(), "Clock in/out Wages  OFF");
    EXPECT_EQ(s.cashlive->text(), "Open ");
    EXPECT_EQ(s.restorebutt->text(), "Restore Data");
    EXPECT_EQ(s.Command10->text(), "Repair Database and Compact Database");
    EXPECT_EQ(s.unlockbutt->text(), "Unlock System");
    EXPECT_EQ(s.Command5->text(), "Sold Business Reset Data");
}

}  // namespace
}  // namespace tillora
