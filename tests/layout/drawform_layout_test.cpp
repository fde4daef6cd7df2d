// The drawer screen on the display, at the display size the run is given (1024 x 768 and
// 1920 x 1080): every reason's button finger-sized and inside it, and each frame opening on
// the right over the screen with nothing cut off.
#include <gtest/gtest.h>

#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "drawer/drawform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using drawer::drawform;

// Builds the drawer screen in a known starting state, opens its frames one by one and measures
// each. The fixture's screen() sets texts and visibility before showing the form, frame() brings a
// group box to the front, and expectFits() takes the screenshot and runs the checks. The frame
// test sets controls visible directly, while the last test goes through the real buttons and
// compares the buttons left on the screen. This helper switches a whole group of controls at once.
void setVisible(std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* c : controls) c->setVisible(visible);
}

class DrawformLayoutTest : public WorkstationTest {
  protected:
    // The base set-up runs first; both setup rows are then changed before a test loads the form,
    // so it starts with these values.
    void SetUp() override {
        WorkstationTest::SetUp();
        local().execute("UPDATE setup SET drawprinter = 'bill', cashdrawer = 0");
        shared().execute("UPDATE setup SET usepaygetway = 1");
    }
    // The drawer screen as the order screen opens it for a manager, the float to be typed.
    drawform& screen() {
        drawform& d = forms::loaded<drawform>();
        d.usertext->setText("Alexandra Manager");
        d.floattext->setText("0.00");
        // Visibility is set by hand before show(), so every test begins with the same controls
        // whatever the form chose while loading.
        setVisible({d.ok2butt, d.staffcombo, d.Label5, d.payreason, d.Label6, d.payamount,
                    d.okobutt, d.Label7, d.floattext, d.ok1butt, d.Label8},
                   false);
        setVisible({d.changebutt, d.staffbutt, d.addbutt, d.countbutt}, true);
        d.show();
        return d;
    }
    // The state names both the trace and the screenshot, so a failure in this shared helper can be
    // matched to its step and its picture.
    void expectFits(drawform& d, const char* state) {
        SCOPED_TRACE(state);
        keepScreenshot(QString::fromLatin1(state));
        EXPECT_EQ(d.window()->geometry(), forms::displayGeometry());
        EXPECT_EQ(layoutProblems().join(" | ").toStdString(), "");
        EXPECT_EQ(cutOffLabels(d.window()).join(" | ").toStdString(), "");
    }
    // raise() is needed as well as setVisible(): showing a widget keeps its place in the stacking
    // order, so a sibling could still cover it.
    static void frame(QGroupBox* f) {
        f->setVisible(true);
        f->raise();
    }
};

TEST_F(DrawformLayoutTest, EveryControlStandsAsItsTableSays) {
    drawform& s = forms::loaded<drawform>();
    EXPECT_EQ(tableProblems(s.window(), drawform::controls()).join(" | ").toStdString(), "");
}

TEST_F(DrawformLayoutTest, EveryReasonIsAFingerSizedButtonOnTheDisplay) {
    drawform& d = screen();
    expectFits(d, "drawform");
    for (QPushButton* b : d.window()->findChildren<QPushButton*>()) {
        // Buttons inside a frame have another parent and are measured with their frame, so they
        // are skipped here along with hidden ones.
        if (b->isHidden() || b->parentWidget() != d.window()) continue;
        const auto place = forms::placeOf(b);
        // Asserted, not just expected, because the place is dereferenced on the next line.
        ASSERT_TRUE(place) << b->objectName().toStdString();
        EXPECT_LE(place->right(), 6600) << b->objectName().toStdString();  // left of the frames
    }
}

TEST_F(DrawformLayoutTest, EachFrameOpensOverTheScreenWithItsControlsInside) {
    drawform& d = screen();
    d.floatbutt->setVisible(false);
    d.Label7->setVisible(true);
    d.floattext->setVisible(true);
    d.ok1butt->setVisible(true);
    frame(d.Frame2);
    expectFits(d, "drawform_float");
    d.Frame2->setVisible(false);

    // These controls were hidden by screen(), and showing the frame alone would leave them hidden,
    // so they are switched on first.
    setVisible({d.Label5, d.Label6, d.payreason, d.payamount, d.okobutt}, true);
    d.vendlist->addItem("Fresh Foods and Vegetables Pty Ltd");
    frame(d.Frame1);
    expectFits(d, "drawform_payout");
    d.Frame1->setVisible(false);

    setVisible({d.staffcombo, d.ok2butt, d.Label8}, true);
    frame(d.staffframe);
    expectFits(d, "drawform_wages");
    d.staffframe->setVisible(false);

    d.custname->setText("Alexandra Bartholomew");
    d.custid->setText("12345");
    d.oldbalance->setText("1234.50");
    d.newbalance->setText("1234.50");
    d.totalpayments->setText("0.00");
    d.payproc->setText(d.usertext->text());
    frame(d.payframe);
    expectFits(d, "drawform_account");
    // A second frame opened over the first is on top of it.
    frame(d.returnframe);
    // payframe is still open beneath at this point; it is hidden afterwards and the refund frame
    // is measured again by itself.
    expectFits(d, "drawform_account_refund");
    d.payframe->setVisible(false);
    expectFits(d, "drawform_refund");
    d.returnframe->setVisible(false);

    frame(d.tipframe);
    expectFits(d, "drawform_tips");
}

TEST_F(DrawformLayoutTest, TheScreenIsWholeAgainAfterAFrameIsLeft) {
    drawform& d = screen();
    // Collects the names of buttons standing directly on the window. Sorting them makes the
    // comparison independent of child order, which raise() changes.
    const auto shown = [&] {
        QStringList names;
        for (QPushButton* b : d.window()->findChildren<QPushButton*>())
            if (b->isVisibleTo(d.window()) && b->parentWidget() == d.window())
                names << b->objectName();
        names.sort();
        return names;
    };
    // Taken before the first click; both cancels are compared with this same list, so anything the
    // first left hidden would show up.
    const QStringList before = shown();
    d.staffbutt->click();
    d.clcbutt->click();
    expectFits(d, "drawform_after_wages_cancel");
    EXPECT_EQ(shown(), before);
    d.paybutt->click();
    d.Command1->click();
    expectFits(d, "drawform_after_payout_cancel");
    EXPECT_EQ(shown(), before);
}

}  // namespace
}  // namespace tillora::test
