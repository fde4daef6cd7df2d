#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <cerrno>
#include <functional>

#include "common/db/database.h"
#include "common/db/writehooks.h"
#include "tables/otherworkstation.h"

// Work that records money stopped at each point of its unit of work by a killed process, and
// two workstations doing it at one moment.
namespace tillora::test {

// In the child: kills the process when its unit passes `point` (TILLORA_STOP_POINT).
inline void dieAtStopPoint() {
    const QString at = qEnvironmentVariable("TILLORA_STOP_POINT");
    db::writehooks::onPoint([at](const QString& point) {
        if (point == at) ::kill(::getpid(), SIGKILL);
    });
}

// Runs the test `child` of this binary in a process of its own, told the shared file
// (TILLORA_STOP_SHARED), the work (TILLORA_STOP_WORK) and the point to die at; true when it
// was killed. The child has the file to itself, as another workstation would.
inline bool runKilled(const QString& child, const QString& sharedFile, const QString& work,
                      const QString& point) {
    db::closeAll();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TILLORA_STOP_SHARED", sharedFile);
    env.insert("TILLORA_STOP_WORK", work);
    env.insert("TILLORA_STOP_POINT", point);
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + child});
    EXPECT_TRUE(p.waitForFinished(-1));
    const bool killed = p.exitStatus() == QProcess::CrashExit;
    if (!killed) EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().data();
    return killed;
}

namespace detail {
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
}  // namespace detail

// Two workstations at one moment, each a process with its own connection to `file`: the first
// stops just before its commit, holding the write lock, until the second is kept waiting for
// it. What each said, first and second.
inline QStringList atOnce(const QString& file, const std::function<QString(db::Database)>& first,
                          const std::function<QString(db::Database)>& second) {
    int holding[2], waiting[2];
    EXPECT_EQ(::pipe(holding), 0);
    EXPECT_EQ(::pipe(waiting), 0);
    OtherWorkstation one([&] {
        ::close(holding[0]);
        ::close(waiting[1]);
        bool told = false;
        db::writehooks::onPoint([&](const QString& point) {
            if (point != "before-commit") return;
            detail::tell(holding[1]);
            told = true;
            detail::hear(waiting[0]);
        });
        const QString result = first(db::Database::open(file));
        if (!told) detail::tell(holding[1]);
        return result;
    });
    OtherWorkstation two([&] {
        ::close(holding[1]);
        ::close(waiting[0]);
        detail::hear(holding[0]);
        db::Database shared = db::Database::open(file);
        sqlite3_busy_handler(
            shared.handle(),
            [](void* fd, int count) {
                if (count == 0) detail::tell(*static_cast<int*>(fd));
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
