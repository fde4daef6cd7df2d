#include "tables/rules/tablelock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

#include "common/clock/clock.h"
#include "common/paths/paths.h"

namespace tillora::tables {

namespace {

// A file with an empty field may be one that a workstation without hard links on the share
// is still writing; it is read again after this wait before it counts as a remnant.
constexpr std::chrono::milliseconds kRemnantWait{100};
// Each round either decides or sees the file change under it; a few rounds are plenty.
constexpr int kRounds = 8;
// The first line is all a reader needs.
constexpr qsizetype kReadLimit = 4096;

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

QString keyOf(const QString& tableId) {
    return tableId.trimmed().toCaseFolded();
}

// What a read of a lock file found.
struct Seen {
    enum State { Missing, Present, Failed } state = Failed;
    QString field;
    dev_t dev = 0;
    ino_t ino = 0;
    int error = 0;  // Failed: the system's error number
};

Seen readLock(const QString& path) {
    Seen seen;
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        seen.error = errno;
        seen.state = seen.error == ENOENT ? Seen::Missing : Seen::Failed;
        return seen;
    }
    struct stat st {};
    QByteArray content;
    if (::fstat(fd, &st) != 0)
        seen.error = errno;
    else if (!S_ISREG(st.st_mode))
        seen.error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    char buffer[512];
    while (seen.error == 0 && content.size() < kReadLimit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) seen.error = errno;
        if (n <= 0) break;
        content.append(buffer, n);
    }
    ::close(fd);
    if (seen.error != 0) return seen;
    seen.state = Seen::Present;
    seen.field = firstField(content);
    seen.dev = st.st_dev;
    seen.ino = st.st_ino;
    return seen;
}

// Writes and flushes `bytes`: 0, or the system's error number when the file did not take
// them all.
int writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        done += n;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Closes a file just written (`error` says how the writing went): 0, or the first error, and
// then the file at `path` is deleted, so no half-written file stays.
int finish(int fd, int error, const QString& path) {
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) ::unlink(native(path).constData());
    return error;
}

// A new file of this workstation's own in the folder. Its name ends ".tmp", so it is never
// taken for a lock file; -1 when the folder cannot be written, with the reason in `error`.
int createScratch(const QString& folder, QString& path, int& error) {
    error = EEXIST;
    for (int i = 0; i < 4 && error == EEXIST; ++i) {
        path =
            folder + QStringLiteral("/.lock-%1.tmp")
                         .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
        const int fd =
            ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        error = errno;
    }
    return -1;
}

// A file holding `bytes` written aside; empty when it could not be made, with the reason in
// `error`.
QString writeScratch(const QString& folder, const QByteArray& bytes, int& error) {
    QString path;
    const int fd = createScratch(folder, path, error);
    if (fd < 0) return QString();
    error = finish(fd, writeAll(fd, bytes), path);
    return error == 0 ? path : QString();
}

enum class Made { Made, Exists, Failed };

// Makes `path` with `bytes` only when it does not exist. The content is written first and
// then linked in, so the file never appears empty. Failed gives the reason in `error`.
Made createExclusive(const QString& folder, const QString& path, const QByteArray& bytes,
                     int& error) {
    const QString scratch = writeScratch(folder, bytes, error);
    if (scratch.isEmpty()) return Made::Failed;
    const int rc = ::link(native(scratch).constData(), native(path).constData());
    error = errno;
    ::unlink(native(scratch).constData());
    if (rc == 0) return Made::Made;
    if (error == EEXIST) return Made::Exists;

    // The folder takes files but not links: the exclusive create still decides who wins.
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = errno;
        return error == EEXIST ? Made::Exists : Made::Failed;
    }
    error = finish(fd, writeAll(fd, bytes), path);
    return error == 0 ? Made::Made : Made::Failed;
}

// A failure of the file step with the system's error number. A shared folder that is not
// there is reported as the ids that cannot name a file are; anything else is the file's own
// error, named as the system names the file.
LockCheck failed(int error, const QString& sharedFolder, const QString& tableId) {
    if (error == ENOENT || error == ENOTDIR) return {LockResult::BadId, QString(), QString()};
    return {
        LockResult::FileError, QString(),
        QStringLiteral("%1\\%2.txt: %3").arg(sharedFolder, keyOf(tableId), qt_error_string(error))};
}

// Deletes `path` when it is still the file that was read as `seen`, naming the same holder.
// It is first moved aside in one step (only one workstation's move can succeed), then looked
// at: a file that another workstation put there, or wrote into, since the read is put back.
void removeIfStill(const QString& folder, const QString& path, const Seen& seen) {
    QString aside;
    int error = 0;
    const int fd = createScratch(folder, aside, error);
    if (fd < 0) return;
    ::close(fd);
    if (::rename(native(path).constData(), native(aside).constData()) != 0) {
        ::unlink(native(aside).constData());
        return;
    }
    const Seen moved = readLock(aside);
    const bool same = moved.state == Seen::Present && moved.dev == seen.dev &&
                      moved.ino == seen.ino && sameWorkstation(moved.field, seen.field);
    if (!same && ::link(native(aside).constData(), native(path).constData()) != 0 &&
        errno != EEXIST)
        ::rename(native(aside).constData(), native(path).constData());
    ::unlink(native(aside).constData());
}

LockCheck decided(const Seen& seen, const QString& me) {
    return {sameWorkstation(seen.field, me) ? LockResult::AlreadyMine : LockResult::HeldElsewhere,
            seen.field, QString()};
}

}  // namespace

QString heldMessage(const QString& holder) {
    return QStringLiteral("Table is currently being used by the Workstation ") + holder;
}

QString badIdMessage() {
    return QStringLiteral(
        "Please change the ID of the table, you cannot use / or \\ in your tabledescription");
}

bool isValidTableId(const QString& tableId) {
    return paths::isSafePathPart(keyOf(tableId));
}

QString lockFilePath(const QString& sharedFolder, const QString& tableId) {
    if (!isValidTableId(tableId)) return QString();
    const QString folder = paths::toLocal(sharedFolder);
    if (folder.isEmpty()) return QString();
    return folder + QLatin1Char('/') + keyOf(tableId) + QStringLiteral(".txt");
}

QString firstField(const QByteArray& content) {
    QString line = QString::fromUtf8(content);
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'\r' || line[i] == u'\n') {
            line.truncate(i);
            break;
        }
    }
    qsizetype start = 0;
    while (start < line.size() && (line[start] == u' ' || line[start] == u'\t')) ++start;
    if (start < line.size() && line[start] == u'"') {
        const qsizetype close = line.indexOf(u'"', start + 1);
        return close < 0 ? line.mid(start + 1) : line.mid(start + 1, close - start - 1);
    }
    const qsizetype comma = line.indexOf(u',');
    return (comma < 0 ? line : line.left(comma)).trimmed();
}

bool sameWorkstation(const QString& a, const QString& b) {
    return a.trimmed().toCaseFolded() == b.trimmed().toCaseFolded();
}

LockCheck openingCheck(const QString& sharedFolder, const QString& tableId, const QString& me) {
    const QString path = lockFilePath(sharedFolder, tableId);
    if (path.isEmpty()) return {LockResult::BadId, QString(), QString()};
    const QString folder = QFileInfo(path).path();
    const QByteArray quoted = '"' + me.toUtf8() + "\"\r\n";
    bool waited = false;
    for (int round = 0; round < kRounds; ++round) {
        const Seen seen = readLock(path);
        if (seen.state == Seen::Failed) return failed(seen.error, sharedFolder, tableId);
        if (seen.state == Seen::Missing) {
            int error = 0;
            switch (createExclusive(folder, path, quoted, error)) {
                case Made::Made:
                    return {LockResult::Taken, me, QString()};
                case Made::Failed:
                    return failed(error, sharedFolder, tableId);
                case Made::Exists:
                    continue;  // another workstation was quicker: read what it wrote
            }
        }
        if (!seen.field.trimmed().isEmpty()) return decided(seen, me);
        // A file that names nobody can never be released by its holder: a crash left it.
        if (!waited) {
            clock::wait(kRemnantWait);
            waited = true;
            continue;
        }
        removeIfStill(folder, path, seen);
        waited = false;
    }
    // The file kept changing under the check: someone else is busy with this table.
    return {LockResult::HeldElsewhere, QString(), QString()};
}

LockWrite locktable(const QString& sharedFolder, const QString& tableId, const QString& me) {
    const QString path = lockFilePath(sharedFolder, tableId);
    if (path.isEmpty()) return {LockResult::BadId, QString()};
    // Written aside and moved over the old file, so no reader ever finds it empty.
    int error = 0;
    const QString scratch = writeScratch(QFileInfo(path).path(), me.toUtf8() + "\r\n", error);
    if (!scratch.isEmpty()) {
        if (::rename(native(scratch).constData(), native(path).constData()) == 0)
            return {LockResult::Taken, QString()};
        error = errno;
        ::unlink(native(scratch).constData());
    }
    const LockCheck failure = failed(error, sharedFolder, tableId);
    return {failure.result, failure.error};
}

void releaseLockFile(const QString& sharedFolder, const QString& tableId, const QString& me) {
    const QString path = lockFilePath(sharedFolder, tableId);
    if (path.isEmpty()) return;
    const Seen seen = readLock(path);
    if (seen.state != Seen::Present || !sameWorkstation(seen.field, me)) return;
    removeIfStill(QFileInfo(path).path(), path, seen);
}

void resetInUse(db::Database shared, const QString& tableId) {
    shared.execute(QStringLiteral("UPDATE tables SET inuse = 0, inuseid = '0' WHERE TableId = ?"),
                   {tableId});
}

void unlocktable(db::Database shared, const QString& sharedFolder, const QString& tableId,
                 const QString& me) {
    resetInUse(shared, tableId);
    releaseLockFile(sharedFolder, tableId, me);
}

}  // namespace tillora::tables
