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
    const Recordset setup = Recordset::table(openLocal(), QStringLiteral("setup"));
    const QString location = setup.text(QStringLiteral("datalocation"));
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
