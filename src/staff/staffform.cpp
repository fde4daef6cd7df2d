/*
 * Builds the staff screen and carries out its actions: a grid of members above one details frame
 * that serves both a new member and one picked from the grid. filllist reads the list into
 * members_, whose order is the grid's row order, so the two must change together. Command2_Click
 * or staffgrid_Click opens the frame and shows either the record or the replace button. Recording
 * and replacing confirm, check the boxes through refused, write through store, then refill the
 * list and close the frame. lastaccess carries the picked member's stored access code to the
 * manager rule.
 */
#include "staff/staffform.h"

#include <QHeaderView>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/format/messagetext.h"
#include "common/format/typed.h"
#include "common/locale/locale.h"
#include "common/money/typedamount.h"
#include "preferences/screenrows.h"
#include "preferences/setupform.h"
#include "staff/rules/pincode.h"
#include "staff/staffscreens.h"

namespace tillora::staff {

namespace {

namespace parts = preferences::parts;
using forms::Kind;
using forms::slot;

// The vertical part is named too, because setTextAlignment replaces the whole alignment of a cell.
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The list's columns: the name, the pay rate, the hours and the pay basis stand to the right,
// the pincode and the access code to the left.
const QString kHeader = QStringLiteral(
    ">Staff Name          |<Pincode   |<Accesscode |>Payrate   |>Total Hours worked "
    "|>Salary Y/N |Date commenced  ");
// These are positions in kHeader, counted from 0, and must follow it when a column moves: 0 the
// name, 3 the pay rate, 4 the hours, 5 the pay basis.
constexpr int kRightColumns[] = {0, 3, 4, 5};
// The same position serves StaffMember::cells() and the grid, as filllist hands the cells over in
// their own order.
constexpr int kPincodeColumn = 1;

// The list never shows a pincode, the manager's included: the same mask for every member who has
// one, so that not even its length is read over a shoulder. The details box keeps it masked too.
const QString kMaskedPincode = QStringLiteral("****");

// The parent is the details frame, so the rectangle is laid out within it: the frame stands at
// 6720 from the top, its first label at 420 inside it.
constexpr forms::Control detailLabel(const char* name, const char* text, forms::Twips rect,
                                     forms::Fill fill) {
    return {.kind = Kind::Label,
            .name = name,
            .rect = rect,
            .caption = text,
            .font = forms::bold(12),
            .flags = forms::Wrap,
            .parent = "detailframe",
            .slot = fill};
}

constexpr forms::Control detailBox(const char* name, forms::Twips rect, forms::Fill fill,
                                   unsigned flags = 0) {
    return {.kind = Kind::Box,
            .name = name,
            .rect = rect,
            .font = forms::pt(14),
            .flags = flags,
            .parent = "detailframe",
            .slot = fill};
}

constexpr forms::Control detailButton(const char* name, const char* text, forms::Twips rect,
                                      forms::Fill fill, unsigned flags = 0) {
    forms::Control row = parts::buttonRow(name, text, rect, fill, 12);
    row.parent = "detailframe";
    // The flags are added to those buttonRow has set, not put in their place.
    row.flags |= flags;
    return row;
}

constexpr forms::Control detailCheck(const char* name, const char* text, forms::Twips rect,
                                     forms::Fill fill) {
    return {.kind = Kind::Check,
            .name = name,
            .rect = rect,
            .caption = text,
            .font = forms::bold(12),
            .parent = "detailframe",
            .slot = fill};
}

// The seven buttons under the list, side by side.
constexpr forms::Twips listButton(int i) {
    // Each button is 2020 wide and starts 2140 after the last, leaving a gap of 120. The seventh
    // starts at 240 + 6 * 2140 = 13080 and ends at 15100, just within the grid's right edge at
    // 15120; an eighth would not fit.
    return {240 + i * 2140, 5520, 2020, 960};
}

// Any answer other than Yes counts as a refusal, so the callers simply return on false.
bool confirmed(const QString& question, dialogs::Icon icon) {
    return dialogs::msgBox(question, icon, dialogs::Buttons::YesNo) == dialogs::Answer::Yes;
}

// Only a failed report is told; every other outcome passes without a message. The previews take
// this function as their callback, so both ways of running a report tell failures alike.
void tellfailure(const reports::Result& r) {
    if (r.outcome == reports::Outcome::Failed) dialogs::unableToComplete(r.description);
}

void inform(const QString& text) {
    dialogs::msgBox(text, dialogs::Icon::Information);
}

}  // namespace

staffform::staffform() : forms::Form(QStringLiteral("staffform")) {}

forms::Table staffform::controls() {
    // The array is static, so it outlives the call that returns it. A row's slot names the member
    // pointer through which the rest of the form reaches that control, so a control used in code
    // needs its slot here.
    static constexpr forms::Control kControls[] = {
        parts::titleRow("STAFF INFORMATION", {240, 120, 14880, 600}, 18),
        {.kind = Kind::Grid,
         .name = "staffgrid",
         .rect = {240, 840, 14880, 4560},
         .font = forms::pt(12),
         .slot = slot<&staffform::staffgrid>},
        parts::buttonRow("Command2", "Create New Staffmember", listButton(0),
                         slot<&staffform::Command2>),
        parts::buttonRow("Command5", "Create Staff List Report", listButton(1),
                         slot<&staffform::Command5>),
        parts::buttonRow("previewlist", "Preview Staff List Report", listButton(2),
                         slot<&staffform::previewlist>),
        parts::buttonRow("Command6", "Staff Deletion record", listButton(3),
                         slot<&staffform::Command6>),
        parts::buttonRow("previewdel", "Preview Staff Deletion record", listButton(4),
                         slot<&staffform::previewdel>),
        parts::buttonRow("Command7", "Staff Performance", listButton(5),
                         slot<&staffform::Command7>),
        parts::buttonRow("Command1", "EXIT", listButton(6), slot<&staffform::Command1>, 14),

        // The details of the member shown: a new one, or one of the list.
        {.kind = Kind::Section,
         .name = "detailframe",
         .rect = {240, 6720, 14880, 4560},
         .caption = "Staff Details",
         .font = forms::bold(12),
         .flags = forms::Hidden,
         .slot = slot<&staffform::detailframe>},
        detailLabel("namelabel", "Staff Name", {120, 420, 3000, 600}, slot<&staffform::namelabel>),
        detailBox("stafftext", {3240, 420, 3840, 600}, slot<&staffform::stafftext>),
        detailLabel("pinlabel", "Pincode (1 - 999999)", {120, 1140, 3000, 600},
                    slot<&staffform::pinlabel>),
        detailBox("pintext", {3240, 1140, 3840, 600}, slot<&staffform::pintext>, forms::Password),
        detailLabel("accesslabel", "Accesscode (1-4)", {120, 1860, 3000, 600},
                    slot<&staffform::accesslabel>),
        detailBox("accesstext", {3240, 1860, 1200, 600}, slot<&staffform::accesstext>),
        detailLabel("paylabel", "Payrate ", {120, 2580, 3000, 600}, slot<&staffform::paylabel>),
        detailBox("paytext", {3240, 2580, 2400, 600}, slot<&staffform::paytext>),
        detailLabel("totallabel", "Total Hours worked", {7440, 420, 3000, 600},
                    slot<&staffform::totallabel>),
        detailBox("totaltext", {10560, 420, 2400, 600}, slot<&staffform::totaltext>,
                  forms::Disabled | forms::ReadOnly),
        detailLabel("salarylabel", "Fixed Salary Y/N", {7440, 1140, 3000, 720},
                    slot<&staffform::salarylabel>),
        detailCheck("ycheck", "YES", {10560, 1140, 1680, 720}, slot<&staffform::ycheck>),
        detailCheck("ncheck", "NO", {12360, 1140, 1680, 720}, slot<&staffform::ncheck>),
        detailLabel("datelabel", "Date commenced", {7440, 1860, 3000, 600},
                    slot<&staffform::datelabel>),
        detailBox("datetext", {10560, 1860, 2400, 600}, slot<&staffform::datetext>,
                  forms::Disabled | forms::ReadOnly),
        {.kind = Kind::Label,
         .name = "warnlabel",
         .rect = {7440, 2580, 7320, 720},
         .caption = "The Pincode cannot be changed, it is linked to the Wages records. ",
         .font = forms::bold(11),
         .flags = forms::Wrap | forms::Hidden,
         .fore = forms::rgb(255, 0, 0),
         .parent = "detailframe",
         .slot = slot<&staffform::warnlabel>},
        detailButton("recbutt", "Record", {120, 3480, 2760, 900}, slot<&staffform::recbutt>,
                     forms::Hidden),
        detailButton("repbutt", "Replace", {3000, 3480, 2760, 900}, slot<&staffform::repbutt>,
                     forms::Hidden),
        detailButton("delbutt", "Delete Staff", {5880, 3480, 2760, 900}, slot<&staffform::delbutt>),
        detailButton("Command4", "Cancel", {8760, 3480, 2760, 900}, slot<&staffform::Command4>),
        detailButton("moreinfo", "More Information", {11640, 3480, 3120, 900},
                     slot<&staffform::moreinfo>),
    };
    return kControls;
}

void staffform::createControls(QWidget* w) {
    // This must come first: it creates the controls and fills the member pointers that the lines
    // below use.
    forms::build(w, controls(), *this);
    staffgrid->setFormatString(kHeader);
    staffgrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    staffgrid->setSelectionMode(QAbstractItemView::SingleSelection);
    staffgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    staffgrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    pintext->setMaxLength(kLongestPincode);
    // One character is enough for the codes 1 to 4. Qt also cuts text set by the program to this
    // length, so a stored "4 " appears in the box as "4".
    accesstext->setMaxLength(1);

    pinlabel->setToolTip(QStringLiteral(
        "A Pincode ist the unique ID for each employee, which can be used to access certain "
        "Areas in the Program"));
    accesslabel->setToolTip(QStringLiteral(
        "The Accesscode acts as a Key,which only opens certain Areas. ie 1 open allows a "
        "minimum amount of access whereas 4 allows access to all areas"));
    paylabel->setToolTip(QStringLiteral(
        "Payrate is the Amount of pay the staff member receives either by the hour or as a "
        "fixed Salary/Payment for the period between the Wages reports being printed"));
    totallabel->setToolTip(QStringLiteral(
        "Total Amount of all hours that Staffmember has worked. Hours will be accrued after "
        "each Wages report has been printed and accepted"));
    salarylabel->setToolTip(
        QStringLiteral("Is the above payrate a fixed Salaray Payment YES or NO"));

    // The signal counts rows from 0 and staffgrid_Click from 1, so a click on the first member
    // passes 1.
    connect(staffgrid, &QTableWidget::cellClicked, this,
            [this](int row, int) { staffgrid_Click(row + 1); });
    connect(Command2, &QPushButton::clicked, this, &staffform::Command2_Click);
    connect(Command5, &QPushButton::clicked, this, &staffform::Command5_Click);
    connect(previewlist, &QPushButton::clicked, this, &staffform::previewlist_Click);
    connect(Command6, &QPushButton::clicked, this, &staffform::Command6_Click);
    connect(previewdel, &QPushButton::clicked, this, &staffform::previewdel_Click);
    connect(Command7, &QPushButton::clicked, this, &staffform::Command7_Click);
    connect(Command1, &QPushButton::clicked, this, &staffform::Command1_Click);
    connect(recbutt, &QPushButton::clicked, this, &staffform::recbutt_Click);
    connect(repbutt, &QPushButton::clicked, this, &staffform::repbutt_Click);
    connect(delbutt, &QPushButton::clicked, this, &staffform::delbutt_Click);
    connect(Command4, &QPushButton::clicked, this, &staffform::Command4_Click);
    connect(moreinfo, &QPushButton::clicked, this, &staffform::moreinfo_Click);
    // Ticking one pay basis clears the other; both may be clear.
    connect(ycheck, &QCheckBox::toggled, this, [this](bool on) {
        // Clearing the other box makes it emit toggled(false), which its own handler ignores, so
        // the two do not call each other in a loop.
        if (on) ncheck->setChecked(false);
    });
    connect(ncheck, &QCheckBox::toggled, this, [this](bool on) {
        if (on) ycheck->setChecked(false);
    });
}

void staffform::formLoad() {
    filllist();
}

// Reads the list again and redraws the grid. When the read fails, members_ and the grid both keep
// their earlier contents, so a click still finds the member it shows.
void staffform::filllist() {
    try {
        members_ = staffList(app::sharedDatabase());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    QList<QStringList> rows;
    rows.reserve(members_.size());
    for (const StaffMember& m : members_) {
        QStringList cells = m.cells();
        // Only the copy for the grid is masked; members_ keeps the real pincode, from which
        // staffgrid_Click fills the details box. A member without a pincode keeps an empty cell,
        // so the lack of one can be seen.
        if (!cells[kPincodeColumn].isEmpty()) cells[kPincodeColumn] = kMaskedPincode;
        rows.append(cells);
    }
    staffgrid->setRows(rows);
    staffgrid->setFormatString(kHeader);
    // The alignment belongs to the single cells, so it is set after setRows has filled them, and
    // again on each refill. A position without an item is passed over.
    for (int r = 0; r < staffgrid->rowCount(); ++r)
        for (int c : kRightColumns)
            if (QTableWidgetItem* cell = staffgrid->item(r, c)) cell->setTextAlignment(kRight);
}

// Empties and hides the details frame and takes back the locks that staffgrid_Click puts on the
// name and the pincode. Command2_Click relies on that to let both be typed for a new member.
void staffform::clearall() {
    for (QLineEdit* box : {stafftext.data(), pintext.data(), accesstext.data(), paytext.data(),
                           totaltext.data(), datetext.data()})
        box->clear();
    detailframe->setVisible(false);
    stafftext->setReadOnly(false);
    pintext->setReadOnly(false);
    warnlabel->setVisible(false);
}

// Shows the member of a grid row, counted from 1, ready to be replaced or deleted. A row outside
// the list changes nothing but the delete button, and a member without a name closes the frame.
void staffform::staffgrid_Click(int row) {
    delbutt->setVisible(true);
    if (row < 1 || row > members_.size()) return;
    staffgrid->selectRow(row - 1);
    const StaffMember& m = members_[row - 1];
    if (m.staffname.isEmpty()) {
        clearall();
        return;
    }
    const QStringList cells = m.cells();
    stafftext->setText(cells[0]);
    pintext->setText(cells[kPincodeColumn]);
    accesstext->setText(cells[2]);
    // Taken from the stored text, not from the box, which holds one character at most and may be
    // edited later. The manager rule needs the code the member had when picked.
    lastaccess = accesscodeOf(cells[2]);
    paytext->setText(cells[3]);
    totaltext->setText(cells[4]);
    datetext->setText(cells[6]);
    // Only a stored "No" ticks NO; any other text, an empty one included, ticks YES. wageOf
    // divides members the same way: exactly "No" is paid by the hour, anything else gets the fixed
    // pay.
    ycheck->setChecked(false);
    ncheck->setChecked(false);
    (cells[5] == QLatin1String("No") ? ncheck : ycheck)->setChecked(true);
    detailframe->setVisible(true);
    // The name is locked because replaceMember finds the member by it: an edited name would point
    // at another member or at none. The pincode is locked because a replacement leaves the stored
    // one as it is.
    stafftext->setReadOnly(true);
    pintext->setReadOnly(true);
    // The access code is the first box that can still be edited.
    accesstext->setFocus();
    // Record and Replace are never shown together: a picked member can only be replaced, a new one
    // only recorded.
    recbutt->setVisible(false);
    repbutt->setVisible(true);
    warnlabel->setVisible(true);
}

// Opens the frame for a new member. clearall hides the frame, so it has to run before the frame is
// shown, and it also empties the date box, which is filled afterwards.
void staffform::Command2_Click() {
    delbutt->setVisible(false);
    clearall();
    detailframe->setVisible(true);
    recbutt->setVisible(true);
    repbutt->setVisible(false);
    // This date is for show only: details() does not read it, and recbutt_Click passes the day on
    // which the member is recorded.
    datetext->setText(locale::shortDate(clock::today()));
    stafftext->setFocus();
}

// Collects the boxes as typed, with nothing trimmed or checked. With neither pay basis ticked
// `salary` stays empty, which checkDetails reports as its own refusal; the hours and the start
// date are not part of the details.
StaffDetails staffform::details() const {
    StaffDetails d;
    d.staffname = stafftext->text();
    d.pincode = pintext->text();
    d.accesscode = accesstext->text();
    d.payrate = paytext->text();
    if (ycheck->isChecked()) d.salary = true;
    if (ncheck->isChecked()) d.salary = false;
    return d;
}

// Upper case is for messages alone; the name that is stored or looked up comes from details() or
// members_.
QString staffform::shownname() const {
    return stafftext->text().toUpper();
}

// Tells the user why the details were refused and returns true, on which the caller must stop
// before it writes. None gives false without a message.
bool staffform::refused(DetailsRefusal refusal) {
    switch (refusal) {
        case DetailsRefusal::None:
            return false;
        case DetailsRefusal::Name:
            inform(QStringLiteral(
                "Please enter the Name of the Staffmember you wish to record, and try again"));
            break;
        case DetailsRefusal::NameControl:
            inform(format::controlCharactersRefusal(QStringLiteral("Staff Name")));
            break;
        case DetailsRefusal::Pincode:
            inform(
                QStringLiteral("Please enter a Pincode in the range of 1 to 9999 , and try "
                               "again"));
            break;
        case DetailsRefusal::Accesscode:
            inform(
                QStringLiteral("Please enter a Accesscode in the range of 1 to 4, and try "
                               "again"));
            break;
        // The limit stands in the text as words: kLeastPayrate is 100 cents, so 0.99 is refused
        // and 1.00 passes. A change of the constant needs this text changed too.
        case DetailsRefusal::Payrate:
            inform(QStringLiteral(
                "Please enter a valid Payrate, which is greater then 0.99, and try again"));
            break;
        case DetailsRefusal::PayrateNotAnAmount:
            inform(amountRefusal(QStringLiteral("Payrate"), kLeastPayrate));
            break;
        case DetailsRefusal::Salary:
            inform(QStringLiteral("Please select if the Payrate is a fixed Salary, and try again"));
            break;
    }
    return true;
}

// Runs one change on the shared database and tells the user of any outcome but Done. On false the
// callers return at once, leaving the boxes as typed so that they can be corrected. The change
// runs before store returns, so the callers' lambdas may capture their locals by reference.
bool staffform::store(const std::function<StaffChange(db::Database)>& change) {
    StaffChange done;
    try {
        done = change(app::sharedDatabase());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return false;
    }
    switch (done.outcome) {
        case StaffChange::Outcome::Done:
            return true;
        // The messages take the name and the pincode from the boxes, so the frame must still be
        // filled when store is called.
        case StaffChange::Outcome::NameTaken:
            inform(QStringLiteral("The Staffmember ") + shownname() +
                   QStringLiteral(
                       " exists already, please try a different variation of the spelling and "
                       "try again"));
            break;
        case StaffChange::Outcome::PincodeTaken:
            inform(QStringLiteral("The Pincode ...") + pintext->text() +
                   QStringLiteral("... has been assigned to another Staffmember ( ") +
                   done.holder.toUpper() +
                   QStringLiteral(" ) already, please use a different pincode and try again"));
            break;
        case StaffChange::Outcome::Manager:
            stopmessage();
            break;
        case StaffChange::Outcome::Gone:
            dialogs::msgBox(QStringLiteral(" Unable to update the staffmember's Information, "
                                           "Database has been altered, contact your local "
                                           "Software vendor"),
                            dialogs::Icon::Critical);
            break;
    }
    return false;
}

void staffform::recbutt_Click() {
    // The count is that of the list as last read. With 497 members shown one more can be recorded;
    // with 498 the user is stopped before being asked anything.
    if (staffListFull(members_.size())) {
        dialogs::msgBox(QStringLiteral("The maximum of allowable staffmembers have been reached"),
                        dialogs::Icon::Critical);
        return;
    }
    if (!confirmed(QStringLiteral("Are you sure you want to record the Details of ") + shownname(),
                   dialogs::Icon::Question))
        return;
    StaffDetails d = details();
    // The check has to come before storedAccesscode, which expects a code that has passed it.
    if (refused(checkDetails(d))) return;
    // A new member's name is kept without the blanks around it, the code as the code it is.
    d.staffname = format::trimBlanks(d.staffname);
    d.accesscode = storedAccesscode(d.accesscode);
    if (!store([&](db::Database shared) { return recordMember(shared, d, clock::today()); }))
        return;
    // Reached only after a successful write: the new member appears in the grid and the frame
    // closes.
    filllist();
    clearall();
}

void staffform::repbutt_Click() {
    if (!confirmed(QStringLiteral("Are you sure you want to replace the Details of ") + shownname(),
                   dialogs::Icon::Question))
        return;
    // The name is not trimmed here, unlike when recording: it is the stored name of the picked
    // member, and the change looks the member up by it.
    StaffDetails d = details();
    if (refused(checkDetails(d))) return;
    d.accesscode = storedAccesscode(d.accesscode);
    const int last = lastaccess;
    if (!store([&](db::Database shared) { return replaceMember(shared, d, last); })) return;
    // The message reads the name from its box, so it must come before clearall empties it.
    inform(QStringLiteral("The New Staffmember with the name ") + shownname() +
           QStringLiteral(" has been updated successfully"));
    filllist();
    clearall();
}

// Shared by checkmaster, which applies the manager rule ahead of a deletion, and by store, when
// the rule refuses the change itself.
void staffform::stopmessage() {
    dialogs::msgBox(
        format::lines({QStringLiteral("STOP"), QStringLiteral("======================="),
                       QStringLiteral("You are not allowed to delete or alter this staff member"),
                       QStringLiteral(" Tillora requires at least one staffmember(Employee) with "
                                      "the accesscode 4 ")}),
        dialogs::Icon::Critical);
}

// Applies the manager rule before a deletion and tells the user when it refuses. A database error
// also gives false, so a deletion does not go ahead when the rule could not be checked.
bool staffform::checkmaster() {
    try {
        // A box without a code from 1 to 4 is passed as 0, which is no access code and so never
        // counts as the manager's 4.
        if (managerRemains(app::sharedDatabase(), typedAccesscode(accesstext->text()).value_or(0),
                           lastaccess))
            return true;
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return false;
    }
    stopmessage();
    return false;
}

void staffform::delbutt_Click() {
    const int row = staffgrid->currentRow();
    // The name comes from the grid's current row, not from the details box. Without a current row,
    // where Qt gives -1, or with a row beyond the list, it is empty.
    const QString name = row >= 0 && row < members_.size() ? members_[row].staffname : QString();
    if (!confirmed(QStringLiteral("Are you sure you want to delete the Staffmember ") + name +
                       QStringLiteral(" ? "),
                   dialogs::Icon::Information))
        return;
    if (!checkmaster()) return;
    // The rule is met again inside the deletion, against the list as it stands then.
    const int box = typedAccesscode(accesstext->text()).value_or(0);
    const int last = lastaccess;
    // The moment for the deletion record is read when the change runs, after the question has been
    // answered.
    if (!store([&](db::Database shared) {
            return deleteMember(shared, name, box, last, clock::now());
        }))
        return;
    filllist();
    clearall();
}

// Closes the frame and drops what was typed; nothing has been written before Record, Replace or
// Delete is confirmed.
void staffform::Command4_Click() {
    clearall();
}

void staffform::moreinfo_Click() {
    // The ranges here are plain text, as on the labels of the boxes. Nothing ties them to
    // checkDetails, so a changed range has to be carried over by hand.
    inform(format::lines({
        QStringLiteral("STAFF INFORMATION"),
        QStringLiteral("==========================="),
        QStringLiteral("Staff Name    =   Select a Short but unique name for the Staff member you "
                       "like to create"),
        QStringLiteral("Pindcode        =   Select a Pincode in the range of 1 - 999999"),
        QStringLiteral("Accesscode    =   Give the Staffmember the level of access you prefer"),
        QStringLiteral("                    1 =  Open tables"),
        QStringLiteral("                    2 = as above and accepting customer pay and Complete "
                       "the business Shift"),
        QStringLiteral("                    3 = Chef access to items sold report"),
        QStringLiteral("                    4 = Access to all areas"),
        QStringLiteral("Payrate           =   The Amount you wish to pay the staffmember"),
        QStringLiteral("Fixed Salary    =   Is the Amount you entered a Hourly Rate or set Payrate "
                       "for you prefered period"),
    }));
}

// Printing and preview both take their request from here, so they run the same report over the
// same selection.
reports::Request staffform::listreport() {
    return {QStringLiteral("staffinformation.rpt"), reports::Selection::all(),
            QStringLiteral("Are you sure you want to print the Staff INFO Report")};
}

reports::Request staffform::deletionreport() {
    return {QStringLiteral("staffdeletion.rpt"), reports::Selection::all(),
            QStringLiteral("Are you sure you want to create a Staff Deletion Report")};
}

void staffform::Command5_Click() {
    tellfailure(reports::runreport(listreport()));
}

void staffform::Command6_Click() {
    tellfailure(reports::runreport(deletionreport()));
}

void staffform::previewlist_Click() {
    // The result of a preview is not returned here, so tellfailure goes along as a callback.
    reports::preview(listreport(), tellfailure);
}

void staffform::previewdel_Click() {
    reports::preview(deletionreport(), tellfailure);
}

void staffform::Command7_Click() {
    // This screen is neither hidden nor unloaded, unlike on EXIT, so it keeps its list and
    // details.
    forms::instance<staffsalesform>().show();
}

// Leaves for the setup screen. No question is asked, so details typed but not recorded are lost.
void staffform::Command1_Click() {
    hide();
    unload();
    forms::instance<preferences::setupform>().show();
}

}  // namespace tillora::staff
