// The tables a workstation held when it was stopped: their lock files stay on the share, and
// the other workstations are refused them, until that workstation starts again.
#include <signal.h>
#include <unistd.h>

#include <QLockFile>

#include "bill/openbill.h"
#include "startup/getid.h"
#include "startup/splash.h"
#include "tables/otherworkstation.h"
#include "tables/rules/billnumber.h"
#include "tables/rules/tablelock.h"
#include "tables/tablestest.h"

namespace tillora {
namespace {

using test::kShare;
using test::kSharedDb;

// What workstation `me` finds at table `id`: who holds it (taking it, and leaving it again,
// when nobody does) and the lines of its bill.
QString foundAt(const QString& me, const QString& id) {
    const tables::LockCheck lock = tables::openingCheck(kShare, id, me);
    const QString holder = lock.result == tables::LockResult::HeldElsewhere ? lock.holder : "free";
    if (lock.result == tables::LockResult::Taken) tables::releaseLockFile(kShare, id, me);
    const bill::OpenBill b = bill::OpenBill::read(db::Database::open(kSharedDb), id);
    QStringList lines;
    for (const bill::Line& l : b.lines()) lines << l.itemname;
    return holder + " " + lines.join(',');
}

class HeldTablesTest : public test::TablesTest {
  protected:
    void SetUp() override {
        test::TablesTest::SetUp();
        // TILL2 is at table T6.
        ASSERT_EQ(tables::openingCheck(kShare, "T6", "TILL2").result, tables::LockResult::Taken);
    }

    // TILL1, in a process of its own, opens T5 and orders on it, and is in the middle of T7
    // (nothing ordered yet), when it is killed.
    void stoppedAtTables() {
        test::OtherWorkstation till1([] {
            db::Database shared = db::Database::open(kSharedDb);
            for (const char* id : {"T5", "T7"})
                if (tables::openingCheck(kShare, id, "TILL1").result != tables::LockResult::Taken)
                    return QString("not taken");
            bill::OpenBill b("T5");
            bill::Header h;
            h.tableId = "T5";
            h.server = "Sam";
            h.guests = 2;
            h.billno = QString::number(tables::nextBillNumber(shared));
            b.setHeader(h);
            b.save(shared);
            for (const char* item : {"Burger", "Chips"}) {
                bill::NewLine line;
                line.text = item;
                line.origin = "c";
                line.price = Money::fromDouble(9);
                b.addLine(shared, line, bill::TaxMode::Parallel);
            }
            shared.execute("UPDATE tables SET inuse = 1, inuseid = 'TILL1' WHERE TableId = 'T5'");
            ::kill(::getpid(), SIGKILL);
            return QString("not killed");
        });
        EXPECT_TRUE(till1.finish().endsWith("(exit 9)"));
    }
    // The program started as it starts: the first screen, which hands over to the start
    // screen.
    void start() {
        forms::destroyAll();
        forms::instance<startup::getid>().load();
    }
    QString otherWorkstationSees(const QString& id) {
        test::OtherWorkstation till2([id] { return foundAt("TILL2", id); });
        return till2.finish();
    }
};

// The stopped workstation's tables are refused to the others; at its next start it lets them
// go and tells the member, and the bill it kept stays as it was, lines and all. The other
// workstation's table stays held.
TEST_F(HeldTablesTest, TheTablesAStoppedWorkstationHeldAreLetGoAtItsNextStartWithTheirOrders) {
    stoppedAtTables();
    EXPECT_EQ(locks(), QStringList({"t5.txt=\"TILL1\"", "t6.txt=\"TILL2\"", "t7.txt=\"TILL1\""}));
    EXPECT_EQ(otherWorkstationSees("T5"), "TILL1 Burger,Chips");
    const QString stored = bills();

    start();
    EXPECT_EQ(boxes(), QStringList{"Tillora was stopped while this workstation held the tables T5 "
                                   "(bill 42), T7. The tables are free again for every "
                                   "workstation, and their orders are kept as they were."});
    EXPECT_TRUE(forms::instance<startup::splash>().isVisible());
    EXPECT_EQ(locks(), QStringList{"t6.txt=\"TILL2\""});
    EXPECT_EQ(bills(), stored);
    EXPECT_EQ(
        shared().scalar("SELECT inuse || inuseid FROM tables WHERE TableId = 'T5'").toString(),
        "00");
    EXPECT_EQ(otherWorkstationSees("T5"), "free Burger,Chips");
    EXPECT_EQ(otherWorkstationSees("T7"), "free ");

    // Started once more, it has nothing left to let go.
    start();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(locks(), QStringList{"t6.txt=\"TILL2\""});
}

// A second copy started beside a running one ends before it reaches the share: the tables the
// running copy holds stay held.
TEST_F(HeldTablesTest, ASecondCopyLeavesTheTablesOfTheRunningCopyHeld) {
    ASSERT_EQ(tables::openingCheck(kShare, "T5", "TILL1").result, tables::LockResult::Taken);
    QLockFile running(productFile("tillora.lock"));
    ASSERT_TRUE(running.tryLock(0));
    EXPECT_TRUE(ends([this] { start(); }));
    EXPECT_EQ(boxes().size(), 1);  // another copy is running
    EXPECT_EQ(locks(), QStringList({"t5.txt=\"TILL1\"", "t6.txt=\"TILL2\""}));
}

}  // namespace
}  // namespace tillora
