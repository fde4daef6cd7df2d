#include "drawer/standins.h"

#include <QLayout>

namespace tillora::drawer {

drawform::drawform() : forms::StandinForm(QStringLiteral("drawform")) {}

void drawform::createControls(QWidget* w) {
    forms::StandinForm::createControls(w);
    QLayout* layout = w->layout();
    const auto add = [w, layout](auto* control, const char* name) {
        control->setParent(w);
        control->setObjectName(QString::fromLatin1(name));
        layout->addWidget(control);
        return control;
    };
    usertext = add(new QLabel, "usertext");
    accesstext = add(new QLineEdit, "accesstext");
    staffcombo = add(new QComboBox, "staffcombo");
    Label8 = add(new QLabel(QStringLiteral("Select the Staffmember from list below")), "Label8");
    ok2butt = add(new QPushButton(QStringLiteral("OK")), "ok2butt");
    Label5 = add(new QLabel(QStringLiteral(
                     "Reason for taking Cash out of  Drawer (important for Reporting)")),
                 "Label5");
    payreason = add(new QLineEdit, "payreason");
    Label6 = add(new QLabel(QStringLiteral("Amount of Cash taken")), "Label6");
    payamount = add(new QLineEdit, "payamount");
    okobutt = add(new QPushButton(QStringLiteral("OK")), "okobutt");
    Label7 = add(new QLabel(QStringLiteral("Type the Amount of Float ")), "Label7");
    floattext = add(new QLineEdit, "floattext");
    ok1butt = add(new QPushButton(QStringLiteral("OK")), "ok1butt");
    changebutt = add(new QPushButton(QStringLiteral("Open Draw for other reason")), "changebutt");
    staffbutt = add(new QPushButton(QStringLiteral("PAY CASH WAGES")), "staffbutt");
    addbutt = add(new QPushButton(QStringLiteral("Add Cash")), "addbutt");
    countbutt = add(new QPushButton(QStringLiteral("Count Cash")), "countbutt");
}

}  // namespace tillora::drawer
