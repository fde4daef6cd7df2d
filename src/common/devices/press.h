#pragma once

#include <QString>
#include <chrono>

namespace tillora::devices {

// One press of the member's: everything a touch or a key sets going, until the program waits
// for the next. All its printouts wait at most one time limit together (jobTimeLimit, counted
// from the first of them), and a printer or port found dead in it is not tried again in it,
// so that a press with a printer switched off holds the till once, not once a printout. Outside
// a press each printout has a limit of its own.
class Press {
  public:
    // A press while it lives. A touch answered inside another press (in a message box, say)
    // starts afresh, as the member asked for more: the press it interrupted goes on from it.
    Press();
    ~Press();
    Press(const Press&) = delete;
    Press& operator=(const Press&) = delete;
};

using PrintClock = std::chrono::steady_clock;

// When a printout starting now must be done: within a press, the deadline its first printout
// set; outside one, one time limit from now.
PrintClock::time_point printDeadline();

// A printer (a queue, a port) that did not print within the press; it is not tried again
// until the press is over. Outside a press nothing is remembered.
void markDead(const QString& printer);
bool foundDead(const QString& printer);

}  // namespace tillora::devices
