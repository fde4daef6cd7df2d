// The profit and loss journal: a day's several rows with their empty figures, a period without
// rows, and the period printed with its totals.
#include "reports/profitform.h"

#include "journaltest.h"

namespace tillora {
namespace {

using dialogs::Answer;
using reports::profitform;

// Both tests start from the same five rows, added to whatever the base fixture sets up, so the
// expected figures below can be traced to this one table.
class ProfitformTest : public test::JournalTest {
  protected:
    // The row of the 15th lies one day past the period the first test picks, so its 800.00 shows
    // whether the upper bound holds; it joins the totals only when no period is picked.
    void SetUp() override {
        test::JournalTest::SetUp();
        // Worked by hand for the 10th to the 14th: sales 1500.00, expenses 120.00 + 30.00,
        // wages 400.00; net 950.00.
        for (const auto& [day, sales, expenses, wages] :
             {std::tuple{"2026-12-10", QVariant(1500.0), QVariant(), QVariant()},
              {"2026-12-10", QVariant(), QVariant(120.0), QVariant()},
              {"2026-12-10", QVariant(), QVariant(30.0), QVariant()},
              {"2026-12-14", QVariant(), QVariant(), QVariant(400.0)},
              {"2026-12-15", QVariant(800.0), QVariant(), QVariant()}})
            shared().execute(
                "INSERT INTO profitloss (ldate, totalsales, expensespaid, wagespaid) VALUES (?, "
                "?, ?, ?)",
                {QString(day) + " 00:00:00", sales, expenses, wages});
    }
};

TEST_F(ProfitformTest, ADaysRowsAreListedWithTheirEmptyFiguresAndThePeriodPrinted) {
    profitform& s = open<profitform>();
    EXPECT_EQ(headers(s, 4), (QStringList{"Date", "Sales", "Expense Receipts", "Wages"}));
    EXPECT_FALSE(s.texpense->isVisible());
    // With nothing picked the list stays empty although the table has rows; it fills once the
    // period is picked.
    EXPECT_TRUE(listed(s, 4).isEmpty());
    pickStart(s, QDate(2026, 12, 10));
    pickFinish(s, QDate(2026, 12, 14));
    EXPECT_EQ(listed(s, 4), (QStringList{"10-Dec-26|$1,500.00||", "10-Dec-26||$120.00|",
                                         "10-Dec-26||$30.00|", "14-Dec-26|||$400.00"}));
    EXPECT_EQ(headers(s, 4), (QStringList{"Date", "Sales", "Expense Receipts", "Wages"}));

    // The No comes first so that a declined print would show up as a second text: two questions
    // asked, yet one text printed.
    dialogs_.answer(Answer::No);
    s.Command1->click();
    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    EXPECT_EQ(boxes(), (QStringList{profitform::kQuestion, profitform::kQuestion}));
    const QStringList texts = printed();
    ASSERT_EQ(texts.size(), 1);
    for (const char* expected : {"Profit and Loss", "12/10/2026 to 12/14/2026", "1500.00",
                                 "Grand total 1500.00 150.00 400.00 950.00"})
        EXPECT_TRUE(texts[0].contains(expected)) << expected << "\n" << texts[0].toStdString();
    EXPECT_FALSE(texts[0].contains("800.00"));

    // A period without rows: the headers alone.
    pickStart(s, QDate(2026, 11, 1));
    // Until the finish moves too, the period runs from 1 November to 14 December and still holds
    // rows, so the empty list is checked only after both picks.
    pickFinish(s, QDate(2026, 11, 30));
    EXPECT_TRUE(listed(s, 4).isEmpty());
    EXPECT_EQ(headers(s, 4), (QStringList{"Date", "Sales", "Expense Receipts", "Wages"}));
}

TEST_F(ProfitformTest, PrintingBeforeAnyPickCoversEveryRow) {
    profitform& s = open<profitform>();
    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    boxes();
    const QStringList texts = printed();
    ASSERT_EQ(texts.size(), 1);
    // All five rows count here: sales 1500.00 + 800.00 = 2300.00, less expenses of 150.00 and
    // wages of 400.00, leaves 1750.00.
    EXPECT_TRUE(texts[0].contains("Grand total 2300.00 150.00 400.00 1750.00"))
        << texts[0].toStdString();
}

}  // namespace
}  // namespace tillora
