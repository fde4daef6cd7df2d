// The gift voucher list on the display: the list, its total and the three buttons, empty and
// with more vouchers than the list shows at once.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "recording/vouchsales.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

class VouchsalesLayoutTest : public WorkstationTest {};

TEST_F(VouchsalesLayoutTest, TheListTotalAndButtonsFitTheDisplayEmptyAndFull) {
    recording::vouchsales& v = forms::instance<recording::vouchsales>();
    v.show();
    keepScreenshot("vouchsales-empty");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(v.window()->geometry(), forms::displayGeometry());
    v.unload();

    for (int i = 1; i <= 40; ++i)
        shared().execute(
            "INSERT INTO unredvoucher (voucherid, vouchervalue, voucherdate, vouchertime, "
            "voucherstaff) VALUES (?, 999.99, '2026-09-30 00:00:00', '1899-12-30 23:59:59', "
            "'Alexandra Papadopoulou')",
            {100000000 + i});
    v.show();
    keepScreenshot("vouchsales-full");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(v.window()), QStringList());
    EXPECT_EQ(v.vtotal->text(), "$39999.60");
    // The seller and the time show whole.
    const QFontMetrics letters = v.vouchgrid->fontMetrics();
    for (int c = 3; c < 5; ++c)
        EXPECT_LE(letters.horizontalAdvance(v.vouchgrid->item(0, c)->text()),
                  v.vouchgrid->columnWidth(c))
            << c;
}

TEST_F(VouchsalesLayoutTest, EveryControlStandsAsItsTableSays) {
    recording::vouchsales& v = forms::instance<recording::vouchsales>();
    v.show();
    EXPECT_EQ(
        tableProblems(v.window(), recording::vouchsales::controls()).join(" | ").toStdString(), "");
}

}  // namespace
}  // namespace tillora::test
