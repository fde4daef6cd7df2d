// The business reset screen on the display: black, its four pincode boxes in their white frame,
// the wide proceed button below them and the cancel button on the right.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "preferences/resetform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using preferences::resetform;

class ResetformLayoutTest : public WorkstationTest {};

TEST_F(ResetformLayoutTest, EveryControlStandsAsItsTableSays) {
    resetform& s = forms::loaded<resetform>();
    EXPECT_EQ(tableProblems(s.window(), resetform::controls()).join(" | ").toStdString(), "");
}

TEST_F(ResetformLayoutTest, TheBoxesAndButtonsFitTheDisplay) {
    preferences::resetform& r = forms::instance<preferences::resetform>();
    r.show();
    r.yourpincode[0]->setText("8605");
    keepScreenshot("resetform");
    EXPECT_EQ(r.window()->geometry(), forms::displayGeometry());
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(r.window()), QStringList());
    const QRect boxes = r.yourpincode[3]->geometry().united(r.yourpincode[0]->geometry());
    EXPECT_GT(r.Command1->geometry().top(), boxes.bottom());
    EXPECT_GE(r.Command1->width(), boxes.width());
    EXPECT_GT(r.Command2->geometry().left(), boxes.right());
    // The title and the instruction stand out of the black screen.
    const QColor screen = r.window()->palette().color(QPalette::Window);
    for (const QLabel* label : {r.Label1.data(), r.Label3.data()})
        EXPECT_NE(label->palette().color(QPalette::WindowText), screen)
            << label->text().toStdString();
}

}  // namespace
}  // namespace tillora::test
