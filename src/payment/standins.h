#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <array>

#include "common/forms/standin.h"

namespace tillora::payment {

// The payment screen, written later; it carries the fields the screens that hand it a bill
// write before they show it.
class cashform : public forms::StandinForm {
    Q_OBJECT
  public:
    cashform();

    // >>> the hand-over of a split bill ("Pay" of the split bill open, or the pincode pad)
    std::array<QPointer<QLineEdit>, 1> gifttext;
    QPointer<QLineEdit> chequetext;
    QString sbbill;             // the number of the split bill being paid
    QPointer<QLabel> usertext;  // the member taking the payment
    QPointer<QLabel> tabelno;   // the table id
    QPointer<QLineEdit> balancetext;
    QPointer<QLabel> total;
    QPointer<QLineEdit> cashtext;
    QPointer<QLineEdit> cashreceivedtext;
    QPointer<QLineEdit> cardtext1;
    QPointer<QLineEdit> cardtext2;
    QPointer<QLineEdit> cardtext3;
    QPointer<QLineEdit> cardtext4;
    QPointer<QLineEdit> partpay;  // "true": a split bill is being paid
    QPointer<QLabel> cname;       // the name the payer goes by: the split bill's
    QPointer<QLineEdit> bill;     // the main bill's number
                                  // <<< the hand-over of a split bill

  protected:
    void createControls(QWidget* window) override;
};

}  // namespace tillora::payment
