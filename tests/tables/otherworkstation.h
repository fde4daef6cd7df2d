#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <cerrno>
#include <functional>

#include "common/db/database.h"

namespace tillora::test {

// Another workstation: a child process with connections of its own to the shared database
// and the same share for its lock files (the database layer keeps one connection per file per
// process, so a second workstation needs a second process). It waits until the gate opens,
// does its work and reports a text, which `finish` hands back.
class OtherWorkstation {
  public:
    // Starts the child; with `gate` false it starts its work at once.
    explicit OtherWorkstation(std::function<QString()> work, bool gate = false) {
        db::closeAll();  // no connection of this process may live on in the child
        int out[2];
        if (::pipe(out) != 0 || (gate && ::pipe(go_) != 0)) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(out[0]);
            if (gate) {
                ::close(go_[1]);
                char c;
                while (::read(go_[0], &c, 1) < 0 && errno == EINTR) {
                }
            }
            int code = 0;
            QByteArray said;
            try {
                said = work().toUtf8();
            } catch (const db::DbError& e) {
                said = "database error: " + e.description().toUtf8();
                code = 1;
            } catch (...) {
                code = 2;
            }
            if (::write(out[1], said.constData(), size_t(said.size())) != ssize_t(said.size()))
                code = 3;
            ::_exit(code);
        }
        ::close(out[1]);
        out_ = out[0];
        if (gate) ::close(go_[0]);
    }
    OtherWorkstation(const OtherWorkstation&) = delete;
    OtherWorkstation& operator=(const OtherWorkstation&) = delete;
    ~OtherWorkstation() { finish(); }

    bool started() const { return pid_ > 0; }
    // Lets the waiting child start its work.
    void open() {
        if (go_[1] >= 0) ::close(go_[1]);
        go_[1] = -1;
    }
    // What the child said, once it has ended; "exit <code>" is added when it failed.
    QString finish() {
        if (pid_ <= 0) return said_;
        open();
        QByteArray said;
        char buffer[512];
        ssize_t n;
        while ((n = ::read(out_, buffer, sizeof buffer)) != 0) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            said.append(buffer, n);
        }
        ::close(out_);
        int status = -1;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        said_ = QString::fromUtf8(said);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            said_ += QStringLiteral(" (exit %1)").arg(status);
        return said_;
    }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    int go_[2] = {-1, -1};
    QString said_;
};

}  // namespace tillora::test
