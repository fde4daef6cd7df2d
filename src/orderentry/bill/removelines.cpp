// Taking units off a bill line: the delete panel's buttons take one to four units, or all, off
// the selected line and the same number off its modifier lines; a line left with nothing is
// deleted. A line sent in full to kitchen or bar needs a pincode for that line.
#include "bill/amounts.h"
#include "bill/openbill.h"
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/database.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"

namespace tillora::orderentry {

QString enterceipt::linetext(int row) const {
    // A row without a line (the heading) reads as the grid shows it.
    const bill::Line* line = billline(row);
    return line ? line->itemname : bill[0]->textMatrix(row, bill::column::Description);
}

void enterceipt::delbillitem_Click() {
    const bill::Line* line = billline(billrowsel());
    if (line && line->sentInFull()) {
        ncbutt->setEnabled(false);
        passtext->clear();
        destext->setText(QStringLiteral("Delete Item"));
        passcheck();
        return;
    }
    itemtodelete->setText(linetext(billrowsel()));
    delframe->setVisible(true);
}

void enterceipt::removeitem(qlonglong locdes) {
    try {
        if (!removalallowed()) return;
        delframe->setVisible(true);
        const int r = billrowsel();
        ncbutt->setEnabled(false);
        if (!tableready()) return;
        const bill::Line* line = billline(r);
        if (!line || line->itemname.trimmed().isEmpty() ||
            line->itemname.toUpper() == QLatin1String("DESCRIPTION"))
            return;
        itemtodelete->setText(line->itemname);
        if (locdes == 0) return;
        if (!unitsallowed(*line, locdes)) return;
        takeunitsoff(line->recordid.value_or(0), locdes);
    } catch (const db::DbError&) {
        // The removal ends; the bill stays as it is stored.
    }
}

bool enterceipt::removalallowed() {
    if (billpaid()) {
        dialogs::msgBox(
            QStringLiteral("This Bill has been paid for, no item can be deleted from it"),
            dialogs::Icon::Critical);
        return false;
    }
    syncheader();
    if (session_.bill().hasSplitBills(db::Database::open(app::glopath()))) {
        dialogs::msgBox(
            format::lines({QStringLiteral("Sorry, no items can be deleted off this Bill, this "
                                          "been has bill/check split into various SPLIT BILLS"),
                           QStringLiteral("To remove items from this bill, you have to delete "
                                          "all open, non-paid, SPLIT BILLS")}),
            dialogs::Icon::Critical);
        return false;
    }
    if (bill[0]->isHidden()) {
        asktable();
        return false;
    }
    return true;
}

bool enterceipt::unitsallowed(const bill::Line& line, qlonglong units) {
    switch (session_.unitsoff(line, units, table->text().trimmed())) {
        case UnitsOff::Allowed:
            return true;
        case UnitsOff::Few:
            dialogs::msgBox(QStringLiteral("Warning\r================\rThere are only ") +
                                format::cstr(line.quantity()) + QLatin1Char(' ') +
                                line.itemname.toUpper() + QStringLiteral(" on the bill"),
                            dialogs::Icon::Critical);
            break;
        case UnitsOff::Nothing:
            dialogs::msgBox(
                QStringLiteral(
                    "INFORMATION\r==========================\rTHIS ITEM CANNOT BE DELETED"),
                dialogs::Icon::Information);
            break;
        case UnitsOff::NeedsPincode:
            passtext->clear();
            destext->setText(QStringLiteral("Delete Item"));
            passcheck();
            break;
    }
    return false;
}

void enterceipt::takeunitsoff(double recordid, qlonglong units) {
    db::Database shared = db::Database::open(app::glopath());
    // A voucher sold onto the line goes back with it: the bill is not paid.
    toldback(session_.removeunpaid(shared, service->text(), clock::now(), [&] {
        session_.bill().takeUnitsOff(shared, recordid, double(units),
                                     bill::taxMode(business().incltax, business().taxcasc));
        return true;
    }));
    showlines();
    totalbill();
    savebill();
    readbill(table->text());
    totalbill();
    printcheck();
    messbutt[0]->setVisible(true);
}

}  // namespace tillora::orderentry
