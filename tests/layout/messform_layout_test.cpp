// The message pad on the display, at the display size the run is given: at its place low on
// the left of the screen, its buttons where the pad has always had them, nothing cut off.
#include <gtest/gtest.h>

#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "printing/messform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

class MessformLayoutTest : public WorkstationTest {};

TEST_F(MessformLayoutTest, ThePadStandsAtItsPlaceWithItsControlsAtTheirRectangles) {
    shared().execute(
        "INSERT INTO intranet (sender, receiver) VALUES (0, 'No onions'), "
        "(3, 'Customer is waiting for the bill')");
    printing::messform& pad = forms::loaded<printing::messform>();
    pad.show();
    pad.messtext->setText("Table 4: allergic to nuts");
    keepScreenshot("messform");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(pad.window()->geometry(), forms::windowRect({5985, 5130}, QPoint(570, 6045)));
    EXPECT_TRUE(forms::displayGeometry().contains(pad.window()->geometry()));

    QWidget* w = pad.window();
    const std::pair<QWidget*, forms::Twips> given[] = {
        {pad.Command9[0], {360, 600, 1215, 735}},  {pad.Command9[1], {1560, 600, 1335, 735}},
        {pad.Command9[2], {2880, 600, 1455, 735}}, {pad.Command9[3], {4320, 600, 1335, 735}},
        {pad.messtext, {840, 1800, 4335, 600}},    {pad.Command7, {480, 3360, 1695, 1215}},
        {pad.Command10, {2400, 3600, 1335, 855}},  {pad.Command8, {3960, 3360, 1695, 1215}},
    };
    for (const auto& [control, rect] : given)
        EXPECT_EQ(onWindow(control), expectedRect(w, rect)) << control->objectName().toStdString();
    EXPECT_EQ(pad.Command9[3]->text(), "Customer is waiting for the bill");
}

TEST_F(MessformLayoutTest, EveryControlStandsAsItsTableSays) {
    printing::messform& pad = forms::loaded<printing::messform>();
    pad.show();
    EXPECT_EQ(tableProblems(pad.window(), printing::messform::controls()).join(" | ").toStdString(),
              "");
}

}  // namespace
}  // namespace tillora::test
