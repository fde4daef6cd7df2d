// The devices screen on the display, with and without the drawer's model list, and the printer
// help over it.
#include <gtest/gtest.h>

#include "common/devices/recordingbackend.h"
#include "common/forms/form.h"
#include "preferences/printsel.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using preferences::printerhelp;
using preferences::printsel;

// Measures the devices screen and its printer help against their control tables and the display's
// geometry. The fixture installs three print queues before a test body asks for a form, so the
// screens meet the same queues in each test. The table checks work on forms that are only loaded,
// while the fit checks show the form first and then measure it.
class PrintselLayoutTest : public WorkstationTest {
  protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        // Queue names as long as a print system gives them.
        devices::RecordingBackend::install({{"bill", "EPSON TM-T88IV", "LPT1:"},
                                            {"Kitchen_Epson_TM_T20II_upstairs", "", "LPT2:"},
                                            {"report", "HP LaserJet", "LPT3:"}});
    }
};

TEST_F(PrintselLayoutTest, EveryControlStandsAsItsTableSays) {
    printsel& s = forms::loaded<printsel>();
    EXPECT_EQ(tableProblems(s.window(), printsel::controls()).join(" | ").toStdString(), "");
    printerhelp& h = forms::loaded<printerhelp>();
    EXPECT_EQ(tableProblems(h.window(), printerhelp::controls()).join(" | ").toStdString(), "");
}

TEST_F(PrintselLayoutTest, EveryListBoxAndButtonFitsTheDisplay) {
    preferences::printsel& p = forms::instance<preferences::printsel>();
    // Two passes over one form: the unload at the end closes the first, so the drawer's pass shows
    // the form afresh.
    for (bool drawer : {false, true}) {
        SCOPED_TRACE(drawer);
        p.show();
        p.drawer->setChecked(drawer);
        // This queue name is 31 characters with no space to break at, a hard case for the cut-off
        // check.
        p.foodcombo->setEditText("Kitchen_Epson_TM_T20II_upstairs");
        keepScreenshot(drawer ? "printsel_drawer" : "printsel");
        EXPECT_EQ(p.window()->geometry(), forms::displayGeometry());
        // The model list must be hidden in the first pass and visible in the second.
        EXPECT_EQ(p.prselcombo->isVisible(), drawer);
        EXPECT_EQ(layoutProblems(), QStringList());
        EXPECT_EQ(cutOffLabels(p.window()), QStringList());
        p.unload();
    }
}

TEST_F(PrintselLayoutTest, TheHelpFillsTheDisplayWithItsAdviceReadable) {
    preferences::printerhelp& h = forms::instance<preferences::printerhelp>();
    h.show();
    keepScreenshot("printerhelp");
    EXPECT_EQ(h.window()->geometry(), forms::displayGeometry());
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(h.window()), QStringList());
}

}  // namespace
}  // namespace tillora::test
