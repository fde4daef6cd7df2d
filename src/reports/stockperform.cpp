/*
 * Shows the items sold from one of five yearly tables, meals in the upper grid and drinks in the
 * lower, and prints three quantity reports for each. formLoad() finds the current table and year;
 * Command3 steps showntable through the five. Changing the year label runs readdata(), which fills
 * both grids, so showntable has to be set before the label. The search boxes refill one grid from
 * the same table. The reports take the table number from the hidden tblcounttxt, which is kept
 * equal to showntable.
 */
#include "reports/stockperform.h"

#include "common/app/openers.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/canvas.h"
#include "common/registry/registry.h"
#include "common/shell/shell.h"
#include "reports/gridfit.h"
#include "reports/runreport.h"
#include "tables/rules/stationlocks.h"

namespace tillora::reports {

namespace {

using forms::Kind;
using forms::slot;
using forms::slotAt;

// The tops of the two halves, in twips. The meals' grid ends at 1680 + 960 + 3720 = 6360, which
// leaves 240 before the drinks begin; moving one top means checking the other.
constexpr int kMealsTop = 1680;
constexpr int kDrinksTop = 6600;

// The grid and the notice beneath it both take this rectangle, so a visible grid covers its notice
// completely.
constexpr forms::Twips gridAt(int top) {
    return {240, top + 960, 12360, 3720};
}

// A report button of a group, the first of the three stacked at the right of its grid.
constexpr forms::Control reportButton(const char* name, const char* text, int top, int row,
                                      forms::Fill fill) {
    // The rows are 1200 apart and a button is 1080 high, which leaves a gap of 120. The left edge,
    // 12720, lies 120 beyond the grid's right edge at 240 + 12360 = 12600.
    return {.kind = Kind::Button,
            .name = name,
            .rect = {12720, top + 960 + row * 1200, 2400, 1080},
            .caption = text,
            .font = forms::bold(11),
            .slot = fill};
}

// The markers of the five tables around the year label, and the numbers beside them.
constexpr forms::Twips kMarkers[5] = {
    {9240, 80, 240, 240},   {10571, 439, 240, 240}, {10063, 1021, 240, 240},
    {8417, 1021, 240, 240}, {7909, 439, 240, 240},
};
// Markers are built hidden; showmarker() reveals the one of the table on show.
constexpr forms::Control marker(const char* name, int k, forms::Fill fill) {
    return {.kind = Kind::Frame,
            .name = name,
            .rect = kMarkers[k],
            .flags = forms::Hidden | forms::AutoFill,
            .back = forms::rgb(255, 0, 0),
            .slot = fill};
}
// Placed from its marker, so moving a marker takes its number along: the marker at 9240, 80 has
// its number at 9510, 20. It has no slot, as nothing changes it later.
constexpr forms::Control markerNumber(const char* text, int k) {
    return {.kind = Kind::Label,
            .rect = {kMarkers[k].left + 270, kMarkers[k].top - 60, 330, 360},
            .caption = text,
            .font = forms::bold(10)};
}

}  // namespace

// Fifteen columns: the name, the last sale, the total and twelve months. readdata() sets widths by
// position, with the name as column 0 and the total as column 2, so a column put in front of them
// shifts those numbers.
const QString stockperform::kMealsFormat = QStringLiteral(
    "<Product Name            |<Last Sold    "
    "|>Sold|>Jan  |>Feb|>Mar|>Apr|>May|>Jun|>Jul|>Aug|>Sep|>Oct|>Nov|>Dec");
const QString stockperform::kDrinksFormat = QStringLiteral(
    "<Product Name                           |<Last Sold    "
    "|>Sold|>Jan  |>Feb|>Mar|>Apr|>May|>Jun|>Jul|>Aug|>Sep|>Oct|>Nov|>Dec");

stockperform::stockperform() : forms::Form(QStringLiteral("stockperform")) {}

forms::Table stockperform::controls() {
    // In the grids and their buttons, index 0 is the meals and 1 the drinks. The notices run the
    // other way: warning_1 lies under the meals' grid and warning_0 under the drinks'. Each notice
    // comes before its grid in this list, and its text names the frame as parent, so the text's
    // position counts from the frame's corner.
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Label,
         .name = "Label1",
         .rect = {240, 240, 4440, 720},
         .caption = "STOCK PERFORMANCE",
         .font = forms::bold(18)},
        {.kind = Kind::Label,
         .name = "Label2",
         .rect = {4800, 360, 2880, 720},
         .caption = "Five Year History Cycle ",
         .font = forms::bold(12),
         .flags = forms::Wrap},
        marker("a_0", 0, slotAt<&stockperform::a, 0>),
        marker("a_1", 1, slotAt<&stockperform::a, 1>),
        marker("a_2", 2, slotAt<&stockperform::a, 2>),
        marker("a_3", 3, slotAt<&stockperform::a, 3>),
        marker("a_4", 4, slotAt<&stockperform::a, 4>),
        markerNumber("1", 0),
        markerNumber("2", 1),
        markerNumber("3", 2),
        markerNumber("4", 3),
        markerNumber("5", 4),
        {.kind = Kind::Caption,
         .name = "yy",
         .rect = {8760, 420, 1200, 600},
         .font = forms::bold(18),
         .align = Qt::AlignCenter,
         .slot = slot<&stockperform::yy>},
        {.kind = Kind::Button,
         .name = "Command3",
         .rect = {11520, 240, 1080, 960},
         .caption = "+",
         .font = forms::bold(24),
         .slot = slot<&stockperform::Command3>},
        {.kind = Kind::Button,
         .name = "Command1",
         .rect = {13200, 240, 1920, 960},
         .caption = "EXIT",
         .font = forms::bold(14),
         .slot = slot<&stockperform::Command1>},
        {.kind = Kind::Hidden, .name = "tblcounttxt", .slot = slot<&stockperform::tblcounttxt>},

        // The meals, in the upper half.
        {.kind = Kind::Label,
         .name = "Label3",
         .rect = {240, kMealsTop, 2160, 720},
         .caption = "Meals Sold",
         .font = forms::bold(14)},
        {.kind = Kind::Label,
         .name = "Label4",
         .rect = {2520, kMealsTop, 4920, 840},
         .caption = "Enter the  Full or Part Name of the Meal  Item to be located ",
         .font = forms::pt(10),
         .flags = forms::Wrap},
        {.kind = Kind::Box,
         .name = "Itemtofind",
         .rect = {7560, kMealsTop + 60, 3600, 720},
         .font = forms::pt(14),
         .slot = slot<&stockperform::Itemtofind>},
        {.kind = Kind::Button,
         .name = "Command7_0",
         .rect = {11280, kMealsTop, 3840, 840},
         .caption = "View All Meal Items Sold",
         .font = forms::bold(11),
         .slot = slotAt<&stockperform::Command7, 0>},
        // The notice lies under the grid: it shows when the grid is hidden.
        {.kind = Kind::Frame,
         .name = "warning_1",
         .rect = gridAt(kMealsTop),
         .flags = forms::Boxed,
         .slot = slotAt<&stockperform::warning, 1>},
        {.kind = Kind::Label,
         .rect = {240, 1440, 11880, 720},
         .caption = "No Meals sold for this year",
         .font = forms::bold(16),
         .align = Qt::AlignCenter,
         .parent = "warning_1"},
        {.kind = Kind::Grid,
         .name = "stockgrid_0",
         .rect = gridAt(kMealsTop),
         .font = forms::pt(11),
         .slot = slotAt<&stockperform::stockgrid, 0>},
        reportButton("Command2_0", "QTY Report Date Sales", kMealsTop, 0,
                     slotAt<&stockperform::Command2, 0>),
        reportButton("Command4_0", "QTY Report Month Sales", kMealsTop, 1,
                     slotAt<&stockperform::Command4, 0>),
        reportButton("Command6_0", "QTY Report Year Sales", kMealsTop, 2,
                     slotAt<&stockperform::Command6, 0>),

        // The drinks, in the lower half.
        {.kind = Kind::Label,
         .name = "Label5",
         .rect = {240, kDrinksTop, 2160, 720},
         .caption = "Drinks Sold",
         .font = forms::bold(14)},
        {.kind = Kind::Label,
         .name = "Label6",
         .rect = {2520, kDrinksTop, 4920, 840},
         .caption = "Enter the Full or Part Name of the Drink Item to be located",
         .font = forms::pt(10),
         .flags = forms::Wrap},
        {.kind = Kind::Box,
         .name = "drinktobefound",
         .rect = {7560, kDrinksTop + 60, 3600, 720},
         .font = forms::pt(14),
         .slot = slot<&stockperform::drinktobefound>},
        {.kind = Kind::Button,
         .name = "Command7_1",
         .rect = {11280, kDrinksTop, 3840, 840},
         .caption = "View All Drink Items Sold",
         .font = forms::bold(11),
         .slot = slotAt<&stockperform::Command7, 1>},
        {.kind = Kind::Frame,
         .name = "warning_0",
         .rect = gridAt(kDrinksTop),
         .flags = forms::Boxed,
         .slot = slotAt<&stockperform::warning, 0>},
        {.kind = Kind::Label,
         .rect = {240, 1440, 11880, 720},
         .caption = "No Drinks sold for this year",
         .font = forms::bold(16),
         .align = Qt::AlignCenter,
         .parent = "warning_0"},
        {.kind = Kind::Grid,
         .name = "stockgrid_1",
         .rect = gridAt(kDrinksTop),
         .font = forms::pt(11),
         .slot = slotAt<&stockperform::stockgrid, 1>},
        reportButton("Command2_1", "QTY Report Date Sales", kDrinksTop, 0,
                     slotAt<&stockperform::Command2, 1>),
        reportButton("Command4_1", "QTY Report Month Sale", kDrinksTop, 1,
                     slotAt<&stockperform::Command4, 1>),
        reportButton("Command6_1", "QTY Report Year Sales", kDrinksTop, 2,
                     slotAt<&stockperform::Command6, 1>),
    };
    return kControls;
}

void stockperform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("STOCK PERFORMANCE"));
    // Fills the pointers that the connections below need.
    forms::build(w, controls(), *this);
    // Connected before formLoad() sets the label, so that first text can already start a read.
    connect(yy, &forms::Label::changed, this, &stockperform::yy_Change);
    connect(Command3, &QPushButton::clicked, this, &stockperform::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &stockperform::Command1_Click);
    connect(Itemtofind, &QLineEdit::textChanged, this, &stockperform::Itemtofind_Change);
    connect(drinktobefound, &QLineEdit::textChanged, this, &stockperform::drinktobefound_Change);
    // The lambdas take i by value: each button keeps its own group number after the loop has moved
    // on.
    for (int i = 0; i < 2; ++i) {
        connect(Command7[i], &QPushButton::clicked, this, [this, i] { Command7_Click(i); });
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
        connect(Command4[i], &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
        connect(Command6[i], &QPushButton::clicked, this, [this, i] { Command6_Click(i); });
    }
}

// Sets the fixed point of the cycle, cycletable and cycleyear, from the shared database. Only
// showntable moves afterwards; Command3_Click compares it with the fixed point to know when the
// round is complete.
void stockperform::formLoad() {
    try {
        const Cycle cycle = readCycle(app::sharedDatabase());
        cycletable = cycle.table;
        cycleyear = cycle.year;
    } catch (const db::DbError& e) {
        // The cycle could not be read: said as it is, and the screen does not open. The
        // message of a wrong date is for a table number that names no table.
        dialogs::msgBox(e.description(), dialogs::Icon::Critical);
        unload();
        return;
    }
    showntable = cycletable;
    tblcounttxt->setText(QString::number(showntable));
    // The number is tested before showmarker(), which uses it as an array position: table 0 would
    // point in front of the first marker.
    if (!isCycleTable(showntable)) {
        dialogs::msgBox(QStringLiteral("Please correct you date on your computer, and try again"),
                        dialogs::Icon::Critical);
        // The program ends where it stands: nothing is being written, but the tables this
        // workstation holds are let go and the databases closed first.
        try {
            // The locks are let go through the shared database, so this comes before closeAll().
            // An error here is swallowed, and the closing and the end of the program still follow.
            const db::SharedLocation shared = db::sharedLocation();
            tables::releaseStationLocks(db::Database::open(shared.path), shared.folder,
                                        registry::readComputerName());
        } catch (const db::DbError&) {
            // Ending all the same.
        }
        db::closeAll();
        shell::endProgram(0);
    }
    showmarker();
    yy->setText(QString::number(cycleyear));
    // Called outright, so that filling the grids does not depend on the label's text having
    // changed.
    readdata();
}

// All are hidden first, so one marker is left showing whichever table was there before. Tables
// count from 1 and the array from 0: table 3 shows a[2], the marker beside the number 3.
void stockperform::showmarker() {
    for (const QPointer<QFrame>& m : a) m->hide();
    a[showntable - 1]->show();
}

void stockperform::yy_Change() {
    readdata();
}

// Reads both groups of showntable and fits each grid to its rows. It can be entered a second time
// from inside itself, when setting the year label changes its text; that inner pass reads the same
// table.
void stockperform::readdata() {
    try {
        const db::Database shared = app::sharedDatabase();
        QList<QStringList> meals;
        for (const SalesGroup group : {SalesGroup::Meals, SalesGroup::Drinks}) {
            const int g = static_cast<int>(group);
            forms::Grid* grid = stockgrid[g];
            // Cut back to the header before the read, so a failed read does not leave the rows of
            // the previous table under the new number.
            grid->setRowsWithHeader(1);
            const QList<QStringList> rows = itemsales(shared, showntable, group);
            grid->setRows(rows);
            grid->setFormatString(g == 0 ? kMealsFormat : kDrinksFormat);
            fitcolumns(*grid, rows, 2);
            // Kept for the second fit after the loop, where rows is out of reach.
            if (group == SalesGroup::Meals) meals = rows;
            // A group without rows hides its grid, which uncovers the notice, and takes its three
            // report buttons and its view-all button away. The search box stays.
            const bool sold = !rows.isEmpty();
            grid->setVisible(sold);
            for (QPushButton* b : {Command2[g], Command4[g], Command6[g], Command7[g]})
                b->setVisible(sold);
        }
        // The year label shows the table's own year; its change reads the grids once more.
        if (const std::optional<int> year = tableYear(shared, showntable))
            yy->setText(QString::number(*year));
        // The meals' name and total columns start again from fixed widths, and the fit after them
        // adjusts to the rows. This comes after the label is set, so it also holds when the
        // label's change has run the method once more in between.
        stockgrid[0]->setColumnWidth(0, forms::pixelsAcross(3000));
        stockgrid[0]->setColumnWidth(2, forms::pixelsAcross(500));
        fitcolumns(*stockgrid[0], meals, 2);
    } catch (const db::DbError& e) {
        dialogs::msgBox(e.description(), dialogs::Icon::Critical);
        stockgrid[0]->hide();
    }
}

// Steps to the next table and from 5 back to 1: starting at table 3, five presses show 4, 5, 1, 2
// and 3.
void stockperform::Command3_Click() {
    showntable = showntable >= 5 ? 1 : showntable + 1;
    tblcounttxt->setText(QString::number(showntable));
    // One year more is a first value that starts the read. readdata() then puts the table's own
    // year in its place, if tableYear() gives one. showntable has already moved, so the read takes
    // the new table.
    yy->setText(QString::number(yy->text().toInt() + 1));
    // Back at the current table, the label returns to the year read at opening, however the steps
    // between have counted.
    if (showntable == cycletable) yy->setText(QString::number(cycleyear));
    showmarker();
}

// Runs at every change of a search box. The rows are read before the grid is touched, which is
// what leaves it intact on an error. The grid is shown even when nothing matches: an empty grid
// means no match, while the notice beneath speaks of the whole year.
void stockperform::search(SalesGroup group, const QString& typed) {
    const int g = static_cast<int>(group);
    try {
        const QList<QStringList> rows = finditems(app::sharedDatabase(), showntable, group, typed);
        forms::Grid* grid = stockgrid[g];
        grid->setRows(rows);
        grid->setFormatString(g == 0 ? kMealsFormat : kDrinksFormat);
        fitcolumns(*grid, rows, 2);
        grid->show();
    } catch (const db::DbError&) {
        // A search that cannot be read leaves the grid as it was: the next letter tries again.
    }
}

void stockperform::Itemtofind_Change() {
    search(SalesGroup::Meals, Itemtofind->text());
}

void stockperform::drinktobefound_Change() {
    search(SalesGroup::Drinks, drinktobefound->text());
}

void stockperform::Command7_Click(int index) {
    // Emptied, the box's change lists the whole group again.
    (index == 0 ? Itemtofind : drinktobefound)->clear();
}

// Prints one group of the table on show. A text in tblcounttxt that is no number would give table
// 0, so the methods that move showntable must keep writing it there.
void stockperform::qtyreport(int index, QtyReport kind) {
    const int table = tblcounttxt->text().remove(QLatin1Char(' ')).toInt();
    const bool meals = index == 0;
    try {
        // The field and the words Meals and Drinks have to match salesgroup in stocksales(), where
        // the CASE produces them. Since that report covers both groups, this selection is what
        // separates them.
        const Request request{
            qtyReportFile(table, kind),
            Selection::equal(QStringLiteral("salesgroup"),
                             meals ? QStringLiteral("Meals") : QStringLiteral("Drinks"),
                             meals ? QStringLiteral("Meals Sold") : QStringLiteral("Drinks Sold")),
            QString()};
        const Result r = runreport(request);
        // A failed run and a database error reach the user through the same dialog.
        if (r.outcome == Outcome::Failed) dialogs::unableToComplete(r.description);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// As in the two methods below, index 0 prints the meals and 1 the drinks.
void stockperform::Command2_Click(int index) {
    qtyreport(index, QtyReport::Date);
}

void stockperform::Command4_Click(int index) {
    qtyreport(index, QtyReport::Month);
}

void stockperform::Command6_Click(int index) {
    qtyreport(index, QtyReport::Year);
}

void stockperform::Command1_Click() {
    hide();
    unload();
}

}  // namespace tillora::reports
