// Item sales by date as the owner prints them: no period chosen, one pick enough for a period
// to today, the question before printing, and the item sold in three completed shifts.
#include "reports/stockvalue.h"

#include "journaltest.h"

namespace tillora {
namespace {

using dialogs::Answer;
using reports::stockvalue;

const QString kImportant =
    "Important\r====================\rPlease select a Starting and Finishing Date and try to "
    "print the Report Again";

class StockvalueTest : public test::JournalTest {
  protected:
    void SetUp() override {
        test::JournalTest::SetUp();
        clock::set(QDateTime(QDate(2026, 12, 9), QTime(22, 0)));
        // Soup sold in three completed shifts of the period, and once before it.
        for (const auto& [day, qty, value] : {std::tuple{"2026-12-04", 9.0, 58.5},
                                              {"2026-12-05", 3.0, 19.5},
                                              {"2026-12-07", 2.0, 13.0},
                                              {"2026-12-09", 4.0, 26.0}})
            shared().execute(
                "INSERT INTO valuestocksales (item, qty, unit, ori, sval, ldate) VALUES ('Soup', "
                "?, 'No', 'MEALS SOLD', ?, ?)",
                {qty, value, QString(day) + " 00:00:00"});
    }
};

TEST_F(StockvalueTest, WithoutAPeriodTheNoticeShowsAndNothingIsAsked) {
    stockvalue& s = open<stockvalue>();
    EXPECT_EQ(s.heading->text(), "Stock Value Sales History");
    EXPECT_FALSE(s.vengrid->isVisible());
    s.Command1->click();
    EXPECT_EQ(boxes(), QStringList{kImportant});
    EXPECT_TRUE(printed().isEmpty());
}

TEST_F(StockvalueTest, OnePickPrintsThePeriodToTodayAfterTheQuestion) {
    stockvalue& s = open<stockvalue>();
    pickStart(s, QDate(2026, 12, 5));
    EXPECT_EQ(s.sdate->text(), "5 Dec 2026");
    EXPECT_EQ(s.fdate->text(), "09 Dec 2026");
    EXPECT_TRUE(boxes().isEmpty());  // a pick reads and shows nothing

    dialogs_.answer(Answer::No);
    s.Command1->click();
    EXPECT_EQ(boxes(), QStringList{stockvalue::kQuestion});
    EXPECT_TRUE(printed().isEmpty());
    EXPECT_EQ(s.sdate->text(), "5 Dec 2026");
    EXPECT_EQ(s.fdate->text(), "09 Dec 2026");

    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    boxes();
    const QStringList texts = printed();
    ASSERT_EQ(texts.size(), 1);
    // The three shifts of the period: 3 + 2 + 4 sold for 58.50.
    EXPECT_EQ(texts[0].count("Soup"), 3) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("Grand total 9 58.50"));

    local().execute("UPDATE setup SET reportprinter = 'nosuch'");
    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    EXPECT_EQ(boxes(), (QStringList{stockvalue::kQuestion,
                                    "There is Nothing to print or a temporary Error has occured, "
                                    "Please try again\rThe report printer nosuch is not "
                                    "installed"}));
}

}  // namespace
}  // namespace tillora
