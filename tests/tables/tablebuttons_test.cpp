/*
 * Plays touches on the order entry screen by calling its click handlers, then checks what came of
 * them: the labels and the bill grid, the counter in the setup row, the boxes shown and the lock
 * files in the shared folder. The screen acts as TILL1; TILL2 is mostly played by calling the lock
 * functions straight on the same share. Opening a table claims its lock file before a bill number
 * is drawn, and gives up the table that was open before. The order of touches within a test
 * matters, because later expectations count on numbers drawn and locks taken earlier.
 */
#include <QDir>
#include <QFile>
#include <latch>
#include <thread>

#include "common/devices/spoolfiles.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "preferences/rules/snapshot.h"
#include "startup/splash.h"
#include "support/filefaults.h"
#include "support/fixture.h"
#include "support/workstation.h"
#include "tables/rules/tablelock.h"
#include "tables/seltable.h"

namespace tillora {
namespace {

using orderentry::enterceipt;

// The host's share as the workstations name it.
using test::kShare;
const QString kHeld = QStringLiteral("Table is currently being used by the Workstation ");

class TableButtonsTest : public test::OrderEntryTest {
  protected:
    // The counter starts at 41, so the first new bill gets 42. The names sit on buttons 0 to 3:
    // two ordinary tables, "A/B", which cannot name a lock file, and "CS5", a quick sale table
    // with a name and a lock of its own.
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        shared().execute("UPDATE setup SET billno = 41");
        for (const auto& [id, name] : {std::pair{0, "T1"}, {1, "T2"}, {2, "A/B"}, {3, "CS5"}})
            shared().execute("INSERT INTO tablenames (id, TableId) VALUES (?, ?)", {id, name});
    }
    // Asks whether the control would be seen once the window is, so a test need not show the
    // window first.
    static bool shown(QWidget* control) { return control->isVisibleTo(screen().window()); }

    // The lock files of the share, each with its content.
    QStringList locks() const {
        QStringList out;
        for (const QString& name : QDir(sharedFile("")).entryList({"*.txt"}, QDir::Files)) {
            QFile f(sharedFile(name));
            f.open(QIODevice::ReadOnly);
            out << name + "=" + QString::fromUtf8(f.readAll());
        }
        return out;
    }
    qlonglong counter() { return shared().scalar("SELECT billno FROM setup").toLongLong(); }
    QByteArray poleBytes() {
        QByteArray bytes;
        // The raw entries are joined in spool order, so a test can note the length and compare
        // what came after it.
        for (const auto& e : devices::readSpool("pole"))
            if (e.kind == devices::SpoolEntry::Kind::Raw) bytes += e.bytes;
        return bytes;
    }
};

// One table is touched three times. The first touch draws 41 + 1 = 42, the second finds no lines
// on the bill and draws 43, and the third finds a stored line and keeps 43.
TEST_F(TableButtonsTest, TouchingAFreeTableTakesItAndGivesANewBillTheNextNumber) {
    enterceipt& s = screen();
    s.Command1_Click(0);
    EXPECT_EQ(locks(), QStringList({"t1.txt=\"TILL1\"\r\n"}));
    EXPECT_EQ(s.table->text(), "T1");
    EXPECT_EQ(s.billno->text(), "42");
    EXPECT_EQ(counter(), 42);
    EXPECT_EQ(s.starttime->text(), "9:30:00 AM");
    EXPECT_EQ(s.rowdiv->text(), "1");
    EXPECT_EQ(s.printedtext->text(), "false");
    EXPECT_EQ(s.table->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_TRUE(shown(s.bill[0]));
    EXPECT_FALSE(shown(s.billno));
    EXPECT_EQ(s.bill[0]->textArray(0), "Description");

    // The same table again: the lock stays as it is and a bill still without lines draws again.
    s.Command1_Click(0);
    EXPECT_EQ(locks(), QStringList({"t1.txt=\"TILL1\"\r\n"}));
    EXPECT_EQ(s.billno->text(), "43");

    // A bill with lines keeps its number; its discount colours the label.
    shared().execute(
        "INSERT INTO tables (TableId, billno, \"Discount%\", \"Time\", Guests) "
        "VALUES ('T1', '43', 10, '1899-12-30 08:15:00', 3)");
    shared().execute(
        "INSERT INTO tablecontent (TableId, itemname, origin) VALUES ('T1', 'Soup', 'm')");
    s.Command1_Click(0);
    EXPECT_EQ(s.billno->text(), "43");
    EXPECT_EQ(counter(), 43);
    EXPECT_EQ(s.starttime->text(), "8:15:00 AM");
    EXPECT_EQ(s.people->text(), "3");
    EXPECT_EQ(s.table->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(TableButtonsTest, TableHeldByAnotherWorkstationIsRefusedAndTheScreenGoesIdle) {
    enterceipt& s = screen();
    s.Command1_Click(0);
    ASSERT_EQ(tables::openingCheck(kShare, "T2", "TILL2").result, tables::LockResult::Taken);
    s.Command1_Click(1);
    // The record is looked at before boxes() is called, because boxes() hands over the texts and
    // empties it.
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Exclamation);
    EXPECT_EQ(boxes(), QStringList({kHeld + "TILL2"}));
    EXPECT_FALSE(shown(s.bill[0]));
    EXPECT_FALSE(shown(s.table));
    // The table held before stays held; the other workstation's file is untouched.
    EXPECT_EQ(locks(), QStringList({"t1.txt=\"TILL1\"\r\n", "t2.txt=\"TILL2\"\r\n"}));
    // T1 drew 42; the refused touch of T2 draws no number.
    EXPECT_EQ(counter(), 42);

    // And the other way round.
    EXPECT_EQ(tables::openingCheck(kShare, "T1", "TILL2").holder, "TILL1");
}

// Either workstation may win a round, so no winner is fixed; the test checks that the box, the
// lock file and the result of TILL2 agree. Many rounds give the two threads different timings.
TEST_F(TableButtonsTest, TwoWorkstationsTouchingOneFreeTableAtOnceGiveOneWinner) {
    enterceipt& s = screen();
    for (int round = 0; round < 25; ++round) {
        QFile::remove(sharedFile("t1.txt"));
        // A latch cannot be reset, so each round needs its own. Both sides wait on it, which
        // brings the two attempts close together.
        std::latch start(2);
        tables::LockResult other{};
        std::thread till2([&] {
            start.arrive_and_wait();
            other = tables::openingCheck(kShare, "T1", "TILL2").result;
        });
        start.arrive_and_wait();
        // The screen is touched in the test's own thread, since Qt widgets belong to the GUI
        // thread; the other thread works on the lock file alone and its result is read after
        // join().
        s.Command1_Click(0);
        till2.join();
        const QStringList shownBoxes = boxes();
        if (other == tables::LockResult::Taken) {
            EXPECT_EQ(shownBoxes, QStringList({kHeld + "TILL2"})) << round;
            EXPECT_EQ(locks(), QStringList({"t1.txt=\"TILL2\"\r\n"})) << round;
        } else {
            EXPECT_EQ(other, tables::LockResult::HeldElsewhere) << round;
            EXPECT_TRUE(shownBoxes.isEmpty()) << round;
            EXPECT_EQ(locks(), QStringList({"t1.txt=\"TILL1\"\r\n"})) << round;
            EXPECT_EQ(s.table->text(), "T1");
        }
    }
}

TEST_F(TableButtonsTest, LeavingATableReleasesItForTheOthersAndItCanBeTakenAgain) {
    enterceipt& s = screen();
    s.Command1_Click(0);
    s.Command1_Click(1);
    EXPECT_EQ(locks(), QStringList({"t2.txt=\"TILL1\"\r\n"}));

    ASSERT_EQ(tables::openingCheck(kShare, "T1", "TILL2").result, tables::LockResult::Taken);
    tables::releaseLockFile(kShare, "T1", "TILL2");
    s.Command1_Click(0);
    EXPECT_EQ(locks(), QStringList({"t1.txt=\"TILL1\"\r\n"}));
    EXPECT_EQ(s.table->text(), "T1");
    EXPECT_TRUE(boxes().isEmpty());
}

// Button 48 has no row in tablenames: its id is built from the workstation, as CS-TILL1 for TILL1.
// Two workstations thus have two bills and need no lock between them.
TEST_F(TableButtonsTest, QuickSaleIsABillOfEachWorkstationWithoutALock) {
    shared().execute(
        "INSERT INTO tablecontent (TableId, itemname, origin) "
        "VALUES ('CS-TILL1', 'Coffee', 'm')");
    enterceipt& s = screen();
    s.Command1_Click(0);
    s.Command1_Click(48);
    EXPECT_EQ(s.table->text(), orderentry::quickSaleId("TILL1"));
    EXPECT_EQ(s.bill[0]->textArray(23), "Coffee");
    EXPECT_TRUE(locks().isEmpty());  // T1 released, and no file for the quick sale

    s.pcid->setText("TILL2");
    s.Command1_Click(48);
    EXPECT_EQ(s.table->text(), orderentry::quickSaleId("TILL2"));
    EXPECT_NE(orderentry::quickSaleId("TILL1"), orderentry::quickSaleId("TILL2"));
    // Just the header row: the coffee stays on the bill of TILL1.
    EXPECT_EQ(s.bill[0]->rowsWithHeader(), 1);
    EXPECT_TRUE(locks().isEmpty());
}

TEST_F(TableButtonsTest, QuickSaleTablesAreServedAsCashSalesAndTheWaiterOfTheScreenServesAll) {
    enterceipt& s = screen();
    // The cases run on one screen in this order, and locks lists the lock files in the share after
    // the touch. The empty list of the third case therefore also shows that leaving CS5 removed
    // cs5.txt.
    struct Case {
        int button;
        const char* allowed;
        const char* waiter;
        QStringList locks;
    } cases[] = {{48, "all", "Cash Sale", {}},
                 {3, "all", "Cash Sale", {"cs5.txt=\"TILL1\"\r\n"}},
                 {48, "Sam", "Sam", {}}};
    for (const Case& c : cases) {
        s.serverallowed->setText(c.allowed);
        s.Command1_Click(c.button);
        EXPECT_EQ(s.service->text(), c.waiter) << c.button;
        EXPECT_EQ(s.people->text(), "1") << c.button;
        EXPECT_EQ(s.printedtext->text(), "true") << c.button;
        EXPECT_EQ(locks(), c.locks) << c.button;
    }
}

TEST_F(TableButtonsTest, TakeOutOpensAnEmptyIdWithOneGuestAndNoLock) {
    enterceipt& s = screen();
    s.Command1_Click(0);
    s.Command1_Click(49);
    EXPECT_EQ(s.table->text(), "");
    EXPECT_EQ(s.people->text(), "1");
    EXPECT_EQ(s.table->font().pointSize(), 14);
    // T1 drew 42 on the first touch, so the take-out bill gets 43.
    EXPECT_EQ(s.billno->text(), "43");
    EXPECT_TRUE(locks().isEmpty());
}

TEST_F(TableButtonsTest, IdThatCannotNameALockFileEndsTheTouchBeforeAnythingIsRead) {
    enterceipt& s = screen();
    // A mark on the label: if the touch wrote the new id before checking it, T9 would be gone
    // afterwards.
    s.table->setText("T9");
    s.Command1_Click(2);
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Critical);
    EXPECT_EQ(boxes(), QStringList({"Please change the ID of the table, you cannot use / or \\ in "
                                    "your tabledescription"}));
    EXPECT_EQ(s.table->text(), "T9");
    EXPECT_EQ(counter(), 41);
    EXPECT_TRUE(locks().isEmpty());
}

// A share that is full or read-only is told as the file error it is, not as a bad id; the
// touch ends before anything is read, and the table held before stays held.
TEST_F(TableButtonsTest, LockFileThatCannotBeReadOrWrittenEndsTheTouchWithTheFileError) {
    enterceipt& s = screen();
    s.Command1_Click(0);
    // A failed touch leaves T1 open and locked, so every fault meets the same starting point.
    for (const test::FileFault& fault : test::kFileFaults) {
        SCOPED_TRACE(fault.reason);
        test::underFault(fault, sharedFile("t2.txt"), [&] { s.Command1_Click(1); });

        ASSERT_EQ(dialogs_.shown().size(), 1);
        EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Critical);
        EXPECT_EQ(boxes(), QStringList({"Tillora was unable to complete the task due to the "
                                        "following reason:\r" +
                                        kShare + "\\t2.txt: " + fault.reason}));
        EXPECT_EQ(s.table->text(), "T1");
        EXPECT_EQ(counter(), 42);
        EXPECT_EQ(locks(), QStringList({"t1.txt=\"TILL1\"\r\n"}));
    }

    // locktable, which the move of a bill calls, hands the file error to its caller.
    ASSERT_TRUE(QDir().mkdir(sharedFile("t2.txt")));
    try {
        s.locktable("T2");
        // Without this line the test would pass if locktable returned without throwing.
        ADD_FAILURE() << "no error";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.description(), kShare + "\\t2.txt: Is a directory");
    }
}

TEST_F(TableButtonsTest, TableLabelTypeFollowsTheLengthOfTheId) {
    enterceipt& s = screen();
    // The cases lie on both sides of the steps: 2 characters give 32 points, 5 and 8 give 16, 10
    // and 11 give 10, 15 and 20 give 8.
    for (const auto& [id, size] : {std::pair{"CS", 32},
                                   {"T1234", 16},
                                   {"CS-TILL1", 16},
                                   {"Delivery12", 10},
                                   {"Take Out-12", 10},
                                   {"ABCDEFGHIJKLMNO", 8},
                                   {"Take Out-1234567890X", 8}}) {
        s.table->setText(id);
        EXPECT_EQ(s.table->font().pointSize(), size) << id;
    }
    // Blanks alone change nothing.
    QFont f = s.table->font();
    // No case above yields 28, so the size would be replaced if blanks chose one too.
    f.setPointSize(28);
    s.table->setFont(f);
    s.table->setText("   ");
    EXPECT_EQ(s.table->font().pointSize(), 28);
}

TEST_F(TableButtonsTest, TableIdResetsThePoleDisplay) {
    shared().execute("UPDATE setup SET poleprinter = 'pole', header1 = 'Chez Nous'");
    enterceipt& s = screen();
    s.show();  // the pole display is found when the screen is shown
    s.table->setText("   ");
    const QByteArray before = poleBytes();
    s.table->setText("T5");
    const QByteArray blanks(22, ' ');
    // What the new id adds to the bytes noted before: two runs of 22 blanks, the date after 41
    // blanks, then header1 from the setup row.
    EXPECT_EQ(poleBytes().mid(before.size()), blanks + "\r\n\r\r\n" + blanks + "\r\n" +
                                                  QByteArray(41, ' ') + "12/15/2026\r\n" +
                                                  "Chez Nous\r\n");
}

TEST_F(TableButtonsTest, KindOfBillChoosesItsMenuWhenTheSettingsNameAMenuButton) {
    shared().execute("UPDATE setup SET maname = 'Food', mbname = 'Bar', mcname = 'Kids'");
    enterceipt& s = screen();
    struct Case {
        const char* dine;
        const char* takeaway;
        const char* delivery;
        const char* id;
        const char* menu;
    } cases[] = {
        {"Kids", "", "Bar", "T5", "C"},
        {"Kids", "", "Bar", "CS", "C"},
        {"Kids", "", "Bar", "Take Out-12", "A"},
        {"Kids", "", "Bar", "Delivery12", "B"},
        {"Kids", "Kids", "", "Take Out-12", "C"},
        {"kids", "", "", "T5", "A"},
        {"Drinks", "", "", "T5", "A"},
    };
    // A bill takes the menu set for its kind, and that name must equal maname, mbname or mcname
    // exactly: "Kids" is mcname and gives C, "Bar" is mbname and gives B. An empty setting, "kids"
    // in small letters or the unknown "Drinks" leaves A. The id CS goes by dimenu, as T5 does.
    for (const Case& c : cases) {
        shared().execute("UPDATE setup SET dimenu = ?, tamenu = ?, hdmenu = ?",
                         {c.dine, c.takeaway, c.delivery});
        forms::instance<startup::splash>().show();
        s.show();  // the menu names are read when the screen is shown
        // Emptied first, so that two cases in a row with T5 still change the text.
        s.table->setText("");
        // The state of menu A is set by hand, so that a case expecting A shows nothing was
        // switched.
        s.globmenu->setText("A");
        s.greenback->setVisible(true);
        s.blueback->setVisible(false);
        s.table->setText(c.id);
        EXPECT_EQ(s.globmenu->text(), c.menu) << c.dine << " " << c.id;
        EXPECT_EQ(shown(s.blueback), QString(c.menu) == "C") << c.id;
        EXPECT_EQ(shown(s.greenback), QString(c.menu) == "A") << c.id;
    }

    // The check of all tables leaves the menu alone.
    s.table->setText("");
    s.checkframe->setVisible(true);
    s.table->setText("T7");
    EXPECT_EQ(s.globmenu->text(), "A");
}

TEST_F(TableButtonsTest, TouchingTheTableLabelPutsTheTableAway) {
    enterceipt& s = screen();
    s.Command1_Click(0);
    shared().execute(
        "INSERT INTO tables (TableId, inuse, inuseid) VALUES ('T1', 1, 'TILL1'), "
        "('T2', 1, 'TILL2')");
    s.table_Click();
    EXPECT_EQ(s.table->text(), "");
    EXPECT_FALSE(shown(s.bill[0]));
    EXPECT_TRUE(locks().isEmpty());
    // The columns run together: T1 with inuse 0 and inuseid 0 reads T100, while the row of TILL2
    // keeps its 1 and its id.
    EXPECT_EQ(
        shared().scalar("SELECT group_concat(TableId || inuse || inuseid) FROM tables").toString(),
        "T100,T21TILL2");
    // Another workstation can open the table at once.
    EXPECT_EQ(tables::openingCheck(kShare, "T1", "TILL2").result, tables::LockResult::Taken);
    EXPECT_FALSE(forms::instance<tables::seltable>().isVisible());

    // The table plan as the row now holds it: opening a table reads the row again.
    shared().execute("UPDATE setup SET tableplan = 1");
    preferences::settings().reloadBusiness(shared());
    // T1 now belongs to TILL2 through the check above, so the screen opens T2, which has no lock
    // file.
    s.Command1_Click(1);
    s.table_Click();
    EXPECT_TRUE(forms::instance<tables::seltable>().isVisible());
}

TEST_F(TableButtonsTest, PlanButtonShowsTheTablePlan) {
    // The button shows the plan although this test does not set tableplan.
    screen().tabbutty_Click();
    EXPECT_TRUE(forms::instance<tables::seltable>().isActive());
}

}  // namespace
}  // namespace tillora
