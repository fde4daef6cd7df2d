/*
 * Edits the three comment lines of the shared settings row, prints them as a trial and stores
 * them. Each activation puts the stored lines into the boxes, replacing unsaved typing when a
 * settings row exists. Printing and saving both ask for confirmation first, and a database failure
 * is shown in a dialog with the form left open. A save puts the lines as stored back into the
 * boxes before the form is hidden.
 */
#include "preferences/commentform.h"

#include "common/app/openers.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "preferences/rules/billlines.h"
#include "preferences/rules/settings.h"
#include "preferences/screenparts.h"
#include "preferences/screenrows.h"
#include "preferences/setupform.h"

namespace tillora::preferences {

commentform::commentform() : forms::Form(QStringLiteral("commentform")) {}

namespace {

// A line of the comment: its caption, and its box beside it.
constexpr forms::Control lineCaptionRow(int line, const char* text) {
    return parts::captionRow(text, {1440, 3000 + line * 1320, 2160, 720}, forms::bold(14));
}
// The box starts 120 after its caption, which ends at 1440 + 2160 = 3600, and ends at 3720 + 10200
// = 13920, level with the last button (10080 + 3840).
constexpr forms::Twips lineAt(int line) {
    return {3720, 3000 + line * 1320, 10200, 720};
}

}  // namespace

// The screen's controls, in the order they are made.
forms::Table commentform::controls() {
    using forms::slot;
    using parts::boxRow;
    using parts::buttonRow;
    static constexpr forms::Control kControls[] = {
        parts::titleRow("ENTER BILL COMMENT", {240, 360, 14880, 960}, 22),
        parts::captionRow("     Please enter a comment below, you would like your customer to see "
                          "at the bottom of each bill",
                          {1440, 1560, 12480, 960}, forms::pt(14)),
        lineCaptionRow(0, "LINE 1"),
        boxRow("line1", lineAt(0), slot<&commentform::line1>),
        lineCaptionRow(1, "LINE 2"),
        boxRow("line2", lineAt(1), slot<&commentform::line2>),
        lineCaptionRow(2, "LINE 3"),
        boxRow("line3", lineAt(2), slot<&commentform::line3>),
        buttonRow("Command1", "Test print", {1440, 9240, 3840, 1080}, slot<&commentform::Command1>),
        buttonRow("clbutt", "Clear all", {5760, 9240, 3840, 1080}, slot<&commentform::clbutt>),
        buttonRow("exbutt", "Save and Exit", {10080, 9240, 3840, 1080}, slot<&commentform::exbutt>),
    };
    return kControls;
}

void commentform::createControls(QWidget* w) {
    // The QPointer members are null until their controls are built, so this has to come before any
    // use of them.
    forms::build(w, controls(), *this);
    line1->setMaxLength(kFirstCommentLength);
    // One blank, not an empty text: it stays when formActivate finds no settings row or can not
    // read it.
    line3->setText(QStringLiteral(" "));
    connect(exbutt, &QPushButton::clicked, this, &commentform::exbutt_Click);
    connect(clbutt, &QPushButton::clicked, this, &commentform::clbutt_Click);
    connect(Command1, &QPushButton::clicked, this, &commentform::Command1_Click);
}

// The lines are read here and not at load because the form stays loaded when it is left; a later
// visit would otherwise show old text.
void commentform::formActivate() {
    try {
        if (const std::optional<BillComments> stored = readcomments(app::sharedDatabase())) {
            line1->setText(stored->line1);
            line2->setText(stored->line2);
            line3->setText(stored->line3);
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// Clears the boxes but not the shared row; until a save, the next activation brings the stored
// lines back.
void commentform::clbutt_Click() {
    line1->clear();
    line2->clear();
    line3->clear();
}

void commentform::Command1_Click() {
    if (!parts::confirmed(QStringLiteral("Are you sure you want to perfrom a test printout")))
        return;
    try {
        // Read before printing, so that a failure of the local database ends the test with a
        // message and nothing is printed.
        const SettingsRow local = SettingsRow::read(app::localDatabase());
        if (local.exists())
            devices::findprinter(local.text(QStringLiteral("billprinter")), devices::Match::Exact);
        printcomments({line1->text(), line2->text(), line3->text()});
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    } catch (const devices::DeviceError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void commentform::exbutt_Click() {
    // Declining leaves the boxes and the shared row untouched and the form open.
    if (!parts::confirmed(QStringLiteral("Are you sure you want to save and exit "))) return;
    BillComments stored;
    try {
        // The lines come back as they were stored, which can differ from what was typed: one left
        // empty returns as "-".
        stored = savecomments(app::sharedDatabase(), {line1->text(), line2->text(), line3->text()});
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        // The form stays open with the typed lines still in it, ready for another attempt.
        return;
    }
    line1->setText(stored.line1);
    line2->setText(stored.line2);
    line3->setText(stored.line3);
    hide();
    forms::instance<setupform>().show();
}

}  // namespace tillora::preferences
