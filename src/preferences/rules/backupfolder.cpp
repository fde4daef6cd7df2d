#include "preferences/rules/backupfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/db/backup.h"
#include "common/db/dberror.h"
#include "common/db/locations.h"
#include "common/paths/paths.h"

namespace tillora::preferences {

namespace {

// The folder as a local path, once its text has passed: a folder that is not set, is refused
// or does not exist stops here, named in the error.
QString usablefolder(const QString& folder) {
    if (folder.trimmed().isEmpty())
        db::raise(db::DbError(db::err::kFileNotFound,
                              QStringLiteral("No backup folder has been set up: choose one "
                                             "under Backup Drive and Directory on the page "
                                             "Data and Network of Setup and Preferences.")));
    const QString refusal = backuppathrefusal(folder);
    if (!refusal.isEmpty()) db::raise(db::DbError(db::err::kGeneral, refusal));
    QString local = paths::toLocal(folder);
    if (!QFileInfo(local).isDir())
        db::raise(
            db::DbError(db::err::kFileNotFound,
                        QStringLiteral("The backup folder '%1' does not exist.").arg(folder)));
    return local;
}

}  // namespace

QString backuppathrefusal(const QString& folder) {
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    bool control = false;
    for (QChar c : folder) control = control || c.category() == QChar::Other_Control;
    if (control || folder.split(separators).contains(QStringLiteral("..")))
        return QStringLiteral(
                   "The backup folder '%1' cannot be used: a path may not hold "
                   "control characters or \"..\" as a folder name.")
            .arg(folder);
    // A folder named from where the program happens to run ("." or "backup") is no place of
    // its own: the copy would land among the program's files.
    if (!folder.isEmpty() && !QDir::isAbsolutePath(paths::toLocal(folder)))
        return QStringLiteral(
                   "The backup folder '%1' cannot be used: a folder must be named by its whole "
                   "path, from the root of its drive.")
            .arg(folder);
    return QString();
}

QString backupfile(const QString& folder) {
    return paths::toLocal(folder) + QLatin1Char('/') + QLatin1String(kBackupFile);
}

void backuplocal(const QString& folder) {
    const QString local = usablefolder(folder);
    if (!QFileInfo(local).isWritable())
        db::raise(db::DbError(
            db::err::kReadOnly,
            QStringLiteral("The backup folder '%1' cannot be written to.").arg(folder)));
    const db::Database database = db::openLocal();
    try {
        db::backupTo(database, backupfile(folder));
    } catch (const db::DbError& e) {
        // A copy that could not be written is the folder's fault; a damaged or busy database
        // is told as it is.
        const int n = e.number();
        if (n != db::err::kDiskFull && n != db::err::kReadOnly && n != db::err::kFileNotFound &&
            n != db::err::kGeneral)
            throw;
        throw db::DbError(n, QStringLiteral("The backup folder '%1' cannot be written to: %2")
                                 .arg(folder, e.description()));
    }
}

void restorelocal(const QString& folder) {
    usablefolder(folder);
    db::restoreFrom(db::openLocal(), backupfile(folder));
}

}  // namespace tillora::preferences
