#include "tables/rules/billnumber.h"

#include "common/db/transaction.h"

namespace tillora::tables {

qlonglong nextBillNumber(db::Database shared) {
    db::Transaction unit(shared);
    // CAST reads the leading number of a text and gives 0 for none, as typed numbers read.
    QVariant drawn = shared.scalar(
        QStringLiteral("UPDATE setup SET billno = ifnull(CAST(billno AS INTEGER), 0) + 1 "
                       "WHERE rowid = (SELECT min(rowid) FROM setup) RETURNING billno"));
    if (drawn.isNull()) {
        shared.execute(QStringLiteral("INSERT INTO setup (billno) VALUES (1)"));
        drawn = 1;
    }
    unit.commit();
    return drawn.toLongLong();
}

}  // namespace tillora::tables
