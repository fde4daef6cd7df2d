// The payment screen's bill: the body of the paid receipt and its "Print Bill/Check".
#include "bill/amounts.h"
#include "bill/tableref.h"
#include "bill/totals.h"
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/devices/receiptprint.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "payment/cashform.h"
#include "preferences/rules/snapshot.h"
#include "printing/rules/printerrors.h"
#include "printing/rules/receiptbody.h"
#include "printing/rules/splitinvoice.h"
#include "tables/rules/orders.h"

namespace tillora::payment {

namespace {

QString cannotPrint(const QString& billprinter) {
    return QStringLiteral("The Specified Printer ") + billprinter +
           QStringLiteral(
               " can not be printed to, the process could not be completed successfully");
}

}  // namespace

cashform::BodyPrinted cashform::printbill1(const QString& intable) {
    // Inside the receipt the receipt says what failed; from the button the body says it.
    auto failed = [this](const QString& message) {
        if (!inreceipt) dialogs::msgBox(message, dialogs::Icon::Critical);
        return BodyPrinted::Failed;
    };

    if (request_.splitpart()) {
        const printing::SplitHeading heading{request_.billno,
                                             request_.tableid,
                                             request_.workstation,
                                             request_.bill.server,
                                             format::cstr(request_.bill.percent),
                                             preferences::settings().locale(),
                                             preferences::settings().business().incltax};
        const printing::SplitPrinted printed =
            printing::printSplitInvoice(request_.splitno, heading, inreceipt);
        if (printed.kind == printing::SplitPrinted::Kind::Printed) return BodyPrinted::Printed;
        if (!inreceipt)
            dialogs::msgBox(printed.message, printed.kind == printing::SplitPrinted::Kind::Failed
                                                 ? dialogs::Icon::Critical
                                                 : dialogs::Icon::None);
        return BodyPrinted::Failed;
    }

    // Everything the body prints is read before its first line, so that a database that fails
    // leaves nothing half printed.
    printing::ReceiptBody body;
    printing::BillSettings settings;
    try {
        settings = printing::readBillSettings(app::sharedDatabase());
        if (bill::TableRef::of(intable).delivery())
            body.bill.delivery =
                printing::findDelivery(app::sharedDatabase(), request_.bill.customername);
    } catch (const db::DbError& e) {
        if (inreceipt) throw;
        dialogs::msgBox(printing::errorOccured(e.description(), e.number()),
                        dialogs::Icon::Critical);
        return BodyPrinted::Failed;
    }
    BillOnScreen& onscreen = request_.bill;
    if (onscreen.lines.isEmpty()) {
        // Inside the receipt the payment's own lines still print, and the receipt shows nothing.
        if (!inreceipt)
            dialogs::msgBox(QStringLiteral("The Bill is empty, there is nothing to print"),
                            dialogs::Icon::Information);
        return BodyPrinted::Refused;
    }
    // A bill shows at least one guest, so that an average can always be taken.
    if (onscreen.guests == 0) {
        onscreen.guests = 1;
        tell(PaymentOutcome::Kind::OneGuest);
    }
    if (printing::averageTooLow(onscreen.billtotal.toDouble(), onscreen.guests, onscreen.lines,
                                settings) &&
        dialogs::msgBox(QStringLiteral("WARNING !! - The average per head is too low please "
                                       "double check the bill\rWould you like to continue ?"),
                        dialogs::Icon::Exclamation,
                        dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return BodyPrinted::Refused;

    // The bill goes to the bill printer or nowhere: never to whichever printer happens to be
    // current, such as the pole display.
    billprintername = settings.billprinter;
    devices::Printers& p = devices::printers();
    if (!p.findprinter(settings.billprinter, devices::Match::Caseless, true).found)
        return failed(cannotPrint(settings.billprinter));
    if (settings.found) cname->setText(printing::printedHeading(settings.headers[0]));
    body.bill.headers[0] = cname->text();
    for (int i = 1; i < 5; ++i)
        body.bill.headers[i] = printing::printedHeading(settings.headers[i]);
    body.bill.table = intable;
    // A take-away or delivery order has no waiter: its cashier is the member taking it.
    body.bill.server = tables::servedbynomember(onscreen.server) ? request_.staff : onscreen.server;
    body.bill.billno = request_.billno;
    body.bill.locale = preferences::settings().locale();
    body.bill.mode = bill::taxMode(preferences::settings().business().incltax,
                                   preferences::settings().business().taxcasc);
    body.bill.lines = onscreen.lines;
    body.bill.billtotal = onscreen.billtotal.format(QStringLiteral("####0.00"));
    body.bill.subtotal1 = bill::twoDecimals(onscreen.subtotal);
    body.bill.percent = format::cstr(onscreen.percent);
    body.bill.perpeop = format::cstr(onscreen.perpeop);
    body.bill.disc = bill::discountText(onscreen.discount);
    body.bill.xrate = settings.xrate;
    body.bill.xsymbol = settings.xsymbol;
    body.bill.tips = settings.tips;
    body.bill.mailread = settings.mailread;
    body.bill.printed = clock::now();
    body.guests = QString::number(onscreen.guests);
    body.cardAmounts = boxes_.handkeyed() > Money();
    body.inreceipt = inreceipt;

    try {
        devices::setBillFont();
        setstage(Stage::Printing);
        tell(PaymentOutcome::Kind::BillPrinting);
        printing::printReceiptBody(body);
    } catch (const devices::DeviceError&) {
        p.abandonDoc();
        return failed(cannotPrint(settings.billprinter));
    }
    tell(PaymentOutcome::Kind::BillPrinted);
    if (!bill::TableRef::of(intable).quicksale()) setstage(Stage::Printed);
    return BodyPrinted::Printed;
}

}  // namespace tillora::payment
