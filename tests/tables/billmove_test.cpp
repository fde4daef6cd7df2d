// The move of a bill with its lock, between workstations: the target is held before the bill
// moves and the source released after, and two workstations never put two bills on one table.
#include "tables/rules/billmove.h"

#include <QFile>

#include "tables/otherworkstation.h"
#include "tables/rules/tablelock.h"
#include "tables/tablestest.h"

namespace tillora {
namespace {

using tables::LockResult;
using tables::MoveResult;

using test::kSharedDb;

class BillMoveTest : public test::TablesTest {
  protected:
    // Table `id` with a bill of its own, held by `holder`.
    void billOn(const QString& id, const QString& billno, const QString& holder) {
        shared().execute("INSERT INTO tables (TableId, billno) VALUES (?, ?)", {id, billno});
        addLine(id, 1, "Soup of " + id, 6);
        ASSERT_EQ(tables::openingCheck(kShare, id, holder).result, LockResult::Taken);
    }
    tables::MoveOutcome move(const QString& from, const QString& to, const QString& me) {
        return tables::movebill(shared(), kShare, from, to, me);
    }
};

TEST_F(BillMoveTest, TheLockGoesWithTheBillAndATargetThatCannotTakeItKeepsItsLockAsItWas) {
    billOn("T1", "42", "TILL1");
    EXPECT_EQ(move("T1", "T9", "TILL1").result, MoveResult::Moved);
    EXPECT_EQ(bills(), "T9#42 | T9:Soup of T1");
    EXPECT_EQ(locks(), QStringList({"t9.txt=\"TILL1\""}));

    // A target with a bill: the lock this move took for it is let go again.
    billOn("T2", "43", "TILL2");
    tables::releaseLockFile(kShare, "T2", "TILL2");
    EXPECT_EQ(move("T9", "T2", "TILL1").result, MoveResult::TargetInUse);
    EXPECT_EQ(locks(), QStringList({"t9.txt=\"TILL1\""}));
    // One this workstation held already stays held.
    ASSERT_EQ(tables::openingCheck(kShare, "T2", "TILL1").result, LockResult::Taken);
    EXPECT_EQ(move("T9", "T2", "TILL1").result, MoveResult::TargetInUse);
    EXPECT_EQ(locks(), QStringList({"t2.txt=\"TILL1\"", "t9.txt=\"TILL1\""}));

    // Held by another workstation: refused with its name, nothing moves.
    ASSERT_EQ(tables::openingCheck(kShare, "T3", "TILL2").result, LockResult::Taken);
    const tables::MoveOutcome held = move("T9", "T3", "TILL1");
    EXPECT_EQ(held.result, MoveResult::TargetHeld);
    EXPECT_EQ(held.holder, "TILL2");
    EXPECT_EQ(move("T9", "A/B", "TILL1").result, MoveResult::BadId);
    EXPECT_EQ(bills(), "T2#43 T9#42 | T2:Soup of T2 T9:Soup of T1");
    EXPECT_EQ(locks(), QStringList({"t2.txt=\"TILL1\"", "t3.txt=\"TILL2\"", "t9.txt=\"TILL1\""}));
}

TEST_F(BillMoveTest, AMoveThatFailsInTheDatabaseLetsTheTargetGo) {
    billOn("T1", "42", "TILL1");
    // A database that cannot take the whole move (a table of it is missing) takes none of it.
    shared().execute("DROP TABLE modifierdetail");
    EXPECT_THROW(move("T1", "T9", "TILL1"), db::DbError);
    EXPECT_EQ(bills(), "T1#42 | T1:Soup of T1");
    EXPECT_EQ(locks(), QStringList({"t1.txt=\"TILL1\""}));
}

TEST_F(BillMoveTest, TwoWorkstationsMovingOntoOneFreeTableAtOnceLeaveOneBillThere) {
    constexpr int kRounds = 30;
    for (int round = 0; round < kRounds; ++round) {
        shared().execute("DELETE FROM tables");
        shared().execute("DELETE FROM tablecontent");
        for (const char* file : {"t1.txt", "t2.txt", "t9.txt"}) QFile::remove(sharedFile(file));
        billOn("T1", "41", "TILL1");
        billOn("T2", "52", "TILL2");

        test::OtherWorkstation till2(
            [] {
                db::Database shared = db::Database::open(kSharedDb);
                return QString::number(
                    int(tables::movebill(shared, kShare, "T2", "T9", "TILL2").result));
            },
            true);
        ASSERT_TRUE(till2.started());
        till2.open();
        const MoveResult mine = move("T1", "T9", "TILL1").result;
        const QString theirs = till2.finish();

        const bool iWon = mine == MoveResult::Moved;
        const QString moved = QString::number(int(MoveResult::Moved));
        ASSERT_NE(iWon, theirs == moved) << round << " " << theirs.toStdString();
        const QString loser = iWon ? theirs : QString::number(int(mine));
        EXPECT_TRUE(loser == QString::number(int(MoveResult::TargetHeld)) ||
                    loser == QString::number(int(MoveResult::TargetInUse)))
            << round << " " << loser.toStdString();
        if (iWon) {
            EXPECT_EQ(bills(), "T2#52 T9#41 | T2:Soup of T2 T9:Soup of T1") << round;
            EXPECT_EQ(locks(), QStringList({"t2.txt=\"TILL2\"", "t9.txt=\"TILL1\""})) << round;
        } else {
            EXPECT_EQ(bills(), "T1#41 T9#52 | T1:Soup of T1 T9:Soup of T2") << round;
            EXPECT_EQ(locks(), QStringList({"t1.txt=\"TILL1\"", "t9.txt=\"TILL2\""})) << round;
        }
    }
}

}  // namespace
}  // namespace tillora
