#pragma once

#include <QStringList>

#include "common/forms/controls.h"

namespace tillora::test {

// The rows of a grid from `first` (0: the header row) on, the first `columns` cells of each
// joined by "|".
inline QStringList gridRows(const forms::Grid& grid, int columns, int first = 0) {
    QStringList rows;
    for (int r = first; r < grid.rowsWithHeader(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c) cells << grid.textMatrix(r, c);
        rows << cells.join('|');
    }
    return rows;
}

}  // namespace tillora::test
