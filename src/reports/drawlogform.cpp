/*
 * Shows the cash drawer's log in a grid, narrowed by workstation, day and staff member, and prints
 * what was picked. Loading the form sets prompts in the three lists and fills them from the
 * database. A pick is stored in picks_ and readdata() then fetches the matching rows and derives
 * formula_ from the same picks, so that the printed report follows the grid. RESET empties the
 * lists and the picks and fills the lists again. The entries of the date list and days_ are paired
 * by index and have to change together.
 */
#include "reports/drawlogform.h"

#include "common/app/openers.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/locale/locale.h"
#include "reports/runreport.h"

namespace tillora::reports {

// A bar separates the columns and a leading > or < aligns them. The blanks after a heading are
// part of the format, since the heading's text gives the column its first width.
const QString drawlogform::kActivationFormat = QStringLiteral(
    ">Date             |<Staffname               |Time              |<Comment 1                "
    "          |<Comment2                                  |<Comment3                        "
    "       |<Station ID         ");
// Has the same seven columns in the same order as kActivationFormat and differs in the padding of
// Staffname, so column 0 is the date under either format.
const QString drawlogform::kFilteredFormat = QStringLiteral(
    ">Date             |<Staffname             |Time              |<Comment 1                  "
    "        |<Comment2                                  |<Comment3                          "
    "     |<Station ID         ");

namespace {

// Marks in formula_ that nothing is filtered. It is no formula the report could read, so
// Command1_Click() passes an empty text in its place.
const QString kAll = QStringLiteral("ALL");

using forms::bold;
using forms::Kind;
using forms::pt;
using forms::slot;

// The three filters differ in their left edge only: 4800 wide with a gap of 240, they start at
// 240, 5280 and 10320. It is constexpr because controls() uses it in a constexpr table.
constexpr forms::Control filterLabel(const char* name, const char* caption, int left,
                                     forms::Fill fill) {
    return {.kind = Kind::Label,
            .name = name,
            .rect = {left, 960, 4800, 480},
            .caption = caption,
            .font = bold(12),
            .slot = fill};
}

// Starts at 1440, just where the label above it ends (960 + 480). It has to be Editable, since the
// prompts are set with setEditText() and are not entries of the list.
constexpr forms::Control filterList(const char* name, int left, forms::Fill fill) {
    return {.kind = Kind::Combo,
            .name = name,
            .rect = {left, 1440, 4800, 720},
            .font = pt(12),
            .flags = forms::Editable,
            .slot = fill};
}

// The buttons stand 3780 apart (3540 and a gap of 240): 240, 4020, then a free place at 7800, and
// 11580 for the exit.
constexpr forms::Control command(const char* name, const char* caption, int left,
                                 forms::Fill fill) {
    return {.kind = Kind::Button,
            .name = name,
            .rect = {left, 10200, 3540, 1080},
            .caption = caption,
            .font = bold(14),
            .slot = fill};
}

}  // namespace

drawlogform::drawlogform() : forms::Form(QStringLiteral("drawlogform")) {}

forms::Table drawlogform::controls() {
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Label,
         .name = "Label1",
         .rect = {240, 120, 9600, 720},
         .caption = "CASHDRAWER (TILL) LOG ",
         .font = bold(18),
         .slot = slot<&drawlogform::Label1>},
        filterLabel("Label2", "Select a Workstation", 240, slot<&drawlogform::Label2>),
        filterList("stationcombo", 240, slot<&drawlogform::stationcombo>),
        filterLabel("Label3", "Select a Date", 5280, slot<&drawlogform::Label3>),
        filterList("datecombo", 5280, slot<&drawlogform::datecombo>),
        filterLabel("Label4", "Select a Staffmember", 10320, slot<&drawlogform::Label4>),
        filterList("staffcombo", 10320, slot<&drawlogform::staffcombo>),
        {.kind = Kind::Grid,
         .name = "drawgrid",
         .rect = {240, 2400, 14880, 7560},
         .font = pt(11),
         .slot = slot<&drawlogform::drawgrid>},
        command("Command2", "RESET", 240, slot<&drawlogform::Command2>),
        command("Command1", "Create Report", 4020, slot<&drawlogform::Command1>),
        command("exbutt", "EXIT", 11580, slot<&drawlogform::exbutt>),
    };
    return kControls;
}

void drawlogform::createControls(QWidget* w) {
    // Has to come first: it fills the control pointers through their slots, and the lines below
    // use them.
    forms::build(w, controls(), *this);
    drawgrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    drawgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A pick from a list reads the log; typing into its text field picks nothing.
    connect(staffcombo, &QComboBox::activated, this, [this](int i) {
        picks_.staff = staffcombo->itemText(i);
        readdata();
    });
    connect(datecombo, &QComboBox::activated, this, [this](int i) {
        // The list shows a day as formatted text, so the date itself is taken from days_ at the
        // same index. An index outside days_ leaves the earlier day in force.
        if (i >= 0 && i < days_.size()) picks_.day = days_[i];
        readdata();
    });
    connect(stationcombo, &QComboBox::activated, this, [this](int i) {
        picks_.station = stationcombo->itemText(i);
        readdata();
    });
    connect(Command1, &QPushButton::clicked, this, &drawlogform::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &drawlogform::Command2_Click);
    connect(exbutt, &QPushButton::clicked, this, &drawlogform::exbutt_Click);
}

void drawlogform::formLoad() {
    picks_ = {};
    days_.clear();
    // The prompts are set before activation() adds the entries, because its append keeps the text
    // it finds.
    stationcombo->setEditText(QStringLiteral("Worksation"));
    datecombo->setEditText(QStringLiteral("Date of activity"));
    staffcombo->setEditText(QStringLiteral("Staff name "));
    drawgrid->setFormatString(kActivationFormat);
    // The heading and one empty row until a filter is picked.
    drawgrid->setRowsWithHeader(2);
    activation();
}

void drawlogform::activation() {
    // Set before the database is read, so that a failed read does not leave an old filter in force
    // for printing.
    formula_ = kAll;
    drawgrid->setFormatString(kActivationFormat);
    try {
        const DrawlogLists lists = drawloglists(app::sharedDatabase());
        // The lists are added to what they hold, keeping their texts.
        const auto append = [](QComboBox* box, const QStringList& items) {
            // Qt makes the first entry current when items are added to an empty list, which would
            // replace the prompt and look like a pick. The text is therefore kept and put back.
            const QString text = box->currentText();
            box->addItems(items);
            box->setEditText(text);
        };
        append(staffcombo, lists.staff);
        QStringList days;
        for (const QDate& d : lists.days) days << locale::mediumDate(d);
        // Extended in the same order as the texts added to datecombo; a day missing here would
        // shift each later pick to a wrong date.
        days_ += lists.days;
        append(datecombo, days);
        append(stationcombo, lists.stations);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// The rows go into a local list first. When the read fails, the grid and formula_ both stay as
// they were and still agree with each other.
void drawlogform::readdata() {
    if (!picks_.any()) return;
    QList<QStringList> rows;
    try {
        rows = drawlogrows(app::sharedDatabase(), picks_);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    formula_ = drawlogformula(picks_);
    drawgrid->setRows(rows);
    drawgrid->setFormatString(kFilteredFormat);
}

void drawlogform::Command1_Click() {
    // The count includes the heading, so fewer than 2 means there is no row to print.
    if (drawgrid->rowsWithHeader() < 2) return;
    // Row 0 is the heading, so this is the date of the first entry. The single empty row that
    // formLoad() puts up is caught here.
    if (drawgrid->textMatrix(1, 0).isEmpty()) {
        dialogs::msgBox(QStringLiteral("Thers is nothing to print"), dialogs::Icon::Information);
        return;
    }
    const Result r = runreport(Request{QStringLiteral("cashdrawerlog.rpt"), {}, {}},
                               formula_ == kAll ? QString() : formula_);
    // Only a failure is told to the user; any other outcome ends without a message.
    if (r.outcome == Outcome::Failed) dialogs::unableToComplete(r.description);
}

void drawlogform::Command2_Click() {
    // activation() adds to the lists, so without this clearing each RESET would double their
    // entries. days_ is emptied along with datecombo to keep the indexes paired.
    for (QComboBox* box : {staffcombo.data(), stationcombo.data(), datecombo.data()}) box->clear();
    days_.clear();
    staffcombo->setEditText(QStringLiteral("Staffname"));
    stationcombo->setEditText(QStringLiteral("Work Station"));
    datecombo->setEditText(QStringLiteral("Date of Activity"));
    picks_ = {};
    activation();
}

void drawlogform::exbutt_Click() {
    unload();
}

}  // namespace tillora::reports
