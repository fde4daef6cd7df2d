#pragma once

#include <QCalendarWidget>

#include "common/forms/canvas.h"

namespace tillora::forms {

// The least a month calendar takes: seven days across and a row of weekdays and six weeks down,
// each day a finger's target, under the month steps.
constexpr int kCalendarWide = 4410;
constexpr int kCalendarHigh = 4950;

// A month calendar at `rect` (twips of its parent; at least the size above), named and hidden,
// its month steps a finger's size. The tables of controls have no kind for a calendar: the
// screens make theirs after their tables, so that a calendar lies over what it opens on.
QCalendarWidget* monthview(QWidget* parent, const char* name, Twips rect);

}  // namespace tillora::forms
