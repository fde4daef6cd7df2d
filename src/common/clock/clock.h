#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <chrono>
#include <functional>

// The workstation's clock. Every date and time the system uses comes from here,
// so tests can hold it still or move it on.
namespace tillora::clock {

// The local date and time, to the whole second (the stored and shown times have
// no fractions of a second).
QDateTime now();
QDate today();
QTime time();

// Tests: hold the clock at a fixed moment (whole seconds kept as given).
void set(const QDateTime& moment);
// Moves a held clock on by the given seconds (negative moves it back); a clock
// still running from the system is first held at the system's time.
void advance(qint64 seconds);
// Back to the system clock, and to waits that sleep.
void reset();

// Waits the given time. It sleeps, unless a test put its own wait in its place, so that no
// test has to sleep for what the program waits for.
void wait(std::chrono::milliseconds span);
// Tests: what a wait does instead of sleeping; an empty function makes it return at once.
// Set before the waits it serves start, as waits on other threads read it unguarded.
void setWait(std::function<void(std::chrono::milliseconds)> waiter);

// The minutes since midnight of a time of day, its seconds left out.
inline int minutesOf(const QTime& t) {
    return t.hour() * 60 + t.minute();
}

}  // namespace tillora::clock
