#include "reports/gridfit.h"

#include <QFontMetrics>
#include <algorithm>

#include "common/forms/controls.h"

namespace tillora::reports {

void fitcolumns(forms::Grid& grid, int first) {
    const QFontMetrics letters = grid.fontMetrics();
    for (int c = first; c < grid.columnCount(); ++c) {
        int width = grid.columnWidth(c);
        // A year's list holds many rows: a text much shorter than the longest yet is not
        // measured, as it cannot be much wider.
        qsizetype longest = 0;
        for (int r = 0; r < grid.rowCount(); ++r) {
            const QTableWidgetItem* cell = grid.item(r, c);
            if (!cell || cell->text().size() * 4 < longest * 3) continue;
            longest = std::max(longest, cell->text().size());
            width = std::max(width, letters.horizontalAdvance(cell->text()) + 12);
        }
        grid.setColumnWidth(c, width);
    }
}

}  // namespace tillora::reports
