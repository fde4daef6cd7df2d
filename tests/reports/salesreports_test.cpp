// The sales journals' reports on a year of records, printed on the report printer's spool and
// read back as text: the periods they select and the totals, worked out by hand.
#include <gtest/gtest.h>

#include "common/devices/spoolfiles.h"
#include "reports/runreport.h"
#include "support/fixture.h"
#include "support/pdftext.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using reports::Selection;

// Each test prints a report with `printed`, which goes through the real report run and the spool,
// then picks one total line out of the text with `line`. The records are the same for every test,
// so a row added in SetUp can change the totals worked out in several of them.
class SalesReportsTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        // The report header is read from the shared set-up row, so it is given a known name before
        // anything prints.
        shared().execute("UPDATE setup SET header1 = 'CAFE ROMA'");
        // A year's paid bills; bill 200 was paid in two parts.
        shared().execute(
            "INSERT INTO savedbills (ldate, \"Time\", \"table\", stafftookpay, guests, "
            "billnumber, cashpaid, cardpaid, food, drinks, tips, total, approvno) VALUES "
            "('2026-01-15 00:00:00', '1899-12-30 12:30:00', 'T1', 'Sam', 2, 100, 30, 0, 30, 0, "
            "0, 30, NULL), "
            "('2026-06-30 00:00:00', '1899-12-30 20:05:00', 'T2SPLIT', 'Kim', 4, 200, 20, 25.5, "
            "40, 5.5, 2, 45.5, 'A77'), "
            "('2026-06-30 00:00:00', '1899-12-30 20:09:00', 'T2SPLIT', 'Kim', 0, 200, 0, 34.5, "
            "30, 4.5, 0, 34.5, 'A78'), "
            "('2026-12-31 00:00:00', '1899-12-30 23:55:00', 'CASH SALE', 'Sam', 1, 300, 12.25, "
            "0, 12.25, 0, 0, 12.25, NULL)");
        // The rows sit on both edges of March: Lager on the 31st belongs to the month, the nine
        // Soups of 1 April do not.
        shared().execute(
            "INSERT INTO valuestocksales (item, qty, unit, ori, sval, ldate) VALUES "
            "('Soup', 3, 'No', 'MEALS SOLD', 19.5, '2026-03-01 00:00:00'), "
            "('Soup', 2, 'No', 'MEALS SOLD', 13, '2026-03-02 00:00:00'), "
            "('Lager', 5, 'No', 'BEER SOLD', 30, '2026-03-31 00:00:00'), "
            "('Soup', 9, 'No', 'MEALS SOLD', 58.5, '2026-04-01 00:00:00')");
        // A delivery fills addqty and a use fills remqty, the other column staying NULL. The Milk
        // of May lies outside the February period the test selects.
        shared().execute(
            "INSERT INTO rawlog (ldate, ltime, ProductName, addqty, remqty, comment, unit) VALUES "
            "('2026-02-01 00:00:00', '1899-12-30 08:00:00', 'Flour', 25, NULL, 'Raw Stock "
            "entered', 'KG'), "
            "('2026-02-02 00:00:00', '1899-12-30 13:00:00', 'Flour', NULL, 1.5, 'Used on Table "
            "T1', 'KG'), "
            "('2026-02-03 00:00:00', '1899-12-30 13:00:00', 'Flour', NULL, 2.25, 'Used on Table "
            "T4', 'KG'), "
            "('2026-02-03 00:00:00', '1899-12-30 13:00:00', 'Milk', NULL, 0.5, 'Used on Table "
            "T4', 'L'), "
            "('2026-05-01 00:00:00', '1899-12-30 13:00:00', 'Milk', NULL, 9, 'Used on Table T4', "
            "'L')");
    }
    // The report printed, as text.
    QString printed(const QString& file, const Selection& selection) {
        // A failed run is recorded with EXPECT, because the ASSERT macros of GoogleTest return
        // without a value and cannot stand in a function that returns one. The empty spool is
        // therefore caught by hand below.
        const reports::Result r = reports::runreport({file, selection, {}});
        EXPECT_EQ(r.outcome, reports::Outcome::Printed) << r.description.toStdString();
        const QList<devices::SpoolEntry> spool = devices::readSpool("report");
        if (spool.isEmpty()) return {};
        // The last spool entry is taken, so a second report printed within one test is the one
        // read back.
        return test::pdfText(spool.last().bytes);
    }
    // The words of the line that begins with `start`; a whole quantity's point ("5.") read as
    // the quantity.
    static QStringList line(const QString& text, const QString& start) {
        // The first matching line wins, and blanks before it are ignored. `start` must be long
        // enough to tell the totals apart, as "Total Flour" does from "Total Milk".
        for (const QString& l : text.split('\n'))
            if (l.trimmed().startsWith(start)) {
                QStringList w = test::words(l);
                // "5." becomes "5", while "32.25" is left as it is. The size check keeps a word
                // that is only a point from becoming empty.
                for (QString& word : w)
                    if (word.size() > 1 && word.endsWith('.')) word.chop(1);
                return w;
            }
        // No such line gives an empty list, so the comparison in the test fails and shows the
        // words it expected.
        return {};
    }
};

TEST_F(SalesReportsTest, TheSalesSummaryTotalsThePaidBillsOfThePeriodOrOfAll) {
    // June to December leaves out bill 100 of January. Guests are 4 + 0 + 1 = 5, cash 20 + 0 +
    // 12.25 = 32.25, card 25.5 + 34.5 = 60 and the total 45.5 + 34.5 + 12.25 = 92.25. The tips of
    // 2 have their own column and are not part of the total.
    QString text = printed("salessummery.rpt",
                           Selection::days("ldate", QDate(2026, 6, 1), QDate(2026, 12, 31)));
    EXPECT_TRUE(text.contains("Sales Summary")) << text.toStdString();
    EXPECT_FALSE(text.contains("1/15/2026"));
    // Guests, cash, card, cheque, voucher, account, tips and the bills' total.
    EXPECT_EQ(line(text, "Grand total"), QStringList({"Grand", "total", "5", "32.25", "60.00",
                                                      "0.00", "0.00", "0.00", "2.00", "92.25"}));
    // Without a period bill 100 comes in too: 2 guests more make 7, and its 30 in cash lifts the
    // cash to 62.25 and the total to 122.25.
    text = printed("salessummery.rpt", Selection::all());
    EXPECT_EQ(line(text, "Grand total"), QStringList({"Grand", "total", "7", "62.25", "60.00",
                                                      "0.00", "0.00", "0.00", "2.00", "122.25"}));
}

TEST_F(SalesReportsTest, ABillReprintCoversEveryPartOfTheBill) {
    const QString text =
        printed("billreprint.rpt", Selection::equal("billnumber", 200, "Bill 200"));
    EXPECT_TRUE(text.contains("Bill 200"));
    // Each part has its own approval number, so finding both shows that neither row was dropped.
    EXPECT_TRUE(text.contains("A77") && text.contains("A78")) << text.toStdString();
    EXPECT_FALSE(text.contains("CASH SALE"));
    // Guests, cash, card, cheque, voucher, account, food, drinks, tips, total.
    EXPECT_EQ(line(text, "Grand total"),
              QStringList({"Grand", "total", "4", "20.00", "60.00", "0.00", "0.00", "0.00", "70.00",
                           "10.00", "2.00", "80.00"}));
}

TEST_F(SalesReportsTest, ItemSalesByDateTotalEachSalesGroupOfThePeriod) {
    const QString text = printed("stockdailysales.rpt",
                                 Selection::days("ldate", QDate(2026, 3, 1), QDate(2026, 3, 31)));
    EXPECT_EQ(line(text, "Total BEER SOLD"), QStringList({"Total", "BEER", "SOLD", "5", "30.00"}))
        << text.toStdString();
    // Soup was sold on two days of March: 3 + 2 = 5 pieces for 19.5 + 13 = 32.50. With the 5
    // Lagers for 30 the grand total is 10 and 62.50.
    EXPECT_EQ(line(text, "Total MEALS SOLD"),
              QStringList({"Total", "MEALS", "SOLD", "5", "32.50"}));
    EXPECT_EQ(line(text, "Grand total"), QStringList({"Grand", "total", "10", "62.50"}));
}

TEST_F(SalesReportsTest, IngredientSalesTotalEachProductsUsesAndDeliveries) {
    const QString text = printed("ingrediantqty.rpt",
                                 Selection::days("ldate", QDate(2026, 2, 1), QDate(2026, 2, 28)));
    // The uses come before the deliveries: 1.5 + 2.25 = 3.75 used and 25 delivered. Milk had no
    // delivery in the period, and its NULLs must total to 0, not to a blank.
    EXPECT_EQ(line(text, "Total Flour"), QStringList({"Total", "Flour", "3.75", "25"}))
        << text.toStdString();
    EXPECT_EQ(line(text, "Total Milk"), QStringList({"Total", "Milk", "0.5", "0"}));
    EXPECT_EQ(line(text, "Grand total"), QStringList({"Grand", "total", "4.25", "25"}));
}

}  // namespace
}  // namespace tillora
