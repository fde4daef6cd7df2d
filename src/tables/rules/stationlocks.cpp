/*
 * Frees the tables a workstation still holds, going by the lock files in the shared folder. Each
 * file whose first field names the workstation has its table looked up, its in-use mark reset and
 * its file released, in that order. The result lists the tables whose files are really gone, with
 * the bill number where a bill was found.
 */
#include "tables/rules/stationlocks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/db/dberror.h"
#include "common/db/recordset.h"
#include "common/paths/paths.h"
#include "tables/rules/tablelock.h"

namespace tillora::tables {

std::vector<Released> releaseStationLocks(db::Database shared, const QString& sharedFolder,
                                          const QString& me) {
    std::vector<Released> released;
    const QString folder = paths::toLocal(sharedFolder);
    if (folder.isEmpty() || me.trimmed().isEmpty()) return released;
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*.txt")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& file : files) {
        QFile lock(file.absoluteFilePath());
        // A file that cannot be opened is passed over, and its table stays locked and unreported.
        if (!lock.open(QIODevice::ReadOnly)) continue;
        const QString holder = firstField(lock.read(4096));
        // Closed before the release below, since Windows does not delete a file that is still open
        // here.
        lock.close();
        // Locks of other workstations are left alone.
        if (!sameWorkstation(holder, me)) continue;
        // The file is named by the table's id, letter case folded, as the bills compare ids.
        const QString tableId = file.completeBaseName();
        // The file name stands in until the bill, or else the stored table name, gives the id in
        // its own spelling.
        Released table{tableId, QString()};
        try {
            const db::Recordset bill = db::Recordset::select(
                shared,
                QStringLiteral(
                    "SELECT TableId, billno FROM tables WHERE TableId = ? ORDER BY rowid LIMIT 1"),
                {tableId});
            if (!bill.isEmpty()) {
                table = {bill.text(QStringLiteral("TableId")), bill.text(QStringLiteral("billno"))};
            } else {
                const QVariant named = shared.scalar(
                    QStringLiteral(
                        "SELECT TableId FROM tablenames WHERE TableId = ? ORDER BY rowid LIMIT 1"),
                    {tableId});
                if (named.isValid()) table.table = named.toString();
            }
            resetInUse(shared, tableId);
        } catch (const db::DbError&) {
            // The lock file goes all the same.
        }
        releaseLockFile(sharedFolder, tableId, me);
        // Checked on disk, so a table whose file could not be removed is not reported as released.
        if (!QFileInfo::exists(file.absoluteFilePath())) released.push_back(table);
    }
    return released;
}

}  // namespace tillora::tables
