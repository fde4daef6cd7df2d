/*
 * Builds the loyalty customer screen: a grid of members above a details frame where one member is
 * looked up, added, changed or deleted, and a statement frame that can lie over the grid. Rows
 * reach the grid through readfile. A click on a row reads that member again by number and fills
 * the boxes, and Command2_Click takes the boxes' texts through its checks to recordMember. The
 * handlers share findmode: while it is set, a text change in a filter box reloads the grid, so
 * filling the boxes for a member needs it off. createControls runs before the handlers, since it
 * creates the controls they use.
 */
#include "customers/custform.h"

#include <QEvent>
#include <QSignalBlocker>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/format/messagetext.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "common/forms/monthview.h"
#include "common/locale/locale.h"
#include "common/money/typedamount.h"
#include "customers/rules/dates.h"
#include "preferences/screenrows.h"

namespace tillora::customers {

namespace {

namespace parts = preferences::parts;
using forms::Kind;
using forms::slot;

// The short list's seven headings, and the full list's: the blanks give each column its width.
const QString kShortHeading = QStringLiteral(
    "ID            |Name                                |Street Address                           "
    "|Suburb                  |Postcode|<Phone               |Phone2            ");
// Eighteen columns, shown as they stand only by idlabel_Click. The order of the headings has to
// follow the order of the fields in the rows, because the grid receives the two separately.
const QString kLongHeading = QStringLiteral(
    "ID            |Name                                |Street Address                           "
    "|Suburb                  |Postcode|<Phone               |<State    |>Balance spent $    "
    "|>Discount Rate   |>Last $            |>Last Guests|>Last Table|Comment           "
    "|<Birthdate    |<Email                    |Last Visit    |<Balance          |>Credit Limit");
// Built from kLongHeading, so it must stay below it: constants of one source file are initialised
// in the order they are written. Phone2 comes last, as column nineteen.
const QString kFullHeading = kLongHeading + QStringLiteral("|Phone2            ");

constexpr forms::Colour kGrey = forms::rgb(192, 192, 192);

// The details' three columns of a label and its box, six rows each.
constexpr int kColumnLeft[] = {120, 5040, 9960};
// Label, gap and box add up to the column step: 120 + 1920 + 60 puts the first box at 2100, its
// 2880 end at 4980, and the next column starts at 5040. The third column ends at 9960 + 1980 +
// 2880 = 14820, just inside the frame's 14880. A wider label or box needs new values in
// kColumnLeft.
constexpr int kLabelWide = 1920;
constexpr int kBoxWide = 2880;

// Rows are 660 apart for controls 600 high, which leaves a gap of 60. The sixth row, number 5,
// starts at 360 + 5 * 660 = 3660 and ends at 4260, above the frame's buttons at 4380; a seventh
// row would run into them.
constexpr int rowTop(int row) {
    return 360 + row * 660;
}

constexpr forms::Control detailLabel(const char* name, const char* text, int column, int row,
                                     forms::Fill fill) {
    return {.kind = Kind::Label,
            .name = name,
            .rect = {kColumnLeft[column], rowTop(row), kLabelWide, 600},
            .caption = text,
            .font = forms::bold(10),
            .flags = forms::Wrap,
            .align = Qt::AlignRight | Qt::AlignVCenter,
            .parent = "Frame1",
            .slot = fill};
}

// A display box is both read-only and grey, for figures the screen works out or reads but does not
// take from the user; details() reads none of them.
constexpr forms::Control detailBox(const char* name, int column, int row, forms::Fill fill,
                                   bool display = false) {
    return {.kind = Kind::Box,
            .name = name,
            .rect = {kColumnLeft[column] + kLabelWide + 60, rowTop(row), kBoxWide, 600},
            .font = forms::pt(12),
            .flags = display ? unsigned(forms::ReadOnly) : 0u,
            .back = display ? kGrey : forms::Colour{},
            .parent = "Frame1",
            .slot = fill};
}

constexpr forms::Control frameButton(const char* name, const char* text, forms::Twips rect,
                                     const char* parent, forms::Fill fill, unsigned flags = 0) {
    forms::Control row = parts::buttonRow(name, text, rect, fill, 11);
    row.parent = parent;
    // Added to the flags buttonRow has set, not put in their place; an assignment would drop
    // those.
    row.flags |= flags;
    return row;
}

// The caption stands at 300 and its box, from printBox with the same left value, at 960, so the
// two form one column 1800 wide.
constexpr forms::Control printLabel(const char* name, const char* text, int left,
                                    forms::Fill fill) {
    return {.kind = Kind::Label,
            .name = name,
            .rect = {left, 300, 1800, 600},
            .caption = text,
            .font = forms::bold(11),
            .flags = forms::Wrap,
            .parent = "printframe",
            .slot = fill};
}

constexpr forms::Control printBox(const char* name, int left, forms::Fill fill) {
    return {.kind = Kind::Box,
            .name = name,
            .rect = {left, 960, 1800, 600},
            .font = forms::pt(12),
            .parent = "printframe",
            .slot = fill};
}

// The buttons under the list, side by side.
constexpr forms::Twips listButton(int i) {
    // Six buttons fill the width of the grid: the last starts at 240 + 5 * 2496 = 12720 and ends
    // at 15120, which is also the grid's right edge, 240 + 14880. The gap between two buttons is
    // 96.
    return {240 + i * 2496, 4920, 2400, 840};
}

// Any answer other than Yes counts as a refusal, so a caller goes on only after an explicit
// agreement.
bool confirmed(const QString& question) {
    return dialogs::msgBox(question, dialogs::Icon::Question, dialogs::Buttons::YesNo) ==
           dialogs::Answer::Yes;
}

void inform(const QString& text) {
    dialogs::msgBox(text, dialogs::Icon::Information);
}

// An absent value gives an empty box, which keeps it apart from a stored zero.
QString shown(const std::optional<double>& value) {
    return value ? format::cstr(*value) : QString();
}

const QString kBirthdateAdvice =
    QStringLiteral("Please enter a date in the birthdate area, thank you");

}  // namespace

custform::custform() : forms::Form(QStringLiteral("custform")) {}

// The rows are static, so they outlive the call that returns them. Each slot names the member that
// receives the finished control; a row's parent is given by name, and both sections stand before
// the rows that name them.
forms::Table custform::controls() {
    static constexpr forms::Control kControls[] = {
        parts::titleRow("Loyalty Customer Details", {240, 120, 14880, 540}, 16),
        {.kind = Kind::Grid,
         .name = "custgrid",
         .rect = {240, 720, 14880, 4080},
         .font = forms::pt(11),
         .slot = slot<&custform::custgrid>},
        parts::buttonRow("freshbutt", "List all Members", listButton(0),
                         slot<&custform::freshbutt>),
        parts::buttonRow("findcomm", "Find", listButton(1), slot<&custform::findcomm>),
        parts::buttonRow("newbutt", "Add new Member", listButton(2), slot<&custform::newbutt>),
        parts::buttonRow("Command4", "Balances Report", listButton(3), slot<&custform::Command4>),
        parts::buttonRow("Command5", " Contact Report", listButton(4), slot<&custform::Command5>),
        parts::buttonRow("Command3", "EXIT", listButton(5), slot<&custform::Command3>, 14),

        // The member's details.
        {.kind = Kind::Section,
         .name = "Frame1",
         .rect = {240, 5880, 14880, 5520},
         .caption = "Customer Details",
         .font = forms::bold(11),
         .flags = forms::Hidden,
         .slot = slot<&custform::Frame1>},
        detailLabel("idlabel", "ID:", 0, 0, slot<&custform::idlabel>),
        detailBox("custid", 0, 0, slot<&custform::custid>),
        detailLabel("namelabel", "Surname", 0, 1, slot<&custform::namelabel>),
        detailBox("custname", 0, 1, slot<&custform::custname>),
        detailLabel("addlabel", "Street Address", 0, 2, slot<&custform::addlabel>),
        detailBox("custadd", 0, 2, slot<&custform::custadd>),
        detailLabel("suburblabel", "Suburb", 0, 3, slot<&custform::suburblabel>),
        detailBox("custsuburb", 0, 3, slot<&custform::custsuburb>),
        detailLabel("postlabel", "Post/ZIP code", 0, 4, slot<&custform::postlabel>),
        detailBox("custpostcode", 0, 4, slot<&custform::custpostcode>),
        detailLabel("phonelabel", "Phone 1", 0, 5, slot<&custform::phonelabel>),
        detailBox("custphone", 0, 5, slot<&custform::custphone>),
        detailLabel("phone2label", "Phone 2", 1, 0, slot<&custform::phone2label>),
        detailBox("custphone2", 1, 0, slot<&custform::custphone2>),
        detailLabel("commlabel", "Comment", 1, 1, slot<&custform::commlabel>),
        detailBox("commtext", 1, 1, slot<&custform::commtext>),
        detailLabel("birthlabel", "Birthdate", 1, 2, slot<&custform::birthlabel>),
        detailBox("birthtext", 1, 2, slot<&custform::birthtext>),
        detailLabel("emaillabel", "E-Mail", 1, 3, slot<&custform::emaillabel>),
        detailBox("emailtext", 1, 3, slot<&custform::emailtext>),
        detailLabel("limitlabel", "Credit Limit", 1, 4, slot<&custform::limitlabel>),
        detailBox("crlimit", 1, 4, slot<&custform::crlimit>),
        detailLabel("ratelabel", "Discount rate %", 1, 5, slot<&custform::ratelabel>),
        detailBox("custrate", 1, 5, slot<&custform::custrate>),
        detailLabel("ballabel", "Account Balance $", 2, 0, slot<&custform::ballabel>),
        detailBox("custbal", 2, 0, slot<&custform::custbal>, true),
        detailLabel("spentlabel", "Last spend $", 2, 1, slot<&custform::spentlabel>),
        detailBox("custspent", 2, 1, slot<&custform::custspent>, true),
        detailLabel("guestlabel", "Guests brought", 2, 2, slot<&custform::guestlabel>),
        detailBox("custguests", 2, 2, slot<&custform::custguests>, true),
        detailLabel("tablelabel", "Last table", 2, 3, slot<&custform::tablelabel>),
        detailBox("custtable", 2, 3, slot<&custform::custtable>, true),
        detailLabel("visitlabel", "Last Visit", 2, 4, slot<&custform::visitlabel>),
        detailBox("custlastvisit", 2, 4, slot<&custform::custlastvisit>, true),
        detailLabel("totallabel", "Total Amount Spent", 2, 5, slot<&custform::totallabel>),
        detailBox("totalspend", 2, 5, slot<&custform::totalspend>, true),
        frameButton("Command2", "Record", {120, 4380, 2400, 960}, "Frame1",
                    slot<&custform::Command2>),
        frameButton("Delbutt", "Delete Customer", {2640, 4380, 2400, 960}, "Frame1",
                    slot<&custform::Delbutt>),
        frameButton("Command6", "Account statement/Customer History", {5160, 4380, 3600, 960},
                    "Frame1", slot<&custform::Command6>, forms::Hidden),
        {.kind = Kind::Label,
         .name = "Label20",
         .rect = {8880, 4380, 5880, 960},
         .caption = "You can use a barcode or swipecard reader to insert the customer id. "
                    "Hardware must be set to plain text and CRT",
         .font = forms::pt(9),
         .flags = forms::Wrap,
         .parent = "Frame1",
         .slot = slot<&custform::Label20>},

        // The account statement, over the list while it is chosen: each date's caption and box
        // beside its calendar.
        {.kind = Kind::Section,
         .name = "printframe",
         .rect = {240, 660, 14880, 5190},
         .caption = "Customer Account Statement",
         .font = forms::bold(11),
         .flags = forms::Hidden | forms::AutoFill,
         .slot = slot<&custform::printframe>},
        printLabel("fromlabel", "Print from Date", 120, slot<&custform::fromlabel>),
        printBox("fromdate", 120, slot<&custform::fromdate>),
        printLabel("tolabel", "Print to Date", 6540, slot<&custform::tolabel>),
        printBox("todate", 6540, slot<&custform::todate>),
        frameButton("Command7", "Print selected Records", {12960, 420, 1800, 1200}, "printframe",
                    slot<&custform::Command7>),
        frameButton("Command9", "Print all records", {12960, 1800, 1800, 1200}, "printframe",
                    slot<&custform::Command9>),
        frameButton("Command8", "Cancel", {12960, 3180, 1800, 1200}, "printframe",
                    slot<&custform::Command8>),
    };
    return kControls;
}

void custform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("KEL 1000 Customer Loyalty Form"));
    // Fills the control members through the slots of the table. Everything below dereferences
    // them, so this step comes first.
    forms::build(w, controls(), *this);
    // The calendars are not rows of the table and are made by hand, inside printframe, which
    // exists only after the build. Each stands to the right of its date box: the first box ends at
    // 120 + 1800 = 1920 and its calendar starts at 2040.
    fromcal = forms::monthview(printframe, "fromcal",
                               {2040, 225, forms::kCalendarWide, forms::kCalendarHigh});
    tocal = forms::monthview(printframe, "tocal",
                             {8400, 225, forms::kCalendarWide, forms::kCalendarHigh});
    // printframe itself is still hidden here, so the calendars come into view together with it.
    fromcal->setVisible(true);
    tocal->setVisible(true);
    custgrid->setFormatString(kShortHeading);
    // The member number is locked at the start. findcomm_Click, newbutt_Click and idlabel_Click
    // unlock it for typing, and a click on a list row locks it again.
    custid->setReadOnly(true);
    // Each box's label is shown and hidden with it.
    labels_ = {{custid, idlabel},         {custname, namelabel},       {custadd, addlabel},
               {custsuburb, suburblabel}, {custpostcode, postlabel},   {custphone, phonelabel},
               {custphone2, phone2label}, {commtext, commlabel},       {birthtext, birthlabel},
               {emailtext, emaillabel},   {crlimit, limitlabel},       {custrate, ratelabel},
               {custbal, ballabel},       {custspent, spentlabel},     {custguests, guestlabel},
               {custtable, tablelabel},   {custlastvisit, visitlabel}, {totalspend, totallabel}};
    // A label has no clicked signal, and the two boxes need a step as the focus leaves them, so
    // these three are watched through eventFilter.
    idlabel->installEventFilter(this);
    custphone->installEventFilter(this);
    birthtext->installEventFilter(this);

    // The signal counts data rows from 0, while custgrid_Click counts from 1 because row 0 is the
    // heading there: the third member arrives as 2 and is passed on as 3.
    connect(custgrid, &QTableWidget::cellClicked, this,
            [this](int row, int) { custgrid_Click(row + 1); });
    connect(freshbutt, &QPushButton::clicked, this, &custform::freshbutt_Click);
    connect(findcomm, &QPushButton::clicked, this, &custform::findcomm_Click);
    connect(newbutt, &QPushButton::clicked, this, &custform::newbutt_Click);
    connect(Command2, &QPushButton::clicked, this, &custform::Command2_Click);
    connect(Delbutt, &QPushButton::clicked, this, &custform::Delbutt_Click);
    connect(Command3, &QPushButton::clicked, this, &custform::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &custform::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &custform::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &custform::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &custform::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &custform::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &custform::Command9_Click);
    connect(fromcal, &QCalendarWidget::clicked, this, &custform::fromcal_DateClick);
    connect(tocal, &QCalendarWidget::clicked, this, &custform::tocal_DateClick);

    // While the screen searches, each change of a filter box lists what it selects.
    const std::pair<QLineEdit*, FilterBox> filters[] = {
        {custid, FilterBox::Id},         {custname, FilterBox::Name},
        {custsuburb, FilterBox::Suburb}, {custpostcode, FilterBox::Postcode},
        {custphone, FilterBox::Phone},   {custphone2, FilterBox::Phone2},
        {custrate, FilterBox::Rate},     {crlimit, FilterBox::Limit},
    };
    // The box kind is copied into the lambda, since the filters array is gone once this method
    // returns.
    for (const auto& [box, kind] : filters)
        connect(box, &QLineEdit::textChanged, this, [this, which = kind](const QString& typed) {
            // textChanged also comes when the code sets a text, so the flag is what tells a search
            // from the filling of the boxes. It is read at each change, not when the connection is
            // made.
            if (findmode) filter(which, typed);
        });
    // A long text reads in full over its box.
    for (QLineEdit* box :
         {custadd.data(), commtext.data(), custname.data(), custsuburb.data(), emailtext.data()})
        connect(box, &QLineEdit::textChanged, box, &QLineEdit::setToolTip);
}

// A database error while the indexes are prepared is swallowed here, so the screen still opens and
// goes on to read its list.
void custform::formLoad() {
    try {
        ensureListIndexes(app::sharedDatabase());
    } catch (const db::DbError&) {
        // The lists work without their indexes, only slower.
    }
    readfile(shortList);
}

// Replaces whatever rows the grid holds, including the short list formLoad put there, with the
// full one and its wider heading.
void custform::formActivate() {
    readfile(fullList);
}

bool custform::eventFilter(QObject* watched, QEvent* event) {
    if (forms::isControl(watched, idlabel) && event->type() == QEvent::MouseButtonRelease)
        idlabel_Click();
    else if (event->type() == QEvent::FocusOut && forms::isControl(watched, custphone))
        custphone_LostFocus();
    else if (event->type() == QEvent::FocusOut && forms::isControl(watched, birthtext))
        birthtext_LostFocus();
    // The event is passed on after the handler has run, not consumed: the boxes still need their
    // own focus-out handling to end editing properly.
    return forms::Form::eventFilter(watched, event);
}

// The rows are read completely before the grid is touched, so a failure halfway cannot leave a
// mixture of old and new rows. The reader is passed in, which lets the short list, the full list
// and a filtered list share the same display step.
void custform::readfile(const std::function<MemberList(const db::Database&)>& read) {
    MemberList list;
    try {
        list = read(app::sharedDatabase());
    } catch (const db::DbError&) {
        return;  // the list stays as it was; the failure is in the error log
    }
    // The number of fields picks the heading: seven or fewer take the short one, more than seven
    // the full one. A result without rows leaves the heading alone, so a search that finds nobody
    // keeps its columns.
    if (!list.rows.isEmpty())
        custgrid->setFormatString(list.fields.size() > 7 ? kFullHeading : kShortHeading);
    custgrid->setRows(list.rows);
}

// The typed text is used only for the box that changed; the texts in the other filter boxes are
// not combined with it.
void custform::filter(FilterBox box, const QString& typed) {
    std::optional<MemberList> list;
    try {
        list = filteredList(app::sharedDatabase(), box, typed);
    } catch (const db::DbError&) {
        return;
    }
    // No list from filteredList means the grid stays as it is, which differs from a list without
    // rows. The result goes through readfile only for its heading and display step; the lambda
    // ignores the database and hands over the list already read. Capturing by reference is fine
    // because readfile calls it before returning.
    if (list) readfile([&](const db::Database&) { return *list; });
}

void custform::emptydetails() {
    // Emptied by the screen, not typed: no box filters the list.
    const bool searching = std::exchange(findmode, false);
    for (QLineEdit* box :
         {custid.data(), custname.data(), custadd.data(), custsuburb.data(), custpostcode.data(),
          custphone.data(), custphone2.data(), custbal.data(), custrate.data(), custspent.data(),
          custguests.data(), custtable.data(), commtext.data(), birthtext.data(), emailtext.data()})
        box->clear();
    // Put back to its earlier value, not simply switched on, because this also runs when no search
    // is going on.
    findmode = searching;
}

void custform::showbox(QLineEdit* box, bool shown) {
    box->setVisible(shown);
    // A box that has no entry in labels_ gives a null label, and then only the box itself changes.
    if (QLabel* label = labels_.value(box)) label->setVisible(shown);
}

// Brings back the boxes that findcomm_Click and idlabel_Click hide. A box hidden there but not
// listed here would stay hidden after the search, so the lists have to be kept in step.
void custform::showwriting(bool shown) {
    for (QLineEdit* box : {custadd.data(), custsuburb.data(), custpostcode.data(), commtext.data(),
                           birthtext.data(), emailtext.data()})
        showbox(box, shown);
}

// Ends a search as well as showing a member: the hidden boxes and the Record and Add buttons come
// back before the row is even checked.
void custform::custgrid_Click(int row) {
    showbox(custid, true);
    custid->setReadOnly(true);
    showwriting(true);
    Command2->setVisible(true);
    newbutt->setVisible(true);
    // Must come before the texts are set below. Otherwise filling the number, name or phone would
    // run the filter and replace the list the user has just clicked in.
    findmode = false;
    // Rows run from 1 to rowCount inclusive; the heading row and anything past the end show no
    // member.
    if (row < 1 || row > custgrid->rowCount()) return;
    custgrid->selectRow(row - 1);
    // A first column that holds no member number becomes 0, and 0 is treated as no member, so such
    // a row is selected but opens nothing.
    const qlonglong id = memberNumberIn(custgrid->textMatrix(row, 0)).value_or(0);
    if (id == 0) return;
    Frame1->setVisible(true);
    Command6->setVisible(true);
    std::optional<Member> m;
    try {
        // The grid's text supplies only the number; the details come from the database, so they
        // show what is stored now and include fields the short list does not carry.
        m = memberNumbered(app::sharedDatabase(), id);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    if (!m) return;
    custid->setText(QString::number(m->id));
    custname->setText(m->cname);
    custadd->setText(m->address);
    custsuburb->setText(m->suburb);
    custpostcode->setText(m->postcode);
    custphone->setText(m->phone);
    custphone2->setText(m->phone2);
    custrate->setText(shown(m->percentdiscount));
    custguests->setText(shown(m->people));
    custtable->setText(m->lasttable);
    commtext->setText(m->comment);
    birthtext->setText(shownDate(m->birthdate));
    emailtext->setText(m->email);
    custlastvisit->setText(shownDate(m->lastvisit));
    totalspend->setText(shown(m->balancespent));
    crlimit->setText(shown(m->limit));

    // The account from its journal: its charges less its payments, and its charges.
    std::optional<Account> account;
    // Read apart from the member, so an error in the journal does not keep the details from being
    // shown. An account that could not be read is treated like a member without one: both money
    // boxes show 0.00.
    try {
        account = accountOf(app::sharedDatabase(), id);
    } catch (const db::DbError&) {
        account.reset();
    }
    custbal->setText(account ? account->owed().format(QStringLiteral("###0.00"))
                             : QStringLiteral("0.00"));
    custspent->setText(account ? format::cstr(account->charged) : QStringLiteral("0.00"));
    // A long text shows from its start.
    for (QLineEdit* box : Frame1->findChildren<QLineEdit*>()) box->setCursorPosition(0);
}

void custform::freshbutt_Click() {
    // Search mode goes off first, so that clearing the phone box below does not run its filter.
    findmode = false;
    Frame1->setVisible(false);
    showwriting(true);
    showbox(custid, false);
    custphone->clear();
    Command2->setVisible(true);
    newbutt->setVisible(true);
    // Emptied before the read, so after a database error the grid is empty here, whereas readfile
    // alone would have kept the earlier rows.
    custgrid->setRowCount(0);
    readfile(shortList);
}

// The boxes shown are ones a search can use; the address, comment, birthdate and e-mail have no
// filter and are hidden. The grid starts empty and fills at the first change of a filter box.
void custform::findcomm_Click() {
    findmode = false;
    Frame1->setVisible(true);
    emptydetails();
    for (QLineEdit* box : {custid.data(), custsuburb.data(), custpostcode.data()})
        showbox(box, true);
    custid->setReadOnly(false);
    for (QLineEdit* box : {custadd.data(), commtext.data(), birthtext.data(), emailtext.data()})
        showbox(box, false);
    // With several boxes hidden and the rest holding search texts, recording must not be possible;
    // both buttons return through a row click or the full listing.
    Command2->setVisible(false);
    newbutt->setVisible(false);
    custgrid->setRowCount(0);
    // Set last, once all the boxes have been emptied and arranged, so only what the user types
    // from here on filters the list.
    findmode = true;
}

void custform::newbutt_Click() {
    findmode = false;
    Frame1->setVisible(true);
    emptydetails();
    // emptydetails does not touch these two display boxes, so the values of the member shown
    // before are removed here.
    totalspend->clear();
    custlastvisit->clear();
    showbox(custid, true);
    // The user types the number of the new member. If it already belongs to somebody,
    // Command2_Click treats the record as an update and asks first.
    custid->setReadOnly(false);
    custid->setFocus();
}

void custform::idlabel_Click() {
    for (QLineEdit* box : {custadd.data(), custsuburb.data(), custpostcode.data(), commtext.data(),
                           birthtext.data()})
        showbox(box, false);
    Command2->setVisible(false);
    newbutt->setVisible(false);
    showbox(custid, true);
    custid->setReadOnly(false);
    emptydetails();
    custid->setFocus();
    custgrid->setRowCount(0);
    // Set directly, because readfile changes the heading only when rows arrive and the grid has
    // just been emptied.
    custgrid->setFormatString(kLongHeading);
}

// The texts go out exactly as typed, without trimming or conversion; checkFigures, changesCredit
// and recordMember each receive this same form.
MemberDetails custform::details() const {
    MemberDetails d;
    d.id = custid->text();
    d.name = custname->text();
    d.address = custadd->text();
    d.suburb = custsuburb->text();
    d.postcode = custpostcode->text();
    d.phone = custphone->text();
    d.phone2 = custphone2->text();
    d.rate = custrate->text();
    d.comment = commtext->text();
    d.email = emailtext->text();
    d.limit = crlimit->text();
    d.birthdate = birthtext->text();
    return d;
}

// True only after a pincode has been matched in the database. A blank entry, a database error and
// a wrong code all refuse, so a caller can simply stop on false.
bool custform::managerallows(const QString& why) {
    dialogs::Input ask;
    ask.prompt = why;
    ask.secret = true;
    const QString typed = dialogs::input(ask);
    // Blank or cancelled input ends quietly, without the message a wrong code gets. The trimming
    // serves this test alone; the code is compared as typed.
    if (typed.trimmed().isEmpty()) return false;
    try {
        if (isManagerPincode(app::sharedDatabase(), typed)) return true;
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return false;
    }
    dialogs::msgBox(QStringLiteral("Only a manager may change a credit limit or a discount rate, "
                                   "or delete a customer"),
                    dialogs::Icon::Critical);
    return false;
}

// The checks run from the figures through the member number and birthdate to the manager's
// pincode, and each refusal returns with the typed texts still in the boxes. Nothing is written
// before recordMember, so stopping at any step leaves the stored member unchanged.
void custform::Command2_Click() {
    // Checked once and reported in two places: a bad credit limit stops here, a bad discount rate
    // only after the test for a hidden details frame.
    const FigureRefusal figures = checkFigures(details());
    if (figures == FigureRefusal::Limit || figures == FigureRefusal::LimitNotAnAmount) {
        dialogs::msgBox(
            figures == FigureRefusal::Limit
                ? QStringLiteral("You must enter a Credit Limit greater then $1.00 to continue")
                : amountRefusal(QStringLiteral("Credit Limit"), kLeastLimit),
            dialogs::Icon::Critical);
        return;
    }
    if (Frame1->isHidden()) {
        inform(
            QStringLiteral("To add a new Member select <Add new Member> or click on a Member "
                           "in the list"));
        return;
    }
    if (figures == FigureRefusal::Rate) {
        dialogs::msgBox(format::numberRefusal(QStringLiteral("Discount rate %"), kRateRange),
                        dialogs::Icon::Critical);
        custrate->setFocus();
        return;
    }
    // The member number as typed, whole: a text that is no number names no member.
    const format::TypedNumber typedId = format::readNumber(custid->text(), kMemberIdRange);
    // A number that is too large is let through on purpose at this point, since it has its own
    // message further down.
    if (typedId.kind == format::TypedNumber::Kind::NotANumber ||
        typedId.kind == format::TypedNumber::Kind::TooSmall) {
        dialogs::msgBox(format::numberRefusal(QStringLiteral("Customer ID"), kMemberIdRange),
                        dialogs::Icon::Critical);
        custid->setFocus();
        return;
    }
    const double number = typedId.value;
    std::optional<Member> stored;
    try {
        // The range is tested before the conversion, because turning a double that does not fit
        // into a whole number is undefined. A number above kLargestMemberId therefore skips the
        // lookup, leaves stored empty, raises no update question and reaches the refusal below.
        if (number >= 1 && number <= kLargestMemberId)
            stored = memberNumbered(app::sharedDatabase(), qlonglong(number));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // A member found under the typed number means this is an update, so overwriting needs a yes. A
    // free number goes on without a question, as a new member.
    if (stored && !confirmed(QStringLiteral("Are you sure you want to update the information for "
                                            "customer ") +
                             custname->text()))
        return;
    if (number > kLargestMemberId) {
        dialogs::msgBox(
            format::lines({QStringLiteral("IMPORANT"), QStringLiteral("======================="),
                           QStringLiteral("The Customer ID has to be a number smaller "
                                          "then  21474800 ")}),
            dialogs::Icon::Critical);
        custid->clear();
        custid->setFocus();
        return;
    }
    std::optional<QDate> born;
    // An empty birthdate is accepted and leaves born without a value; a text that is there but
    // cannot be read as a date stops the recording.
    if (!birthtext->text().isEmpty()) {
        born = readDate(birthtext->text());
        if (!born) {
            inform(QStringLiteral("Type mismatch") + kBirthdateAdvice);
            return;
        }
    }
    // One copy serves both the credit check and the recording, so the figures the manager agreed
    // to are the ones passed on.
    const MemberDetails d = details();
    // The pincode is asked for only when changesCredit reports a change against the stored member;
    // correcting a phone number alone does not need a manager.
    if (changesCredit(stored, d) &&
        !managerallows(QStringLiteral("A manager's pincode is needed to set the credit limit or "
                                      "the discount rate of a customer")))
        return;
    // An empty text box stores "na", and shows it.
    for (QLineEdit* box :
         {custname.data(), custadd.data(), custsuburb.data(), custpostcode.data(), commtext.data()})
        if (box->text().isEmpty()) box->setText(QStringLiteral("na"));
    RecordResult done;
    try {
        // The number found earlier tells recordMember whether this is an update, and an empty one
        // that it is a new member. Other copies may work on the same database while the questions
        // are open, so the outcome has to be checked even when no error is thrown.
        done = recordMember(app::sharedDatabase(), d,
                            stored ? std::optional<qlonglong>(stored->id) : std::nullopt, born,
                            clock::today());
    } catch (const db::DbError& e) {
        inform(e.description() + kBirthdateAdvice);
        return;
    }
    if (done.outcome == RecordResult::Outcome::Gone) {
        inform(QStringLiteral("The Customer ") + custname->text() +
               QStringLiteral(" has been deleted meanwhile, nothing was recorded"));
        return;
    }
    // Reached only after a successful recording: the frame closes, the boxes are emptied and the
    // full list is read again so that it shows the change.
    Frame1->setVisible(false);
    emptydetails();
    readfile(fullList);
}

// The question comes before the pincode, so no manager is called for a deletion the user then
// declines. Both have to pass before the database is touched.
void custform::Delbutt_Click() {
    if (!confirmed(QStringLiteral("Are you sure you want to delete customer ") +
                   custname->text().toUpper()))
        return;
    if (!managerallows(QStringLiteral("A manager's pincode is needed to delete a customer")))
        return;
    bool deleted = false;
    try {
        // A text that is no member number never reaches deleteMember; it ends in the same message
        // as a number nobody has.
        const std::optional<qlonglong> id = memberNumberIn(custid->text());
        deleted = id && deleteMember(app::sharedDatabase(), *id);
    } catch (const db::DbError&) {
        dialogs::msgBox(format::lines({QStringLiteral("The Customer could not be deleted, due to "
                                                      "an error which has ocurred"),
                                       QStringLiteral("Go to the Basic Setup and Preferences and "
                                                      "perform a Database maintanace and try "
                                                      "again")}),
                        dialogs::Icon::Critical);
        return;
    }
    if (!deleted) {
        inform(QStringLiteral("There is no Customer with the ID ") + custid->text());
        return;
    }
    // emptydetails clears the number too, so it is saved first and put back afterwards.
    const QString kept = custid->text();
    emptydetails();
    {
        // The Delete button can be used while a search is on, and emptydetails restores findmode.
        // Without the blocker, putting the number back would filter the list by a customer who no
        // longer exists. The inner braces end the blocking right after the text is set.
        const QSignalBlocker quiet(custid);
        custid->setText(kept);
    }
    Frame1->setVisible(false);
    printframe->setVisible(false);
    readfile(shortList);
    inform(QStringLiteral("The Customer was deleted successfully"));
}

void custform::Command3_Click() {
    unload();
}

// Only plain spaces are removed: "0412 345 678" becomes "0412345678", while dashes and brackets
// stay.
void custform::custphone_LostFocus() {
    QString phone = custphone->text();
    phone.remove(QLatin1Char(' '));
    // Written back only when something was removed, since setText also moves the cursor and clears
    // the undo history. During a search the changed text runs the phone filter once more.
    if (phone != custphone->text()) custphone->setText(phone);
}

// A readable date is rewritten in the locale's short form, so the user sees how it was understood.
// Any other text stays as typed, and Command2_Click refuses it when the member is recorded.
void custform::birthtext_LostFocus() {
    if (const std::optional<QDate> day = readDate(birthtext->text()))
        birthtext->setText(locale::shortDate(*day));
}

}  // namespace tillora::customers
