/*
 * Clears the business records, the menu excepted by the button's caption, once a manager's pincode
 * has been entered four times. The control table describes the screen, and createControls builds
 * it, which fills the member pointers, before it connects the two buttons. The first button
 * compares the four boxes, has resetmanager turn the entry into a manager, passes that manager to
 * resetbusiness and then ends the program. Differing entries or a database error leave the screen
 * open, while a refused pincode takes the same way out as the cancel button, back to the
 * preferences.
 */
#include "preferences/resetform.h"

#include "common/app/openers.h"
#include "common/dialogs/dialogs.h"
#include "common/shell/shell.h"
#include "preferences/rules/businessreset.h"
#include "preferences/screenrows.h"
#include "preferences/setupform.h"

namespace tillora::preferences {

namespace {

constexpr forms::Colour kWhite = forms::rgb(255, 255, 255);

// The boxes stand 960 apart and are 720 high, which leaves gaps of 240. Box 0 starts at 3360 and
// box 3 at 6240, ending at 6960, clear of the button at 7440.
constexpr forms::Twips pincodeAt(int i) {
    return {3240, 3360 + i * 960, 4800, 720};
}

}  // namespace

resetform::resetform() : forms::Form(QStringLiteral("resetform")) {}

// The screen's controls, in the order they are made: white on black, the pincodes inside a
// white frame line.
forms::Table resetform::controls() {
    using forms::slot;
    using parts::buttonRow;
    // Static, so the rows outlive the call. The yourpincode row stands for four boxes: count
    // repeats it, and pincodeAt gives each box its place.
    static constexpr forms::Control kControls[] = {
        // The frame line, beneath all the rest.
        {.kind = forms::Kind::Frame,
         .rect = {960, 2040, 9360, 7200},
         .flags = forms::Exact | forms::Boxed,
         .fore = kWhite,
         .slot = slot<&resetform::outline_>},
        {.kind = forms::Kind::Label,
         .name = "Label1",
         .rect = {480, 360, 9600, 840},
         .caption = "Tillora Reset Form for selling Business",
         .font = forms::bold(20),
         .flags = forms::Wrap,
         .fore = kWhite,
         .slot = slot<&resetform::Label1>},
        {.kind = forms::Kind::Label,
         .name = "Label3",
         .rect = {1440, 2400, 8400, 720},
         .caption = "ENTER YOUR PINCODE BELOW  4 Times",
         .font = forms::bold(16),
         .flags = forms::Wrap,
         .fore = kWhite,
         .slot = slot<&resetform::Label3>},
        {.kind = forms::Kind::Box,
         .name = "yourpincode",
         .font = forms::pt(16),
         .flags = forms::Password,
         .fore = forms::rgb(0, 160, 0),
         .align = Qt::AlignCenter,
         .slot = slot<&resetform::yourpincode>,
         .count = 4,
         .at = pincodeAt},
        buttonRow("Command1", "PROCEED: RESET ALL RECORDS EXCEPT THE MENU",
                  {1440, 7440, 8400, 1320}, slot<&resetform::Command1>, 14),
        buttonRow("Command2", "CANCEL PROCESS NOW", {11040, 4440, 3600, 2160},
                  slot<&resetform::Command2>, 16),
    };
    return kControls;
}

void resetform::createControls(QWidget* w) {
    // A child widget does not paint its palette's window colour unless told to; without this the
    // white texts could end up on a light background.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(p);
    // Has to run before the lines below, which use the pointers it fills.
    forms::build(w, controls(), *this);
    outline_->setLineWidth(2);  // two pixels wide: a row does not give a line its width
    connect(Command1, &QPushButton::clicked, this, &resetform::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &resetform::Command2_Click);
}

void resetform::Command1_Click() {
    // The first box is the measure for all: 1234, 1234, 1235, 1234 stops at the third. This shows
    // only that the entries agree; whether they authorise anything is left to resetmanager.
    const QString entry = yourpincode[0]->text();
    for (const auto& box : yourpincode)
        if (box->text() != entry) {
            dialogs::msgBox(QStringLiteral("You must enter 4 matching Pincodes to proceed. To "
                                           "Cancel, select the Cancel button on the right side of "
                                           "the screen"),
                            dialogs::Icon::Critical);
            return;
        }
    try {
        const std::optional<QString> manager = resetmanager(app::sharedDatabase(), entry);
        if (!manager) {
            dialogs::msgBox(QStringLiteral("The Pincode you have entered does not authorise you "
                                           "to commence"),
                            dialogs::Icon::Critical);
            // The return after this call is needed, because manager is empty here and is
            // dereferenced below.
            Command2_Click();
            return;
        }
        resetbusiness(app::localDatabase(), app::sharedDatabase(), *manager);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        // Leaves before the success message and the end of the program, so the pincodes stay in
        // place for another try.
        return;
    }
    // Told only once every change is in: the program then ends and starts on the reset data.
    dialogs::msgBox(QStringLiteral("The Records have been Reset"), dialogs::Icon::Information);
    shell::endProgram(0);
}

void resetform::Command2_Click() {
    // The preferences are shown first and unload comes last, so nothing of this form is used after
    // it is unloaded.
    forms::instance<setupform>().show();
    unload();
}

}  // namespace tillora::preferences
