/*
 * Widens grid columns to the longest text of their rows, never narrowing them.
 */
#include "reports/gridfit.h"

#include <QFontMetrics>
#include <algorithm>

#include "common/forms/controls.h"

namespace tillora::reports {

void fitcolumns(forms::Grid& grid, const QList<QStringList>& rows, int first) {
    const QFontMetrics letters = grid.fontMetrics();
    for (int c = first; c < grid.columnCount(); ++c) {
        const QString* longest = nullptr;
        for (const QStringList& row : rows)
            if (c < row.size() && (!longest || row[c].size() > longest->size())) longest = &row[c];
        // No row reaches this column, so it keeps its width. Otherwise 12 pixels are added to the
        // text as a margin.
        if (!longest) continue;
        grid.setColumnWidth(
            c, std::max(grid.columnWidth(c), letters.horizontalAdvance(*longest) + 12));
    }
}

}  // namespace tillora::reports
