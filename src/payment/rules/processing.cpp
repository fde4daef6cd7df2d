/*
 * Carries a payment through the steps around its recording: comparing it with the frozen record,
 * checking the drawer settings and the amounts, logging and opening the drawer, and wording what
 * went wrong. The checks change nothing and return a refusal, or nothing when the payment may go
 * on. The drawer settings are read before the rest because both their check and the kick depend on
 * them. The drawer log commits in a transaction of its own, while the kick reports its result as a
 * value for the caller to turn into a message.
 */
#include "payment/rules/processing.h"

#include "bill/amounts.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/devices/rawport.h"
#include "common/diag/diag.h"
#include "common/format/messagetext.h"
#include "drawer/rules/kick.h"
#include "drawer/rules/records.h"

namespace tillora::payment {

// The whole id must match once trimmed: "F" is a deposit, "F1" is not.
bool PaymentRecord::deposit() const {
    return tableid.trimmed() == QLatin1String("F");
}

bool PaymentRecord::quicksale() const {
    return tableid.trimmed().left(2) == QLatin1String("CS");
}

// Both words are eight characters long, so "Take Out 12" matches by its start; the comparison is
// case-sensitive.
bool PaymentRecord::takeawayordelivery() const {
    const QString kind = tableid.trimmed().left(8);
    return kind == QLatin1String("Take Out") || kind == QLatin1String("Delivery");
}

// Compares what identifies the payment and what was tendered. The drawerdone and receiptdone flags
// are left out because they tell how far the record has got, so a retry with unchanged amounts
// still matches and keeps them. A field added to the tenders must be added here too, or a change
// in it would go unnoticed.
bool PaymentRecord::sameas(const PaymentRecord& o) const {
    const Tenders& a = tenders;
    const Tenders& b = o.tenders;
    return payid == o.payid && tableid == o.tableid && billno == o.billno && sbbill == o.sbbill &&
           partpay == o.partpay && total == o.total && totalshown == o.totalshown &&
           a.tab == b.tab && a.vouchers == b.vouchers && a.tip == b.tip && a.cheque == b.cheque &&
           a.cards == b.cards && a.cash == b.cash && a.debit == b.debit && a.credit == b.credit &&
           cashreceived == o.cashreceived && tabcustid == o.tabcustid && voucherid == o.voucherid &&
           functionno == o.functionno;
}

DrawerSettings readdrawersettings(db::Database local) {
    DrawerSettings s;
    const db::Recordset setup = db::Recordset::table(local, QStringLiteral("setup"));
    if (setup.isEmpty()) return s;
    s.hasrow = true;
    s.kickstring = setup.text(QStringLiteral("cdstring"));
    // A null column stays nullopt, which keeps a printer never chosen apart from one stored as
    // empty text.
    if (!setup.isNull(QStringLiteral("drawprinter")))
        s.drawprinter = setup.text(QStringLiteral("drawprinter"));
    s.billprinter = setup.text(QStringLiteral("billprinter"));
    s.attached = setup.flag(QStringLiteral("cashdrawer"));
    return s;
}

std::optional<Refusal> checkdrawersettings(const DrawerSettings& s) {
    // A workstation without a setup row is let through; only an existing row can be refused.
    if (!s.hasrow) return std::nullopt;
    const drawer::DrawerPrinter named = drawer::drawerprinter(s.drawprinter);
    if (named == drawer::DrawerPrinter::Unset)
        return Refusal{format::lines({QStringLiteral("IMPORTANT"),
                                      QStringLiteral("=============================="),
                                      QStringLiteral("To process this Information,you must select "
                                                     "the Printer, where the cash drawer is "
                                                     "attached to."),
                                      QStringLiteral("To select the printer go to SETUP AND "
                                                     "PREFERENCES via the welcome screen")})};
    if (named == drawer::DrawerPrinter::Empty)
        return Refusal{
            QStringLiteral("You must select the Printer, where the cash drawer is "
                           "attached to in the TOOLBOX, before this transaction can be "
                           "processed")};
    return std::nullopt;
}

// The order matters, since only the first refusal is returned: the balance is judged before the
// account, and the account before the cash.
std::optional<Refusal> checkpayment(const CheckedAmounts& a) {
    const Money zero;
    // A deposit may leave a balance owing, so this block is for other payments only.
    if (a.balance != zero && !a.deposit) {
        // With a voucher id, a balance of -5.00 passes, as a voucher may be worth more than the
        // bill; without one it is refused.
        if (a.balance < zero && !a.voucherid)
            return Refusal{format::lines({QStringLiteral("Important"),
                                          QStringLiteral("========================"),
                                          QStringLiteral("Amount entered greater then total, "
                                                         "please re-enter")})};
        if (a.balance > zero)
            return Refusal{
                QStringLiteral("This Transaction may not be completed, because the "
                               "Balance is not 0(zero)")};
    }
    // For a deposit, a voucher id makes no difference: paying 120.00 against 100.00 leaves -20.00
    // and is refused.
    if (a.balance < zero && a.deposit)
        return Refusal{
            QStringLiteral("This Transaction may not be completed, because the Balance "
                           "is less then 0(zero)")};
    // An account amount typed without a customer would be takings that nobody is charged for.
    if (a.tab > zero && !a.tabcustomer)
        return Refusal{
            QStringLiteral("There is no Customer for the Account(Tab) amount, please use "
                           "DONT PAY NOW- PUT ON CUSTOMER ACCOUNT/TAB to choose one")};
    // Any amount on cards 1 to 4 skips this check, and the next one then guards the cash alone:
    // with 20.00 on a card, cash of 50.00 against 40.00 received passes here but is refused below.
    if (a.cards == zero && a.change < zero)
        return Refusal{QStringLiteral("Sorry can't complete, didn't get enough cash from customer"),
                       false};
    if (a.cash > zero && a.cash > a.cashreceived)
        return Refusal{QStringLiteral("Sorry may not complete, need more cash"), false};
    return std::nullopt;
}

void logdraweropening(db::Database shared, const PaymentRecord& p) {
    // Committed apart from the recording, so the row stays even when the recording fails later;
    // the caller relies on drawerdone to avoid a second row on a retry.
    db::Transaction unit(shared);
    // A deposit takes a part of the booking's total: its row holds the cash that went into the
    // drawer, not the total.
    const QString amount = p.deposit() ? bill::twoDecimals(p.tenders.cash) : p.totalshown;
    drawer::writecashdrawer(
        shared,
        {p.staff, p.deposit() ? QStringLiteral("Function") : p.tableid, amount,
         p.tenders.tab > Money() ? QStringLiteral("Charged to Tab ID:") + p.tabcustid : QString(),
         p.stationid});
    unit.commit();
}

DrawerOpening opendrawerforpayment(const DrawerSettings& settings, const QString& port) {
    // Having no drawer or no port counts as success, and nothing is logged for it.
    if (!settings.attached || port.isEmpty()) return DrawerOpening::Done;
    const diag::Stopwatch took;
    // The time is taken when an outcome is reached, so a fallback's figure includes the wait on
    // the port that failed.
    const auto logged = [&](DrawerOpening opening, drawer::Kick kick) {
        drawer::logkick(port, settings.billprinter, kick, took.ms());
        return opening;
    };
    // A DeviceError is not final here: it leads on to the printer driver below.
    try {
        devices::write(port, drawer::kickcommand(settings.kickstring));
        return logged(DrawerOpening::Done, drawer::Kick::Port);
    } catch (const devices::DeviceError&) {
        // The port would not take the bytes: the bill printer's driver opens the drawer.
    }
    // Looking the printer up first lets the caller tell a wrong printer name from a driver that
    // failed; the name must match exactly.
    if (!devices::findprinter(settings.billprinter, devices::Match::Exact).found)
        return logged(DrawerOpening::PrinterNotFound, drawer::Kick::Failed);
    // A successful fallback also returns Done, so only the log shows that the port had failed.
    return drawer::kickthroughdriver()
               ? logged(DrawerOpening::Done, drawer::Kick::Fallback)
               : logged(DrawerOpening::FallbackFailed, drawer::Kick::Failed);
}

QString printernotfoundmessage(const QString& billprinter) {
    return format::lines(
        {QStringLiteral("IMPORTANT"), QStringLiteral("========================"),
         QStringLiteral("Tillora tried to locate the ") + billprinter.toUpper() +
             QStringLiteral(" Printer"),
         QStringLiteral("But, was unable to locate it under Windows' Printers and Faxes"),
         QStringLiteral("Please change the selected printer in Setup and Preferences")});
}

QString nodrawermessage(const QString& billprinter) {
    return QStringLiteral("The Specified Printer....") + billprinter.toUpper() +
           QStringLiteral(
               "... does not have a cashdrawer attached to it,or cannot open the "
               "cashdrawer via a Network Station\r Please check the cashdrawer "
               "connection or select a different printer in the TOOLBOX");
}

QString receiptfailedmessage(const QString& billprinter) {
    return QStringLiteral("The Specified Printer ") + billprinter +
           QStringLiteral(" can not be printed to, the receipt could not be printed");
}

QByteArray thankyoupole() {
    const QByteArray blanks(22, ' ');
    return blanks + "\r\n\r\r\n" + blanks + "\r\nThank you\r\n\r\r\n";
}

QString generalfailuremessage() {
    return QStringLiteral(
        "An Error has occured, most likely two people tried to process a bill "
        "at the same time, please wait a few seconds and try again, Thank You");
}

QString failuremessage(const db::DbError& e, const QString& sharedpath) {
    const bool elsewhere =
        sharedpath.startsWith(QLatin1String("\\\\")) || sharedpath.startsWith(QLatin1String("//"));
    // Both conditions are needed: a missing file on a local drive, such as "D:/data/x.db", is no
    // unreachable host and gets the general wording, as does any other error on a share.
    if (e.number() != db::err::kFileNotFound || !elsewhere) return failuremessage(e);
    // The host's share, the folder the shared database lies in.
    QString host = sharedpath;
    // One kind of slash lets a single search find the last separator, whichever way the path was
    // written.
    host.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Cuts off the file name: "//HOST/share/x.db" has become "\\HOST\share\x.db" and ends as
    // "\\HOST\share". The lower bound keeps a search without a result, -1, from reaching truncate.
    host.truncate(std::max(qsizetype(0), host.lastIndexOf(QLatin1Char('\\'))));
    return format::lines({QStringLiteral("The host computer ") + host +
                              QStringLiteral(" cannot be reached: nothing of this payment has "
                                             "been taken."),
                          QStringLiteral("Press OK /Process Payment again once the host is back "
                                         "on the network.")});
}

QString failuremessage(const db::DbError& e) {
    // The layer reports a database that another connection holds (busy or locked beyond the
    // wait) as locked; every other number is a cause of its own that waiting does not mend.
    if (e.number() == db::err::kLocked) return generalfailuremessage();
    return format::unableToCompleteText(e.description());
}

}  // namespace tillora::payment
