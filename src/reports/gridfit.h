#pragma once

#include <QList>
#include <QStringList>

namespace tillora::forms {
class Grid;
}

namespace tillora::reports {

// The columns of a list from `first` on keep the widths their headings gave them, or take more
// where a text of `rows` (the list's rows under its header) needs it in the grid's own letters:
// a waiter reads whole names and figures, and the list scrolls across when they are wider than
// it. Only the longest text of a column, by its letters, is measured, so that a year's list
// fits at about the cost of walking it.
void fitcolumns(forms::Grid& grid, const QList<QStringList>& rows, int first = 0);

}  // namespace tillora::reports
