// The preferences screen on the display: each page of options, the pricing and the denomination
// frames open over it, and the manager's pincode over the whole screen.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "preferences/setupform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using preferences::setupform;

// Opens the preferences screen either past the manager's check or stopped at it, then checks the
// layout after each page or frame is brought up by its own button. The tests share open(), which
// sets the flag before show() so that the screen comes up in the wanted state. Visibility is
// checked along with the layout, because a frame that failed to open would leave nothing to find
// fault with.
class SetupformLayoutTest : public WorkstationTest {
  protected:
    static setupform& open(bool checked) {
        setupform& s = forms::instance<setupform>();
        s.managerchecked = checked;
        s.show();
        return s;
    }
};

TEST_F(SetupformLayoutTest, EveryControlStandsAsItsTableSays) {
    setupform& s = forms::loaded<setupform>();
    EXPECT_EQ(tableProblems(s.window(), setupform::controls()).join(" | ").toStdString(), "");
}

TEST_F(SetupformLayoutTest, EachPageFitsTheDisplayWithTheLauncherBeside) {
    setupform& s = open(true);
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
    // The trace adds the page number to a failure, as the checks inside are the same for all four
    // pages.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        s.pagebutt[i]->click();
        EXPECT_TRUE(s.page[i]->isVisible());
        keepScreenshot(QStringLiteral("setupform_page%1").arg(i));
        EXPECT_EQ(layoutProblems(), QStringList());
    }
}

TEST_F(SetupformLayoutTest, SpecialsListShowsInsideTheStockFrame) {
    setupform& s = open(true);
    s.pagebutt[2]->click();
    s.Option2->click();
    EXPECT_TRUE(s.spcombo->isVisible());
    EXPECT_EQ(layoutProblems(), QStringList());
}

TEST_F(SetupformLayoutTest, FramesOpenOverThePage) {
    setupform& s = open(true);
    // The frames are reached the way a user gets there: page 1 first, then the pricing frame, and
    // from that the denominations.
    s.pagebutt[1]->click();
    s.Command29->click();
    keepScreenshot(QStringLiteral("setupform_conframe"));
    EXPECT_TRUE(s.conframe->isVisible());
    EXPECT_EQ(layoutProblems(), QStringList());
    s.dedobutt->click();
    keepScreenshot(QStringLiteral("setupform_dedoframe"));
    EXPECT_TRUE(s.dedoframe[1]->isVisible());
    EXPECT_EQ(layoutProblems(), QStringList());
}

TEST_F(SetupformLayoutTest, PincodeCoversTheWholeScreen) {
    setupform& s = open(false);
    keepScreenshot(QStringLiteral("setupform_pincode"));
    EXPECT_TRUE(s.passframe->isVisible());
    // A child's geometry() is relative to its parent, so it is compared with the window's rect(),
    // which starts at 0,0, and not with the window's place on the display.
    EXPECT_EQ(s.passframe->geometry(), s.window()->rect());
    EXPECT_EQ(layoutProblems(), QStringList());
}

}  // namespace
}  // namespace tillora::test
