// The payments of the business: Record Entry's checks, an expense to a supplier with its day
// figure and the supplier's balance, its deletion, each whole or not at all when the process
// is killed at any point, and two workstations paying one supplier at once.
#include "stock/rules/expenses.h"

#include "common/db/recordset.h"
#include "support/stopchild.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using stock::ExpenseDeleted;
using stock::ExpenseEntry;
using stock::ExpenseRecorded;
using stock::ExpenseRefusal;

const QDate kToday(2026, 12, 15);

ExpenseEntry payment(const QString& receiver, const QString& amount = "120",
                     const QDate& day = kToday) {
    return {day, receiver, "Vegetables", amount, "Cheque"};
}

// The work a stop test names, on the shared database.
QString perform(db::Database shared, const QString& work) {
    if (work == "record")
        return stock::recordexpense(shared, payment("fresh farms"), kToday) ==
                       ExpenseRecorded::BalanceRaised
                   ? "raised"
                   : "no supplier";
    if (work == "delete")
        return stock::deleteexpense(shared, 1, kToday) == ExpenseDeleted::Deleted ? "deleted"
                                                                                  : "gone";
    return "no such work";
}

TEST(ExpenseStopChild, WorksAndDiesAtThePoint) {
    const QString file = qEnvironmentVariable("TILLORA_STOP_SHARED");
    if (file.isEmpty()) GTEST_SKIP() << "run by the stop tests";
    test::dieAtStopPoint();
    EXPECT_NE(perform(db::Database::open(file), qEnvironmentVariable("TILLORA_STOP_WORK")),
              "no such work");
}

TEST(ExpenseChecks, RefuseInTheirOrderAndTakeOnlyAnAmountOfMoney) {
    const struct Case {
        ExpenseEntry entry;
        std::optional<ExpenseRefusal> refused;
    } cases[] = {
        {{QDate(), "Fresh Farms", "Eggs", "5", "Cash"}, ExpenseRefusal::NoDate},
        {{kToday, "", "", "", ""}, ExpenseRefusal::NoReceiver},
        {{kToday, "Fresh Farms", "", "", ""}, ExpenseRefusal::NoMethod},
        {{kToday, "Fresh Farms", "", "5", "Cash"}, ExpenseRefusal::NoReason},
        {{kToday, "Fresh Farms", "Eggs", "0.50", "Cash"}, ExpenseRefusal::TooSmall},
        {{kToday, "Fresh Farms", "Eggs", "", "Cash"}, ExpenseRefusal::TooSmall},
        {{kToday, "Fresh Farms", "Eggs", "-20", "Cash"}, ExpenseRefusal::TooSmall},
        {{kToday, "Fresh Farms", "Eggs", "abc", "Cash"}, ExpenseRefusal::NotAnAmount},
        {{kToday, "Fresh Farms", "Eggs", "$20", "Cash"}, ExpenseRefusal::NotAnAmount},
        {{kToday, "Fresh Farms", "Eggs", "12.5kg", "Cash"}, ExpenseRefusal::NotAnAmount},
        {{kToday, "Fresh Farms", "Eggs", "100%", "Cash"}, ExpenseRefusal::NotAnAmount},
        {{kToday, "Fresh Farms", "Eggs", "20.005", "Cash"}, ExpenseRefusal::NotAnAmount},
        {{kToday, "Fresh Farms", "Eggs", "1", "Cash"}, std::nullopt},
        {{kToday, "Fresh Farms", "   ", " 12.5 ", "EFT"}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stock::checkexpense(c.entry), c.refused) << c.entry.amount.toStdString();
    EXPECT_EQ(stock::expenseamount(payment("x", " 12.5 ")), Money::fromCents(1250));
}

class ExpensesTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        fresh();
    }
    void TearDown() override {
        db::writehooks::reset();
        test::WorkstationTest::TearDown();
    }
    // Two cards of one company name (the first is the one paid) and another supplier; the
    // entry 1 of 40.00 recorded last week; today's day figures.
    void fresh() {
        for (const char* table : {"vendorcards", "expenserecords", "profitloss"})
            shared().execute(QString("DELETE FROM ") + table);
        shared().execute("DELETE FROM sqlite_sequence WHERE name = 'expenserecords'");
        shared().execute(
            "INSERT INTO vendorcards (CompanyName, balance) VALUES ('Fresh Farms', 500), "
            "('FRESH FARMS', 10), ('Baker''s Best', NULL)");
        shared().execute(
            "INSERT INTO expenserecords (ldate, rname, reason, amount, method) VALUES "
            "('2026-12-08 00:00:00', 'Fresh Farms', 'Eggs', 40, 'Cash')");
        shared().execute(
            "INSERT INTO profitloss (ldate, totalsales, expensespaid) VALUES "
            "('2026-12-15 00:00:00', 900, 70), ('2026-12-15 00:00:00', NULL, 25)");
    }
    // Everything these units write: the entries, the day figures, the balances.
    QString state() {
        QStringList all;
        for (const char* read :
             {"SELECT id || '|' || ldate || '|' || rname || '|' || reason || '|' || amount || '|' "
              "|| method FROM expenserecords ORDER BY id",
              "SELECT ldate || '|' || coalesce(totalsales, '-') || '|' || coalesce(expensespaid, "
              "'-') FROM profitloss ORDER BY rowid",
              "SELECT CompanyName || '|' || coalesce(balance, '-') FROM vendorcards ORDER BY "
              "rowid"})
            for (db::Recordset rs = db::Recordset::select(shared(), read); !rs.eof(); rs.moveNext())
                all << rs.text(rs.fieldNames().value(0));
        return all.join(" / ");
    }
};

TEST_F(ExpensesTest, AnExpenseToASupplierAndItsDeletion) {
    // Paid with an earlier date typed: the entry has that date, the day figure today's.
    EXPECT_EQ(
        stock::recordexpense(shared(), payment("fresh farms", "120", QDate(2026, 12, 1)), kToday),
        ExpenseRecorded::BalanceRaised);
    EXPECT_EQ(stock::recordexpense(shared(), payment("Baker's Best", "30.5"), kToday),
              ExpenseRecorded::BalanceRaised);
    EXPECT_EQ(state(),
              "1|2026-12-08 00:00:00|Fresh Farms|Eggs|40.0|Cash / "
              "2|2026-12-01 00:00:00|fresh farms|Vegetables|120.0|Cheque / "
              "3|2026-12-15 00:00:00|Baker's Best|Vegetables|30.5|Cheque / "
              "2026-12-15 00:00:00|900.0|70.0 / 2026-12-15 00:00:00|-|25.0 / "
              "2026-12-15 00:00:00|-|120.0 / 2026-12-15 00:00:00|-|30.5 / "
              "Fresh Farms|620.0 / FRESH FARMS|10.0 / Baker's Best|30.5");
    const QStringList listed = [&] {
        QStringList rows;
        for (const stock::ExpenseRow& r : stock::expenselist(shared())) rows << r.cells.join('|');
        return rows;
    }();
    EXPECT_EQ(listed, (QStringList{"3|12/15/2026|Baker's Best|Vegetables|30.50|Cheque",
                                   "1|12/8/2026|Fresh Farms|Eggs|40.00|Cash",
                                   "2|12/1/2026|fresh farms|Vegetables|120.00|Cheque"}));

    // Deleting last week's entry lowers today's first day figure; the balance keeps it.
    EXPECT_EQ(stock::deleteexpense(shared(), 1, kToday), ExpenseDeleted::Deleted);
    EXPECT_TRUE(state().contains("2026-12-15 00:00:00|900.0|30.0 / 2026-12-15 00:00:00|-|25.0"));
    EXPECT_TRUE(state().contains("Fresh Farms|620.0"));
    EXPECT_FALSE(state().startsWith("1|"));
    // Already deleted elsewhere: nothing changes, the day figure is not lowered twice.
    const QString once = state();
    EXPECT_EQ(stock::deleteexpense(shared(), 1, kToday), ExpenseDeleted::Gone);
    EXPECT_EQ(state(), once);
}

TEST_F(ExpensesTest, AReceiverWithoutACardAndDaysWithoutFiguresChangeNothingElse) {
    EXPECT_EQ(stock::recordexpense(shared(), payment("Gone Grocers"), kToday),
              ExpenseRecorded::NoSupplier);
    EXPECT_TRUE(state().contains("2|2026-12-15 00:00:00|Gone Grocers|Vegetables|120.0|Cheque"));
    EXPECT_TRUE(state().contains("2026-12-15 00:00:00|-|120.0"));
    EXPECT_TRUE(state().endsWith("Fresh Farms|500.0 / FRESH FARMS|10.0 / Baker's Best|-"));

    // Today without a day figure: the entry goes, nothing else changes.
    shared().execute("DELETE FROM profitloss");
    EXPECT_EQ(stock::deleteexpense(shared(), 2, kToday), ExpenseDeleted::Deleted);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM profitloss").toInt(), 0);
    // Today's first figure without expenses stays empty.
    shared().execute("INSERT INTO profitloss (ldate, totalsales) VALUES (?, 100)", {kToday});
    EXPECT_EQ(stock::deleteexpense(shared(), 1, kToday), ExpenseDeleted::Deleted);
    EXPECT_TRUE(shared().scalar("SELECT expensespaid FROM profitloss").isNull());
}

// Each unit killed at every point, then tried again: killed before its commit it left
// everything as it was; killed after, it is written whole.
TEST_F(ExpensesTest, AKilledRecordOrDeleteIsWrittenWholeOrNotAtAll) {
    const struct Case {
        const char* work;
        QStringList points;  // before the commit
    } cases[] = {
        {"record", {"expense-written", "profitloss-written", "before-commit"}},
        {"delete", {"expense-deleted", "before-commit"}},
    };
    for (const Case& c : cases) {
        fresh();
        const QString before = state();
        perform(shared(), c.work);
        const QString once = state();
        ASSERT_NE(once, before) << c.work;
        for (const QString& point : c.points + QStringList{"after-shared-commit", ""}) {
            SCOPED_TRACE(std::string(c.work) + " killed at " + point.toStdString());
            fresh();
            EXPECT_EQ(test::runKilled("ExpenseStopChild.WorksAndDiesAtThePoint",
                                      sharedFile("kel.db"), c.work, point),
                      !point.isEmpty());
            EXPECT_EQ(state(), c.points.contains(point) ? before : once);
        }
    }
}

// Two workstations paying one supplier at one moment: both payments reach the balance.
TEST_F(ExpensesTest, TwoWorkstationsPayingOneSupplierAtOnceRaiseItsBalanceByBoth) {
    const auto pay = [](const QString& amount) {
        return [amount](db::Database db) {
            return stock::recordexpense(db, payment("Fresh Farms", amount), kToday) ==
                           ExpenseRecorded::BalanceRaised
                       ? QString("raised")
                       : QString("no supplier");
        };
    };
    db::closeAll();
    EXPECT_EQ(test::atOnce(sharedFile("kel.db"), pay("100"), pay("25")),
              (QStringList{"raised", "raised"}));
    EXPECT_TRUE(state().contains("Fresh Farms|625.0")) << state().toStdString();
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM expenserecords").toInt(), 3);
}

// Two workstations deleting one entry at one moment: one deletes it and lowers today's figure,
// the other finds it gone and lowers nothing.
TEST_F(ExpensesTest, TwoWorkstationsDeletingOneEntryAtOnceLowerTheDayFigureOnce) {
    const auto remove = [](db::Database db) { return perform(db, "delete"); };
    db::closeAll();
    EXPECT_EQ(test::atOnce(sharedFile("kel.db"), remove, remove), (QStringList{"deleted", "gone"}));
    EXPECT_TRUE(state().contains("2026-12-15 00:00:00|900.0|30.0 / 2026-12-15 00:00:00|-|25.0"))
        << state().toStdString();
}

}  // namespace
}  // namespace tillora
