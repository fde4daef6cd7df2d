// The system's grid: rows replaced in one pass, and a format set again over a grid that may
// have been changed since.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <functional>

#include "common/forms/controls.h"

namespace tillora {
namespace {

const QString kFormat =
    QStringLiteral("Description      |PRN|>Item   |>Qty |orig|<printer   |paid");

// What the header shows: each title, its alignment, its width (the stretched first column
// aside) and whether it is hidden.
QStringList heading(const forms::Grid& grid) {
    QStringList shown;
    for (int c = 0; c < grid.columnCount(); ++c) {
        const QTableWidgetItem* title = grid.horizontalHeaderItem(c);
        shown << QStringLiteral("%1 %2 %3 %4")
                     .arg(title ? title->text() : QStringLiteral("-"))
                     .arg(title ? int(title->textAlignment()) : -1)
                     .arg(c == 0 ? -1 : grid.columnWidth(c))
                     .arg(grid.isColumnHidden(c));
    }
    return shown;
}

struct Shown {
    forms::Grid grid;
    Shown() {
        grid.setShownColumns(5);
        grid.setFormatString(kFormat);
        grid.resize(600, 300);
        grid.show();
    }
};

TEST(GridTest, SetRowsReplacesEveryRowWithNewCellsAndDropsTheSelection) {
    Shown s;
    forms::Grid& grid = s.grid;
    grid.setRows({{"Soup", "1"}, {"Bread", "", "2.50"}, {"Wine"}});
    grid.item(0, 0)->setBackground(QBrush(Qt::yellow));
    grid.selectRow(1);
    QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);

    grid.setRows({{"Tea", "0", "1.20", "1", "m", "bar", "", "beyond the columns"}, {"Cake"}});

    EXPECT_EQ(grid.rowsWithHeader(), 3);
    EXPECT_EQ(grid.textMatrix(1, 0), "Tea");
    EXPECT_EQ(grid.textMatrix(1, 5), "bar");
    EXPECT_EQ(grid.textMatrix(2, 0), "Cake");
    ASSERT_NE(grid.item(0, 6), nullptr);  // a given cell, even empty
    EXPECT_EQ(grid.item(0, 6)->text(), "");
    EXPECT_EQ(grid.item(0, 0)->background().style(), Qt::NoBrush);
    EXPECT_EQ(grid.item(1, 1), nullptr);  // a row of fewer texts has no more cells
    // The columns the format marks ">" show their cells to the right; the others as the grid does.
    EXPECT_EQ(grid.item(0, 2)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(grid.item(0, 3)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    for (int c : {0, 1, 5}) EXPECT_EQ(grid.item(0, c)->textAlignment(), 0) << c;
    EXPECT_EQ(grid.currentRow(), -1);
    EXPECT_TRUE(grid.selectedItems().isEmpty());
    // The model tells the views of the new cells, once for them all.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), grid.model()->index(0, 0));
    EXPECT_EQ(changed[0][1].toModelIndex(), grid.model()->index(1, 6));

    grid.setRows({});
    EXPECT_EQ(grid.rowsWithHeader(), 1);
    EXPECT_EQ(heading(grid)[0].section(' ', 0, 0), "Description");
}

// Whatever was changed since the format was set, setting it again shows it as a grid that was
// only ever given it.
TEST(GridTest, FormatSetAgainShowsItAsFirstSetWhateverChangedSince) {
    const struct {
        const char* change;
        std::function<void(forms::Grid&)> apply;
    } cases[] = {
        {"nothing", [](forms::Grid&) {}},
        {"emptied", [](forms::Grid& g) { g.clearGrid(); }},
        {"a title written", [](forms::Grid& g) { g.setTextMatrix(0, 2, "Each"); }},
        {"a title replaced",
         [](forms::Grid& g) { g.setHorizontalHeaderItem(3, new QTableWidgetItem("Qty")); }},
        {"a title aligned",
         [](forms::Grid& g) { g.horizontalHeaderItem(2)->setTextAlignment(Qt::AlignLeft); }},
        {"a column narrowed", [](forms::Grid& g) { g.setColumnWidth(2, 3); }},
        {"a hidden column shown", [](forms::Grid& g) { g.setColumnHidden(5, false); }},
        {"other columns", [](forms::Grid& g) { g.setColumnCount(3); }},
        {"another format", [](forms::Grid& g) { g.setFormatString("A|B"); }},
        {"larger letters",
         [](forms::Grid& g) {
             QFont f = g.font();
             f.setPointSize(f.pointSize() + 6);
             g.setFont(f);
         }},
        {"larger titles",
         [](forms::Grid& g) {
             QFont f = g.horizontalHeader()->font();
             f.setPointSize(f.pointSize() + 6);
             f.setBold(true);
             g.horizontalHeader()->setFont(f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Shown changed;
        changed.grid.setRows({{"Soup", "1"}});
        c.apply(changed.grid);
        changed.grid.setFormatString(kFormat);

        forms::Grid fresh;
        fresh.setFont(changed.grid.font());
        fresh.horizontalHeader()->setFont(changed.grid.horizontalHeader()->font());
        fresh.setShownColumns(5);
        fresh.setFormatString(kFormat);
        EXPECT_EQ(heading(changed.grid), heading(fresh));
        EXPECT_EQ(changed.grid.formatString(), kFormat);
        EXPECT_EQ(changed.grid.horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    }
}

}  // namespace
}  // namespace tillora
