// The split frames of the order entry screen filled, at the display size the run is given: the
// list of 22 split bills, a long split bill open over the bill whose lines stay in reach, its
// subtotal and tax where prices exclude tax, and the pincode pad over both frames.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollBar>

#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using forms::Twips;
using orderentry::enterceipt;

// Measures the split bill frames of order entry on a deliberately crowded table. SetUp stores the
// bill and its split bills, start() goes from the table plan to the list of splits, and each test
// opens more from there. Besides the layout check, which this function limits to the order entry
// window, the tests ask which widget lies at given points, because an open frame may fit the
// display and still cover a button. The database rows have to be in place before start() clicks
// the table.
std::string splitProblems() {
    return problemsOf({"enterceipt"});
}

// The bill of table T1 (bill 12): 30 lines, 22 split bills of it, the first paid and the
// second printed, one of them of 30 lines itself.
class SplitFramesLayoutTest : public OrderEntryTest {
  protected:
    void SetUp() override {
        OrderEntryTest::SetUp();
        local().execute("UPDATE security SET cldate = ?, drawlive = 0", {QDate(2026, 12, 1)});
        shared().execute("INSERT INTO tablenames (id, TableId) VALUES (0, 'T1')");
        shared().execute(
            "INSERT INTO tables (TableId, Guests, ServerName, billno, Billpaid, rowdiv) "
            "VALUES ('T1', 4, 'Sam', '12', 0, 1)");
        // The amounts agree with each other: 30 at 12.5 make 375, and 10 per cent tax on that is
        // 37.5.
        for (int n = 1; n <= 30; ++n)
            shared().execute(
                "INSERT INTO tablecontent (TableId, recordid, itemname, origin, itemqty, "
                "itemordered, itemsaleprice, linetotal, itemtaxperc, itemtaxvalue, splitpaid) "
                "VALUES ('T1', ?, ?, 'c', 30, 30, 12.5, 375, 10, 37.5, 22)",
                {n, QStringLiteral("Chargrilled Item %1").arg(n)});
        const QString names[] = {"Alexandra Montgomery", "Bob"};
        // Split bill n is keyed "12:n", the bill's number and its own, and the same key joins its
        // lines in sbcontent. The list buttons count from 0, so bill 12:3 is behind sbbl[2].
        for (int n = 1; n <= 22; ++n) {
            const QString name = n <= 2 ? names[n - 1] : QStringLiteral("Guest %1").arg(n);
            shared().execute(
                "INSERT INTO sbtables (sbtableid, sbbillno, sbname, sbbilltotal, billprinted, "
                "billpaid) VALUES ('T1', ?, ?, 375, ?, ?)",
                {QStringLiteral("12:%1").arg(n), name, n == 2 ? 1 : 0, n == 1 ? 1 : 0});
            // Only the third split bill gets 30 lines, and 30 * 12.5 gives its stored total of
            // 375. The others need a single line, as the tests do not measure their length.
            for (int line = 1; line <= (n == 3 ? 30 : 1); ++line)
                shared().execute(
                    "INSERT INTO sbcontent (billno, sbname, itemname, itemqty, itemprice, sbtotal, "
                    "itemtaxper, itemtaxvalue, itemloc) VALUES (?, ?, ?, 1, 12.5, 12.5, 10, 1.25, "
                    "?)",
                    {QStringLiteral("12:%1").arg(n), name,
                     QStringLiteral("Chargrilled Item %1").arg(line), line});
        }
    }
    // Returns with the list of split bills open. The form is loaded first and shown afterwards so
    // that serverallowed is already set when it appears; the first table button then opens T1 and
    // splitbutt its splits.
    enterceipt& start() {
        enterceipt& s = forms::loaded<enterceipt>();
        s.serverallowed->setText("all");
        s.show();
        s.Command1[0]->click();
        s.splitbutt->click();
        return s;
    }
    // Fits only controls placed directly on the window: geometry() is relative to the parent,
    // while the expected rectangle is worked out for the window.
    static void expectPlace(const QWidget* control, Twips twips) {
        EXPECT_EQ(control->geometry(), expectedRect(control->window(), twips))
            << control->objectName().toStdString();
    }
    // Nothing but the control itself, or what it holds, at its centre and its four corners.
    static void expectInReach(QWidget* control) {
        QWidget* w = control->window();
        // Two pixels in from the edge, so that a neighbour touching the border is not taken for a
        // cover.
        const QRect inside = control->rect().adjusted(2, 2, -2, -2);
        for (const QPoint at : {inside.center(), inside.topLeft(), inside.topRight(),
                                inside.bottomLeft(), inside.bottomRight()}) {
            // childAt() gives the innermost visible child at the point, which may be a part of the
            // control, such as a list's viewport. That is why descendants count as the control
            // itself.
            QWidget* top = w->childAt(control->mapTo(w, at));
            EXPECT_TRUE(top == control || control->isAncestorOf(top))
                << control->objectName().toStdString() << " is under "
                << (top ? top->objectName().toStdString() : "nothing") << " at " << at.x() << ","
                << at.y();
        }
    }
};

TEST_F(SplitFramesLayoutTest, TheListHoldsTwentyTwoSplitBillsOverTheTableButtons) {
    enterceipt& s = start();
    keepScreenshot("enterceipt-splitlist");
    EXPECT_EQ(splitProblems(), "");
    expectPlace(s.sbframe, {60, 60, 4800, 11400});
    for (int i = 0; i < 22; ++i) {
        EXPECT_TRUE(s.sbbl[i]->isVisible()) << i;
        EXPECT_TRUE(s.splitsum[i]->isVisible()) << i;
        expectInReach(s.sbbl[i]);
    }
    for (QWidget* c :
         {static_cast<QWidget*>(s.createsplitt.data()), static_cast<QWidget*>(s.delbutt.data()),
          static_cast<QWidget*>(s.Command18.data()), static_cast<QWidget*>(s.moreinfosplit.data())})
        expectInReach(c);
    EXPECT_EQ(cutOffLabels(s.sbframe), QStringList());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(SplitFramesLayoutTest, ALongSplitBillOpensBeneathTheLinesOfTheBill) {
    // Both tax modes run through the same checks, and the subtotal and tax boxes must show only
    // where prices exclude tax.
    for (const bool inclusive : {true, false}) {
        shared().execute("UPDATE setup SET incltax = ?", {inclusive ? 1 : 0});
        enterceipt& s = start();
        s.sbbl[2]->click();  // 30 lines
        // Lets waiting layout events run, so that the scroll range read below belongs to the
        // filled list.
        QCoreApplication::processEvents();
        keepScreenshot(inclusive ? "enterceipt-splitopen" : "enterceipt-splitopen-taxes");
        EXPECT_EQ(splitProblems(), "");
        expectPlace(s.tbframe, {5100, 5340, 5520, 6120});
        EXPECT_TRUE(s.sbframe->isHidden());
        EXPECT_GT(s.splitbill->verticalScrollBar()->maximum(), 0);  // its lines scroll
        EXPECT_EQ(s.subtext->isVisible(), !inclusive);
        EXPECT_EQ(s.taxtext->isVisible(), !inclusive);
        for (QWidget* c :
             {static_cast<QWidget*>(s.temppay.data()), static_cast<QWidget*>(s.splitprint.data()),
              static_cast<QWidget*>(s.Command3.data())})
            expectInReach(c);
        // The first lines of the bill stay in reach above the split bill.
        QWidget* w = s.window();
        // visualItemRect() counts from the viewport and not from the list's outer edge, so the
        // point is mapped from the viewport, which is also the widget childAt() finds there.
        const QRect row = s.bill[0]->visualItemRect(s.bill[0]->item(0, 0));
        const QPoint first = s.bill[0]->viewport()->mapTo(w, row.center());
        EXPECT_LT(first.y(), onWindow(s.tbframe).top());
        EXPECT_EQ(w->childAt(first), s.bill[0]->viewport());
        EXPECT_EQ(cutOffLabels(s.tbframe), QStringList());
        EXPECT_TRUE(boxes().isEmpty());
        // The next pass needs a freshly loaded form, as this one was opened under the other tax
        // setting.
        forms::destroyAll();
    }
}

TEST_F(SplitFramesLayoutTest, ThePincodePadOpensOverBothFrames) {
    enterceipt& s = start();
    // The fourth split bill, 12:4, is neither paid nor printed, unlike the first two.
    s.sbbl[3]->click();
    s.temppay->click();  // nobody has the drawer: the pincode
    // These stop the test if a frame is not open, since the reach checks below mean something only
    // with the pad over both.
    ASSERT_TRUE(s.passframe->isVisible());
    ASSERT_TRUE(s.sbframe->isVisible());
    ASSERT_TRUE(s.tbframe->isVisible());
    keepScreenshot("enterceipt-splitpincode");
    EXPECT_EQ(splitProblems(), "");
    expectInReach(s.okbutt);
    expectInReach(s.cancomm);
    for (int i : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) expectInReach(s.Command2[i]);
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora::test
