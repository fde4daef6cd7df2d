/*
 * Raises a calendar above its sibling widgets and fits grid columns to their contents without
 * narrowing them.
 */
#include "staff/historyparts.h"

#include <algorithm>

namespace tillora::staff::history {

void opencalendar(QCalendarWidget* calendar) {
    calendar->setVisible(true);
    calendar->raise();
}

void fitcolumns(forms::Grid& grid) {
    for (int c = 0; c < grid.columnCount(); ++c) {
        // Taken before the resize overwrites it.
        const int least = grid.columnWidth(c);
        grid.resizeColumnToContents(c);
        grid.setColumnWidth(c, std::max(least, grid.columnWidth(c)));
    }
}

}  // namespace tillora::staff::history
