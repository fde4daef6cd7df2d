/*
 * Fills a grid with the suppliers and copies a clicked row into the detail boxes, from which
 * RECORD, REPLACE and DELETE write back through the vendor rules. The hidden idtext carries the
 * supplier's number from the click to REPLACE, while DELETE goes by the name in the box. The
 * detail frame has two modes, a chosen supplier or a new one, told apart by which buttons show. A
 * write is first confirmed, then the list is read again, then the work is done; success reads the
 * list once more and clears the frame, and a refusal leaves the typed text in place.
 */
#include "stock/vendcardform.h"

#include "common/app/openers.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "preferences/screenrows.h"
#include "reports/runreport.h"
#include "startup/reportform.h"
#include "stock/inventoryform.h"
#include "stock/rules/vendors.h"
#include "stock/screenparts.h"

namespace tillora::stock {

namespace {

namespace rows = preferences::parts;
using forms::Kind;
using forms::slot;
using forms::slotAt;

// The column order is the one vendgrid_Click reads by number, from the ID in column 0 to the
// balance in column 8; moving a heading means moving those numbers too.
const QString kFormat = QStringLiteral(
    " ID       | Copmany Name              |Contact Name           |<Contact Phone        "
    "|>Street Address                             |>Suburb                  |>Postcode          "
    "|State     |>Balance");

constexpr forms::Colour kGrey = forms::rgb(192, 192, 192);

// Rows lie 660 apart and are 600 high, which leaves a gap of 60. Row 7, the last one used, runs
// from 5040 to 5640 and so still fits in the frame's height of 5880.
constexpr forms::Control detailLabel(const char* name, const char* text, int row,
                                     forms::Fill fill) {
    return {.kind = Kind::Label,
            .name = name,
            .rect = {120, 420 + row * 660, 3000, 600},
            .caption = text,
            .font = forms::bold(10),
            .flags = forms::Wrap,
            .align = Qt::AlignRight | Qt::AlignVCenter,
            .parent = "detailframe",
            .slot = fill};
}

// Uses the same row formula as detailLabel, so a box and its label with one row number line up;
// the label ends at 3120 and the box begins at 3240.
constexpr forms::Control detailBox(const char* name, int row, forms::Fill fill, unsigned flags = 0,
                                   forms::Colour back = {}) {
    return {.kind = Kind::Box,
            .name = name,
            .rect = {3240, 420 + row * 660, 5400, 600},
            .font = forms::pt(12),
            .flags = flags,
            .back = back,
            .parent = "detailframe",
            .slot = fill};
}

// The shared row has no argument for a parent, so it is set afterwards. Hidden is added with |= to
// keep whatever flags buttonRow has set.
constexpr forms::Control frameButton(const char* name, const char* text, int top,
                                     forms::Fill fill) {
    forms::Control row = rows::buttonRow(name, text, {8880, top, 3120, 1200}, fill, 12);
    row.parent = "detailframe";
    row.flags |= forms::Hidden;
    return row;
}

// The buttons stand to the right of the grid, which ends at 12480. Row 3 begins at 720 + 3 * 1320
// = 4680 and ends at 5880.
constexpr forms::Twips sideButton(int row) {
    return {12720, 720 + row * 1320, 2400, 1200};
}

using stock::parts::confirmed;
using stock::parts::inform;

// The question travels inside the request instead of going through confirmed here. No failure text
// is given, so stockreport tells the reason found in the result.
void vendorreport(const char* file, const char* question) {
    stock::parts::stockreport(
        {QString::fromLatin1(file), reports::Selection::all(), QString::fromLatin1(question)});
}

const QString kNoName = QStringLiteral(
    "Please enter the Name of the Vendor(Supplier) you wish to record, and try again");

}  // namespace

vendcardform::vendcardform() : forms::Form(QStringLiteral("vendcardform")) {}

// The detail frame must stand before the entries that name it as their parent, because the
// controls are made in this order. The array is static, so it outlives the call.
forms::Table vendcardform::controls() {
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Label,
         .name = "Label1",
         .rect = {240, 120, 12240, 540},
         .caption = "VENDOR/SUPPLIER LIST",
         .font = forms::bold(16),
         .slot = slot<&vendcardform::Label1>},
        {.kind = Kind::Grid,
         .name = "vendgrid",
         .rect = {240, 720, 12240, 4680},
         .font = forms::pt(11),
         .slot = slot<&vendcardform::vendgrid>},
        {.kind = Kind::Section,
         .name = "detailframe",
         .rect = {240, 5520, 12240, 5880},
         .caption = "Vendor (Supplier) Details",
         .font = forms::bold(11),
         .flags = forms::Hidden,
         .slot = slot<&vendcardform::detailframe>},
        detailLabel("Label2_0", "Vendor(Supplier) Name", 0, slotAt<&vendcardform::Label2, 0>),
        detailBox("companytext", 0, slot<&vendcardform::companytext>),
        detailLabel("Label2_1", "Contact Name", 1, slotAt<&vendcardform::Label2, 1>),
        detailBox("contacttext", 1, slot<&vendcardform::contacttext>),
        detailLabel("Label2_2", "Contact Phone", 2, slotAt<&vendcardform::Label2, 2>),
        detailBox("phonetext", 2, slot<&vendcardform::phonetext>),
        detailLabel("Label2_3", "Street Address", 3, slotAt<&vendcardform::Label2, 3>),
        detailBox("streettext", 3, slot<&vendcardform::streettext>),
        detailLabel("Label2_4", "Suburb", 4, slotAt<&vendcardform::Label2, 4>),
        detailBox("suburbtext", 4, slot<&vendcardform::suburbtext>),
        detailLabel("Label2_5", "Postcode", 5, slotAt<&vendcardform::Label2, 5>),
        detailBox("postcodetext", 5, slot<&vendcardform::postcodetext>),
        detailLabel("Label2_6", "State", 6, slotAt<&vendcardform::Label2, 6>),
        detailBox("statetext", 6, slot<&vendcardform::statetext>),
        detailLabel("Label2_7", "Total  Money Spent (Balance)", 7,
                    slotAt<&vendcardform::Label2, 7>),
        detailBox("balancetext", 7, slot<&vendcardform::balancetext>, forms::ReadOnly, kGrey),
        {.kind = Kind::Hidden,
         .name = "idtext",
         .parent = "detailframe",
         .slot = slot<&vendcardform::idtext>},
        frameButton("repbutt", "REPLACE", 420, slot<&vendcardform::repbutt>),
        frameButton("recbutt", "RECORD", 2220, slot<&vendcardform::recbutt>),
        frameButton("Command3", "DELETE", 4020, slot<&vendcardform::Command3>),
        rows::buttonRow("Command4", "Create Vendor and Product Report", sideButton(0),
                        slot<&vendcardform::Command4>, 11),
        rows::buttonRow("Command5", "Create Vendor List", sideButton(1),
                        slot<&vendcardform::Command5>, 11),
        rows::buttonRow("Command6", "Create Balance List", sideButton(2),
                        slot<&vendcardform::Command6>, 11),
        rows::buttonRow("Command2", "Create new Vendor", sideButton(3),
                        slot<&vendcardform::Command2>, 11),
        rows::buttonRow("Command1", "EXIT", {12720, 10200, 2400, 1080},
                        slot<&vendcardform::Command1>, 14),
    };
    return kControls;
}

void vendcardform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("Vendor/Supplier Cards"));
    // Has to come first: it fills the control pointers through their slots, and the lines below
    // use them.
    forms::build(w, controls(), *this);
    // DELETE shows with the frame; its state goes with REPLACE's.
    Command3->setVisible(true);
    // Qt counts the clicked rows from 0, while vendgrid_Click counts from 1 as textMatrix does, so
    // a click on the first supplier arrives as 0 and is passed on as 1.
    connect(vendgrid, &QTableWidget::cellClicked, this,
            [this](int row, int) { vendgrid_Click(row + 1); });
    const std::pair<QPushButton*, void (vendcardform::*)()> buttons[] = {
        {Command2, &vendcardform::Command2_Click}, {recbutt, &vendcardform::recbutt_Click},
        {repbutt, &vendcardform::repbutt_Click},   {Command3, &vendcardform::Command3_Click},
        {Command1, &vendcardform::Command1_Click}, {Command4, &vendcardform::Command4_Click},
        {Command5, &vendcardform::Command5_Click}, {Command6, &vendcardform::Command6_Click},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, handler);
}

void vendcardform::formLoad() {
    // A failed read has already been told by readvendors, so its result is not needed; the format
    // string is set below in either case, so the grid has its headings even then.
    readvendors();
    vendgrid->setFormatString(kFormat);
}

// The list is read completely into a local before the grid is touched, which is why a database
// failure leaves the old rows standing. The detail boxes are not changed, so a write may call this
// between the typing and the saving.
bool vendcardform::readvendors() {
    VendorList list;
    try {
        list = listVendors(app::sharedDatabase());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return false;
    }
    vendgrid->setFormatString(kFormat);
    vendgrid->setRows(list.rows);
    return true;
}

// Empties and hides the frame. idtext keeps its old number: only REPLACE reads it, and that button
// is shown only by vendgrid_Click, which sets the number anew.
void vendcardform::clearall() {
    for (QLineEdit* box :
         {companytext.data(), contacttext.data(), phonetext.data(), streettext.data(),
          suburbtext.data(), postcodetext.data(), statetext.data(), balancetext.data()})
        box->clear();
    detailframe->setVisible(false);
    vendgrid->setFormatString(kFormat);
}

// Fills the frame from the texts in the grid, without asking the database. Rows count from 1, so
// with three suppliers 1 to 3 are accepted and anything else is ignored.
void vendcardform::vendgrid_Click(int row) {
    if (row < 1 || row > vendgrid->rowCount()) return;
    // A row without an ID holds no supplier, so the frame is closed rather than filled with
    // blanks.
    if (vendgrid->textMatrix(row, 0).isEmpty()) {
        clearall();
        return;
    }
    idtext->setText(vendgrid->textMatrix(row, 0));
    const std::pair<QLineEdit*, int> boxes[] = {
        {companytext, 1}, {contacttext, 2},  {phonetext, 3}, {streettext, 4},
        {suburbtext, 5},  {postcodetext, 6}, {statetext, 7},
    };
    for (const auto& [box, column] : boxes) box->setText(vendgrid->textMatrix(row, column));
    // The grid holds the balance in its shortest form, so 1234.5 is shown here as $1,234.50. An
    // empty cell stays empty instead of being shown as an amount.
    const QString balance = vendgrid->textMatrix(row, 8);
    balancetext->setText(balance.isEmpty() ? QString()
                                           : format::format(format::val(balance),
                                                            QStringLiteral("$###,###,##0.00")));
    detailframe->setVisible(true);
    companytext->setFocus();
    // A chosen supplier can be replaced or deleted but not recorded again; Command2_Click sets the
    // opposite.
    recbutt->setVisible(false);
    repbutt->setVisible(true);
    Command3->setVisible(true);
}

void vendcardform::Command2_Click() {
    // Must run before the frame is shown, since clearall hides it.
    clearall();
    detailframe->setVisible(true);
    recbutt->setVisible(true);
    repbutt->setVisible(false);
    Command3->setVisible(false);
    companytext->setFocus();
}

namespace {

// The values are matched to the fields of VendorDetails by position. All seven are strings, so two
// swapped entries would still compile and be stored in each other's place.
VendorDetails typedOf(const vendcardform& s) {
    return {s.companytext->text(), s.contacttext->text(), s.phonetext->text(),
            s.streettext->text(),  s.suburbtext->text(),  s.postcodetext->text(),
            s.statetext->text()};
}

// The form that is written; checkVendor is given the raw texts of typedOf instead, as it takes off
// the blanks itself.
VendorDetails detailsOf(const vendcardform& s) {
    return typedVendor(typedOf(s));
}

// The names passed on are the captions of the boxes, so the user can find the one refused. None
// gives an empty text, but change does not ask for it.
QString refusalText(VendorRefusal refusal) {
    switch (refusal) {
        case VendorRefusal::NoName:
            return kNoName;
        case VendorRefusal::NameControl:
            return format::controlCharactersRefusal(QStringLiteral("Vendor(Supplier) Name"));
        case VendorRefusal::ContactControl:
            return format::controlCharactersRefusal(QStringLiteral("Contact Name"));
        case VendorRefusal::PhoneControl:
            return format::controlCharactersRefusal(QStringLiteral("Contact Phone"));
        case VendorRefusal::None:
            break;
    }
    return {};
}

}  // namespace

// Each step can end the change, and an empty result means the user said No or has already been
// told why, so callers just return. A value means that work ran to its end, which may still be an
// outcome such as Exists or Gone.
std::optional<VendorOutcome> vendcardform::change(
    const QString& question, const std::function<VendorOutcome(db::Database)>& work) {
    const QString name = companytext->text();
    if (!confirmed(question + name.toUpper())) return std::nullopt;
    if (const VendorRefusal refusal = checkVendor(typedOf(*this)); refusal != VendorRefusal::None) {
        inform(refusalText(refusal));
        return std::nullopt;
    }
    // Brings the list up to date and stops the write if the database cannot be read. The boxes and
    // idtext are left alone, so work writes the same texts that were checked above.
    if (!readvendors()) return std::nullopt;
    try {
        return work(app::sharedDatabase());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return std::nullopt;
    }
}

// The name is taken from the box, so the note has to come before clearall empties it.
void vendcardform::changed(const QString& done) {
    inform(QStringLiteral("The New Vendor(Supplier) with the name ") +
           companytext->text().toUpper() + done);
    readvendors();
    clearall();
}

void vendcardform::recbutt_Click() {
    const std::optional<VendorOutcome> done =
        change(QStringLiteral("Are you sure you want to record the Details of "),
               [this](db::Database shared) { return recordVendor(shared, detailsOf(*this)); });
    if (!done) return;
    // The frame stays open with its texts, so that the name can be altered and recorded again.
    if (*done == VendorOutcome::Exists) {
        inform(QStringLiteral("The Vendor(Supplier) ") + companytext->text().toUpper() +
               QStringLiteral(" exists already, please try a different variation of the spelling "
                              "and try again"));
        return;
    }
    changed(QStringLiteral(" has been recorded successfully"));
}

void vendcardform::repbutt_Click() {
    const std::optional<VendorOutcome> done = change(
        QStringLiteral("Are you sure you want to replace the Details of "),
        [this](db::Database shared) {
            // Text that is not a whole number cannot name a supplier, so it counts as Gone without
            // a call to replaceVendor.
            bool number = false;
            const qlonglong id = idtext->text().toLongLong(&number);
            return number ? replaceVendor(shared, id, detailsOf(*this)) : VendorOutcome::Gone;
        });
    if (!done) return;
    if (*done == VendorOutcome::Gone) {
        dialogs::msgBox(QStringLiteral(" Unable to update the Vendor(Supplier)'s Information, "
                                       "Database has been altered, contact your local Software "
                                       "vendor"),
                        dialogs::Icon::Critical);
        return;
    }
    changed(QStringLiteral(" has been updated successfully"));
}

// Works by the company name in the box, not by idtext, and does not go through change, since the
// other details play no part in a deletion.
void vendcardform::Command3_Click() {
    const QString name = companytext->text();
    if (!confirmed(QStringLiteral("Are you sure you want to permenently delete the details of "
                                  ".....") +
                   name.toUpper() + QStringLiteral(" ......")))
        return;
    if (!readvendors()) return;
    VendorOutcome done = VendorOutcome::NotFound;
    try {
        // Recorded names have no blanks at their ends, so they are taken off for the search; the
        // question and the note show the name as it stands in the box.
        done = deleteVendor(app::sharedDatabase(), format::trimBlanks(name));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    if (done == VendorOutcome::NotFound) return;
    inform(name + QStringLiteral(" has been deleted successfully"));
    readvendors();
    clearall();
}

// The names form the outer loop, so a visible drawform wins over inventoryform whatever order
// visibleForms gives. The return leaves both loops, and the reports menu is reached only when
// neither screen is visible.
void vendcardform::Command1_Click() {
    hide();
    // Back to the screen it was opened over: the drawer, the raw stock, else the reports menu.
    for (const QString& beneath : {QStringLiteral("drawform"), QStringLiteral("inventoryform")})
        for (forms::Form* f : forms::visibleForms())
            if (f->name() == beneath) {
                f->show();
                return;
            }
    forms::instance<startup::reportform>().show();
}

void vendcardform::Command4_Click() {
    vendorreport("vendorstock.rpt",
                 "Are you sure you want to Create a Report on Product and Vendor association ");
}

void vendcardform::Command5_Click() {
    vendorreport("vendors.rpt", "Are you sure you want to print the Vendor INFO Report");
}

void vendcardform::Command6_Click() {
    vendorreport("vendorbalance.rpt", "Are you sure you want to print the Vendor Balance List");
}

}  // namespace tillora::stock
