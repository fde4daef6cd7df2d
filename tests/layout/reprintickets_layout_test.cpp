// The order history on the display: inside it, finger-sized, nothing overlapping, with its
// lines; its controls as its table gives them.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "printing/reprintickets.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

// Puts the order history on the display for bill 1045, once with thirty stored lines to test the
// fit and once with none added to compare the controls with their table. Both tests set the bill
// on the loaded form before showing it.
class PrintScreensLayoutTest : public WorkstationTest {};

TEST_F(PrintScreensLayoutTest, TheOrderHistoryFillsTheDisplayWithItsLines) {
    // The ids run from 0 to 29 and the rows share one bill number, so they all belong to the bill
    // chosen below.
    for (int i = 0; i < 30; ++i)
        shared().execute(
            "INSERT INTO shiftorders (orderid, odate, otime, TableId, billno, targetprinter, "
            "stafforder, detailline) VALUES (?, '2026-12-15 00:00:00', '1899-12-30 09:20:00', "
            "'T1', '1045', 'kitchen', 'Sam', ' 1 x Tiramisu with a long note for the kitchen')",
            {QString::number(i)});
    printing::reprintickets& s = forms::loaded<printing::reprintickets>();
    // Matches the billno of the inserted rows, not their TableId, which is T1.
    s.globtable = "1045";
    s.show();
    keepScreenshot("reprintickets");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
}

TEST_F(PrintScreensLayoutTest, EveryControlStandsAsItsTableSays) {
    printing::reprintickets& s = forms::loaded<printing::reprintickets>();
    s.globtable = "1045";
    s.show();
    EXPECT_EQ(
        tableProblems(s.window(), printing::reprintickets::controls()).join(" | ").toStdString(),
        "");
}

}  // namespace
}  // namespace tillora::test
