// The clock-out pad: the keypad, the manager's list and time, the shift report, the period and
// the takings closed as one, the receipt and the hand-over of the unpaid tables.
#include "staff/clockout.h"

#include <QIntValidator>
#include <algorithm>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/db/recordset.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/format/messagetext.h"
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

const QString kWaiterPrompt = QStringLiteral("Select a new Waiter for your tables/checks");

// The hand-over frame over the pad and the panel, its contents one under the other.
constexpr forms::Twips kSwap{240, 840, 5520, 7380};
// Builds one text row of the hand-over frame. The width of 5280 leaves 120 on either side of the
// frame's 5520. The slot is left out, because each label is an element of an array and its row
// sets its own.
constexpr forms::Control swapLabel(const char* name, int top, const char* text) {
    return {.kind = forms::Kind::Label,
            .name = name,
            .rect = {120, top, 5280, 1200},
            .caption = text,
            .font = forms::bold(12),
            .flags = forms::Wrap,
            .align = Qt::AlignCenter,
            .parent = "swapframe"};
}

void tell(const QString& text, dialogs::Icon icon = dialogs::Icon::Information) {
    dialogs::msgBox(text, icon);
}

// Only Yes confirms; every other answer stops the action that asked.
bool confirmed(const QString& question) {
    return dialogs::msgBox(question, dialogs::Icon::Question, dialogs::Buttons::YesNo) ==
           dialogs::Answer::Yes;
}

// Used when clockedIn cannot turn the stored text into a date and time. Both clock-out paths show
// it and return before close, which is what makes its last words true.
QString unreadableClockIn(const OpenRow& row) {
    return row.staffname + QStringLiteral(" clocked in at ") + row.timein + QStringLiteral(" on ") +
           row.datein +
           QStringLiteral(", which is not a date and time: this clock-out recorded nothing.");
}

// Runs work on the shared database; false, having told the failure, when it failed.
template <class Work>
bool onShared(Work&& work) {
    // Work hands its results back through variables it captures. When this returns false they may
    // still be unset, so callers must leave without using them. Only DbError is caught here; other
    // exceptions pass on to the caller.
    try {
        db::Database shared = app::sharedDatabase();
        work(shared);
        return true;
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return false;
    }
}

// The hour or the minute a box holds: a whole number from 0 to `top`.
std::optional<int> timePart(const QString& text, int top) {
    // toInt fails on an empty text and on one such as "7x", while spaces around the number are
    // trimmed away. With top at 23, " 7 " gives 7 and "24" gives nothing.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 0 || value > top) return std::nullopt;
    return value;
}

}  // namespace

clockout::clockout() : forms::Form(QStringLiteral("clockout")) {}

QSize clockout::designSize() const {
    return kSize;
}

forms::Table clockout::controls() {
    using forms::Kind;
    using forms::slot;
    // Static, so the rows outlive the call that returns the table.
    static constexpr forms::Control kControls[] = {
        outlineRow(slot<&clockout::outline>),
        headingRow("CLOCK OUT", slot<&clockout::Label5>),
        keypadRow(slot<&clockout::Frame1>),
        digitsRow(slot<&clockout::pibutt>),
        keyRow("pibutt_10", 10, "Clear", forms::slotAt<&clockout::pibutt, 10>),
        keyRow("pibutt_11", 11, "Cancel", forms::slotAt<&clockout::pibutt, 11>),
        pincodeRow("pin", slot<&clockout::pin>),
        okRow("okbutt", kOk, "Frame1", slot<&clockout::okbutt>),
        headRow("Ensure the clock - in time is correct and select the \nrequired Staff member",
                slot<&clockout::head>),
        membersRow(slot<&clockout::stafflist>),
        timeLabelRow("Clock out Time", forms::Hidden, slot<&clockout::timel>),
        timeBox("hourtext", kHourLeft, slot<&clockout::hourtext>),
        timeStep("uphour", upAt(kHourSteps), "+", slot<&clockout::uphour>),
        timeStep("downhour", downAt(kHourSteps), "_", slot<&clockout::downhour>),
        colonRow(slot<&clockout::Label6>),
        timeBox("minutetext", kMinuteLeft, slot<&clockout::minutetext>),
        timeStep("upminute", upAt(kMinuteSteps), "+", slot<&clockout::upminute>),
        timeStep("downminute", downAt(kMinuteSteps), "-", slot<&clockout::downminute>),
        cancelRow("CANCEL", slot<&clockout::Command1>),
        // The clock-out as the screen holds it.
        {.kind = Kind::Label,
         .name = "locdateout",
         .flags = forms::Unplaced | forms::Hidden,
         .slot = slot<&clockout::locdateout>},
        {.kind = Kind::Hidden, .name = "loctimeout", .slot = slot<&clockout::loctimeout>},
        {.kind = Kind::Hidden, .name = "inname", .slot = slot<&clockout::inname>},
        {.kind = Kind::Hidden, .name = "fromtext", .slot = slot<&clockout::fromtext>},
        {.kind = Kind::Hidden, .name = "totext", .slot = slot<&clockout::totext>},
        // The hand-over of the unpaid tables.
        {.kind = Kind::Frame,
         .name = "swapframe",
         .rect = kSwap,
         .flags = forms::Hidden,
         .slot = slot<&clockout::swapframe>},
        [] {
            // A row made by swapLabel still needs its slot. The lambda, run on the spot, sets it
            // while the table stays a constant expression. At 120 with a height of 1200 this label
            // ends at 1320, which leaves 120 before the next one at 1440.
            forms::Control row = swapLabel(
                "Label10_0", 120, "You have clocked out,but still have tables/checks open");
            row.slot = forms::slotAt<&clockout::Label10, 0>;
            return row;
        }(),
        [] {
            forms::Control row = swapLabel(
                "Label10_1", 1440, "You must assign a new server/waiter to your tables/checks");
            row.slot = forms::slotAt<&clockout::Label10, 1>;
            return row;
        }(),
        {.kind = Kind::Combo,
         .name = "selstaff",
         .rect = {120, 2880, 5280, 780},
         .font = forms::bold(10),
         .parent = "swapframe",
         .slot = slot<&clockout::selstaff>},
        okRow("selok", {120, 3900, 5280, 900}, "swapframe", slot<&clockout::selok>),
    };
    return kControls;
}

void clockout::createControls(QWidget* w) {
    // Must run before the rest: the connections and settings below use the pointers that build
    // fills.
    forms::build(w, controls(), *this);
    w->setWindowTitle(QStringLiteral("KEL CLOCK OUT"));
    outline->setLineWidth(2);  // two pixels wide: a row does not give a line its width
    for (int i = 0; i < 12; ++i)
        connect(pibutt[i], &QPushButton::clicked, this, [this, i] { pibutt_Click(i); });
    connect(okbutt, &QPushButton::clicked, this, &clockout::okbutt_Click);
    connect(pin, &QLineEdit::returnPressed, this, &clockout::pin_KeyPress);
    connect(stafflist, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { stafflist_Click(stafflist->row(item)); });
    connect(uphour, &QPushButton::clicked, this, &clockout::uphour_Click);
    connect(downhour, &QPushButton::clicked, this, &clockout::downhour_Click);
    connect(upminute, &QPushButton::clicked, this, &clockout::upminute_Click);
    connect(downminute, &QPushButton::clicked, this, &clockout::downminute_Click);
    connect(Command1, &QPushButton::clicked, this, &clockout::Command1_Click);
    connect(selok, &QPushButton::clicked, this, &clockout::selok_Click);

    head->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    head->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A pincode is never shown, and is held no longer than any pincode can be.
    forms::maskWith(pin, u'*');
    // Holds for setText as well, so the keypad cannot grow the pin past this length.
    pin->setMaxLength(kLongestPincode);
    // The validators limit typing but still let a box be left empty, so stafflist_Click reads both
    // through timePart before it trusts them.
    hourtext->setValidator(new QIntValidator(0, 23, hourtext));
    minutetext->setValidator(new QIntValidator(0, 59, minutetext));
    // The new waiter is one of the list: nothing else can be typed.
    selstaff->setPlaceholderText(kWaiterPrompt);
}

void clockout::formLoad() {
    // Selected silently: the activation that shows the pad selects it again and tells of a
    // printer that is not installed, once for each showing.
    findbillprinter(false);
    // The start screen is brought up when it is not showing. Later steps also use this instance,
    // for the cutter settings and for disclockin.
    startup::splash& start = forms::instance<startup::splash>();
    if (!start.isVisible()) start.show();
}

// Makes the pad ready for the next member: keypad shown, pin empty, panel hidden, date and time
// set from the clock. Returning early during a hand-over also keeps staffname_ and the list of
// waiters, which selok_Click still needs.
void clockout::formActivate() {
    // A hand-over still to be done keeps its frame until a waiter takes the tables.
    if (swapframe->isVisible()) return;
    showkeypad();
    pin->clear();
    const QTime now = clock::time();
    hourtext->setText(QString::number(now.hour()));
    minutetext->setText(QString::number(now.minute()));
    showpanel(false);
    // dateout_ is the date used for reckoning and locdateout its text for display and storage.
    // They must be set together, or the hours and the recorded date would disagree.
    dateout_ = clock::today();
    locdateout->setText(locale::shortDate(dateout_));
    findbillprinter();
}

void clockout::formDeactivate() {
    stafflist->clear();
    stafflist->setVisible(false);
    head->setVisible(false);
    timel->setVisible(false);
}

// The fields that are no controls are cleared here; texts such as fromtext and totext go with
// their controls.
void clockout::formUnload() {
    staffname_.clear();
    dateout_ = QDate();
}

// Has a second effect beyond choosing the printer: it reloads the business settings. check and
// checkreport later read bcc from them without reloading, so they work with what this call last
// read.
void clockout::findbillprinter(bool tellmissing) {
    QString billprinter;
    try {
        preferences::settings().reloadBusiness(app::sharedDatabase());
        billprinter = preferences::settings().business().orderdevices.billprinter;
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // findprinter stands first on purpose. It has to run even when tellmissing is false, because
    // formLoad wants the selection without the message. With the operands swapped, the silent call
    // would select nothing.
    if (!devices::findprinter(billprinter, devices::Match::Exact).found && tellmissing)
        tell(format::lines({QStringLiteral(" The printer ") + billprinter +
                                QStringLiteral(" has not been installed, goto Basic Setup and "
                                               "Toolbox "),
                            QStringLiteral("and select the correct billprinter")}),
             dialogs::Icon::Critical);
}

void clockout::showkeypad() {
    Frame1->setVisible(true);
    pin->setFocus();
}

void clockout::showpanel(bool shown) {
    // Shows or hides the whole panel, the time's label included. The casts give the list one
    // element type.
    for (QWidget* c : {static_cast<QWidget*>(head), static_cast<QWidget*>(stafflist),
                       static_cast<QWidget*>(timel), static_cast<QWidget*>(hourtext),
                       static_cast<QWidget*>(minutetext), static_cast<QWidget*>(Label6),
                       static_cast<QWidget*>(uphour), static_cast<QWidget*>(downhour),
                       static_cast<QWidget*>(upminute), static_cast<QWidget*>(downminute)})
        c->setVisible(shown);
}

// Read from the start screen at each print, so a change of cutter settings there takes effect with
// the next one.
Cutter clockout::cutter() const {
    const startup::splash& start = forms::instance<startup::splash>();
    return {start.partcut, start.fullcut, start.cutport};
}

// Digits and Clear work on the pin and give the focus back to it, so Enter still works after a
// click. Cancel on the keypad only hides the pad, while the panel's own Cancel unloads it.
void clockout::pibutt_Click(int index) {
    if (index >= 0 && index <= 9) {
        pin->setText(pin->text() + QString::fromLatin1(kKeys[index]));
        pin->setFocus();
    } else if (index == 10) {
        pin->clear();
        pin->setFocus();
    } else if (index == 11) {
        hide();
    }
}

void clockout::pin_KeyPress() {
    // check joins dateout_ with the present time, and without a valid date the hours could not be
    // reckoned. The date is therefore filled in when the text shows that it is missing. Both Enter
    // and OK pass through here.
    if (locdateout->text().isEmpty()) {
        dateout_ = clock::today();
        locdateout->setText(locale::shortDate(dateout_));
    }
    check();
}

// Refuses an empty pin before any lookup. Enter does not come this way, which is why check handles
// an empty pin itself.
void clockout::okbutt_Click() {
    if (pin->text().isEmpty()) {
        tell(QStringLiteral("Please enter a valid pin first, thank you"));
        showkeypad();
        return;
    }
    pin_KeyPress();
}

// Runs a member's own clock-out from pin to receipt. It finds the member, the open period and the
// hours, prints the shift report, and only then writes, in close. Every return before close leaves
// the period open. A manager's pin stops at the panel, and stafflist_Click does the work from
// there.
void clockout::check() {
    Frame1->setVisible(false);
    // Only Enter can bring an empty pin this far; it is looked up as "0".
    const QString keyed = pin->text().isEmpty() ? QStringLiteral("0") : pin->text();
    std::optional<Member> member;
    if (!onShared([&](db::Database& shared) { member = memberFor(shared, keyed); })) {
        showkeypad();
        return;
    }
    if (!member) {
        tell(QStringLiteral("You have entered an invalid pin, please try again"));
        showkeypad();
        pin->clear();
        return;
    }
    inname->setText(member->name);
    // checkreport, close, receipt and handover all take the member from this field, so it must be
    // set before any of them runs.
    staffname_ = member->name;
    if (member->manager) {
        showpanel(true);
        return;
    }

    // One reading of the clock serves the shown time, the hours and the stored time, so the three
    // agree however long the report takes.
    const QDateTime now(dateout_, clock::time());
    loctimeout->setText(locale::timeText(now.time()));
    std::optional<OpenRow> row;
    if (!onShared([&](db::Database& shared) { row = firstOpenRow(shared, staffname_); })) {
        showkeypad();
        return;
    }
    // No period is open, so there is nothing to close. The form unloads, which also clears
    // staffname_ and the date.
    if (!row) {
        tell(staffname_.toUpper() + QStringLiteral("....has not clocked in yet....."));
        stafflist->clear();
        unload();
        return;
    }
    const std::optional<QDateTime> in = clockedIn(*row);
    if (!in) {
        tell(unreadableClockIn(*row), dialogs::Icon::Exclamation);
        showkeypad();
        return;
    }
    const double hours = hoursWorked(minutesWorked(*in, now));
    // Both texts must be filled before checkreport, because the shift report prints them as the
    // bounds of the period.
    fromtext->setText(row->datein + QStringLiteral("-") + row->timein);
    totext->setText(locdateout->text() + QStringLiteral("-") + loctimeout->text());

    std::optional<ShiftClose> takings;
    // False means the clock-out must not go on, and the reason has been told already. True with
    // takings still empty is a normal case: the period is closed with no payments to settle.
    if (!checkreport(takings)) {
        showkeypad();
        return;
    }
    // The row was read before the report was printed, so it may be out of date by now; clockOut
    // answers PeriodClosed in that case. At least 0.1 hours, or six minutes, is stored: a figure
    // of 0.05 is written as 0.1, while the receipt below still tells 0.05.
    const std::optional<ClockOutResult> closed = close(
        {*row, dateout_, locdateout->text(), clockTime(now.time()), std::max(hours, 0.1), takings});
    // An empty optional, which stands for a database failure, also differs from Done and so enters
    // this branch. close has told the reason in every case.
    if (closed != ClockOutResult::Done) {
        // Clocked out at another workstation: nothing is left to do here.
        if (closed == ClockOutResult::PeriodClosed) {
            unload();
            return;
        }
        // The member has to key the pin again. That starts check afresh, with the open row and the
        // payments read anew.
        showkeypad();
        pin->clear();
        return;
    }
    // The receipt tells the hours as worked, before the least that is stored.
    receipt(loctimeout->text(), hours);
    // When handover returns true its frame is on the screen and the clock-out is already recorded.
    // Hiding the pad now would take the frame away before a waiter is chosen, so the method ends
    // here.
    if (preferences::settings().business().bcc == false && handover()) return;
    inname->clear();
    hide();
}

void clockout::stafflist_Click(int row) {
    // Clicks count only while the panel shows the list. QListWidget::row gives -1 for an item it
    // does not hold.
    if (!stafflist->isVisible() || row < 0 || row >= stafflist->count()) return;
    const QString picked = stafflist->item(row)->text();
    const std::optional<int> hour = timePart(hourtext->text(), 23);
    const std::optional<int> minute = timePart(minutetext->text(), 59);
    if (!hour || !minute) {
        tell(QStringLiteral("The time you have entered is invalid"), dialogs::Icon::Exclamation);
        return;
    }
    const QTime time(*hour, *minute);
    // Asked before anything is read or changed. A refusal leaves the panel open with the time as
    // entered.
    if (!confirmed(QStringLiteral("Are you sure you want to clock out.....") + picked +
                   QStringLiteral(" at: ") + locale::timeText(time) + QStringLiteral(".......") +
                   locdateout->text()))
        return;
    // Replaces the manager's own name, which check stored here. From now on the report, the
    // closing and the receipt are about the member picked.
    staffname_ = picked;
    std::optional<OpenRow> open;
    // The failure has been told, and the panel stays open so that the manager can click the name
    // again.
    if (!onShared([&](db::Database& shared) { open = firstOpenRow(shared, staffname_); })) return;
    if (!open) {
        tell(staffname_.toUpper() + QStringLiteral("....has not clocked in, must clock in first"));
        unload();
        return;
    }
    const std::optional<QDateTime> in = clockedIn(*open);
    if (!in) {
        tell(unreadableClockIn(*open), dialogs::Icon::Exclamation);
        return;
    }
    // Puts the chosen time on the pad's date. After a clock-in at 22:00 the day before, 06:00
    // therefore lies eight hours later and not sixteen hours earlier.
    const QDateTime out(dateout_, time);
    // Only Accepted goes on. The two refusals leave the panel open, so another time can be entered
    // for the same member.
    switch (checkManagerTime(*in, out)) {
        case ManagerTime::Earlier:
            tell(format::lines({QStringLiteral("The clock out time may not be earlier then the "
                                               "clock in time"),
                                QStringLiteral("Please re-enter the clock out time or select the "
                                               "<CLOCK OUT> option directly.")}),
                 dialogs::Icon::Critical);
            return;
        case ManagerTime::Same:
            tell(format::lines(
                     {QStringLiteral("The clock out time may not be the same as clock in time"),
                      QStringLiteral("Please re-enter the clock out time...")}),
                 dialogs::Icon::Critical);
            return;
        case ManagerTime::Accepted:
            break;
    }
    loctimeout->setText(locale::timeText(clock::time()));
    fromtext->setText(open->datein + QStringLiteral("-") + open->timein);
    totext->setText(locdateout->text() + QStringLiteral("-") + loctimeout->text());

    std::optional<ShiftClose> takings;
    if (!checkreport(takings)) return;
    // A manager's clock-out counts six minutes at the least.
    const double hours = hoursWorked(std::max(minutesWorked(*in, out), 6));
    // The minimum is already in hours, so record and receipt carry the same figure: three minutes
    // count as six on both. In check the receipt shows the hours before the minimum. On any result
    // but Done the panel stays open, with the reason told by close.
    if (close({*open, dateout_, locdateout->text(), clockTime(time), hours, takings}) !=
        ClockOutResult::Done)
        return;
    // Must come before unload, which clears staffname_ and takes away the date text that the
    // receipt prints.
    receipt(locale::timeText(time), hours);
    hide();
    forms::instance<startup::splash>().disclockin();
    unload();
}

// Prints the shift report until it is accepted and sets takings to what the clock-out shall close.
// True lets the clock-out go on; false stops it, with the reason already told. It relies on
// staffname_, dateout_, fromtext and totext being set by the caller.
bool clockout::checkreport(std::optional<ShiftClose>& takings) {
    takings.reset();
    // With bcc set there is no report and no question, and takings stays empty.
    if (preferences::settings().business().bcc == true) return true;
    QList<ShiftPayment> payments;
    // Used for the first print and again before each reprint. It replaces the whole list, so
    // nothing from an earlier read is left in it.
    const auto read = [&] {
        return onShared(
            [&](db::Database& shared) { payments = paymentsOfName(shared, staffname_); });
    };
    if (!read()) return false;
    // Having no payments at the first read does not stop the clock-out: the member is told, and
    // the period closes without takings.
    if (payments.isEmpty()) {
        tell(
            QStringLiteral("There are no Moneys received from customers recorded for this staff "
                           "member for the current Shift"));
        return true;
    }
    // Ends in one of three ways: the print is accepted, a read fails, or the payments are gone.
    // After a No they are read again, so the next print includes any taken in the meantime.
    for (;;) {
        try {
            printLines(
                shiftReport(staffname_, dateout_, fromtext->text(), totext->text(), payments),
                cutter());
        } catch (const devices::DeviceError& e) {
            // Told, and offered again by the question.
            dialogs::unableToComplete(e.description());
        }
        if (confirmed(format::lines(
                {QStringLiteral("Are you satisfied with print out of the staffmembers shiftsales"),
                 QStringLiteral("If you select NO then the report will printed again")})))
            break;
        if (!read()) return false;
        // There were payments at the first read and now there are none, so they have been closed
        // elsewhere. Unlike an empty first read, this stops the clock-out.
        if (payments.isEmpty()) {
            tell(takingsClosedText(staffname_), dialogs::Icon::Exclamation);
            return false;
        }
    }
    // Built from the same list as the accepted print, so the takings handed to close are the ones
    // on paper.
    takings = shiftClose(payments);
    return true;
}

// Writes the clock-out and tells each result that is not Done, so callers only choose where to go
// next. An empty return means the database failed, which onShared has told already.
std::optional<ClockOutResult> clockout::close(const ClockOut& out) {
    ClockOutResult result = ClockOutResult::Done;
    if (!onShared([&](db::Database& shared) { result = clockOut(shared, out); }))
        return std::nullopt;
    if (result == ClockOutResult::PeriodClosed)
        tell(periodClosedText(staffname_), dialogs::Icon::Exclamation);
    else if (result == ClockOutResult::TakingsClosed)
        tell(takingsClosedText(staffname_), dialogs::Icon::Exclamation);
    else if (result == ClockOutResult::TakingsChanged)
        tell(takingsChangedText(staffname_), dialogs::Icon::Exclamation);
    return result;
}

// Catches printer errors itself, so the steps after it in both callers run whether or not the
// paper came out. Both call it only once close has returned Done.
void clockout::receipt(const QString& time, double hours) {
    try {
        printClockOutReceipt(staffname_, time, locdateout->text(), hours, cutter());
    } catch (const devices::DeviceError& e) {
        // The clock-out is recorded: the member is clocked out without a receipt.
        dialogs::unableToComplete(e.description());
    }
}

// Returns true only when the hand-over frame is now showing. No unpaid bills and a failed read
// both give false, and check then ends the clock-out in the ordinary way.
bool clockout::handover() {
    QStringList others;
    int open = 0;
    // The read stands first in the condition, because open has its value only once the read has
    // run. The other waiters are fetched only when at least one bill is unpaid.
    if (!onShared([&](db::Database& shared) {
            open = unpaidBills(shared, staffname_);
            if (open > 0) others = otherWaiters(shared, staffname_);
        }) ||
        open == 0)
        return false;
    selstaff->clear();
    selstaff->addItems(others);
    // Leaves no waiter chosen, so the prompt shows and selok_Click refuses to go on until a name
    // is picked.
    selstaff->setCurrentIndex(-1);
    Frame1->setVisible(false);
    showpanel(false);
    // More than display: formActivate takes a visible frame as the sign that a hand-over is still
    // to be done.
    swapframe->setVisible(true);
    return true;
}

// Gives the tables of the member who has just clocked out to the chosen waiter. It relies on
// staffname_ from check, which lasts because the pad is neither unloaded nor made ready for
// someone else in between.
void clockout::selok_Click() {
    if (selstaff->currentIndex() < 0) {
        tell(format::lines({QStringLiteral("Important"), QString(27, QLatin1Char('=')),
                            QStringLiteral("You must assign a Waiter from the list to take over "
                                           "your tables/checks")}),
             dialogs::Icon::Exclamation);
        return;
    }
    const QString waiter = selstaff->currentText();
    if (!confirmed(QStringLiteral("Are you sure you want to assign ") + waiter.toUpper() +
                   QStringLiteral(" to all your tables and checks")))
        return;
    // On failure the frame stays up with the choice still made, so OK can be pressed again.
    if (!onShared([&](db::Database& shared) { handOver(shared, staffname_, waiter); })) return;
    // Comes only after the tables have changed hands, because hiding the frame ends the state that
    // formActivate protects.
    swapframe->setVisible(false);
    forms::instance<startup::splash>().show();
    unload();
}

void clockout::adjust(QLineEdit* box, int (*step)(int, int), int by) {
    // The step function decides the new value, limits included, since setText is not checked by
    // the validator. With 30 in the minute box, the minus key calls stepMinute(30, -1).
    box->setText(QString::number(step(int(format::val(box->text())), by)));
}

void clockout::uphour_Click() {
    adjust(hourtext, stepHour, 1);
}
void clockout::downhour_Click() {
    adjust(hourtext, stepHour, -1);
}
void clockout::upminute_Click() {
    adjust(minutetext, stepMinute, 1);
}
void clockout::downminute_Click() {
    adjust(minutetext, stepMinute, -1);
}

void clockout::Command1_Click() {
    // Drops the pad with its name and date and then returns to the start screen. Nothing has been
    // written by then, because the panel writes only through stafflist_Click.
    unload();
    forms::instance<startup::splash>().show();
}

}  // namespace tillora::staff
