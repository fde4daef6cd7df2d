#pragma once

#include <QCalendarWidget>

#include "common/forms/canvas.h"

namespace tillora::forms {

// A month calendar at `rect` (twips of its parent), named and hidden,
// its month steps a finger's size. The tables of controls have no kind for a calendar: the
// screens make theirs after their tables, so that a calendar lies over what it opens on.
QCalendarWidget* monthview(QWidget* parent, const char* name, Twips rect);

}  // namespace tillora::forms
