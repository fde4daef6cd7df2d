#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "common/forms/standin.h"

namespace tillora::payment {

// The payment screen. Who hands it a bill writes its hand-over fields, then shows it; writing
// a field loads the screen without showing it.
class cashform : public forms::StandinForm {
    Q_OBJECT
  public:
    cashform();

    QPointer<QLineEdit> bill;         // the bill number
    QPointer<QLabel> usertext;        // the member taking the payment
    QPointer<QLabel> tabelno;         // the table id
    QPointer<QLineEdit> balancetext;  // still to pay, starting at the bill total
    QPointer<QLabel> total;           // to pay
    // The tenders, empty when a bill is handed over.
    QPointer<QLineEdit> cashtext;
    QPointer<QLineEdit> cashreceivedtext;
    QPointer<QLineEdit> chequetext;
    QPointer<QLineEdit> cardtext1;
    QPointer<QLineEdit> cardtext2;
    QPointer<QLineEdit> cardtext3;
    QPointer<QLineEdit> cardtext4;

  protected:
    void createControls(QWidget* window) override;
};

}  // namespace tillora::payment
