// The order history and the delivery log on the display: inside it, finger-sized, nothing
// overlapping, with and without their rows, the delivery log's actions shown and hidden.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "printing/deliverylog.h"
#include "printing/reprintickets.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

class PrintScreensLayoutTest : public WorkstationTest {};

TEST_F(PrintScreensLayoutTest, TheOrderHistoryFillsTheDisplayWithItsLines) {
    for (int i = 0; i < 30; ++i)
        shared().execute(
            "INSERT INTO shiftorders (orderid, odate, otime, TableId, billno, targetprinter, "
            "stafforder, detailline) VALUES (?, '2026-12-15 00:00:00', '1899-12-30 09:20:00', "
            "'T1', '1045', 'kitchen', 'Sam', ' 1 x Tiramisu with a long note for the kitchen')",
            {QString::number(i)});
    printing::reprintickets& s = forms::loaded<printing::reprintickets>();
    s.globtable = "1045";
    s.show();
    keepScreenshot("reprintickets");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
}

TEST_F(PrintScreensLayoutTest, TheDeliveryLogWithAndWithoutItsActions) {
    shared().execute(
        "INSERT INTO deliveries (cname, Address, suburb, phone, payment, otime) VALUES "
        "('Jo Brown', '12 High St', 'Richmond', '555 0199', 'Paid by card', "
        "'1899-12-30 18:40:00')");
    printing::deliverylog& s = forms::loaded<printing::deliverylog>();
    s.show();
    keepScreenshot("deliverylog");
    EXPECT_EQ(layoutProblems(), QStringList());
    s.ordergrid_Click(1);
    keepScreenshot("deliverylog-selected");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
}

}  // namespace
}  // namespace tillora::test
