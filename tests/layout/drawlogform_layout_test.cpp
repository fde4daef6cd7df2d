// The cash drawer log on the display: its three filter lists, and a month of events longer
// than the list.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "reports/drawlogform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using reports::drawlogform;

// Fills the drawer log with a month of events, then measures the screen twice: as opened, and
// after a choice in the staff list. The rows go in before the form is fetched, and the choice is
// made on the form already shown.
class DrawlogformLayoutTest : public WorkstationTest {};

TEST_F(DrawlogformLayoutTest, TheFiltersAndTheEventsFitTheDisplay) {
    // Thirty rows, one for each day of November 2026, make the list longer than its place.
    for (int day = 1; day <= 30; ++day)
        shared().execute(
            "INSERT INTO cashdrawerlog (ldate, ltime, staffname, comment1, comment2, comment3, "
            "stationid) VALUES (?, '1899-12-30 23:45:00', 'Alexandra Montgomery', "
            "'Opened with no Reason given', 'Required: $1,234.50', 'Actual: $1,230.00', "
            "'FRONT-COUNTER-2')",
            {QDate(2026, 11, day)});
    drawlogform& s = forms::instance<drawlogform>();
    s.show();
    EXPECT_EQ(tableProblems(s.window(), drawlogform::controls()).join(" | "), "");
    keepScreenshot("drawlogform");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
    EXPECT_EQ(cutOffLabels(s.window()), QStringList());
    s.staffcombo->setCurrentIndex(0);
    // Setting the index from code does not send activated, which Qt keeps for a user's choice, so
    // the signal is emitted by hand.
    emit s.staffcombo->activated(0);
    keepScreenshot("drawlogform-picked");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());
}

}  // namespace
}  // namespace tillora::test
