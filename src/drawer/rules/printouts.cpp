/*
 * Prints the short slips of the cash drawer: a starting float, a pay-out and a card refund. Each
 * slip is sent line by line to the shared printer object and closed with endDoc, which has to come
 * last. The float and refund slips first choose the bill printer by name, while the payment slip
 * goes to whichever printer is already current.
 */
#include "drawer/rules/printouts.h"

#include "common/clock/clock.h"
#include "common/devices/printers.h"
#include "common/locale/locale.h"
#include "drawer/rules/records.h"

namespace tillora::drawer {

namespace {

devices::Printers& printer() {
    return devices::printers();
}

void blankLines(int count) {
    for (int i = 0; i < count; ++i) printer().print({QStringLiteral(" ")});
}

}  // namespace

void printfloat(const QString& billprinter, const QString& staffname, Money amount) {
    // This has to come before the first line is printed, because the lines go to the current
    // printer. Its result isn't checked: with no printer of that name, the slip goes to the one
    // already current.
    devices::findprinter(billprinter, devices::Match::Exact);
    devices::Printers& p = printer();
    p.print({QStringLiteral("STARTING FLOAT(MONEY) ADDED")});
    p.print({QString(27, QLatin1Char('='))});
    p.print({QStringLiteral("by: ") + staffname.toUpper()});
    p.print({QStringLiteral("Date: ") + locale::shortDate(clock::today())});
    p.print({QStringLiteral("Time: ") + locale::timeText(clock::time())});
    // The plain format has no currency sign and no thousands separator: 1234.5 prints as 1234.50.
    p.print({QStringLiteral("Amount: ") + amount.format(QString::fromLatin1(kPlainAmount))});
    // A text-only printer feeds the paper past its tear bar itself only with these lines.
    if (billprinter == QLatin1String("Generic / Text Only")) blankLines(11);
    p.endDoc();
}

void printpayment(const QString& staffname, Money amount, const QString& reason) {
    devices::Printers& p = printer();
    p.setFontName(QStringLiteral("ARIAL"));
    p.setFontSize(12);
    p.setBold(true);
    p.print({QStringLiteral("PAYMENT")});
    // Bold is for the heading alone, so it is switched off before the details.
    p.setBold(false);
    p.print({QStringLiteral("by:") + staffname});
    p.print({QStringLiteral("TIME:") + locale::timeText(clock::time())});
    p.print({QStringLiteral("Date") + locale::shortDate(clock::today())});
    p.print({QStringLiteral("AMOUNT:") + amount.format(QString::fromLatin1(kPlainAmount))});
    p.print({QStringLiteral("FOR:") + reason});
    blankLines(11);
    p.endDoc();
}

// A number ending in 123456 gives 3456; a text shorter than four characters comes back whole.
QString lastfour(const QString& cardnumber) {
    return cardnumber.right(4);
}

void printrefund(const QString& billprinter, const RefundReceipt& receipt) {
    devices::findprinter(billprinter, devices::Match::Exact);
    devices::Printers& p = printer();
    p.setFontName(QStringLiteral("fonta10"));
    p.setFontSize(12);
    const QString rule(22, QLatin1Char('-'));
    p.print({receipt.cardtype + QStringLiteral(" REFUND")});
    p.print({rule});
    p.print({QStringLiteral("Amount:"), devices::tab(28),
             receipt.amount.format(QString::fromLatin1(kPlainAmount))});
    p.print({QStringLiteral("Transaction ref:"), devices::tab(28), receipt.approvalnumber});
    p.print({QStringLiteral("Credit Card:"), devices::tab(28), lastfour(receipt.cardnumber)});
    p.print({rule});
    p.endDoc();
}

}  // namespace tillora::drawer
