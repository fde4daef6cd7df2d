/*
 * Serves the time and the waits from two replaceable places: a held moment, empty while the system
 * clock runs, and a wait function. now() prefers the held moment, and today() and time() are cut
 * from now(), so holding the clock holds all three.
 */
#include "common/clock/clock.h"

#include <optional>
#include <thread>

namespace tillora::clock {

namespace {
std::optional<QDateTime>& held() {
    static std::optional<QDateTime> moment;
    return moment;
}

void systemSleep(std::chrono::milliseconds span) {
    std::this_thread::sleep_for(span);
}

std::function<void(std::chrono::milliseconds)>& waiter() {
    static std::function<void(std::chrono::milliseconds)> instead = systemSleep;
    return instead;
}

QDateTime wholeSeconds(const QDateTime& moment) {
    QDateTime t = moment;
    const QTime tt = t.time();
    // Cuts the milliseconds without rounding: 10:15:30.987 becomes 10:15:30.
    t.setTime(QTime(tt.hour(), tt.minute(), tt.second()));
    return t;
}
}  // namespace

QDateTime now() {
    if (held()) return *held();
    return wholeSeconds(QDateTime::currentDateTime());
}

// Code needing a date and time that belong together takes now() once, as midnight can fall between
// two calls.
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
    waiter() = systemSleep;
}

void wait(std::chrono::milliseconds span) {
    if (waiter()) waiter()(span);
}

void setWait(std::function<void(std::chrono::milliseconds)> instead) {
    waiter() = std::move(instead);
}

}  // namespace tillora::clock
