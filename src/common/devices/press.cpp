/*
 * Keeps one deadline and one set of dead printers for the press under way, shared through a single
 * static state. A depth counter lets presses nest: a new one clears both, and only the end of the
 * outermost clears them again.
 */
#include "common/devices/press.h"

#include <QSet>
#include <optional>

#include "common/devices/cupsqueues.h"

namespace tillora::devices {

namespace {

// The press under way; the program's one user-interface thread is the only one to print.
struct State {
    int depth = 0;
    std::optional<PrintClock::time_point> deadline;
    QSet<QString> dead;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

Press::Press() {
    State& s = state();
    ++s.depth;
    s.deadline.reset();
    s.dead.clear();
}

Press::~Press() {
    State& s = state();
    if (--s.depth > 0) return;
    s.deadline.reset();
    s.dead.clear();
}

PrintClock::time_point printDeadline() {
    State& s = state();
    if (s.depth == 0) return PrintClock::now() + jobTimeLimit();
    // Set by the first call that asks, so time spent before the first printout does not count.
    if (!s.deadline) s.deadline = PrintClock::now() + jobTimeLimit();
    return *s.deadline;
}

void markDead(const QString& printer) {
    State& s = state();
    if (s.depth > 0) s.dead.insert(printer);
}

bool foundDead(const QString& printer) {
    return state().depth > 0 && state().dead.contains(printer);
}

}  // namespace tillora::devices
