// The gift voucher sale on the display, over the order entry screen: its three boxes with their
// captions and the two buttons.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "recording/vouchform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

class VouchformLayoutTest : public OrderEntryTest {
  protected:
    // The sale, opened from the order screen's voucher button.
    static recording::vouchform& openSale() {
        orderentry::enterceipt& s = forms::loaded<orderentry::enterceipt>();
        s.show();
        s.vouchbutt->click();
        return forms::instance<recording::vouchform>();
    }
};

TEST_F(VouchformLayoutTest, TheBoxesAndButtonsFitTheDisplayOverTheOrderScreen) {
    recording::vouchform& v = openSale();
    ASSERT_TRUE(v.isActive());
    v.vouchval->setText("999.99");
    v.user->setText("123456");
    v.vouchid->setText("999999999999999");
    keepScreenshot("vouchform");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(v.window()), QStringList());
    EXPECT_EQ(v.window()->geometry(), forms::displayGeometry());
    for (QLineEdit* b : {v.vouchval.data(), v.user.data(), v.vouchid.data()})
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width());
}

TEST_F(VouchformLayoutTest, EveryControlStandsAsItsTableSays) {
    recording::vouchform& v = openSale();
    ASSERT_TRUE(v.isActive());
    EXPECT_EQ(tableProblems(v.window(), recording::vouchform::controls()).join(" | ").toStdString(),
              "");
}

}  // namespace
}  // namespace tillora::test
