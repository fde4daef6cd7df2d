// The bill heading screen on the display: its five lines filled to their longest, nothing cut
// off or overlapping.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "preferences/billhead.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using preferences::billhead;

class BillheadLayoutTest : public WorkstationTest {};

TEST_F(BillheadLayoutTest, EveryControlStandsAsItsTableSays) {
    billhead& s = forms::loaded<billhead>();
    EXPECT_EQ(tableProblems(s.window(), billhead::controls()).join(" | ").toStdString(), "");
}

TEST_F(BillheadLayoutTest, TheFiveLinesAndTheButtonsFitTheDisplay) {
    preferences::billhead& h = forms::instance<preferences::billhead>();
    h.show();
    // Lines as long as their boxes take, in capitals.
    h.companytext->setText("THE HARBOUR VIEW GRILL");
    h.line1->setText("SHOP 4, 1250 HARBOUR RD, SANDY BAY");
    h.line2->setText("TASMANIA 7005 - OPEN SEVEN DAYS");
    h.line3->setText("PHONE (03) 6200 1234 FAX 6200 1235");
    h.abntext->setText("51 824 753 5560");
    keepScreenshot("billhead");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(h.window()), QStringList());
    EXPECT_EQ(h.window()->geometry(), forms::displayGeometry());
    // The longest lines show whole in their boxes.
    for (QLineEdit* line :
         {h.companytext.data(), h.line1.data(), h.line2.data(), h.line3.data(), h.abntext.data()})
        EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->width())
            << line->objectName().toStdString();
}

}  // namespace
}  // namespace tillora::test
