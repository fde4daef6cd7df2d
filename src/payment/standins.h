#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <array>

#include "common/forms/standin.h"

namespace tillora::payment {

// The payment screen. Who hands it a bill writes its hand-over fields, then shows it; writing
// a field loads the screen without showing it.
class cashform : public forms::StandinForm {
    Q_OBJECT
  public:
    cashform();

    QPointer<QLineEdit> bill;         // the bill number (of the main bill for a split bill)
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

    // >>> the hand-over of a split bill ("Pay" of the split bill open, or the pincode pad)
    std::array<QPointer<QLineEdit>, 1> gifttext;
    QString sbbill;               // the number of the split bill being paid
    QPointer<QLineEdit> partpay;  // "true": a split bill is being paid
    QPointer<QLabel> cname;       // the name the payer goes by: the split bill's
                                  // <<< the hand-over of a split bill

  protected:
    void createControls(QWidget* window) override;
};

}  // namespace tillora::payment
