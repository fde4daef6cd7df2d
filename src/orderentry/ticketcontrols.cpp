// The order entry screen's commands for the tickets to kitchen and bar and for the bill.
#include "orderentry/enterceipt.h"
#include "orderentry/printing/orderscreen.h"

namespace tillora::orderentry {

void enterceipt::connectTicketControls() {
    connect(relbutt, &QPushButton::clicked, this, &enterceipt::relbutt_Click);
    connect(Command4, &QPushButton::clicked, this, &enterceipt::Command4_Click);
}

void enterceipt::relbutt_Click() {
    printing::tableaway(*this);
}

}  // namespace tillora::orderentry
