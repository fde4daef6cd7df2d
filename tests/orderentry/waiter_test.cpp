/*
 * Checks how the order screen gets its waiter and guest count, and what that choice writes to the
 * database. The fixture seeds staff, tables and settings, and start() loads the screen and opens
 * table T1. The tests then press widgets or call the screen's slots and compare the labels, the
 * open bill, the saved row in tables, the timesheet rows and the bill counter. Settings have to be
 * written before the step that reads them, and a form reference is dead once forms::destroyAll has
 * run.
 */
#include <QCoreApplication>
#include <QMouseEvent>

#include "common/db/recordset.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "startup/splash.h"
#include "support/fixture.h"
#include "support/workstation.h"
#include "tables/padform.h"

namespace tillora {
namespace {

using orderentry::enterceipt;

const QString kClockInFirst = QStringLiteral("You must Clock in first, Thank you");

class WaiterTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        local().execute("UPDATE security SET cldate = ?", {QDate(2026, 12, 1)});
        // billno is the last number given out, so a bill without one takes billno + 1. With
        // onnetwork = 1 the waiter button opens the staff list; with 0 it opens the pincode pad.
        shared().execute("UPDATE setup SET billno = 41, onnetwork = 1");
        // Command1_Click(0) opens T1 and Command1_Click(1) opens T2, so the ids here have to agree
        // with the button indexes used below.
        shared().execute("INSERT INTO tablenames (id, TableId) VALUES (0, 'T1'), (1, 'T2')");
        addStaff("Sam", 1234, "1");
        // The tests also choose Manager, who is not added here; the list shows Manager, Sam and
        // Bea, in that order.
        addStaff("Bea", 2345, "3");
    }

    void addStaff(const QString& name, qlonglong pin, const QVariant& access) {
        shared().execute("INSERT INTO stafflist (staffname, pincode, accesscode) VALUES (?, ?, ?)",
                         {name, pin, access});
    }
    // A dateout of "0" marks a period still open, and a date marks it closed. The staffid is a
    // plain 1, so a row written here can be told from one the screen writes, which carries the
    // member's pincode.
    void clockIn(const QString& name, const QString& dateout = "0") {
        shared().execute(
            "INSERT INTO timesheet (staffname, datein, timein, dateout, staffid) "
            "VALUES (?, '12/14/2026', '6:00:00 PM', ?, 1)",
            {name, dateout});
    }
    // The screen as a member enters it: the automatic clock-in is read at the load, the
    // clocking setting at each show; then table T1 is opened.
    enterceipt& start(bool autoclock, int nodes = 0) {
        shared().execute("UPDATE setup SET autoclock = ?, Nodes = ?", {autoclock ? 1 : 0, nodes});
        enterceipt& s = forms::loaded<enterceipt>();
        // "all" leaves the choice of waiter open. With one member's name here neither the button
        // nor the label opens the list.
        s.serverallowed->setText("all");
        s.show();  // the idle screen starts a quick sale
        s.Command1_Click(0);
        return s;
    }
    // Calls the slots directly, so the current item is set by hand before stafflist_Click reads
    // the choice. A failed ASSERT_EQ leaves this helper but not the test that called it, and it
    // needs the void return type.
    static void choose(enterceipt& s, const QString& name) {
        s.swait_Click();
        const auto found = s.stafflist->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        s.stafflist->setCurrentItem(found[0]);
        s.stafflist_Click();
    }
    // Sends just the release of the left button, which is enough for the labels tested here.
    // sendEvent delivers before it returns and takes no ownership, so the event can live on the
    // stack.
    static void touch(QWidget* control) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &release);
    }
    // isHidden tells the control's own state, while isVisible would also be false when a parent is
    // not on the screen.
    static bool shown(QWidget* control) { return !control->isHidden(); }
    // The keys are shown or hidden as one block of 13: indexes 0 to 9 are the digits, 10 is OK, 11
    // CLEAR and 12 Cancel. A count in between fails the test at once instead of passing as hidden.
    static bool keysShown(enterceipt& s) {
        int n = 0;
        for (const auto& key : s.numkeys) n += shown(key) ? 1 : 0;
        EXPECT_TRUE(n == 0 || n == 13) << n;
        return n == 13;
    }

    // Gives one string for each row, such as "Sam|1234|12/15/2026|9:30:00 AM|0|0|0", where the
    // third zero is the tips. The expected times are exact, so these tests need the clock held at
    // that moment.
    QStringList timesheet() {
        QStringList out;
        const db::Recordset rs = db::Recordset::table(shared(), "timesheet");
        for (db::Recordset r = rs; !r.eof(); r.moveNext())
            out << QStringList{r.text("staffname"), r.text("staffid"), r.text("datein"),
                               r.text("timein"),    r.text("dateout"), r.text("timeout"),
                               r.text("tips")}
                       .join("|");
        return out;
    }
    // "none" means that no row was saved for the table. A saved bill without a waiter reads
    // differently, with an empty first part, as in "|42|25".
    QString header(const QString& table) {
        const db::Recordset rs = db::Recordset::where(shared(), "tables", "TableId = ?", {table});
        if (rs.isEmpty()) return "none";
        return QStringList{rs.text("ServerName"), rs.text("billno"), rs.text("Guests")}.join("|");
    }
    qlonglong counter() { return shared().scalar("SELECT billno FROM setup").toLongLong(); }
};

TEST_F(WaiterTest, WaiterChosenFromTheListMustBeClockedInUnlessTheSettingsOrTheStandingSayNot) {
    struct Case {
        const char* what;
        const char* name;
        bool clockedIn;
        bool autoclock;
        int nodes;
        bool chosen;
    };
    const Case cases[] = {
        {"not clocked in", "Bea", false, false, 0, false},
        {"clocked in", "Bea", true, false, 0, true},
        {"a manager", "Manager", false, false, 0, true},
        {"clocking off", "Bea", false, false, 1, true},
        {"automatic clock-in", "Bea", false, true, 0, true},
    };
    for (const Case& c : cases) {
        // Both tables are emptied for each case, or a clock-in or a saved T1 from the case before
        // would decide this one. The bill counter is not put back, which is why it is compared
        // with a value read after start().
        shared().execute("DELETE FROM timesheet");
        shared().execute("DELETE FROM tables");
        if (c.clockedIn) clockIn(c.name);
        enterceipt& s = start(c.autoclock, c.nodes);
        // Opening T1 has already numbered the bill, so the number is read here, before the choice
        // that must leave it alone.
        const QString number = s.billno->text();
        const qlonglong drawn = counter();
        choose(s, c.name);
        if (c.chosen) {
            EXPECT_TRUE(boxes().isEmpty()) << c.what;
            EXPECT_EQ(s.service->text(), c.name) << c.what;
            EXPECT_FALSE(shown(s.stafflist)) << c.what;
            // An accepted choice saves the bill at once, before guests are entered, hence the 0 at
            // the end.
            EXPECT_EQ(header("T1"), QString("%1|%2|0").arg(c.name, number)) << c.what;
        } else {
            // Asserted, not just expected, because the next line indexes the first dialog.
            ASSERT_EQ(dialogs_.shown().size(), 1) << c.what;
            EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Critical);
            EXPECT_EQ(boxes(), QStringList({kClockInFirst})) << c.what;
            EXPECT_EQ(s.service->text(), "") << c.what;
            EXPECT_TRUE(shown(s.stafflist)) << c.what;  // another name may be chosen
            EXPECT_EQ(header("T1"), "none") << c.what;
        }
        // A numbered bill keeps its number: the counter does not move.
        EXPECT_EQ(s.billno->text(), number) << c.what;
        EXPECT_EQ(counter(), drawn) << c.what;
        // The next case must load the screen anew, since the automatic clock-in setting is read at
        // the load. The reference s must not be used after this.
        forms::destroyAll();
    }
}

TEST_F(WaiterTest, ABillWithoutANumberTakesTheNextOneWhenItsWaiterIsChosen) {
    enterceipt& s = start(false);
    const qlonglong drawn = counter();
    // Takes away the number the bill got when T1 was opened. If the counter stands at 42, the
    // choice must give 43 to the label, the open bill, the saved row and the counter alike.
    s.setbillno("");
    choose(s, "Manager");
    EXPECT_EQ(s.billno->text(), QString::number(drawn + 1));
    EXPECT_EQ(s.openbill().header().billno, QString::number(drawn + 1));
    EXPECT_EQ(s.openbill().header().server, "Manager");
    EXPECT_EQ(counter(), drawn + 1);
    EXPECT_EQ(header("T1"), QString("Manager|%1|0").arg(drawn + 1));
}

TEST_F(WaiterTest, ChosenWaiterIsClockedInOnceWithTheirOwnPincode) {
    enterceipt& s = start(true);
    // The closed period must not count as being clocked in, so choosing Sam adds a second row and
    // leaves this one as it was.
    clockIn("Sam", "12/14/2026");  // an earlier period, closed
    choose(s, "Sam");
    EXPECT_EQ(s.globpin, 1234);
    EXPECT_EQ(timesheet(), QStringList({"Sam|1|12/14/2026|6:00:00 PM|12/14/2026|0|0",
                                        "Sam|1234|12/15/2026|9:30:00 AM|0|0|0"}));
    // Chosen again, or brought back by the bill: the open period is enough.
    choose(s, "Sam");
    s.readbill("T1");
    EXPECT_EQ(timesheet().size(), 2);

    // A saved bill brings another waiter: that waiter's own pincode goes on the sheet, not the
    // pincode of the member chosen last.
    shared().execute(
        "INSERT INTO tables (TableId, ServerName, billno, Guests) "
        "VALUES ('T2', 'Bea', '7', 2), ('T9', 'Ghost', '8', 1)");
    // Opening T2 sets the waiter from the saved row. Bea has no open period, so a row with 2345 is
    // added, while globpin keeps the 1234 of the member chosen by hand.
    s.Command1_Click(1);
    EXPECT_EQ(s.service->text(), "Bea");
    EXPECT_EQ(timesheet().last(), "Bea|2345|12/15/2026|9:30:00 AM|0|0|0");
    EXPECT_EQ(s.globpin, 1234);
    // A name nobody on the staff list has is nobody's clock-in.
    s.readbill("T9");
    EXPECT_EQ(timesheet().size(), 3);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(WaiterTest, NoClockInWithoutAChoiceForACashSaleOrWithClockingOff) {
    // Nobody chosen in this run yet: a saved bill's waiter is not clocked in.
    shared().execute(
        "INSERT INTO tables (TableId, ServerName, billno, Guests) "
        "VALUES ('T2', 'Sam', '7', 2)");
    // Sam is on the staff list and automatic clock-in is on, so the one thing that keeps the
    // timesheet empty is that nobody was chosen.
    enterceipt& s = start(true);
    s.Command1_Click(1);
    EXPECT_EQ(s.service->text(), "Sam");
    EXPECT_TRUE(timesheet().isEmpty());

    // A quick cash sale has one guest and no waiter to clock in.
    s.globpin = 1234;
    s.setguests(0, QString());
    s.setserver("Cash Sale");
    EXPECT_EQ(s.people->text(), "1");
    EXPECT_TRUE(timesheet().isEmpty());
    forms::destroyAll();

    // Clocking with wages off: nobody is clocked in.
    enterceipt& off = start(true, 1);
    choose(off, "Sam");
    EXPECT_EQ(off.service->text(), "Sam");
    EXPECT_TRUE(timesheet().isEmpty());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(WaiterTest, TakeAwayBillOfALoyaltyCustomerKeepsItsNameAndClocksNobodyIn) {
    enterceipt& s = start(true);
    s.globpin = 1234;
    s.table->setText("Take Out (Away)");
    s.tempcustname = "JONES";
    s.showcustomer("5");
    // Hidden first, so that finding it shown afterwards proves setserver did it.
    s.Image3->setVisible(false);
    s.setserver("Sam");
    EXPECT_TRUE(shown(s.Image3));
    EXPECT_EQ(s.tempcustname, "JONES");
    EXPECT_TRUE(timesheet().isEmpty());

    // Without a customer the name typed before goes, and the waiter is clocked in.
    s.showcustomer("");
    s.setserver("Bea");
    EXPECT_EQ(s.tempcustname, "");
    EXPECT_EQ(timesheet(), QStringList({"Bea|2345|12/15/2026|9:30:00 AM|0|0|0"}));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(WaiterTest, TheWaiterIsChosenFromTheListOrTheWaitersPadAndNotInTheSecuredMode) {
    enterceipt& s = start(false);
    // The guest keys are opened first to show that opening the staff list puts them away.
    s.qtyguest->click();
    ASSERT_TRUE(keysShown(s));
    touch(s.service);  // the label answers as the button does
    EXPECT_FALSE(keysShown(s));
    EXPECT_TRUE(shown(s.stafflist));
    QStringList names;
    for (int i = 0; i < s.stafflist->count(); ++i) names << s.stafflist->item(i)->text();
    EXPECT_EQ(names, QStringList({"Manager", "Sam", "Bea"}));

    // Without the list setting the waiter keys a pincode on the waiter's pad.
    shared().execute("UPDATE setup SET onnetwork = 0");
    s.swait_Click();
    EXPECT_FALSE(shown(s.stafflist));
    auto& pad = forms::instance<tables::padform>();
    EXPECT_TRUE(pad.isActive());
    EXPECT_EQ(pad.ortext->text(), "service");
    // Put away here so that a visible pad at the end could come only from the two presses below.
    pad.hide();

    // One member working the screen serves its bills: neither opens.
    shared().execute("UPDATE setup SET onnetwork = 1");
    s.serverallowed->setText("Sam");
    s.swait->click();
    touch(s.service);
    EXPECT_FALSE(shown(s.stafflist));
    EXPECT_FALSE(pad.isVisible());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(WaiterTest, GuestKeysTypeTheCountUpTo20000) {
    enterceipt& s = start(false);
    s.swait_Click();
    ASSERT_TRUE(shown(s.stafflist));
    touch(s.people);
    EXPECT_FALSE(shown(s.stafflist));
    ASSERT_TRUE(keysShown(s));

    // Starts the count from nothing; after that each digit is appended, so 2 and then 5 make 25.
    s.setguests(0, QString());
    s.numkeys[2]->click();
    EXPECT_EQ(s.people->text(), "2");
    s.numkeys[5]->click();
    EXPECT_EQ(s.people->text(), "25");
    EXPECT_EQ(s.openbill().header().guests, 25);
    EXPECT_EQ(s.Text1->text(), "5");
    s.numkeys[10]->click();  // OK saves the bill
    EXPECT_FALSE(keysShown(s));
    EXPECT_EQ(header("T1"), QString("|%1|25").arg(s.billno->text()));

    s.qtyguest->click();
    s.numkeys[11]->click();  // CLEAR
    EXPECT_EQ(s.people->text(), "");
    EXPECT_TRUE(keysShown(s));
    s.numkeys[3]->click();
    // Cancel does not bring back the 25 saved before: the count stays empty and the bill has 0
    // guests.
    s.numkeys[12]->click();  // Cancel
    EXPECT_EQ(s.people->text(), "");
    EXPECT_EQ(s.openbill().header().guests, 0);
    EXPECT_FALSE(keysShown(s));

    // The count as typed, a leading nought too; the bill has the number it spells.
    for (int digit : {0, 3}) s.numkeys[digit]->click();
    EXPECT_EQ(s.people->text(), "03");
    EXPECT_EQ(s.openbill().header().guests, 3);
    s.numkeys[11]->click();

    // The digits spell 25000, which is cut to 20000. One more 0 would make 200000 and is held at
    // the same limit.
    for (int digit : {2, 5, 0, 0, 0}) s.numkeys[digit]->click();
    EXPECT_EQ(s.people->text(), "20000");
    s.numkeys[0]->click();
    EXPECT_EQ(s.people->text(), "20000");
    EXPECT_EQ(s.openbill().header().guests, 20000);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(WaiterTest, ManagerLogsInOpensATableAndSetsItsWaiterAndGuests) {
    local().execute("INSERT INTO startingfloat (amount) VALUES (50)");
    startup::splash& start = forms::instance<startup::splash>();
    start.show();
    start.Command1->click();
    start.passtext->setText("8605");
    start.okbutt->click();
    // Takes the screen that the login opened instead of calling start(), so "all" in serverallowed
    // comes from the login itself.
    enterceipt& s = forms::instance<enterceipt>();
    ASSERT_TRUE(s.isActive());
    EXPECT_EQ(s.serverallowed->text(), "all");

    s.Command1[0]->click();
    ASSERT_EQ(s.table->text(), "T1");
    touch(s.service);
    const auto manager = s.stafflist->findItems("Manager", Qt::MatchExactly);
    ASSERT_EQ(manager.size(), 1);
    s.stafflist->setCurrentItem(manager[0]);
    // setCurrentItem does not emit itemClicked, so the signal is sent by hand to run the screen's
    // own connection.
    emit s.stafflist->itemClicked(manager[0]);
    touch(s.people);
    s.numkeys[4]->click();
    s.numkeys[10]->click();
    EXPECT_EQ(s.service->text(), "Manager");
    EXPECT_EQ(s.people->text(), "4");
    EXPECT_EQ(header("T1"), QString("Manager|%1|4").arg(s.billno->text()));
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora
