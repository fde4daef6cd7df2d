#include "startup/drivesel.h"

#include "common/db/locations.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "common/paths/paths.h"
#include "common/shell/shell.h"

namespace tillora::startup {

drivesel::drivesel() : forms::Form(QStringLiteral("drivesel")) {}

namespace {
template <class W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QTextEdit* instructions(QWidget* parent, const QStringList& lines, const char* name, bool centred) {
    auto* t = named(new QTextEdit(parent), name);
    t->setReadOnly(true);
    t->setPlainText(lines.join(QLatin1Char('\n')));
    if (centred) {
        t->selectAll();
        t->setAlignment(Qt::AlignCenter);
        t->moveCursor(QTextCursor::Start);
    }
    return t;
}

// Fails as the save would when the local database cannot be written, read-only file or
// folder alike: one page is written (the number the file already holds) and rolled back.
void checkWritable(db::Database local) {
    db::Transaction probe(local);
    const qlonglong version = local.scalar(QStringLiteral("PRAGMA user_version")).toLongLong();
    local.execute(QStringLiteral("PRAGMA user_version = ") + QString::number(version));
    probe.rollback();
}
}  // namespace

void drivesel::createControls(QWidget* w) {
    // The heading across the top; the host's frame with the note and the two commands below it
    // on the left; the network instructions open beside them on the right.
    Label2 =
        named(forms::placed(new QLabel(QStringLiteral(" DATABASE MAIN FILE LOCATION SETUP"), w),
                            {240, 360, 14880, 840}),
              "Label2");
    Label2->setAlignment(Qt::AlignCenter);
    forms::setDesignFont(Label2, QStringLiteral("Arial"), 17, true);

    Frame1 = named(forms::placed(new QGroupBox(QStringLiteral("Setup Network Host"), w),
                                 {480, 1560, 6960, 3600}),
                   "Frame1");
    forms::setDesignFont(Frame1, QStringLiteral("Arial"), 12, true);
    Text1 = instructions(Frame1,
                         {QStringLiteral("Enter the Name of the Computer where the network"),
                          QStringLiteral("Files are located. If Local type C")},
                         "Text1", true);
    forms::place(Text1, {240, 480, 6480, 1080});
    forms::setDesignFont(Text1, QStringLiteral("Arial"), 12);
    Command1 = named(forms::placed(new forms::WrapButton(QStringLiteral("NEXT STEP"), Frame1),
                                   {1560, 2160, 3840, 1080}),
                     "Command1");
    forms::setDesignFont(Command1, QStringLiteral("Arial"), 14, true);

    Label4 = named(forms::placed(new QLabel(QStringLiteral("THE SELECTED PATH WILL DETERMINE THE "
                                                           "LOCATION WHERE THE SHARED DATA IS "
                                                           "STORED"),
                                            w),
                                 {480, 5400, 6960, 1080}),
                   "Label4");
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignCenter);
    forms::setDesignFont(Label4, QStringLiteral("Arial"), 11, true);
    Command3 = named(forms::placed(new forms::WrapButton(QStringLiteral("Network Information"), w),
                                   {1560, 6840, 4800, 1080}),
                     "Command3");
    forms::setDesignFont(Command3, QStringLiteral("Arial"), 12);

    Frame2 = named(forms::placed(new QGroupBox(QStringLiteral("Tillora Network Information"), w),
                                 {7920, 1560, 6960, 8880}),
                   "Frame2");
    forms::setDesignFont(Frame2, QStringLiteral("Arial"), 12, true);
    Text2 =
        instructions(Frame2,
                     {QStringLiteral("1 - Select a Computer which will host the main Database"),
                      QStringLiteral("2 - The Main Database will be accessed by all other"),
                      QStringLiteral("      computers in the Network"),
                      QStringLiteral("3 -  Find out the Windows Name of the Host computer"),
                      QStringLiteral("      Lower right corner in the Tillora POS Main"),
                      QStringLiteral("      Working Area"),
                      QStringLiteral("4 - Share the the folder c:\\program files\\tillora on the"),
                      QStringLiteral("     host computer"),
                      QStringLiteral("5 - Share all Printers on all Computers"), QString(),
                      QStringLiteral("6 - Install all local and Network printers on each Computer"),
                      QStringLiteral("     (using Add printer in Windows printers and faxes)"),
                      QStringLiteral("7 - In Tillora (on each computer) go to Setup and"),
                      QStringLiteral("     Basic Preferences and go to Location of Main"),
                      QStringLiteral("     Database -  select next step and enter the Windows"),
                      QStringLiteral("     name of the  host  computer")},
                     "Text2", false);
    forms::place(Text2, {240, 480, 6480, 6960});
    forms::setDesignFont(Text2, QStringLiteral("Arial"), 10);
    Command4 = named(forms::placed(new forms::WrapButton(QStringLiteral("Hide"), Frame2),
                                   {2160, 7620, 2640, 1020}),
                     "Command4");
    forms::setDesignFont(Command4, QStringLiteral("Arial"), 12);
    Frame2->setVisible(false);

    Command2 = named(
        forms::placed(new forms::WrapButton(QStringLiteral("CANCEL"), w), {1560, 8280, 4800, 1080}),
        "Command2");
    forms::setDesignFont(Command2, QStringLiteral("Arial"), 12, true);
    selpathh = named(new QLineEdit(w), "selpathh");
    selpathh->setVisible(false);

    connect(Command1, &QPushButton::clicked, this, &drivesel::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &drivesel::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &drivesel::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &drivesel::Command4_Click);
}

void drivesel::Command1_Click() {
    const QString answer = dialogs::inputBox(QStringLiteral(
        "Please enter the name of the Host Computer where the Network Data is stored "
        "(ie. c (for the local drive),PC2, Front counter etc)"));
    selpathh->setText(answer);
    if (answer.isEmpty()) return;
    forms::setHourglass(true);
    try {
        QString location;
        if (answer.trimmed().toLower() == QLatin1String("c")) {
            location = QString::fromLatin1(paths::kStoredProductFolder);
        } else {
            // The name becomes part of a path: a name only, never a way elsewhere ("." would
            // name the network root itself).
            if (!paths::isSafePathPart(answer) || answer == QLatin1String(".")) {
                forms::setHourglass(false);
                selpathh->clear();
                dialogs::msgBox(QStringLiteral("The name of the Host Computer may not contain "
                                               "\\, /, :, .. or control characters, please try "
                                               "again"),
                                dialogs::Icon::Exclamation);
                return;
            }
            location = QStringLiteral("\\\\") + answer + QStringLiteral("\\Tillora");
        }
        selpathh->setText(location);
        db::Database test = db::Database::open(location + QStringLiteral("\\training"));
        db::Recordset::table(test, QStringLiteral("setup"));
        // A location that cannot be recorded is never called accepted.
        checkWritable(db::Database::open(QString::fromLatin1(db::kLocalDatabase)));
        forms::setHourglass(false);
        dialogs::msgBox(QStringLiteral("This Path has been Accepted"), dialogs::Icon::Information);
        savedata();
    } catch (const db::DbError& e) {
        forms::setHourglass(false);
        dialogs::msgBox(QStringLiteral("Unfortunately an Error has occured... ") +
                            QStringLiteral("\r\r< %1 %2 >\r").arg(e.number()).arg(e.description()) +
                            QStringLiteral("Ensure the folder c:\\tillora is fully shared"),
                        dialogs::Icon::Information);
    }
}

void drivesel::savedata() {
    if (selpathh->text().trimmed().isEmpty()) {
        dialogs::msgBox(
            QStringLiteral("You must enter a valid Path before you are allowed to exit"),
            dialogs::Icon::Exclamation);
        return;
    }
    db::Database local = db::Database::open(QString::fromLatin1(db::kLocalDatabase));
    db::Recordset setup = db::Recordset::table(local, QStringLiteral("setup"));
    if (setup.isEmpty())
        setup.addNew();
    else
        setup.edit();
    setup.setValue(QStringLiteral("datalocation"), selpathh->text());
    setup.update();
    dialogs::msgBox(
        QStringLiteral("Tillora will now close, restart the tillora after it has closed"),
        dialogs::Icon::Information);
    unload();
    shell::endProgram(0);
}

void drivesel::Command2_Click() {
    unload();
    // Opened at start no other screen is left, and closing it ends the program.
    if (forms::visibleForms().isEmpty()) shell::endProgram(0);
}

void drivesel::Command3_Click() {
    Frame2->setVisible(true);
}

void drivesel::Command4_Click() {
    Frame2->setVisible(false);
}

}  // namespace tillora::startup
