/*
 * Builds and runs the bookings screen: a list on the left, and on the right an entry frame and a
 * search frame that share one place. A constant table describes the controls, createControls()
 * builds and connects them, and formLoad() then clears the entry boxes and fills the list. From
 * there the widgets' signals drive everything: a new booking gets its reference, a customer lookup
 * fills the boxes, and a day picked in the calendar goes into the date box and reloads the list
 * for that day. Setting a box from code emits the same change signals as typing, so the order of
 * calls and the blocked signals matter. The customer's number and birth date travel between
 * handlers in two hidden controls.
 */
#include "customers/customerbooking.h"

#include <QEvent>
#include <QSignalBlocker>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/format/messagetext.h"
#include "common/format/number.h"
#include "common/forms/monthview.h"
#include "common/locale/locale.h"
#include "customers/rules/dates.h"
#include "customers/rules/members.h"
#include "customers/screenrows.h"
#include "preferences/screenrows.h"
#include "tables/rules/tablenames.h"

namespace tillora::customers {

namespace {

namespace parts = preferences::parts;
using forms::Kind;
using forms::slot;

constexpr forms::Colour kGrey = forms::rgb(192, 192, 192);

// The entry frame's rows: a label, then its box; the buttons stand in a column on the right.
constexpr int kLabelLeft = 120;
// The columns fit together: labels end at 120 + 2160 = 2280, boxes run from 2340 to 5460, and the
// frame's button column starts at 5580. Widening the boxes means moving those buttons too.
constexpr int kLabelWide = 2160;
constexpr int kBoxLeft = 2340;
constexpr int kBoxWide = 3120;
constexpr int kRowHigh = 660;

// Rows count from 0 and stand 780 apart, which leaves 120 between boxes 660 high. The last row
// used, 10, starts at 300 + 7800 = 8100 and ends at 8760, inside the frame's height of 9000;
// another row would run past it.
constexpr int rowTop(int row) {
    return 300 + row * 780;
}

// Takes the same row number as boxAt(), so a label and its box line up; the text is set to the
// right, against the box.
constexpr forms::Control entryLabel(const char* name, const char* text, int row, forms::Fill fill) {
    return {.kind = Kind::Label,
            .name = name,
            .rect = {kLabelLeft, rowTop(row), kLabelWide, kRowHigh},
            .caption = text,
            .font = forms::bold(10),
            .flags = forms::Wrap,
            .align = Qt::AlignRight | Qt::AlignVCenter,
            .parent = "custframe",
            .slot = fill};
}

// With `display` set the box is read-only and grey, for values the screen shows but the user
// doesn't type: the reference, the staff name and the last update's date and time.
constexpr forms::Control entryBox(const char* name, forms::Twips rect, forms::Fill fill,
                                  bool display = false) {
    return {.kind = Kind::Box,
            .name = name,
            .rect = rect,
            .font = forms::pt(12),
            .flags = display ? unsigned(forms::ReadOnly) : 0u,
            .back = display ? kGrey : forms::Colour{},
            .parent = "custframe",
            .slot = fill};
}

// Row 3 is used twice: the date box and the "Select here" button have the same rectangle, so the
// button covers the box until bookdate_Change() hides it.
constexpr forms::Twips boxAt(int row) {
    return {kBoxLeft, rowTop(row), kBoxWide, kRowHigh};
}

constexpr forms::Control entryCombo(const char* name, forms::Twips rect, forms::Fill fill) {
    return rows::comboIn(name, rect, "custframe", fill);
}

constexpr forms::Control searchLabel(const char* name, const char* text, int top,
                                     forms::Fill fill) {
    return {.kind = Kind::Label,
            .name = name,
            .rect = {240, top, 6960, 480},
            .caption = text,
            .font = forms::bold(11),
            .parent = "searchframe",
            .slot = fill};
}

constexpr forms::Control searchBox(const char* name, int top, forms::Fill fill) {
    return {.kind = Kind::Box,
            .name = name,
            .rect = {240, top, 6960, kRowHigh},
            .font = forms::pt(12),
            .parent = "searchframe",
            .slot = fill};
}

// The buttons under the list, side by side.
constexpr forms::Twips mainButton(int i) {
    // Six buttons, 0 to 5, fill the row: the last starts at 240 + 5 * 2496 = 12720 and ends at
    // 15120, level with the right edge of the title and of the frames. A seventh would need
    // narrower steps.
    return {240 + i * 2496, 9960, 2400, 1200};
}

// Shared by the entry and search frames, so one has to be hidden when the other is shown, as
// Command5_Click() does.
constexpr forms::Twips kFrameRect = {7680, 840, 7440, 9000};

}  // namespace

customerbooking::customerbooking() : forms::Form(QStringLiteral("customerbooking")) {}

forms::Table customerbooking::controls() {
    // Static storage keeps the rows alive after the function returns. Each frame stands before the
    // controls that name it as their parent, and a control that covers another, such as datbutt
    // over bookdate, comes after it; keep both orders when adding rows. The slots tie a row to the
    // member that will point at its widget.
    static constexpr forms::Control kControls[] = {
        parts::titleRow("Customer Bookings", {240, 120, 14880, 600}, 18),
        {.kind = Kind::Grid,
         .name = "custgrid",
         .rect = {240, 840, 7200, 9000},
         .font = forms::pt(11),
         .slot = slot<&customerbooking::custgrid>},
        parts::buttonRow("Command5", "Create New Booking", mainButton(0),
                         slot<&customerbooking::Command5>),
        parts::buttonRow("Command4", "Locate Booking", mainButton(1),
                         slot<&customerbooking::Command4>),
        parts::buttonRow("Command1", "Create Booking Report By Name", mainButton(2),
                         slot<&customerbooking::Command1>),
        parts::buttonRow("Command2", "Create Booking Report by Date", mainButton(3),
                         slot<&customerbooking::Command2>),
        parts::buttonRow("Command3", "Create Booking Report By Table", mainButton(4),
                         slot<&customerbooking::Command3>),
        parts::buttonRow("exitbutt", "EXIT", mainButton(5), slot<&customerbooking::exitbutt>, 14),

        // The entry frame: one booking.
        {.kind = Kind::Section,
         .name = "custframe",
         .rect = kFrameRect,
         .caption = "Booking",
         .font = forms::bold(11),
         .flags = forms::Hidden,
         .slot = slot<&customerbooking::custframe>},
        entryLabel("reflabel", "Booking Reference", 0, slot<&customerbooking::reflabel>),
        entryBox("booking", boxAt(0), slot<&customerbooking::booking>, true),
        entryLabel("namelabel", "Customer Name", 1, slot<&customerbooking::namelabel>),
        entryBox("custname", boxAt(1), slot<&customerbooking::custname>),
        entryLabel("preflabel", "Comment", 2, slot<&customerbooking::preflabel>),
        entryBox("custpref", boxAt(2), slot<&customerbooking::custpref>),
        entryLabel("datelabel", "Date of Booking", 3, slot<&customerbooking::datelabel>),
        entryBox("bookdate", boxAt(3), slot<&customerbooking::bookdate>),
        rows::buttonIn("datbutt", "Select here", boxAt(3), "custframe",
                       slot<&customerbooking::datbutt>),
        rows::buttonIn("changedate", "Change Booking Date", {kBoxLeft, rowTop(4), kBoxWide, 720},
                       "custframe", slot<&customerbooking::changedate>, forms::Hidden),
        entryLabel("timelabel", "Time of Booking", 5, slot<&customerbooking::timelabel>),
        entryCombo("bookhour", {kBoxLeft, rowTop(5), 1380, kRowHigh},
                   slot<&customerbooking::bookhour>),
        {.kind = Kind::Label,
         .name = "Label2",
         .rect = {3780, rowTop(5), 180, kRowHigh},
         .caption = ":",
         .font = forms::bold(14),
         .align = Qt::AlignCenter,
         .parent = "custframe",
         .slot = slot<&customerbooking::Label2>},
        entryCombo("bookminute", {4020, rowTop(5), 1440, kRowHigh},
                   slot<&customerbooking::bookminute>),
        entryLabel("tablelabel", "Preffered Table", 6, slot<&customerbooking::tablelabel>),
        entryCombo("booktable", boxAt(6), slot<&customerbooking::booktable>),
        entryLabel("guestlabel", "Amount of Guests", 7, slot<&customerbooking::guestlabel>),
        entryBox("bookguests", boxAt(7), slot<&customerbooking::bookguests>),
        entryLabel("phonelabel", "Contact Phone", 8, slot<&customerbooking::phonelabel>),
        entryBox("bookphone", boxAt(8), slot<&customerbooking::bookphone>),
        entryLabel("stafflabel", "Last Updated by:", 9, slot<&customerbooking::stafflabel>),
        entryBox("staff", boxAt(9), slot<&customerbooking::staff>, true),
        entryBox("accdate", {kBoxLeft, rowTop(10), 1500, kRowHigh}, slot<&customerbooking::accdate>,
                 true),
        entryBox("acctime", {3960, rowTop(10), 1500, kRowHigh}, slot<&customerbooking::acctime>,
                 true),
        {.kind = Kind::Hidden, .name = "custid", .slot = slot<&customerbooking::custid>},
        {.kind = Kind::Hidden,
         .name = "custbirthday",
         .slot = slot<&customerbooking::custbirthday>},
        rows::buttonIn("Command6", "Record", {5580, 300, 1740, 960}, "custframe",
                       slot<&customerbooking::Command6>),
        rows::buttonIn("Command7", "Delete", {5580, 1380, 1740, 960}, "custframe",
                       slot<&customerbooking::Command7>, forms::Hidden),
        rows::buttonIn("Command10", "Search for customer", {5580, 2460, 1740, 1200}, "custframe",
                       slot<&customerbooking::Command10>),
        rows::buttonIn("Command8", "Cancel", {5580, 3780, 1740, 960}, "custframe",
                       slot<&customerbooking::Command8>),
        rows::buttonIn("Command11", "Customer Has arrived", {5580, 4860, 1740, 1320}, "custframe",
                       slot<&customerbooking::Command11>, forms::Hidden),
        // The pincode frame, over the entry frame's last rows.
        {.kind = Kind::Frame,
         .name = "secframe",
         .rect = {120, 6300, 7200, 2640},
         .flags = forms::Hidden | forms::Boxed | forms::AutoFill,
         .back = forms::rgb(255, 255, 192),
         .parent = "custframe",
         .slot = slot<&customerbooking::secframe>},
        {.kind = Kind::Label,
         .name = "seclabel",
         .rect = {120, 120, 6960, 780},
         .caption = "Please insert you Pincode and select the OK button or Press ENTER",
         .font = forms::bold(11),
         .flags = forms::Wrap,
         .parent = "secframe",
         .slot = slot<&customerbooking::seclabel>},
        {.kind = Kind::Box,
         .name = "pincode",
         .rect = {120, 1080, 3240, 720},
         .font = forms::pt(14),
         .parent = "secframe",
         .slot = slot<&customerbooking::pincode>},
        rows::buttonIn("okbutt", "OK", {3480, 960, 1680, 1080}, "secframe",
                       slot<&customerbooking::okbutt>),
        rows::buttonIn("canbutt", "Cancel", {5280, 960, 1680, 1080}, "secframe",
                       slot<&customerbooking::canbutt>),

        // The search frame, in the entry frame's place.
        {.kind = Kind::Section,
         .name = "searchframe",
         .rect = kFrameRect,
         .caption = "Searching for a Booking",
         .font = forms::bold(11),
         .flags = forms::Hidden,
         .slot = slot<&customerbooking::searchframe>},
        searchLabel("sreflabel", "Search by  Booking Reference", 360,
                    slot<&customerbooking::sreflabel>),
        searchBox("sreference", 840, slot<&customerbooking::sreference>),
        searchLabel("snamelabel", "Search by customer's Name", 1680,
                    slot<&customerbooking::snamelabel>),
        searchBox("scustomer", 2160, slot<&customerbooking::scustomer>),
        searchLabel("sphonelabel", "Search by Customer's Phone Number", 3000,
                    slot<&customerbooking::sphonelabel>),
        searchBox("sphone", 3480, slot<&customerbooking::sphone>),
        rows::buttonIn("Command14", "Search by Date", {240, 4380, 3360, 960}, "searchframe",
                       slot<&customerbooking::Command14>),
        {.kind = Kind::Label,
         .name = "hintlabel",
         .rect = {240, 6480, 6960, 960},
         .caption = "To view Booking Details click on the required Booking on the left hand side "
                    "on the screen",
         .font = forms::pt(10),
         .flags = forms::Wrap,
         .parent = "searchframe",
         .slot = slot<&customerbooking::hintlabel>},
        rows::buttonIn("Command13", "Show All Bookings", {240, 7680, 3360, 1080}, "searchframe",
                       slot<&customerbooking::Command13>),
        rows::buttonIn("Command12", "Hide", {3840, 7680, 3360, 1080}, "searchframe",
                       slot<&customerbooking::Command12>),
    };
    return kControls;
}

void customerbooking::createControls(QWidget* w) {
    // Has to come first: it fills the member pointers that every line below uses, including the
    // frames the calendars are placed in.
    forms::build(w, controls(), *this);
    // The calendars lie over what they open on.
    datesel = forms::monthview(custframe, "datesel", {120, rowTop(4), 5340, forms::kCalendarHigh});
    sdateview = forms::monthview(searchframe, "sdateview", {240, 1680, 6960, forms::kCalendarHigh});
    // A child of the window and not of a frame, placed at the frames' top left corner, so it can
    // show over that area whichever frame is open.
    prtdatesel = forms::monthview(w, "prtdatesel", {7680, 840, 7440, 5400});
    // Among widgets with the same parent the one made later lies on top, so datesel, made after
    // the table's controls, would cover the pincode frame where they overlap without this.
    secframe->raise();
    forms::maskWith(pincode, QLatin1Char('#'));
    // By default Enter in an editable combo box adds the typed text to its list. That would turn
    // any text into an item, and chosen() would then accept it as a choice.
    for (QComboBox* box : {bookhour.data(), bookminute.data(), booktable.data()})
        box->setInsertPolicy(QComboBox::NoInsert);
    // Without this, eventFilter() would not see the presses on the search frame that put its
    // calendar away.
    searchframe->installEventFilter(this);

    // The grid counts rows from 0 and custgrid_Click() from 1, so the first booking arrives there
    // as row 1.
    connect(custgrid, &QTableWidget::cellClicked, this,
            [this](int row, int) { custgrid_Click(row + 1); });
    connect(Command5, &QPushButton::clicked, this, &customerbooking::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &customerbooking::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &customerbooking::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &customerbooking::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &customerbooking::Command3_Click);
    connect(exitbutt, &QPushButton::clicked, this, &customerbooking::exitbutt_Click);
    connect(datbutt, &QPushButton::clicked, this, &customerbooking::datbutt_Click);
    // Both buttons open the same calendar; which of them shows depends on whether the date box
    // holds text.
    connect(changedate, &QPushButton::clicked, this, &customerbooking::datbutt_Click);
    // The calendar emits clicked only for the user's own click, so the calls to setSelectedDate()
    // in clrall() and datbutt_Click() don't pick a booking date.
    connect(datesel, &QCalendarWidget::clicked, this, &customerbooking::datesel_DateClick);
    // textChanged also comes when code changes the text, so filling the box from the calendar or
    // emptying it in clrall() switches the date buttons without a further call.
    connect(bookdate, &QLineEdit::textChanged, this, &customerbooking::bookdate_Change);
    connect(bookhour, &QComboBox::editTextChanged, this, &customerbooking::bookhour_Change);
    connect(Command6, &QPushButton::clicked, this, &customerbooking::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &customerbooking::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &customerbooking::Command8_Click);
    connect(Command10, &QPushButton::clicked, this, &customerbooking::Command10_Click);
    connect(Command11, &QPushButton::clicked, this, &customerbooking::Command11_Click);
    connect(okbutt, &QPushButton::clicked, this, &customerbooking::okbutt_Click);
    connect(pincode, &QLineEdit::returnPressed, this, &customerbooking::pincode_Enter);
    connect(canbutt, &QPushButton::clicked, this, &customerbooking::canbutt_Click);
    connect(Command12, &QPushButton::clicked, this, &customerbooking::Command12_Click);
    connect(Command13, &QPushButton::clicked, this, &customerbooking::Command13_Click);
    connect(Command14, &QPushButton::clicked, this, &customerbooking::Command14_Click);
    connect(sdateview, &QCalendarWidget::clicked, this, &customerbooking::sdateview_DateClick);
    connect(scustomer, &QLineEdit::textChanged, this, &customerbooking::scustomer_Change);
    connect(sphone, &QLineEdit::textChanged, this, &customerbooking::sphone_Change);
    connect(sreference, &QLineEdit::textChanged, this, &customerbooking::sreference_Change);
    connect(prtdatesel, &QCalendarWidget::clicked, this, &customerbooking::prtdatesel_DateClick);
}

void customerbooking::formLoad() {
    try {
        // Has its own try block so that a failure here doesn't keep the steps below from running
        // and the list from being filled.
        ensureListIndexes(app::sharedDatabase());
    } catch (const db::DbError&) {
        // The list works without its index, only slower.
    }
    moveinfo();
    clrall();
    readdata(BookingSearch::All);
}

bool customerbooking::eventFilter(QObject* watched, QEvent* event) {
    // Only a press on the search frame hides its calendar. The event still goes on to the base
    // class, so the press keeps its usual effect.
    if (event->type() == QEvent::MouseButtonPress && forms::isControl(watched, searchframe))
        sdateview->setVisible(false);
    return forms::Form::eventFilter(watched, event);
}

// Empties the entry boxes for a new or cancelled booking and on loading. The reference in
// `booking` is left alone on purpose of order: Command5_Click() writes it before calling this, and
// clearing it here would lose it.
void customerbooking::clrall() {
    datesel->setSelectedDate(clock::today());
    // Needed although bookdate_Change() also does it: if the date box is already empty, clearing
    // it emits no signal.
    datbutt->setVisible(true);
    custid->clear();
    custname->clear();
    custbirthday->clear();
    bookdate->clear();
    const std::pair<QComboBox*, const char*> lists[] = {
        {bookhour, "HR"}, {bookminute, "MIN"}, {booktable, "Available Tables"}};
    // The index goes first, because setting it to -1 empties the edit text and would wipe out a
    // prompt written before it. With no index, chosen() returns nothing, so "HR" or "MIN" can't
    // pass for a choice.
    for (const auto& [box, text] : lists) {
        box->setCurrentIndex(-1);
        box->setEditText(QString::fromLatin1(text));
    }
    bookguests->clear();
    bookphone->clear();
    Command11->setVisible(false);
    custpref->clear();
}

// While the user types in an editable combo box its index can stay on the item picked earlier, so
// the index alone proves nothing. If "19" was picked and the text now reads "19x", the two differ
// and the result is empty; it is empty as well when no item was picked.
std::optional<int> customerbooking::chosen(const QComboBox* box) {
    const int i = box->currentIndex();
    if (i < 0 || box->itemText(i) != box->currentText()) return std::nullopt;
    return i;
}

void customerbooking::Command5_Click() {
    try {
        // The reference is fetched before anything else changes. If the database fails, the
        // message is shown and isnew_, the frames and the typed text stay as they were.
        booking->setText(startedReference(app::sharedDatabase()));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    isnew_ = true;
    searchframe->setVisible(false);
    custframe->setVisible(true);
    clrall();
}

void customerbooking::datbutt_Click() {
    // The calendar opens at today each time, also when a booking's date is being changed. Raising
    // it puts it above its neighbours in the entry frame, the pincode frame included.
    datesel->setSelectedDate(clock::today());
    datesel->setVisible(true);
    datesel->raise();
}

void customerbooking::datesel_DateClick(const QDate& day) {
    // Today itself is allowed; only earlier days are refused. The return comes before the calendar
    // is hidden, so it stays open for another pick and the date box keeps its text.
    if (day < clock::today()) {
        dialogs::msgBox(QStringLiteral("The Date you have selected has occurred already"),
                        dialogs::Icon::Critical);
        return;
    }
    // This runs bookdate_Change() at once, which replaces the "Select here" button with "Change
    // Booking Date" before the lines below are reached.
    bookdate->setText(locale::shortDate(day));
    datesel->setVisible(false);
    // The hidden birth date is filled by the customer lookup and emptied by clrall(), so with no
    // date on record the check is skipped. It compares with the booked day, while
    // Command10_Click() compares with today.
    const QString born = custbirthday->text();
    if (!born.trimmed().isEmpty() && isBirthday(born, day))
        dialogs::msgBox(
            format::lines({QStringLiteral("The Booking Date is also the customer birthday !!!!!"),
                           QStringLiteral("Ask the customer if it is for their birthday party")}),
            dialogs::Icon::Information);
    // The list is about to show the chosen day, so the search calendar and the three search texts,
    // which would no longer match it, are cleared away.
    sdateview->setVisible(false);
    for (QLineEdit* box : {scustomer.data(), sreference.data(), sphone.data()}) {
        // Clearing a box would emit textChanged and start its search handler, which is connected
        // in createControls(). The blocker lasts for one pass of the loop, so typing in the box
        // works again straight after.
        const QSignalBlocker quiet(box);
        box->clear();
    }
    readdata(BookingSearch::Day, {}, day);
}

// Any text at all, readable as a date or not, counts as dated and swaps the two buttons. A
// readable date is then rewritten in the short form.
void customerbooking::bookdate_Change() {
    const bool dated = !bookdate->text().isEmpty();
    datbutt->setVisible(!dated);
    changedate->setVisible(dated);
    if (const std::optional<QDate> day = readDate(bookdate->text())) {
        const QString shown = locale::shortDate(*day);
        // Setting the text calls this handler again from within itself. The comparison ends that:
        // once the box holds the short form there is nothing left to set.
        if (shown != bookdate->text()) bookdate->setText(shown);
    }
}

void customerbooking::bookhour_Change() {
    // Only a plain number is kept within the day's hours; any other text stays as typed and is
    // no hour chosen.
    const std::optional<format::PlainNumber> typed = format::plainNumber(bookhour->currentText());
    if (!typed) return;
    // A typed 30 becomes 23 and -1 becomes 0. Changing the text runs this handler a second time,
    // and the new value then passes both tests, so it stops there.
    if (typed->value() > 23)
        bookhour->setEditText(QStringLiteral("23"));
    else if (typed->value() < 0)
        bookhour->setEditText(QStringLiteral("0"));
}

void customerbooking::Command10_Click() {
    const QString typed =
        dialogs::inputBox(QStringLiteral("Please enter the customer Phone number ID"));
    if (typed.trimmed().isEmpty()) return;
    // A result of 0 means there is no usable number, so a typed 0 gets the same message as plain
    // letters. This is only a check: the lookup below receives the text as typed, leading zeros
    // included.
    if (startingNumber(typed) == 0) {
        dialogs::msgBox(
            format::lines({QStringLiteral("Messege"), QString(23, QLatin1Char('=')),
                           QStringLiteral("The customer ID must contain numbers only")}),
            dialogs::Icon::Information);
        return;
    }
    // Declared outside the try block so that a database error and a customer who isn't found end
    // in different messages. Both return before any box is touched, so what was already entered
    // stays.
    std::optional<BookingCustomer> found;
    try {
        found = findCustomer(app::sharedDatabase(), typed);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    if (!found) {
        dialogs::msgBox(
            QStringLiteral("Sorry but a Customer with that ID or Phone could not be located"),
            dialogs::Icon::Critical);
        return;
    }
    // The customer's own details replace whatever was typed in the comment, name and phone boxes.
    // The number and birth date go into hidden controls, where datesel_DateClick() later reads the
    // birth date.
    custid->setText(QString::number(found->id));
    custpref->setText(found->comment);
    custname->setText(found->cname);
    bookphone->setText(found->phone);
    custbirthday->setText(found->birthdate);
    if (isBirthday(found->birthdate, clock::today()))
        dialogs::msgBox(
            QStringLiteral("It's the customer's birthday, TODAY - HAPPY BIRTHDAY!!!!!!"),
            dialogs::Icon::Information);
}

// Cancelling only empties the boxes and hides the frame. `booking` and isnew_ keep their values;
// Command5_Click() sets both afresh for the next new booking.
void customerbooking::Command8_Click() {
    clrall();
    custframe->setVisible(false);
}

void customerbooking::exitbutt_Click() {
    unload();
}

}  // namespace tillora::customers
