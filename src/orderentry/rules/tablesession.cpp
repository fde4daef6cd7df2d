/*
 * Works out what opening a table on the order screen entails, leaving locks and bill numbers to
 * the tables functions. The only state is the id last given to moveto; the other functions work
 * from their arguments alone. moveto merely names the table left behind, which stays locked until
 * the caller passes that id to release.
 */
#include "orderentry/rules/tablesession.h"

#include <utility>

#include "bill/tableref.h"
#include "common/db/database.h"
#include "common/format/number.h"
#include "tables/rules/billnumber.h"

namespace tillora::orderentry {

QString quickSaleId(const QString& workstation) {
    return QStringLiteral("CS-") + workstation;
}

tables::LockCheck TableSession::take(const QString& sharedFolder, const QString& tableid,
                                     const QString& me) {
    return tables::openingCheck(sharedFolder, tableid, me);
}

std::optional<QString> TableSession::moveto(const QString& tableid) {
    // The new id is stored before the comparison, so it replaces the old one even when nothing is
    // to be let go: with "T1" held, "t1 " returns nullopt, yet held_ becomes "t1 ".
    const QString before = std::exchange(held_, tableid);
    if (before.trimmed().isEmpty() || sametable(before, tableid)) return std::nullopt;
    return before;
}

void TableSession::release(db::Database& shared, const QString& sharedFolder,
                           const QString& tableid, const QString& me) {
    tables::unlocktable(shared, sharedFolder, tableid, me);
}

QString TableSession::billnumber(bool haslines, const QString& shown,
                                 const std::function<db::Database()>& shared) {
    const QString number = haslines ? shown : QString::number(tables::nextBillNumber(shared()));
    // This covers both branches: a shown number of "0" on a bill with lines becomes "1" too.
    return format::val(number) == 0 ? QStringLiteral("1") : number;
}

OpenedHeader TableSession::completeheader(const QString& tableid, bool hasstarttime,
                                          const QString& serverallowed, const QTime& now) {
    OpenedHeader h;
    h.cashsale = bill::TableRef::of(tableid).quicksale();
    if (!hasstarttime) h.starttime = now;
    if (serverallowed.trimmed() != QLatin1String("all")) h.server = serverallowed;
    return h;
}

bool TableSession::sametable(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

}  // namespace tillora::orderentry
