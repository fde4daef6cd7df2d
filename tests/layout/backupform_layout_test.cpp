// The backup folder screen on the display: the drives, a folder list longer than its box, the
// path and the buttons.
#include <gtest/gtest.h>

#include <QDir>

#include "common/forms/form.h"
#include "preferences/backupform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using preferences::backupform;

class BackupformLayoutTest : public WorkstationTest {};

TEST_F(BackupformLayoutTest, EveryControlStandsAsItsTableSays) {
    backupform& s = forms::loaded<backupform>();
    EXPECT_EQ(tableProblems(s.window(), backupform::controls()).join(" | ").toStdString(), "");
}

TEST_F(BackupformLayoutTest, TheListsThePathAndTheButtonsFitTheDisplay) {
    const QString usb = dir_.path() + "/media/usb";
    for (int i = 1; i <= 30; ++i) ASSERT_TRUE(QDir().mkpath(usb + QString("/shift %1").arg(i)));
    preferences::backupform& f = forms::instance<preferences::backupform>();
    f.load();
    ASSERT_TRUE(f.choosedrive(usb));
    ASSERT_TRUE(f.choosefolder(usb));
    f.show();
    keepScreenshot("backupform");
    EXPECT_EQ(f.window()->geometry(), forms::displayGeometry());
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(f.window()), QStringList());
    // Each folder is a row a finger can touch.
    const QRect row = f.Dir1->visualItemRect(f.Dir1->item(0));
    EXPECT_GE(row.height(), forms::pixelsDown(720));
}

}  // namespace
}  // namespace tillora::test
