// The booking screen on the display: the list, the entry frame, its pincode frame and the
// search frame.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "customers/customerbooking.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using customers::customerbooking;

// Takes one stored booking through the list, the entry frame, the pincode frame and the search,
// measuring the layout after each step. The same form stays open throughout, so each frame must be
// opened, and where needed left, in the order written. The row count is asserted before the cells
// are measured, since an empty list would have no cell to find cut off.
class CustomerbookingLayoutTest : public WorkstationTest {};

TEST_F(CustomerbookingLayoutTest, EveryControlStandsAsItsTableSays) {
    customerbooking& s = forms::loaded<customerbooking>();
    EXPECT_EQ(tableProblems(s.window(), customerbooking::controls()).join(" | ").toStdString(), "");
}

TEST_F(CustomerbookingLayoutTest, TheListTheEntryAndTheSearchFitTheDisplay) {
    shared().execute(
        "INSERT INTO bookings (reference, bname, bdate, btime, btable, guests, phone, "
        "custpref, staff, datebooked, timebooked, custid, custbirthday) VALUES ('1204', "
        "'Alexandra Montgomery-Whitfield', '2026-12-24 00:00:00', '7:30:00 PM', "
        "'T14', 12, '0398765432', 'Window seat, birthday cake at dessert', 'Manager', "
        "'2026-12-01 00:00:00', '1899-12-30 10:15:00', 0, '')");
    customerbooking& s = forms::instance<customerbooking>();
    s.show();
    keepScreenshot("customerbooking");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());
    // The booking's date, name and wishes show whole in the list.
    ASSERT_EQ(s.custgrid->rowsWithHeader(), 2);
    // The faults are joined into one string, so a failure prints each cell at fault and an empty
    // string means none.
    EXPECT_EQ(cutOffCells(s.custgrid).join(" | ").toStdString(), "");

    s.custgrid_Click(1);
    keepScreenshot("customerbooking-entry");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(s.window()), QStringList());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());

    // The answer is queued before the click because the question comes up while the click is being
    // handled; take() then collects it.
    dialogs_.answer(dialogs::Answer::Yes);
    s.Command6->click();
    dialogs_.take();
    keepScreenshot("customerbooking-pincode");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(s.window()), QStringList());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());
    // Leaves the pincode frame, so the search is measured without it.
    s.canbutt->click();

    s.Command4->click();
    keepScreenshot("customerbooking-search");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(s.window()), QStringList());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());
}

}  // namespace
}  // namespace tillora::test
