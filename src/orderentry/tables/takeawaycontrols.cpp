// The order entry screen's controls for orders without a table: the "Home Delivery" button,
// the commands of the take-away frame beside its order buttons, and the delivery customer
// panel over those buttons; and the touches of the customer box.
#include <QEvent>
#include <QFocusEvent>

#include "common/forms/build.h"
#include "orderentry/enterceipt.h"
#include "orderentry/orderrows.h"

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

// A box of several lines that takes no more than the field holds.
void limitLength(QPlainTextEdit* box) {
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        const QString text = box->toPlainText();
        if (text.size() <= kMostNoteLength) return;
        box->setPlainText(text.left(kMostNoteLength));
        box->moveCursor(QTextCursor::End);
    });
}

using forms::bold;
using forms::Kind;
using forms::pt;
using forms::slot;

using rows::button;
using rows::kStripLeft;
using rows::kStripWide;

// What the member types in the delivery customer panel.
constexpr forms::Control field(Kind kind, const char* name, Twips rect, forms::Fill fill,
                               unsigned flags = 0) {
    return rows::control(kind, name, rect, pt(11), fill, "hdframe", "", flags);
}
// A caption of the panel, wrapping onto more lines where it needs them.
constexpr forms::Control caption(const char* text, Twips rect) {
    return rows::control(Kind::Label, "", rect, bold(9), nullptr, "hdframe", text, forms::Wrap);
}
constexpr forms::Control option(const char* name, const char* text, Twips rect, forms::Fill fill) {
    return rows::control(Kind::Option, name, rect, bold(10), fill, "hdframe", text);
}

}  // namespace

// The take-away and delivery controls made after the take-away frame and the split bills'
// list, in the order they are made.
forms::Table enterceipt::takeawayRows() {
    using E = enterceipt;
    static constexpr forms::Control kRows[] = {
        // Beneath the quick sale and the take-out button.
        button("Command8", "Home Delivery", {60, 7980, 2370, 960}, slot<&E::Command8>),

        // The take-away frame: its commands in the strip beside the order buttons, the drivers'
        // view and the driver list beneath them.
        button("Command10", "Create New Order", {kStripLeft, 2520, kStripWide, 1815},
               slot<&E::Command10>, 10, "takeframe"),
        button("Command9", "HIDE", {kStripLeft, 4440, kStripWide, 1215}, slot<&E::Command9>, 10,
               "takeframe"),
        button("addrebutt", "Address is printed on bill (click on order and print bill)",
               {kStripLeft, 5760, kStripWide, 3000}, slot<&E::addrebutt>, 10, "takeframe"),
        // Its place as it has always been; the face yellow.
        {.kind = Kind::Button,
         .name = "driverbutt",
         .rect = {1800, 10920, 1815, 615},
         .caption = "View Orders/Google Map",
         .font = bold(9),
         .flags = forms::Exact | forms::Hidden | forms::Face,
         .back = forms::rgb(255, 255, 0),
         .parent = "takeframe",
         .slot = slot<&E::driverbutt>},
        {.kind = Kind::Combo,
         .name = "drivelist",
         .rect = {3720, 10860, 2415, 600},  // clear of the display's bottom edge
         .font = pt(10),
         .flags = forms::Editable,
         .parent = "takeframe",
         .slot = slot<&E::drivelist>},

        // The delivery customer panel.
        caption("Enter Caller ID (customer Phone Number) or select Customer from List",
                {120, 300, 5655, 480}),
        field(Kind::Box, "tacustid", {120, 810, 2700, 600}, slot<&E::tacustid>),
        field(Kind::Combo, "custcombo", {2940, 810, 2835, 600}, slot<&E::custcombo>,
              forms::Editable),
        caption("Customer Name", {120, 1500, 5655, 300}),
        field(Kind::Box, "taname", {120, 1800, 5655, 600}, slot<&E::taname>),
        caption("Customer Street and House Number", {120, 2490, 5655, 300}),
        field(Kind::Notes, "tastreet", {120, 2790, 5655, 960}, slot<&E::tastreet>),
        caption("Customer Suburb", {120, 3840, 2700, 300}),
        field(Kind::Box, "tasuburb", {120, 4140, 2700, 600}, slot<&E::tasuburb>),
        caption("Customer Phone", {2940, 3840, 2835, 300}),
        field(Kind::Box, "taphone", {2940, 4140, 2835, 600}, slot<&E::taphone>),
        caption("Location comment for driver", {120, 4830, 5655, 300}),
        field(Kind::Notes, "tacomment", {120, 5130, 5655, 960}, slot<&E::tacomment>),
        caption("Payment Type", {120, 6180, 5655, 300}),
        option("tacash", "Cash-Driver collects", {120, 6480, 5655, 720}, slot<&E::tacash>),
        option("tacard", "Other - Payment over Phone", {120, 7200, 5655, 720}, slot<&E::tacard>),
        button("savebutt", "Save Customer info", {120, 8040, 1800, 960}, slot<&E::savebutt>, 10,
               "hdframe"),
        button("orderbutt", "Create Order", {2040, 8040, 1800, 960}, slot<&E::orderbutt>, 10,
               "hdframe"),
        button("hidbutt", "Cancel", {3960, 8040, 1815, 960}, slot<&E::hidbutt>, 10, "hdframe"),
        caption("Select Drivers from View Orderes/Google Map", {120, 9015, 3600, 960}),
    };
    return kRows;
}

void enterceipt::prepareTakeaway() {
    drivelist->setEditText(QStringLiteral("Select a Driver"));
    custcombo->setInsertPolicy(QComboBox::NoInsert);  // typing changes its text alone
    limitLength(tastreet);
    limitLength(tacomment);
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
