// The staff screen on the display: the list, its buttons and the member's details under it.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "staff/staffform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using staff::staffform;

// Checks the staff screen with its list alone, with the details open for a new member and with a
// stored member picked. The two stored members differ in name length, pay, access code and the
// salary flag, so the list holds both wide and short values. The states are taken in turn on one
// screen, so the details are reused and not opened afresh.
class StaffformLayoutTest : public WorkstationTest {};

TEST_F(StaffformLayoutTest, EveryControlStandsAsItsTableSays) {
    staffform& s = forms::loaded<staffform>();
    EXPECT_EQ(tableProblems(s.window(), staffform::controls()).join(" | ").toStdString(), "");
}

TEST_F(StaffformLayoutTest, TheListAndEachStateOfTheDetailsFitTheDisplay) {
    shared().execute(
        "INSERT INTO stafflist (staffname, pincode, accesscode, ratesalary, totalhoursworked, "
        "salary, datecommenced) VALUES ('Alexandra Montgomery', 4711, '3', 1250.75, 1234.5, "
        "'Yes', '2025-03-01 00:00:00'), ('Kim', 42, '1', 12.5, 0, 'No', "
        "'2026-11-30 00:00:00')");
    staffform& s = forms::instance<staffform>();
    s.show();
    keepScreenshot("staffform");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());

    s.Command2->click();
    keepScreenshot("staffform-new");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(s.window()), QStringList());

    // Goes from the new member's details straight to a grid row, so the fields must be refilled in
    // place; cut-off captions are checked again because the details are now showing.
    s.staffgrid_Click(2);
    keepScreenshot("staffform-member");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(s.window()), QStringList());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());
}

}  // namespace
}  // namespace tillora::test
