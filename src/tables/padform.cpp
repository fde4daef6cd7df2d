// The waiter's pincode pad: in the "service" mode the pincode names the waiter who takes the
// bill on the order entry screen (a clocked-in waiter, or one who may be without a clock-in);
// in the "tables" mode it admits a manager to the table plan designer.
#include "tables/padform.h"
#include "common/forms/controls.h"

#include <QEvent>
#include <QPalette>

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"
#include "staff/rules/pincode.h"
#include "tables/rules/billnumber.h"
#include "tables/seltable.h"
#include "tables/tables.h"

namespace tillora::tables {

namespace {

using orderentry::enterceipt;

// The two modes `ortext` can hold. They are compared as exact text, so with any other content
// neither OK nor Enter does anything.
const QString kService = QStringLiteral("service");
const QString kTables = QStringLiteral("tables");
const QString kInvalid = QStringLiteral("The Pincode you have entered is invalid");
const QString kClockIn = QStringLiteral("You must Clock in first, Thank you");
// The lowest access code that counts as a manager. A member whose code reads 3 goes through the
// clock-in check and is refused the designer; one whose code reads 4 or more skips the first and
// passes the second.
constexpr int kManager = 4;

// The place and size the pad has always had on the screen, in twips.
constexpr QPoint kPlace{5580, 1110};
constexpr QSize kSize{3870, 6105};

// Three keys across, four rows: 0 1 2 / 3 4 5 / 6 7 8 / 9 Clear Cancel.
constexpr int kKeyLeft = 90;
constexpr int kKeyTop = 690;
constexpr int kKeyWidth = 1180;
constexpr int kKeyHeight = 870;
constexpr int kGap = 60;
// Position 4 is column 1 of row 1: left 90 + 1240 = 1330, top 690 + 930 = 1620. Position 10,
// Clear, falls in column 1 of row 3 and ends at 3480 + 870 = 4350, which leaves 90 twips above the
// entry box.
constexpr forms::Twips keyPlace(int position) {
    return {kKeyLeft + (kKeyWidth + kGap) * (position % 3),
            kKeyTop + (kKeyHeight + kGap) * (position / 3), kKeyWidth, kKeyHeight};
}
constexpr int kFullWidth = 3 * kKeyWidth + 2 * kGap;
constexpr const char* kDigitKeys[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// The message of the "tables" mode: a heading, a rule of 27 equals signs, the text.
QString planMessage(const QString& text) {
    return format::lines({QStringLiteral("Message"), QString(27, u'='), text});
}

enterceipt& orderscreen() {
    return forms::loaded<enterceipt>();
}

}  // namespace

padform::padform() : forms::Form(QStringLiteral("padform")) {}

QSize padform::designSize() const {
    return kSize;
}

std::optional<QPoint> padform::designPosition() const {
    return kPlace;
}

// The pad's controls, in the order they are made. The keys paint their face only: around it
// the pad's blue.
forms::Table padform::controls() {
    using forms::bold;
    using forms::Kind;
    using forms::rgb;
    using forms::slot;
    constexpr forms::Colour kWhite = rgb(255, 255, 255);
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Label,
         .name = "Label1",
         .rect = {kKeyLeft, 90, kFullWidth, 540},
         .caption = "Please enter your pincode and press ENTER",
         .font = bold(10),
         .flags = forms::Wrap,
         .fore = kWhite,
         .align = Qt::AlignCenter,
         .slot = slot<&padform::Label1>},
        // The digits in their order, "Clear" after the 9; OK across the foot of the pad.
        {.kind = Kind::Button,
         .name = "Command1",
         .font = bold(18),
         .flags = forms::Face | forms::AutoFill,
         .back = kWhite,
         .slot = slot<&padform::Command1>,
         .count = 10,
         .at = keyPlace,
         .captionOf = [](int i) { return kDigitKeys[i]; }},
        {.kind = Kind::Button,
         .name = "Command1_10",
         .rect = {kKeyLeft, 5130, kFullWidth, 840},
         .caption = "OK",
         .font = bold(12),
         .flags = forms::Face | forms::AutoFill,
         .back = rgb(0, 255, 0),
         .slot = forms::slotAt<&padform::Command1, 10>},
        {.kind = Kind::Button,
         .name = "Command1_11",
         .rect = keyPlace(10),
         .caption = "Clear",
         .font = bold(12),
         .flags = forms::Face | forms::AutoFill,
         .back = kWhite,
         .slot = forms::slotAt<&padform::Command1, 11>},
        {.kind = Kind::Button,
         .name = "canbutt",
         .rect = keyPlace(11),
         .caption = "Cancel",
         .font = bold(12),
         .slot = slot<&padform::canbutt>},
        {.kind = Kind::Box,
         .name = "hand",
         .rect = {kKeyLeft, 4440, kFullWidth, 600},
         .font = bold(16),
         .flags = forms::Password,
         .align = Qt::AlignCenter,
         .slot = slot<&padform::hand>},
        {.kind = Kind::Hidden, .name = "ortext", .slot = slot<&padform::ortext>},
    };
    return kControls;
}

void padform::createControls(QWidget* w) {
    w->setAutoFillBackground(true);
    QPalette blue = w->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    w->setPalette(blue);
    // The build fills the members through their slots, so it comes before the connections and the
    // settings on `hand`, which use them at once.
    forms::build(w, controls(), *this);
    // `i` is captured by value, so each key reports its own place: the digits are filled from one
    // row of the table, OK and Clear into 10 and 11 by rows of their own.
    for (int i = 0; i < 12; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(canbutt, &QPushButton::clicked, this, &padform::canbutt_Click);

    // A pincode shows as one "#" a digit.
    forms::maskWith(hand, u'#');
    hand->setMaxLength(kDigits);
    hand->installEventFilter(this);
    connect(hand, &QLineEdit::returnPressed, this, &padform::hand_KeyPress);
}

void padform::formActivate() {
    hand->setFocus();
}

// The cursor moves without marking, which also drops a selection: a digit typed over a marked
// entry adds to it instead of replacing it. The event itself goes on to the base class.
bool padform::eventFilter(QObject* watched, QEvent* event) {
    // Every key typed goes to the end of the entry.
    if (forms::isControl(watched, hand) && event->type() == QEvent::KeyPress) hand->end(false);
    return forms::Form::eventFilter(watched, event);
}

void padform::Command1_Click(int index) {
    if (index >= 0 && index <= 9) {
        // The limit holds for the touch keys too: 12345 and a 6 give 123456, and a further 7
        // changes nothing. The digit is put at the end wherever the cursor stands.
        if (hand->text().size() < kDigits) hand->setText(hand->text() + QString::number(index));
        hand->setFocus();
    } else if (index == 10) {
        confirm();
    } else if (index == 11) {
        hand->clear();
        hand->setFocus();
    }
}

void padform::hand_KeyPress() {
    if (ortext->text() == kService) confirm();
}

// Both modes lead back to the table plan. In the "tables" mode its window is enabled before it is
// shown, so that it can be used again; in the "service" mode its state is left alone.
void padform::canbutt_Click() {
    seltable& plan = forms::instance<seltable>();
    if (ortext->text() == kTables) plan.window()->setEnabled(true);
    hide();
    plan.show();
    unload();
}

void padform::confirm() {
    if (ortext->text() == kService)
        confirmservice();
    else if (ortext->text() == kTables)
        confirmtables();
}

void padform::closepad() {
    hand->clear();
    hide();
}

// The name is set first so that the saves below include it. `billno` saves only when it draws a
// number; the last save is what stores the name on a bill that already had one.
void padform::takebill(const QString& name) {
    orderscreen().setserver(name);
    billno();
    orderscreen().savebill();
}

void padform::billno() {
    enterceipt& s = orderscreen();
    for (auto& key : s.numkeys) key->setVisible(false);
    if (format::val(s.openbill().header().billno) > 0) return;  // the bill has its number
    // The counter is committed before the bill is saved, so a failed save skips a number instead
    // of giving it out twice.
    s.setbillno(QString::number(nextBillNumber(app::sharedDatabase())));
    s.savebill();
}

// Takes the typed pincode to a waiter by one of two routes. A waiter with an open timesheet period
// takes the bill under the name in that period. A manager, or a waiter the settings allow to be
// without a clock-in, goes through the login at the end, which also sets `globpin` and shows the
// order screen.
void padform::confirmservice() {
    const QString entry = hand->text().trimmed();
    if (entry.isEmpty()) {
        hand->setFocus();
        return;
    }
    try {
        const db::Database shared = app::sharedDatabase();
        const std::optional<db::Recordset> member = staff::memberByPincode(shared, entry);
        if (!member) {
            dialogs::msgBox(kInvalid, dialogs::Icon::Critical);
            return;
        }
        // A manager needs no clock-in; a waiter is clocked in, or may be without.
        if (format::leadingDigits(member->text(QStringLiteral("accesscode"))) < kManager) {
            // A `dateout` of '0' marks a period not yet closed, and the oldest such row counts. It
            // is looked up by the pincode as the member's row holds it, not by the text typed.
            const db::Recordset period = db::Recordset::select(
                shared,
                QStringLiteral("SELECT staffname, datein FROM timesheet WHERE staffid = ? AND "
                               "dateout = '0' ORDER BY rowid LIMIT 1"),
                {member->value(QStringLiteral("pincode"))});
            if (!period.isEmpty()) {
                if (period.text(QStringLiteral("datein")) == QLatin1String("0")) {
                    dialogs::msgBox(kClockIn, dialogs::Icon::Critical);
                    closepad();
                    return;
                }
                takebill(period.text(QStringLiteral("staffname")));
                closepad();
                return;
            }
            // The settings are read again from the shared database, so a change made at another
            // workstation counts for this very entry.
            const preferences::RowRead setup = preferences::settings().reloadBusiness(shared);
            setup.requireRow();
            setup.require({"Nodes", "autoclock"});
            const preferences::BusinessSettings& options = preferences::settings().business();
            const bool clocking = !options.nodes;
            // The waiter is turned away only when both settings are off: with `nodes` or
            // `autoclock` on, the login below goes ahead.
            if (clocking && !options.autoclock) {
                dialogs::msgBox(
                    kClockIn + QStringLiteral(" - or have entered an incorrect Pincode"),
                    dialogs::Icon::Critical);
                closepad();
                return;
            }
        }
        // The login: the pincode is handed over before the name, whose change may clock the
        // waiter in under it.
        const std::optional<db::Recordset> login = staff::memberByPincode(shared, entry);
        // The member is looked up a second time, so one removed since the first lookup ends here,
        // before the bill is touched.
        if (!login) {
            dialogs::msgBox(QStringLiteral("Sorry, but no Staffname with this pin can be located"),
                            dialogs::Icon::Exclamation);
            closepad();
            return;
        }
        orderscreen().globpin = login->number(QStringLiteral("pincode"));
        takebill(login->text(QStringLiteral("staffname")));
        orderscreen().show();
        closepad();
    } catch (const db::DbError& e) {
        // The pad keeps its entry, so OK can be pressed again once the database answers.
        dialogs::msgBox(e.description());
    }
}

// Refusals here empty the entry but leave the pad up for another try; only a manager's pincode
// closes it.
void padform::confirmtables() {
    const QString entry = hand->text().trimmed();
    if (entry.isEmpty()) {
        hand->setFocus();
        return;
    }
    try {
        const std::optional<db::Recordset> member =
            staff::memberByPincode(app::sharedDatabase(), entry);
        if (!member) {
            dialogs::msgBox(planMessage(kInvalid), dialogs::Icon::Critical);
            hand->clear();
            return;
        }
        if (format::leadingDigits(member->text(QStringLiteral("accesscode"))) < kManager) {
            dialogs::msgBox(
                planMessage(QStringLiteral("You are not authorised to alter the Table Plan Setup")),
                dialogs::Icon::Critical);
            hand->clear();
            return;
        }
        hand->clear();
        forms::instance<tables>().show();
        hide();
        forms::instance<seltable>().window()->setEnabled(true);
    } catch (const db::DbError& e) {
        dialogs::msgBox(e.description());
    }
}

}  // namespace tillora::tables
