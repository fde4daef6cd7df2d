// The end-of-shift count history: its own box rules and picks, the date check after a start
// pick, the Z-reads in their stored order, the total of the balances in red or green after
// each read, and the period printed.
#include "reports/zreadtrace.h"

#include "journaltest.h"

namespace tillora {
namespace {

using dialogs::Answer;
using reports::zreadtrace;

class ZreadTraceTest : public test::JournalTest {
  protected:
    void SetUp() override {
        test::JournalTest::SetUp();
        // Worked by hand: the 5th -5.00 + 2.50 = -2.50; the 7th to the 9th 3.00 - 3.00 = 0;
        // the 5th to the 15th -2.50.
        for (const auto& [day, time, staff, balance, station] :
             {std::tuple{"2026-12-05", "22:10:00", "Ann", -5.0, "TILL2"},
              {"2026-12-05", "21:40:00", "Kim", 2.5, "TILL1"},
              {"2026-12-07", "22:00:00", "Ann", 3.0, "TILL1"},
              {"2026-12-09", "22:30:00", "Kim", -3.0, "TILL1"},
              {"2026-11-20", "22:00:00", "Kim", 100.0, "TILL1"}})
            shared().execute(
                "INSERT INTO zread (ldate, timedone, staffdone, balance, workstationid, cashpaid) "
                "VALUES (?, ?, ?, ?, ?, 50)",
                {QString(day) + " 00:00:00", QString("1899-12-30 ") + time, staff, balance,
                 station});
    }
    static QString colours(const zreadtrace& s) {
        const QPalette p = s.texpense->palette();
        return p.color(QPalette::Window).name() + " on " + p.color(QPalette::WindowText).name();
    }
};

TEST_F(ZreadTraceTest, AStartPickIsCheckedAndTheTotalIsRedOrGreen) {
    zreadtrace& s = open<zreadtrace>();
    EXPECT_EQ(s.vengrid->formatString(), zreadtrace::kFormat);
    EXPECT_EQ(s.texpense->text(), "");
    EXPECT_TRUE(listed(s, 5).isEmpty());

    // The finishing box, empty, becomes today; both boxes show "d mmm yyyy".
    pickStart(s, QDate(2026, 12, 5));
    EXPECT_EQ(s.sdate->text(), "5 Dec 2026");
    EXPECT_EQ(s.fdate->text(), "15 Dec 2026");
    // Two Z-reads of one day at two workstations, in the order they were stored.
    EXPECT_EQ(listed(s, 5), (QStringList{"TILL2|05-Dec-26|10:10:00 PM|Ann|-$5.00",
                                         "TILL1|05-Dec-26|9:40:00 PM|Kim|$2.50",
                                         "TILL1|07-Dec-26|10:00:00 PM|Ann|$3.00",
                                         "TILL1|09-Dec-26|10:30:00 PM|Kim|-$3.00"}));
    EXPECT_EQ(s.texpense->text(), "-2.50");
    EXPECT_EQ(colours(s), "#ff0000 on #ffffff");

    pickStart(s, QDate(2026, 12, 7));
    pickFinish(s, QDate(2026, 12, 9));
    EXPECT_EQ(s.fdate->text(), "9 Dec 2026");
    EXPECT_EQ(s.texpense->text(), "0.00");
    EXPECT_EQ(colours(s), "#00ff00 on #000000");

    // A period without Z-reads: "0", in the colours of the read before.
    pickFinish(s, QDate(2026, 12, 12));
    EXPECT_EQ(colours(s), "#00ff00 on #000000");
    pickStart(s, QDate(2026, 12, 10));
    EXPECT_TRUE(listed(s, 5).isEmpty());
    EXPECT_EQ(s.texpense->text(), "0");
    EXPECT_EQ(colours(s), "#00ff00 on #000000");
}

TEST_F(ZreadTraceTest, TheDateCheckAndTheFinishingPickKeepThePeriodPossible) {
    const struct Case {
        QDate start, finish;  // picked in this order; an invalid finish is not picked
        const char* starts;
        const char* finishes;
    } cases[] = {
        // A start after today, or before 1990, becomes today.
        {QDate(2026, 12, 20), {}, "15 Dec 2026", "15 Dec 2026"},
        {QDate(1989, 12, 31), {}, "15 Dec 2026", "15 Dec 2026"},
        // A finish before the start takes the start's day.
        {QDate(2026, 12, 7), QDate(2026, 12, 5), "7 Dec 2026", "7 Dec 2026"},
        // A start later than the finish picked before it is not corrected.
        {QDate(2026, 12, 9), QDate(2026, 12, 12), "9 Dec 2026", "12 Dec 2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.starts);
        zreadtrace& s = open<zreadtrace>();
        pickStart(s, c.start);
        if (c.finish.isValid()) pickFinish(s, c.finish);
        EXPECT_EQ(s.sdate->text(), c.starts);
        EXPECT_EQ(s.fdate->text(), c.finishes);
        s.Command3->click();
    }
    // A first pick on the finishing calendar sets the start box to today first: a finish
    // before today then becomes today too.
    zreadtrace& s = open<zreadtrace>();
    pickFinish(s, QDate(2026, 12, 9));
    EXPECT_EQ(s.sdate->text(), "15 Dec 2026");
    EXPECT_EQ(s.fdate->text(), "15 Dec 2026");
    EXPECT_TRUE(listed(s, 5).isEmpty());
}

TEST_F(ZreadTraceTest, TheReportPrintsEveryZreadBeforeAPickAndThePeriodAfter) {
    zreadtrace& s = open<zreadtrace>();
    dialogs_.answer(Answer::No);
    s.Command1->click();
    EXPECT_EQ(boxes(), QStringList{zreadtrace::kQuestion});
    EXPECT_TRUE(printed().isEmpty());
    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    pickStart(s, QDate(2026, 12, 5));
    pickFinish(s, QDate(2026, 12, 9));
    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    EXPECT_EQ(boxes(), (QStringList{zreadtrace::kQuestion, zreadtrace::kQuestion}));
    const QStringList texts = printed();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].contains("11/20/2026")) << texts[0].toStdString();
    // The total is the balances' alone, nothing summed for the other columns.
    EXPECT_TRUE(texts[0].contains("Kim 50.00 -3.00 Grand total 97.50 Page"))
        << texts[0].toStdString();
    for (const char* expected : {"End of Service Money Count History", "12/5/2026 to 12/9/2026",
                                 "TILL2 12/5/2026 10:10:00 PM Ann 50.00", "-5.00",
                                 "Kim 50.00 -3.00 Grand total -2.50 Page"})
        EXPECT_TRUE(texts[1].contains(expected)) << expected << "\n" << texts[1].toStdString();
    EXPECT_FALSE(texts[1].contains("11/20/2026"));
}

}  // namespace
}  // namespace tillora
