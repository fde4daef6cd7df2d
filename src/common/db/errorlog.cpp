#include "common/db/errorlog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/paths/paths.h"

namespace tillora::db {

namespace {

constexpr qint64 kLogLimit = 1024 * 1024;

// One line a record: the parts are set apart by " | " and carry no line breaks.
QString oneLine(const QString& text) {
    return text.simplified();
}

bool& loggingOn() {
    static bool on = false;
    return on;
}

}  // namespace

void setErrorLogging(bool on) {
    loggingOn() = on;
}

QString errorLogFile() {
    return paths::inProduct(QStringLiteral("tillora.log"));
}

void logError(const DbError& e, const QString& sql, const QString& engine, const QString& field) {
    if (!loggingOn()) return;
    const QString file = errorLogFile();
    QString line = clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                   QStringLiteral(" | ") + oneLine(QCoreApplication::applicationName()) +
                   QStringLiteral(" | ") + QString::number(e.number()) + QLatin1Char(' ') +
                   oneLine(e.description());
    if (!engine.isEmpty()) line += QStringLiteral(" | engine: ") + oneLine(engine);
    if (!field.isEmpty()) line += QStringLiteral(" | field: ") + oneLine(field);
    if (!sql.isEmpty()) line += QStringLiteral(" | sql: ") + oneLine(sql);
    const QByteArray bytes = line.toUtf8() + '\n';
    const QByteArray path = QFile::encodeName(file);
    struct stat st {};
    if (::stat(path.constData(), &st) == 0 && st.st_size > kLogLimit)
        ::rename(path.constData(), QFile::encodeName(file + QStringLiteral(".1")).constData());
    // One write to a file opened for appending: a line is never split.
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const ssize_t written = ::write(fd, bytes.constData(), size_t(bytes.size()));
    (void)written;  // a log that cannot be written must not stop the work
    ::close(fd);
}

}  // namespace tillora::db
