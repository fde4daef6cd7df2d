// The expense entry screen on the display: a list longer than its place, then the entry fields
// open with the longest names.
#include <gtest/gtest.h>

#include "common/clock/clock.h"
#include "common/forms/form.h"
#include "stock/expenseentry.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using stock::expenseentry;

class ExpenseentryLayoutTest : public WorkstationTest {};

TEST_F(ExpenseentryLayoutTest, TheListAndTheEntryFieldsFitTheDisplay) {
    clock::set(QDateTime(QDate(2026, 12, 15), QTime(10, 20, 30)));
    shared().execute(
        "INSERT INTO vendorcards (CompanyName) VALUES ('Southern Cross Wholesale Providores')");
    for (int i = 1; i <= 30; ++i)
        shared().execute(
            "INSERT INTO expenserecords (ldate, rname, reason, amount, method) VALUES (?, "
            "'Southern Cross Wholesale Providores', 'Weekly fruit and vegetables', 12345.67, "
            "'Cheque')",
            {QDate(2026, 11, i)});
    expenseentry& s = forms::instance<expenseentry>();
    s.show();
    EXPECT_EQ(tableProblems(s.window(), expenseentry::controls()).join(" | "), "");
    keepScreenshot("expenseentry");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());
    // Each amount and payment method shows whole, the list scrolled sideways where it is wider.
    EXPECT_EQ(cutOffCells(s.vengrid).join(" | ").toStdString(), "");

    emit s.vengrid->cellClicked(0, 0);
    s.Command3->click();
    s.namecombo->setCurrentIndex(0);
    s.methodcombo->setCurrentIndex(0);
    keepScreenshot("expenseentry-entry");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(s.window()), QStringList());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());
}

}  // namespace
}  // namespace tillora::test
