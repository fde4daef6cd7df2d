// The raw stock screen's work on the data: the details panel's RECORD and delete, the delivery
// panel, and the three stock reports.
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/format/messagetext.h"
#include "common/format/typed.h"
#include "common/money/typedamount.h"
#include "stock/inventoryform.h"
#include "stock/rules/deliveries.h"
#include "stock/screenparts.h"

namespace tillora::stock {

using parts::confirmed;
using parts::stockreport;

namespace {

// Turns a refusal from checkRaw into the text for the message box. The switch has no default, so a
// compiler that warns about unhandled enum values will point here when a new RawRefusal is added.
// None yields an empty string, but Command7_Click tests for None first and never shows it.
QString refusalText(RawRefusal refusal) {
    switch (refusal) {
        case RawRefusal::NoName:
            return QStringLiteral("Please enter a Name for the Stock Item, and try again");
        case RawRefusal::NameControl:
            return format::controlCharactersRefusal(QStringLiteral("Name of Raw product"));
        case RawRefusal::BadQty:
            return format::numberRefusal(QStringLiteral("Stock Qty in Units"), kQuantityRange);
        case RawRefusal::NoUnit:
            return QStringLiteral(
                "Please fill in a Unit of Measurement (ie. Kg, G etc) and try again");
        case RawRefusal::BadCost:
            return amountRefusal(QStringLiteral("Costprice per Qty unit"), Money());
        case RawRefusal::NoVendor:
            return QStringLiteral(
                "Please select a Vendor/Supplier from the list, if no "
                "Vendor/Supplier is listed, then please create one");
        case RawRefusal::NoReorder:
            return QStringLiteral(
                "You must enter an reorder Level, when the stock meets that "
                "level a warning will be displayed by Tillora");
        case RawRefusal::NoBarcode:
            return QStringLiteral(
                "You must enter an Barcode or some sort of ID, under which the item can be "
                "located");
        case RawRefusal::BarcodeControl:
            return format::controlCharactersRefusal(QStringLiteral("Product ID or Barcode"));
        case RawRefusal::BadReorder:
            return format::numberRefusal(QStringLiteral("Reorder Level in Units"), kQuantityRange);
        case RawRefusal::None:
            break;
    }
    return {};
}

// The numbers the old database took or refused by itself come as its failure box, without an
// icon.
dialogs::Icon refusalIcon(RawRefusal refusal) {
    return refusal == RawRefusal::BadQty || refusal == RawRefusal::BadCost ||
                   refusal == RawRefusal::BadReorder
               ? dialogs::Icon::None
               : dialogs::Icon::Critical;
}

// A delivery's boxes refused before anything is looked up; Incomplete is the panel's own message.
QString deliveryRefusalText(DeliveryRefusal refusal) {
    // An empty result means there is nothing to show at this stage. It comes back for None and
    // also for Incomplete, so recordDelivery goes on in both cases.
    switch (refusal) {
        case DeliveryRefusal::Received:
            return format::numberRefusal(QStringLiteral("Qty Received in Units"), kReceivedRange);
        case DeliveryRefusal::Total:
            return amountRefusal(QStringLiteral("Invoice Total"), Money());
        case DeliveryRefusal::Reorder:
            return format::numberRefusal(QStringLiteral("Reorder Level in units"), kQuantityRange);
        case DeliveryRefusal::None:
        case DeliveryRefusal::Incomplete:
            break;
    }
    return {};
}

const QString kAllFields = QStringLiteral(" All Fields must be filled in, please try again");

}  // namespace

// Compares text, not numbers, with what the selected row put in the box. With "12" filled in,
// typing "15" returns "15" and putting "12" back returns nothing, while "12.0" counts as typed
// over. A read-only box returns nothing whatever it holds. The index must be 0 to 5, as neither
// array access is checked.
std::optional<QString> inventoryform::typedOver(int index) const {
    const QLineEdit* box = Text1[size_t(index)];
    if (box->isReadOnly() || box->text() == filled_[size_t(index)]) return std::nullopt;
    return box->text();
}

// Confirms, gathers the panel into a RawDetails, checks it, and only then opens the shared
// database. Each early return leaves the boxes as they are, so the member can correct them and
// press the button again.
void inventoryform::Command7_Click() {
    if (!confirmed(QStringLiteral("Are you sure you want to update this Stock item "))) return;
    RawDetails d;
    d.name = Text1[0]->text();
    // A list whose text matches none of its entries gives no value here, so free text in the unit
    // or vendor list does not get through as a choice.
    d.unit = chosen(unit1combo);
    d.vendor = chosen(vendcombo);
    d.reorder = Text1[5]->text();
    d.barcode = Text1[4]->text();
    // Quantity and cost are passed on only when they were changed in the panel; otherwise they
    // stay unset, which keeps a figure merely displayed apart from one entered.
    d.qty = typedOver(1);
    d.cost = typedOver(3);
    const RawRefusal refusal = checkRaw(d);
    if (refusal != RawRefusal::None) {
        dialogs::msgBox(refusalText(refusal), refusalIcon(refusal));
        return;
    }
    try {
        db::Database shared = app::sharedDatabase();
        // A product of that name not shown in the panel would be overwritten: ask first.
        const std::optional<QString> stored = storedName(shared, d.name);
        // The comparison ignores case and outer blanks. With "Flour" selected, saving as "flour"
        // asks nothing, but renaming it to "Sugar" when Sugar is already stored asks first.
        // Answering no leaves before recordRaw, so nothing is changed.
        if (stored && stored->compare(format::trimBlanks(filled_[0]), Qt::CaseInsensitive) != 0 &&
            !confirmed(QStringLiteral("The Raw Product ") + *stored +
                       QStringLiteral(" exists already. Do you want to replace its details? Its "
                                      "stock and cost stay as they are.")))
            return;
        recordRaw(shared, d);
    } catch (const db::DbError& e) {
        dialogs::msgBox(e.description(), dialogs::Icon::None);
        return;
    }
    // Reached only when recordRaw threw no DbError. The list is read again so that it shows the
    // saved details.
    readall();
    clearall();
    outerid->setFocus();
}

void inventoryform::delbutt_Click() {
    if (!confirmed(
            format::lines({QStringLiteral("WARNING"), QStringLiteral("====================="),
                           QStringLiteral("This Ingrediant might be part of an Item you sell"),
                           QStringLiteral("Are you sure you want to delete this Item ")})))
        return;
    try {
        // The product is named by the current text of the name box, so this has to run before
        // clearall.
        deleteRaw(app::sharedDatabase(), Text1[0]->text());
    } catch (const db::DbError&) {
        return;  // the panel stays as it was; the failure is in the error log
    }
    clearall();
    readall();
}

void inventoryform::Command12_Click() {
    stockreport({QStringLiteral("rawinventory.rpt"), reports::Selection::all(),
                 QStringLiteral("Are you sure you want to Create a Inventory Report")});
}

void inventoryform::outstockbutt_Click() {
    reports::Selection none;
    // Selects a quantity of zero or less: products at 0 or -2 are listed, one at 0.5 is not. The
    // reorder level plays no part.
    none.conditions << reports::Condition{
        QStringLiteral("qty"), reports::Condition::Op::LessOrEqual, 0.0, {}};
    none.caption = QStringLiteral("Out of stock");
    stockreport({QStringLiteral("outofstock.rpt"), none,
                 QStringLiteral("Are you sure you want to Create a Out of Stock Report ")});
}

void inventoryform::Command3_Click() {
    const QString name = Text1[0]->text();
    if (name.isEmpty()) {
        dialogs::msgBox(QStringLiteral("You must select a Product first"),
                        dialogs::Icon::Information);
        return;
    }
    // The report is matched on the name without its outer blanks, while the question shows the
    // name as it stands in the box, in capitals.
    const QString raw = format::trimBlanks(name);
    stockreport(
        {QStringLiteral("rawlog.rpt"),
         reports::Selection::equal(QStringLiteral("productname"), raw, raw),
         QStringLiteral("Are you sure you want to Create a History report for ") + name.toUpper()},
        QStringLiteral("Please try again later"));
}

// Spreads a list row over the panel while it is hidden, then shows it complete. Columns and boxes
// are numbered differently: column 4 goes to box 2, column 6 to box 4, and columns 2 and 5 to the
// unit and supplier lists. A row that is too short gives empty text, because QStringList::value
// checks the range.
void inventoryform::fillDelivery(const QStringList& row) {
    addframe[0]->setVisible(false);
    product[0]->setText(row.value(0));
    product[3]->setText(row.value(3));
    product[2]->setText(row.value(4));
    product[1]->setText(row.value(1));
    showIn(suppcombo[0], row.value(5));
    showIn(unitcombo[0], row.value(2));
    product[4]->setText(row.value(6));
    addframe[0]->setVisible(true);
}

// Empties the five text boxes only; the unit and supplier lists keep what they show.
void inventoryform::clearDelivery() {
    for (const QPointer<QLineEdit>& box : product) box->clear();
}

void inventoryform::recordDelivery() {
    dialogs::msgBox(QStringLiteral("PLEASE ENSURE THAT THAT ALL DETAILS OF THIS ENTRY ARE CORRECT, "
                                   "YOU WON'T BE ABLE TO ALTER IT ONCE IT IS SAFED"),
                    dialogs::Icon::Exclamation);
    if (!confirmed(QStringLiteral("Are you sure you want to save this details ?"))) return;
    // The fields are filled by position: name, quantity received, invoice total, reorder level.
    // Box 3 therefore comes before box 2, and putting them in index order would swap the total
    // with the reorder level. The barcode, unit and supplier are not passed on.
    const Delivery delivery{product[0]->text(), product[1]->text(), product[3]->text(),
                            product[2]->text()};
    if (const QString refused = deliveryRefusalText(checkDelivery(delivery)); !refused.isEmpty()) {
        dialogs::msgBox(refused, dialogs::Icon::Exclamation);
        return;
    }
    bool recorded = false;
    try {
        // The stock:: prefix is needed: inside this class the plain name finds the member
        // function, which takes no arguments.
        recorded = stock::recordDelivery(app::sharedDatabase(), delivery, clock::now());
    } catch (const db::DbError&) {
        recorded = false;  // nothing was written; the failure is in the error log
    }
    // Both a false result and a DbError end here, with the same message. The panel stays open with
    // its text, ready for another try.
    if (!recorded) {
        dialogs::msgBox(kAllFields, dialogs::Icon::Exclamation);
        return;
    }
    readall();
    clearDelivery();
    outerid->setFocus();
    addframe[0]->setVisible(false);
}

// Button 1 empties the boxes and leaves the panel open, while button 2 also hides it. Button 0
// hides it only after a delivery has been recorded. Other indexes do nothing.
void inventoryform::Command11_Click(int index) {
    switch (index) {
        case 0:
            recordDelivery();
            break;
        case 1:
            clearDelivery();
            break;
        case 2:
            clearDelivery();
            addframe[0]->setVisible(false);
            break;
        default:
            break;
    }
}

}  // namespace tillora::stock
