#pragma once

#include <QCalendarWidget>

#include "common/forms/canvas.h"

namespace tillora::dialogs {

// The month calendar a screen picks a day with, at `rect` (twips of its parent), named and
// hidden, its month steps a finger's size. The tables of controls have no kind for a calendar:
// the screens make theirs after their tables, so that a calendar lies over what it opens on.
QCalendarWidget* monthview(QWidget* parent, const char* name, forms::Twips rect);

}  // namespace tillora::dialogs
