#pragma once

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

#include "bill/line.h"
#include "common/db/database.h"
#include "common/money/money.h"
#include "payment/rules/outcome.h"
#include "payment/rules/processing.h"

namespace tillora::payment {

// What the committed deposit `payment` leaves its booking.
DepositResult depositresult(const PaymentRecord& payment);

// The function deposit a bill holds: the amount of its deposit line (origin "y"), taken without
// its sign; none when the bill holds no deposit.
std::optional<Money> functiondeposit(const QVector<bill::Line>& lines);
// The day a bill holding a function deposit is archived under: the bill's own date as the order
// screen shows it (the workstation's short date), today when it shows none.
QDate depositbilldate(const BillFacts& facts);

// The deposit already paid on a function, carried into its bill when the order screen hands the
// bill to the payment screen: added to `functionvalue` of the shift's takings of this workstation
// and of all workstations, and nothing else, in a unit of work of its own. Its id is that of the
// bill, so the deposit of one bill is carried once however often the bill is handed over. A
// database failure rolls it back and is thrown.
struct PrepaidDeposit {
    QString billno;
    QString tableid;
    QString stationid;
    Money prefun;
};
QString prepaidpayid(const QString& billno);
Recorded recordprepaiddeposit(db::Database shared, db::Database local, const PrepaidDeposit& d);

// With the card gateway a debit or credit amount is taken only once the bill's row (its `tables`
// row by bill number, a split part's `sbtables` row) carries the mark of that card with its
// sale's answer stored (payment/rules/cardmarks.h): the refusal when it does not, or none.
struct GatewayAmounts {
    bool usegateway = false;
    bool splitpart = false;
    QString key;  // the bill number, or the split part's number
    Money debit;
    Money credit;
};
std::optional<Refusal> checkcardmarks(db::Database shared, const GatewayAmounts& amounts);

}  // namespace tillora::payment
