/*
 * Runs a cupsd process out of a temporary folder and steers this process to it through
 * CUPS_SERVER. The constructor saves the variable and the job time limit, then calls start(),
 * which picks a port, writes both configuration files, launches the daemon and polls it with
 * lpstat. The queue and job calls pass a CUPS command through run() to the address in server_, so
 * they need a start that succeeded. The destructor stops the daemon before it puts the variable
 * and the limit back.
 */
#include "support/privatecups.h"

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include "common/devices/cupsqueues.h"

namespace tillora::test {

namespace {

QString tool(const QString& name) {
    // Looks in these folders alone, not in PATH, which often lacks the sbin ones for an ordinary
    // user; empty when the program is in none of them.
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
}

// A port of the loopback address that nothing listens on now.
int freePort() {
    // Binding to port 0 lets the kernel choose; getsockname then tells which port it took. The
    // result stays 0 when either call fails, and start() gives up on that.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

bool writeFile(const QString& path, const QString& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) >= 0;
}

}  // namespace

bool PrivateCups::installed() {
    for (const char* name : {"cupsd", "lpadmin", "lpstat", "cupsdisable"})
        if (tool(name).isEmpty()) return false;
    return true;
}

// limit_ is read in the initializer, before the body overwrites the program's limit. Without the
// CUPS tools the object is still built, with running() false, and the destructor still restores
// both settings.
PrivateCups::PrivateCups(std::chrono::milliseconds jobTimeLimit) : limit_(devices::jobTimeLimit()) {
    devices::setJobTimeLimit(jobTimeLimit);
    if (qEnvironmentVariableIsSet("CUPS_SERVER")) previous_ = qgetenv("CUPS_SERVER");
    if (!installed() || !dir_.isValid()) return;
    // The scheduler's own user (lp, when started as root) reads the jobs' files from here.
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::ExeOther);
    for (const char* sub : {"spool/tmp", "cache", "state", "log"}) QDir(dir_.path()).mkpath(sub);
    // The port is free again once freePort() returns, so another process can take it before cupsd
    // listens; each new attempt picks a port afresh and rewrites the configuration for it.
    for (int attempt = 0; attempt < 3 && !running_; ++attempt) running_ = start();
}

PrivateCups::~PrivateCups() {
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }
    // An unset variable and one set to empty are told apart: previous_ has a value only when it
    // was set.
    if (previous_)
        qputenv("CUPS_SERVER", *previous_);
    else
        qunsetenv("CUPS_SERVER");
    devices::setJobTimeLimit(limit_);
}

bool PrivateCups::start() {
    const int port = freePort();
    if (port == 0) return false;
    server_ = QString("127.0.0.1:%1").arg(port);
    const QString base = dir_.path();
    // Every operation open to everyone: the scheduler listens on the loopback address only.
    writeFile(base + "/cupsd.conf", QString("Listen %1\n"
                                            "Browsing Off\n"
                                            "WebInterface No\n"
                                            "LogLevel info\n"
                                            "MaxLogSize 0\n"
                                            "<Policy default>\n"
                                            "<Limit All>\n"
                                            "Order deny,allow\n"
                                            "</Limit>\n"
                                            "</Policy>\n")
                                        .arg(server_));
    // The single arg() call fills every %1 with the base folder.
    QString files = QString(
                        "ServerRoot %1\n"
                        "StateDir %1/state\n"
                        "CacheDir %1/cache\n"
                        "RequestRoot %1/spool\n"
                        "TempDir %1/spool/tmp\n"
                        "AccessLog %1/log/access_log\n"
                        "ErrorLog %1/log/error_log\n"
                        "PageLog %1/log/page_log\n"
                        "Printcap %1/printcap\n")
                        .arg(base);
    if (::geteuid() != 0) {
        // Not root: the scheduler and its backends stay this user.
        if (const passwd* user = ::getpwuid(::geteuid()))
            files += QString("User %1\n").arg(user->pw_name);
        if (const group* g = ::getgrgid(::getegid()))
            files += QString("Group %1\n").arg(g->gr_name);
    }
    writeFile(base + "/cups-files.conf", files);
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    cupsd_.setStandardOutputFile(base + "/log/cupsd_output");
    // A test that dies takes its scheduler with it.
    cupsd_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -f keeps cupsd in the foreground, so cupsd_ is the scheduler itself and its state(),
    // terminate() and kill() act on it.
    cupsd_.start(tool("cupsd"),
                 {"-f", "-c", base + "/cupsd.conf", "-s", base + "/cups-files.conf"});
    if (!cupsd_.waitForStarted(10000)) return false;
    qputenv("CUPS_SERVER", server_.toLatin1());
    // Up to 150 questions with 100 ms between them: about 15 seconds of pauses, plus the time
    // lpstat itself takes.
    for (int i = 0; i < 150; ++i) {
        QString out;
        if (run(tool("lpstat"), {"-h", server_, "-r"}, &out) == 0 &&
            out.contains("scheduler is running"))
            return true;
        // A scheduler that has already quit will not answer any more, so the next attempt can
        // begin at once.
        if (cupsd_.state() == QProcess::NotRunning) return false;
        QThread::msleep(100);
    }
    // Alive but silent: it must be gone before the next attempt, as a QProcess cannot start while
    // it is still running.
    cupsd_.kill();
    cupsd_.waitForFinished(5000);
    return false;
}

// Gives the exit code, or -1 when the program did not start, crashed or took over 30 seconds; on a
// timeout or failed start `output` is left as it was. The merged channels put error messages into
// it too.
int PrivateCups::run(const QString& program, const QStringList& args, QString* output) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CUPS_SERVER", server_);
    // Keeps lpstat's answer in English, which start() searches for its wording.
    env.insert("LC_ALL", "C");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (output) *output = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool PrivateCups::lpadmin(const QStringList& args) {
    return run(tool("lpadmin"), QStringList{"-h", server_} + args) == 0;
}

bool PrivateCups::addRawQueue(const QString& name, const QString& uri) {
    // -E has to follow -p: there it enables the queue and accepts jobs, while before it lpadmin
    // would read it as a demand for encryption.
    return lpadmin({"-p", name, "-v", uri, "-E"});
}

bool PrivateCups::removeQueue(const QString& name) {
    return lpadmin({"-x", name});
}

bool PrivateCups::disable(const QString& name) {
    return run(tool("cupsdisable"), {"-h", server_, name}) == 0;
}

QString PrivateCups::activeJobs() {
    QString out;
    // The exit code is not looked at, so when lpstat fails its message is returned in place of
    // jobs.
    run(tool("lpstat"), {"-h", server_, "-o"}, &out);
    return out.trimmed();
}

QString PrivateCups::allJobs() {
    QString out;
    run(tool("lpstat"), {"-h", server_, "-W", "all", "-o"}, &out);
    return out.trimmed();
}

void PrivateCups::pointAt(const std::optional<QString>& other) {
    // Changes the environment only; server_ stays, so the commands sent through run() still reach
    // the private scheduler.
    qputenv("CUPS_SERVER", other.value_or(server_).toLatin1());
}

QString PrivateCups::log() const {
    QFile f(dir_.path() + "/log/error_log");
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

}  // namespace tillora::test
