// The item sales of the five-year cycle on the display: both grids full of long names, and a
// year without meals showing its notice.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "reports/stockperform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using reports::stockperform;

// Fills the item sales table through the shared database, opens the report and checks the window
// as laid out. SetUp prepares the security row before the form is opened, and fill adds wide rows
// for one origin. The test shows the same form twice with a delete between, so the second show
// must pick up the changed table.
class StockperformLayoutTest : public WorkstationTest {
  protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        shared().execute("UPDATE security SET interval = 2, cldate = '2026-12-01 00:00:00'");
    }
    // Twelve months of 999 add up to the soldtotal of 11988, so the rows agree with themselves
    // while filling the number columns.
    void fill(const char* origin, int count) {
        for (int i = 0; i < count; ++i)
            shared().execute(
                "INSERT INTO stocksales2 (ProductName, currentyear, datesoldlast, origin, jan, "
                "feb, mar, apr, may, jun, jul, aug, sep, Oct, nov, dec, soldtotal) VALUES (?, "
                "2026, '2026-12-14 00:00:00', ?, 999, 999, 999, 999, 999, 999, 999, 999, 999, "
                "999, 999, 999, 11988)",
                {QString("Chargrilled Scotch Fillet %1").arg(i), origin});
    }
};

TEST_F(StockperformLayoutTest, BothGroupsFitTheDisplayFullAndEmpty) {
    fill("MEALS SOLD", 30);
    fill("WINE SOLD", 30);
    stockperform& s = forms::instance<stockperform>();
    s.show();
    keepScreenshot("stockperform-full");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(s.window()), QStringList());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
    EXPECT_EQ(tableProblems(s.window(), stockperform::controls()).join(" | ").toStdString(), "");
    s.Command1->click();

    // The 30 wine rows stay, so the notice must appear for one empty group beside a full one.
    shared().execute("DELETE FROM stocksales2 WHERE origin = 'MEALS SOLD'");
    s.show();
    keepScreenshot("stockperform-nomeals");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_TRUE(s.warning[1]->isVisible());
}

}  // namespace
}  // namespace tillora::test
