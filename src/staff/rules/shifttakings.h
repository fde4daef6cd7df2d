#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <optional>

#include "common/money/money.h"

namespace tillora::db {
class Database;
}

namespace tillora::staff {

// One payment a member took in the running shift: a row of the shared `staffshiftsales`, its
// amounts as stored (none where the row has none).
struct ShiftPayment {
    qlonglong wa = 0;  // the row's key
    QString staffname;
    QVariant staffdate;  // as stored
    QVariant stafftime;
    QString stafftable;
    QString staffbill;
    std::optional<double> staffcard, staffcash, staffcheque, staffvoucher, stafftab, staffdeposit;
    std::optional<double> cardtips, cashtips;
};

// The member's payments of the shift, in table order: by the member's name (the clock-out's
// report) or by the pincode they were taken under (the shift sales screen). Throws db::DbError.
QList<ShiftPayment> paymentsOfName(const db::Database& shared, const QString& staffname);
QList<ShiftPayment> paymentsOfPincode(const db::Database& shared, const QString& id);
// The payment of the row `wa` as it stands now; none when the row is gone.
std::optional<ShiftPayment> paymentRow(const db::Database& shared, qlonglong wa);
// True when two readings of one payment hold the same member and the same figures.
bool sameFigures(const ShiftPayment& a, const ShiftPayment& b);

// An amount as the reports print it: "####0.00"; none prints nothing.
QString amountText(std::optional<double> amount);
QString amountText(Money amount);

// The totals of the waiter's shift report at clock-out, each kept to two decimals as it grows:
// the cash and the card (an empty amount adds nothing), and the card and cash tips of the
// payments whose tip is above 0 (none while no payment had one).
struct ShiftTotals {
    Money cash;
    Money card;
    std::optional<Money> cardtips, cashtips;
};
ShiftTotals shiftTotals(const QList<ShiftPayment>& payments);

// The lines of the waiter's shift report at clock-out, a label followed by its value with no
// gap: `from` and `to` are the clock-in and the clock-out as the clock-out screen writes them.
QStringList shiftReport(const QString& name, const QDate& today, const QString& from,
                        const QString& to, const QList<ShiftPayment>& payments);

// The figures of the current shift sales screen: the total of every tender, deposits included,
// each sum kept to two decimals first, and the sums of the card and the cash tips; an empty
// sum counts 0.
struct SalesFigures {
    Money totalsales;
    Money cardtips;
    Money cashtips;
};
SalesFigures salesFigures(const QList<ShiftPayment>& payments);

// The grid line of a payment on the shift sales screen: date, time, table, bill, cards, cash,
// cheque, coupons, tab, card tips, cash tips, as stored.
QStringList salesCells(const ShiftPayment& payment);

// One line of the shift sales report: a label, and its value from print column 20 when it has
// one.
struct ReportLine {
    QString label;
    QString value;
    bool valued = false;  // printed at column 20
};

// The shift sales report of the screen for the member named `name`, printed at `now`.
QList<ReportLine> salesReport(const QString& name, const QDateTime& now,
                              const QList<ShiftPayment>& payments);

}  // namespace tillora::staff
