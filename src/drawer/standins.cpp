/*
 * Builds the controls of the cash drawer screen and keeps a pointer to each in the member of the
 * same name. Only creation and captions are handled here; no button is connected to an action.
 */
#include "drawer/standins.h"

namespace tillora::drawer {

drawform::drawform() : forms::StandinForm(QStringLiteral("drawform")) {}

void drawform::createControls(QWidget* w) {
    // The base class builds its part first. Until this method has run the pointers are null, so
    // callers can fill in usertext or hide controls only afterwards.
    forms::StandinForm::createControls(w);
    usertext = carry(new QLabel, "usertext");
    accesstext = carry(new QLineEdit, "accesstext");
    staffcombo = carry(new QComboBox, "staffcombo");
    Label8 = carry(new QLabel(QStringLiteral("Select the Staffmember from list below")), "Label8");
    ok2butt = carry(new QPushButton(QStringLiteral("OK")), "ok2butt");
    // The doubled space belongs to the caption, as does the trailing one in Label7; code that
    // compares the texts must match them exactly.
    Label5 = carry(new QLabel(QStringLiteral(
                       "Reason for taking Cash out of  Drawer (important for Reporting)")),
                   "Label5");
    payreason = carry(new QLineEdit, "payreason");
    Label6 = carry(new QLabel(QStringLiteral("Amount of Cash taken")), "Label6");
    payamount = carry(new QLineEdit, "payamount");
    okobutt = carry(new QPushButton(QStringLiteral("OK")), "okobutt");
    Label7 = carry(new QLabel(QStringLiteral("Type the Amount of Float ")), "Label7");
    floattext = carry(new QLineEdit, "floattext");
    ok1butt = carry(new QPushButton(QStringLiteral("OK")), "ok1butt");
    changebutt = carry(new QPushButton(QStringLiteral("Open Draw for other reason")), "changebutt");
    staffbutt = carry(new QPushButton(QStringLiteral("PAY CASH WAGES")), "staffbutt");
    addbutt = carry(new QPushButton(QStringLiteral("Add Cash")), "addbutt");
    countbutt = carry(new QPushButton(QStringLiteral("Count Cash")), "countbutt");
}

}  // namespace tillora::drawer
