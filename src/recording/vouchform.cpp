#include "recording/vouchform.h"

#include <QEvent>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "orderentry/enterceipt.h"
#include "preferences/screenparts.h"
#include "recording/rules/vouchers.h"

namespace tillora::recording {

namespace parts = preferences::parts;

namespace {

void enableorderscreen(bool on) {
    orderentry::enterceipt& order = forms::instance<orderentry::enterceipt>();
    if (order.isLoaded()) order.window()->setEnabled(on);
}

}  // namespace

vouchform::vouchform() : forms::Form(QStringLiteral("vouchform")) {}

void vouchform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("TILLORA VOUCHER SALE"));
    parts::caption(w, QStringLiteral("GIFT VOUCHER SALES"), {240, 360, 14880, 960}, 22, true)
        ->setAlignment(Qt::AlignCenter);
    parts::caption(w, QStringLiteral("Please use a  Numeric Gift Voucher ID "),
                   {240, 1440, 14880, 600}, 14, true)
        ->setAlignment(Qt::AlignCenter);
    const struct {
        QPointer<QLineEdit>* member;
        const char* name;
        const char* caption;
    } boxes[] = {
        {&vouchval, "vouchval", "Please enter the Voucher Value in Dollars and cents"},
        {&user, "user", "Please enter your pincode"},
        {&vouchid, "vouchid", "Please enter the Gift Voucher's ID"},
    };
    int top = 2760;
    for (const auto& b : boxes) {
        parts::caption(w, QString::fromLatin1(b.caption), {1440, top, 7200, 960}, 14, true);
        *b.member = parts::box(w, b.name, {9000, top, 4920, 960}, 18);
        top += 1680;
    }
    user->setEchoMode(QLineEdit::Password);
    vouchid->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    vouchval->installEventFilter(this);
    Command1 =
        parts::button(w, "Command1", QStringLiteral("OK and Record"), {1440, 8760, 5760, 1440}, 16);
    Command2 = parts::button(w, "Command2", QStringLiteral("CANCEL"), {8160, 8760, 5760, 1440}, 16);
    connect(Command1, &QPushButton::clicked, this, &vouchform::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &vouchform::Command2_Click);
}

bool vouchform::eventFilter(QObject* watched, QEvent* event) {
    if (watched == vouchval && event->type() == QEvent::FocusOut) vouchval_LostFocus();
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
        db::Database shared = app::sharedDatabase();
        sold = sellvoucher(shared, {user->text(), vouchid->text(), vouchval->text(), clock::now()});
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    using Outcome = SaleResult::Outcome;
    if (sold.outcome != Outcome::Sold) {
        dialogs::msgBox(refusalmessage(sold.outcome), sold.outcome == Outcome::IdExists
                                                          ? dialogs::Icon::Information
                                                          : dialogs::Icon::Critical);
        if (sold.outcome == Outcome::NoStaff) user->setFocus();
        return;
    }
    enableorderscreen(true);
    orderentry::enterceipt& order = forms::instance<orderentry::enterceipt>();
    order.vouchval = vouchval->text();
    order.billupdate(QStringLiteral("GV"), sold.id, 0);
    for (QLineEdit* box : {vouchval.data(), user.data(), vouchid.data()}) box->clear();
    hide();
}

void vouchform::Command2_Click() {
    enableorderscreen(true);
    hide();
    unload();
}

}  // namespace tillora::recording
