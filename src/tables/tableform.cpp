// The table names set-up: the 48 table buttons named by touching and typing, each name tested
// as its button is left, and the names saved in one unit of work.
#include "tables/tableform.h"
#include "common/forms/controls.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "common/app/openers.h"
#include "common/dialogs/dialogs.h"
#include "orderentry/productform.h"
#include "tables/rules/tablelock.h"

namespace tillora::tables {

namespace {

using orderentry::pad::setBackColor;

const QColor kWhite(255, 255, 255);
const QColor kCyan(0, 255, 255);

// The table buttons, 12 rows of 4.
constexpr forms::Twips buttonAt(int position) {
    // Position 0 lies at left 1080, top 240; position 5 is column 1 of row 1, so left 2160, top
    // 1080. A button is 15 twips larger than the step of 1080 by 840 both ways, so neighbours
    // overlap slightly and leave no gap.
    return {1080 + 1080 * (position % 4), 240 + 840 * (position / 4), 1095, 855};
}

// The focus moving inside the screen; not the focus a message box takes and gives back.
bool byTheUser(QEvent* event) {
    // The cast holds because eventFilter() calls this for FocusIn and FocusOut only, and Qt
    // delivers both as QFocusEvent.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Without this test the box opened by refuse() would itself count as leaving the button, and
    // the same name would be tested again while its message is still on the screen.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

tableform::tableform() : forms::Form(QStringLiteral("tableform")) {}

// The screen's controls, in the order they are made.
forms::Table tableform::controls() {
    using forms::bold;
    using forms::Kind;
    using forms::pt;
    using forms::slot;
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Button,
         .name = "Command1",
         .font = bold(9.75),
         .flags = forms::Exact,
         .back = forms::rgb(255, 255, 255),
         .slot = slot<&tableform::Command1>,
         .count = NamesSetup::kPositions,
         .at = buttonAt},
        {.kind = Kind::Button,
         .name = "Command4",
         .rect = {7560, 1920, 1935, 1335},
         .caption = "Clear Current Button",
         .font = bold(9.75),
         .flags = forms::Exact,
         .slot = slot<&tableform::Command4>},
        {.kind = Kind::Button,
         .name = "Command2",
         .rect = {11760, 4560, 1695, 1215},
         .caption = "CANCEL",
         .font = bold(9.75),
         .flags = forms::Exact,
         .slot = slot<&tableform::Command2>},
        {.kind = Kind::Button,
         .name = "Command3",
         .rect = {11760, 5880, 1695, 1215},
         .caption = "SAVE AND EXIT",
         .font = bold(9.75),
         .flags = forms::Exact,
         .slot = slot<&tableform::Command3>},
        {.kind = Kind::Button,
         .name = "Command5",
         .rect = {7200, 10080, 3255, 615},
         .caption = "More Information",
         .font = bold(9.75),
         .flags = forms::Exact,
         .slot = slot<&tableform::Command5>},
        {.kind = Kind::Label,
         .name = "Label1",
         .rect = {5880, 480, 9000, 600},
         .caption = "TABLE NUMBERS/NAMES SETUP",
         .font = bold(14),
         .flags = forms::Exact | forms::Wrap,
         .align = Qt::AlignCenter,
         .slot = slot<&tableform::Label1>},
        {.kind = Kind::Label,
         .name = "Label2",
         .rect = {5880, 3480, 5640, 2520},
         .caption = "CLICK ON THE PREFERED TABLE/BUTTON AND TYPE YOUR PREFERED TABLE ID (use "
                    "this table order as a floor plan) For Quick sale Table give the Table the "
                    "beginning letters CS (ie CS1, CS45)",
         .font = bold(9.75),
         .flags = forms::Exact | forms::Wrap,
         .slot = slot<&tableform::Label2>},
        {.kind = Kind::Label,
         .name = "Label3",
         .rect = {5880, 7320, 9000, 2400},
         .caption = "To use a traditional Table Plan, with unlimited Tables and a Background "
                    "Image, Tick YES in the Setup Screen,  use Tableplan (Top right hand corner "
                    "within the previous (Setup) Screen, and return to this page to setup your "
                    "tables",
         .font = pt(9.75),
         .flags = forms::Exact | forms::Wrap,
         .slot = slot<&tableform::Label3>},
    };
    return kControls;
}

void tableform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("KEL TABLE SETUP"));
    forms::setDesignFont(w, forms::pt(8.25));
    // Must come first: it fills the member pointers through their slots, and the lines below use
    // them.
    forms::build(w, controls(), *this);
    for (int i = 0; i < NamesSetup::kPositions; ++i) {
        // The filter sees keys before the button does, so a typed space becomes part of the name
        // instead of pressing the button.
        Command1[std::size_t(i)]->installEventFilter(this);
        connect(Command1[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { Command1_Click(i); });
    }

    connect(Command4, &QPushButton::clicked, this, &tableform::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &tableform::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &tableform::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &tableform::Command5_Click);
}

void tableform::formLoad() {
    // Each load starts from fresh state, so names typed before a CANCEL, or an earlier failed
    // read, do not carry over.
    names_ = NamesSetup();
    loadFailed_ = false;
    try {
        names_.load(readTableNames(app::sharedDatabase()));
    } catch (const db::DbError& e) {
        // Saving names that were never read would wipe the stored ones.
        loadFailed_ = true;
        dialogs::unableToComplete(e.description());
    }
    // Runs after a failed read too, so the buttons show what names_ holds rather than captions
    // left from before.
    for (int i = 0; i < NamesSetup::kPositions; ++i) showName(i);
}

bool tableform::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < NamesSetup::kPositions; ++i) {
        if (!forms::isControl(watched, Command1[std::size_t(i)])) continue;
        switch (event->type()) {
            case QEvent::FocusIn:
                if (byTheUser(event)) Command1_GotFocus(i);
                // Returning false lets the button handle the focus change as well; the filter only
                // listens here.
                return false;
            case QEvent::FocusOut:
                if (byTheUser(event)) Command1_LostFocus(i);
                return false;
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                // Tab still moves the focus; every other character is a character of the name.
                if (key->text().isEmpty() || key->key() == Qt::Key_Tab ||
                    key->key() == Qt::Key_Backtab)
                    return false;
                // Keys without text, such as Shift and the arrows, have already gone to the
                // button. Whatever carries text is handed to names_ and swallowed here.
                Command1_KeyPress(i, key->text());
                return true;
            }
            case QEvent::KeyRelease: {
                auto* key = static_cast<QKeyEvent*>(event);
                // The release is judged by the same rule as the press, so the button does not see
                // half of a keystroke whose other half was taken as text.
                return !key->text().isEmpty() && key->key() != Qt::Key_Tab &&
                       key->key() != Qt::Key_Backtab;
            }
            default:
                return false;
        }
    }
    return false;
}

void tableform::showName(int index) {
    Command1[std::size_t(index)]->setText(names_.name(index));
}

void tableform::showSelection(int previous) {
    // Skipped when the selection has not moved, as the one button would be painted white and then
    // cyan at once.
    if (previous != names_.selected()) setBackColor(Command1[std::size_t(previous)], kWhite);
    setBackColor(Command1[std::size_t(names_.selected())], kCyan);
}

// Asks the database at each call, so a bill opened since the screen was loaded still protects the
// name. An unnamed button has no table to ask about and counts as free.
bool tableform::billOpen(int index) {
    const QString& name = names_.name(index);
    if (name.isEmpty()) return false;
    try {
        return hasOpenBill(app::sharedDatabase(), name);
    } catch (const db::DbError&) {
        return false;  // the save meets the failure and says so
    }
}

// Keeps the selection in step with the focus. When refuse() gives the focus back to the button
// that is still selected, there is nothing to do.
void tableform::Command1_GotFocus(int index) {
    const int previous = names_.selected();
    if (index == previous) return;
    names_.select(index);
    showSelection(previous);
}

// Where a click also moves the focus, Command1_GotFocus() has already selected the button and this
// only repaints it. Refusing the click therefore does not undo the selection; the name stays
// because Command1_KeyPress() and Command4_Click() ask billOpen() themselves.
void tableform::Command1_Click(int index) {
    if (billOpen(index)) {
        dialogs::msgBox(QStringLiteral("Table ") + names_.name(index) +
                            QStringLiteral(" must be cleared in the Main Working Area, before its "
                                           "name/number can be altered"),
                        dialogs::Icon::Critical);
        return;
    }
    const int previous = names_.selected();
    names_.select(index);
    showSelection(previous);
}

void tableform::Command1_KeyPress(int index, const QString& typed) {
    // names_.type() writes to the selected name, so the selection must first move to the button
    // that got the key. The two can differ when the focus came with the window's activation, which
    // byTheUser() leaves out.
    if (index != names_.selected()) Command1_GotFocus(index);
    if (billOpen(names_.selected())) return;
    names_.type(typed);
    showName(names_.selected());
}

// Acts on the selected name, so the verdict passed in must be the one testSelected() has just
// given for it.
void tableform::refuse(NamesSetup::Verdict verdict) {
    QString message;
    switch (verdict) {
        case NamesSetup::Verdict::Duplicate:
            message = QStringLiteral(
                "The Table you have last entered does exist already, you must "
                "change the table Name");
            break;
        case NamesSetup::Verdict::BareCs:
            message = format::lines(
                {QStringLiteral("When using a table as a Quick sale table(CS) ,you must add an "
                                "additional identifier after the CS"),
                 QStringLiteral("There is also a Standard Quick sales button on the POS Main "
                                "working area")});
            break;
        case NamesSetup::Verdict::Refused:
            message = badIdMessage();
            break;
        case NamesSetup::Verdict::TooLong:
            message = nameFaultMessage(NameFault::TooLong);
            break;
        case NamesSetup::Verdict::Accepted:
            // The name stands as it is kept, without what surrounded it.
            showName(names_.selected());
            return;
    }
    // The button is redrawn from names_ before the box opens, so the message stands beside the
    // name as it is held. The focus goes back only once the box is closed, ready for typing
    // another name.
    showName(names_.selected());
    dialogs::msgBox(message, dialogs::Icon::Critical);
    Command1[std::size_t(names_.selected())]->setFocus();
}

// Qt reports the loss of focus before the next button's gain, so the selected name is still that
// of the button being left and the index is not needed.
void tableform::Command1_LostFocus(int) {
    refuse(names_.testSelected());
}

// Pressing the command can take the focus from the table button, so it is given back at the end
// and the new name can be typed straight away. A table with an open bill keeps its name, without a
// message.
void tableform::Command4_Click() {
    const int selected = names_.selected();
    if (!billOpen(selected)) {
        names_.clearSelected();
        showName(selected);
    }
    Command1[std::size_t(selected)]->setFocus();
}

void tableform::Command2_Click() {
    // Nothing is written: the edits live only in names_, which the next formLoad() replaces.
    unload();
}

void tableform::Command3_Click() {
    // After a failed read the command only closes the screen; nothing is tested or stored.
    if (!loadFailed_) {
        const int bad = names_.firstRefusedName();
        // Position 0 is a real button, so only a negative result means that no name is refused.
        if (bad >= 0) {
            // A name that cannot name its lock file is never stored.
            const int previous = names_.selected();
            // testSelected() and refuse() work on the selection, so the bad name is selected
            // first; the user then gets the message that fits it, with the focus on its button.
            names_.select(bad);
            showSelection(previous);
            refuse(names_.testSelected());
            return;
        }
        try {
            rewriteTableNames(app::sharedDatabase(), names_.rows());
        } catch (const db::DbError& e) {
            // Nothing was stored: the names stay on the screen to be saved again.
            dialogs::unableToComplete(e.description());
            return;
        }
    }
    // Reached after a successful save or a failed load; a refused name or a failed save returns
    // earlier and keeps the screen open.
    unload();
}

void tableform::Command5_Click() {
    dialogs::msgBox(
        format::lines({QStringLiteral("You can assign any name or number or both, to any table"),
                       QStringLiteral("Unused table buttons will not show on the POS main "
                                      "working area, thus it allows for a basic table layout "
                                      "plan"),
                       QStringLiteral("Tillora will handle any table beginning with CS(ie "
                                      "CS1,CS8) as Quick sale table"),
                       QStringLiteral("If you are using a cafe or bar start all table id's with "
                                      "CS")}),
        dialogs::Icon::Information);
}

}  // namespace tillora::tables
