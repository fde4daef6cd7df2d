#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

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

TEST_F(InstanceTest, ACopyInAnotherProcessHoldsItsClaimUntilItIsKilled) {
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (flock.isEmpty()) GTEST_SKIP() << "flock(1) is not installed";
    QProcess other;
    // One process that holds the lock itself: a forking flock(1) leaves a child with the lock
    // open for a moment, which may outlive the kill below.
    other.start(flock, {QStringLiteral("--no-fork"), path("tillora.lock"), QStringLiteral("cat")});
    ASSERT_TRUE(other.waitForStarted());
    // Until the other process holds the claim, this one may take it first: give it back.
    bool held = false;
    for (int i = 0; i < 500 && !held; ++i) {
        held = !shell::claimSingleInstance();
        if (!held) {
            shell::releaseSingleInstance();
            QThread::msleep(10);
        }
    }
    ASSERT_TRUE(held);
    other.kill();
    ASSERT_TRUE(other.waitForFinished());
    EXPECT_TRUE(shell::claimSingleInstance());
}

}  // namespace
}  // namespace tillora
