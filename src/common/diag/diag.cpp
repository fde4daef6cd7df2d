/*
 * Routes the messages of the tillora categories into a log file in the product folder. Once
 * writeToLog has installed the handler, such a message passes from Qt to handler and on to
 * appendLine, which opens, appends to and closes the file for each line; other messages go to the
 * handler that was there before. The switch and that earlier handler are shared state, atomic
 * because messages may come from several threads. Turning the log off only clears the switch: the
 * handler stays installed and passes everything on.
 */
#include "common/diag/diag.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <atomic>

#include "common/clock/clock.h"
#include "common/paths/paths.h"

namespace tillora::diag {

Q_LOGGING_CATEGORY(database, "tillora.database", QtWarningMsg)
Q_LOGGING_CATEGORY(print, "tillora.print", QtWarningMsg)
Q_LOGGING_CATEGORY(card, "tillora.card", QtWarningMsg)
Q_LOGGING_CATEGORY(drawer, "tillora.drawer", QtWarningMsg)
Q_LOGGING_CATEGORY(start, "tillora.start", QtWarningMsg)
Q_LOGGING_CATEGORY(maintenance, "tillora.maintenance", QtWarningMsg)

namespace {

constexpr qint64 kLogLimit = 1024 * 1024;

// Turns line breaks and runs of blanks into single spaces, so a message of several lines stays one
// log line.
QString oneLine(const QString& text) {
    return text.simplified();
}

std::atomic<QtMessageHandler> g_before{nullptr};
std::atomic<bool> g_on{false};

bool ours(const char* category) {
    return category && qstrncmp(category, "tillora.", 8) == 0;
}

const char* levelOf(QtMsgType type) {
    switch (type) {
        case QtDebugMsg:
            return "debug";
        case QtInfoMsg:
            return "info";
        case QtWarningMsg:
            return "warning";
        case QtCriticalMsg:
            return "critical";
        case QtFatalMsg:
            return "fatal";
    }
    return "";
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QtMessageHandler before = g_before.load();
    if (!ours(context.category) || !g_on.load()) {
        if (before) before(type, context, message);
        return;
    }
    appendLine(QString::fromLatin1(context.category),
               QString::fromLatin1(levelOf(type)) + QLatin1Char(' ') + message);
    if (type != QtDebugMsg && type != QtInfoMsg && before) before(type, context, message);
}

}  // namespace

QString logFile() {
    return paths::inProduct(QStringLiteral("tillora.log"));
}

void appendLine(const QString& area, const QString& text) {
    const QString file = logFile();
    const QString line = clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                         QStringLiteral(" | ") + oneLine(QCoreApplication::applicationName()) +
                         QStringLiteral(" | ") + area + QStringLiteral(" | ") + oneLine(text);
    const QByteArray bytes = line.toUtf8() + '\n';
    const QByteArray path = QFile::encodeName(file);
    struct stat st {};
    // The size is checked before the write, so the line that crosses the limit still goes into
    // this file and the next one moves it away.
    if (::stat(path.constData(), &st) == 0 && st.st_size > kLogLimit)
        ::rename(path.constData(), QFile::encodeName(file + QStringLiteral(".1")).constData());
    // One write to a file opened for appending: a line is never split.
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const ssize_t written = ::write(fd, bytes.constData(), size_t(bytes.size()));
    (void)written;  // a log that cannot be written must not stop the work
    ::close(fd);
}

void writeToLog(bool on) {
    g_on = on;
    if (on) {
        const QtMessageHandler previous = qInstallMessageHandler(handler);
        // On a second call with true the previous handler is this one; storing it would make
        // handler call itself without end.
        if (previous != handler) g_before = previous;
    }
}

}  // namespace tillora::diag
