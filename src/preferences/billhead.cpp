/*
 * Edits the business heading kept in the shared settings row through five text boxes. Loading
 * empties the boxes, fills them from the shared database and looks up this workstation's bill
 * printer, which the test print then relies on. The test print takes whatever stands in the boxes,
 * while saving first refuses a heading with a line missing. A failed save leaves the screen open
 * with its text; a good save and a cancel both unload it and show the setup form.
 */
#include "preferences/billhead.h"

#include "common/app/openers.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/controls.h"
#include "preferences/rules/billlines.h"
#include "preferences/rules/settings.h"
#include "preferences/screenrows.h"
#include "preferences/setupform.h"

namespace tillora::preferences {

namespace {

constexpr int kLabelLeft = 1440;
// Captions are 4200 wide and end at 1440 + 4200 = 5640, which leaves 240 before the boxes.
constexpr int kBoxLeft = 5880;
constexpr int kFirstRow = 1800;
// The last line, number 4, starts at 1800 + 4 * 1320 = 7080 and ends at 7800, clear of the buttons
// at 9240.
constexpr int kRowStep = 1320;

// A line of the heading: its caption, and its box beside it.
constexpr forms::Control lineCaptionRow(int line, const char* text) {
    return parts::captionRow(text, {kLabelLeft, kFirstRow + line * kRowStep, 4200, 720},
                             forms::pt(12));
}
constexpr forms::Twips lineAt(int line) {
    return {kBoxLeft, kFirstRow + line * kRowStep, 8040, 720};
}

}  // namespace

billhead::billhead() : forms::Form(QStringLiteral("billhead")) {}

// The screen's controls, in the order they are made.
forms::Table billhead::controls() {
    using forms::slot;
    using parts::boxRow;
    using parts::buttonRow;
    static constexpr forms::Control kControls[] = {
        parts::titleRow("BILL HEADER SETUP", {240, 360, 14880, 960}, 22),
        lineCaptionRow(0, "Company Name"),
        boxRow("companytext", lineAt(0), slot<&billhead::companytext>),
        lineCaptionRow(1, "Line 1"),
        boxRow("line1", lineAt(1), slot<&billhead::line1>),
        lineCaptionRow(2, "Line 2"),
        boxRow("line2", lineAt(2), slot<&billhead::line2>),
        lineCaptionRow(3, "Line 3"),
        boxRow("line3", lineAt(3), slot<&billhead::line3>),
        lineCaptionRow(4, "Business Number (ie ABN)"),
        boxRow("abntext", lineAt(4), slot<&billhead::abntext>),
        buttonRow("Command1", "Print Test Heading", {1440, 9240, 3840, 1080},
                  slot<&billhead::Command1>),
        buttonRow("Command2", "Save and Exit", {5760, 9240, 3840, 1080}, slot<&billhead::Command2>),
        buttonRow("Command3", "Cancel", {10080, 9240, 3840, 1080}, slot<&billhead::Command3>),
    };
    return kControls;
}

void billhead::createControls(QWidget* w) {
    // The members named in the table's slots are filled here, so the limits and connections below
    // have to come after it.
    forms::build(w, controls(), *this);
    // QLineEdit applies its limit to setText as well as to typing: a stored line longer than the
    // limit is shown cut.
    companytext->setMaxLength(kCompanyLength);
    for (QLineEdit* line : {line1.data(), line2.data(), line3.data()})
        line->setMaxLength(kHeadingLineLength);
    abntext->setMaxLength(kNumberLength);
    connect(Command1, &QPushButton::clicked, this, &billhead::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &billhead::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &billhead::Command3_Click);
}

void billhead::formLoad() {
    // Emptied first, so that a missing settings row or a failed read shows empty boxes and not
    // text left from before.
    for (QLineEdit* b :
         {companytext.data(), line1.data(), line2.data(), line3.data(), abntext.data()})
        b->clear();
    try {
        if (const std::optional<BillHeading> stored = readheading(app::sharedDatabase())) {
            companytext->setText(stored->company);
            line1->setText(stored->line1);
            line2->setText(stored->line2);
            line3->setText(stored->line3);
            abntext->setText(stored->number);
        }
        // The test print goes to this workstation's bill printer; when none bears its name, to
        // the printer that is current.
        const SettingsRow local = SettingsRow::read(app::localDatabase());
        // Without a local row there is no printer name to look for, and the current printer stays
        // as it is.
        if (local.exists())
            devices::findprinter(local.text(QStringLiteral("billprinter")), devices::Match::Exact);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// Prints the boxes as they stand, saved or not and without the check for empty lines. No printer
// is looked up in this handler; the choice was made in formLoad.
void billhead::Command1_Click() {
    try {
        printheading(
            {companytext->text(), line1->text(), line2->text(), line3->text(), abntext->text()});
    } catch (const devices::DeviceError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void billhead::Command2_Click() {
    const BillHeading heading{companytext->text(), line1->text(), line2->text(), line3->text(),
                              abntext->text()};
    if (!headingcomplete(heading)) {
        dialogs::msgBox(QStringLiteral("One or more of the lines have not been filled in,correct "
                                       "the issue and try again"),
                        dialogs::Icon::Exclamation);
        // Which lines: each empty one marked, the first of them to be typed into.
        QLineEdit* first = nullptr;
        // The boxes are visited in screen order: with line1 and abntext empty both are marked, and
        // line1 gets the focus.
        for (QLineEdit* line :
             {companytext.data(), line1.data(), line2.data(), line3.data(), abntext.data()}) {
            if (!line->text().isEmpty()) continue;
            forms::markRefused(line);
            if (!first) first = line;
        }
        if (first) first->setFocus();
        return;
    }
    try {
        saveheading(app::sharedDatabase(), heading);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // Reached after a successful write; a refused heading and a failed save have both returned
    // above.
    unload();
    forms::instance<setupform>().show();
}

// Writes nothing, so the shared row keeps the heading last saved.
void billhead::Command3_Click() {
    unload();
    forms::instance<setupform>().show();
}

}  // namespace tillora::preferences
