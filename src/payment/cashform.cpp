// The payment screen's controls on its canvas: the tender sections down the left, each covered
// by its section button until pressed; the grey keypad in the middle; the notes and coins on
// the right; the totals across the top and the actions across the bottom.
#include "payment/cashform.h"

#include <QEvent>
#include <QPalette>

#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"

namespace tillora::payment {

cashform::cashform() : forms::Form(QStringLiteral("cashform")) {}

namespace {

constexpr int kRowHigh = 720;
constexpr int kSectionLeft = 240;
constexpr int kSectionWidth = 6000;
constexpr forms::Twips kAccount{kSectionLeft, 1320, kSectionWidth, 1560};
constexpr forms::Twips kCards{kSectionLeft, 3000, kSectionWidth, 2400};
constexpr forms::Twips kGift{kSectionLeft, 5520, kSectionWidth, 2400};
constexpr forms::Twips kCash{kSectionLeft, 8040, kSectionWidth, 1920};
constexpr int kPadLeft = 6480;
constexpr int kPadKey = 960;
constexpr int kNotesLeft = 9840;
constexpr int kNoteWidth = 2520;
constexpr int kNoteHigh = 900;

template <class W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, forms::Twips rect,
                    double points = 11) {
    auto* b = named(forms::placed(new forms::WrapButton(caption, parent), rect), name);
    forms::setDesignFont(b, QStringLiteral("Arial"), points, true);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, forms::Twips rect,
              double points = 10, bool bold = false) {
    auto* l = named(forms::placed(new QLabel(caption, parent), rect), name);
    forms::setDesignFont(l, QStringLiteral("Arial"), points, bold);
    l->setWordWrap(true);
    return l;
}

QLineEdit* box(QWidget* parent, const QString& name, forms::Twips rect) {
    auto* e = named(forms::placed(new QLineEdit(parent), rect), name);
    forms::setDesignFont(e, QStringLiteral("Arial"), 12, true);
    return e;
}

QLineEdit* hidden(QWidget* parent, const QString& name, const QString& text = QString()) {
    auto* e = named(new QLineEdit(text, parent), name);
    e->setVisible(false);
    return e;
}

QGroupBox* section(QWidget* parent, const QString& name, const QString& title, forms::Twips rect) {
    auto* f = named(forms::placed(new QGroupBox(title, parent), rect), name);
    forms::setDesignFont(f, QStringLiteral("Arial"), 10, true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, QColor(230, 238, 246));
    f->setPalette(p);
    f->setAutoFillBackground(true);
    return f;
}

void colour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Row `row` of a section: the caption on the left half, the box on the right half.
forms::Twips captionAt(int row, int width = kSectionWidth) {
    return {120, 300 + row * 780, width / 2 - 180, kRowHigh};
}
forms::Twips boxAt(int row, int width = kSectionWidth) {
    return {width / 2, 300 + row * 780, width / 2 - 120, kRowHigh};
}

// A box touched: the callback runs, as the system's boxes ran their click handlers.
class Touch : public QObject {
  public:
    Touch(QObject* parent, std::function<void()> touched)
        : QObject(parent), touched_(std::move(touched)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) touched_();
        return false;
    }

  private:
    std::function<void()> touched_;
};

void onTouch(QWidget* box, std::function<void()> touched) {
    box->installEventFilter(new Touch(box, std::move(touched)));
}

struct Note {
    const char* caption = nullptr;
    QColor colour;
};
const Note kNotes[16] = {
    {"0.01", QColor(192, 192, 192)}, {"0.02", QColor(192, 192, 192)},
    {"0.05", QColor(192, 192, 192)}, {"0.10", QColor(192, 192, 192)},
    {"0.20", QColor(192, 192, 192)}, {"0.25", QColor(192, 192, 192)},
    {"0.50", QColor(192, 192, 192)}, {"1", QColor(255, 128, 0)},
    {"2", QColor(255, 192, 128)},    {"5", QColor(255, 160, 200)},
    {"10", QColor(96, 160, 255)},    {"20", QColor(255, 64, 64)},
    {"50", QColor(255, 255, 0)},     {"100", QColor(0, 192, 0)},
    {"200", QColor(128, 128, 0)},    {"500", QColor(255, 0, 255)},
};

}  // namespace

void cashform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("KEL-TABLE PAYMENT FORM"));
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(176, 196, 222));
    w->setPalette(p);
    w->setAutoFillBackground(true);

    // --- Who, what and how much.
    usertext = label(w, "usertext", QString(), {240, 120, 3600, 540}, 12, true);
    tabelno = label(w, "tabelno", QString(), {3960, 120, 2280, 540}, 12, true);
    cname = label(w, "cname", QString(), {240, 660, 6000, 540}, 11, true);
    label(w, "Label2", QStringLiteral("TOTAL"), {6480, 120, 1800, 480}, 10, true);
    total = label(w, "total", QString(), {6480, 540, 1800, 660}, 16, true);
    symbol = label(w, "symbol", QString(), {8400, 540, 840, 660}, 16, true);
    label(w, "Label3", QStringLiteral("BALANCE (still owing)"), {9360, 120, 3000, 480}, 10, true);
    balancetext = box(w, "balancetext", {9360, 540, 3000, 720});
    balancetext->setReadOnly(true);
    Shape4 = named(forms::placed(new QFrame(w), {12480, 540, 720, 720}), "Shape4");
    colour(Shape4, QColor(255, 0, 0));
    infobutt =
        button(w, "infobutt", QStringLiteral("More Information"), {13440, 120, 1680, 1080}, 9);

    // --- The account section.
    Frame1 = section(w, "Frame1", QString(), kAccount);
    label(Frame1, "Label8_0",
          QStringLiteral("Use Tab Payment if a Bill has to be added to a customer's Account."),
          {120, 240, kSectionWidth - 240, 480}, 9);
    // The amount row just under the note, so that the section keeps its height.
    forms::Twips amountCaption = captionAt(1), amountBox = boxAt(1);
    amountCaption.top = amountBox.top = 780;
    label(Frame1, "Label7", QStringLiteral("Amount"), amountCaption);
    tabtext = box(Frame1, "tabtext", amountBox);
    cidlabel = label(Frame1, "cidlabel", QString(), {120, 780, 1200, kRowHigh}, 10, true);
    shape1 =
        button(w, "shape1", QStringLiteral("DONT PAY NOW- PUT ON CUSTOMER ACCOUNT/TAB"), kAccount);

    // --- The card section: four cards, or the gateway's debit and credit amounts.
    Frame2 = section(w, "Frame2", QString(), kCards);
    // The right-hand column of both card frames holds the card buttons.
    cardtext1 = box(Frame2, "cardtext1", {120, 300, 1860, kRowHigh});
    cardtext2 = box(Frame2, "cardtext2", {2100, 300, 1860, kRowHigh});
    cardtext3 = box(Frame2, "cardtext3", {120, 1080, 1860, kRowHigh});
    cardtext4 = box(Frame2, "cardtext4", {2100, 1080, 1860, kRowHigh});
    Frame2->setVisible(false);
    Frame3 = section(w, "Frame3", QString(), kCards);
    label(Frame3, "Label9", QStringLiteral("Debit"), {120, 300, 960, kRowHigh});
    debitpay = box(Frame3, "debitpay", {1140, 300, 1680, kRowHigh});
    alldebit = button(Frame3, "alldebit", QStringLiteral("ALL"), {2880, 300, 960, kRowHigh});
    label(Frame3, "Label10", QStringLiteral("Credit"), {120, 1080, 960, kRowHigh});
    creditpay = box(Frame3, "creditpay", {1140, 1080, 1680, kRowHigh});
    allcredit = button(Frame3, "allcredit", QStringLiteral("ALL"), {2880, 1080, 960, kRowHigh});
    Frame3->setVisible(false);
    createCardAndCurrencyControls(w);
    cardbutt = button(w, "cardbutt", QStringLiteral("CARD PAYMENTS"), kCards, 14);

    // --- Cheques and vouchers.
    QGroupBox* gift = section(w, "giftframe", QString(), kGift);
    label(gift, "Label5", QStringLiteral("CHEQUE"), {120, 300, 1800, kRowHigh});
    chequetext = box(gift, "chequetext", {120, 1080, 1800, kRowHigh});
    const QString vouchers[3] = {QStringLiteral("Use Giftcard"), QString(), QString()};
    for (int i = 0; i < 3; ++i) {
        const int left = 2040 + i * 1320;
        vouch[i] = label(gift, QStringLiteral("vouch_%1").arg(i), vouchers[i],
                         {left, 300, 1200, kRowHigh}, 9);
        gifttext[i] = box(gift, QStringLiteral("gifttext_%1").arg(i), {left, 1080, 1200, kRowHigh});
    }
    gifttext[0]->setReadOnly(true);
    giftshield = button(gift, "giftshield", QStringLiteral("Enter Card/Voucher ID"),
                        {2040, 1080, 1200, kRowHigh}, 8);
    giftbutt =
        button(w, "giftbutt", QStringLiteral("CHECK (CHEQUE) AND GIFT CARD PAYMENTS"), kGift, 12);

    // --- Cash.
    QGroupBox* cash = section(w, "cashframe", QString(), kCash);
    Label1_0 = label(cash, "Label1_0", QStringLiteral("Cash Part of Bill"), captionAt(0));
    cashtext = box(cash, "cashtext", boxAt(0));
    label(cash, "Label1_1", QStringLiteral("Actual Cash received from Guest"), captionAt(1));
    cashreceivedtext = box(cash, "cashreceivedtext", boxAt(1));
    cashbutt = button(w, "cashbutt", QStringLiteral("CASH PAYMENTS"), kCash, 14);

    // --- The grey keypad, the tip and the change.
    const char* keys[13] = {"0", "1", "2", "3",     "4",     "5", "6",
                            "7", "8", "9", "enter", "CLEAR", "."};
    // Rows of three: 7 8 9 / 4 5 6 / 1 2 3 / 0 . CLEAR / enter.
    const int column[13] = {0, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 2, 1};
    const int row[13] = {3, 2, 2, 2, 1, 1, 1, 0, 0, 0, 4, 3, 3};
    for (int i = 0; i < 13; ++i) {
        Command3[i] = button(
            w, QStringLiteral("Command3_%1").arg(i), QString::fromLatin1(keys[i]),
            {kPadLeft + column[i] * kPadKey, 1320 + row[i] * kPadKey, kPadKey - 60, kPadKey - 60},
            i >= 10 ? 9 : 16);
        colour(Command3[i], QColor(192, 192, 192));
    }
    Command3[10]->setVisible(false);
    label(w, "Label4", QStringLiteral("ADD TIPS"), {kPadLeft, 6240, 2820, 480}, 10, true);
    tiptext = box(w, "tiptext", {kPadLeft, 6720, 2820, kRowHigh});
    changetext = box(w, "changetext", {kPadLeft, 7560, 2820, kRowHigh});
    changetext->setReadOnly(true);
    chtext = label(w, "chtext", QString(), {kPadLeft, 8400, 3120, 1560}, 14, true);

    // --- The notes and coins: coins on the left from 0.50 down, notes on the right from 500.
    for (int i = 0; i < 16; ++i) {
        const bool isNote = i >= 7;
        const int rowOf = isNote ? 15 - i : 6 - i;
        fifbutt[i] =
            button(w, QStringLiteral("fifbutt_%1").arg(i), QString::fromLatin1(kNotes[i].caption),
                   {kNotesLeft + (isNote ? kNoteWidth + 120 : 0), 1320 + rowOf * kNoteHigh,
                    kNoteWidth, kNoteHigh - 60},
                   14);
        colour(fifbutt[i], kNotes[i].colour);
    }

    // --- The actions.
    const int actionTop = 10200;
    Command2 =
        button(w, "Command2", QStringLiteral("OK /Process Payment"), {240, actionTop, 2400, 1080});
    colour(Command2, QColor(0, 192, 0));
    Command9 =
        button(w, "Command9", QStringLiteral("Finished/Done"), {2760, actionTop, 2040, 1080});
    cancelbutt =
        button(w, "cancelbutt", QStringLiteral("PAY LATER"), {4920, actionTop, 1800, 1080});
    resetbutt = button(w, "resetbutt", QStringLiteral("Reset"), {6840, actionTop, 1440, 1080});
    discbutt = button(w, "discbutt", QStringLiteral("Discount"), {8400, actionTop, 1560, 1080});
    Command1 =
        button(w, "Command1",
               QStringLiteral("Accept Customer Payments to reduce their Account(Tab) Balance"),
               {10080, actionTop, 5040, 1080}, 9);

    // --- The discount panel, over the keypad when open.
    discframe = section(w, "discframe", QStringLiteral("On the Spot Discount"),
                        {kPadLeft, 1320, 6000, 5160});
    QGroupBox* frame4 =
        section(discframe, "Frame4", QStringLiteral("Discount in %"), {120, 360, 5760, 1200});
    mindisc = button(frame4, "mindisc", QStringLiteral("+"), {120, 360, 1200, 760}, 16);
    discper = box(frame4, "discper", {1440, 360, 2880, 760});
    discper->setReadOnly(true);
    plusdisc = button(frame4, "plusdisc", QStringLiteral("-"), {4440, 360, 1200, 760}, 16);
    Frame5 = section(discframe, "Frame5", QStringLiteral("Discount in "), {120, 1680, 5760, 1200});
    currper = box(Frame5, "currper", {120, 360, 5520, 760});
    label(discframe, "Label6", QStringLiteral("Balance Currently Owing is:"),
          {120, 3000, 3240, 720});
    balowe = label(discframe, "balowe", QString(), {3480, 3000, 2400, 720}, 14, true);
    okpercbutt = button(discframe, "okpercbutt", QStringLiteral("Apply"), {120, 3960, 2760, 1080});
    canbutt = button(discframe, "canbutt", QStringLiteral("Cancel"), {3120, 3960, 2760, 1080});
    discframe->setVisible(false);

    // --- Hidden state.
    bill = hidden(w, "bill");
    partpay = hidden(w, "partpay");
    orgtext = hidden(w, "orgtext");
    printedtext = hidden(w, "printedtext", QStringLiteral("n"));
    done = hidden(w, "done");
    csdone = hidden(w, "csdone", QStringLiteral("0"));
    vcid = hidden(w, "vcid");
    vred = hidden(w, "vred");

    // --- The handlers.
    for (QLineEdit* b : {tabtext.data(), gifttext[0].data(), gifttext[1].data(), gifttext[2].data(),
                         tiptext.data(), chequetext.data(), cardtext1.data(), cardtext2.data(),
                         cardtext3.data(), cardtext4.data(), debitpay.data(), creditpay.data(),
                         cashtext.data(), cashreceivedtext.data()})
        watch(b);
    onTouch(cashtext, [this] { aim(KeyTarget::Cash, nullptr); });
    onTouch(cashreceivedtext, [this] { aim(KeyTarget::CashReceived, nullptr); });
    onTouch(chequetext, [this] { aim(KeyTarget::Cheque, chequetext); });
    const std::array<QLineEdit*, 4> cards = {cardtext1, cardtext2, cardtext3, cardtext4};
    for (int i = 0; i < 4; ++i)
        onTouch(cards[i], [this, i] { aim(KeyTarget(int(KeyTarget::Card1) + i), nullptr); });
    onTouch(debitpay, [this] { aim(KeyTarget::DebitPay, nullptr); });
    onTouch(creditpay, [this] { aim(KeyTarget::CreditPay, nullptr); });
    for (int i = 1; i < 3; ++i)
        onTouch(gifttext[i], [this, i] { aim(KeyTarget(int(KeyTarget::Gift0) + i), nullptr); });
    onTouch(tiptext, [this] { aim(KeyTarget::Tips, nullptr); });
    onTouch(tabtext, [this] { aim(KeyTarget::Tab, nullptr); });
    onTouch(chtext, [this] { chtext_Click(); });
    for (int i = 0; i < 13; ++i)
        connect(Command3[i], &QPushButton::clicked, this, [this, i] { keypad(i); });
    for (int i = 0; i < 16; ++i)
        connect(fifbutt[i], &QPushButton::clicked, this, [this, i] { note(i); });
    connect(cashbutt, &QPushButton::clicked, this, &cashform::cashbutt_Click);
    connect(cardbutt, &QPushButton::clicked, this, &cashform::cardbutt_Click);
    connect(giftbutt, &QPushButton::clicked, giftbutt, &QWidget::hide);
    connect(giftshield, &QPushButton::clicked, this, &cashform::giftshield_Click);
    connect(shape1, &QPushButton::clicked, this, &cashform::Shape1_Click);
    connect(discbutt, &QPushButton::clicked, this, &cashform::discbutt_Click);
    connect(mindisc, &QPushButton::clicked, this, [this] { stepdiscount(1); });
    connect(plusdisc, &QPushButton::clicked, this, [this] { stepdiscount(-1); });
    connect(currper, &QLineEdit::textChanged, this, &cashform::currper_Change);
    connect(okpercbutt, &QPushButton::clicked, this, &cashform::okpercbutt_Click);
    connect(canbutt, &QPushButton::clicked, discframe, &QWidget::hide);
    connect(resetbutt, &QPushButton::clicked, this, &cashform::resetbutt_Click);
    connect(Command9, &QPushButton::clicked, this, &cashform::Command9_Click);
    connect(cancelbutt, &QPushButton::clicked, this, &cashform::cancelbutt_Click);
    connect(Command1, &QPushButton::clicked, this, &cashform::Command1_Click);
    connect(infobutt, &QPushButton::clicked, this, &cashform::infobutt_Click);
    connect(Command2, &QPushButton::clicked, this, &cashform::processpayment);
    createReceiptControls(w);
    createTipControls(w);
    createDepositControls(w);
}

}  // namespace tillora::payment
