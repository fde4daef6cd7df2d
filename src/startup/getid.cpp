#include "startup/getid.h"

#include <QPalette>

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "common/shell/shell.h"
#include "startup/drivesel.h"
#include "startup/schemaupgrade.h"
#include "startup/splash.h"

namespace tillora::startup {

getid::getid() : forms::Form(QStringLiteral("getid")) {}

void getid::createControls(QWidget* w) {
    QPalette navy = w->palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    w->setPalette(navy);
    w->setAutoFillBackground(true);

    Label1 = forms::placed(
        new QLabel(
            QStringLiteral("As a first step you should install a new Printer, under Windows in "
                           "Printers and Faxes. Select from the list:  Manufacturer is GENERIC and "
                           "the Printer  is Generic/Text only."),
            w),
        {1920, 3600, 11520, 1920});
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);  // drawn in the text's white
    Label1->setMargin(12);
    QPalette notice = Label1->palette();
    notice.setColor(QPalette::Window, QColor(0, 0, 255));
    notice.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(notice);
    Label1->setAutoFillBackground(true);
    forms::setDesignFont(Label1, QStringLiteral("Arial"), 12);

    Command1 =
        forms::placed(new forms::WrapButton(QStringLiteral("EXIT"), w), {6240, 6240, 2880, 1080});
    Command1->setObjectName(QStringLiteral("Command1"));
    QPalette white = Command1->palette();
    white.setColor(QPalette::Button, Qt::white);
    white.setColor(QPalette::ButtonText, Qt::black);
    Command1->setPalette(white);
    forms::setDesignFont(Command1, QStringLiteral("Arial"), 14, true);
    connect(Command1, &QPushButton::clicked, this, &getid::Command1_Click);
}

bool getid::refuseSecondCopy() {
    if (shell::claimSingleInstance()) return false;
    dialogs::msgBox(
        format::lines(
            {QStringLiteral("Tillora Orvesta may not start"),
             QStringLiteral("===================================="),
             QStringLiteral(" Another Tillora copy is already running"),
             QStringLiteral("- Check the bottom of your Screen, if you see a box with the name of "
                            "TILLORA , please close it "),
             QStringLiteral("- Hold CONTROL , ALT and press the DELETE KEY, select the Task "
                            "Manager, select Application, highlight Tillora and select END TASK"),
             QStringLiteral("====================================")}),
        dialogs::Icon::Critical);
    return true;
}

void getid::checkShared() {
    db::Database shared = db::Database::open(app::glopath());
    db::Recordset::table(shared, QStringLiteral("setup"));
}

void getid::formLoad() {
    checkdbase();
    if (refuseSecondCopy()) shell::endProgram(0);
    try {
        checkShared();
    } catch (const db::DbError&) {
        return;  // quietly: the activation meets the same condition and says so
    }
    Drive1_Change();
}

void getid::formActivate() {
    checkdbase();
    if (refuseSecondCopy()) shell::endProgram(0);
    try {
        checkShared();
    } catch (const db::DbError&) {
        dialogs::msgBox(
            app::glopath() + QStringLiteral(" is recorded in the local database. This path "
                                            "is invalid.Please select new Path"),
            dialogs::Icon::Critical);
        forms::instance<drivesel>().show();
        unload();
        return;
    }
    Drive1_Change();
}

void getid::Drive1_Change() {
    try {
        db::Database local = db::Database::open(QString::fromLatin1(db::kLocalDatabase));
        db::Recordset::table(local, QStringLiteral("setup"));
        splash& start = forms::loaded<splash>();
        start.show();
        hide();
    } catch (const db::DbError& e) {
        dialogs::msgBox(e.description() + QStringLiteral(" The specified Location does not contain "
                                                         "any data, press ok and select a valid "
                                                         "data path"),
                        dialogs::Icon::Critical);
        drivesel& hostSelection = forms::loaded<drivesel>();
        unload();
        hostSelection.show();
    }
}

void getid::Command1_Click() {
    shell::endProgram(0);
}

}  // namespace tillora::startup
