// The count screen on the display, at the display size the run is given (1024 x 768 and
// 1920 x 1080): every count row readable and in reach, the buttons finger-sized along the top
// right, the figures whole, red while the drawer is short and green once it is not.
#include <gtest/gtest.h>

#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "endofshift/countform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using endofshift::countform;

class CountformLayoutTest : public WorkstationTest {
  protected:
    countform& screen(const char* mask, bool gateway, double expected) {
        shared().execute("UPDATE setup SET domistring = ?, usepaygetway = ?", {mask, gateway});
        local().execute("UPDATE security SET cashindrawer = ?", {expected});
        dialogs_.type("200");
        countform& c = forms::loaded<countform>();
        boxes();
        c.usertext->setText("Alexandra Bartholomew");
        c.show();
        return c;
    }
    void expectFits(countform& c, const char* state) {
        SCOPED_TRACE(state);
        keepScreenshot(QString::fromLatin1(state));
        EXPECT_EQ(c.window()->geometry(), forms::displayGeometry());
        EXPECT_EQ(layoutProblems().join(" | ").toStdString(), "");
        EXPECT_EQ(cutOffLabels(c.window()).join(" | ").toStdString(), "");
    }
};

TEST_F(CountformLayoutTest, EveryControlStandsAsItsTableSays) {
    countform& s = screen("1111111111111111", true, 9999999.99);
    EXPECT_EQ(tableProblems(s.window(), countform::controls()).join(" | ").toStdString(), "");
}

TEST_F(CountformLayoutTest, EveryRowAndFigureFitsShortOfCashAndWithTheCardBatch) {
    countform& c = screen("1111111111111111", true, 9999999.99);
    for (QLineEdit* box : c.countboxes()) box->setText("1250");
    expectFits(c, "countform");
    EXPECT_TRUE(c.green->isHidden());
    // The buttons keep to the top of the right half, the rows to the left.
    for (QPushButton* b : {c.Command2.data(), c.closebatch.data(), c.Command4.data(),
                           c.Command1.data(), c.keybutt.data(), c.Command3.data()})
        EXPECT_GE(forms::placeOf(b)->left, forms::kScreenTwipsWide / 2) << b->text().toStdString();
    for (QLineEdit* box : c.countboxes())
        EXPECT_LT(forms::placeOf(box)->right(), forms::kScreenTwipsWide / 2);
}

TEST_F(CountformLayoutTest, MaskedRowsAreCoveredAndTheCountedDrawerShowsGreen) {
    countform& c = screen("1011011111111100", false, 1384.5);
    c.fh->setText("3");
    c.onecoin->setText("20");
    expectFits(c, "countform_masked_green");
    EXPECT_FALSE(c.green->isHidden());
}

}  // namespace
}  // namespace tillora::test
