// The loyalty screen on the display: the list, the member's details and the statement frame.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "customers/custform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using customers::custform;

// Walks the loyalty form through four states in a row: list, member picked, find, statement. A
// single form instance carries over from state to state, so each step starts from what the one
// before left open. After each step a screenshot is kept before the checks, which leaves a picture
// even when they fail.
class CustformLayoutTest : public WorkstationTest {};

TEST_F(CustformLayoutTest, EveryControlStandsAsItsTableSays) {
    custform& s = forms::loaded<custform>();
    EXPECT_EQ(tableProblems(s.window(), custform::controls()).join(" | ").toStdString(), "");
}

TEST_F(CustformLayoutTest, TheListTheDetailsAndTheStatementFitTheDisplay) {
    // Long names and large figures are used on purpose: short ones would fit any box and prove
    // little about the widths.
    shared().execute(
        "INSERT INTO loyalty (id, cname, Address, suburb, postcode, phone, phone2, comment, "
        "email, \"limit\", percentdiscount, balance, balancespent, lastspend, people, "
        "lasttable, lastvisit, birthdate) VALUES (1, 'Alexandra Montgomery-Whitfield', "
        "'1234 Long Harbour Road', 'Port Melbourne', '3207', '0398765432', '0412345678', "
        "'Window seat, no nuts', 'alexandra@example.com', 2500, 12.5, 1234.56, 98765.43, "
        "321.5, 12, 'T14', '2026-12-01 00:00:00', '1980-05-17 00:00:00')");
    custform& s = forms::instance<custform>();
    s.show();
    keepScreenshot("custform");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());

    s.custgrid_Click(1);
    keepScreenshot("custform-member");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(s.window()), QStringList());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());

    s.findcomm->click();
    keepScreenshot("custform-find");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(s.window()), QStringList());

    // The member is picked again after freshbutt, so that Command6 starts from a picked member and
    // not from the find step.
    s.freshbutt->click();
    s.custgrid_Click(1);
    s.Command6->click();
    keepScreenshot("custform-statement");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(s.window()), QStringList());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());
}

}  // namespace
}  // namespace tillora::test
