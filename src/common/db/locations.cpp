/*
 * Finds the shared database through the local one's `setup` row and opens either. sharedPath also
 * notes the folder, so sharedFolder is empty until sharedPath or openShared has run.
 */
#include "common/db/locations.h"

#include "common/db/recordset.h"

namespace tillora::db {

namespace {
QString& folder() {
    static QString shared;
    return shared;
}
}  // namespace

QString sharedPath() {
    const Database local = openLocal();
    requireSchema(local.handle(), local.fileName());  // an empty file needs repair too
    const Recordset setup = Recordset::select(
        local, QStringLiteral("SELECT datalocation FROM setup ORDER BY rowid LIMIT 1"));
    QString location = setup.text(QStringLiteral("datalocation"));
    // This value already names a database, so nothing is added; a folder such as \\PC2\Tillora
    // becomes \\PC2\Tillora\kel below.
    if (location == QLatin1String(kPracticeDatabase)) {
        folder() = QStringLiteral("c:\\tillora\\");
        return location;
    }
    folder() = location;
    return location + QStringLiteral("\\kel");
}

QString sharedFolder() {
    return folder();
}

Database openLocal() {
    return Database::open(QString::fromLatin1(kLocalDatabase));
}

Database openShared() {
    return Database::open(sharedPath());
}

}  // namespace tillora::db
