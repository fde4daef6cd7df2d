// The tip panel: opened on a card transaction by a "Finalize", or by "Add Cash Tips " once the
// payment was processed; the keypad types the tip and the new total follows it.
#include "common/devices/printitem.h"
#include "common/format/number.h"
#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "payment/cashform.h"

namespace tillora::payment {

namespace {

// Over the notes and coins, beside the keypad that types the tip.
constexpr forms::Twips kPanel{9840, 1320, 5280, 5160};

template <class W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

}  // namespace

void cashform::createTipControls(QWidget* w) {
    tipbutt = named(forms::placed(new forms::WrapButton(QStringLiteral("Add Cash Tips "), w),
                                  {9840, 9240, 2520, 840}),
                    QStringLiteral("tipbutt"));
    forms::setDesignFont(tipbutt, QStringLiteral("Arial"), 11, true);
    tipbutt->setVisible(false);

    tipframe =
        named(forms::placed(new QGroupBox(QStringLiteral("Add Tips to a Transaction"), w), kPanel),
              QStringLiteral("tipframe"));
    forms::setDesignFont(tipframe, QStringLiteral("Arial"), 10, true);
    tipframe->setAutoFillBackground(true);
    auto* heading =
        named(forms::placed(new QLabel(QStringLiteral("Finalizing  Transaction"), tipframe),
                            {120, 300, 5040, 480}),
              QStringLiteral("Label29"));
    forms::setDesignFont(heading, QStringLiteral("Arial"), 12, true);
    const char* captions[3] = {"Transaction ID", "Tip Amount", "New Total Amount"};
    const char* names[3] = {"transid", "tipamount", "totalamount"};
    std::array<QLineEdit*, 3> boxes{};
    for (int i = 0; i < 3; ++i) {
        const int top = 900 + i * 840;
        auto* caption = named(forms::placed(new QLabel(QString::fromLatin1(captions[i]), tipframe),
                                            {120, top, 2400, 720}),
                              QStringLiteral("Label3%1").arg(i));
        forms::setDesignFont(caption, QStringLiteral("Arial"), 10, true);
        boxes[i] = named(forms::placed(new QLineEdit(tipframe), {2640, top, 2520, 720}),
                         QString::fromLatin1(names[i]));
        forms::setDesignFont(boxes[i], QStringLiteral("Arial"), 12, true);
    }
    transid = boxes[0];
    tipamount = boxes[1];
    totalamount = boxes[2];
    probutt[13] = named(forms::placed(new forms::WrapButton(QStringLiteral("Process"), tipframe),
                                      {120, 3600, 2400, 1080}),
                        QStringLiteral("probutt_13"));
    Command94 = named(forms::placed(new forms::WrapButton(QStringLiteral("Cancel"), tipframe),
                                    {2760, 3600, 2400, 1080}),
                      QStringLiteral("Command94"));
    for (QPushButton* b : {probutt[13].data(), Command94.data()})
        forms::setDesignFont(b, QStringLiteral("Arial"), 12, true);
    tipframe->setVisible(false);

    connect(tipbutt, &QPushButton::clicked, this, &cashform::tipbutt_Click);
    connect(Command94, &QPushButton::clicked, this, &cashform::Command94_Click);
    connect(tipamount, &QLineEdit::textChanged, this, &cashform::tipamount_Change);
}

void cashform::resettips() {
    tipframe->hide();
    tipbutt->hide();
    cashtip = cardtip = gatewaytip = false;
    debitfinal = creditfinal = Money();
}

void cashform::tipbutt_Click() {
    orgtext->setText(QStringLiteral("fin"));
    tipamount->clear();
    tipframe->show();
    tipframe->raise();
    tipamount->setFocus();
    totalamount->setText(devices::generalNumber(dueamount_.toDouble()));
    cashtip = true;
    gatewaytip = false;
    transid->setText(bill->text());
}

void cashform::tipamount_Change() {
    const Money tip = Money::fromDouble(format::val(tipamount->text()));
    // On a gateway transaction the tip goes on what the "Finalize" took, else on card 1.
    const Money base = !Frame3->isHidden() ? (creditfinal > Money() ? creditfinal : debitfinal)
                                           : Money::fromDouble(format::val(cardtext1->text()));
    totalamount->setText((tip + base).format(QStringLiteral("####0.00")));
}

void cashform::Command94_Click() {
    tipframe->hide();
    tipamount->clear();
    orgtext->clear();
}

}  // namespace tillora::payment
