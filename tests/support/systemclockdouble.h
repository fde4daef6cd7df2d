#pragma once

#include <QDateTime>
#include <QList>

#include "endofshift/rules/systemclock.h"

namespace tillora::test {

// The computer's clock as the tests have it: the moments the system was asked to set are
// recorded, and the machine running the tests keeps its own clock. Refuses when told to.
class SystemClockDouble : public endofshift::systemclock::Backend {
  public:
    SystemClockDouble() { endofshift::systemclock::setBackend(this); }
    ~SystemClockDouble() override { endofshift::systemclock::setBackend(nullptr); }
    SystemClockDouble(const SystemClockDouble&) = delete;
    SystemClockDouble& operator=(const SystemClockDouble&) = delete;

    endofshift::systemclock::Result set(const QDateTime& moment) override {
        moments << moment;
        if (refusal.isEmpty()) return {true, {}};
        return {false, refusal};
    }

    QList<QDateTime> moments;
    QString refusal;  // the reason of a refusal; empty: the clock is set
};

}  // namespace tillora::test
