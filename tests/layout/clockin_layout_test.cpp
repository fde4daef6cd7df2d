// The clock-in pad on the display, at the display size the run is given: centred over the start
// screen and outlined, its keypad three keys across with the pincode and OK under them, the time of
// the manager's clock-in along the foot and Cancel at the bottom right; the manager panel's heading
// across the top and its members filling the middle.
#include <gtest/gtest.h>

#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "staff/clockin.h"
#include "startup/splash.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using staff::clockin;

class ClockinLayoutTest : public WorkstationTest {
  protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        local().execute("UPDATE security SET cldate = ?", {QDate(2026, 12, 1)});
        const QStringList names = {"Ann", "Max", "Cy", "Dee", "Eli", "Flo", "Gus", "Hal", "Ivy"};
        for (int i = 0; i < names.size(); ++i)
            shared().execute(
                "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES (?, ?, ?)",
                {names[i], names[i] == "Max" ? 4000 : 100 + i, names[i] == "Max" ? "4" : "1"});
    }
    clockin& open() {
        startup::splash& s = forms::instance<startup::splash>();
        s.show();
        s.Command3->click();
        return forms::instance<clockin>();
    }
    static QPoint at(clockin& c, const QWidget* w) { return w->mapTo(c.window(), QPoint(0, 0)); }
    // The pad ends in a line of its own over the start screen's buttons, beneath its controls.
    static void expectOutlined(clockin& c) {
        EXPECT_TRUE(c.outline->isVisible());
        EXPECT_EQ(c.outline->frameShape(), QFrame::Box);
        EXPECT_GE(c.outline->lineWidth(), 2);
        EXPECT_EQ(c.outline->geometry(), c.window()->rect());
        EXPECT_EQ(c.window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).value(0),
                  c.outline);
    }
};

TEST_F(ClockinLayoutTest, EveryControlStandsAsItsTableSays) {
    clockin& c = forms::loaded<clockin>();
    EXPECT_EQ(tableProblems(c.window(), clockin::controls()).join(" | ").toStdString(), "");
}

TEST_F(ClockinLayoutTest, TheKeypadIsCentredOverTheStartScreenWithFingerSizedKeys) {
    clockin& c = open();
    ASSERT_TRUE(c.isActive());
    c.pincode->setText("12");
    keepScreenshot("clockin");
    EXPECT_EQ(problemsOf({"clockin"}), "");
    EXPECT_EQ(cutOffLabels(c.window()).join(" | ").toStdString(), "");
    EXPECT_EQ(cutOffCaptions(c.window()).join(" | ").toStdString(), "");
    EXPECT_EQ(c.window()->geometry(), forms::windowRect(c.designSize(), std::nullopt));
    EXPECT_EQ(c.window()->geometry().center(), forms::displayGeometry().center());
    expectOutlined(c);
    // 1 2 3 / 4 5 6 / 7 8 9 / 0 Clear Cancel, the pincode under them, OK under that.
    for (int key = 0; key < 11; ++key) {
        const QPoint here = at(c, c.pibutt[key]);
        const QPoint next = at(c, c.pibutt[key + 1]);
        if (key % 3 == 2)
            EXPECT_GT(next.y(), here.y()) << key;
        else
            EXPECT_GT(next.x(), here.x()) << key;
    }
    EXPECT_GT(at(c, c.pincode).y(), at(c, c.pibutt[11]).y());
    EXPECT_GT(at(c, c.okbutt).y(), at(c, c.pincode).y());
    EXPECT_GE(c.okbutt->width(), 3 * c.pibutt[0]->width());
    EXPECT_LT(at(c, c.Label5).y(), at(c, c.pibutt[0]).y());
    // Cancel at the bottom right, under the time's label.
    EXPECT_GT(at(c, c.Command1).x(), c.window()->width() / 2);
    EXPECT_GT(at(c, c.Command1).y(), at(c, c.timel).y());
    EXPECT_EQ(c.pincode->displayText(), "**");
}

TEST_F(ClockinLayoutTest, TheManagerPanelShowsItsHeadingMembersAndTime) {
    clockin& c = open();
    c.pincode->setText("4000");
    c.okbutt->click();
    ASSERT_TRUE(c.stafflist->isVisible());
    keepScreenshot("clockin-manager");
    EXPECT_EQ(problemsOf({"clockin"}), "");
    EXPECT_EQ(cutOffLabels(c.window()).join(" | ").toStdString(), "");
    EXPECT_EQ(cutOffCaptions(c.window()).join(" | ").toStdString(), "");
    expectOutlined(c);
    EXPECT_LT(at(c, c.head).y(), at(c, c.stafflist).y());
    EXPECT_LT(at(c, c.stafflist).y() + c.stafflist->height(), at(c, c.hourtext).y());
    // The hour box, its "+" above its "-" beside it, ":", the minute box and its two.
    EXPECT_LT(at(c, c.timel).x(), at(c, c.hourtext).x());
    EXPECT_GT(at(c, c.uphour).x(), at(c, c.hourtext).x());
    EXPECT_EQ(at(c, c.uphour).x(), at(c, c.downhour).x());
    EXPECT_LT(at(c, c.uphour).y(), at(c, c.downhour).y());
    EXPECT_GT(at(c, c.Label6).x(), at(c, c.uphour).x());
    EXPECT_GT(at(c, c.minutetext).x(), at(c, c.Label6).x());
    EXPECT_GT(at(c, c.upminute).x(), at(c, c.minutetext).x());
    EXPECT_LT(at(c, c.upminute).y(), at(c, c.downminute).y());
    const QPalette heading = c.head->palette();
    EXPECT_EQ(heading.color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(heading.color(QPalette::Text), QColor(255, 255, 255));
}

}  // namespace
}  // namespace tillora::test
