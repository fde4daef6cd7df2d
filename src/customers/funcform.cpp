/*
 * Keeps the group bookings of the venue: a list of stored functions, and over it an entry frame
 * where one function is typed, loaded, saved or deleted. Rows read from the shared database go
 * through `select` into `rows_` and the grid together, and a click on a row copies that function
 * into the boxes. Typing and leaving a box run small checks and work the totals out again; saving
 * runs `checkentry` first, then `record`, which gathers the boxes with `entered` and writes them.
 * The running figures live in `booking_`, and the hidden `doingdeposit` and `paidbypayment_` tell
 * whether a payment is under way or has already written its deposit. A finished deposit has to
 * reach `takedeposit` before `record`, since `clear` at the end of saving wipes the figures and
 * both flags.
 */
#include "customers/funcform.h"

#include <QEvent>
#include <QFocusEvent>
#include <QSignalBlocker>
#include <cmath>
#include <iterator>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/format/messagetext.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "common/forms/monthview.h"
#include "common/locale/locale.h"
#include "common/money/typedamount.h"
#include "customers/rules/bookings.h"
#include "customers/rules/dates.h"
#include "customers/rules/members.h"
#include "customers/screenrows.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "preferences/screenrows.h"
#include "staff/rules/pincode.h"

namespace tillora::customers {

namespace {

namespace parts = preferences::parts;
using forms::Kind;
using forms::slot;

constexpr forms::Colour kGrey = forms::rgb(192, 192, 192);

// Fourteen headed columns, parted by the bars. Their order is a contract: `customer_LostFocus`
// reads the booking number from column 0 and the name from column 5, and the cells made by
// `functionCells` are laid under these headings in turn.
const QString kGridFormat = QStringLiteral(
    ">Tax Invoice No|<Date             |< Weekday   |<Time              |>Cust ID    |< Name      "
    "              |>People   |>Cost per Head |>Paid        |>Balance      |>Tabel No|<Last "
    "altered by                     |<Phone                            |>Due Date     ");

// The fields of the list beyond its headed columns, named as the table names them.
const char* const kMoreColumns[] = {"streetaddress", "suburb",  "postcode", "state",  "occassion",
                                    "taxvalue",      "taxname", "comment",  "taxperc"};
// The 14 headed columns and the 9 of `kMoreColumns`. Adding a field to either list means changing
// this number too, and the 14 used in `fillrows` when a heading is added.
constexpr int kColumns = 23;

// The entry frame: two columns of a label and its box, the frame's buttons on the right.
constexpr int kRowHigh = 720;
// Row 0 starts at 300 and row 10 at 8100; with a height of 720 the last row ends at 8820, inside
// the frame's 9000.
constexpr int rowTop(int row) {
    return 300 + row * 780;
}
constexpr int kLeftLabel = 120;
constexpr int kRightLabel = 5400;
constexpr int kLabelWide = 2100;
constexpr int kBoxWide = 2880;

// Column 0 is the left one; any other number lands in the right one.
constexpr forms::Twips labelAt(int column, int row) {
    return {column == 0 ? kLeftLabel : kRightLabel, rowTop(row), kLabelWide, kRowHigh};
}
// A box starts 120 after its label. On the left that is 120 + 2100 + 120 = 2340, ending at 5220
// before the right labels at 5400; on the right it runs from 7620 to 10500, short of the buttons
// at 10740.
constexpr forms::Twips boxAt(int column, int row, int wide = kBoxWide) {
    return {(column == 0 ? kLeftLabel : kRightLabel) + kLabelWide + 120, rowTop(row), wide,
            kRowHigh};
}

// The label has neither name nor slot, so no member points at it and its text stays as given here.
constexpr forms::Control entryLabel(const char* text, int column, int row) {
    return {.kind = Kind::Label,
            .rect = labelAt(column, row),
            .caption = text,
            .font = forms::bold(10),
            .flags = forms::Wrap,
            .align = Qt::AlignRight | Qt::AlignVCenter,
            .parent = "detailframe"};
}

// The slot ties the control to a member of the form, so the code reaches the box through that
// pointer once the table has been built.
constexpr forms::Control entryBox(const char* name, forms::Twips rect, forms::Fill fill) {
    return {.kind = Kind::Box,
            .name = name,
            .rect = rect,
            .font = forms::pt(12),
            .parent = "detailframe",
            .slot = fill};
}

// For values the member may read but not type, such as the balance and the due date: a label
// filled in grey, so it does not look like an entry box.
constexpr forms::Control shownValue(const char* name, forms::Twips rect, forms::Fill fill) {
    return {.kind = Kind::Label,
            .name = name,
            .rect = rect,
            .font = forms::bold(12),
            .flags = forms::AutoFill,
            .back = kGrey,
            .align = Qt::AlignLeft | Qt::AlignVCenter,
            .parent = "detailframe",
            .slot = fill};
}

constexpr forms::Control entryCombo(const char* name, forms::Twips rect, forms::Fill fill) {
    return rows::comboIn(name, rect, "detailframe", fill);
}

// Six buttons fit: the last, number 5, starts at 6300 and ends at 7380.
constexpr forms::Twips frameButton(int i) {
    return {10740, 300 + i * 1200, 3960, 1080};
}

// The list's buttons, side by side under it.
constexpr forms::Twips mainButton(int i) {
    // Seven buttons share the width of the list: number 6 starts at 240 + 6 * 2136 = 13056 and
    // ends at 15096, just inside the list's right edge at 15120.
    return {240 + i * 2136, 9960, 2040, 1200};
}

// The text itself is stored with the booking and found again by exact comparison, so a changed
// spelling here would no longer match the bookings saved with the old one.
const char* const kOccasions[] = {
    "Birthday",         "Aniversary",   "Business Lunch", "Business Dinner", "Product Presentation",
    "Business Meeting", "Get Together", "Wedding",        "Valentines Day",  "Mother's Day",
    "Farther's Day",    "New Year",     "Christmas"};

// A box's writing area in a colour of its own: yellow marks the field a check refused.
void paint(QWidget* box, const QColor& back, const QColor& fore = {}) {
    // The box's own palette is copied and put back, so the colours not set here stay as they were.
    QPalette p = box->palette();
    p.setColor(QPalette::Base, back);
    // A default QColor is not valid: called with two arguments, the text colour is left alone.
    if (fore.isValid()) p.setColor(QPalette::Text, fore);
    box->setPalette(p);
}

QString capitals(const QString& text) {
    return text.toUpper();
}

// No thousands mark is used, so 1234.5 reads 1234.50.
QString twoPlaces(Money amount) {
    return amount.format(QStringLiteral("####0.00"));
}

// The combo's first item that is the text exactly, letter case counting; -1 when none.
int exactItem(const QComboBox* box, const QString& text) {
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) == text) return i;
    return -1;
}

}  // namespace

// The payment screen's two signals both end in `takepaymentoutcome`. They are connected once for
// the form object and not in `createControls`, so the link does not depend on this screen's
// controls having been made.
funcform::funcform() : forms::Form(QStringLiteral("funcform")) {
    const payment::cashform& pay = forms::instance<payment::cashform>();
    connect(&pay, &payment::cashform::paymentoutcome, this, &funcform::takepaymentoutcome);
    connect(&pay, &payment::cashform::paymentnotice, this, &funcform::takepaymentoutcome);
}

// A control inside a frame names it as its parent and gives its place relative to that frame; the
// frame's own entry stands before those of its children. Mind the names: the box `occassion` holds
// the phone number, while the occasion is chosen in `occcombo`.
forms::Table funcform::controls() {
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Label,
         .name = "Label29",
         .rect = {240, 120, 14880, 600},
         .caption = "AUTOMATED GROUP BOOKING SYSTEM",
         .font = forms::bold(18),
         .align = Qt::AlignCenter,
         .slot = slot<&funcform::Label29>},
        {.kind = Kind::Grid,
         .name = "funcgrid",
         .rect = {240, 840, 14880, 9000},
         .font = forms::pt(11),
         .slot = slot<&funcform::funcgrid>},
        parts::buttonRow("Command5", "Search for Bookings", mainButton(0),
                         slot<&funcform::Command5>, 11),
        parts::buttonRow("Command6", "Show all Bookings", mainButton(1), slot<&funcform::Command6>,
                         11),
        parts::buttonRow("Command11", "Create New Booking", mainButton(2),
                         slot<&funcform::Command11>, 11),
        parts::buttonRow("Command1", "Create Report sorted by Balance Due Dates", mainButton(3),
                         slot<&funcform::Command1>, 10),
        parts::buttonRow("Command10", "Create  Report sorted by Booking Dates", mainButton(4),
                         slot<&funcform::Command10>, 10),
        parts::buttonRow("infobutt", "More Information", mainButton(5), slot<&funcform::infobutt>,
                         11),
        parts::buttonRow("Command14", "EXIT", mainButton(6), slot<&funcform::Command14>, 14),

        // The entry frame: one function, over the list.
        {.kind = Kind::Section,
         .name = "detailframe",
         .rect = {240, 840, 14880, 9000},
         .caption = "Function",
         .font = forms::bold(11),
         .flags = forms::Hidden | forms::AutoFill,
         .slot = slot<&funcform::detailframe>},
        entryLabel("Booking #", 0, 0),
        shownValue("taxnotext", boxAt(0, 0), slot<&funcform::taxnotext>),
        entryLabel("Functiondate", 0, 1),
        entryBox("functiondate", boxAt(0, 1), slot<&funcform::functiondate>),
        entryLabel("Weekday", 0, 2),
        shownValue("daytext", boxAt(0, 2), slot<&funcform::daytext>),
        entryLabel("Time of Day", 0, 3),
        entryCombo("timecombo", boxAt(0, 3), slot<&funcform::timecombo>),
        entryLabel("Loyalty ID", 0, 4),
        entryBox("custid", boxAt(0, 4), slot<&funcform::custid>),
        entryLabel("Customer Surname", 0, 5),
        entryBox("customer", boxAt(0, 5), slot<&funcform::customer>),
        entryLabel("Amount of Guests", 0, 6),
        entryBox("guestamount", boxAt(0, 6), slot<&funcform::guestamount>),
        entryLabel("Cost per Head $", 0, 7),
        entryBox("costperhead", boxAt(0, 7), slot<&funcform::costperhead>),
        entryLabel("Tabel nr", 0, 8),
        entryBox("tabelno", boxAt(0, 8), slot<&funcform::tabelno>),
        entryLabel("Booked by", 0, 9),
        entryBox("usertext", boxAt(0, 9, 1560), slot<&funcform::usertext>),
        rows::buttonIn("staffbutt", "Click/Touch here", {3900, rowTop(9), 1320, kRowHigh},
                       "detailframe", slot<&funcform::staffbutt>),
        entryLabel("Phone", 0, 10),
        entryBox("occassion", boxAt(0, 10), slot<&funcform::occassion>),
        entryLabel("Street Address", 1, 0),
        entryBox("addresstext", boxAt(1, 0), slot<&funcform::addresstext>),
        entryLabel("Suburb", 1, 1),
        entryBox("suburb", boxAt(1, 1), slot<&funcform::suburb>),
        entryLabel("State", 1, 2),
        entryBox("state", boxAt(1, 2), slot<&funcform::state>),
        entryLabel("Post/Zip code", 1, 3),
        entryBox("postcode", boxAt(1, 3), slot<&funcform::postcode>),
        entryLabel("Occassion", 1, 4),
        entryCombo("occcombo", boxAt(1, 4), slot<&funcform::occcombo>),
        entryLabel("Select the Tax included", 1, 5),
        entryCombo("taxcombo", boxAt(1, 5), slot<&funcform::taxcombo>),
        entryLabel("%", 1, 6),
        entryBox("taxperc", boxAt(1, 6), slot<&funcform::taxperc>),
        entryLabel("Tax $ included", 1, 7),
        shownValue("taxvalue", boxAt(1, 7), slot<&funcform::taxvalue>),
        entryLabel("Paid $", 1, 8),
        shownValue("depositpaid", boxAt(1, 8), slot<&funcform::depositpaid>),
        entryLabel("Balance $", 1, 9),
        shownValue("balancetext", boxAt(1, 9), slot<&funcform::balancetext>),
        entryLabel("Bal Due", 1, 10),
        shownValue("duedate", boxAt(1, 10), slot<&funcform::duedate>),
        rows::buttonIn("Command7", "Record  Bookings", frameButton(0), "detailframe",
                       slot<&funcform::Command7>),
        rows::buttonIn("Command8", "Delete Booking", frameButton(1), "detailframe",
                       slot<&funcform::Command8>),
        rows::buttonIn("Command9", "Pay Deposit", frameButton(2), "detailframe",
                       slot<&funcform::Command9>),
        rows::buttonIn("Command13", "Print a Receipt", frameButton(3), "detailframe",
                       slot<&funcform::Command13>),
        rows::buttonIn("Command3", "Show Comments", frameButton(4), "detailframe",
                       slot<&funcform::Command3>),
        rows::buttonIn("Command4", "HIDE", frameButton(5), "detailframe",
                       slot<&funcform::Command4>),
        {.kind = Kind::Hidden, .name = "doingdeposit", .slot = slot<&funcform::doingdeposit>},
        {.kind = Kind::Hidden, .name = "paidtext", .slot = slot<&funcform::paidtext>},

        // The pincode frame, over the frame's buttons.
        {.kind = Kind::Frame,
         .name = "secframe",
         .rect = {10620, 5160, 4140, 3600},
         .flags = forms::Hidden | forms::Boxed | forms::AutoFill,
         .back = forms::rgb(255, 255, 192),
         .parent = "detailframe",
         .slot = slot<&funcform::secframe>},
        {.kind = Kind::Label,
         .name = "Label1",
         .rect = {120, 120, 3900, 600},
         .caption = "Please Enter Your Pincode",
         .font = forms::bold(11),
         .flags = forms::Wrap,
         .parent = "secframe",
         .slot = slot<&funcform::Label1>},
        {.kind = Kind::Box,
         .name = "staffpc",
         .rect = {120, 840, 3900, 720},
         .font = forms::pt(14),
         .parent = "secframe",
         .slot = slot<&funcform::staffpc>},
        rows::buttonIn("Command12", "OK", {120, 1800, 1860, 1080}, "secframe",
                       slot<&funcform::Command12>),
        rows::buttonIn("Command15", "Cancel", {2160, 1800, 1860, 1080}, "secframe",
                       slot<&funcform::Command15>),

        // The customer's comments, over the entry frame.
        {.kind = Kind::Section,
         .name = "custframe",
         .rect = {5400, 1200, 9480, 5160},
         .caption = "Available Comments about this customer:",
         .font = forms::bold(11),
         .flags = forms::Hidden | forms::AutoFill,
         .slot = slot<&funcform::custframe>},
        {.kind = Kind::Notes,
         .name = "custbox",
         .rect = {240, 480, 9000, 3240},
         .font = forms::pt(12),
         .parent = "custframe",
         .slot = slot<&funcform::custbox>},
        rows::buttonIn("Command2", "HIDE", {6960, 3840, 2280, 1080}, "custframe",
                       slot<&funcform::Command2>),
    };
    // The array is static, so it outlives the call and the returned table may go on referring to
    // it.
    return kControls;
}

// Building the table comes first because it fills the member pointers; the raising, the event
// filters and the connections below all use them.
void funcform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("KEL FUNCTION REPORT FORM"));
    forms::build(w, controls(), *this);
    // The calendar is not in the table but is made by hand, after the other controls.
    MonthView1 = forms::monthview(w, "MonthView1", {2700, 2160, 5340, forms::kCalendarHigh});
    // The comments and the pincode frame overlap other controls, so each is brought to the front
    // of its siblings; otherwise they could open behind them.
    custframe->raise();
    secframe->raise();
    forms::maskWith(staffpc, QLatin1Char('*'));
    // An editable combo would otherwise add typed text to its list on Enter. The lists must stay
    // as filled: the place in `timecombo` carries the meal, and a tax counts as chosen when it is
    // an item of `taxcombo`.
    for (QComboBox* box : {timecombo.data(), occcombo.data(), taxcombo.data()})
        box->setInsertPolicy(QComboBox::NoInsert);
    // These are watched for losing the focus or for a mouse press, for which a line edit or a
    // label offers no signal that would serve here. A box left out of this list never reaches its
    // branch in `eventFilter`.
    for (QWidget* watched :
         {static_cast<QWidget*>(functiondate.data()), static_cast<QWidget*>(guestamount.data()),
          static_cast<QWidget*>(costperhead.data()), static_cast<QWidget*>(custid.data()),
          static_cast<QWidget*>(customer.data()), static_cast<QWidget*>(taxcombo.data()),
          static_cast<QWidget*>(Label1.data())})
        watched->installEventFilter(this);

    // Qt counts the rows from 0 without the heading, while `funcgrid_Click` counts the heading as
    // row 0: the first function arrives as row 1.
    connect(funcgrid, &QTableWidget::cellClicked, this,
            [this](int row, int) { funcgrid_Click(row + 1); });
    connect(Command5, &QPushButton::clicked, this, &funcform::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &funcform::Command6_Click);
    connect(Command11, &QPushButton::clicked, this, &funcform::Command11_Click);
    connect(Command1, &QPushButton::clicked, this, &funcform::Command1_Click);
    connect(Command10, &QPushButton::clicked, this, &funcform::Command10_Click);
    connect(infobutt, &QPushButton::clicked, this, &funcform::infobutt_Click);
    connect(Command14, &QPushButton::clicked, this, &funcform::Command14_Click);
    connect(Command7, &QPushButton::clicked, this, &funcform::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &funcform::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &funcform::Command9_Click);
    connect(Command13, &QPushButton::clicked, this, &funcform::Command13_Click);
    // The three show and hide buttons work on the frames directly. Hiding the entry frame this way
    // leaves the typed fields and a deposit under way as they are.
    connect(Command3, &QPushButton::clicked, custframe, &QWidget::show);
    connect(Command4, &QPushButton::clicked, detailframe, &QWidget::hide);
    connect(Command2, &QPushButton::clicked, custframe, &QWidget::hide);
    connect(staffbutt, &QPushButton::clicked, this, &funcform::staffbutt_Click);
    connect(Command12, &QPushButton::clicked, this, &funcform::Command12_Click);
    connect(Command15, &QPushButton::clicked, this, &funcform::Command15_Click);
    connect(staffpc, &QLineEdit::returnPressed, this, &funcform::staffpc_Enter);
    // `clicked` comes from the member's choice alone, so setting the calendar to today in
    // `functiondate_Click` does not write a date.
    connect(MonthView1, &QCalendarWidget::clicked, this, &funcform::MonthView1_DateClick);
    connect(functiondate, &QLineEdit::textChanged, this, &funcform::functiondate_Change);
    // `activated` is sent for a choice made by the member and not for `setCurrentIndex`. Loading a
    // booking can therefore select its tax without replacing the percentage stored with it by
    // today's.
    connect(taxcombo, &QComboBox::activated, this, &funcform::taxcombo_Click);
    // Typing again in a refused field takes its yellow away. Code that fills a box with its
    // signals blocked has to call `unmark` itself, as `custid_LostFocus` does for the surname.
    for (QLineEdit* box : {addresstext.data(), customer.data(), occassion.data()})
        connect(box, &QLineEdit::textChanged, this, [this, box] { unmark(box); });
    // The totals follow each keystroke, so the balance shown fits the cost typed so far.
    connect(costperhead, &QLineEdit::textChanged, this, [this] {
        unmark(costperhead);
        calc();
    });
    connect(guestamount, &QLineEdit::textChanged, this, [this] {
        unmark(guestamount);
        calc();
    });
}

// Turns focus losses and mouse presses of the watched controls into the handlers below. The event
// is then passed to the base form, so the control still gets its usual treatment.
bool funcform::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (forms::isControl(watched, functiondate)) functiondate_Click();
        if (forms::isControl(watched, Label1)) Label1_Click();
    }
    if (event->type() == QEvent::FocusOut) {
        // A box of this screen opening over it takes no focus from the member's typing.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        // The checks open message boxes themselves, and such a box takes the focus with the reason
        // of a window change. Without this test a check would start again as its own message
        // opened; the drop-down of a combo is let through for the same reason.
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) {
            if (forms::isControl(watched, functiondate)) {
                // The colour is reset before the check, so a date put right loses its yellow and
                // one still unreadable is marked afresh by `alter`.
                unmark(functiondate);
                alter();
            } else if (forms::isControl(watched, guestamount)) {
                alter();
            } else if (forms::isControl(watched, costperhead)) {
                costperhead_LostFocus();
            } else if (forms::isControl(watched, custid)) {
                custid_LostFocus();
            } else if (forms::isControl(watched, customer)) {
                customer_LostFocus();
            } else if (forms::isControl(watched, taxcombo)) {
                calc();
            }
        }
    }
    return forms::Form::eventFilter(watched, event);
}

// Fills the tax names once on loading. When the read fails the member is told and the screen opens
// with the names read so far.
void funcform::formLoad() {
    try {
        db::Database shared = app::sharedDatabase();
        for (db::Recordset r = db::Recordset::table(shared, QStringLiteral("taxdetails")); !r.eof();
             r.moveNext())
            taxcombo->addItem(r.text("taxname"));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    // Adding the first item to an empty combo selects it. The selection is dropped so that no tax
    // appears chosen; the text set next is a prompt, which `checkentry` does not take for a choice
    // because no item is selected.
    taxcombo->setCurrentIndex(-1);
    taxcombo->setEditText(QStringLiteral("TAX INCLUDED"));
    doingdeposit->setText(QStringLiteral("false"));
}

// Each activation starts the screen afresh: today's date, the list read again, the occasion and
// time choices refilled and the entry frame hidden.
void funcform::formActivate() {
    functiondate->setText(locale::shortDate(clock::today()));
    sort();
    funcgrid->setFormatString(kGridFormat);
    // `sort` has filled the list already, but the heading text has been set again since, so the
    // same rows are laid out once more. If the read failed, `rows_` still holds the last list.
    fillrows(rows_);
    occcombo->clear();
    occcombo->setEditText(QStringLiteral("Occassion"));
    for (const char* occasion : kOccasions) occcombo->addItem(QString::fromLatin1(occasion));
    // Filling the combo has selected its first item and put that in the text, so both are set back
    // to no choice and the prompt.
    occcombo->setCurrentIndex(-1);
    occcombo->setEditText(QStringLiteral("Occassion"));
    timecombo->clear();
    // The order matters: index 0 is Lunch and 1 is Dinner, both in `funcgrid_Click` and in the
    // meal that `checkentry` hands on.
    timecombo->addItems({QStringLiteral("Lunch"), QStringLiteral("Dinner")});
    timecombo->setCurrentIndex(-1);
    timecombo->setEditText(QStringLiteral("TIME"));
    detailframe->setVisible(false);
}

// An order screen that is loaded is cleared when this one is left; one not loaded is left alone.
void funcform::formDeactivate() {
    orderentry::enterceipt& order = forms::instance<orderentry::enterceipt>();
    if (order.isLoaded()) order.clrall();
}

// The flag is the text of a hidden control that other screens can set. Before the controls are
// built the pointer is null, which counts as no deposit.
bool funcform::depositunderway() const {
    return doingdeposit && doingdeposit->text() == QLatin1String("true");
}

// Moving the focus here makes the box that had it lose it, so that box's own check in
// `eventFilter` may run from within this call.
void funcform::mark(QWidget* box) {
    paint(box, Qt::yellow);
    box->setFocus();
}

void funcform::unmark(QWidget* box) {
    paint(box, Qt::white);
}

// Sets the list and `rows_` together. They must stay in step, because `funcgrid_Click` takes grid
// row n for `rows_[n - 1]`.
void funcform::fillrows(const QList<Function>& rows) {
    // `formActivate` passes `rows_` itself, so `rows` may be the same list; it is assigned whole
    // and not emptied first, or the rows would be lost.
    rows_ = rows;
    // The headed columns first: a list filled before the screen's first activation has none.
    constexpr int kHeaded = kColumns - int(std::size(kMoreColumns));
    if (funcgrid->columnCount() < kHeaded) funcgrid->setFormatString(kGridFormat);
    if (funcgrid->columnCount() < kColumns) {
        // Columns beyond the headings get the table's field names: column 14 takes
        // `kMoreColumns[0]`, streetaddress, and column 22 takes `kMoreColumns[8]`, taxperc.
        // Starting below 14 would index before the array, which is why the headings are set first.
        const int headed = funcgrid->columnCount();
        funcgrid->setColumnCount(kColumns);
        for (int c = headed; c < kColumns; ++c)
            funcgrid->setTextMatrix(0, c, QString::fromLatin1(kMoreColumns[c - 14]));
    }
    QList<QStringList> cells;
    for (const Function& f : rows) cells << functionCells(f);
    funcgrid->setRows(cells);
}

// The list is read completely before anything shown is touched: when the read throws, the member
// is told and the former rows stay, in the grid and in `rows_`.
void funcform::select(FunctionSelection selection, const QString& typed) {
    try {
        fillrows(functionList(app::sharedDatabase(), selection, typed));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void funcform::sort() {
    select(FunctionSelection::ByDate);
}

void funcform::Command6_Click() {
    sort();
    custframe->setVisible(false);
}

// Shows the stored bookings, asks for a number or a name, then narrows the list to what fits.
void funcform::Command5_Click() {
    select(FunctionSelection::Stored);
    const QString answer = dialogs::inputBox(
        QStringLiteral("Please enter the Booking Number or Part or All of the customers Surname"));
    // Cancelling and answering with nothing are treated alike: the full list read above stays.
    if (answer.isEmpty()) return;
    // Asked separately so that an empty table and a search without a match get different messages.
    bool any = false;
    try {
        any = anyFunction(app::sharedDatabase());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    if (!any) {
        dialogs::msgBox(QStringLiteral("Before you try to locate a booking, make sure at least "
                                       "some have been recorded"),
                        dialogs::Icon::Exclamation);
        return;
    }
    // An answer that starts with a number above 0, such as 12, is looked up as a booking number;
    // one such as smith is looked up as a surname.
    select(
        startingNumber(answer) > 0 ? FunctionSelection::BookingNumber : FunctionSelection::Surname,
        answer);
    // The heading counts as a row, so a list without a function has 1.
    if (funcgrid->rowsWithHeader() < 2)
        dialogs::msgBox(
            QStringLiteral("Sorry, but no booking(s) with the given details could be located"),
            dialogs::Icon::Information);
}

// Opens the entry frame for a function not yet stored. Delete, receipt and deposit are hidden, as
// they work on a stored booking, and the button for naming the staff member is offered.
void funcform::Command11_Click() {
    // The deposit under way keeps its function in the fields until the payment calls back.
    if (depositunderway()) return;
    detailframe->setVisible(true);
    clear();
    for (QPushButton* b : {Command8.data(), Command13.data(), Command9.data()}) b->hide();
    staffbutt->show();
    try {
        // The number is a proposal at this point. `record` gives the final one when it saves, and
        // tells the member if another workstation took this number first.
        taxnotext->setText(shownFunctionNumber(app::sharedDatabase()));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // Makes `record` save with a new number, and makes `customer_LostFocus` compare the name with
    // all rows listed, there being no row of its own.
    isnew_ = true;
}

// Loads the function of a listed row into the entry frame. `row` counts the heading as 0, so valid
// rows run from 1 to the size of `rows_`; a click elsewhere, or during a deposit, changes nothing.
void funcform::funcgrid_Click(int row) {
    if (depositunderway()) return;
    if (funcgrid->rowsWithHeader() < 2 || row < 1 || row > rows_.size()) return;
    const Function f = rows_[row - 1];
    isnew_ = false;
    taxnotext->setText(f.bookingid);
    // Setting the date runs `functiondate_Change`, which works out a weekday and a due date. The
    // stored ones are set after it and replace them, so this line has to come first.
    functiondate->setText(f.date.isValid() ? locale::shortDate(f.date) : QString());
    daytext->setText(f.weekday);
    // Any stored time other than Lunch, an empty one included, is shown as Dinner.
    timecombo->setCurrentIndex(f.bookingtime == QLatin1String("Lunch") ? 0 : 1);
    custid->setText(f.customerid);
    {
        // A loaded surname is not a typed one: it is not yet lower-cased or compared.
        const QSignalBlocker quiet(customer);
        customer->setText(f.cname);
    }
    guestamount->setText(format::cstr(f.people));
    if (f.people > 0) Command9->show();
    costperhead->setText(format::cstr(f.costperhead));
    addresstext->setText(f.streetaddress);
    postcode->setText(format::cstr(f.postcode));
    // The deposits paid are taken from the row here and not read back from a label; `calc` and
    // `entered` both use this copy.
    booking_ = {f.bookingid, f.cname, f.paid, f.balance};
    depositpaid->setText(format::cstr(f.paid.toDouble()));
    tabelno->setText(f.table);
    usertext->setText(f.lastalteredby);
    duedate->setText(f.balancedueby.isValid() ? locale::shortDate(f.balancedueby) : QString());
    occassion->setText(f.customerphone);
    if (f.occassion.size() > 1) {
        const int i = exactItem(occcombo, f.occassion);
        if (i >= 0) occcombo->setCurrentIndex(i);
    }
    // Selecting the item does not run `taxcombo_Click`; the percentage comes from the booking
    // itself a few lines on.
    if (f.taxname.size() > 1) {
        const int i = exactItem(taxcombo, f.taxname);
        if (i >= 0) taxcombo->setCurrentIndex(i);
    }
    suburb->setText(f.suburb);
    taxperc->setText(format::cstr(f.taxperc));
    state->setText(f.state);
    custbox->setPlainText(f.comment);
    detailframe->setVisible(true);
    Command8->show();
    Command13->show();
    // A stored booking shows who last altered it, so the staff button is not offered.
    staffbutt->hide();
    // Filling the guests and the cost above has already run `calc`, partly with the figures of the
    // booking shown before. This last run has the loaded deposits and tax percentage, and it
    // replaces the stored balance with one worked out from them.
    calc();
}

// Runs on each change of the text, also halfway through typing: until the text reads as a date,
// the weekday and due date stay as they were. The balance is due seven days before, so a function
// on the 20th is due on the 13th.
void funcform::functiondate_Change() {
    const std::optional<QDate> day = readDate(functiondate->text());
    if (!day) return;
    daytext->setText(weekdayName(*day));
    duedate->setText(locale::shortDate(day->addDays(-7)));
}

void funcform::functiondate_Click() {
    MonthView1->setSelectedDate(clock::today());
    MonthView1->setVisible(true);
    MonthView1->raise();
}

// Today is accepted; an earlier day is refused and the calendar stays open for another choice.
void funcform::MonthView1_DateClick(const QDate& day) {
    if (day < clock::today()) {
        dialogs::msgBox(QStringLiteral("The Date you have selected has occurred already"),
                        dialogs::Icon::Critical);
        return;
    }
    functiondate->setText(locale::shortDate(day));
    MonthView1->setVisible(false);
    // A text box sends no change signal when it is given the text it already holds, so the due
    // date is set here too for a day picked a second time.
    duedate->setText(locale::shortDate(day.addDays(-7)));
}

// Checks the date and rewrites it in the short form. The result is false for a text that is no
// date; a date that has passed is marked and reported, yet still gives true. Leaving the guests or
// the cost box runs this check as well.
bool funcform::alter() {
    const std::optional<QDate> day = readDate(functiondate->text());
    if (!day) {
        mark(functiondate);
        // An empty date is marked without a message.
        if (!functiondate->text().isEmpty())
            dialogs::msgBox(usertext->text() +
                                QStringLiteral(" the date you have entered may not be processed, "
                                               "ensure DAY, MONTH and YEAR are seperated by a "
                                               "SPACE or the characters / or -    "),
                            dialogs::Icon::Exclamation);
        return false;
    }
    functiondate->setText(locale::shortDate(*day));
    if (*day < clock::today()) {
        functiondate->setFocus();
        dialogs::msgBox(usertext->text() + QStringLiteral(" the Date you have entered has occured "
                                                          "already"),
                        dialogs::Icon::Exclamation);
        mark(functiondate);
    }
    return true;
}

// Works the totals out from the guests, cost and tax boxes and from the deposits in `booking_`,
// then keeps the balance and tax as amounts besides showing them. `booking_.paid` must therefore
// be right before the call.
void funcform::calc() {
    // A text can change before the labels are there; nothing is worked out then.
    if (!balancetext) return;
    const FunctionTotals t =
        functionTotals(functionGuestsIn(guestamount->text()), costPerHeadIn(costperhead->text()),
                       booking_.paid, taxPercentIn(taxperc->text()));
    booking_.balance = t.balance;
    tax_ = t.tax;
    balancetext->setText(twoPlaces(t.balance));
    taxvalue->setText(t.tax.format(QStringLiteral("$###,###,###0.00")));
}

void funcform::costperhead_LostFocus() {
    // An amount of money is shown to the cent; any other text stays as typed, for the entry
    // check to refuse.
    const TypedAmount typed = readTypedAmount(costperhead->text());
    // A negative amount is tidied like any other, so 12.5 becomes 12.50 and -3 becomes -3.00;
    // refusing is left to the entry check.
    if (typed.isZeroOrMore() || typed.kind == TypedAmount::Kind::Negative) {
        // The amount was already counted while it was typed. Blocking the signal keeps this
        // rewriting from running `calc` and removing a mark.
        const QSignalBlocker quiet(costperhead);
        costperhead->setText(typed.value.format(QStringLiteral("###0.00")));
    }
    alter();
}

// Takes the percentage of the chosen tax into the box. Should two taxes carry one name, the first
// stored is used.
void funcform::taxcombo_Click() {
    unmark(taxcombo);
    try {
        db::Database shared = app::sharedDatabase();
        const QVariant percent = shared.scalar(
            QStringLiteral("SELECT taxpercent FROM taxdetails WHERE taxname = ? ORDER BY rowid "
                           "LIMIT 1"),
            {taxcombo->currentText()});
        // A null can mean that no such tax exists or that its percentage was left empty. The
        // second query tells them apart: without the tax the box keeps its value, with an empty
        // percentage it becomes 0.
        if (percent.isNull() && shared
                                    .scalar(QStringLiteral("SELECT 1 FROM taxdetails WHERE "
                                                           "taxname = ? LIMIT 1"),
                                            {taxcombo->currentText()})
                                    .isNull())
            return;
        taxperc->setText(format::cstr(percent.toDouble()));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // No signal of `taxperc` is connected to the totals, so they are worked out here.
    calc();
}

// Looks the loyalty member up and fills the name, address, phone and comments from the record. An
// empty box is no question and leaves the entry alone.
void funcform::custid_LostFocus() {
    if (custid->text().isEmpty()) return;
    // The member whose number is the whole of the text: 0012 is member 12; a text that is no
    // whole number (12abc) names no member.
    const format::TypedNumber typed = format::readNumber(custid->text(), kMemberIdRange);
    // A text that is no number becomes 0, is shown as 0 in the box and is searched for like any
    // other number.
    const double id = typed.isNumber() ? typed.value : 0;
    custid->setText(format::cstr(id));
    // Declared outside the try block, so the record found can still be read once the database
    // errors have been dealt with.
    std::optional<db::Recordset> member;
    try {
        db::Recordset r = db::Recordset::select(
            app::sharedDatabase(),
            QStringLiteral("SELECT cname, Address, postcode, suburb, state, phone, comment FROM "
                           "loyalty WHERE id = ? ORDER BY rowid LIMIT 1"),
            {id});
        if (!r.eof()) member = r;
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    if (!member) {
        dialogs::msgBox(QStringLiteral("No Loyalty Member with this ID could be located"),
                        dialogs::Icon::Information);
        // An unknown number empties the customer and booking fields and not just the ID, so
        // details of another customer do not stay under it.
        clear();
        return;
    }
    QFont font = custbox->font();
    font.setPointSizeF(12);
    font.setBold(true);
    custbox->setFont(font);
    custbox->setPlainText(member->text("comment"));
    custframe->setTitle(QStringLiteral("Available comments for this customer:"));
    {
        const QSignalBlocker quiet(customer);
        customer->setText(member->text("cname"));
    }
    // With the signals blocked above, the usual unmarking on a change does not happen, so it is
    // done here.
    unmark(customer);
    addresstext->setText(member->text("Address"));
    postcode->setText(member->text("postcode"));
    suburb->setText(member->text("suburb"));
    state->setText(member->text("state"));
    occassion->setText(member->text("phone"));
}

// Puts the name in lower case, then looks for it among the rows now in the list, whatever case
// they are in. A match is marked and reported and the search stops; nothing is cleared.
void funcform::customer_LostFocus() {
    const QString name = customer->text().toLower();
    if (name != customer->text()) {
        const QSignalBlocker quiet(customer);
        customer->setText(name);
    }
    // The function loaded is in the list too: its own unchanged name is no other customer's.
    const QString own = isnew_ ? QString() : booking_.bookingid;
    // Row 0 is the heading.
    for (int row = 1; row < funcgrid->rowsWithHeader(); ++row) {
        const QString listed = funcgrid->textMatrix(row, 5);
        if (listed.toLower() != name) continue;
        // Column 0 holds the booking number: the row of the booking being edited is passed over,
        // so leaving its name unchanged raises no message.
        if (!own.isEmpty() && funcgrid->textMatrix(row, 0) == own) continue;
        mark(customer);
        dialogs::msgBox(usertext->text() + QStringLiteral(" customer [") + capitals(listed) +
                            QStringLiteral("] does already exist,please alter the customers name "
                                           "and try again"),
                        dialogs::Icon::Critical);
        return;
    }
}

// Empties the entry without writing to the database. The signals of the line edits are blocked, so
// the totals are not worked out from half-emptied fields. It also ends a deposit, so it must not
// run while one still needs its booking.
void funcform::clear() {
    for (QLineEdit* box : {customer.data(), guestamount.data(), costperhead.data(), tabelno.data(),
                           occassion.data(), addresstext.data(), suburb.data(), state.data()}) {
        const QSignalBlocker quiet(box);
        box->clear();
    }
    for (QLabel* label :
         {depositpaid.data(), duedate.data(), balancetext.data(), taxvalue.data(), daytext.data()})
        label->clear();
    // The booking number is kept and the name and the amounts go; the number shown in `taxnotext`
    // is not touched either.
    booking_ = {booking_.bookingid, {}, {}, {}};
    tax_.reset();
    functiondate->setText(locale::shortDate(clock::today()));
    functiondate_Change();  // today's weekday and due date, also when the date was today already
    custid->clear();
    custid->setReadOnly(false);
    paint(custid, Qt::white, Qt::black);
    // Leaving the payment unpaid ends the deposit: the day's functions go on their tables.
    doingdeposit->setText(QStringLiteral("false"));
    paidbypayment_ = false;
}

// Shows a booking handed over by a caller. The name is set with its signals blocked, and the
// balance is shown as given, without a run of `calc`.
void funcform::setbooking(const FunctionBooking& b) {
    booking_ = b;
    taxnotext->setText(b.bookingid);
    const QSignalBlocker quiet(customer);
    customer->setText(b.customer);
    depositpaid->setText(format::cstr(b.paid.toDouble()));
    balancetext->setText(twoPlaces(b.balance));
}

// Brings `booking_` up to date after a payment, before the receipt and the save use it. The
// balance is replaced by what the payment left, while the paid amount is added to: 50.00 paid
// before and 30.00 now give 80.00. Calling it twice for one payment would count the deposit twice.
void funcform::takedeposit(const payment::DepositResult& result) {
    booking_.balance = result.balanceleft.roundedToCents();
    booking_.paid += result.paid;
    // The payment wrote it on the function, with what other workstations took meanwhile: the
    // receipt and the save show the function as it now stands.
    if (paidbypayment_) {
        try {
            // A booking that is not stored gives no result here, and the sums made above stand.
            if (const std::optional<Function> stored =
                    functionByNumber(app::sharedDatabase(), booking_.bookingid)) {
                booking_.paid = stored->paid;
                booking_.balance = stored->balance;
            }
        } catch (const db::DbError&) {
            // The figures of this payment stand; the save reports the database.
        }
    }
    balancetext->setText(twoPlaces(booking_.balance));
    depositpaid->setText(format::cstr(booking_.paid.toDouble()));
}

// Gathers the fields into one function to be stored, without checking them: `checkentry` does that
// beforehand. A date that cannot be read becomes an invalid QDate here.
Function funcform::entered() const {
    Function f;
    f.bookingid = taxnotext->text();
    f.date = readDate(functiondate->text()).value_or(QDate());
    f.weekday = daytext->text();
    f.bookingtime = timecombo->currentText();
    f.customerid = custid->text();
    f.cname = customer->text();
    f.people = functionGuestsIn(guestamount->text());
    f.costperhead = costPerHeadIn(costperhead->text());
    // The amounts come from `booking_` and not from the labels, which hold text made for showing.
    f.paid = booking_.paid;
    f.balance = booking_.balance;
    f.table = tabelno->text().trimmed();
    f.lastalteredby = usertext->text();
    f.customerphone = occassion->text();
    f.balancedueby = readDate(duedate->text()).value_or(QDate());
    f.streetaddress = addresstext->text();
    f.suburb = suburb->text();
    f.postcode = postcodeIn(postcode->text());
    f.state = state->text();
    // A selected item goes before the text in the box; text typed by hand is used when no item is
    // selected.
    f.occassion = occcombo->currentIndex() >= 0 ? occcombo->itemText(occcombo->currentIndex())
                                                : occcombo->currentText();
    f.taxperc = taxPercentIn(taxperc->text());
    // The percentage is taken of the whole cost: 10 percent for 20 guests at 30.00 gives 10 * 20 *
    // 30 / 100 = 60.00.
    f.taxvalue = f.taxperc * f.people * f.costperhead / 100;
    f.taxname = taxcombo->currentIndex() >= 0 ? taxcombo->itemText(taxcombo->currentIndex())
                                              : taxcombo->currentText();
    // A longer comment is cut at the limit, and the rest is not stored.
    f.comment = custbox->toPlainText().left(kLongestFunctionComment);
    return f;
}

// Saves the entry as a new function or over the stored one, then closes the frame and reads the
// list again. A database failure leaves by exception before anything is cleared, so the typed
// entry is still there to be saved again.
void funcform::record() {
    db::Database shared = app::sharedDatabase();
    Function f = entered();
    const bool deposit = depositunderway();
    // A deposit goes the other way even when the entry is marked as new: it belongs to a booking
    // that has its number already.
    if (isnew_ && !deposit) {
        const QString shown = f.bookingid.trimmed();
        // The number returned is the one really stored. If 41 was shown and another workstation
        // saved 41 meanwhile, the function gets another number, and the message below names both.
        f.bookingid = saveNewFunction(shared, f);
        taxnotext->setText(f.bookingid);
        // Set after the save has worked, so a failed one is still a new function at the next try.
        isnew_ = false;
        if (f.bookingid != shown)
            dialogs::msgBox(QStringLiteral("The Booking # ") + shown +
                                QStringLiteral(" has been given to another bill meanwhile: this "
                                               "Function has been recorded with the Booking # ") +
                                f.bookingid,
                            dialogs::Icon::Information);
    } else {
        // No function in the fields: there is nothing to save.
        if (f.bookingid.trimmed().isEmpty()) return;
        // The payment has written the deposit on the function with any other workstation's:
        // the figures stored are the ones to keep, not what this screen read before.
        if (deposit && paidbypayment_) {
            if (const std::optional<Function> stored = functionByNumber(shared, f.bookingid)) {
                f.paid = stored->paid;
                f.balance = stored->balance;
            }
        }
        // Replacing a stored booking is asked first, and any answer but Yes leaves the frame open
        // with the entry. A deposit is not asked about: the customer has paid, and the save must
        // go through.
        if (!deposit && functionByNumber(shared, f.bookingid) &&
            dialogs::msgBox(QStringLiteral("A Booking with the Name ") + capitals(f.cname) +
                                QStringLiteral(" does exist on this Day already, would you like "
                                               "to replace this booking ?"),
                            dialogs::Icon::Question,
                            dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
            return;
        saveFunction(shared, f);
    }
    // From here on the function is stored. `clear` comes before `sort`, so the list is read anew
    // with the fields empty and the deposit flags reset.
    detailframe->setVisible(false);
    clear();
    sort();
    custframe->setVisible(false);
    doingdeposit->setText(QStringLiteral("false"));
    paidbypayment_ = false;
}

// `checkentry` answers through `entryok`, and has told the member already when it is false. This
// is also where the database errors thrown by `record` are caught.
void funcform::Command7_Click() {
    checkentry();
    if (!entryok) return;
    try {
        record();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// Turns a refusal into its message, its icon and the field to correct, then marks that field and
// shows the message.
void funcform::refuse(FunctionRefusal refusal) {
    using R = FunctionRefusal;
    using dialogs::Icon;
    struct Told {
        QString text;
        Icon icon;
        QWidget* field;
    };
    // The function is called on the spot, so each case can return its own answer and `told` stays
    // constant.
    const auto told = [&]() -> Told {
        const auto warn = [](const char* text, QWidget* field) {
            return Told{QString::fromLatin1(text), Icon::Exclamation, field};
        };
        switch (refusal) {
            case R::BookedBy:
                return warn(
                    "Please specify who created or updated the Booking, by entering your name "
                    "in <BOOKED BY>,and try again",
                    usertext);
            case R::CashSaleTable:
                return {QStringLiteral("The Function can not be hosted on a Cash Sale (CS) "
                                       "table, please select another table"),
                        Icon::Critical, tabelno};
            case R::UnknownTable:
                return warn(
                    "The Table Number/Name you have entered, does not exist, please try again",
                    tabelno);
            case R::NoTable:
                return {QStringLiteral("You must enter a Table Number"), Icon::Critical, tabelno};
            case R::NoDate:
                return warn("Please enter a Date for the booking", functiondate);
            case R::UnreadableDate:
                return {usertext->text() +
                            QStringLiteral(" the date you have entered may not be processed, "
                                           "ensure DAY, MONTH and YEAR are seperated by a SPACE "
                                           "or the characters / or -    "),
                        Icon::Exclamation, functiondate};
            case R::DatePassed:
                return warn(
                    "The Date you have entered for the booking has occurred already, please try "
                    "again",
                    functiondate);
            case R::LunchOver:
                return {QStringLiteral("No Bookings for Lunch be accepted, Dinner has begun "
                                       "already"),
                        Icon::Critical, timecombo};
            case R::NoMeal:
                return warn(
                    "You must enter a Time for the booking [LUNCH/DINNER], please try again",
                    timecombo);
            case R::NoPhone:
                return warn("You must enter a phone number, please try again", occassion);
            case R::NoTax: {
                Told notax = warn(
                    "You must select a Tax which is included in the cost of the booking, please "
                    "try again",
                    taxcombo);
                // With no tax made there is none to select: the member is told where they are.
                if (taxcombo->count() == 0)
                    notax.text += QStringLiteral(
                        "\rNo Tax has been set up yet: make one with Taxes Setup in Setup and "
                        "Preferences");
                return notax;
            }
            case R::NoCustomer:
                return warn("You must enter the name of the customer, please try again", customer);
            case R::NoGuests:
                return warn(
                    "You must enter the amount of guests for this booking, please try "
                    "again",
                    guestamount);
            case R::NoCost:
                return warn(
                    "You must enter the cost per head/persons for this booking, please try "
                    "again",
                    costperhead);
            case R::BadGuests:
                return {format::numberRefusal(QStringLiteral("Amount of Guests"), kGuestsRange),
                        Icon::Exclamation, guestamount};
            case R::BadCost:
                return {amountRefusal(QStringLiteral("Cost per Head"), kLeastCostPerHead,
                                      kMostCostPerHead),
                        Icon::Exclamation, costperhead};
            case R::BadTax:
                return {format::numberRefusal(QStringLiteral("Tax %"), kTaxPercentRange),
                        Icon::Exclamation, taxperc};
            // A missing address is a question and not a refusal, and `checkentry` asks it itself.
            // Both cases end with an empty answer whose field is null, which stops the method
            // below.
            case R::NoAddress:
            case R::None:
                break;
        }
        return {};
    }();
    if (!told.field) return;
    // The field is marked before the message opens, so the member sees which one is meant while
    // reading.
    mark(told.field);
    dialogs::msgBox(told.text, told.icon);
}

// Hands the typed texts to `checkFunctionEntry` and leaves the verdict in `entryok`. A failed read
// counts as refused, so nothing is saved unchecked.
void funcform::checkentry() {
    entryok = true;
    FunctionEntry e;
    e.bookedby = usertext->text();
    e.table = tabelno->text();
    e.date = functiondate->text();
    const int meal = timecombo->currentIndex();
    // Typing over a combo's text can leave the old item selected. The meal counts when the text
    // still equals that item, and the tax below is judged the same way.
    if (meal >= 0 && timecombo->itemText(meal) == timecombo->currentText()) e.meal = meal;
    e.phone = occassion->text();
    e.taxchosen = taxcombo->currentIndex() >= 0 &&
                  taxcombo->itemText(taxcombo->currentIndex()) == taxcombo->currentText();
    e.customer = customer->text();
    e.guests = guestamount->text();
    e.costperhead = costperhead->text();
    e.taxperc = taxperc->text();
    e.address = addresstext->text();
    FunctionRefusal refusal = FunctionRefusal::None;
    try {
        refusal = checkFunctionEntry(app::sharedDatabase(), e, clock::now());
    } catch (const db::DbError& ex) {
        dialogs::unableToComplete(ex.description());
        entryok = false;
        return;
    }
    // The member may go on without an address. As one refusal comes back per call and Yes leads on
    // to saving, `checkFunctionEntry` has to give this one after all those that forbid it.
    if (refusal == FunctionRefusal::NoAddress) {
        mark(addresstext);
        if (dialogs::msgBox(
                format::lines(
                    {QStringLiteral("It is advicable, to enter the customer's address and the "
                                    "occassion for this booking."),
                     QStringLiteral("It will allow you to send various written information to "
                                    "your customer."),
                     QStringLiteral("Are you sure you want to continue ?")}),
                dialogs::Icon::Information, dialogs::Buttons::YesNo) != dialogs::Answer::Yes) {
            entryok = false;
            return;
        }
        unmark(addresstext);
    } else if (refusal != FunctionRefusal::None) {
        refuse(refusal);
        entryok = false;
        return;
    }
    // The value is taken without a test, because an empty or unreadable date is refused above and
    // has returned. Any change to those refusals has to keep this true.
    const QDate day = *readDate(functiondate->text());
    // Weekday and due date are worked out again from the accepted date, so the three are stored in
    // agreement; a due date loaded with the booking is replaced.
    daytext->setText(weekdayName(day));
    duedate->setText(locale::shortDate(day.addDays(-7)));
    functiondate->setText(locale::shortDate(day));
}

// Deletes the booking shown, by its number. The frame is closed and emptied afterwards in each
// case, also when the member declined or the deletion failed.
void funcform::Command8_Click() {
    select(FunctionSelection::Stored);
    std::optional<Function> found;
    try {
        found = functionByNumber(app::sharedDatabase(), taxnotext->text());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    if (found) removefunction(found->bookingid);
    select(FunctionSelection::Stored);
    detailframe->setVisible(false);
    clear();
}

// Reads the function again by its number, so the deposits asked about are those stored now. With
// deposits on it a known pincode is needed first; the final question follows either way, and each
// refusal on the way leaves the booking stored.
void funcform::removefunction(const QString& bookingid) {
    std::optional<Function> found;
    try {
        found = functionByNumber(app::sharedDatabase(), bookingid);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    if (!found) return;
    // The deposits paid on it go with it: a member of the staff answers for that.
    if (found->paid > Money()) {
        const QString typed = dialogs::input(
            {QStringLiteral("This function holds deposits of ") + twoPlaces(found->paid) +
                 QStringLiteral(", please enter your pincode to delete it"),
             QStringLiteral("Tillora Security"), QString(), true});
        // Cancelling or typing blanks gives up without a message.
        if (typed.trimmed().isEmpty()) return;
        std::optional<db::Recordset> member;
        try {
            member = staff::memberByPincode(app::sharedDatabase(), typed);
        } catch (const db::DbError& e) {
            dialogs::unableToComplete(e.description());
            return;
        }
        if (!member) {
            dialogs::msgBox(QStringLiteral("A Staffmember with the this pincode could not be "
                                           "located,please check your pincode and try again "
                                           "later"),
                            dialogs::Icon::Exclamation, dialogs::Buttons::Ok,
                            QStringLiteral("Security Department"));
            return;
        }
    }
    // The name and number come from the stored function and not from the boxes, which may have
    // been altered since.
    if (dialogs::msgBox(
            usertext->text() + QStringLiteral(" Are you sure you want to delete Function .....") +
                capitals(found->cname) + QStringLiteral(".... Booking # ") + found->bookingid,
            dialogs::Icon::Question, dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    try {
        deleteFunction(app::sharedDatabase(), found->bookingid);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// Opens the pincode frame with an empty box, so an earlier entry does not stay in it.
void funcform::staffbutt_Click() {
    secframe->setVisible(true);
    secframe->raise();
    staffpc->clear();
    staffpc->setFocus();
}

void funcform::Command12_Click() {
    // Hidden before the pincode is looked up, because `readstaff` opens the frame again for one
    // that is unknown; the other way round, that second try would be closed at once.
    secframe->setVisible(false);
    // The pincode is the whole number typed; any other text is no pincode, as 0.
    readstaff(staff::pincodeOf(staffpc->text()).value_or(0));
}

void funcform::staffpc_Enter() {
    Command12_Click();
}

void funcform::Command15_Click() {
    staffpc->clear();
    secframe->setVisible(false);
}

void funcform::Label1_Click() {
    detailframe->setVisible(true);
}

// Puts the name of the staff member into Booked by, from where `entered` stores it as the last to
// alter the booking. A pincode of 0 stands for none and ends quietly.
void funcform::readstaff(qlonglong pincode) {
    if (pincode == 0) return;
    std::optional<db::Recordset> member;
    try {
        // The pincode arrives as a number, so zeros typed in front are gone: 0123 is looked up as
        // 123.
        member = staff::memberByPincode(app::sharedDatabase(), QString::number(pincode));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    if (!member) {
        dialogs::msgBox(QStringLiteral("A Staffmember with the this pincode could not be "
                                       "located,please check your pincode and try again later"),
                        dialogs::Icon::Exclamation, dialogs::Buttons::Ok,
                        QStringLiteral("Security Department"));
        staffbutt_Click();
        return;
    }
    usertext->setText(member->text("staffname"));
    // With the name filled in the button has done its work; a new booking brings it back.
    staffbutt->hide();
}

void funcform::infobutt_Click() {
    dialogs::msgBox(
        format::lines(
            {QStringLiteral("Automated Group Booking and Cost per Head system"),
             QString(43, QLatin1Char('=')),
             QStringLiteral("Tillora keeps the records of bookings sold at a set price or at a "
                            "set price per head."),
             QStringLiteral("Tillora will keep track of all deposits and opens all tables on the "
                            "day of the bookings."),
             QStringLiteral("Each table shows the customer's name, the number of guests, the "
                            "cost per head, the total owing and the deposits paid."),
             QStringLiteral("The waiter continues from there with further orders on the day."),
             QStringLiteral("Use it for occasions such as Mother's Day and Christmas lunch.")}),
        dialogs::Icon::Information);
}

// Ends a deposit under way before the screen is unloaded. The time choices emptied here are filled
// again by `formActivate`.
void funcform::Command14_Click() {
    timecombo->clear();
    doingdeposit->setText(QStringLiteral("false"));
    unload();
}

}  // namespace tillora::customers
