#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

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
// Back to the system clock.
void reset();

}  // namespace tillora::clock
