// The table names set-up: the 48 table buttons named by touching and typing, each name tested
// as its button is left, and the names saved in one unit of work.
#include "tables/tableform.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "common/app/openers.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "orderentry/productform.h"
#include "tables/rules/tablelock.h"

namespace tillora::tables {

namespace {

using orderentry::pad::setBackColor;

const QColor kWhite(255, 255, 255);
const QColor kCyan(0, 255, 255);

QPushButton* commandButton(const QString& caption, QWidget* parent, forms::Twips place,
                           const char* name) {
    auto* b = forms::placedExact(new forms::WrapButton(caption, parent), place);
    b->setObjectName(QString::fromLatin1(name));
    forms::setDesignFont(b, QStringLiteral("Arial"), 9.75, true);
    return b;
}

QLabel* text(const QString& caption, QWidget* parent, forms::Twips place, double points, bool bold,
             const char* name) {
    auto* l = forms::placedExact(new QLabel(caption, parent), place);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    forms::setDesignFont(l, QStringLiteral("Arial"), points, bold);
    return l;
}

// The focus moving inside the screen; not the focus a message box takes and gives back.
bool byTheUser(QEvent* event) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

tableform::tableform() : forms::Form(QStringLiteral("tableform")) {}

void tableform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("KEL TABLE SETUP"));
    forms::setDesignFont(w, QStringLiteral("Arial"), 8.25);
    for (int i = 0; i < NamesSetup::kPositions; ++i) {
        auto* b = forms::placedExact(new forms::WrapButton(w),
                                     {1080 + 1080 * (i % 4), 240 + 840 * (i / 4), 1095, 855});
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        forms::setDesignFont(b, QStringLiteral("Arial"), 9.75, true);
        setBackColor(b, kWhite);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[std::size_t(i)] = b;
    }
    Command4 = commandButton(QStringLiteral("Clear Current Button"), w, {7560, 1920, 1935, 1335},
                             "Command4");
    Command2 = commandButton(QStringLiteral("CANCEL"), w, {11760, 4560, 1695, 1215}, "Command2");
    Command3 =
        commandButton(QStringLiteral("SAVE AND EXIT"), w, {11760, 5880, 1695, 1215}, "Command3");
    Command5 =
        commandButton(QStringLiteral("More Information"), w, {7200, 10080, 3255, 615}, "Command5");
    Label1 = text(QStringLiteral("TABLE NUMBERS/NAMES SETUP"), w, {5880, 480, 9000, 600}, 14, true,
                  "Label1");
    Label2 = text(QStringLiteral("CLICK ON THE PREFERED TABLE/BUTTON AND TYPE YOUR PREFERED TABLE "
                                 "ID (use this table order as a floor plan) For Quick sale Table "
                                 "give the Table the beginning letters CS (ie CS1, CS45)"),
                  w, {5880, 3480, 5640, 2520}, 9.75, true, "Label2");
    Label3 = text(QStringLiteral("To use a traditional Table Plan, with unlimited Tables and a "
                                 "Background Image, Tick YES in the Setup Screen,  use Tableplan "
                                 "(Top right hand corner within the previous (Setup) Screen, and "
                                 "return to this page to setup your tables"),
                  w, {5880, 7320, 9000, 2400}, 9.75, false, "Label3");
    Label1->setAlignment(Qt::AlignCenter);

    connect(Command4, &QPushButton::clicked, this, &tableform::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &tableform::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &tableform::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &tableform::Command5_Click);
}

void tableform::formLoad() {
    names_ = NamesSetup();
    loadFailed_ = false;
    try {
        names_.load(readTableNames(app::sharedDatabase()));
    } catch (const db::DbError& e) {
        // Saving names that were never read would wipe the stored ones.
        loadFailed_ = true;
        dialogs::unableToComplete(e.description());
    }
    for (int i = 0; i < NamesSetup::kPositions; ++i) showName(i);
}

bool tableform::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < NamesSetup::kPositions; ++i) {
        if (watched != Command1[std::size_t(i)]) continue;
        switch (event->type()) {
            case QEvent::FocusIn:
                if (byTheUser(event)) Command1_GotFocus(i);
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
                Command1_KeyPress(i, key->text());
                return true;
            }
            case QEvent::KeyRelease: {
                auto* key = static_cast<QKeyEvent*>(event);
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
    if (previous != names_.selected()) setBackColor(Command1[std::size_t(previous)], kWhite);
    setBackColor(Command1[std::size_t(names_.selected())], kCyan);
}

bool tableform::billOpen(int index) {
    const QString& name = names_.name(index);
    if (name.isEmpty()) return false;
    try {
        return hasOpenBill(app::sharedDatabase(), name);
    } catch (const db::DbError&) {
        return false;  // the save meets the failure and says so
    }
}

void tableform::Command1_GotFocus(int index) {
    const int previous = names_.selected();
    if (index == previous) return;
    names_.select(index);
    showSelection(previous);
}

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
    if (index != names_.selected()) Command1_GotFocus(index);
    if (billOpen(names_.selected())) return;
    names_.type(typed);
    showName(names_.selected());
}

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
    showName(names_.selected());
    dialogs::msgBox(message, dialogs::Icon::Critical);
    Command1[std::size_t(names_.selected())]->setFocus();
}

void tableform::Command1_LostFocus(int) {
    refuse(names_.testSelected());
}

void tableform::Command4_Click() {
    const int selected = names_.selected();
    if (!billOpen(selected)) {
        names_.clearSelected();
        showName(selected);
    }
    Command1[std::size_t(selected)]->setFocus();
}

void tableform::Command2_Click() {
    unload();
}

void tableform::Command3_Click() {
    if (!loadFailed_) {
        const int bad = names_.firstRefusedName();
        if (bad >= 0) {
            // A name that cannot name its lock file is never stored.
            const int previous = names_.selected();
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
