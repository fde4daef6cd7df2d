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

class VouchformLayoutTest : public OrderEntryTest {};

TEST_F(VouchformLayoutTest, TheBoxesAndButtonsFitTheDisplayOverTheOrderScreen) {
    orderentry::enterceipt& s = forms::loaded<orderentry::enterceipt>();
    s.show();
    s.vouchbutt->click();
    recording::vouchform& v = forms::instance<recording::vouchform>();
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

}  // namespace
}  // namespace tillora::test
