// The delivery log on the display, at the display size the run is given: inside it,
// finger-sized, nothing overlapping or cut off, with and without its rows, the actions on a
// delivery shown once one is touched; its controls as its table gives them.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "printing/deliverylog.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using printing::deliverylog;

class DeliverylogLayoutTest : public WorkstationTest {
  protected:
    void addDeliveries(int count) {
        for (int i = 0; i < count; ++i)
            shared().execute(
                "INSERT INTO deliveries (cname, Address, suburb, phone, payment, otime) VALUES "
                "(?, '1204 Grand Boulevard of the Hills', 'Richmond North', '555 0199', "
                "'Paid by card', '1899-12-30 18:40:00')",
                {QString("Customer %1").arg(i)});
    }
    // Touches the first delivery of the list, as a waiter does.
    static void touchFirstDelivery(deliverylog& s) {
        const QRect cell = s.ordergrid->visualItemRect(s.ordergrid->item(0, 1));
        QTest::mouseClick(s.ordergrid->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

TEST_F(DeliverylogLayoutTest, TheDeliveryLogWithAndWithoutItsActions) {
    shared().execute(
        "INSERT INTO deliveries (cname, Address, suburb, phone, payment, otime) VALUES "
        "('Jo Brown', '12 High St', 'Richmond', '555 0199', 'Paid by card', "
        "'1899-12-30 18:40:00')");
    deliverylog& s = forms::loaded<deliverylog>();
    s.show();
    keepScreenshot("deliverylog");
    EXPECT_EQ(layoutProblems(), QStringList());
    s.ordergrid_Click(1);
    keepScreenshot("deliverylog-selected");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
}

TEST_F(DeliverylogLayoutTest, EveryButtonTakesAFingerInsideTheDisplayOnceADeliveryIsTouched) {
    addDeliveries(40);
    deliverylog& s = forms::loaded<deliverylog>();
    s.show();
    ASSERT_EQ(s.ordergrid->rowCount(), 40);
    for (QPushButton* b : {s.Command3.data(), s.Command4.data(), s.Command6.data()})
        EXPECT_FALSE(b->isVisible()) << b->text().toStdString();
    touchFirstDelivery(s);

    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(s.window()), QStringList());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());
    // Every button shows, finger-sized inside the display (layoutProblems).
    for (QPushButton* b : s.window()->findChildren<QPushButton*>())
        EXPECT_TRUE(b->isVisible()) << b->text().toStdString();
    // The country and the town show whole in their boxes.
    for (QLineEdit* e : {s.country.data(), s.town.data()})
        EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()), e->width())
            << e->text().toStdString();
}

TEST_F(DeliverylogLayoutTest, EveryControlStandsAsItsTableSays) {
    deliverylog& s = forms::loaded<deliverylog>();
    s.show();
    EXPECT_EQ(tableProblems(s.window(), deliverylog::controls()).join(" | ").toStdString(), "");
}

}  // namespace
}  // namespace tillora::test
