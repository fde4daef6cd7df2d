/*
 * Keeps the shared setup row's choice of whether card payments use the gateway, and opens the
 * processor's own settings window. The tick and the contact text are read at load, and the tick is
 * written back on exit. The processor's settings take a separate path: they are read when their
 * button is pressed, handed to the gateway's dialog and stored as soon as it returns a text,
 * without waiting for the exit. Database failures in the handlers are shown in a dialog.
 */
#include "preferences/credirservice.h"

#include "common/app/openers.h"
#include "common/dialogs/dialogs.h"
#include "common/shell/shell.h"
#include "preferences/rules/settings.h"
#include "preferences/screenrows.h"
#include "preferences/setupform.h"

namespace tillora::preferences {

credirservice::credirservice() : forms::Form(QStringLiteral("credirservice")) {}

// The screen's controls, in the order they are made.
forms::Table credirservice::controls() {
    using forms::slot;
    using parts::buttonRow;
    using parts::captionRow;
    using parts::titleRow;
    // The contact row has no caption, because formLoad puts its text together from the setup row;
    // Wrap lets a long one run over several lines.
    static constexpr forms::Control kControls[] = {
        titleRow("Credit and Debit Card Processing/Payment Setup", {240, 360, 14880, 960}, 22),
        captionRow("All Credit and Debit Card payments will be processed by ",
                   {1440, 1560, 12480, 600}, forms::pt(14)),
        titleRow("ChargeItPro", {1440, 2220, 12480, 960}, 28),
        captionRow("This Service is available for US and Canadian Customers only.  All Customer "
                   "Card details, payments, refunds and transfers are handled by ChargeItPro "
                   "only.Tillora Orvesta does not handle any customer's card details",
                   {1440, 3360, 12480, 1200}, forms::pt(12)),
        {.kind = forms::Kind::Check,
         .name = "Check1",
         .rect = {1440, 4800, 12480, 900},
         .caption = "Use ChargeITPro for all Debit and Credit Card Payments (For US and Canadian "
                    "Customers only)",
         .font = forms::bold(11),
         .slot = slot<&credirservice::Check1>},
        {.kind = forms::Kind::Label,
         .name = "contact",
         .rect = {1440, 5940, 12480, 1200},
         .font = forms::pt(12),
         .flags = forms::Wrap,
         .slot = slot<&credirservice::contact>},
        buttonRow("Command3", "Go to ChargeitPro Setup", {1440, 9240, 3840, 1080},
                  slot<&credirservice::Command3>),
        buttonRow("Command2", "Connect to Chargeitpro website", {5760, 9240, 3840, 1080},
                  slot<&credirservice::Command2>),
        buttonRow("Command1", "Exit", {10080, 9240, 3840, 1080}, slot<&credirservice::Command1>),
    };
    return kControls;
}

void credirservice::createControls(QWidget* w) {
    // Fills the members named in the slots, which the connections below need.
    forms::build(w, controls(), *this);
    connect(Command1, &QPushButton::clicked, this, &credirservice::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &credirservice::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &credirservice::Command3_Click);
}

void credirservice::formLoad() {
    try {
        // One read serves both the tick and the contact text; if it throws, neither has been
        // touched.
        const SettingsRow setup = SettingsRow::read(app::sharedDatabase());
        Check1->setChecked(setup.flag(QStringLiteral("usepaygetway")));
        contact->setText(
            QStringLiteral("To complete your card payment set-up, please call ChargeItPro on ") +
            setup.text(QStringLiteral("cardservicephone")) + QStringLiteral(" or visit ") +
            setup.text(QStringLiteral("cardserviceweb")));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void credirservice::Command1_Click() {
    try {
        db::Database shared = app::sharedDatabase();
        // The subquery narrows the update to a single row. On an empty table it yields NULL, which
        // equals no rowid, so the statement changes nothing and raises no error. The tick is
        // written whether or not it was changed.
        shared.execute(QStringLiteral("UPDATE setup SET usepaygetway = ? WHERE rowid = "
                                      "(SELECT rowid FROM setup LIMIT 1)"),
                       {Check1->isChecked() ? 1 : 0});
    } catch (const db::DbError& e) {
        // Not stored: the screen stays, so that the choice is not lost unseen.
        dialogs::unableToComplete(e.description());
        return;
    }
    // The form stays loaded, so gateway_ is kept for the next visit and the tick is shown as it
    // was left.
    hide();
    forms::instance<setupform>().show();
}

void credirservice::Command2_Click() {
    try {
        // Read anew at each press, so an address changed since the form was loaded is the one
        // opened.
        const QString address =
            SettingsRow::read(app::sharedDatabase()).text(QStringLiteral("cardserviceweb"));
        // With no address stored the button does nothing and shows no message.
        if (!address.isEmpty()) shell::openWebPage(address, shell::Window::NormalFocus);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void credirservice::Command3_Click() {
    try {
        db::Database shared = app::sharedDatabase();
        // Read before the processor is asked for its window, so a database failure shows its
        // message and opens nothing.
        const QString current = payment::gatewaysettings(shared);
        // Made once and then reused by later presses for as long as the form lives.
        if (!gateway_) gateway_ = payment::makecardgateway();
        // The processor's window asks its questions through this callback: each prompt becomes an
        // input dialog marked secret, and the answer is handed back to the processor.
        const std::optional<QString> changed =
            gateway_->settingsdialog(current, [](const QString& prompt) {
                dialogs::Input ask;
                ask.prompt = prompt;
                ask.secret = true;
                return dialogs::input(ask);
            });
        // Tests whether a text came back, not whether it is empty: an empty text still goes on to
        // be stored.
        if (!changed) return;
        // A text that is too long comes back as false and not as a DbError, so it needs a message
        // of its own.
        if (!payment::storegatewaysettings(shared, *changed))
            dialogs::msgBox(QStringLiteral("The card processor's settings are longer than %1 "
                                           "characters and can not be kept; the settings stay "
                                           "as they were")
                                .arg(payment::kGatewaySettingsLength),
                            dialogs::Icon::Exclamation);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

}  // namespace tillora::preferences
