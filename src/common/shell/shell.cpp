#include "common/shell/shell.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

#include "common/paths/paths.h"

namespace tillora::shell {

namespace {

class RealBackend : public Backend {
  public:
    bool startProgram(const QString& path, Window) override {
        return QProcess::startDetached(path, QStringList());
    }
    bool openWebPage(const QString& address, Window) override {
        return QDesktopServices::openUrl(QUrl(address));
    }
    [[noreturn]] void endProgram(int code) override {
        std::fflush(nullptr);
        std::_Exit(code);
    }
};

RealBackend& realBackend() {
    static RealBackend real;
    return real;
}

Backend*& current() {
    static Backend* backend = &realBackend();
    return backend;
}

QMap<Program, QString>& overrides() {
    static QMap<Program, QString> map;
    return map;
}

// The open claim file of this copy, locked for as long as it is held (-1: none). The lock is
// the system's own: it ends with the process however the process ends, so a copy that died
// leaves no claim behind, and nothing need reach the disk for it.
int& instanceLock() {
    static int fd = -1;
    return fd;
}

}  // namespace

QString programPath(Program program) {
    if (overrides().contains(program)) return overrides().value(program);
    const QString dir = QCoreApplication::applicationDirPath();
    switch (program) {
        case Program::Tillora:
            return dir + QStringLiteral("/tillora");
        case Program::Dorvane:
            return dir + QStringLiteral("/dorvane");
        case Program::OnScreenKeyboard:
            return QStringLiteral("onboard");
        case Program::Paint:
            return QStringLiteral("pinta");
        case Program::PrinterDrivers:
            return QString();
    }
    return QString();
}

void setProgramPath(Program program, const QString& path) {
    if (path.isEmpty())
        overrides().remove(program);
    else
        overrides().insert(program, path);
}

bool startProgram(Program program, Window window) {
    return current()->startProgram(programPath(program), window);
}

bool openWebPage(const QString& address, Window window) {
    return current()->openWebPage(address, window);
}

void endProgram(int code) {
    current()->endProgram(code);
    std::abort();  // no backend comes back from the program's end
}

void setBackend(Backend* backend) {
    current() = backend ? backend : &realBackend();
}

bool claimSingleInstance() {
    if (instanceLock() >= 0) return true;
    QDir().mkpath(paths::productFolder());
    const QByteArray path = QFile::encodeName(paths::inProduct(QStringLiteral("tillora.lock")));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // Which process holds it, for whoever looks: the claim is the lock, the text only a note.
    const QByteArray holder = QByteArray::number(qint64(::getpid())) + '\n';
    const bool noted = ::ftruncate(fd, 0) == 0 &&
                       ::write(fd, holder.constData(), size_t(holder.size())) == holder.size();
    (void)noted;
    instanceLock() = fd;
    return true;
}

void releaseSingleInstance() {
    if (instanceLock() < 0) return;
    ::close(instanceLock());
    instanceLock() = -1;
}

}  // namespace tillora::shell
