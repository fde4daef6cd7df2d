#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <cerrno>
#include <functional>
#include <utility>

#include "common/db/database.h"
#include "common/db/writehooks.h"
#include "tables/otherworkstation.h"

// The stop tests' two tools: work done in a process of its own that is killed at a named point
// of its unit of work, and two workstations doing their work at one moment on one shared file.
namespace tillora::test {

// Blocks until a byte comes, or every writer has gone.
inline void hear(int fd) {
    char c;
    while (::read(fd, &c, 1) < 0 && errno == EINTR) {
    }
}
inline void tell(int fd) {
    const char c = 1;
    while (::write(fd, &c, 1) < 0 && errno == EINTR) {
    }
}

// In the child: the process dies at the named point of a unit of work.
inline void dieAt(const QString& at) {
    db::writehooks::onPoint([at](const QString& point) {
        if (point == at) ::kill(::getpid(), SIGKILL);
    });
}

// Runs the test `filter` of this test program in a process of its own with `env` set (the
// child reads its work from it); true when the child was killed. The parent's connections are
// closed first, so that the child has the files to itself, as another workstation would.
inline bool runChild(const QString& filter, const QMap<QString, QString>& env) {
    db::closeAll();
    QProcess child;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (auto it = env.begin(); it != env.end(); ++it) e.insert(it.key(), it.value());
    child.setProcessEnvironment(e);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filter});
    EXPECT_TRUE(child.waitForFinished(-1));
    const bool killed = child.exitStatus() == QProcess::CrashExit;
    if (!killed) EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().data();
    return killed;
}

// In the child: kills the process when its unit passes the point TILLORA_STOP_POINT names.
inline void dieAtStopPoint() {
    dieAt(qEnvironmentVariable("TILLORA_STOP_POINT"));
}

// Runs the test `child` of this binary in a process of its own, told the shared file
// (TILLORA_STOP_SHARED), the work (TILLORA_STOP_WORK) and the point to die at
// (TILLORA_STOP_POINT); true when it was killed.
inline bool runKilled(const QString& child, const QString& sharedFile, const QString& work,
                      const QString& point) {
    return runChild(child, {{"TILLORA_STOP_SHARED", sharedFile},
                            {"TILLORA_STOP_WORK", work},
                            {"TILLORA_STOP_POINT", point}});
}

// Two workstations at one moment on the shared database `file`, each a process of its own with
// its own connection: the first stops at the point `holdAt` (inside its unit, holding the write
// lock) until the second is kept waiting for that lock. What each said, first and second.
inline QStringList atOnce(const QString& file, const std::function<QString(db::Database)>& first,
                          const std::function<QString(db::Database)>& second,
                          const QString& holdAt = QStringLiteral("before-commit")) {
    int holding[2], waiting[2];  // first -> second: "I hold the lock"; back: "I wait for it"
    EXPECT_EQ(::pipe(holding), 0);
    EXPECT_EQ(::pipe(waiting), 0);
    OtherWorkstation one([&] {
        ::close(holding[0]);
        ::close(waiting[1]);
        bool told = false;
        db::writehooks::onPoint([&](const QString& point) {
            if (point != holdAt) return;
            tell(holding[1]);
            told = true;
            hear(waiting[0]);
        });
        const QString result = first(db::Database::open(file));
        if (!told) tell(holding[1]);  // it never reached the point: the second goes anyway
        return result;
    });
    OtherWorkstation two([&] {
        ::close(holding[1]);
        ::close(waiting[0]);
        hear(holding[0]);
        db::Database shared = db::Database::open(file);
        // The first is told as soon as the lock keeps this one waiting; it waits on.
        sqlite3_busy_handler(
            shared.handle(),
            [](void* fd, int count) {
                if (count == 0) tell(*static_cast<int*>(fd));
                sqlite3_sleep(1);
                return count < 60000 ? 1 : 0;
            },
            &waiting[1]);
        return second(shared);
    });
    for (int fd : {holding[0], holding[1], waiting[0], waiting[1]}) ::close(fd);
    EXPECT_TRUE(one.started() && two.started());
    return {one.finish(), two.finish()};
}

}  // namespace tillora::test
