// The card marks on the bill's row, each change committed in a small unit of its own so that a
// sale once sent to the card service is known to every screen before the card is charged.
#include "payment/rules/cardmarks.h"

#include "common/db/recordset.h"
#include "common/db/transaction.h"

namespace tillora::payment {

namespace {

QString table(const CardRow& row) {
    return row.splitpart ? QStringLiteral("sbtables") : QStringLiteral("tables");
}

// The first row of the key, as a WHERE clause taking the key as its one parameter.
QString firstrow(const CardRow& row) {
    return QStringLiteral(
               " WHERE rowid = (SELECT rowid FROM %1 WHERE %2 = ? ORDER BY rowid "
               "LIMIT 1)")
        .arg(table(row), row.splitpart ? QStringLiteral("sbbillno") : QStringLiteral("billno"));
}

QString mark(bool debit) {
    return debit ? QStringLiteral("dauth") : QStringLiteral("crauth");
}

}  // namespace

CardMarks readcardmarks(db::Database shared, const CardRow& row) {
    const db::Recordset rs = db::Recordset::select(
        shared,
        QStringLiteral("SELECT auth, dauth, crauth, transid FROM ") + table(row) + firstrow(row),
        {row.key});
    CardMarks m;
    if (rs.isEmpty()) return m;
    m.found = true;
    m.auth = rs.flag(QStringLiteral("auth"));
    m.dauth = rs.flag(QStringLiteral("dauth"));
    m.crauth = rs.flag(QStringLiteral("crauth"));
    m.transid = rs.text(QStringLiteral("transid")).trimmed();
    return m;
}

MarkTaken takecardmark(db::Database shared, const CardRow& row, bool debit) {
    db::Transaction unit(shared);
    const int taken =
        shared.execute(QStringLiteral("UPDATE ") + table(row) + QStringLiteral(" SET ") +
                           mark(debit) + QStringLiteral(" = 1") + firstrow(row) +
                           QStringLiteral(" AND ifnull(dauth, 0) = 0 AND "
                                          "ifnull(crauth, 0) = 0"),
                       {row.key});
    if (taken == 1) {
        unit.commit();
        return MarkTaken::Taken;
    }
    const bool found =
        shared
            .scalar(QStringLiteral("SELECT count(*) FROM ") + table(row) + firstrow(row), {row.key})
            .toInt() > 0;
    unit.rollback();
    return found ? MarkTaken::Started : MarkTaken::NoBill;
}

void clearcardmark(db::Database shared, const CardRow& row, bool debit) {
    db::Transaction unit(shared);
    shared.execute(QStringLiteral("UPDATE ") + table(row) + QStringLiteral(" SET ") + mark(debit) +
                       QStringLiteral(" = 0") + firstrow(row),
                   {row.key});
    unit.commit();
}

void storecardanswer(db::Database shared, const CardRow& row, bool debit, const QString& transid) {
    db::Transaction unit(shared);
    // The mark is written again with its answer: the sale stands as charged whatever cleared
    // it meanwhile.
    shared.execute(QStringLiteral("UPDATE ") + table(row) + QStringLiteral(" SET ") + mark(debit) +
                       QStringLiteral(" = 1, transid = ?") + firstrow(row),
                   {transid, row.key});
    unit.commit();
}

}  // namespace tillora::payment
