// The ingredient usage journal as the owner uses it: the raw stock log of a period with its uses
// and deliveries, the whole log with Show all, and the period or the whole log printed after the
// question.
#include "reports/ingrediant.h"

#include "journaltest.h"

namespace tillora {
namespace {

using dialogs::Answer;
using reports::ingrediant;

class IngrediantTest : public test::JournalTest {
  protected:
    void SetUp() override {
        test::JournalTest::SetUp();
        // As the recording logs them: one use row a product and a day, its quantity the sum of
        // that day's uses (1.25 + 0.5 of flour on the 9th); a delivery has no use.
        shared().execute(
            "INSERT INTO rawlog (ldate, ltime, ProductName, addqty, remqty, comment, unit) VALUES "
            "('2026-11-20 00:00:00', '1899-12-30 09:00:00', 'Milk', NULL, 2, 'Used on Table T2', "
            "'L'), "
            "('2026-12-09 00:00:00', '1899-12-30 08:00:00', 'Flour', 25, NULL, 'Raw Stock "
            "entered', 'KG'), "
            "('2026-12-09 00:00:00', '1899-12-30 13:10:00', 'Flour', NULL, 1.75, 'Used on Table "
            "T1', 'KG')");
    }
};

TEST_F(IngrediantTest, APeriodListsItsUsesAndDeliveriesAndShowAllTheWholeLog) {
    ingrediant& s = open<ingrediant>();
    EXPECT_EQ(s.heading->text(), "Ingrediants Sales History");
    EXPECT_EQ(headers(s, 5),
              (QStringList{"Barcode(ID)", "Date sold", "Time Sold", "Productname", "Qty sold"}));
    EXPECT_TRUE(listed(s, 5).isEmpty());

    pickStart(s, QDate(2026, 12, 1));
    EXPECT_EQ(listed(s, 5),
              (QStringList{"2|09-Dec-26|8:00:00 AM|Flour|", "3|09-Dec-26|1:10:00 PM|Flour|1.75"}));
    s.Command2->click();
    EXPECT_EQ(s.sdate->text(), "");
    EXPECT_EQ(s.fdate->text(), "");
    EXPECT_EQ(listed(s, 5).size(), 3);
    EXPECT_EQ(listed(s, 5)[0], "1|20-Nov-26|9:00:00 AM|Milk|2.00");
    EXPECT_EQ(s.vengrid->formatString(), ingrediant::kFormat);
}

TEST_F(IngrediantTest, TheReportCoversThePeriodOrAfterShowAllTheWholeLog) {
    ingrediant& s = open<ingrediant>();
    pickStart(s, QDate(2026, 12, 1));
    dialogs_.answer(Answer::No);
    s.Command1->click();
    EXPECT_EQ(boxes(), QStringList{ingrediant::kQuestion});
    EXPECT_TRUE(printed().isEmpty());
    EXPECT_EQ(listed(s, 5).size(), 2);

    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    s.Command2->click();
    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    boxes();
    const QStringList texts = printed();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_FALSE(texts[0].contains("Milk")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("Total Flour 1.75 25"));
    EXPECT_TRUE(texts[1].contains("Milk"));

    local().execute("UPDATE setup SET reportprinter = 'nosuch'");
    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    EXPECT_EQ(boxes(), (QStringList{ingrediant::kQuestion,
                                    "There is Nothing to print or a temporarily Error has "
                                    "occured, Please try again\rThe report printer nosuch is not "
                                    "installed"}));
}

}  // namespace
}  // namespace tillora
