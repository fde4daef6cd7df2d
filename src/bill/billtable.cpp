// The open bill and its table: moved to another table, cleared once it is done with, voided
// before it is paid. Each is one unit of work, so no bill is ever left half under one id and
// half under another, or half deleted.
#include "bill/openbill.h"
#include "bill/tableref.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"

namespace tillora::bill {

namespace {

// The split bills of bill `number` are numbered with it, a colon and a sequence number: "12:1"
// is one of bill 12, "123:1" is not.
const QString kSplitBillsOf =
    QStringLiteral("substr(%1, 1, length(?1)) = ?1 AND length(%1) > length(?1)");

QString splitBills(const char* field) {
    return kSplitBillsOf.arg(QString::fromLatin1(field));
}

void deleteSplitBills(db::Database& shared, const QString& number) {
    if (number.isEmpty()) return;  // a bill without a number has no split bills
    const QVariantList prefix{number + QLatin1Char(':')};
    shared.execute(QStringLiteral("DELETE FROM sbcontent WHERE ") + splitBills("billno"), prefix);
    shared.execute(QStringLiteral("DELETE FROM sbtables WHERE ") + splitBills("sbbillno"), prefix);
}

// The stored number of the bill of `tableId`, blanks trimmed; none when it has no header.
std::optional<QString> storedNumber(const db::Database& shared, const QString& tableId) {
    const db::Recordset header = db::Recordset::select(
        shared, QStringLiteral("SELECT billno FROM tables WHERE TableId = ?"), {tableId});
    if (header.isEmpty()) return std::nullopt;
    return header.text(QStringLiteral("billno")).trimmed();
}

}  // namespace

OpenBill::Move OpenBill::moveTo(db::Database& shared, const QString& target) {
    const QString from = tableId();
    const QString to = target.trimmed();
    // The table itself is as taken as any table with a bill; and it is one lock whatever the
    // case of its id.
    if (to.isEmpty() || to.toCaseFolded() == from.toCaseFolded()) return Move::TargetInUse;

    db::Transaction unit(shared);
    // Checked here, inside the unit that moves: what a button showed a moment ago is no proof
    // that the target is still free.
    const bool taken =
        !shared
             .scalar(QStringLiteral("SELECT 1 FROM tables WHERE TableId = ?1 UNION ALL "
                                    "SELECT 1 FROM tablecontent WHERE TableId = ?1 LIMIT 1"),
                     {to})
             .isNull();
    if (taken) return Move::TargetInUse;
    const QString number = storedNumber(shared, from).value_or(QString());
    const QVariantList ids{to, from};
    shared.execute(QStringLiteral("UPDATE tables SET TableId = ? WHERE TableId = ?"), ids);
    shared.execute(QStringLiteral("UPDATE tablecontent SET TableId = ? WHERE TableId = ?"), ids);
    shared.execute(QStringLiteral("UPDATE modifierdetail SET TableId = ? WHERE TableId = ?"), ids);
    if (!number.isEmpty())
        shared.execute(
            QStringLiteral("UPDATE sbtables SET sbtableid = ?2 WHERE ") + splitBills("sbbillno"),
            {number + QLatin1Char(':'), to});
    unit.commit();
    *this = read(shared, to);
    return Move::Moved;
}

bool OpenBill::clearPaid(db::Database& shared) {
    db::Transaction unit(shared);
    const std::optional<QString> number = storedNumber(shared, tableId());
    if (!number) return false;
    shared.execute(QStringLiteral("DELETE FROM tables WHERE TableId = ?"), {tableId()});
    shared.execute(QStringLiteral("DELETE FROM tablecontent WHERE TableId = ?"), {tableId()});
    if (TableRef::of(tableId()).order() && !number->isEmpty())
        shared.execute(QStringLiteral("DELETE FROM deliveries WHERE billno = ?"), {*number});
    deleteSplitBills(shared, *number);
    unit.commit();
    lines_.clear();
    return true;
}

bool OpenBill::voidUnpaid(db::Database& shared) {
    db::Transaction unit(shared);
    const std::optional<Header> header = readHeader(shared, tableId());
    if (header && header->paid) return false;
    OpenBill stored(tableId());
    stored.readLines(shared);
    for (const Line& line : stored.lines())
        if (line.isPayment()) return false;
    const QString number = header ? header->billno.trimmed() : QString();
    if (!number.isEmpty() &&
        !shared
             .scalar(QStringLiteral("SELECT 1 FROM sbtables WHERE billpaid <> 0 AND ") +
                         splitBills("sbbillno") + QStringLiteral(" LIMIT 1"),
                     {number + QLatin1Char(':')})
             .isNull())
        return false;
    shared.execute(QStringLiteral("DELETE FROM tablecontent WHERE TableId = ?"), {tableId()});
    shared.execute(QStringLiteral("DELETE FROM tables WHERE TableId = ?"), {tableId()});
    deleteSplitBills(shared, number);
    unit.commit();
    lines_.clear();
    return true;
}

double OpenBill::unitsSent(const db::Database& shared) const {
    const db::Recordset sent = db::Recordset::select(
        shared,
        QStringLiteral(
            "SELECT sum(itemordered) AS orderedtotal FROM tablecontent WHERE TableId = ?"),
        {tableId()});
    return sent.isNull(QStringLiteral("orderedtotal"))
               ? 0
               : sent.number(QStringLiteral("orderedtotal"));
}

}  // namespace tillora::bill
