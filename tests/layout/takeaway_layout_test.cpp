// The take-away frame with its open orders and the delivery customer panel, opened by their
// buttons as a member opens them: inside the display, finger-sized, nothing overlapping, the
// drivers' button where it has always been.
#include <gtest/gtest.h>

#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using forms::Twips;
using orderentry::enterceipt;

std::string takeawayProblems() {
    return problemsOf({"enterceipt"});
}

// Where the screen's own buttons reach into the open frame, the frame lies on top of them.
void expectFrameOnTop(enterceipt& s) {
    const QRect frame = onWindow(s.takeframe);
    for (const QWidget* b : std::initializer_list<const QWidget*>{s.Command4, s.resbill,
                                                                  s.cleartablecomm, s.Command8}) {
        const QRect both = frame.intersected(onWindow(b));
        if (both.isEmpty()) continue;
        QWidget* top = s.window()->childAt(both.center());
        EXPECT_TRUE(top == s.takeframe || s.takeframe->isAncestorOf(top))
            << b->objectName().toStdString();
    }
}

class TakeAwayLayoutTest : public OrderEntryTest {
  protected:
    void SetUp() override {
        OrderEntryTest::SetUp();
        local().execute("UPDATE security SET cldate = ?", {QDate(2026, 12, 1)});
        for (int i = 0; i < 51; ++i)
            for (const char* kind : {"Take Out-", "Delivery"})
                shared().execute("INSERT INTO tablecontent (TableId, itemname) VALUES (?, ?)",
                                 {QString::fromLatin1(kind) + QString::number(100 + i),
                                  QStringLiteral("####CUSTOMER WITH A LONG NAME %1####").arg(i)});
        shared().execute("INSERT INTO loyalty (cname) VALUES ('Smith'), ('Brown')");
    }
};

TEST_F(TakeAwayLayoutTest, TheOrdersAndTheDeliveryPanelFitTheirFrame) {
    enterceipt& s = forms::loaded<enterceipt>();
    s.serverallowed->setText("all");
    s.show();

    s.Command1[49]->click();
    ASSERT_TRUE(s.takeframe->isVisible());
    EXPECT_TRUE(s.takebutt[50]->isVisible());
    EXPECT_FALSE(s.driverbutt->isVisible());
    keepScreenshot("enterceipt-takeaway-orders");
    EXPECT_EQ(takeawayProblems(), "");
    expectFrameOnTop(s);

    s.Command8->click();
    EXPECT_TRUE(s.driverbutt->isVisible());
    keepScreenshot("enterceipt-delivery-orders");
    EXPECT_EQ(takeawayProblems(), "");
    const Twips frame = *forms::placeOf(s.takeframe);
    EXPECT_EQ(s.driverbutt->geometry(),
              expectedRect(s.driverbutt->window(), {1800, 10920, 1815, 615}, frame));
    // The drivers' list stands clear of the display's bottom edge, its prompt whole.
    ASSERT_TRUE(s.drivelist->isVisible());
    EXPECT_LT(onWindow(s.drivelist).bottom(), s.window()->rect().bottom());
    EXPECT_EQ(cutOffTexts({s.drivelist}), QStringList());

    s.Command10->click();
    ASSERT_TRUE(s.hdframe->isVisible());
    keepScreenshot("enterceipt-delivery-panel");
    EXPECT_EQ(takeawayProblems(), "");
    expectFrameOnTop(s);
    const QRect panel = onWindow(s.hdframe);
    QWidget* top = s.window()->childAt(panel.center());
    EXPECT_TRUE(top == s.hdframe || s.hdframe->isAncestorOf(top));
    for (QWidget* c : std::initializer_list<QWidget*>{
             s.tacustid, s.custcombo, s.taname, s.tastreet, s.tasuburb, s.taphone, s.tacomment,
             s.tacash, s.tacard, s.savebutt, s.orderbutt, s.hidbutt, s.Command7})
        EXPECT_TRUE(panel.contains(onWindow(c))) << c->objectName().toStdString();
    s.hidbutt->click();
    EXPECT_FALSE(s.hdframe->isVisible());
    EXPECT_TRUE(s.takeframe->isVisible());
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora::test
