#pragma once

#include <QDateTime>
#include <QString>

// The computer's own clock, set at the end of a shift. Setting it is a change to the whole
// system, which needs the right privilege: a refusal comes back with its reason, never as
// success.
namespace tillora::endofshift::systemclock {

struct Result {
    bool set = false;
    QString reason;  // why the system refused, when it did
};

class Backend {
  public:
    virtual ~Backend() = default;
    virtual Result set(const QDateTime& moment) = 0;
};

// Sets the system's date and time to `moment` (local time, whole seconds): through
// timedatectl, or date where timedatectl is not installed.
Result set(const QDateTime& moment);

void setBackend(Backend* backend);  // nullptr restores the real one

}  // namespace tillora::endofshift::systemclock
