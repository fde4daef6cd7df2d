#include "startup/getid.h"

#include <QVBoxLayout>

#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/shell/shell.h"
#include "startup/drivesel.h"
#include "startup/schemaupgrade.h"
#include "startup/splash.h"
#include "startup/stforrm.h"

namespace tillora::startup {

getid::getid() : forms::Form(QStringLiteral("getid")) {}

void getid::createControls(QWidget* w) {
    w->setStyleSheet(QStringLiteral("background-color: navy;"));
    auto* layout = new QVBoxLayout(w);
    Label1 = new QLabel(
        QStringLiteral(
            "As a first step you should install a new Printer, under Windows in Printers "
            "and Faxes. Select from the list:  Manufacturer is GENERIC and the Printer  is "
            "Generic/Text only."),
        w);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setStyleSheet(
        QStringLiteral("color: white; background-color: blue; font-family: Arial; font-size: 12pt; "
                       "border: 1px solid white; padding: 12px;"));
    Command1 = new QPushButton(QStringLiteral("EXIT"), w);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
    layout->addStretch();
    layout->addWidget(Label1);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(Command1, &QPushButton::clicked, this, &getid::Command1_Click);
}

bool getid::refuseSecondCopy() {
    if (shell::claimSingleInstance()) return false;
    dialogs::msgBox(
        dialogs::lines(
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
    db::Database shared = db::Database::open(glopath());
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
        dialogs::msgBox(glopath() + QStringLiteral(" is recorded in the local database. This path "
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
        db::Database local = db::Database::open(QString::fromLatin1(kLocalDatabase));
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
