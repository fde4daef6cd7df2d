#include "startup/drivesel.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/dialogs/dialogs.h"
#include "common/paths/paths.h"
#include "common/shell/shell.h"
#include "startup/stforrm.h"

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
    auto* layout = new QVBoxLayout(w);
    Label2 = named(new QLabel(QStringLiteral(" DATABASE MAIN FILE LOCATION SETUP"), w), "Label2");
    Label2->setStyleSheet(
        QStringLiteral("font-family: Arial; font-size: 17pt; font-weight: bold;"));

    Frame1 = named(new QGroupBox(QStringLiteral("Setup Network Host"), w), "Frame1");
    auto* f1 = new QVBoxLayout(Frame1);
    Text1 = instructions(Frame1,
                         {QStringLiteral("Enter the Name of the Computer where the network"),
                          QStringLiteral("Files are located. If Local type C")},
                         "Text1", true);
    Command1 = named(new QPushButton(QStringLiteral("NEXT STEP"), Frame1), "Command1");
    Text1->setFixedHeight(64);
    f1->addWidget(Text1);
    f1->addWidget(Command1);

    Label4 = named(new QLabel(QStringLiteral("THE SELECTED PATH WILL DETERMINE THE LOCATION WHERE "
                                             "THE SHARED DATA IS STORED"),
                              w),
                   "Label4");
    Label4->setWordWrap(true);
    Command3 = named(new QPushButton(QStringLiteral("Network Information"), w), "Command3");

    Frame2 = named(new QGroupBox(QStringLiteral("Tillora Network Information"), w), "Frame2");
    auto* f2 = new QVBoxLayout(Frame2);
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
    Command4 = named(new QPushButton(QStringLiteral("Hide"), Frame2), "Command4");
    f2->addWidget(Text2);
    f2->addWidget(Command4);
    Frame2->setVisible(false);

    Command2 = named(new QPushButton(QStringLiteral("CANCEL"), w), "Command2");
    selpathh = named(new QLineEdit(w), "selpathh");
    selpathh->setVisible(false);

    layout->addWidget(Label2, 0, Qt::AlignHCenter);
    layout->addWidget(Frame1);
    layout->addWidget(Label4);
    layout->addWidget(Command3);
    layout->addWidget(Frame2);
    layout->addWidget(Command2);
    layout->addStretch();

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
        checkWritable(db::Database::open(QString::fromLatin1(kLocalDatabase)));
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
    db::Database local = db::Database::open(QString::fromLatin1(kLocalDatabase));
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
