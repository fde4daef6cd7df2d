// The clock-in pad: the keypad, the manager panel, the period written and the receipt cut.
#include "staff/clockin.h"

#include <QIntValidator>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/devices/deviceerror.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/forms/controls.h"
#include "common/locale/locale.h"
#include "preferences/rules/snapshot.h"
#include "staff/padlayout.h"
#include "staff/rules/pincode.h"
#include "startup/splash.h"

namespace tillora::staff {

namespace {

using namespace pad;

const QString kEmpty = QStringLiteral("Please enter a valid Pincode, thank you");
const QString kInvalid = QStringLiteral("You have entered an invalid Pincode, please try again");

}  // namespace

clockin::clockin() : forms::Form(QStringLiteral("clockin")) {}

QSize clockin::designSize() const {
    return kSize;
}

forms::Table clockin::controls() {
    using forms::slot;
    // Static, so the rows are built once and outlive the call that hands out the table.
    static constexpr forms::Control kControls[] = {
        outlineRow(slot<&clockin::outline>),
        headingRow("CLOCK IN", slot<&clockin::Label5>),
        keypadRow(slot<&clockin::Frame1>),
        digitsRow(slot<&clockin::pibutt>),
        keyRow("pibutt_10", 10, "Clear", forms::slotAt<&clockin::pibutt, 10>),
        keyRow("pibutt_11", 11, "Cancel", forms::slotAt<&clockin::pibutt, 11>),
        pincodeRow("pincode", slot<&clockin::pincode>),
        okRow("okbutt", kOk, "Frame1", slot<&clockin::okbutt>),
        headRow("Ensure the clock - in time is correct and select the\nrequired Staff member",
                slot<&clockin::head>),
        membersRow(slot<&clockin::stafflist>),
        timeLabelRow("Clock in Time", 0, slot<&clockin::timel>),
        timeBox("hourtext", kHourLeft, slot<&clockin::hourtext>),
        timeStep("uphour", upAt(kHourSteps), "+", slot<&clockin::uphour>),
        timeStep("downhour", downAt(kHourSteps), "-", slot<&clockin::downhour>),
        colonRow(slot<&clockin::Label6>),
        timeBox("minutetext", kMinuteLeft, slot<&clockin::minutetext>),
        timeStep("upminute", upAt(kMinuteSteps), "+", slot<&clockin::upminute>),
        timeStep("downminute", downAt(kMinuteSteps), "-", slot<&clockin::downminute>),
        cancelRow("Cancel", slot<&clockin::Command1>),
    };
    return kControls;
}

void clockin::createControls(QWidget* w) {
    // Must come first: build fills the control pointers through the slots of the table, and every
    // line below uses them.
    forms::build(w, controls(), *this);
    outline->setLineWidth(2);  // two pixels wide: a row does not give a line its width
    for (int i = 0; i < 12; ++i)
        connect(pibutt[i], &QPushButton::clicked, this, [this, i] { pibutt_Click(i); });
    connect(okbutt, &QPushButton::clicked, this, &clockin::okbutt_Click);
    // Enter goes straight to check. It passes by okbutt_Click, and with it the test for an empty
    // box and the hiding of the keypad.
    connect(pincode, &QLineEdit::returnPressed, this, &clockin::pincode_KeyPress);
    // The signal gives an item, but the handler needs its row, because members is looked up by
    // position.
    connect(stafflist, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { stafflist_Click(stafflist->row(item)); });
    connect(uphour, &QPushButton::clicked, this, &clockin::uphour_Click);
    connect(downhour, &QPushButton::clicked, this, &clockin::downhour_Click);
    connect(upminute, &QPushButton::clicked, this, &clockin::upminute_Click);
    connect(downminute, &QPushButton::clicked, this, &clockin::downminute_Click);
    connect(Command1, &QPushButton::clicked, this, &clockin::Command1_Click);

    // The heading's two lines stand whole, with nothing to scroll.
    head->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    head->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A pincode is never shown, and is held no longer than any pincode can be.
    forms::maskWith(pincode, u'*');
    // The limit also holds for setText, so digits added by the keypad are cut at the same length
    // as typed ones.
    pincode->setMaxLength(kLongestPincode);
    // The time boxes hold a time of day, whatever is typed into them.
    hourtext->setValidator(new QIntValidator(0, 23, hourtext));
    // A validator lets a box be left empty and does not check setText. That is why stafflist_Click
    // still tests both boxes through correctedTime before it uses them.
    minutetext->setValidator(new QIntValidator(0, 59, minutetext));
}

// Brings the pad back to an empty keypad at each activation, so no pincode or list of members
// carries over from the last showing. The mode flag temp is not touched here; formDeactivate and
// formUnload clear it.
void clockin::formActivate() {
    ntext.clear();
    pincode->clear();
    loctimein.clear();
    locdatein.clear();
    showkeypad();
    // The manager starts from the present time and corrects it. The numbers are written without
    // padding: at 09:05 the boxes read 9 and 5.
    const QTime now = clock::time();
    hourtext->setText(QString::number(now.hour()));
    minutetext->setText(QString::number(now.minute()));
    stafflist->clear();
    members.clear();
    showpanel(false);
}

void clockin::formDeactivate() {
    // Hidden here by name, because showpanel(false) leaves this label as it is.
    timel->setVisible(false);
    for (QWidget* c : {static_cast<QWidget*>(hourtext), static_cast<QWidget*>(minutetext),
                       static_cast<QWidget*>(Label6), static_cast<QWidget*>(head)})
        c->setVisible(false);
    stafflist->clear();
    members.clear();
    stafflist->setVisible(false);
    // Ends the manager mode. While temp stays true, check returns before it clocks anyone in.
    temp = false;
}

// Clears plain fields only and touches no control, since the controls go with the unload.
void clockin::formUnload() {
    ntext.clear();
    tid = 0;
    namein.clear();
    temp = false;
    loctimein.clear();
    locdatein.clear();
    members.clear();
}

void clockin::showkeypad() {
    Frame1->setVisible(true);
    pincode->setFocus();
}

// The manager panel's controls; the time's label is shown with them and left as it is when
// they go.
void clockin::showpanel(bool shown) {
    // The pointers have different widget types. The casts give the braced list the single element
    // type it needs.
    for (QWidget* c : {static_cast<QWidget*>(head), static_cast<QWidget*>(stafflist),
                       static_cast<QWidget*>(hourtext), static_cast<QWidget*>(minutetext),
                       static_cast<QWidget*>(Label6), static_cast<QWidget*>(uphour),
                       static_cast<QWidget*>(downhour), static_cast<QWidget*>(upminute),
                       static_cast<QWidget*>(downminute)})
        c->setVisible(shown);
    if (shown) timel->setVisible(true);
}

// Keys 0 to 9 add a digit, so index 0 adds "1" and index 9 adds "0". Any index outside 0 to 11
// does nothing. Focus returns to the box after a digit or Clear, so the physical keyboard and
// Enter go on working.
void clockin::pibutt_Click(int index) {
    if (index >= 0 && index <= 9) {
        pincode->setText(pincode->text() + QString::fromLatin1(kKeys[index]));
        pincode->setFocus();
    } else if (index == 10) {
        pincode->clear();
        pincode->setFocus();
    } else if (index == 11) {
        Command1_Click();
    }
}

void clockin::pincode_KeyPress() {
    check();
}

void clockin::okbutt_Click() {
    // Hidden before the check. The paths that ask for another pincode bring it back through
    // showkeypad; for a manager it stays hidden beneath the panel.
    Frame1->setVisible(false);
    if (pincode->text().isEmpty()) {
        dialogs::msgBox(kEmpty, dialogs::Icon::Information);
        showkeypad();
        return;
    }
    check();
}

// The list and members come from one read and in one order, so row 2 of the list is members[2].
// stafflist_Click depends on this: change both together or neither. A DbError is left to the
// caller.
void clockin::fillstafflist() {
    stafflist->clear();
    members = staffMembers(app::sharedDatabase());
    for (const Member& m : members) stafflist->addItem(m.name);
}

// Looks up the pincode and chooses between two paths. A manager opens the panel and nothing is
// written until a member is picked there. Any other member is clocked in at once through
// clockmein.
void clockin::check() {
    std::optional<Member> found;
    try {
        // Both reads share one try block, so a failure in either returns to the keypad before
        // found is used.
        fillstafflist();
        found = memberFor(app::sharedDatabase(), pincode->text());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        showkeypad();
        return;
    }
    if (found) {
        ntext = found->name;
        tid = found->pincode;
        // The manager becomes the first namein; picking a row in the list replaces it.
        if (found->manager) {
            temp = true;
            namein = found->name;
            showpanel(true);
        }
    }
    // Tests the mode and not the member just found. With the panel already open, another pincode
    // therefore clocks nobody in, even a valid one of a member who is no manager.
    if (temp) return;
    if (!found) {
        dialogs::msgBox(kInvalid, dialogs::Icon::Information);
        // fillstafflist has already run for this attempt, so the names are taken out again before
        // the next try.
        stafflist->clear();
        members.clear();
        showkeypad();
        pincode->clear();
        pincode->setFocus();
        return;
    }
    // The clock is read at this moment. The hour and minute boxes count only for a manager's pick.
    loctimein = clockTime(clock::time());
    locdatein = locale::shortDate(clock::today());
    clockmein({tid, ntext, loctimein, locdatein}, NameMatch::Exact);
}

void clockin::stafflist_Click(int row) {
    // Clicks count only in manager mode. QListWidget::row gives -1 for an item it does not hold,
    // and the upper bound protects the lookup in members below.
    if (!temp || row < 0 || row >= members.size()) return;
    Frame1->setVisible(false);
    namein = stafflist->item(row)->text();
    // Taken by position and not by name, so two members with the same name still give their own
    // pincodes.
    const qlonglong chosen = members[row].pincode;
    // A box left empty or holding no hour or minute is refused, never read as 00.
    const std::optional<QString> typed = correctedTime(hourtext->text(), minutetext->text());
    // Nothing is written yet and the panel stays open, so the manager can correct the boxes and
    // click the name again.
    if (!typed) {
        dialogs::msgBox(QStringLiteral("The time you have entered is invalid"),
                        dialogs::Icon::Exclamation);
        return;
    }
    const QString& corrected = *typed;
    if (dialogs::msgBox(QStringLiteral("Are you sure you want to Clock in.....") + namein +
                            QStringLiteral(" at:") + corrected,
                        dialogs::Icon::Question, dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    // The manager can change the time but not the day: the period is always dated today.
    clockmein({chosen, namein, corrected, locale::shortDate(clock::today())}, NameMatch::Caseless);
}

// Shared by both paths. A written period leads to the receipt, one already open leads to the
// notice, and both then close the screen.
void clockin::clockmein(const ClockIn& period, NameMatch match) {
    ClockInResult result;
    try {
        db::Database shared = app::sharedDatabase();
        result = clockIn(shared, period, match);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // Not a failure: the member already has a period open, and result.open supplies the details
    // for the notice.
    if (!result.written) {
        dialogs::msgBox(alreadyClockedIn(period.staffname, result.open),
                        dialogs::Icon::Information);
        stafflist->clear();
        members.clear();
        pincode->clear();
        closetostart();
        return;
    }
    // receipt handles its own database and printer errors, so a lost receipt does not keep the
    // screen from closing.
    receipt(period);
    closetostart();
}

void clockin::receipt(const ClockIn& period) {
    const startup::splash& start = forms::instance<startup::splash>();
    try {
        // The station's settings are read again just before printing, so the receipt goes to the
        // bill printer set now. A failure here costs only the receipt.
        preferences::settings().reloadStation(app::localDatabase());
        printClockInReceipt(preferences::settings().station().billprinter, period,
                            {start.partcut, start.fullcut, start.cutport});
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    } catch (const devices::DeviceError& e) {
        // The period is written: the member is clocked in without a receipt.
        dialogs::unableToComplete(e.description());
    }
}

void clockin::closetostart() {
    // unload clears the working state through formUnload before the start screen comes up. Cancel
    // unloads too, but does not ask for the start screen.
    unload();
    forms::instance<startup::splash>().show();
}

void clockin::adjust(QLineEdit* box, int (*step)(int, int), int by) {
    // The step function alone decides the new value, limits included, because setText is not
    // checked by the validator. With 9 in the hour box, the plus key calls stepHour(9, 1).
    box->setText(QString::number(step(int(format::val(box->text())), by)));
}

void clockin::uphour_Click() {
    adjust(hourtext, stepHour, 1);
}
void clockin::downhour_Click() {
    adjust(hourtext, stepHour, -1);
}
void clockin::upminute_Click() {
    adjust(minutetext, stepMinute, 1);
}
void clockin::downminute_Click() {
    adjust(minutetext, stepMinute, -1);
}

void clockin::Command1_Click() {
    unload();
}

}  // namespace tillora::staff
