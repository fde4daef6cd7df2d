/*
 * Reads the local printeralias table once from front to back into a list of device names and
 * targets; an empty table gives an empty list, and a database error passes to the caller.
 */
#include "printing/rules/aliaslist.h"

#include "common/db/locations.h"
#include "common/db/recordset.h"

namespace tillora::printing {

QList<devices::PrinterAlias> workstationAliases() {
    QList<devices::PrinterAlias> out;
    for (db::ForwardSet rs(
             db::Database::open(QString::fromLatin1(db::kLocalDatabase)),
             QStringLiteral("SELECT devicename, target FROM printeralias ORDER BY rowid"));
         !rs.eof(); rs.moveNext())
        out.append({rs.text(QStringLiteral("devicename")), rs.text(QStringLiteral("target"))});
    return out;
}

}  // namespace tillora::printing
