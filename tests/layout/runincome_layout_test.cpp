// The running income window: small, centred over the order screen, every figure whole.
#include <gtest/gtest.h>

#include "common/clock/clock.h"
#include "common/forms/form.h"
#include "endofshift/runincome.h"
#include "orderentry/enterceipt.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

// Fills the shared database with a shift of large takings and opens the running income window on
// it, so that long figures are measured against a small window. A separate test holds the controls
// against the window's own table of places. The rows must be stored before show(), as the test
// makes no later call that would load them.
class RunincomeLayoutTest : public OrderEntryTest {};

TEST_F(RunincomeLayoutTest, EveryControlStandsAsItsTableSays) {
    endofshift::runincome& s = forms::loaded<endofshift::runincome>();
    EXPECT_EQ(
        tableProblems(s.window(), endofshift::runincome::controls()).join(" | ").toStdString(), "");
}

TEST_F(RunincomeLayoutTest, TheFiguresOfABusyShiftFitTheCentredWindow) {
    shared().execute(
        "INSERT INTO ALLdailytrans (cardpaid, cashpaid, guests) VALUES (1234567.5, 987654.25, "
        "18250)");
    shared().execute(
        "INSERT INTO averageperhead (totalspend, peoplevisited) VALUES (98765432.1, 1000)");
    shared().execute(
        "INSERT INTO stafflist (staffname, pincode, salary, ratesalary) VALUES ('Ann', 1, 'No', "
        "35)");
    shared().execute(
        "INSERT INTO timesheet (staffid, datein, timein, hours) VALUES (1, '12/15/2026', "
        "'6:00:00 AM', 0)");
    screen().show();
    endofshift::runincome& r = forms::instance<endofshift::runincome>();
    r.show();
    keepScreenshot("runincome");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(r.window()), QStringList());
    const QRect display = forms::displayGeometry();
    // The length adds the horizontal and vertical distances, so rounding to whole pixels may cost
    // one in each direction.
    EXPECT_LE((r.window()->geometry().center() - display.center()).manhattanLength(), 2);
    EXPECT_LT(r.window()->width(), display.width());
    // Card and cash together: 1234567.5 + 987654.25 = 2222221.75, with no grouping of the digits.
    EXPECT_EQ(r.income->text(), "2222221.75");
}

}  // namespace
}  // namespace tillora::test
