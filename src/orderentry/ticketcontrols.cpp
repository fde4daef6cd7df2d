// The order entry screen's controls for the tickets to kitchen and bar and for the bill.
#include "common/forms/canvas.h"
#include "orderentry/enterceipt.h"
#include "orderentry/printing/orderscreen.h"

namespace tillora::orderentry {

void enterceipt::createTicketControls(QWidget* w) {
    relbutt =
        forms::placed(new QPushButton(QStringLiteral("Table away"), w), {9564, 10680, 1056, 780});
    relbutt->setObjectName(QStringLiteral("relbutt"));
    connect(relbutt, &QPushButton::clicked, this, &enterceipt::relbutt_Click);
    // Under the table buttons, beside Home Delivery.
    Command4 = forms::placed(new QPushButton(QStringLiteral("Print Bill/Check"), w),
                             {2490, 7980, 2370, 960});
    Command4->setObjectName(QStringLiteral("Command4"));
    forms::setDesignFont(Command4, QStringLiteral("Arial"), 12, true);
    connect(Command4, &QPushButton::clicked, this, &enterceipt::Command4_Click);
}

void enterceipt::relbutt_Click() {
    printing::tableaway(*this);
}

}  // namespace tillora::orderentry
