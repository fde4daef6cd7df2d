/*
 * Ranks staff sales for four periods side by side and prints a report for each, or one combined.
 * Panel i is tied together by its index: heading, period label, grid and place on the screen all
 * use the same i, and kSalesPeriods[i] supplies the period. formLoad writes the period labels and
 * then calls readdata, which fills the grids and also serves the Reset All button. The report
 * buttons share printreport and differ only in the file name they pass.
 */
#include "staff/staffsalesform.h"

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "preferences/screenrows.h"
#include "reports/runreport.h"
#include "staff/historyparts.h"
#include "staff/rules/staffhistory.h"

namespace tillora::staff {

namespace {

namespace parts = preferences::parts;
using forms::Kind;
using forms::slot;

const QString kHeading = QStringLiteral("Staffname                 |>Sales        ");

// The four panels: top left this month, top right last month, bottom left this year, bottom
// right last year.
constexpr int kPanelLeft[] = {240, 7800, 240, 7800};
// A panel is 3840 + 840 = 4680 high, down to the foot of its report button. The upper ones end at
// 780 + 4680 = 5460, above the lower ones at 5580, and those end at 10260, above the bottom
// buttons at 10440.
constexpr int kPanelTop[] = {780, 780, 5580, 5580};
constexpr int kPanelWide = 7320;

// Must stay in the order of kSalesPeriods, or a grid would stand under the wrong heading.
constexpr const char* kHeadings[] = {"Staff Sales this Month", "Staff Sales Last Month",
                                     "Staff Sales this Year", "Staff Sales last Year"};

constexpr forms::Twips headingAt(int i) {
    return {kPanelLeft[i], kPanelTop[i], 4680, 540};
}
// Takes what the heading leaves of the panel: it starts 120 after the heading's 4680 and is 7320 -
// 4800 = 2520 wide, so it ends at the panel's right edge.
constexpr forms::Twips periodAt(int i) {
    return {kPanelLeft[i] + 4800, kPanelTop[i], kPanelWide - 4800, 540};
}
constexpr forms::Twips gridAt(int i) {
    return {kPanelLeft[i], kPanelTop[i] + 600, kPanelWide, 3120};
}
// Set against the right edge of the panel: for panel 0 the left is 240 + 7320 - 3000 = 4560. The
// top lies 120 below the grid, which ends at 600 + 3120 = 3720.
constexpr forms::Twips reportAt(int i) {
    return {kPanelLeft[i] + kPanelWide - 3000, kPanelTop[i] + 3840, 3000, 840};
}

constexpr forms::Control reportButton(const char* name, int i, forms::Fill fill) {
    return parts::buttonRow(name, "Create Report", reportAt(i), fill);
}

}  // namespace

staffsalesform::staffsalesform() : forms::Form(QStringLiteral("staffsalesform")) {}

forms::Table staffsalesform::controls() {
    // The rows with a count of 4 make one control per panel, placed by calling their at function
    // with 0 to 3. The report buttons have separate names and members, so each gets its own row
    // with its panel number.
    static constexpr forms::Control kControls[] = {
        parts::titleRow("Staff Sales Journal", {240, 120, 14880, 600}, 18),
        {.kind = Kind::Label,
         .name = "heading",
         .font = forms::bold(13),
         .align = Qt::AlignLeft | Qt::AlignVCenter,
         .slot = slot<&staffsalesform::heading>,
         .count = 4,
         .at = headingAt,
         .captionOf = [](int i) { return kHeadings[i]; }},
        {.kind = Kind::Label,
         .name = "ddetail",
         .font = forms::bold(13),
         .align = Qt::AlignRight | Qt::AlignVCenter,
         .slot = slot<&staffsalesform::ddetail>,
         .count = 4,
         .at = periodAt},
        {.kind = Kind::Grid,
         .name = "salesgrid",
         .font = forms::pt(12),
         .slot = slot<&staffsalesform::salesgrid>,
         .count = 4,
         .at = gridAt},
        reportButton("printrepthismonth", 0, slot<&staffsalesform::printrepthismonth>),
        reportButton("printreplastmonth", 1, slot<&staffsalesform::printreplastmonth>),
        reportButton("printrepthisyear", 2, slot<&staffsalesform::printrepthisyear>),
        reportButton("printreplastyear", 3, slot<&staffsalesform::printreplastyear>),
        parts::buttonRow("Command7", "Create combined Report", {240, 10440, 4200, 900},
                         slot<&staffsalesform::Command7>),
        parts::buttonRow("Command6", "Reset All", {9000, 10440, 2880, 900},
                         slot<&staffsalesform::Command6>),
        parts::buttonRow("Command5", "Exit", {12240, 10440, 2880, 900},
                         slot<&staffsalesform::Command5>, 14),
    };
    return kControls;
}

void staffsalesform::createControls(QWidget* w) {
    forms::build(w, controls(), *this);
    for (forms::Grid* grid : salesgrid) grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Pairs each button with the base name of its report file; a further report needs only a line
    // here, besides its button.
    const std::pair<QPushButton*, const char*> reports[] = {
        {printrepthismonth, "staffsalesthismonth"},
        {printreplastmonth, "staffsaleslastmonth"},
        {printrepthisyear, "staffsalesthisyear"},
        {printreplastyear, "staffsaleslastyear"},
        {Command7, "allstaffsales"},
    };
    // The lambda holds its own QString, since the array and the loop variables are gone when a
    // button is clicked.
    for (const auto& [button, file] : reports)
        connect(button, &QPushButton::clicked, this, [this, file = QString::fromLatin1(file)] {
            // For printrepthismonth the path becomes \staffsalesthismonth.rpt.
            printreport(QStringLiteral("\\") + file + QStringLiteral(".rpt"));
        });
    connect(Command6, &QPushButton::clicked, this, &staffsalesform::readdata);
    connect(Command5, &QPushButton::clicked, this, &staffsalesform::Command5_Click);
}

void staffsalesform::formLoad() {
    // One reading of the clock serves all four labels, so they cannot disagree around midnight.
    const QDate today = clock::today();
    for (size_t i = 0; i < kSalesPeriods.size(); ++i)
        ddetail[i]->setText(periodLabel(kSalesPeriods[i], today));
    readdata();
}

void staffsalesform::readdata() {
    // One try encloses the whole loop: a failure at any panel ends it with a single message. If
    // the third ranking fails, the first two grids already have their new rows and the fourth is
    // not touched.
    try {
        const db::Database shared = app::sharedDatabase();
        for (size_t i = 0; i < kSalesPeriods.size(); ++i) {
            salesgrid[i]->setFormatString(kHeading);
            salesgrid[i]->setRows(salesranking(shared, kSalesPeriods[i]));
            history::fitcolumns(*salesgrid[i]);
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// No selection is passed on, so the file alone decides which period is printed. The question text
// is the same for all five reports.
void staffsalesform::printreport(const QString& path) {
    const reports::Result r = reports::runreport(
        {path, reports::Selection::all(),
         QStringLiteral("Are you sure you want to print the Staff Sales Report")});
    if (r.outcome == reports::Outcome::Failed) dialogs::unableToComplete(r.description);
}

void staffsalesform::Command5_Click() {
    hide();
    unload();
}

}  // namespace tillora::staff
