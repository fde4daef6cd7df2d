/*
 * Sells a gift voucher over the order entry screen, which stays disabled from activation until a
 * completed sale or CANCEL enables it again. OK passes the pincode, id, value and current time to
 * sellvoucher, and only the outcome Sold goes on to the bill, so the voucher is recorded before
 * its line appears. A database error or a refusal leaves the form open with its entries.
 */
#include "recording/vouchform.h"

#include <QEvent>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/controls.h"
#include "orderentry/enterceipt.h"
#include "preferences/screenrows.h"
#include "recording/rules/vouchers.h"

namespace tillora::recording {

namespace parts = preferences::parts;

namespace {

// Does nothing while the order screen is not loaded, so its window() is asked for only after that
// check.
void enableorderscreen(bool on) {
    orderentry::enterceipt& order = forms::instance<orderentry::enterceipt>();
    if (order.isLoaded()) order.window()->setEnabled(on);
}

}  // namespace

vouchform::vouchform() : forms::Form(QStringLiteral("vouchform")) {}

namespace {

// A box of the sale: its caption on the left, the box beside it, a row under the one before.
constexpr int rowTop(int row) {
    // Rows stand 1680 apart: row 0 at 2760, row 1 at 4440, row 2 at 6120. With boxes 960 high the
    // last ends at 7080, clear of the buttons at 8760.
    return 2760 + row * 1680;
}
constexpr forms::Control entryCaptionRow(int row, const char* text) {
    return parts::captionRow(text, {1440, rowTop(row), 7200, 960}, forms::bold(14));
}
constexpr forms::Control entryRow(int row, const char* name, forms::Fill fill, unsigned flags = 0,
                                  int align = Qt::AlignCenter) {
    forms::Control box = parts::boxRow(name, {9000, rowTop(row), 4920, 960}, fill, 18);
    box.flags = flags;
    box.align = align;
    return box;
}

}  // namespace

// The screen's controls, in the order they are made.
forms::Table vouchform::controls() {
    using forms::slot;
    using parts::buttonRow;
    static constexpr forms::Control kControls[] = {
        parts::titleRow("GIFT VOUCHER SALES", {240, 360, 14880, 960}, 22),
        parts::titleRow("Please use a  Numeric Gift Voucher ID ", {240, 1440, 14880, 600}, 14),
        entryCaptionRow(0, "Please enter the Voucher Value in Dollars and cents"),
        entryRow(0, "vouchval", slot<&vouchform::vouchval>),
        entryCaptionRow(1, "Please enter your pincode"),
        entryRow(1, "user", slot<&vouchform::user>, forms::Password),
        entryCaptionRow(2, "Please enter the Gift Voucher's ID"),
        entryRow(2, "vouchid", slot<&vouchform::vouchid>, 0, Qt::AlignLeft | Qt::AlignVCenter),
        buttonRow("Command1", "OK and Record", {1440, 8760, 5760, 1440}, slot<&vouchform::Command1>,
                  16),
        buttonRow("Command2", "CANCEL", {8160, 8760, 5760, 1440}, slot<&vouchform::Command2>, 16),
    };
    return kControls;
}

void vouchform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("TILLORA VOUCHER SALE"));
    forms::build(w, controls(), *this);
    // build fills the member pointers through the table's slots, so the filter and the connections
    // have to come after it.
    vouchval->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &vouchform::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &vouchform::Command2_Click);
}

bool vouchform::eventFilter(QObject* watched, QEvent* event) {
    if (forms::isControl(watched, vouchval) && event->type() == QEvent::FocusOut)
        vouchval_LostFocus();
    return forms::Form::eventFilter(watched, event);
}

void vouchform::formActivate() {
    enableorderscreen(false);
}

void vouchform::vouchval_LostFocus() {
    vouchval->setText(shownvouchervalue(vouchval->text()));
}

void vouchform::Command1_Click() {
    // The value box has lost its focus to the button by now.
    vouchval_LostFocus();
    SaleResult sold;
    try {
        // The database object ends with this block, before a message is shown or the bill is
        // touched; sold is declared outside so that the outcome outlives it.
        db::Database shared = app::sharedDatabase();
        sold = sellvoucher(shared, {user->text(), vouchid->text(), vouchval->text(), clock::now()});
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    using Outcome = SaleResult::Outcome;
    // The entries stay for another try. An id that exists is shown as information, the other
    // refusals as critical, and NoStaff puts the cursor back in the pincode box.
    if (sold.outcome != Outcome::Sold) {
        dialogs::msgBox(refusalmessage(sold.outcome), sold.outcome == Outcome::IdExists
                                                          ? dialogs::Icon::Information
                                                          : dialogs::Icon::Critical);
        if (sold.outcome == Outcome::NoStaff) user->setFocus();
        return;
    }
    enableorderscreen(true);
    orderentry::enterceipt& order = forms::instance<orderentry::enterceipt>();
    // billupdate is given the id but not the value, so the value goes into the order screen's
    // vouchval first.
    order.vouchval = vouchval->text();
    order.billupdate(QStringLiteral("GV"), sold.id, 0);
    // This path hides the form without unloading it, so the boxes are emptied by hand; otherwise
    // the pincode and the voucher could still stand there at the next sale.
    for (QLineEdit* box : {vouchval.data(), user.data(), vouchid.data()}) box->clear();
    hide();
}

void vouchform::Command2_Click() {
    enableorderscreen(true);
    hide();
    unload();
}

}  // namespace tillora::recording
