// A delivery stopped at each point of its unit of work by a killed process, and deliveries and a
// sale of the same raw product at one moment on two workstations: the stock, its log and the
// item costs are written whole or not at all, and nothing another workstation booked is lost.
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "recording/rules/stocksold.h"
#include "stock/rules/deliveries.h"
#include "stocktest.h"
#include "support/stopchild.h"

namespace tillora {
namespace {

const QDateTime kNoon(QDate(2026, 12, 15), QTime(12, 5, 0));

QString deliver(db::Database shared, const QString& received, const QString& total) {
    return stock::recordDelivery(shared, {"Bun", received, total, "8"}, kNoon) ? "recorded"
                                                                               : "refused";
}

// Four burgers sold at table 12, booked as the payment books them.
QString sell(db::Database shared) {
    db::Transaction unit(shared);
    recording::writestocksold(shared, {test::burgersSold(4)}, "12", "1", kNoon);
    db::writehooks::point("before-commit");
    unit.commit();
    return "sold";
}

// Run by the stop tests in a process of its own: a delivery of 10 buns for 25.00 on the named
// file, killed at the named point.
TEST(DeliveryStopChild, DeliversAndDiesAtThePoint) {
    const QString file = qEnvironmentVariable("TILLORA_STOP_SHARED");
    if (file.isEmpty()) GTEST_SKIP() << "run by the stop tests";
    test::dieAt(qEnvironmentVariable("TILLORA_STOP_POINT"));
    EXPECT_EQ(deliver(db::Database::open(file), "10", "25"), "recorded");
}

class DeliveryStopTest : public test::StockTest {
  protected:
    void SetUp() override {
        test::StockTest::SetUp();
        shared().execute("UPDATE setup SET stockcontrolactive = 1");
        fresh();
    }
    void TearDown() override {
        db::writehooks::reset();
        test::StockTest::TearDown();
    }
    void fresh() {
        for (const char* table : {"bulkstock", "rawlog", "stock"})
            shared().execute(QString("DELETE FROM ") + table);
        raw("Bun", 24, "No", 0.4, 10, "Baker Bros", "B100");
        item("Burger", 10, 3.2, {{"Bun", 1}});
    }
    // Everything a delivery writes: the product, its log and the burger's cost.
    QString state() {
        return (QStringList{product("Bun"), costed("Burger")} + logRows()).join(" / ");
    }
    bool run(const QString& point) {
        return test::runChild(
            "DeliveryStopChild.DeliversAndDiesAtThePoint",
            {{"TILLORA_STOP_SHARED", sharedFile("kel.db")}, {"TILLORA_STOP_POINT", point}});
    }
};

TEST_F(DeliveryStopTest, AKilledDeliveryIsWrittenWholeOrNotAtAll) {
    const QString before = state();
    EXPECT_EQ(deliver(shared(), "10", "25"), "recorded");
    const QString once = state();
    EXPECT_EQ(once.section(" / ", 0, 1), "Bun|34|No|2.5|8|Baker Bros|B100 / 2.5/7.5");
    const QStringList uncommitted{"delivery-stock-raised", "delivery-logged", "before-commit"};
    for (const QString& point : uncommitted + QStringList{"after-shared-commit", ""}) {
        SCOPED_TRACE("killed at " + point.toStdString());
        fresh();
        EXPECT_EQ(run(point), !point.isEmpty());
        EXPECT_EQ(state(), uncommitted.contains(point) ? before : once);
    }
}

TEST_F(DeliveryStopTest, TwoDeliveriesOrADeliveryAndASaleAtOnceAreBothKept) {
    const QString file = sharedFile("kel.db");
    EXPECT_EQ(test::atOnce(
                  file, [](db::Database db) { return deliver(db, "10", "25"); },
                  [](db::Database db) { return deliver(db, "20", "10"); }),
              (QStringList{"recorded", "recorded"}));
    EXPECT_EQ(product("Bun"), "Bun|54|No|0.5|8|Baker Bros|B100");
    EXPECT_EQ(logRows().size(), 2);
    EXPECT_EQ(costed("Burger"), "0.5/9.5");

    fresh();
    EXPECT_EQ(test::atOnce(
                  file, [](db::Database db) { return deliver(db, "10", "25"); }, &sell),
              (QStringList{"recorded", "sold"}));
    EXPECT_EQ(product("Bun"), "Bun|30|No|2.5|8|Baker Bros|B100");
    fresh();
    EXPECT_EQ(test::atOnce(file, &sell, [](db::Database db) { return deliver(db, "10", "25"); }),
              (QStringList{"sold", "recorded"}));
    EXPECT_EQ(product("Bun"), "Bun|30|No|2.5|8|Baker Bros|B100");
}

}  // namespace
}  // namespace tillora
