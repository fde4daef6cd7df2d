// The function screen on the display: the list, the entry frame, its pincode frame, the
// comments and the calendar.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "customers/funcform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using customers::funcform;

// Stores one function booking and takes a single form through its list, entry frame, pincode
// frame, comments and calendar. Each panel is left before the next is opened, so its measurements
// are not mixed with those of another. Some steps click a button and others call the click handler
// directly; both run on the same form, so their order matters.
class FuncformLayoutTest : public WorkstationTest {};

TEST_F(FuncformLayoutTest, EveryControlStandsAsItsTableSays) {
    funcform& s = forms::loaded<funcform>();
    EXPECT_EQ(tableProblems(s.window(), funcform::controls()).join(" | ").toStdString(), "");
}

TEST_F(FuncformLayoutTest, TheListTheEntryAndItsPanelsFitTheDisplay) {
    shared().execute("INSERT INTO taxdetails (taxname, taxpercent) VALUES ('GST', 10)");
    // The figures agree with each other: 40 people at 45.5 make 1820, less 500 paid leaves the
    // balance of 1320, and 10 percent of 1820 is the tax of 182.
    shared().execute(
        "INSERT INTO functions (bookingid, \"Date\", WeekDay, bookingtime, customerid, cname, "
        "people, costperhead, paid, balance, \"table\", lastalteredby, customerphone, "
        "balancedueby, streetaddress, suburb, postcode, state, occassion, taxvalue, taxname, "
        "comment, taxperc) VALUES ('1204', '2026-12-24 00:00:00', 'Thursday', 'Dinner', '12', "
        "'montgomery-whitfield', 40, 45.5, 500, 1320, 'T14', 'Manager', '0398765432', "
        "'2026-12-17 00:00:00', '221 Beaconsfield Parade', 'Middle Park', 3206, 'VIC', "
        "'Christmas', 182, 'GST', 'Long table by the window, vegetarian menu for six', 10)");
    funcform& s = forms::instance<funcform>();
    s.show();
    keepScreenshot("funcform");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());

    // Opens the entry from the stored row; the pincode, comments and calendar steps below all work
    // on this open entry.
    s.funcgrid_Click(1);
    keepScreenshot("funcform-entry");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(s.window()), QStringList());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());

    s.staffbutt_Click();
    keepScreenshot("funcform-pincode");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(s.window()), QStringList());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());
    // Puts the pincode frame away before the comments are opened.
    s.Command15_Click();

    s.Command3->click();
    keepScreenshot("funcform-comments");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());
    // Leaves the comments, so the calendar opens over the entry alone.
    s.Command2->click();

    s.functiondate_Click();
    keepScreenshot("funcform-calendar");
    EXPECT_EQ(layoutProblems(), QStringList());
}

}  // namespace
}  // namespace tillora::test
