// The rules of opening a table on the order screen, without the screen: its lock, the table
// let go when another is opened, the bill's number and its header.
#include "orderentry/rules/ordersession.h"

#include <QFile>

#include "common/db/database.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using orderentry::OpenedHeader;
using orderentry::OrderSession;
using tables::LockResult;

// The shared folder as a workstation of the host "HOST" names it.
using test::kShare;

class TableSessionTest : public test::WorkstationTest {
  protected:
    QByteArray lock(const QString& table) const {
        QFile f(sharedFile(table.toLower() + ".txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    void writeLock(const QString& table, const QByteArray& bytes) {
        QFile f(sharedFile(table.toLower() + ".txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

// A free table is taken; an empty file left over by a stop, or this workstation's own lock, is
// taken over; another workstation's lock refuses the table and stays.
TEST_F(TableSessionTest, OpeningATableTakesItsLockOrTakesOverALeftOverOne) {
    struct Case {
        const char* table;
        QByteArray before;  // "<none>": no lock file
        LockResult result;
        QByteArray after;
    } cases[] = {
        {"T1", "<none>", LockResult::Taken, "\"TILL1\"\r\n"},
        {"T2", "", LockResult::Taken, "\"TILL1\"\r\n"},
        {"T3", "\"till1\"\r\n", LockResult::AlreadyMine, "\"till1\"\r\n"},
        {"T4", "\"TILL2\"\r\n", LockResult::HeldElsewhere, "\"TILL2\"\r\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.table);
        if (k.before != "<none>") writeLock(k.table, k.before);
        const tables::LockCheck check = OrderSession::take(kShare, k.table, "TILL1");
        EXPECT_EQ(check.result, k.result);
        EXPECT_EQ(lock(k.table), k.after);
    }
    EXPECT_EQ(OrderSession::take(kShare, "../T1", "TILL1").result, LockResult::BadId);
}

// The table opened before is let go once another is opened, never the same one in another
// case; letting go removes this workstation's lock and the bill's in-use marks.
TEST_F(TableSessionTest, TheTableOpenedBeforeIsLetGoWhenAnotherIsOpened) {
    OrderSession session;
    EXPECT_EQ(session.moveto("T1"), std::nullopt);
    EXPECT_EQ(session.moveto(" t1 "), std::nullopt);
    EXPECT_EQ(session.moveto("T2"), std::optional<QString>(" t1 "));
    EXPECT_EQ(session.held(), "T2");

    shared().execute("INSERT INTO tables (TableId, inuse, inuseid) VALUES ('T2', 1, 'TILL1')");
    ASSERT_EQ(OrderSession::take(kShare, "T2", "TILL1").result, LockResult::Taken);
    db::Database db = shared();
    OrderSession::release(db, kShare, "T2", "TILL1");
    EXPECT_EQ(lock("T2"), "<none>");
    EXPECT_EQ(shared().scalar("SELECT inuseid FROM tables WHERE TableId = 'T2'").toString(), "0");
}

// A bill without lines draws the next number from the shared database, which is opened only
// then; a bill with lines keeps its number; a number that reads as nothing is 1.
TEST_F(TableSessionTest, ANewBillDrawsTheNextNumberAndABillWithLinesKeepsItsOwn) {
    shared().execute("UPDATE setup SET billno = 41");
    int opened = 0;
    const auto database = [&] {
        ++opened;
        return shared();
    };
    EXPECT_EQ(OrderSession::billnumber(false, "", database), "42");
    EXPECT_EQ(OrderSession::billnumber(false, "7", database), "43");
    EXPECT_EQ(OrderSession::billnumber(true, "17", database), "17");
    EXPECT_EQ(OrderSession::billnumber(true, "", database), "1");
    EXPECT_EQ(OrderSession::billnumber(true, "x", database), "1");
    EXPECT_EQ(opened, 2);
}

TEST_F(TableSessionTest, TheHeaderOfABillOpenedNamesItsServerAndAQuickSaleIsACashSaleForOne) {
    const QTime now(9, 30);
    const OpenedHeader cash = OrderSession::completeheader("CS-TILL1", false, "all", now);
    EXPECT_TRUE(cash.cashsale);
    EXPECT_EQ(cash.starttime, now);
    EXPECT_EQ(cash.server, std::nullopt);

    const OpenedHeader table = OrderSession::completeheader("T1", true, "Sam", now);
    EXPECT_FALSE(table.cashsale);
    EXPECT_EQ(table.starttime, std::nullopt);
    EXPECT_EQ(table.server, std::optional<QString>("Sam"));
    EXPECT_EQ(OrderSession::completeheader("T1", true, " all ", now).server, std::nullopt);
    EXPECT_EQ(orderentry::quickSaleId("TILL1"), "CS-TILL1");
}

}  // namespace
}  // namespace tillora
