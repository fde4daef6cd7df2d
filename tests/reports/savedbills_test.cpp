// The paid bills journal as the owner uses it: the period listed from the archive, a year of
// bills among them, the sales summary of the period or of every paid bill, and a paid bill
// reprinted by its number, a bill paid in two parts among them, with every answer that is no
// bill number refused.
#include "reports/savedbills.h"

#include <QScrollBar>

#include "common/db/transaction.h"
#include "common/format/messagetext.h"
#include "journaltest.h"

namespace tillora {
namespace {

using reports::savedbills;

class SavedbillsTest : public test::JournalTest {
  protected:
    void SetUp() override {
        test::JournalTest::SetUp();
        // Bill 1045 was paid in two parts at table T1; the day before it, a quick sale.
        paid("2026-12-09", "20:05:00", "T1SPLIT", "Kim", 3, 1045, 45.5);
        paid("2026-12-09", "20:09:00", "T1SPLIT", "Kim", 1, 1045, 34.5);
        paid("2026-12-08", "12:00:00", "CASH SALE", "Sam", 1, 1044, 12.25);
        paid("2026-11-30", "19:00:00", "T4", "Sam", 2, 1001, 60);
    }
    void paid(const QString& day, const QString& time, const QString& table, const QString& staff,
              double guests, double bill, double total) {
        shared().execute(
            "INSERT INTO savedbills (ldate, \"Time\", \"table\", stafftookpay, guests, "
            "billnumber, cashpaid, total) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {day + " 00:00:00", "1899-12-30 " + time, table, staff, guests, bill, total, total});
    }
};

TEST_F(SavedbillsTest, OpeningShowsTheSixHeadersAndAPickListsThePaidBillsOfThePeriod) {
    savedbills& s = open<savedbills>();
    EXPECT_EQ(s.heading->text(), "Sales History");
    EXPECT_EQ(headers(s, 6), (QStringList{"Date", "Time", "Table", "Staff proccessed pay", "Guests",
                                          "Billnumber"}));
    EXPECT_EQ(s.vengrid->formatString(), savedbills::kFormat);
    EXPECT_TRUE(listed(s, 6).isEmpty());
    EXPECT_EQ(s.sdate->text(), "");
    EXPECT_EQ(s.fdate->text(), "");
    EXPECT_FALSE(s.texpense->isVisible());

    pickStart(s, QDate(2026, 12, 1));
    EXPECT_EQ(listed(s, 6), (QStringList{"08-Dec-26|12:00:00 PM|CASH SALE|Sam|1|1044",
                                         "09-Dec-26|8:05:00 PM|T1SPLIT|Kim|3|1045",
                                         "09-Dec-26|8:09:00 PM|T1SPLIT|Kim|1|1045"}));
    EXPECT_EQ(s.vengrid->formatString(), savedbills::kFormat);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(SavedbillsTest, TheSalesSummaryPrintsAtOnceForThePeriodOrForEveryPaidBill) {
    savedbills& s = open<savedbills>();
    // Before any pick: every paid bill, and no question asked.
    s.Command5->click();
    pickStart(s, QDate(2026, 12, 9));
    s.Command5->click();
    const QStringList texts = printed();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].contains("T4")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("Grand total 7 152.25"));
    EXPECT_FALSE(texts[1].contains("T4"));
    EXPECT_FALSE(texts[1].contains("CASH SALE"));
    EXPECT_TRUE(texts[1].contains("Grand total 4 80.00")) << texts[1].toStdString();
    EXPECT_TRUE(boxes().isEmpty());

    // The engine's failure first, then the screen's words.
    local().execute("UPDATE setup SET reportprinter = 'nosuch'");
    s.Command5->click();
    EXPECT_EQ(boxes(),
              QStringList{"The report printer nosuch is not installed There is Nothing to print"});
    EXPECT_EQ(listed(s, 6).size(), 2);
}

TEST_F(SavedbillsTest, ABillIsReprintedByItsNumberWithEveryPartAndOtherAnswersAreRefused) {
    savedbills& s = open<savedbills>();
    // Paid a moment ago, after the screen opened: found without a pick.
    paid("2026-12-15", "10:15:00", "T7", "Sam", 2, 1046, 20);
    struct Case {
        const char* typed;
        bool found;  // printed; else refused with the message, or nothing at all for ""
    } cases[] = {
        {"1045", true},  {"  1045  ", true},     {"1046", true},         {"", false},
        {"12a", false},  {"-5", false},          {"12.5", false},        {"   ", false},
        {"1047", false}, {"1045 or 1=1", false}, {"99999999999", false},
    };
    int prints = 0;
    for (const Case& c : cases) {
        dialogs_.type(c.typed);
        s.Command4->click();
        const QStringList shown = boxes();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown[0], "Please enter the requested Bill Number");
        const bool refused = !c.found && QString(c.typed) != "";
        EXPECT_EQ(shown.mid(1), refused ? QStringList{savedbills::kNotFound} : QStringList{})
            << c.typed;
        if (c.found) ++prints;
        EXPECT_EQ(printed().size(), prints) << c.typed;
    }
    const QStringList texts = printed();
    // Both parts of bill 1045, and nothing of another bill.
    EXPECT_TRUE(texts[0].contains("Bill 1045") || texts[0].contains("1045"));
    EXPECT_EQ(texts[0].count("T1SPLIT"), 2) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("Grand total 4 80.00")) << texts[0].toStdString();
    EXPECT_FALSE(texts[0].contains("CASH SALE"));
    EXPECT_TRUE(texts[2].contains("T7"));
}

// A year of a busy restaurant's paid bills: the list is there at the pick, every bill in it in
// its order, its rows read as they are scrolled to; a row that cannot be read says so.
TEST_F(SavedbillsTest, AYearOfPaidBillsIsListedAtThePickAndItsRowsReadAsTheyAreScrolledTo) {
    const QDate first(2025, 12, 1);
    const int bills = 3000;
    const QString longName = "Maximiliana Longname";
    QStringList expected;
    {
        db::Database shared = this->shared();
        db::Transaction unit(shared);
        for (int i = 0; i < bills; ++i) {
            // Nine bills a day, from the first of December a year ago, one staff name longer.
            const QDate day = first.addDays(i / 9);
            const QString staff = i == bills / 2 ? longName : QString("Sam");
            paid(day.toString("yyyy-MM-dd"), "11:30:00", QString("T%1").arg(i % 12), staff, 2,
                 2000 + i, 20);
            expected << QString("%1|11:30:00 AM|T%2|%3|2|%4")
                            .arg(day.toString("dd-MMM-yy"))
                            .arg(i % 12)
                            .arg(staff)
                            .arg(2000 + i);
        }
        unit.commit();
    }
    savedbills& s = open<savedbills>();
    pickStart(s, first);

    // The bills of SetUp come after the year's last, by their days.
    ASSERT_LT(first.addDays((bills - 1) / 9), QDate(2026, 11, 30));
    expected << "30-Nov-26|7:00:00 PM|T4|Sam|2|1001"
             << "08-Dec-26|12:00:00 PM|CASH SALE|Sam|1|1044"
             << "09-Dec-26|8:05:00 PM|T1SPLIT|Kim|3|1045"
             << "09-Dec-26|8:09:00 PM|T1SPLIT|Kim|1|1045";
    EXPECT_EQ(s.vengrid->rowsWithHeader(), int(expected.size()) + 1);
    EXPECT_TRUE(boxes().isEmpty());
    // The rows far below the first are not read yet.
    EXPECT_EQ(s.vengrid->item(s.vengrid->rowCount() - 1, 0), nullptr);

    // Scrolled to the end, the last bills show.
    QCoreApplication::processEvents();
    s.vengrid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    const int last = s.vengrid->rowCount() - 1;
    ASSERT_NE(s.vengrid->item(last, 0), nullptr);
    EXPECT_EQ(s.vengrid->item(last, 0)->text() + "|" + s.vengrid->item(last, 5)->text(),
              "09-Dec-26|1045");

    // Every row read, each in its order; the column of the long name widened to it.
    EXPECT_EQ(listed(s, 6), expected);
    EXPECT_GE(s.vengrid->columnWidth(3), s.vengrid->fontMetrics().horizontalAdvance(longName));
    EXPECT_TRUE(boxes().isEmpty());

    // Rows that cannot be read say so, once, and stay empty; a new pick lists them again.
    pickStart(s, first.addDays(-1));
    shared().execute("ALTER TABLE savedbills RENAME TO savedbillsaway");
    s.vengrid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(format::unableToCompleteText(""))) << shown[0].toStdString();
    EXPECT_EQ(s.vengrid->textMatrix(1, 0), "");
    shared().execute("ALTER TABLE savedbillsaway RENAME TO savedbills");
    pickStart(s, first);
    EXPECT_EQ(listed(s, 6), expected);
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora
