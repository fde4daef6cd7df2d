// The tax screen on the display: the codes, their details and the tax mode side by side.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "menusetup/setuptax.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using menusetup::setuptax;

// Shows the tax screen with three codes stored and checks it as opened, while a code is being
// added and with a stored code picked. The states follow one another on the same screen, so each
// check also covers what the step before left behind. The codes are stored before the screen is
// made.
class SetuptaxLayoutTest : public WorkstationTest {};

TEST_F(SetuptaxLayoutTest, EveryControlStandsAsItsTableSays) {
    setuptax& s = forms::loaded<setuptax>();
    EXPECT_EQ(tableProblems(s.window(), setuptax::controls()).join(" | ").toStdString(), "");
}

TEST_F(SetuptaxLayoutTest, CodesDetailsAndModeFitTheDisplay) {
    shared().execute(
        "INSERT INTO taxdetails (taxname, taxpercent) VALUES ('GST', 5), "
        "('PST', 7.5), ('Liquor Tax', 10)");
    menusetup::setuptax& s = forms::instance<menusetup::setuptax>();
    s.show();
    keepScreenshot("setuptax");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());

    s.addbutt->click();
    keepScreenshot("setuptax-add");
    EXPECT_EQ(layoutProblems(), QStringList());

    // Picks a grid row straight from the add state, with no cancel between, so the details must
    // change over from the new code to the stored one.
    s.taxgrid_Click(2);
    s.Check1->click();
    keepScreenshot("setuptax-code");
    EXPECT_EQ(layoutProblems(), QStringList());
}

}  // namespace
}  // namespace tillora::test
