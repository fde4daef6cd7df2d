// The report preview on the display, opened from the screens' report buttons: the page as
// large as the display allows, Print, Close and the page buttons finger-sized inside it, on a
// portrait report's first and last pages and on a landscape report.
#include <gtest/gtest.h>

#include <QPushButton>

#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "printing/deliverylog.h"
#include "recording/vouchsales.h"
#include "reports/reportpreview.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

class ReportPreviewLayoutTest : public WorkstationTest {
  protected:
    static reports::reportpreview& preview() { return forms::instance<reports::reportpreview>(); }
    // What a waiter needs of the preview, as it stands now.
    static void expectFingerSized(const char* state) {
        SCOPED_TRACE(state);
        reports::reportpreview& p = preview();
        ASSERT_TRUE(p.isVisible());
        EXPECT_EQ(p.window()->geometry(), forms::displayGeometry());
        EXPECT_EQ(layoutProblems(), QStringList());
        EXPECT_EQ(cutOffCaptions(p.window()), QStringList());
        EXPECT_EQ(cutOffLabels(p.window()), QStringList());
        const QRect display = forms::displayGeometry();
        const double fx = display.width() / 1024.0;
        const double fy = display.height() / 768.0;
        for (QPushButton* b :
             {p.printbutt.data(), p.closebutt.data(), p.prevbutt.data(), p.nextbutt.data()}) {
            SCOPED_TRACE(b->text().toStdString());
            EXPECT_TRUE(b->isVisible());
            EXPECT_GE(b->width(), 48 * fx);
            EXPECT_GE(b->height(), 48 * fy);
            EXPECT_TRUE(display.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())));
        }
        // The page takes the display's height but for a margin.
        EXPECT_GE(p.pageview->height(), display.height() * 0.95);
    }
};

TEST_F(ReportPreviewLayoutTest, APortraitReportOfFivePagesFromTheVoucherList) {
    shared().execute("BEGIN");
    for (int i = 1; i <= 220; ++i)
        shared().execute(
            "INSERT INTO unredvoucher (voucherid, vouchervalue, voucherdate, vouchertime, "
            "voucherstaff) VALUES (?, 999.99, '2026-09-30 00:00:00', '1899-12-30 23:59:59', "
            "'Alexandra Papadopoulou')",
            {100000000 + i});
    shared().execute("COMMIT");
    recording::vouchsales& v = forms::loaded<recording::vouchsales>();
    v.show();
    v.previewlist->click();
    expectFingerSized("first page");
    EXPECT_FALSE(preview().prevbutt->isEnabled());
    keepScreenshot("reportpreview-first");
    while (preview().nextbutt->isEnabled()) preview().nextbutt->click();
    EXPECT_GT(preview().page(), 0);
    expectFingerSized("last page");
    keepScreenshot("reportpreview-last");
    preview().closebutt->click();
    EXPECT_EQ(forms::activeForm(), &v);
}

TEST_F(ReportPreviewLayoutTest, ALandscapeReportFromTheDeliveryLog) {
    for (int i = 0; i < 12; ++i)
        shared().execute(
            "INSERT INTO deliveries (cname, Address, suburb, phone, payment, otime, comment) "
            "VALUES (?, '1204 Grand Boulevard of the Hills', 'Richmond North', '555 0199', "
            "'Paid by card', '1899-12-30 18:40:00', 'Ring twice, the bell is broken')",
            {QString("Customer %1").arg(i)});
    printing::deliverylog& s = forms::loaded<printing::deliverylog>();
    s.show();
    s.previewreport->click();
    expectFingerSized("landscape");
    keepScreenshot("reportpreview-landscape");
}

TEST_F(ReportPreviewLayoutTest, EveryControlStandsAsItsTableSays) {
    recording::vouchsales& v = forms::loaded<recording::vouchsales>();
    v.show();
    v.previewlist->click();
    ASSERT_TRUE(preview().isVisible());
    EXPECT_EQ(tableProblems(preview().window(), reports::reportpreview::controls())
                  .join(" | ")
                  .toStdString(),
              "");
    // The page, which draws itself, lies beneath the column of commands.
    constexpr forms::Twips kPage{120, 120, 11640, 11280};
    EXPECT_EQ(forms::placeOf(preview().pageview), kPage);
}

}  // namespace
}  // namespace tillora::test
