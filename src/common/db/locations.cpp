#include "common/db/locations.h"

#include "common/db/recordset.h"

namespace tillora::db {

SharedLocation sharedLocation() {
    const Database local = openLocal();
    requireSchema(local.handle(), local.fileName());  // an empty file needs repair too
    const Recordset setup = Recordset::select(
        local, QStringLiteral("SELECT datalocation FROM setup ORDER BY rowid LIMIT 1"));
    const QString location = setup.text(QStringLiteral("datalocation"));
    if (location == QLatin1String(kPracticeDatabase))
        return {location, QStringLiteral("c:\\tillora\\")};
    return {location + QStringLiteral("\\kel"), location};
}

QString sharedPath() {
    return sharedLocation().path;
}

Database openLocal() {
    return Database::open(QString::fromLatin1(kLocalDatabase));
}

Database openShared() {
    return Database::open(sharedPath());
}

}  // namespace tillora::db
