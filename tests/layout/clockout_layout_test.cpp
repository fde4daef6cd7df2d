// The clock-out pad on the display, at the display size the run is given: centred over the start
// screen and outlined like the clock-in pad, its keypad three keys across with the pincode and OK
// under them and CANCEL at the bottom right; the manager's list with the time along the foot; the
// hand-over of the tables in the pad's place.
#include <gtest/gtest.h>

#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "staff/clockout.h"
#include "startup/splash.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using staff::clockout;

class ClockoutLayoutTest : public WorkstationTest {
  protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        local().execute("UPDATE security SET cldate = ?", {QDate(2026, 12, 1)});
        shared().execute("DELETE FROM stafflist");
        const QStringList names = {"Ann", "Max", "Alexandra Montgomery", "Dee", "Eli", "Flo"};
        for (int i = 0; i < names.size(); ++i) {
            shared().execute(
                "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES (?, ?, ?)",
                {names[i], names[i] == "Max" ? 4000 : 100 + i, names[i] == "Max" ? "4" : "1"});
            shared().execute(
                "INSERT INTO timesheet (staffid, staffname, datein, timein) VALUES (1, ?, "
                "'12/15/2026', '08:00')",
                {names[i]});
        }
    }
    clockout& open() {
        startup::splash& s = forms::instance<startup::splash>();
        s.show();
        s.Command4->click();
        return forms::instance<clockout>();
    }
    static QPoint at(clockout& c, const QWidget* w) { return w->mapTo(c.window(), QPoint(0, 0)); }
    void expectFits(clockout& c) {
        EXPECT_EQ(problemsOf({"clockout"}), "");
        EXPECT_EQ(cutOffLabels(c.window()).join(" | ").toStdString(), "");
        EXPECT_EQ(cutOffCaptions(c.window()).join(" | ").toStdString(), "");
        EXPECT_EQ(c.window()->geometry().center(), forms::displayGeometry().center());
        EXPECT_EQ(c.outline->geometry(), c.window()->rect());
    }
};

TEST_F(ClockoutLayoutTest, EveryControlStandsAsItsTableSays) {
    clockout& c = forms::loaded<clockout>();
    EXPECT_EQ(tableProblems(c.window(), clockout::controls()).join(" | ").toStdString(), "");
}

TEST_F(ClockoutLayoutTest, TheKeypadStandsAsTheClockInPadsDoes) {
    clockout& c = open();
    ASSERT_TRUE(c.isActive());
    c.pin->setText("12");
    keepScreenshot("clockout");
    expectFits(c);
    EXPECT_EQ(c.window()->geometry(), forms::windowRect(c.designSize(), std::nullopt));
    for (int key = 0; key < 11; ++key) {
        const QPoint here = at(c, c.pibutt[key]);
        const QPoint next = at(c, c.pibutt[key + 1]);
        if (key % 3 == 2)
            EXPECT_GT(next.y(), here.y()) << key;
        else
            EXPECT_GT(next.x(), here.x()) << key;
    }
    EXPECT_GT(at(c, c.pin).y(), at(c, c.pibutt[11]).y());
    EXPECT_GT(at(c, c.okbutt).y(), at(c, c.pin).y());
    EXPECT_GT(at(c, c.Command1).x(), c.window()->width() / 2);
    EXPECT_GT(at(c, c.Command1).y(), at(c, c.okbutt).y());
}

TEST_F(ClockoutLayoutTest, TheManagersListAndTimeAndTheHandOverFitThePad) {
    clockout& c = open();
    c.pin->setText("4000");
    c.okbutt->click();
    ASSERT_TRUE(c.stafflist->isVisible());
    keepScreenshot("clockout-manager");
    expectFits(c);
    EXPECT_LT(at(c, c.head).y() + c.head->height(), at(c, c.stafflist).y() + 1);
    EXPECT_LT(at(c, c.stafflist).y() + c.stafflist->height(), at(c, c.hourtext).y());
    EXPECT_LT(at(c, c.hourtext).x(), at(c, c.uphour).x());
    EXPECT_LT(at(c, c.uphour).y(), at(c, c.downhour).y());
    EXPECT_LT(at(c, c.Label6).x(), at(c, c.minutetext).x());

    // The hand-over in the pad's place.
    c.pin->setText("100");
    shared().execute("INSERT INTO tables (TableId, ServerName) VALUES ('T1', 'Ann')");
    forms::destroyAll();
    clockout& d = open();
    d.pin->setText("100");
    d.okbutt->click();
    boxes();
    ASSERT_TRUE(d.swapframe->isVisible());
    keepScreenshot("clockout-handover");
    expectFits(d);
    EXPECT_LT(at(d, d.Label10[1]).y() + d.Label10[1]->height(), at(d, d.selstaff).y() + 1);
    EXPECT_LT(at(d, d.selstaff).y() + d.selstaff->height(), at(d, d.selok).y() + 1);
    EXPECT_GE(d.selok->height(), 48);
}

}  // namespace
}  // namespace tillora::test
