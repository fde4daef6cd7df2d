#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "common/forms/standin.h"

namespace tillora::drawer {

// The cash drawer screen. Its callers say who works the drawer and which of its parts are
// offered before they show it.
class drawform : public forms::StandinForm {
    Q_OBJECT
  public:
    drawform();

    QPointer<QLabel> usertext;       // the member working the drawer
    QPointer<QLineEdit> accesstext;  // that member's access code
    QPointer<QComboBox> staffcombo;
    QPointer<QLabel> Label8;  // "Select the Staffmember from list below"
    QPointer<QPushButton> ok2butt;
    QPointer<QLabel> Label5;  // "Reason for taking Cash out of  Drawer (important for Reporting)"
    QPointer<QLineEdit> payreason;
    QPointer<QLabel> Label6;  // "Amount of Cash taken"
    QPointer<QLineEdit> payamount;
    QPointer<QPushButton> okobutt;
    QPointer<QLabel> Label7;  // "Type the Amount of Float "
    QPointer<QLineEdit> floattext;
    QPointer<QPushButton> ok1butt;
    QPointer<QPushButton> changebutt;  // "Open Draw for other reason"
    QPointer<QPushButton> staffbutt;   // "PAY CASH WAGES"
    QPointer<QPushButton> addbutt;     // "Add Cash"
    QPointer<QPushButton> countbutt;   // "Count Cash"

  protected:
    void createControls(QWidget* window) override;
};

}  // namespace tillora::drawer
