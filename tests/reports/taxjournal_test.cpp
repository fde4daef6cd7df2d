// The journal frame as the owner meets it, on the tax journal: the headers before the first
// pick, the boxes' forms after each pick, the period listed with both its days, the total and
// its failure rule, the calendars, the period printed in detail and in summary, and a
// reopening that forgets the period.
#include "reports/taxjournalform.h"

#include "common/db/writehooks.h"
#include "journaltest.h"

namespace tillora {
namespace {

using dialogs::Answer;
using reports::taxjournalform;

class TaxJournalTest : public test::JournalTest {
  protected:
    void SetUp() override {
        test::JournalTest::SetUp();
        // Worked by hand: 5 to 9 December holds 10.00 + 2.50 + 1234.50 = 1247.00 (GST
        // 1244.50, PST 2.50); the whole table 1257.00.
        for (const auto& [day, tax, value, bill] : {std::tuple{"2026-12-04", "GST", 3.0, 1001},
                                                    {"2026-12-05", "GST", 10.0, 1010},
                                                    {"2026-12-05", "PST", 2.5, 1011},
                                                    {"2026-12-09", "GST", 1234.5, 1050},
                                                    {"2026-12-10", "GST", 7.0, 1060}})
            shared().execute(
                "INSERT INTO taxcollected (datecollected, taxname, \"Value\", billnumber) VALUES "
                "(?, ?, ?, ?)",
                {QString(day) + " 00:00:00", tax, value, bill});
    }
};

TEST_F(TaxJournalTest, OpeningShowsTheHeadersAloneAndAPickListsThePeriodToToday) {
    taxjournalform& s = open<taxjournalform>();
    EXPECT_EQ(s.heading->text(), "Collected Tax Journal");
    EXPECT_EQ(s.tlabel->text(), "Total Tax Collect for the selected Period");
    EXPECT_EQ(headers(s, 4), (QStringList{"Date", "Billnumber", "taxname", "Tax Value"}));
    EXPECT_EQ(s.vengrid->formatString(), taxjournalform::kOpeningFormat);
    EXPECT_TRUE(listed(s, 4).isEmpty());
    EXPECT_EQ(s.texpense->text(), "");
    EXPECT_EQ(s.sdate->text(), "");
    EXPECT_EQ(s.fdate->text(), "");
    EXPECT_FALSE(s.sMonthView->isVisible() || s.fMonthView->isVisible());
    EXPECT_TRUE(s.sdate->isReadOnly() && s.fdate->isReadOnly());

    // A first pick on the start calendar: the finishing box becomes today, and the period runs
    // from the picked day to today.
    pickStart(s, QDate(2026, 12, 9));
    EXPECT_EQ(s.sdate->text(), "9 Dec 2026");
    EXPECT_EQ(s.fdate->text(), "15 Dec 2026");
    EXPECT_FALSE(s.sMonthView->isVisible());
    EXPECT_EQ(headers(s, 4), (QStringList{"Date", "Last #", "taxname", "Tax Value"}));
    EXPECT_EQ(listed(s, 4),
              (QStringList{"09-Dec-26|1050|GST|$1,234.50", "10-Dec-26|1060|GST|$7.00"}));
    // The total has no thousands separator and a dollar sign of its own.
    EXPECT_EQ(s.texpense->text(), "$1241.50");
}

TEST_F(TaxJournalTest, TheBoxFormsAndThePeriodFollowEachPick) {
    locale::Settings pounds;
    pounds.currencySymbol = "£";
    locale::set(pounds);
    taxjournalform& s = open<taxjournalform>();
    // A first pick on the finishing calendar sets the start box to today first.
    pickFinish(s, QDate(2026, 12, 9));
    EXPECT_EQ(s.sdate->text(), "15 Dec 2026");
    EXPECT_EQ(s.fdate->text(), "09 Dec 2026");
    // A start after the finish is not corrected, and lists nothing.
    EXPECT_TRUE(listed(s, 4).isEmpty());
    EXPECT_EQ(s.texpense->text(), "0");

    pickStart(s, QDate(2026, 12, 5));
    EXPECT_EQ(s.sdate->text(), "5 Dec 2026");
    EXPECT_EQ(s.fdate->text(), "09 Dec 2026");
    // Both the start day and the finishing day are in the period; one day with two taxes
    // gives two rows; the list's money is in the workstation's currency, the total in dollars.
    EXPECT_EQ(listed(s, 4), (QStringList{"05-Dec-26|1010|GST|£10.00", "05-Dec-26|1011|PST|£2.50",
                                         "09-Dec-26|1050|GST|£1,234.50"}));
    EXPECT_EQ(s.texpense->text(), "$1247.00");

    pickFinish(s, QDate(2026, 12, 5));
    EXPECT_EQ(s.texpense->text(), "$12.50");
    // A period without rows: nothing listed, the total "0".
    pickStart(s, QDate(2026, 11, 1));
    pickFinish(s, QDate(2026, 11, 30));
    EXPECT_TRUE(listed(s, 4).isEmpty());
    EXPECT_EQ(s.texpense->text(), "0");
    EXPECT_EQ(headers(s, 4), (QStringList{"Date", "Last #", "taxname", "Tax Value"}));
}

TEST_F(TaxJournalTest, ACalendarOpensOnTodayAndAPickHidesItAlone) {
    taxjournalform& s = open<taxjournalform>();
    pickStart(s, QDate(2026, 12, 5));
    pickFinish(s, QDate(2026, 12, 9));
    QTest::mouseClick(s.sdate, Qt::LeftButton);
    QTest::mouseClick(s.fdate, Qt::LeftButton);
    // Both open at once, each on today whatever its box holds.
    EXPECT_TRUE(s.sMonthView->isVisible() && s.fMonthView->isVisible());
    EXPECT_EQ(s.sMonthView->selectedDate(), QDate(2026, 12, 15));
    EXPECT_EQ(s.fMonthView->selectedDate(), QDate(2026, 12, 15));
    emit s.fMonthView->clicked(QDate(2026, 12, 10));
    EXPECT_TRUE(s.sMonthView->isVisible());
    EXPECT_FALSE(s.fMonthView->isVisible());
    EXPECT_EQ(s.fdate->text(), "10 Dec 2026");
}

TEST_F(TaxJournalTest, BothReportsPrintTheBoxesPeriodAfterTheirQuestion) {
    taxjournalform& s = open<taxjournalform>();
    // Before any pick: no formula, every row of the table.
    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    EXPECT_EQ(boxes(), QStringList{taxjournalform::kDetailedQuestion});
    ASSERT_EQ(printed().size(), 1);
    EXPECT_TRUE(printed()[0].contains("Grand total 1257.00")) << printed()[0].toStdString();
    EXPECT_EQ(s.periodformula("{taxcollected.datecollected}"), std::nullopt);

    pickStart(s, QDate(2026, 12, 5));
    pickFinish(s, QDate(2026, 12, 9));
    EXPECT_EQ(s.periodformula("{taxcollected.datecollected}"),
              "{taxcollected.datecollected} in Date(2026, 12, 05) to Date (2026, 12, 09)");
    // No prints nothing, for either report.
    for (QPushButton* b : {s.Command1.data(), s.Command4.data()}) {
        dialogs_.answer(Answer::No);
        b->click();
    }
    EXPECT_EQ(boxes(),
              (QStringList{taxjournalform::kDetailedQuestion, taxjournalform::kSummaryQuestion}));
    EXPECT_EQ(printed().size(), 1);

    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    dialogs_.answer(Answer::Yes);
    s.Command4->click();
    boxes();
    const QStringList texts = printed();
    ASSERT_EQ(texts.size(), 3);
    const QString& detailed = texts[1];
    for (const char* expected : {"CAFE ROMA", "Collected Tax Journal", "12/5/2026 to 12/9/2026",
                                 "1010 GST 10.00", "1050 GST 1234.50", "Total GST 1244.50",
                                 "1011 PST 2.50", "Total PST 2.50", "Grand total 1247.00"})
        EXPECT_TRUE(detailed.contains(expected)) << expected << "\n" << detailed.toStdString();
    EXPECT_FALSE(detailed.contains("1001") || detailed.contains("1060"));
    const QString& summary = texts[2];
    for (const char* expected :
         {"Collected Tax Summary", "GST 1244.50", "PST 2.50", "Grand total 1247.00"})
        EXPECT_TRUE(summary.contains(expected)) << expected << "\n" << summary.toStdString();
    EXPECT_FALSE(summary.contains("1010"));
}

TEST_F(TaxJournalTest, AListThatCannotBeReadIsToldAndTheListStaysAsItWas) {
    taxjournalform& s = open<taxjournalform>();
    pickStart(s, QDate(2026, 12, 5));
    const QStringList before = listed(s, 4);
    ASSERT_FALSE(before.isEmpty());
    db::writehooks::failReadOn("taxcollected");
    pickFinish(s, QDate(2026, 12, 9));
    db::writehooks::reset();
    const QStringList told = boxes();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("Tillora was unable to complete the task"))
        << told[0].toStdString();
    EXPECT_EQ(listed(s, 4), before);
    // The screen stays usable: the next pick reads again.
    pickFinish(s, QDate(2026, 12, 5));
    EXPECT_EQ(s.texpense->text(), "$12.50");
}

TEST_F(TaxJournalTest, ADatabaseMadeBeforeTheTaxReportsIndexGainsItWhenTheJournalOpens) {
    shared().execute("DROP INDEX taxcollected_taxname");
    open<taxjournalform>();
    EXPECT_EQ(shared()
                  .scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = "
                          "'taxcollected_taxname'")
                  .toInt(),
              1);
}

TEST_F(TaxJournalTest, ADatabaseMadeBeforeTheJournalsDayIndexesGainsThemWhenAJournalOpens) {
    const QStringList indexes = {
        "savedbills_ldate",           "expenserecords_ldate",  "zread_ldate", "profitloss_ldate",
        "taxcollected_datecollected", "valuestocksales_ldate", "rawlog_ldate"};
    for (const QString& index : indexes) shared().execute("DROP INDEX " + index);
    open<taxjournalform>();
    for (const QString& index : indexes)
        EXPECT_EQ(shared()
                      .scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND "
                              "name = ?",
                              {index})
                      .toInt(),
                  1)
            << index.toStdString();
}

TEST_F(TaxJournalTest, ExitForgetsThePeriod) {
    taxjournalform& s = open<taxjournalform>();
    pickStart(s, QDate(2026, 12, 5));
    ASSERT_FALSE(listed(s, 4).isEmpty());
    s.Command3->click();
    EXPECT_FALSE(s.isLoaded());
    taxjournalform& again = open<taxjournalform>();
    EXPECT_EQ(again.sdate->text(), "");
    EXPECT_EQ(again.fdate->text(), "");
    EXPECT_EQ(again.texpense->text(), "");
    EXPECT_TRUE(listed(again, 4).isEmpty());
    EXPECT_EQ(headers(again, 4), (QStringList{"Date", "Billnumber", "taxname", "Tax Value"}));
    EXPECT_EQ(again.periodformula("{taxcollected.datecollected}"), std::nullopt);
}

}  // namespace
}  // namespace tillora
