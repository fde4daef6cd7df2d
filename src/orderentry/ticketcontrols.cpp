// The order entry screen's controls for the tickets to kitchen and bar.
#include "common/forms/canvas.h"
#include "orderentry/enterceipt.h"
#include "printing/orderscreen.h"

namespace tillora::orderentry {

void enterceipt::createTicketControls(QWidget* w) {
    relbutt =
        forms::placed(new QPushButton(QStringLiteral("Table away"), w), {9564, 10680, 1056, 780});
    relbutt->setObjectName(QStringLiteral("relbutt"));
    connect(relbutt, &QPushButton::clicked, this, &enterceipt::relbutt_Click);
}

void enterceipt::relbutt_Click() {
    printing::tableaway(*this);
}

}  // namespace tillora::orderentry
