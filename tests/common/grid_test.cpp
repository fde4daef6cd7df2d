// The system's grid: rows replaced in one pass, a format set again over a grid that may have been
// changed since, and rows read from a source only as they come into view or are read.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <functional>
#include <map>
#include <vector>

#include "common/forms/controls.h"
#include "support/grid.h"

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

// A source of many rows: row n shows "Row n" and n. What it was asked for is kept.
struct Source {
    int rows = 0;
    int gives = -1;  // rows given for each ask; -1: as many as asked
    std::vector<std::pair<int, int>> asked;
    forms::Grid::RowFetch fetch() {
        return [this](int first, int count) {
            asked.push_back({first, count});
            QList<QStringList> given;
            const int n = gives < 0 ? count : std::min(gives, count);
            for (int r = first; r < first + n && r < rows; ++r)
                given.push_back({QStringLiteral("Row %1").arg(r), "", "", QString::number(r)});
            return given;
        };
    }
    // How many times each row was asked for.
    std::map<int, int> timesAsked() const {
        std::map<int, int> times;
        for (const auto& [first, count] : asked)
            for (int r = first; r < first + count; ++r) ++times[r];
        return times;
    }
};

TEST(GridTest, ARowSourceIsReadAsItsRowsComeIntoViewOrAreReadAndEachRowOnce) {
    Shown s;
    forms::Grid& grid = s.grid;
    Source source{5000};
    QList<std::pair<int, QStringList>> filled;
    QObject::connect(&grid, &forms::Grid::rowsFilled,
                     [&](int first, const QList<QStringList>& rows) {
                         for (int r = 0; r < int(rows.size()); ++r)
                             filled.push_back({first + r, rows[r]});
                     });

    grid.setRowSource(source.rows, source.fetch());

    // Every row is counted; those in view are read, those far below are not.
    EXPECT_EQ(grid.rowsWithHeader(), source.rows + 1);
    ASSERT_NE(grid.item(0, 0), nullptr);
    EXPECT_EQ(grid.item(0, 0)->text(), "Row 0");
    EXPECT_EQ(grid.item(grid.rowAt(grid.viewport()->height() - 1), 0)->text(),
              QStringLiteral("Row %1").arg(grid.rowAt(grid.viewport()->height() - 1)));
    EXPECT_EQ(grid.item(source.rows - 1, 0), nullptr);
    EXPECT_EQ(grid.item(source.rows / 2, 0), nullptr);
    // The cells read take the format's alignments, as setRows makes them.
    EXPECT_EQ(grid.item(0, 3)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(grid.item(0, 0)->textAlignment(), 0);

    // Scrolled to the end: the last rows are read, the middle still not.
    grid.scrollToBottom();
    ASSERT_NE(grid.item(source.rows - 1, 0), nullptr);
    EXPECT_EQ(grid.item(source.rows - 1, 0)->text(), QStringLiteral("Row %1").arg(source.rows - 1));
    EXPECT_EQ(grid.item(source.rows / 2, 0), nullptr);

    // A cell read is read from the source, unseen rows and all.
    EXPECT_EQ(grid.textMatrix(source.rows / 2 + 1, 0),
              QStringLiteral("Row %1").arg(source.rows / 2));
    EXPECT_EQ(grid.textMatrix(source.rows / 2 + 1, 3), QString::number(source.rows / 2));

    // Every row read gives the whole list in order, each row asked for once.
    const QStringList all = test::gridRows(grid, 1, 1);
    ASSERT_EQ(all.size(), source.rows);
    for (int r = 0; r < source.rows; ++r) ASSERT_EQ(all[r], QStringLiteral("Row %1").arg(r));
    const std::map<int, int> times = source.timesAsked();
    EXPECT_EQ(int(times.size()), source.rows);
    for (const auto& [row, n] : times) ASSERT_EQ(n, 1) << row;
    // The grid told of every row it filled, with what it shows.
    ASSERT_EQ(int(filled.size()), source.rows);
    for (const auto& [row, texts] : filled)
        ASSERT_EQ(texts.value(0), QStringLiteral("Row %1").arg(row));

    // Rows set over the source end it: nothing more is asked for.
    const std::size_t asks = source.asked.size();
    grid.setRows({{"Tea"}});
    grid.scrollToTop();
    grid.scrollToBottom();
    EXPECT_EQ(grid.textMatrix(1, 0), "Tea");
    EXPECT_EQ(grid.rowsWithHeader(), 2);
    EXPECT_EQ(source.asked.size(), asks);
}

TEST(GridTest, ASourceGivingFewerRowsLeavesTheRestEmptyAndIsNotAskedForThemAgain) {
    const struct {
        const char* name;
        int gives;
    } cases[] = {{"none", 0}, {"one", 1}, {"some", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shown s;
        Source source{400, c.gives};
        s.grid.setRowSource(source.rows, source.fetch());
        const QStringList all = test::gridRows(s.grid, 4, 1);
        ASSERT_EQ(all.size(), source.rows);
        const std::size_t asks = source.asked.size();
        EXPECT_EQ(test::gridRows(s.grid, 4, 1), all);
        s.grid.scrollToBottom();
        EXPECT_EQ(source.asked.size(), asks);
        // Each ask's first rows were given; the others stay empty.
        for (const auto& [first, count] : source.asked)
            for (int r = first; r < first + count; ++r)
                ASSERT_EQ(all[r], r - first < c.gives ? QStringLiteral("Row %1|||%1").arg(r)
                                                      : QStringLiteral("|||"))
                    << r;
    }
}

// A source asked for rows may show a box, and the list be picked again behind it: the rows it
// then gives belong to the list replaced, and are not shown in the new one.
TEST(GridTest, RowsGivenForASourceReplacedMeanwhileAreNotShown) {
    const struct {
        const char* replacedBy;
        std::function<void(forms::Grid&, Source&)> replace;
        QString firstRow;
    } cases[] = {
        {"another source",
         [](forms::Grid& g, Source& next) { g.setRowSource(next.rows, next.fetch()); }, "Row 0"},
        {"rows set", [](forms::Grid& g, Source&) { g.setRows({{"Tea"}}); }, "Tea"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replacedBy);
        forms::Grid grid;
        grid.setFormatString(kFormat);
        Source next{2000};
        bool replaced = false;
        grid.setRowSource(1000, [&](int first, int count) {
            if (!replaced) {
                replaced = true;
                c.replace(grid, next);
            }
            QList<QStringList> stale;
            for (int r = first; r < first + count; ++r) stale.push_back({"stale"});
            return stale;
        });
        grid.textMatrix(1, 0);
        ASSERT_TRUE(replaced);
        EXPECT_EQ(grid.textMatrix(1, 0), c.firstRow);
        EXPECT_FALSE(test::gridRows(grid, 1, 1).contains("stale"));
    }
}

}  // namespace
}  // namespace tillora
