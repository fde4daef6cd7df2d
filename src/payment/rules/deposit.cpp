// Function deposits at payment: what a deposit leaves its booking, the deposit a bill holds, the
// deposit carried into a bill; and the gateway's card amounts held to the bill's approved marks.
#include "payment/rules/deposit.h"

#include <QUuid>

#include "bill/amounts.h"
#include "bill/origin.h"
#include "common/clock/clock.h"
#include "common/db/unitofwork.h"
#include "common/format/number.h"
#include "common/locale/locale.h"
#include "payment/rules/cardmarks.h"

namespace tillora::payment {

namespace {

// Adds the deposit carried into a bill to `functionvalue` of the first row of `table`
// (dailytrans or ALLdailytrans), made when there is none; kept to two decimals.
void addfunctionvalue(db::Database& db, const QString& table, double prefun) {
    db.execute(QStringLiteral("UPDATE ") + db::quoteName(table) +
                   QStringLiteral(" SET functionvalue = round(ifnull(functionvalue, 0) + ?, 2)") +
                   firsttakingsrow(db, table),
               {prefun});
}

const QString kFunctionValue = QStringLiteral("functionvalue");

const bool kDepositChangeRegistered = [] {
    db::registerLocalChange(kFunctionValue, [](db::Database& local, const QJsonObject& v) {
        addfunctionvalue(local, QStringLiteral("dailytrans"),
                         v.value(QStringLiteral("prefun")).toDouble());
    });
    return true;
}();

Money inlocal(Money amount, double rate) {
    return rate > 0 ? bill::toCents(Money::fromDouble(amount.toDouble() / rate)) : amount;
}

}  // namespace

DepositResult depositresult(const PaymentRecord& p) {
    const Money total = p.total;
    const Money owed = owing(total, p.tenders);
    const Money left = owed > Money() ? owed : Money();
    // In the second currency both figures are turned back into the local one, as the tenders.
    const Money balanceleft = inlocal(left, p.dualrate);
    return {balanceleft, inlocal(total, p.dualrate) - balanceleft};
}

std::optional<Money> functiondeposit(const QVector<bill::Line>& lines) {
    std::optional<Money> deposit;
    for (const bill::Line& line : lines) {
        if (line.origin != bill::origin::kDeposit) continue;
        const Money amount = line.total.value_or(Money());
        deposit = deposit.value_or(Money()) + (amount.isNegative() ? -amount : amount);
    }
    return deposit;
}

QDate depositbilldate(const BillFacts& f) {
    return f.billdate.isValid() ? f.billdate : clock::today();
}

QString prepaidpayid(const QString& billno) {
    // A bill without a number has nothing to be carried once against: its own id.
    return billno.trimmed().isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces)
                                      : QStringLiteral("prefun:") + billno.trimmed();
}

Recorded recordprepaiddeposit(db::Database shared, db::Database local, const PrepaidDeposit& d) {
    (void)kDepositChangeRegistered;
    const QString payid = prepaidpayid(d.billno);
    db::UnitOfWork unit(shared, local,
                        {payid, QStringLiteral("prefun"), d.stationid, d.billno, d.tableid});
    if (db::UnitOfWork::committed(shared, payid)) return Recorded::AlreadyRecorded;
    const double prefun = bill::toCents(d.prefun).toDouble();
    unit.changeLocal(kFunctionValue, {{QStringLiteral("prefun"), prefun}});
    addfunctionvalue(shared, QStringLiteral("ALLdailytrans"), prefun);
    unit.commit();
    return Recorded::Done;
}

std::optional<Refusal> checkcardmarks(db::Database shared, const GatewayAmounts& a) {
    const bool debit = a.debit > Money();
    const bool credit = a.credit > Money();
    if (!a.usegateway || (!debit && !credit)) return std::nullopt;
    const CardMarks marks = readcardmarks(shared, {a.splitpart, a.key});
    // The mark alone is no approval: its sale's answer must be stored with it.
    if (debit && !marks.approved(true))
        return Refusal{
            QStringLiteral("This Transaction may not be completed, because the Debit "
                           "Card payment has not been approved")};
    if (credit && !marks.approved(false))
        return Refusal{
            QStringLiteral("This Transaction may not be completed, because the Credit "
                           "Card payment has not been approved")};
    return std::nullopt;
}

}  // namespace tillora::payment
