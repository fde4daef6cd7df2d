// The time sheet as a manager works it: the grid of every period, the total hours of a member
// by a double touch, the deletion of an entry after two questions, and the open entries handed
// to the clock-out screen.
#include <gtest/gtest.h>

#include <QTest>

#include "clocktest.h"
#include "common/db/recordset.h"
#include "common/db/writehooks.h"
#include "common/forms/form.h"
#include "staff/clockform.h"
#include "staff/clockout.h"
#include "support/grid.h"

namespace tillora::test {
namespace {

using dialogs::Answer;
using staff::clockform;

// Every test seeds the shared timesheet table first and opens the form afterwards, then compares
// three things: the grid, the stored rows and the boxes shown.
class ClockformTest : public ClockTest {
  protected:
    // Every row gets staffid 1, so only the name tells members apart here. An open entry has the
    // text "0" for dateout and timeout and an invalid QVariant for hours, which is stored as NULL.
    void entry(const QString& name, const QString& datein, const QString& timein,
               const QVariant& dateout, const QVariant& timeout, const QVariant& hours) {
        shared().execute(
            "INSERT INTO timesheet (staffid, staffname, datein, timein, dateout, timeout, hours) "
            "VALUES (1, ?, ?, ?, ?, ?, ?)",
            {name, datein, timein, dateout, timeout, hours});
    }
    // Four periods: Ann twice, ann once in small letters, Cy still clocked in.
    void week() {
        entry("Ann", "12/14/2026", "09:00", "12/14/2026", "17:00", 8.0);
        entry("ann", "12/14/2026", "10:00", "12/14/2026", "12:30", 2.5);
        entry("Ann", "12/15/2026", "09:00", "12/15/2026", "10:15", 1.25);
        entry("Cy", "12/15/2026", "08:00", "0", "0", QVariant());
    }
    clockform& open() {
        clockform& f = forms::instance<clockform>();
        f.show();
        EXPECT_TRUE(f.isActive());
        return f;
    }
    // Rows count as in textMatrix, with the heading as row 0, while the model counts data rows
    // alone: row 1 here is model row 0.
    static QRect cell(clockform& f, int row) {
        return f.loggrid->visualRect(f.loggrid->model()->index(row - 1, 0));
    }
    static void touch(clockform& f, int row) {
        QTest::mouseClick(f.loggrid->viewport(), Qt::LeftButton, {}, cell(f, row).center());
    }
    // A Qt item view takes a double click as one only when the press before it fell on the same
    // cell, so a single click comes first.
    static void touchTwice(clockform& f, int row) {
        touch(f, row);
        QTest::mouseDClick(f.loggrid->viewport(), Qt::LeftButton, {}, cell(f, row).center());
    }
    // Reads the table and not the grid, so a test can tell what is stored from what is shown. NULL
    // hours give an empty text, which leaves a blank at the end of Cy's line.
    QStringList sheet() {
        QStringList rows;
        for (db::Recordset rs = db::Recordset::table(shared(), "timesheet"); !rs.eof();
             rs.moveNext())
            rows << rs.text("staffname") + " " + rs.text("datein") + " " + rs.text("hours");
        return rows;
    }
};

TEST_F(ClockformTest, TheGridShowsEveryPeriodUnderItsHeadingsInLowerCase) {
    week();
    clockform& f = open();
    // Hours show without trailing zeros, 8.0 as "8", and the NULL hours of the open entry as an
    // empty cell.
    EXPECT_EQ(gridRows(*f.loggrid, 6, 1), (QStringList{"Ann|12/14/2026|09:00|12/14/2026|17:00|8",
                                                       "ann|12/14/2026|10:00|12/14/2026|12:30|2.5",
                                                       "Ann|12/15/2026|09:00|12/15/2026|10:15|1.25",
                                                       "Cy|12/15/2026|08:00|0|0|"}));
    EXPECT_EQ(f.loggrid->formatString(),
              "staff name                |date in          |time in          | date out         "
              "|time out        |hours worked ");
    // The blanks that pad the format string are trimmed, so only the wording and its lower case
    // are compared.
    EXPECT_EQ(f.loggrid->horizontalHeaderItem(0)->text().trimmed(), "staff name");
    EXPECT_EQ(f.loggrid->horizontalHeaderItem(5)->text().trimmed(), "hours worked");
    EXPECT_FALSE(f.payreportprinted);
    EXPECT_EQ(f.Label1->text(), "STAFF CURRENT TIMESHEET");
}

TEST_F(ClockformTest, ADoubleTouchTotalsTheMembersHoursWithLetterCaseUpToTheFirstNameless) {
    week();
    entry("", "12/15/2026", "11:00", "12/15/2026", "12:00", 1.0);
    entry("Ann", "12/16/2026", "09:00", "12/16/2026", "10:00", 1.0);
    clockform& f = open();
    // 8 + 1.25 = 9.25. The 2.5 of "ann" is left out because letter case counts, and the last 1.0
    // of Ann because it is stored after the nameless row.
    touchTwice(f, 1);
    EXPECT_EQ(boxes(), QStringList{"Ann Entries on this Shift amount to: 9.25 hours"});
    // Cy's only entry has NULL hours, which add nothing to the total.
    touchTwice(f, 4);
    EXPECT_EQ(boxes(), QStringList{"Cy Entries on this Shift amount to: 0.00 hours"});
}

TEST_F(ClockformTest, AnEmptySheetShowsTheHeadingAloneAndTotalsNothing) {
    clockform& f = open();
    EXPECT_EQ(f.loggrid->rowsWithHeader(), 1);
    // With no data row there is no cell to touch, so the handler is called directly. The name is
    // empty, hence the blank that opens the message.
    f.loggrid_DblClick(1);
    EXPECT_EQ(boxes(), QStringList{" Entries on this Shift amount to: 0.00 hours"});
}

TEST_F(ClockformTest, DeleteEntryAsksTwiceAndTakesOneRowOfTwoAlike) {
    week();
    // The same as row 1 in every column, so a deletion matching on values alone would take both
    // rows.
    entry("Ann", "12/14/2026", "09:00", "12/14/2026", "17:00", 8.0);
    clockform& f = open();
    f.delbutt->click();
    EXPECT_EQ(boxes(), QStringList{"PLEASE SELECT AN ENTRY TO DELETE, THANK YOU"});

    const QString warning =
        "WARNING !!!\rYOU ARE ABOUT TO DELETE AN ENTRY OFF THE TIME SHEET\rARE YOU SURE YOU WANT "
        "TO CONTINUE";
    const QString question = "Are you sure you want to delete the log of Ann from the 12/14/2026";
    // The cases share one form and one table, so the one that really deletes comes last: the
    // others need row 5 still there.
    struct Case {
        Answer first, second;
        QStringList asked;
        int left;
    } cases[] = {
        {Answer::No, Answer::No, {warning}, 5},
        {Answer::Yes, Answer::No, {warning, question}, 5},
        {Answer::Yes, Answer::Yes, {warning, question}, 4},
    };
    for (const Case& c : cases) {
        touch(f, 5);
        dialogs_.answer(c.first);
        // No to the warning ends the matter, so a second answer is queued only after Yes; an
        // unused one could answer a later box.
        if (c.first == Answer::Yes) dialogs_.answer(c.second);
        f.delbutt->click();
        EXPECT_EQ(boxes(), c.asked);
        EXPECT_EQ(sheet().size(), c.left);
        EXPECT_EQ(f.loggrid->rowsWithHeader(), c.left + 1);
    }
    // The entry of 8 hours still stands first: the touched row 5 went, and its double in row 1
    // stayed.
    EXPECT_EQ(sheet(), (QStringList{"Ann 12/14/2026 8", "ann 12/14/2026 2.5", "Ann 12/15/2026 1.25",
                                    "Cy 12/15/2026 "}));
    // After the deletion nothing is picked any more.
    f.delbutt->click();
    EXPECT_EQ(boxes(), QStringList{"PLEASE SELECT AN ENTRY TO DELETE, THANK YOU"});
}

TEST_F(ClockformTest, AnEntryChangedAtAnotherWorkstationMeanwhileIsNotDeleted) {
    week();
    clockform& f = open();
    touch(f, 3);
    // Changes row 3 behind the open form, which still holds 1.25; no other row has those hours.
    shared().execute("UPDATE timesheet SET hours = 1.5 WHERE hours = 1.25");
    dialogs_.answer(Answer::Yes);
    dialogs_.answer(Answer::Yes);
    f.delbutt->click();
    // Both questions are still asked, so the mismatch stops only the deletion itself. The 1.5 in
    // the grid shows that the sheet was read again afterwards.
    EXPECT_EQ(boxes().size(), 2);
    EXPECT_EQ(sheet().size(), 4);
    EXPECT_EQ(f.loggrid->textMatrix(3, 5), "1.5");
}

TEST_F(ClockformTest, TheOpenEntriesGoToTheClockOutScreenEachOnce) {
    week();
    // A second open entry of the same member on another day: the clock-out list has one line for
    // each entry, not one for each name, so Cy stands there twice.
    entry("Cy", "12/13/2026", "08:00", "0", "0", QVariant());
    clockform& f = open();
    dialogs_.answer(Answer::No);
    f.odentrycomm->click();
    EXPECT_EQ(boxes(),
              QStringList{"Are you sure you want to clock out overdue entries from days ago"});
    EXPECT_TRUE(f.isActive());

    dialogs_.answer(Answer::Yes);
    f.odentrycomm->click();
    EXPECT_EQ(boxes().size(), 1);
    staff::clockout& out = forms::instance<staff::clockout>();
    ASSERT_TRUE(out.isVisible());
    QStringList listed;
    for (int i = 0; i < out.stafflist->count(); ++i) listed << out.stafflist->item(i)->text();
    EXPECT_EQ(listed, (QStringList{"Cy", "Cy"}));
    // Handing over the entries unloads the time sheet, whereas No above left it active.
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(ClockformTest, WithEveryoneClockedOutTheScreenStaysAsItWas) {
    entry("Ann", "12/14/2026", "09:00", "12/14/2026", "17:00", 8.0);
    clockform& f = open();
    dialogs_.answer(Answer::Yes);
    f.odentrycomm->click();
    EXPECT_EQ(boxes(),
              (QStringList{"Are you sure you want to clock out overdue entries from days ago",
                           "PLEASE NOTE:\rEveryone has clocked out"}));
    EXPECT_TRUE(f.isActive());
    EXPECT_FALSE(forms::instance<staff::clockout>().isVisible());
    // One entry and the heading.
    EXPECT_EQ(f.loggrid->rowsWithHeader(), 2);
    f.excoomm->click();
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(ClockformTest, ADeletionTheDatabaseRefusesIsToldAndTheSheetReadAgain) {
    week();
    clockform& f = open();
    touch(f, 1);
    // Set only after the form has read the sheet and a row is picked, so the refusal meets the
    // deletion and not the setup.
    db::writehooks::failWriteOn("timesheet");
    dialogs_.answer(Answer::Yes);
    dialogs_.answer(Answer::Yes);
    f.delbutt->click();
    const QStringList told = boxes();
    // The two questions come first, then the box telling of the refused write.
    ASSERT_EQ(told.size(), 3);
    EXPECT_EQ(told[2], refusedWriteBox());
    EXPECT_EQ(sheet().size(), 4);
    EXPECT_EQ(f.loggrid->rowsWithHeader(), 5);
    db::writehooks::reset();
}

}  // namespace
}  // namespace tillora::test
