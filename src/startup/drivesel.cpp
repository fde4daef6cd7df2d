#include "startup/drivesel.h"

#include "common/db/locations.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/canvas.h"
#include "common/paths/paths.h"
#include "common/shell/shell.h"

namespace tillora::startup {

drivesel::drivesel() : forms::Form(QStringLiteral("drivesel")) {}

namespace {
// A text of instructions; the table of controls has no kind for it.
QTextEdit* instructions(QWidget* parent, const QStringList& lines, const char* name, bool centred) {
    auto* t = new QTextEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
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

// The screen's controls, in the order they are made, in two tables: the text of instructions
// in the host's frame is made between them, as the table has no kind for it. First the heading
// across the top and the host's frame.
forms::Table drivesel::controls() {
    using forms::bold;
    using forms::Kind;
    using forms::slot;
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Label,
         .name = "Label2",
         .rect = {240, 360, 14880, 840},
         .caption = " DATABASE MAIN FILE LOCATION SETUP",
         .font = bold(17),
         .align = Qt::AlignCenter,
         .slot = slot<&drivesel::Label2>},
        {.kind = Kind::Section,
         .name = "Frame1",
         .rect = {480, 1560, 6960, 3600},
         .caption = "Setup Network Host",
         .font = bold(12),
         .slot = slot<&drivesel::Frame1>},
    };
    return kControls;
}

// Then the host frame's command, the note and the commands below it on the left, and the
// network instructions' frame, hidden until it opens beside them on the right.
forms::Table drivesel::commandControls() {
    using forms::bold;
    using forms::Kind;
    using forms::pt;
    using forms::slot;
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Button,
         .name = "Command1",
         .rect = {1560, 2160, 3840, 1080},
         .caption = "NEXT STEP",
         .font = bold(14),
         .parent = "Frame1",
         .slot = slot<&drivesel::Command1>},
        {.kind = Kind::Label,
         .name = "Label4",
         .rect = {480, 5400, 6960, 1080},
         .caption = "THE SELECTED PATH WILL DETERMINE THE LOCATION WHERE THE SHARED DATA IS STORED",
         .font = bold(11),
         .flags = forms::Wrap,
         .align = Qt::AlignCenter,
         .slot = slot<&drivesel::Label4>},
        {.kind = Kind::Button,
         .name = "Command3",
         .rect = {1560, 6840, 4800, 1080},
         .caption = "Network Information",
         .font = pt(12),
         .slot = slot<&drivesel::Command3>},
        {.kind = Kind::Section,
         .name = "Frame2",
         .rect = {7920, 1560, 6960, 8880},
         .caption = "Tillora Network Information",
         .font = bold(12),
         .flags = forms::Hidden,
         .slot = slot<&drivesel::Frame2>},
        {.kind = Kind::Button,
         .name = "Command4",
         .rect = {2160, 7620, 2640, 1020},
         .caption = "Hide",
         .font = pt(12),
         .parent = "Frame2",
         .slot = slot<&drivesel::Command4>},
        {.kind = Kind::Button,
         .name = "Command2",
         .rect = {1560, 8280, 4800, 1080},
         .caption = "CANCEL",
         .font = bold(12),
         .slot = slot<&drivesel::Command2>},
        {.kind = Kind::Hidden, .name = "selpathh", .slot = slot<&drivesel::selpathh>},
    };
    return kControls;
}

void drivesel::createControls(QWidget* w) {
    forms::build(w, controls(), *this);
    Text1 = instructions(Frame1,
                         {QStringLiteral("Enter the Name of the Computer where the network"),
                          QStringLiteral("Files are located. If Local type C")},
                         "Text1", true);
    forms::place(Text1, {240, 480, 6480, 1080});
    forms::setDesignFont(Text1, forms::pt(12));
    forms::build(w, commandControls(), *this);
    // The network instructions, made after the table, lie under their frame's button and
    // follow Network Information in the focus order, as they always did.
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
    forms::setDesignFont(Text2, forms::pt(10));
    Text2->stackUnder(Command4);
    QWidget::setTabOrder(Command3, Text2);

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
