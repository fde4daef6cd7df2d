// The time sheet: its grid, the total hours of a member, the deletion of an entry and the
// hand-over of the open entries to the clock-out screen.
#include "staff/clockform.h"

#include <QHeaderView>

#include "common/app/openers.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/format/messagetext.h"
#include "preferences/screenrows.h"
#include "staff/clockout.h"

namespace tillora::staff {

namespace {

namespace parts = preferences::parts;
using forms::Kind;
using forms::slot;

// The number of headings in kHeader. It is also the factor by which loggrid_Click encodes a row in
// rtext and selectedrow decodes it, so both must use this same constant.
constexpr int kColumns = 6;

// The headings in lower case; the blanks inside each set its column's width.
const QString kHeader = QStringLiteral(
                            "STAFF NAME                |DATE IN          |TIME IN          | DATE "
                            "OUT         |TIME OUT        |HOURS WORKED ")
                            .toLower();

// The seven buttons under the grid, side by side.
constexpr forms::Twips sheetButton(int i) {
    // The step of 2140 less the width of 2020 leaves a gap of 120 between buttons. The last one, i
    // = 6, starts at 13080 and ends at 15100, just inside the grid's right edge at 15120.
    return {240 + i * 2140, 10080, 2020, 1080};
}

// Any answer other than Yes counts as a refusal.
bool confirmed(const QString& question, dialogs::Icon icon) {
    return dialogs::msgBox(question, icon, dialogs::Buttons::YesNo) == dialogs::Answer::Yes;
}

}  // namespace

clockform::clockform() : forms::Form(QStringLiteral("clockform")) {}

forms::Table clockform::controls() {
    // The title row is made in a lambda because its name and slot are added after titleRow has
    // returned; the lambda still runs at compile time, as the constexpr table requires.
    static constexpr forms::Control kControls[] = {
        [] {
            forms::Control row =
                parts::titleRow("STAFF CURRENT TIMESHEET", {240, 120, 14880, 720}, 18);
            row.name = "Label1";
            row.slot = slot<&clockform::Label1>;
            return row;
        }(),
        {.kind = Kind::Grid,
         .name = "loggrid",
         .rect = {240, 960, 14880, 8880},
         .font = forms::pt(12),
         .slot = slot<&clockform::loggrid>},
        {.kind = Kind::Hidden, .name = "rtext", .slot = slot<&clockform::rtext>},
        parts::buttonRow("delbutt", "Delete Entry", sheetButton(0), slot<&clockform::delbutt>),
        parts::buttonRow("odentrycomm", "Clock out overdue entries", sheetButton(1),
                         slot<&clockform::odentrycomm>),
        parts::buttonRow("staffbutt", " Pay Report", sheetButton(2), slot<&clockform::staffbutt>),
        parts::buttonRow("Command3", "Pay Report with Tips", sheetButton(3),
                         slot<&clockform::Command3>),
        parts::buttonRow("Command1", "Cash Paid Wages Summary", sheetButton(4),
                         slot<&clockform::Command1>),
        parts::buttonRow("Command2", "Reset Current Timesheet", sheetButton(5),
                         slot<&clockform::Command2>),
        parts::buttonRow("excoomm", "Exit", sheetButton(6), slot<&clockform::excoomm>, 14),
    };
    return kControls;
}

void clockform::createControls(QWidget* w) {
    forms::build(w, controls(), *this);
    loggrid->setFormatString(kHeader);
    loggrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    loggrid->setSelectionMode(QAbstractItemView::SingleSelection);
    loggrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    loggrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Qt counts the grid's rows from 0, while the click handlers and selectedrow count from 1 and
    // keep 0 for "no row".
    connect(loggrid, &QTableWidget::cellClicked, this,
            [this](int row, int) { loggrid_Click(row + 1); });
    connect(loggrid, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { loggrid_DblClick(row + 1); });
    connect(delbutt, &QPushButton::clicked, this, &clockform::delbutt_Click);
    connect(odentrycomm, &QPushButton::clicked, this, &clockform::odentrycomm_Click);
    connect(excoomm, &QPushButton::clicked, this, &clockform::excoomm_Click);
    connect(staffbutt, &QPushButton::clicked, this, &clockform::staffbutt_Click);
    connect(Command3, &QPushButton::clicked, this, &clockform::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &clockform::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &clockform::Command2_Click);
}

// Runs at each activation, so coming back to the time sheet reads the entries again and drops the
// selection.
void clockform::formActivate() {
    payreportprinted = false;
    loggrid->setRowsWithHeader(2);
    readfile();
}

// Keeps entries_ and the grid in step: row n of the grid is entries_[n - 1], which the selection
// relies on. The selection is cleared first, since a row number from the previous read could now
// point to another entry. When the read fails both are emptied, so that no old entry can be
// picked.
void clockform::readfile() {
    rtext->clear();
    try {
        entries_ = timeSheet(app::sharedDatabase());
    } catch (const db::DbError& e) {
        entries_.clear();
        loggrid->setRows({});
        dialogs::unableToComplete(e.description());
        return;
    }
    QList<QStringList> rows;
    rows.reserve(entries_.size());
    for (const SheetEntry& e : entries_) rows.append(e.cells());
    loggrid->setRows(rows);
    loggrid->setFormatString(kHeader);
}

// Turns the number in rtext back into a row counted from 1: 18 / 6 gives row 3, which is
// entries_[2]. An empty text converts to 0, and a row beyond the entries gives 0 as well, so
// callers must test for 0 before they subtract 1.
int clockform::selectedrow() const {
    const int row = int(rtext->text().toLongLong()) / kColumns;
    return row >= 1 && row <= entries_.size() ? row : 0;
}

// A click outside the entries, such as on a blank row, is ignored and leaves the earlier selection
// as it was. Otherwise the row is stored multiplied by kColumns: row 3 is kept as 18.
void clockform::loggrid_Click(int row) {
    if (row < 1 || row > entries_.size()) return;
    loggrid->selectRow(row - 1);
    rtext->setText(QString::number(row * kColumns));
}

// hoursOf is given the whole sheet and the member's name, so the figure is not that of the clicked
// entry alone. It is worked out from the entries already read, without going to the database.
void clockform::loggrid_DblClick(int row) {
    loggrid_Click(row);
    const int at = selectedrow();
    const QString name = at ? entries_[at - 1].staffname : QString();
    dialogs::msgBox(name + QStringLiteral(" Entries on this Shift amount to: ") +
                        format::format(hoursOf(entries_, name), QStringLiteral("###0.00")) +
                        QStringLiteral(" hours"),
                    dialogs::Icon::Information);
}

void clockform::delbutt_Click() {
    const int at = selectedrow();
    // An entry with an empty staff name is treated like no selection. This test also protects
    // deletestaff, which uses the selected row without checking it.
    if (at == 0 || entries_[at - 1].staffname.isEmpty()) {
        dialogs::msgBox(QStringLiteral("PLEASE SELECT AN ENTRY TO DELETE, THANK YOU"),
                        dialogs::Icon::Exclamation);
        return;
    }
    if (confirmed(QStringLiteral("WARNING !!!\r") +
                      QStringLiteral("You are about to delete an entry off the Time Sheet\rAre you "
                                     "sure you want to continue")
                          .toUpper(),
                  dialogs::Icon::Critical))
        deletestaff();
}

// Needs a valid selection, as delbutt_Click makes sure: with selectedrow at 0 the index would be
// -1. The entry is copied, so the one named in the question is the one handed to deleteEntry even
// if entries_ is read again while the box is open.
void clockform::deletestaff() {
    const SheetEntry entry = entries_[selectedrow() - 1];
    if (confirmed(QStringLiteral("Are you sure you want to delete the log of ") + entry.staffname +
                      QStringLiteral(" from the ") + entry.datein,
                  dialogs::Icon::Information)) {
        try {
            deleteEntry(app::sharedDatabase(), entry);
        } catch (const db::DbError& e) {
            dialogs::unableToComplete(e.description());
        }
    }
    // The sheet is read again after a deletion, a refusal and a failure alike, so the grid shows
    // what the database holds and the selection is cleared.
    readfile();
}

// Clocks nobody out itself: it hands the open entries to the clock-out screen. They are read from
// the database rather than taken from the grid, and before that screen is loaded, so a failed read
// or an empty list leaves the time sheet where it is.
void clockform::odentrycomm_Click() {
    if (!confirmed(
            QStringLiteral("Are you sure you want to clock out overdue entries from days ago"),
            dialogs::Icon::Question))
        return;
    QStringList open;
    try {
        open = openEntries(app::sharedDatabase());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    if (open.isEmpty()) {
        dialogs::msgBox(format::lines({QStringLiteral("PLEASE NOTE:"),
                                       QStringLiteral("Everyone has clocked out")}),
                        dialogs::Icon::Information);
        return;
    }
    // Loading the pad brings the start screen up beneath it.
    clockout& out = forms::loaded<clockout>();
    // The list is emptied first, so that names already in it are neither kept nor doubled.
    out.stafflist->clear();
    out.stafflist->addItems(open);
    out.locdateout->clear();
    // The clock-out screen is shown before the time sheet unloads, and the unloading stays the
    // last step of the method.
    out.show();
    unload();
}

void clockform::excoomm_Click() {
    unload();
}

}  // namespace tillora::staff
