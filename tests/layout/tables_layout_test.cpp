// The table plan designer and the table names set-up on the display, at the display size the
// run is given (1024 x 768 and 1920 x 1080): their buttons where they have always stood,
// finger-sized, every caption readable, with tables on the floor and one following the pointer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"
#include "tables/tableform.h"
#include "tables/tables.h"

namespace tillora::test {
namespace {

using forms::Twips;

// Lays twenty tables on the floor in a grid of five columns and four rows, then checks the
// designer and the names set-up against places given in twips. expectFits gathers the checks each
// whole window must pass, and expectPlaces compares single controls with their expected
// rectangles. Positions inside a panel are relative to that panel, while onWindow gives them
// relative to the window, so the two kinds must not be mixed.
class PlanSetupLayoutTest : public WorkstationTest {
  protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        for (int i = 0; i < 20; ++i)
            shared().execute(
                "INSERT INTO tablenames (id, TableId, \"left\", top) VALUES (?, ?, ?, ?)",
                {i, i == 7 ? QStringLiteral("CSBAR") : QStringLiteral("T%1").arg(i + 1),
                 600 + (i % 5) * 2880, 600 + (i / 5) * 2100});
    }
    static void expectFits(QWidget* window) {
        // The byte array made for the name lives until the end of this expression, so the pointer
        // into it is good for this call only.
        EXPECT_EQ(problemsOf({window->objectName().toLatin1().constData()}), "");
        EXPECT_EQ(cutOffLabels(window).join(" | ").toStdString(), "");
        EXPECT_EQ(cutOffCaptions(window).join(" | ").toStdString(), "");
        EXPECT_EQ(window->geometry(), forms::displayGeometry());
    }
    // Each rectangle is relative to the control's own parent. For controls in a frame, pass the
    // frame's rectangle as parent; without it they are taken as lying directly on the window.
    static void expectPlaces(QWidget* window,
                             std::initializer_list<std::pair<QWidget*, Twips>> places,
                             Twips parent = {}) {
        for (const auto& [control, rect] : places)
            EXPECT_EQ(control->geometry(), expectedRect(window, rect, parent))
                << control->objectName().toStdString();
    }
};

TEST_F(PlanSetupLayoutTest, EveryControlStandsAsItsTableSays) {
    tables::tables& d = forms::loaded<tables::tables>();
    EXPECT_EQ(tableProblems(d.window(), tables::tables::controls()).join(" | ").toStdString(), "");
}

TEST_F(PlanSetupLayoutTest, TheDesignerShowsTheFloorTheTablesAndItsPanel) {
    tables::tables& d = forms::instance<tables::tables>();
    d.show();
    ASSERT_EQ(d.design().count(), 20);
    keepScreenshot("tables");
    expectFits(d.window());
    QWidget* w = d.window();
    // Used twice: as the expected place of the frame itself, and as the parent of the buttons in
    // it.
    const Twips panel{600, 9360, 14415, 1695};
    EXPECT_EQ(onWindow(d.Frame1), expectedRect(w, panel));
    expectPlaces(w,
                 {{d.Label1, {240, 120, 13935, 375}},
                  {d.Command1, {720, 600, 1095, 975}},
                  {d.Command3, {1920, 600, 2775, 975}},
                  {d.Command4, {4800, 600, 1815, 975}},
                  {d.Command5, {6720, 600, 1455, 975}},
                  {d.Command6, {8280, 600, 1695, 975}}},
                 panel);
    // This button carries a picture and no text, so the caption checks say nothing about it.
    EXPECT_EQ(d.Command5->text(), "");
    EXPECT_FALSE(d.Command5->icon().isNull());
    // The row with id 7 is in column 7 % 5 = 2 and row 7 / 5 = 1, which gives 6360 and 2700. It
    // stands on Command2[8], one above its id.
    EXPECT_EQ(onWindow(d.Command2[8]), expectedRect(w, {600 + 2 * 2880, 600 + 2100, 855, 735}));

    // A new table lies in front of the panel while it follows the pointer.
    d.Command1->click();
    QTest::mouseMove(w->windowHandle(), QPoint(w->width() / 2, w->height() / 3));
    keepScreenshot("tables-newtable");
    EXPECT_EQ(problemsOf({"tables"}), "");
    // Twenty tables fill 1 to 20, so the new one is 21. childAt gives the topmost child at a
    // point, so the table's centre must not be covered.
    QPushButton* added = d.Command2[21];
    EXPECT_EQ(w->childAt(onWindow(added).center()), added);
}

TEST_F(PlanSetupLayoutTest, TheNamesSetupShowsItsGridAndItsButtons) {
    tables::tableform& f = forms::instance<tables::tableform>();
    f.show();
    f.window()->activateWindow();
    QApplication::setActiveWindow(f.window());
    // The click picks the button and the keys are then sent to it; the window is made active first
    // so that it can take them.
    QTest::mouseClick(f.Command1[13], Qt::LeftButton);
    QTest::keyClicks(f.Command1[13], "PATIO CORNER 14");
    keepScreenshot("tableform");
    expectFits(f.window());
    QWidget* w = f.window();
    // Four columns: button 13 is in column 1 and row 3, at 2160 and 2760. The steps of 1080 and
    // 840 are 15 less than the button's size, so neighbours overlap by 15 twips.
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(onWindow(f.Command1[std::size_t(i)]),
                  expectedRect(w, {1080 + 1080 * (i % 4), 240 + 840 * (i / 4), 1095, 855}))
            << i;
    expectPlaces(w, {{f.Command4, {7560, 1920, 1935, 1335}},
                     {f.Command2, {11760, 4560, 1695, 1215}},
                     {f.Command3, {11760, 5880, 1695, 1215}},
                     {f.Command5, {7200, 10080, 3255, 615}}});
    EXPECT_EQ(f.Command1[13]->text(), "PATIO CORNER 14");
}

// The names set-up, on its own table.
class TableformLayoutTest : public PlanSetupLayoutTest {};

// A suite cannot hold two tests of one name, and PlanSetupLayoutTest already has this one.
TEST_F(TableformLayoutTest, EveryControlStandsAsItsTableSays) {
    tables::tableform& f = forms::loaded<tables::tableform>();
    EXPECT_EQ(tableProblems(f.window(), tables::tableform::controls()).join(" | ").toStdString(),
              "");
}

}  // namespace
}  // namespace tillora::test
