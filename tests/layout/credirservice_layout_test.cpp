// The card gateway settings screen on the display: its texts, the tick and the three buttons.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "preferences/credirservice.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using preferences::credirservice;

// Drives the gateway settings form through two checks, each on a form fetched from the forms
// registry. One compares the placed controls with the form's own control table. The other stores
// settings first, shows the form, then looks for overlaps and cut-off labels and compares the
// window with the display.
class CredirserviceLayoutTest : public WorkstationTest {};

TEST_F(CredirserviceLayoutTest, EveryControlStandsAsItsTableSays) {
    credirservice& s = forms::loaded<credirservice>();
    EXPECT_EQ(tableProblems(s.window(), credirservice::controls()).join(" | ").toStdString(), "");
}

TEST_F(CredirserviceLayoutTest, TheTextsTheTickAndTheButtonsFitTheDisplay) {
    // Stored before the form is fetched, so the values are there whenever it reads them; the 1 in
    // usepaygetway is what the tick is compared with below.
    shared().execute(
        "UPDATE setup SET usepaygetway = 1, cardservicephone = '1-800-555-0100', "
        "cardserviceweb = 'https://cards.example/merchant-setup'");
    preferences::credirservice& c = forms::instance<preferences::credirservice>();
    c.show();
    keepScreenshot("credirservice");
    EXPECT_TRUE(c.Check1->isChecked());
    EXPECT_LE(c.Check1->sizeHint().width(), c.Check1->width());  // its caption is whole
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(c.window()), QStringList());
    EXPECT_EQ(c.window()->geometry(), forms::displayGeometry());
}

}  // namespace
}  // namespace tillora::test
