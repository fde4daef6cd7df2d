/*
 * Lists the open gift vouchers with their total and runs two reports about them. Each activation
 * empties the grid, reads rows and total from the shared database, then sets the heading and fits
 * the columns to the new contents. The print and preview buttons build their request through the
 * same listreport or logreport, so both ask for the same data; they differ in how a failure comes
 * back, as a result from runreport or through the callback given to preview.
 */
#include "recording/vouchsales.h"

#include <algorithm>

#include "common/app/openers.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/canvas.h"
#include "preferences/screenrows.h"
#include "recording/rules/vouchers.h"
#include "reports/runreport.h"

namespace tillora::recording {

namespace parts = preferences::parts;

namespace {

// Speaks up for Failed alone; other outcomes pass without a message. It also serves as the
// callback of preview, so it has to remain callable with one Result.
void tellfailure(const reports::Result& r) {
    if (r.outcome == reports::Outcome::Failed) dialogs::unableToComplete(r.description);
}

}  // namespace

// Bars part the five columns, and > or < sets a heading to the right or left. setcolumns addresses
// the columns by number, so a change of their order has to be made there too.
const QString vouchsales::kHeader =
    QStringLiteral(">ID   |>Value   |<Date issued  |<Issued by         |<Time issued       ");

vouchsales::vouchsales() : forms::Form(QStringLiteral("vouchsales")) {}

// The screen's controls, in the order they are made.
forms::Table vouchsales::controls() {
    using forms::slot;
    using parts::buttonRow;
    constexpr int kRight = Qt::AlignRight | Qt::AlignVCenter;
    static constexpr forms::Control kControls[] = {
        parts::titleRow("GIFT VOUCHERS WHICH HAVE BEEN SOLD BUT NOT YET REDEEMEND",
                        {240, 240, 14880, 720}, 18),
        {.kind = forms::Kind::Grid,
         .name = "vouchgrid",
         .rect = {240, 1200, 14880, 6600},
         .font = forms::pt(12),
         .slot = slot<&vouchsales::vouchgrid>},
        parts::captionRow("TOTAL of all unredeemend Gift Voucher", {5760, 7920, 6000, 720},
                          forms::bold(14), kRight),
        {.kind = forms::Kind::Label,
         .name = "vtotal",
         .rect = {11880, 7920, 3240, 720},
         .caption = "0.00",
         .font = forms::bold(14),
         .flags = forms::Wrap,
         .align = kRight,
         .slot = slot<&vouchsales::vtotal>},
        // Each report's preview stands above its print.
        buttonRow("previewlist", "Preview List", {240, 8760, 4800, 1080},
                  slot<&vouchsales::previewlist>, 14),
        buttonRow("previewlog", "Preview Voucher Log", {5280, 8760, 4800, 1080},
                  slot<&vouchsales::previewlog>, 14),
        buttonRow("Command2", "Create List", {240, 10080, 4800, 1080}, slot<&vouchsales::Command2>,
                  14),
        buttonRow("Command3", "Create Voucher Log", {5280, 10080, 4800, 1080},
                  slot<&vouchsales::Command3>, 14),
        buttonRow("Command1", "Exit", {10320, 10080, 4800, 1080}, slot<&vouchsales::Command1>, 14),
    };
    return kControls;
}

void vouchsales::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("KEL Voucher Sales"));
    forms::build(w, controls(), *this);
    vouchgrid->setFormatString(kHeader);
    vouchgrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    vouchgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(previewlist, &QPushButton::clicked, this, &vouchsales::previewlist_Click);
    connect(previewlog, &QPushButton::clicked, this, &vouchsales::previewlog_Click);
    connect(Command2, &QPushButton::clicked, this, &vouchsales::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &vouchsales::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &vouchsales::Command1_Click);
}

void vouchsales::formActivate() {
    // Back to the header row alone; otherwise each activation would add the vouchers below those
    // already listed.
    vouchgrid->setRowsWithHeader(1);
    try {
        const db::Database shared = app::sharedDatabase();
        for (const QStringList& row : openvouchers(shared)) vouchgrid->addRow(row);
        // The total is asked of the database separately, not summed from the rows in the grid.
        vtotal->setText(openvouchertotal(shared).format(QStringLiteral("$###0.00")));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    // Runs after a database error as well. The heading goes first because setcolumns starts from
    // the widths that columns 3 and 4 have at that moment.
    vouchgrid->setFormatString(kHeader);
    setcolumns();
}

void vouchsales::setcolumns() {
    const int widths[] = {1500, 1200, 1500};
    for (int c = 0; c < 3; ++c) vouchgrid->setColumnWidth(c, forms::pixelsAcross(widths[c]));
    // The seller and the time keep their headings' widths, or more where the names and times
    // in the list's own letters need it.
    const QFontMetrics letters = vouchgrid->fontMetrics();
    for (int c = 3; c < 5; ++c) {
        // The width can only grow: at 130 pixels, a text of 125 asks for 125 + 12 = 137 and widens
        // the column, while one of 110 asks for 122 and leaves it. Cells without an item are
        // passed over.
        int width = vouchgrid->columnWidth(c);
        for (int r = 0; r < vouchgrid->rowCount(); ++r)
            if (const QTableWidgetItem* cell = vouchgrid->item(r, c))
                width = std::max(width, letters.horizontalAdvance(cell->text()) + 12);
        vouchgrid->setColumnWidth(c, width);
    }
    // The id and the value stand to the right, as their headings do.
    for (int r = 0; r < vouchgrid->rowCount(); ++r)
        for (int c = 0; c < 2; ++c)
            if (QTableWidgetItem* cell = vouchgrid->item(r, c))
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

reports::Request vouchsales::listreport() {
    return {QStringLiteral("vouchersales.rpt"), reports::Selection::all(),
            QStringLiteral("Are you sure you want to print a Report on the A4 printer")};
}

std::optional<reports::Request> vouchsales::logreport() {
    const QString id =
        dialogs::inputBox(
            format::lines({QStringLiteral("Information Required"),
                           QStringLiteral("============================="),
                           QStringLiteral("Please enter the Voucher/Coupon ID, which you wish to "
                                          "view a Log")}))
            .trimmed();
    // An entry of blanks is empty after trimming and runs no report. Otherwise the id stays text:
    // " 0012 " selects "0012", with the description "Voucher 0012".
    if (id.isEmpty()) return std::nullopt;
    return reports::Request{
        QStringLiteral("voucherlog.rpt"),
        reports::Selection::equal(QStringLiteral("voucherid"), id, QStringLiteral("Voucher ") + id),
        QString()};
}

void vouchsales::Command2_Click() {
    tellfailure(reports::runreport(listreport()));
}

void vouchsales::Command3_Click() {
    if (const std::optional<reports::Request> log = logreport())
        tellfailure(reports::runreport(*log));
}

void vouchsales::previewlist_Click() {
    // A failure is told through the callback here, where the print button reads it from the
    // returned result.
    reports::preview(listreport(), tellfailure);
}

void vouchsales::previewlog_Click() {
    if (const std::optional<reports::Request> log = logreport())
        reports::preview(*log, tellfailure);
}

void vouchsales::Command1_Click() {
    unload();
}

}  // namespace tillora::recording
