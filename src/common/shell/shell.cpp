#include "common/shell/shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLockFile>
#include <QMap>
#include <QProcess>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <memory>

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

std::unique_ptr<QLockFile>& instanceLock() {
    static std::unique_ptr<QLockFile> lock;
    return lock;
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
    if (instanceLock()) return true;
    QDir().mkpath(paths::productFolder());
    auto lock = std::make_unique<QLockFile>(paths::inProduct(QStringLiteral("tillora.lock")));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return false;
    instanceLock() = std::move(lock);
    return true;
}

void releaseSingleInstance() {
    instanceLock().reset();
}

}  // namespace tillora::shell
