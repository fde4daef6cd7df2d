#pragma once

namespace tillora::forms {
class Grid;
}

namespace tillora::reports {

// The columns of a list from `first` on keep the widths their headings gave them, or take more
// where a text the list holds needs it in the grid's own letters: a waiter reads whole names
// and figures, and the list scrolls across when they are wider than it.
void fitcolumns(forms::Grid& grid, int first = 0);

}  // namespace tillora::reports
