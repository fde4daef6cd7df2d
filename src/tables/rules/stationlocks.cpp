#include "tables/rules/stationlocks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/db/dberror.h"
#include "common/paths/paths.h"
#include "tables/rules/tablelock.h"

namespace tillora::tables {

void releaseStationLocks(db::Database shared, const QString& sharedFolder, const QString& me) {
    const QString folder = paths::toLocal(sharedFolder);
    if (folder.isEmpty() || me.trimmed().isEmpty()) return;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.txt")}, QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& file : files) {
        QFile lock(file.absoluteFilePath());
        if (!lock.open(QIODevice::ReadOnly)) continue;
        const QString holder = firstField(lock.read(4096));
        lock.close();
        if (!sameWorkstation(holder, me)) continue;
        // The file is named by the table's id, letter case folded, as the bills compare ids.
        const QString tableId = file.completeBaseName();
        try {
            resetInUse(shared, tableId);
        } catch (const db::DbError&) {
            // The lock file goes all the same.
        }
        releaseLockFile(sharedFolder, tableId, me);
    }
}

}  // namespace tillora::tables
