// The table plan: its buttons from the stored plan, the refresh's colours, opening a table
// and the two-step swap.
#include "tables/seltable.h"
#include "common/clock/clock.h"
#include "common/db/writehooks.h"
#include "tables/tablestest.h"

namespace tillora {
namespace {

using tables::seltable;

const QColor kWhite(255, 255, 255);
const QColor kCyan(0, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);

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
    static seltable& plan() {
        seltable& p = forms::loaded<seltable>();
        p.show();
        return p;
    }
    static QColor colour(seltable& p, int i) {
        return p.Command2[i]->palette().color(QPalette::Button);
    }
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
    EXPECT_EQ(stored(), "0:A1:1 1:A2:1 2:A3:1");
    const QVariant left = shared().scalar("SELECT \"left\" FROM tablenames WHERE TableId = 'A2'");
    p.hide();
    p.show();
    EXPECT_EQ(shared().scalar("SELECT \"left\" FROM tablenames WHERE TableId = 'A2'"), left);
}

TEST_F(SeltableTest, APlanThatCouldNotBeReadIsNeverWrittenBackOverTheStoredOne) {
    db::writehooks::failReadOn("tablenames");
    seltable& p = plan();
    db::writehooks::reset();
    EXPECT_EQ(p.globcount, 0);
    EXPECT_EQ(stored(), "0:A1:1 1:  :1 2:A2:0 3:A3:1");
    p.hide();
    p.show();  // the next activation reads it and places it as before
    EXPECT_EQ(p.globcount, 3);
    EXPECT_EQ(stored(), "0:A1:1 1:A2:1 2:A3:1");
}

TEST_F(SeltableTest, TheRefreshColoursEachTableByItsBill) {
    shared().execute(
        "INSERT INTO tables (TableId, ServerName, Billpaid, Billprinted, \"Time\") VALUES "
        "('A1', 'Sam', 0, 1, '12:00:00'), ('a3', 'Sam', 1, 1, '12:00:00')");
    clock::set(QDateTime(QDate(2026, 12, 15), QTime(12, 10)));
    seltable& p = plan();
    p.Timer1_Timer();
    EXPECT_EQ(colour(p, 1), kYellow);
    EXPECT_EQ(colour(p, 2), kWhite);
    EXPECT_EQ(colour(p, 3), kGreen);
    shared().execute("UPDATE tables SET Billprinted = 0 WHERE TableId = 'A1'");
    p.Timer1_Timer();
    EXPECT_EQ(colour(p, 1), kCyan);
}

TEST_F(SeltableTest, TouchingATableHoldsItAndOpensItsBill) {
    seltable& p = plan();
    p.Command2[1]->click();
    EXPECT_EQ(locks(), QStringList{"a1.txt=\"TILL1\""});
    EXPECT_EQ(screen().table->text(), "A1");
    EXPECT_EQ(screen().billno->text(), "42");
    EXPECT_TRUE(screen().isVisible());
    p.Command2[3]->click();
    EXPECT_EQ(locks(), QStringList{"a3.txt=\"TILL1\""});
    EXPECT_EQ(p.opentable, "A3");
}

TEST_F(SeltableTest, ATableHeldElsewhereIsRefused) {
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
    dialogs_.answer(dialogs::Answer::Yes);
    p.Command4->click();
    p.Command2[3]->click();
    p.Command2[1]->click();  // the mark follows the touch
    EXPECT_EQ(colour(p, 1), kRed);
    EXPECT_NE(colour(p, 3), kRed);
    dialogs_.answer(dialogs::Answer::Yes);
    p.Command4->click();
    EXPECT_EQ(p.fromtable, "A1");
    p.Command2[2]->click();
    boxes();
    EXPECT_EQ(bills(), "A2#7 | A2:Soup");
    EXPECT_FALSE(p.swapto);
    // The target is held by this workstation, the source let go.
    const QStringList held = locks();
    ASSERT_EQ(held.size(), 1);
    EXPECT_TRUE(held[0] == "a2.txt=TILL1" || held[0] == "a2.txt=\"TILL1\"")
        << held[0].toStdString();
}

}  // namespace
}  // namespace tillora
