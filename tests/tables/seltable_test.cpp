// The table plan: its buttons from the stored plan, the refresh's colours, opening a table
// and the two-step swap.
#include "tables/seltable.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <vector>

#include "bill/columns.h"
#include "common/clock/clock.h"
#include "common/db/writehooks.h"
#include "support/colours.h"
#include "support/grid.h"
#include "tables/tablestest.h"

namespace tillora {
namespace {

using tables::seltable;

using test::kCyan;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::kYellow;

// Works on a small plan with a placed table, a blank row and a table without a place. The blank
// row gets no button, so A1, A2 and A3 are buttons 1, 2 and 3 in the tests below.
class SeltableTest : public test::TablesTest {
  protected:
    void SetUp() override {
        test::TablesTest::SetUp();
        shared().execute("DELETE FROM tablenames");
        shared().execute(
            "INSERT INTO tablenames (id, TableId, \"left\", top) VALUES (0, 'A1', 100, 200), "
            "(1, '  ', 5, 5), (2, 'A2', NULL, NULL), (3, 'A3', 3000, 4000)");
        shared().execute("UPDATE setup SET serviceinterval = 15, lunchstart = 11");
    }
    // Showing the form is what reads the plan and builds the buttons, so whatever a test stores
    // for the plan must be in place before this call.
    static seltable& plan() {
        seltable& p = forms::loaded<seltable>();
        p.show();
        return p;
    }
    static QColor colour(seltable& p, int i) {
        return p.Command2[i]->palette().color(QPalette::Button);
    }
    // One entry per row in stored order, as id:table:placed. "2:A2:0" is a row whose left is still
    // null; top is not looked at.
    QString stored() {
        return shared()
            .scalar(
                "SELECT group_concat(id || ':' || TableId || ':' || (\"left\" IS NOT NULL), ' ') "
                "FROM (SELECT * FROM tablenames ORDER BY rowid)")
            .toString();
    }
};

TEST_F(SeltableTest, ActivationBuildsTheTablesAndStoresTheirPlaces) {
    seltable& p = plan();
    ASSERT_EQ(p.globcount, 3);
    EXPECT_EQ(screen().tabcount, 3);
    EXPECT_EQ(p.Command2[1]->text(), "A1");
    EXPECT_EQ(p.Command2[2]->property("tag").toString(), "A2");
    // The blank row is gone, the ids run on without a gap (A3 moves from 3 to 2) and A2 now has a
    // place.
    EXPECT_EQ(stored(), "0:A1:1 1:A2:1 2:A3:1");
    // A place made up for A2 must be picked once only: showing the plan again has to keep the
    // stored one, or the table would jump about.
    const QVariant left = shared().scalar("SELECT \"left\" FROM tablenames WHERE TableId = 'A2'");
    p.hide();
    p.show();
    EXPECT_EQ(shared().scalar("SELECT \"left\" FROM tablenames WHERE TableId = 'A2'"), left);
}

TEST_F(SeltableTest, APlanThatCouldNotBeReadIsNeverWrittenBackOverTheStoredOne) {
    // With the read failing the plan holds no tables. Writing that back would wipe the stored
    // rows, so all four must still be there, the blank one and the unplaced A2 included.
    db::writehooks::failReadOn("tablenames");
    seltable& p = plan();
    // The hook is lifted before stored() reads the same table.
    db::writehooks::reset();
    EXPECT_EQ(p.globcount, 0);
    EXPECT_EQ(stored(), "0:A1:1 1:  :1 2:A2:0 3:A3:1");
    p.hide();
    p.show();  // the next activation reads it and places it as before
    EXPECT_EQ(p.globcount, 3);
    EXPECT_EQ(stored(), "0:A1:1 1:A2:1 2:A3:1");
}

TEST_F(SeltableTest, TheRefreshColoursEachTableByItsBill) {
    // 'a3' is stored in lower case and must still colour the button of A3.
    shared().execute(
        "INSERT INTO tables (TableId, ServerName, Billpaid, Billprinted, \"Time\") VALUES "
        "('A1', 'Sam', 0, 1, '12:00:00'), ('a3', 'Sam', 1, 1, '12:00:00')");
    // Ten minutes after the bills' time, under the interval of 15, so no reminder is due and the
    // colours checked are those of the bill states alone.
    clock::set(QDateTime(QDate(2026, 12, 15), QTime(12, 10)));
    seltable& p = plan();
    p.Timer1_Timer();
    EXPECT_EQ(colour(p, 1), kYellow);
    EXPECT_EQ(colour(p, 2), kWhite);
    EXPECT_EQ(colour(p, 3), kGreen);
    // The next refresh has to read the bills again: A1 goes from printed to open without the plan
    // being rebuilt.
    shared().execute("UPDATE tables SET Billprinted = 0 WHERE TableId = 'A1'");
    p.Timer1_Timer();
    EXPECT_EQ(colour(p, 1), kCyan);
}

TEST_F(SeltableTest, TouchingATableHoldsItAndOpensItsBill) {
    seltable& p = plan();
    p.Command2[1]->click();
    // The hold is a file named after the table in lower case, with this workstation's name in
    // quotes inside.
    EXPECT_EQ(locks(), QStringList{"a1.txt=\"TILL1\""});
    EXPECT_EQ(screen().table->text(), "A1");
    EXPECT_EQ(screen().billno->text(), "42");
    EXPECT_TRUE(screen().isVisible());
    p.Command2[3]->click();
    // Just one lock is left: touching A3 lets go of A1, so a workstation does not keep tables it
    // has moved on from.
    EXPECT_EQ(locks(), QStringList{"a3.txt=\"TILL1\""});
    EXPECT_EQ(p.opentable, "A3");
}

// What the order screen shows: each of its controls' texts, visibility and colours, and the
// bill's rows.
QStringList shownBy(const orderentry::enterceipt& s) {
    QStringList shown;
    for (const QWidget* w : s.findChildren<QWidget*>()) {
        // Widgets without an object name could not be told apart in the list, so they are left
        // out.
        if (w->objectName().isEmpty()) continue;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(w)) text = label->text();
        if (const auto* box = qobject_cast<const QLineEdit*>(w)) text = box->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) text = button->text();
        shown << QString("%1 %2 %3 %4 %5")
                     .arg(w->objectName(), text)
                     .arg(w->isHidden())
                     .arg(w->palette().color(QPalette::Window).name(),
                          w->palette().color(QPalette::WindowText).name());
    }
    // Sorting makes the comparison independent of the order in which the widgets are found. The
    // bill's rows are added afterwards, unsorted, so their order does count.
    shown.sort();
    return shown + test::gridRows(*s.bill[0], bill::column::kCount);
}

// A table opened from the plan shows its bill as a fresh read of it shows it, whatever the bill.
TEST_F(SeltableTest, ATableOpenedFromThePlanShowsWhatAReadOfItsBillShows) {
    struct Item {
        double recordid;
        const char* name;
        double price, qty, sent;
    };
    // Each case pairs a stored header with its lines; either may be missing. The member comes last
    // and has a default, so that only the cases for a certain waiter need to name one.
    const struct {
        const char* bill;
        const char* header;  // the bill's stored header, none when empty
        std::vector<Item> items;
        const char* member = "all";  // who may serve the table
    } cases[] = {
        {"none", "", {}},
        {"served with lines",
         "INSERT INTO tables (TableId, ServerName, Guests, billno, \"Time\") VALUES ('A1', 'Sam', "
         "3, 7, '12:00:00')",
         {{1, "Soup", 5, 2, 1}, {2, "Bread", 2.5, 1, 0}}},
        {"printed",
         "INSERT INTO tables (TableId, ServerName, billno, Billprinted) VALUES ('A1', 'Kim', 8, 1)",
         {{1, "Wine", 30, 1, 1}}},
        {"paid",
         "INSERT INTO tables (TableId, ServerName, billno, Billprinted, Billpaid) VALUES ('A1', "
         "'Kim', 9, 1, 1)",
         {{1, "Wine", 30, 1, 1}}},
        {"discounted",
         "INSERT INTO tables (TableId, ServerName, billno, \"Discount%\") VALUES ('A1', 'Sam', 10, "
         "2)",
         {{1, "Soup", 5, 1, 0}}},
        {"without a server",
         "INSERT INTO tables (TableId, billno) VALUES ('A1', 11)",
         {{1, "Soup", 5, 1, 0}}},
        // The stored waiter, time and number stand over what the opening fills in for Kim.
        {"served by another waiter",
         "INSERT INTO tables (TableId, ServerName, Guests, billno, \"Time\") VALUES ('A1', 'Sam', "
         "2, 12, '12:00:00')",
         {{1, "Soup", 5, 2, 1}},
         "Kim"},
        {"a header without lines or time",
         "INSERT INTO tables (TableId, ServerName) VALUES ('A1', 'Sam')",
         {},
         "Kim"},
        {"none, for a waiter", "", {}, "Kim"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bill);
        // Set before the table is touched, because the opening fills in the bill for this waiter.
        screen().serverallowed->setText(c.member);
        // Every case uses A1 on the same screen, so header and lines of the case before must go
        // first.
        shared().execute("DELETE FROM tables");
        shared().execute("DELETE FROM tablecontent");
        if (*c.header) shared().execute(c.header);
        for (const Item& i : c.items) addLine("A1", i.recordid, i.name, i.price, i.qty, i.sent);
        seltable& p = plan();
        p.Command2[1]->click();
        ASSERT_EQ(screen().table->text(), "A1");
        // Taken before the read below, which overwrites the screen. That read and the print check
        // then give the picture the opening has to match.
        const QStringList opened = shownBy(screen());
        screen().readbill(screen().table->text());
        screen().printcheck();
        EXPECT_EQ(opened, shownBy(screen()));
        // Takes away messages of this case, then frees A1 and forgets it as the open table, so
        // that the next touch is a fresh opening.
        boxes();
        screen().unlocktable("A1");
        p.opentable.clear();
    }
}

TEST_F(SeltableTest, ATableHeldElsewhereIsRefused) {
    // Plays the other workstation by writing its lock file by hand. The message must show the name
    // without the quotes and the line end.
    QFile f(sharedFile("a1.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"TILL2\"\r\n");
    f.close();
    seltable& p = plan();
    p.Command2[1]->click();
    EXPECT_EQ(boxes(), QStringList{"Table is currently being used by the Workstation TILL2"});
    EXPECT_TRUE(p.opentable.isEmpty());
}

TEST_F(SeltableTest, TheSwapMovesTheMarkedTablesBill) {
    shared().execute("INSERT INTO tables (TableId, ServerName, billno) VALUES ('A1', 'Sam', 7)");
    addLine("A1", 1, "Soup", 5);
    seltable& p = plan();
    // The answer is set up before the click that asks for it. The first press starts the marking,
    // the second, below, fixes the marked table as the source, and the touch after that picks the
    // target.
    dialogs_.answer(dialogs::Answer::Yes);
    p.Command4->click();
    // A3 is touched first only to show that the red mark moves on to A1 and does not stay on both.
    p.Command2[3]->click();
    p.Command2[1]->click();  // the mark follows the touch
    EXPECT_EQ(colour(p, 1), kRed);
    EXPECT_NE(colour(p, 3), kRed);
    dialogs_.answer(dialogs::Answer::Yes);
    p.Command4->click();
    EXPECT_EQ(p.fromtable, "A1");
    p.Command2[2]->click();
    boxes();
    // The header moves with its number 7 and the line goes along; nothing is left under A1.
    EXPECT_EQ(bills(), "A2#7 | A2:Soup");
    EXPECT_FALSE(p.swapto);
    // The target is held by this workstation, the source let go.
    const QStringList held = locks();
    // A single lock proves both halves: A2 is held and A1 is free. The name counts with or without
    // quotes.
    ASSERT_EQ(held.size(), 1);
    EXPECT_TRUE(held[0] == "a2.txt=TILL1" || held[0] == "a2.txt=\"TILL1\"")
        << held[0].toStdString();
}

}  // namespace
}  // namespace tillora
