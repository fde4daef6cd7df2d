// The bill comment screen on the display: its three lines, the instruction and the buttons.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "preferences/commentform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using preferences::commentform;

class CommentformLayoutTest : public WorkstationTest {};

TEST_F(CommentformLayoutTest, EveryControlStandsAsItsTableSays) {
    commentform& s = forms::loaded<commentform>();
    EXPECT_EQ(tableProblems(s.window(), commentform::controls()).join(" | ").toStdString(), "");
}

TEST_F(CommentformLayoutTest, TheThreeLinesAndTheButtonsFitTheDisplay) {
    preferences::commentform& c = forms::instance<preferences::commentform>();
    c.show();
    c.line1->setText(QString(30, 'W'));
    c.line2->setText("Open seven days from noon till late");
    keepScreenshot("commentform");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(c.window()), QStringList());
    EXPECT_EQ(c.window()->geometry(), forms::displayGeometry());
    EXPECT_LE(c.line1->fontMetrics().horizontalAdvance(c.line1->text()), c.line1->width());
}

}  // namespace
}  // namespace tillora::test
