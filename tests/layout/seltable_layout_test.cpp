// The table plan on the display, at the display size the run is given (1024 x 768 and
// 1920 x 1080): the command bar where it has always stood, each table at its stored place,
// finger-sized, every caption readable, in its colours and while a swap is marked.
#include <gtest/gtest.h>

#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"
#include "tables/seltable.h"

namespace tillora::test {
namespace {

using forms::Twips;
using tables::seltable;

class SeltableLayoutTest : public OrderEntryTest {
  protected:
    void SetUp() override {
        OrderEntryTest::SetUp();
        // Twelve tables over the floor in three rows, one named by its bill, in every state.
        for (int i = 0; i < 12; ++i)
            shared().execute(
                "INSERT INTO tablenames (id, TableId, \"left\", top) VALUES (?, ?, ?, ?)",
                {i, QStringLiteral("T%1").arg(i + 1), 600 + (i % 4) * 3600, 600 + (i / 4) * 2700});
        shared().execute(
            "INSERT INTO tables (TableId, ServerName, Billpaid, Billprinted, \"Time\") VALUES "
            "('T2', 'Sam', 0, 0, '12:00:00'), ('T3', 'Sam', 0, 1, '12:00:00'), "
            "('T4', 'Sam', 1, 1, '12:00:00'), ('T5', 'Sam', 0, 0, '12:00:00')");
        shared().execute(
            "INSERT INTO tablecontent (TableId, itemname) VALUES ('T5', '####Smith####')");
        shared().execute("UPDATE setup SET serviceinterval = 15");
        screen().serverallowed->setText("all");
    }
    static seltable& plan() {
        seltable& p = forms::loaded<seltable>();
        p.show();
        p.Timer1_Timer();
        return p;
    }
    static void expectFits(seltable& p) {
        EXPECT_EQ(problemsOf({"seltable"}), "");
        EXPECT_EQ(cutOffLabels(p.window()).join(" | ").toStdString(), "");
        EXPECT_EQ(cutOffCaptions(p.window()).join(" | ").toStdString(), "");
    }
};

TEST_F(SeltableLayoutTest, EveryControlStandsAsItsTableSays) {
    seltable& p = plan();
    EXPECT_EQ(tableProblems(p.window(), seltable::controls()).join(" | ").toStdString(), "");
}

TEST_F(SeltableLayoutTest, TheBarAndTheTablesStandWhereTheyHaveAlwaysStood) {
    seltable& p = plan();
    ASSERT_EQ(p.globcount, 12);
    keepScreenshot("seltable");
    expectFits(p);
    QWidget* w = p.window();
    EXPECT_EQ(w->geometry(), forms::displayGeometry());
    // The bar ends at the display's edge, with EXIT whole on it.
    const Twips bar{1080, 9960, 14280, 1575};
    EXPECT_EQ(onWindow(p.Frame1), expectedRect(w, bar));
    EXPECT_EQ(onWindow(p.Command5), expectedRect(w, {1080, 9960, 1695, 1575}));
    const std::pair<QWidget*, Twips> inBar[] = {
        {p.Command4, {1680, 0, 1695, 1575}},
        {p.Command1, {10425, 0, 1935, 1575}},
        {p.Command3, {12345, 0, 1935, 1575}},
        {p.Label1, {4560, 120, 4335, 495}},
    };
    for (const auto& [control, rect] : inBar)
        EXPECT_EQ(control->geometry(), expectedRect(w, rect, bar))
            << control->objectName().toStdString();
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(onWindow(p.Command2[i]), expectedRect(w, {600 + ((i - 1) % 4) * 3600,
                                                            600 + ((i - 1) / 4) * 2700, 855, 735}))
            << i;
    EXPECT_EQ(p.Command2[5]->text(), "T5Smith");
    // "Main POS Area" lies on the bar's own place and stays in reach in front of it.
    EXPECT_EQ(w->childAt(onWindow(p.Command5).center()), p.Command5.data());
    EXPECT_EQ(onWindow(p.Command3).right(), w->width() - 1);
}

TEST_F(SeltableLayoutTest, AMarkedSwapKeepsThePlanReadable) {
    seltable& p = plan();
    dialogs_.answer(dialogs::Answer::Yes);
    p.Command4->click();
    p.Command2[2]->click();
    boxes();
    keepScreenshot("seltable-swap");
    expectFits(p);
    EXPECT_EQ(p.Command2[2]->palette().color(QPalette::Button), QColor(255, 0, 0));
}

}  // namespace
}  // namespace tillora::test
