#include "startup/rules/install.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>

#include "common/clock/clock.h"
#include "common/db/database.h"
#include "common/devices/spoolprinters.h"
#include "common/paths/paths.h"
#include "common/registry/registry.h"
#include "startup/rules/upgradelist.h"

namespace tillora::startup {

void buildDatabase(const QString& localPath) {
    const QString schema = baseSchemaSql();
    const QString seed = seedSql();
    if (schema.isEmpty() || seed.isEmpty())
        throw db::DbError(db::err::kFileNotFound,
                          QStringLiteral("Could not find file 'schema.sql'."));
    db::Database db = db::Database::create(localPath, schema + QLatin1Char('\n') + seed);
    // The dates a new database starts from, and the workstation it is installed on.
    db.execute(QStringLiteral("UPDATE security SET cldate = ?"), {clock::today()});
    db.execute(QStringLiteral("UPDATE stafflist SET datecommenced = ? WHERE datecommenced IS NULL"),
               {clock::today()});
    db.execute(QStringLiteral("UPDATE setup SET workstationid = ?"),
               {registry::readComputerName()});
}

bool installProductFolder() {
    const QString folder = paths::productFolder();
    // A folder made empty beforehand (a share made ready for the workstations) is filled as a
    // new one is; a folder that holds anything is an install of its own.
    if (QFileInfo::exists(folder) && !QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                           QDir::Hidden | QDir::System))
        return false;
    if (!QDir().mkpath(folder))
        throw db::DbError(db::err::kFileNotFound,
                          QStringLiteral("Could not create '%1'.").arg(folder));
    ::chmod(folder.toLocal8Bit().constData(), S_IRWXU);
    for (const char* name : {"kel.db", "trainingkel.db", "training.db"})
        buildDatabase(paths::inProduct(QString::fromLatin1(name)));
    devices::installSpoolPrinters(folder);
    return true;
}

}  // namespace tillora::startup
