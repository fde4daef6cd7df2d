#include <QFile>
#include <QLockFile>

#include "common/shell/shell.h"
#include "support/fixture.h"

namespace tillora {
namespace {

class InstanceTest : public test::ProductFolderTest {
  protected:
    void TearDown() override { shell::releaseSingleInstance(); }
};

TEST_F(InstanceTest, ACopyRunningOnTheSameProductFolderIsFound) {
    QLockFile running(path("tillora.lock"));
    ASSERT_TRUE(running.tryLock(0));
    EXPECT_FALSE(shell::claimSingleInstance());
    running.unlock();
    EXPECT_TRUE(shell::claimSingleInstance());
    EXPECT_TRUE(shell::claimSingleInstance());  // this copy asking again
}

TEST_F(InstanceTest, TheClaimOfACopyThatDiedIsTakenOver) {
    QFile left(path("tillora.lock"));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("999999\ntillora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    left.close();
    EXPECT_TRUE(shell::claimSingleInstance());
}

}  // namespace
}  // namespace tillora
