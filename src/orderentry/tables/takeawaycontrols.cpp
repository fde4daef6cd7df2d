// The order entry screen's controls for orders without a table: the "Home Delivery" button,
// the commands of the take-away frame beside its order buttons, and the delivery customer
// panel over those buttons; and the touches of the customer box.
#include <QEvent>
#include <QFocusEvent>

#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "orderentry/enterceipt.h"

namespace tillora::orderentry {

namespace {

using forms::Twips;

constexpr int kMostNoteLength = 200;  // the street and the driver's note

// The touch on the customer box, and the member leaving the caller-id box.
class PanelEvents : public QObject {
  public:
    PanelEvents(enterceipt& screen)
        : QObject(screen.window()),
          screen_(screen),
          custno_(screen.custno),
          tacustid_(screen.tacustid) {
        custno_->installEventFilter(this);
        tacustid_->installEventFilter(this);
    }

  protected:
    // The boxes are told apart by address only: events reach the filter while a box is being
    // destroyed, when it is no longer the box it was.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == custno_ && event->type() == QEvent::MouseButtonRelease)
            screen_.custno_Click();
        if (watched == tacustid_ && event->type() == QEvent::FocusOut) {
            // A box opening over the screen is no move elsewhere.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                screen_.tacustid_LostFocus();
        }
        return false;
    }

  private:
    enterceipt& screen_;
    QObject* custno_;
    QObject* tacustid_;
};

template <class W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

void setColour(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = control->palette();
    p.setColor(role, colour);
    control->setPalette(p);
}

// A box of several lines that takes no more than the field holds.
QPlainTextEdit* noteBox(QWidget* parent, const char* name, Twips place) {
    auto* box = forms::placed(named(new QPlainTextEdit(parent), name), place);
    forms::setDesignFont(box, QStringLiteral("Arial"), 11);
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        const QString text = box->toPlainText();
        if (text.size() <= kMostNoteLength) return;
        box->setPlainText(text.left(kMostNoteLength));
        box->moveCursor(QTextCursor::End);
    });
    return box;
}

}  // namespace

void enterceipt::createTakeawayControls(QWidget* w) {
    const auto button = [](QWidget* parent, const char* name, const QString& caption, Twips place,
                           double points) {
        auto* b = forms::placed(named(new forms::WrapButton(caption, parent), name), place);
        forms::setDesignFont(b, QStringLiteral("Arial"), points, true);
        return b;
    };
    const auto caption = [](QWidget* parent, const QString& text, Twips place) {
        auto* l = forms::placed(new QLabel(text, parent), place);
        l->setWordWrap(true);
        forms::setDesignFont(l, QStringLiteral("Arial"), 9, true);
        return l;
    };
    const auto box = [](QWidget* parent, const char* name, Twips place) {
        auto* b = forms::placed(named(new QLineEdit(parent), name), place);
        forms::setDesignFont(b, QStringLiteral("Arial"), 11);
        return b;
    };

    // Beneath the quick sale and the take-out button.
    Command8 = button(w, "Command8", QStringLiteral("Home Delivery"), {60, 7980, 2370, 960}, 10);

    // The take-away frame: its heading, its commands in the strip beside the order buttons, the
    // drivers' view and the driver list beneath them.
    Label18->setText(QStringLiteral("Open  Take Away Bills/Checks"));
    Command10 = button(takeframe, "Command10", QStringLiteral("Create New Order"),
                       {6255, 2520, 840, 1815}, 8);
    Command9 = button(takeframe, "Command9", QStringLiteral("HIDE"), {6255, 4440, 840, 1215}, 9);
    addrebutt = button(takeframe, "addrebutt",
                       QStringLiteral("Address is printed on bill (click on order and print bill)"),
                       {6255, 5760, 840, 3000}, 8);
    driverbutt = named(new forms::WrapButton(QStringLiteral("View Orders/Google Map"), takeframe),
                       "driverbutt");
    // Its place as it has always been.
    forms::placeExact(driverbutt, {1800, 10920, 1815, 615});
    forms::setDesignFont(driverbutt, QStringLiteral("Arial"), 9, true);
    setColour(driverbutt, QPalette::Button, QColor(255, 255, 0));
    driverbutt->setVisible(false);
    drivelist =
        forms::placed(named(new QComboBox(takeframe), "drivelist"), {3720, 10920, 2415, 600});
    drivelist->setEditable(true);
    drivelist->setEditText(QStringLiteral("Select a Driver"));
    forms::setDesignFont(drivelist, QStringLiteral("Arial"), 10);

    // The delivery customer panel.
    hdframe->setTitle(QStringLiteral("Home Delivery Customer Information"));
    caption(hdframe,
            QStringLiteral("Enter Caller ID (customer Phone Number) or select Customer "
                           "from List"),
            {120, 300, 5655, 480});
    tacustid = box(hdframe, "tacustid", {120, 810, 2700, 600});
    custcombo = forms::placed(named(new QComboBox(hdframe), "custcombo"), {2940, 810, 2835, 600});
    custcombo->setEditable(true);
    custcombo->setInsertPolicy(QComboBox::NoInsert);  // typing changes its text alone
    forms::setDesignFont(custcombo, QStringLiteral("Arial"), 11);
    caption(hdframe, QStringLiteral("Customer Name"), {120, 1500, 5655, 300});
    taname = box(hdframe, "taname", {120, 1800, 5655, 600});
    caption(hdframe, QStringLiteral("Customer Street and House Number"), {120, 2490, 5655, 300});
    tastreet = noteBox(hdframe, "tastreet", {120, 2790, 5655, 960});
    caption(hdframe, QStringLiteral("Customer Suburb"), {120, 3840, 2700, 300});
    tasuburb = box(hdframe, "tasuburb", {120, 4140, 2700, 600});
    caption(hdframe, QStringLiteral("Customer Phone"), {2940, 3840, 2835, 300});
    taphone = box(hdframe, "taphone", {2940, 4140, 2835, 600});
    caption(hdframe, QStringLiteral("Location comment for driver"), {120, 4830, 5655, 300});
    tacomment = noteBox(hdframe, "tacomment", {120, 5130, 5655, 960});
    caption(hdframe, QStringLiteral("Payment Type"), {120, 6180, 5655, 300});
    const auto option = [&](const char* name, const QString& text, Twips place) {
        auto* o = forms::placed(named(new QRadioButton(text, hdframe), name), place);
        forms::setDesignFont(o, QStringLiteral("Arial"), 10, true);
        return o;
    };
    tacash = option("tacash", QStringLiteral("Cash-Driver collects"), {120, 6480, 5655, 720});
    tacard = option("tacard", QStringLiteral("Other - Payment over Phone"), {120, 7200, 5655, 720});
    savebutt = button(hdframe, "savebutt", QStringLiteral("Save Customer info"),
                      {120, 8040, 1800, 960}, 10);
    orderbutt =
        button(hdframe, "orderbutt", QStringLiteral("Create Order"), {2040, 8040, 1800, 960}, 10);
    hidbutt = button(hdframe, "hidbutt", QStringLiteral("Cancel"), {3960, 8040, 1815, 960}, 10);
    caption(hdframe, QStringLiteral("Select Drivers from View Orderes/Google Map"),
            {120, 9015, 3600, 960});

    connect(Command8, &QPushButton::clicked, this, &enterceipt::Command8_Click);
    connect(Command10, &QPushButton::clicked, this, &enterceipt::Command10_Click);
    connect(Command9, &QPushButton::clicked, this, &enterceipt::Command9_Click);
    connect(driverbutt, &QPushButton::clicked, this, &enterceipt::driverbutt_Click);
    for (int i = 0; i < int(takebutt.size()); ++i)
        connect(takebutt[i], &QPushButton::clicked, this, [this, i] { takebutt_Click(i); });
    connect(orderbutt, &QPushButton::clicked, this, &enterceipt::orderbutt_Click);
    connect(savebutt, &QPushButton::clicked, this, &enterceipt::savebutt_Click);
    connect(hidbutt, &QPushButton::clicked, this, &enterceipt::hidbutt_Click);
    connect(tacustid, &QLineEdit::returnPressed, this, &enterceipt::tacustid_Enter);
    connect(custcombo, &QComboBox::activated, this, [this] { custcombo_Click(); });
    connect(taname, &QLineEdit::textChanged, this, &enterceipt::taname_Change);
    new PanelEvents(*this);
}

}  // namespace tillora::orderentry
