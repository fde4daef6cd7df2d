#include "common/clock/clock.h"

#include <optional>

namespace tillora::clock {

namespace {
std::optional<QDateTime>& held() {
    static std::optional<QDateTime> moment;
    return moment;
}

QDateTime wholeSeconds(const QDateTime& moment) {
    QDateTime t = moment;
    const QTime tt = t.time();
    t.setTime(QTime(tt.hour(), tt.minute(), tt.second()));
    return t;
}
}  // namespace

QDateTime now() {
    if (held()) return *held();
    return wholeSeconds(QDateTime::currentDateTime());
}

QDate today() {
    return now().date();
}

QTime time() {
    return now().time();
}

void set(const QDateTime& moment) {
    held() = wholeSeconds(moment);
}

void advance(qint64 seconds) {
    if (!held()) held() = wholeSeconds(QDateTime::currentDateTime());
    held() = held()->addSecs(seconds);
}

void reset() {
    held().reset();
}

}  // namespace tillora::clock
