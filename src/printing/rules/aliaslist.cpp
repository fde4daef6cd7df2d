#include "printing/rules/aliaslist.h"

#include "common/db/locations.h"
#include "common/db/recordset.h"

namespace tillora::printing {

QList<devices::PrinterAlias> workstationAliases() {
    const db::Recordset rows = db::Recordset::select(
        db::Database::open(QString::fromLatin1(db::kLocalDatabase)),
        QStringLiteral("SELECT devicename, target FROM printeralias ORDER BY rowid"));
    QList<devices::PrinterAlias> out;
    for (db::Recordset rs = rows; !rs.eof(); rs.moveNext())
        out.append({rs.text(QStringLiteral("devicename")), rs.text(QStringLiteral("target"))});
    return out;
}

}  // namespace tillora::printing
