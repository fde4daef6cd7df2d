// The current shift's sales of one member: the list of payments, the totals and the printed
// report.
#include "staff/staffshiftsales.h"

#include <QHeaderView>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/devices/deviceerror.h"
#include "common/dialogs/dialogs.h"
#include "preferences/screenrows.h"
#include "staff/rules/clockout.h"
#include "staff/rules/shifttakings.h"
#include "staff/rules/timeclock.h"
#include "startup/splash.h"

namespace tillora::staff {

namespace {

namespace parts = preferences::parts;
using forms::Kind;
using forms::slot;

// Eleven columns; the cells that salesCells makes for a payment have to follow this order.
const QString kHeader = QStringLiteral(
    "Date            |Time                |Table/Check|Bill #     |Cards       |Cash        "
    "|Cheque     |Coupons   |Tab     |Cardtips|Cashtips");

// The totals stand in one line below the grid, which ends at 1800 + 7320 = 9120. A label at 240
// ends at 240 + 2280 = 2520, and its box follows at 2640.
constexpr forms::Control totalLabel(const char* name, const char* text, int left,
                                    forms::Fill fill) {
    return {.kind = Kind::Label,
            .name = name,
            .rect = {left, 9360, 2280, 720},
            .caption = text,
            .font = forms::bold(12),
            .flags = forms::Wrap,
            .align = Qt::AlignRight | Qt::AlignVCenter,
            .slot = fill};
}

// Read-only, because the figures are worked out by readdata and are not meant to be typed.
constexpr forms::Control totalBox(const char* name, int left, forms::Fill fill) {
    return {.kind = Kind::Box,
            .name = name,
            .rect = {left, 9360, 2160, 720},
            .font = forms::bold(14),
            .flags = forms::ReadOnly,
            .align = Qt::AlignRight | Qt::AlignVCenter,
            .slot = fill};
}

}  // namespace

staffshiftsales::staffshiftsales() : forms::Form(QStringLiteral("staffshiftsales")) {}

// stafflist has staffframe as its parent, so its place is counted from the frame's corner and it
// is shown and hidden together with the frame. The frame starts hidden, and formActivate decides
// whether it opens.
forms::Table staffshiftsales::controls() {
    static constexpr forms::Control kControls[] = {
        [] {
            // The shared title row is completed with a name and a slot, so that Label1 points to
            // the heading.
            forms::Control row =
                parts::titleRow("Current Shift Staff Sales", {240, 120, 9600, 720}, 18);
            row.name = "Label1";
            row.slot = slot<&staffshiftsales::Label1>;
            return row;
        }(),
        {.kind = Kind::Label,
         .name = "usertext",
         .rect = {240, 900, 9600, 720},
         .font = forms::bold(16),
         .align = Qt::AlignCenter,
         .slot = slot<&staffshiftsales::usertext>},
        {.kind = Kind::Section,
         .name = "staffframe",
         .rect = {10080, 120, 5040, 1500},
         .caption = "Select from the Staff List",
         .font = forms::bold(11),
         .flags = forms::Hidden,
         .slot = slot<&staffshiftsales::staffframe>},
        {.kind = Kind::Combo,
         .name = "stafflist",
         .rect = {120, 540, 4800, 780},
         .font = forms::bold(14),
         .parent = "staffframe",
         .slot = slot<&staffshiftsales::stafflist>},
        {.kind = Kind::Grid,
         .name = "vengrid",
         .rect = {240, 1800, 14880, 7320},
         .font = forms::pt(11),
         .slot = slot<&staffshiftsales::vengrid>},
        totalLabel("Label2", "Total Sales", 240, slot<&staffshiftsales::Label2>),
        totalBox("totalsales", 2640, slot<&staffshiftsales::totalsales>),
        totalLabel("Label3", "Total Card Tips", 5040, slot<&staffshiftsales::Label3>),
        totalBox("cardtips", 7440, slot<&staffshiftsales::cardtips>),
        totalLabel("Label4", "Total Cash Tips", 9840, slot<&staffshiftsales::Label4>),
        totalBox("cashtips", 12240, slot<&staffshiftsales::cashtips>),
        parts::buttonRow("Command5", "Print Report", {9840, 10320, 2520, 960},
                         slot<&staffshiftsales::Command5>),
        parts::buttonRow("Command3", "EXIT", {12600, 10320, 2520, 960},
                         slot<&staffshiftsales::Command3>, 14),
    };
    return kControls;
}

// The activated signal comes when the user chooses an entry, not when code changes the index, so
// refilling the list in formActivate does not run stafflist_Click.
void staffshiftsales::createControls(QWidget* w) {
    forms::build(w, controls(), *this);
    vengrid->setFormatString(kHeader);
    vengrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    vengrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stafflist->setPlaceholderText(QStringLiteral("Please Select"));
    connect(stafflist, &QComboBox::activated, this, &staffshiftsales::stafflist_Click);
    connect(Command5, &QPushButton::clicked, this, &staffshiftsales::Command5_Click);
    connect(Command3, &QPushButton::clicked, this, &staffshiftsales::Command3_Click);
}

// Callers must have set staffid and fromform by now: fromform decides whether the list can be
// seen, staffid whose payments are read. The list is refilled on every activation, so names and
// pincodes are emptied together first.
void staffshiftsales::formActivate() {
    staffframe->setVisible(fromform);
    stafflist->clear();
    pinlist.clear();
    try {
        for (const Member& m : staffMembers(app::sharedDatabase())) {
            stafflist->addItem(m.name);
            // One pincode for each name, in the same order: stafflist_Click uses the list's index
            // to look up the pincode.
            pinlist << m.pincode;
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    // No entry is chosen, so the placeholder shows, while staffid keeps its value and its payments
    // are still read, even if the names could not be.
    stafflist->setCurrentIndex(-1);
    readdata();
}

// An index without a pincode is ignored. staffid has to change before readdata, which takes the
// member from it.
void staffshiftsales::stafflist_Click(int index) {
    if (index < 0 || index >= pinlist.size()) return;
    staffid = QString::number(pinlist[index]);
    // The heading and the report name the member whose payments they show.
    usertext->setText(stafflist->itemText(index));
    readdata();
}

// After a failed read the payments stay empty, so the grid is cleared and the totals are those of
// no payments; figures of the member shown before do not remain.
void staffshiftsales::readdata() {
    QList<ShiftPayment> payments;
    try {
        payments = paymentsOfPincode(app::sharedDatabase(), staffid);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    QList<QStringList> rows;
    rows.reserve(payments.size());
    for (const ShiftPayment& p : payments) rows.append(salesCells(p));
    vengrid->setRows(rows);
    vengrid->setFormatString(kHeader);
    const SalesFigures f = salesFigures(payments);
    totalsales->setText(amountText(f.totalsales));
    cardtips->setText(amountText(f.cardtips));
    cashtips->setText(amountText(f.cashtips));
}

// The payments are read again, so the report holds what is recorded when the button is pressed,
// even if the grid was filled earlier.
void staffshiftsales::Command5_Click() {
    QList<ShiftPayment> payments;
    try {
        payments = paymentsOfPincode(app::sharedDatabase(), staffid.trimmed());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        // Ends here, unlike readdata: going on with an empty list would tell a failed read as a
        // shift without takings.
        return;
    }
    if (payments.isEmpty()) {
        dialogs::msgBox(QStringLiteral("There are no Moneys received from customers recorded for "
                                       "this staff member for the current Shift"),
                        dialogs::Icon::Information);
        return;
    }
    // The paper cut settings are held by the start screen and are read from it at each print.
    const startup::splash& start = forms::instance<startup::splash>();
    try {
        printSalesReport(salesReport(usertext->text(), clock::now(), payments),
                         {start.partcut, start.fullcut, start.cutport});
    } catch (const devices::DeviceError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// The screen is hidden, not unloaded, so staffid and fromform keep their values until a caller
// writes them again.
void staffshiftsales::Command3_Click() {
    hide();
}

}  // namespace tillora::staff
