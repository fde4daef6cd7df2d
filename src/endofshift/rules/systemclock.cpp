/*
 * Sets the computer's clock by running timedatectl, or date when timedatectl cannot be started,
 * and judges success by the exit of that process. Calls go through a replaceable Backend, so set
 * reaches whatever setBackend installed last. A refusal by timedatectl is final: its reason is
 * returned and date is not tried.
 */
#include "endofshift/rules/systemclock.h"

#include <QProcess>
#include <QStringList>
#include <optional>

namespace tillora::endofshift::systemclock {

namespace {

constexpr int kWaitMs = 30000;

// Runs the program with its arguments (no shell in between); nothing when it is not there.
std::optional<Result> run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Only a program that did not start gives nullopt, which sends the caller on to the next one;
    // a timeout or a failing exit is an answer.
    if (!process.waitForStarted(kWaitMs)) return std::nullopt;
    if (!process.waitForFinished(kWaitMs)) {
        process.kill();
        // Waits for the killed process to end before the QProcess is destroyed.
        process.waitForFinished();
        return Result{false, program + QStringLiteral(" did not answer")};
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return Result{true, {}};
    QString reason = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (reason.isEmpty())
        reason = program + QStringLiteral(" ended with the code %1").arg(process.exitCode());
    return Result{false, reason};
}

class RealBackend : public Backend {
  public:
    Result set(const QDateTime& moment) override {
        const QString when = moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (auto r = run(QStringLiteral("timedatectl"), {QStringLiteral("set-time"), when}))
            return *r;
        if (auto r = run(QStringLiteral("date"), {QStringLiteral("-s"), when})) return *r;
        return {false, QStringLiteral("Neither timedatectl nor date could be started")};
    }
};

RealBackend& realBackend() {
    static RealBackend real;
    return real;
}

// Returns a reference to the pointer itself, so setBackend can assign through it. The borrowed
// backend must outlive its use.
Backend*& current() {
    static Backend* backend = &realBackend();
    return backend;
}

}  // namespace

Result set(const QDateTime& moment) {
    return current()->set(moment);
}

void setBackend(Backend* backend) {
    current() = backend ? backend : &realBackend();
}

}  // namespace tillora::endofshift::systemclock
