#include "endofshift/countform.h"

#include <QPalette>

#include "common/dialogs/dialogs.h"
#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"

namespace tillora::endofshift {

namespace {

using Box = QPointer<QLineEdit> countform::*;

// The count boxes in the order of kDenominations.
constexpr std::array<Box, kCountRows> kBoxes{&countform::fh,       &countform::th,
                                             &countform::hn,       &countform::fn,
                                             &countform::tn,       &countform::tennote,
                                             &countform::fivenote, &countform::twonote,
                                             &countform::onenote,  &countform::tcoin,
                                             &countform::ocoin,    &countform::fcoin,
                                             &countform::twcoin,   &countform::twentyfivecoin,
                                             &countform::tecoin,   &countform::ficoin,
                                             &countform::twocoin,  &countform::onecoin};

// The canvas: the count rows down the left, the results under them; the buttons along the top
// of the right half, the notice in its middle, the balance and the cash to bank under it.
constexpr int kRowTop = 840;
constexpr int kRowStep = 460;
constexpr int kRowHigh = 420;
constexpr int kCaptionLeft = 240;
constexpr int kCaptionWidth = 3000;
constexpr int kBoxLeft = 3300;
constexpr int kBoxWidth = 1320;
constexpr int kRight = 7800;  // the right half
constexpr int kButtonWidth = 1770;
constexpr int kButtonStep = 1850;
constexpr int kButtonHigh = 1320;

const QColor kCover(192, 192, 192);

template <class W>
W* named(W* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

void paint(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

QLabel* caption(QWidget* parent, const QString& text, forms::Twips rect, double points = 11,
                bool bold = true) {
    auto* l = forms::placed(new QLabel(text, parent), rect);
    forms::setDesignFont(l, QStringLiteral("Arial"), points, bold);
    l->setWordWrap(true);
    return l;
}

QLineEdit* box(QWidget* parent, const char* name, forms::Twips rect, double points) {
    auto* e = named(forms::placed(new QLineEdit(parent), rect), QString::fromLatin1(name));
    forms::setDesignFont(e, QStringLiteral("Arial"), points, true);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

QLineEdit* hidden(QWidget* parent, const char* name) {
    auto* e = named(new QLineEdit(parent), QString::fromLatin1(name));
    e->setVisible(false);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, forms::Twips rect) {
    auto* b =
        named(forms::placed(new forms::WrapButton(text, parent), rect), QString::fromLatin1(name));
    forms::setDesignFont(b, QStringLiteral("Arial"), 11, true);
    return b;
}

forms::Twips rowRect(int row, int left, int width) {
    return {left, kRowTop + row * kRowStep, width, kRowHigh};
}

}  // namespace

countform::countform() : forms::Form(QStringLiteral("countform")) {}

std::array<QLineEdit*, kCountRows> countform::countboxes() const {
    std::array<QLineEdit*, kCountRows> boxes{};
    for (int i = 0; i < kCountRows; ++i) boxes[i] = this->*kBoxes[i];
    return boxes;
}

void countform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("KEL Settlement (Z-read)"));
    paint(w, QPalette::Window, Qt::red);
    paint(w, QPalette::WindowText, Qt::white);
    w->setAutoFillBackground(true);

    green = named(
        forms::placedExact(new QLabel(w), {0, 0, forms::kScreenTwipsWide, forms::kScreenTwipsHigh}),
        QStringLiteral("green"));
    paint(green, QPalette::Window, QColor(0, 160, 0));
    green->setAutoFillBackground(true);
    green->setVisible(false);

    title = named(
        caption(w, QStringLiteral("END OF SHIFT MONEY COUNT/ZREAD"), {240, 120, 7320, 600}, 16),
        QStringLiteral("title"));
    usertext =
        named(caption(w, QString(), {kRight, 120, 7320, 600}, 16), QStringLiteral("usertext"));
    usertext->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    usertext->setWordWrap(false);

    createCount(w);
    createResults(w);

    cardtext = hidden(w, "cardtext_13");
    cashdockets = hidden(w, "cashdockets_12");
    gifttext = hidden(w, "gifttext_11");
    chequetext = hidden(w, "chequetext_10");
    depcardtext = hidden(w, "depcardtext_9");
    depchequetext = hidden(w, "depchequetext_8");
    depcashtext = hidden(w, "depcashtext_7");
    depgifttext = hidden(w, "depgifttext_6");
    functext = hidden(w, "functext_5");
    floattext = hidden(w, "floattext_2");
    prtext = hidden(w, "prtext");
    people = hidden(w, "people");

    Command2 = button(w, "Command2", QStringLiteral("Print  Xread/Zread Report"),
                      {kRight, kRowTop, kButtonWidth, kButtonHigh});
    closebatch = button(w, "closebatch",
                        QStringLiteral(" CLOSE BATCH    Settle all Credit and Debit Card "
                                       "Transactions"),
                        {kRight + kButtonStep, kRowTop, kButtonWidth, kButtonHigh});
    closebatch->setVisible(false);  // shown by the opening for a business using the gateway
    Command4 = button(w, "Command4", QStringLiteral("User,Staffmember based Xread/Zread"),
                      {kRight + 2 * kButtonStep, kRowTop, kButtonWidth, kButtonHigh});
    Command1 = button(w, "Command1", QStringLiteral("Complete End of Shift Xread/Zread"),
                      {kRight + 3 * kButtonStep, kRowTop, kButtonWidth, kButtonHigh});
    keybutt = button(w, "keybutt", QStringLiteral("Show/Hide Virtual Keyboard"),
                     {kRight + 3 * kButtonStep, 2280, kButtonWidth, 1080});
    Command3 = button(w, "Command3", QStringLiteral("CANCEL"),
                      {kRight + 3 * kButtonStep, 3480, kButtonWidth, 1080});
    forms::setDesignFont(Command3, QStringLiteral("Arial"), 14, true);

    notice = named(caption(w,
                           QStringLiteral("You must complete this Zread. It enables Tillora to "
                                          "transfer all recorded Data to various Journals and "
                                          "History files. Which are required to allow for "
                                          "accurate long term reporting"),
                           {kRight, 4800, 7320, 1800}, 13),
                   QStringLiteral("notice"));
    notice->setAlignment(Qt::AlignCenter);

    const auto on = [this](QPushButton* b, void (countform::*handler)()) {
        connect(b, &QPushButton::clicked, this, handler);
    };
    on(Command2, &countform::Command2_Click);
    on(Command1, &countform::Command1_Click);
    on(closebatch, &countform::closebatch_Click);
    on(Command4, &countform::Command4_Click);
    on(keybutt, &countform::keybutt_Click);
    on(Command3, &countform::Command3_Click);
}

void countform::createCount(QWidget* w) {
    for (int i = 0; i < kCountRows; ++i) {
        const Denomination& d = kDenominations[i];
        caption(w, QString::fromLatin1(d.caption), rowRect(i, kCaptionLeft, kCaptionWidth), 10);
        QLineEdit* e = box(w, d.box, rowRect(i, kBoxLeft, kBoxWidth), 11);
        counted_[i] = d.blank ? QStringLiteral(" ") : QString();
        e->setText(counted_[i]);
        this->*kBoxes[i] = e;
        auto* cover =
            named(forms::placed(new QLabel(w),
                                rowRect(i, kCaptionLeft, kBoxLeft + kBoxWidth - kCaptionLeft)),
                  QStringLiteral("cover_") + QString::fromLatin1(d.box));
        paint(cover, QPalette::Window, kCover);
        cover->setAutoFillBackground(true);
        cover->setVisible(false);
        covers_[i] = cover;
        connect(e, &QLineEdit::textChanged, this, [this, i] { count_Change(i); });
    }
}

void countform::createResults(QWidget* w) {
    const int line = kRowTop + kCountRows * kRowStep + 120;
    caption(w, QStringLiteral("Cash should amount to"), {240, line, 1680, 660}, 10);
    shouldtotaltext = box(w, "shouldtotaltext", {1980, line, 1740, 660}, 13);
    shouldtotaltext->setReadOnly(true);
    caption(w, QStringLiteral("Total of counted Cash "), {3840, line, 1980, 330}, 8, false);
    caption(w, QStringLiteral("Actual Cash counted"), {3840, line + 330, 1980, 330}, 8, false);
    cashtotal = box(w, "cashtotal", {5880, line, 1680, 660}, 13);
    cashtotal->setReadOnly(true);

    const int bottom = line + 900;
    caption(w, QStringLiteral("Float/Starting Cash to leave for next Shift is:"),
            {240, bottom, 4200, 660});
    floatleft =
        named(caption(w, QString(), {4500, bottom, 1800, 660}, 14), QStringLiteral("floatleft"));
    floatleft->setWordWrap(false);

    caption(w, QStringLiteral("Cash out of Balance by:"), {kRight, 7320, 3600, 720}, 14);
    balance = box(w, "balance", {11520, 7320, 3600, 720}, 18);
    balance->setReadOnly(true);
    caption(w, QStringLiteral("Cash takings to remove and take to bank"),
            {kRight, 8400, 3600, 1080}, 14);
    cashtotake =
        named(caption(w, QString(), {11520, 8400, 3600, 720}, 18), QStringLiteral("cashtotake"));
    cashtotake->setWordWrap(false);
    cashtotake->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void countform::applymask(const QString& domistring) {
    for (int i = 0; i < kCountRows; ++i) {
        const bool shown = shownbymask(domistring, kDenominations[i].mask);
        covers_[i]->setVisible(!shown);
        covers_[i]->raise();
        // A covered row is out of reach of the keyboard as well as of a finger.
        countboxes()[i]->setFocusPolicy(shown ? Qt::StrongFocus : Qt::NoFocus);
    }
}

void countform::count_Change(int row) {
    QLineEdit* e = countboxes()[row];
    const QString typed = e->text();
    switch (checkcount(typed)) {
        case CountText::Count:
            counted_[row] = typed;
            calc();
            return;
        case CountText::NotANumber:
            dialogs::msgBox(QStringLiteral("The number of notes or coins counted must be a "
                                           "number, please try again"),
                            dialogs::Icon::Exclamation);
            break;
        case CountText::Negative:
            dialogs::msgBox(QStringLiteral("The number of notes or coins counted may not be less "
                                           "than Zero, please try again"),
                            dialogs::Icon::Exclamation);
            break;
    }
    // The count stays as it was before the slip.
    e->setText(counted_[row]);
}

void countform::calc() {
    std::array<QString, kCountRows> counts;
    const auto boxes = countboxes();
    for (int i = 0; i < kCountRows; ++i) counts[i] = boxes[i]->text();
    const CountFigures f = countfigures(counts, shown_.shouldtotaltext, shown_.floatleft);
    setfigure(&CountScreen::cashtotal, cashtotal.data(), f.cashtotal);
    setfigure(&CountScreen::balance, balance.data(), f.balance);
    green->setVisible(f.green);
    setfigure(&CountScreen::cashtotake, cashtotake.data(), f.cashtotake);
}

}  // namespace tillora::endofshift
