// The current shift sales on the display: the member's name under the title, the staff picker
// beside them, the payments filling the screen and the totals and the buttons along the foot.
#include <gtest/gtest.h>

#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "staff/staffshiftsales.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using staff::staffshiftsales;

class StaffshiftsalesLayoutTest : public WorkstationTest {};

TEST_F(StaffshiftsalesLayoutTest, EveryControlStandsAsItsTableSays) {
    staffshiftsales& s = forms::loaded<staffshiftsales>();
    EXPECT_EQ(tableProblems(s.window(), staffshiftsales::controls()).join(" | ").toStdString(), "");
}

TEST_F(StaffshiftsalesLayoutTest, ThePaymentsTotalsAndPickerFitTheDisplay) {
    for (int i = 0; i < 25; ++i)
        shared().execute(
            "INSERT INTO staffshiftsales (id, staffname, stafftable, staffbill, staffcash, "
            "staffcard, cardtips, staffdate, stafftime) VALUES ('8605', 'Manager', 'Take "
            "Out-12', '10234', 1234.5, 22.75, 2.5, '2026-12-15 00:00:00', '1899-12-30 "
            "21:10:00')");
    staffshiftsales& s = forms::instance<staffshiftsales>();
    s.fromform = true;
    s.staffid = "8605";
    s.show();
    s.usertext->setText("Manager");
    keepScreenshot("staffshiftsales");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
    EXPECT_EQ(cutOffLabels(s.window()), QStringList());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());
    EXPECT_TRUE(s.staffframe->isVisible());
    EXPECT_GT(s.totalsales->y(), s.vengrid->geometry().bottom());
    EXPECT_GT(s.Command5->y(), s.totalsales->geometry().bottom());
    EXPECT_LT(s.Command5->x(), s.Command3->x());
}

}  // namespace
}  // namespace tillora::test
