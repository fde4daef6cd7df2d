// The time sheet on the display: the grid filling the screen under its heading, the seven
// buttons side by side along the foot.
#include <gtest/gtest.h>

#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "staff/clockform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using staff::clockform;

class ClockformLayoutTest : public WorkstationTest {};

TEST_F(ClockformLayoutTest, EveryControlStandsAsItsTableSays) {
    clockform& f = forms::loaded<clockform>();
    EXPECT_EQ(tableProblems(f.window(), clockform::controls()).join(" | ").toStdString(), "");
}

TEST_F(ClockformLayoutTest, TheSheetAndItsButtonsFitTheDisplay) {
    for (int i = 0; i < 30; ++i)
        shared().execute(
            "INSERT INTO timesheet (staffid, staffname, datein, timein, dateout, timeout, hours) "
            "VALUES (1, ?, '12/14/2026', '09:00', '12/14/2026', '17:30', 8.5)",
            {i % 2 ? QString("Alexandra Montgomery") : QString("Kim")});
    clockform& f = forms::instance<clockform>();
    f.show();
    keepScreenshot("clockform");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(f.window()->geometry(), forms::displayGeometry());
    EXPECT_EQ(cutOffCaptions(f.window()), QStringList());
    EXPECT_EQ(cutOffLabels(f.window()), QStringList());
    // The buttons along the foot, left to right, under the grid.
    const QList<QPushButton*> foot = {f.delbutt,  f.odentrycomm, f.staffbutt, f.Command3,
                                      f.Command1, f.Command2,    f.excoomm};
    for (int i = 0; i + 1 < foot.size(); ++i) {
        EXPECT_LT(foot[i]->x(), foot[i + 1]->x());
        EXPECT_EQ(foot[i]->y(), foot[i + 1]->y());
    }
    EXPECT_GT(foot[0]->y(), f.loggrid->geometry().bottom());
    // Thirty entries scroll inside the grid.
    EXPECT_LE(f.loggrid->geometry().bottom(), f.window()->height());
}

}  // namespace
}  // namespace tillora::test
