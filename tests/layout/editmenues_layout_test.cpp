// The menu names screen on the display: finger-sized, inside the display, nothing overlapping.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "menusetup/editmenues.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using menusetup::editmenues;

// Checks the menu names form against its control table, then shows it with a name typed in and
// measures overlaps, finger sizes and the window's place on the display.
class EditmenuesLayoutTest : public WorkstationTest {};

TEST_F(EditmenuesLayoutTest, EveryControlStandsAsItsTableSays) {
    editmenues& s = forms::loaded<editmenues>();
    EXPECT_EQ(tableProblems(s.window(), editmenues::controls()).join(" | ").toStdString(), "");
}

TEST_F(EditmenuesLayoutTest, NamesAndServiceBoxesFitTheDisplay) {
    menusetup::editmenues& s = forms::instance<menusetup::editmenues>();
    s.show();
    // Typed after show(), so nothing done while opening can overwrite it before the screenshot.
    s.menuname->setText("Sunday Menu");
    keepScreenshot("editmenues");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
}

}  // namespace
}  // namespace tillora::test
