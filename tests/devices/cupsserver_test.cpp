// Whether the CUPS library is loaded to list the queues: only where a print server may be there
// to ask. Each case lists the queues in a fresh copy of this test program, so that nothing the
// program did before has loaded the library.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>

#include "common/devices/cupsqueues.h"
#include "support/rawlistener.h"

namespace tillora::devices {
namespace {

// Sets an environment variable, or removes it, until the end of the scope.
class EnvironmentVariable {
  public:
    EnvironmentVariable(const char* name, const std::optional<QByteArray>& value) : name_(name) {
        if (qEnvironmentVariableIsSet(name)) before_ = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvironmentVariable() {
        if (before_)
            qputenv(name_, *before_);
        else
            qunsetenv(name_);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

  private:
    const char* name_;
    std::optional<QByteArray> before_;
};

bool writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    return QDir().mkpath(QFileInfo(path).path()) && f.open(QIODevice::WriteOnly) &&
           f.write(text) == text.size();
}

// Whether a scheduler of the machine's own takes connections at loopback's IPP port.
bool localSchedulerListens() {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(631);
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool listens =
        fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0;
    if (fd >= 0) ::close(fd);
    return listens;
}

// Exit code of the copy that lists the queues: 0 no queue and the library not loaded, 1 no
// queue and the library loaded, 2 a queue.
[[noreturn]] void listQueuesAndExit() {
    if (!readCupsQueues().queues.isEmpty()) std::_Exit(2);
    std::_Exit(dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD) ? 1 : 0);
}

TEST(CupsServer, TheLibraryIsLoadedOnlyWhereTheMachineMayHaveAServer) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A port where nothing listens, for the cases that name a server.
    int closed = 0;
    {
        test::RawListener gone;
        closed = gone.port();
    }
    const QByteArray nobody = "127.0.0.1:" + QByteArray::number(closed);
    enum class Named { Nothing, Environment, IppPort, SystemConfiguration, UserConfiguration };
    struct Case {
        const char* what;
        Named named;
        int exitCode;
    } const cases[] = {
        {"no server named and no local scheduler", Named::Nothing, 0},
        {"CUPS_SERVER names one", Named::Environment, 1},
        {"IPP_PORT moves the local scheduler", Named::IppPort, 1},
        {"the system's client.conf names one", Named::SystemConfiguration, 1},
        {"the user's client.conf names one", Named::UserConfiguration, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        QTemporaryDir home;
        EnvironmentVariable server("CUPS_SERVER", c.named == Named::Environment
                                                      ? std::optional<QByteArray>(nobody)
                                                      : std::nullopt);
        EnvironmentVariable port("IPP_PORT", c.named == Named::IppPort
                                                 ? std::optional(QByteArray::number(closed))
                                                 : std::nullopt);
        EnvironmentVariable serverRoot("CUPS_SERVERROOT", root.path().toLocal8Bit());
        EnvironmentVariable user("HOME", home.path().toLocal8Bit());
        const QByteArray conf = "ServerName " + nobody + "\n";
        if (c.named == Named::SystemConfiguration)
            ASSERT_TRUE(writeFile(root.path() + "/client.conf", conf));
        if (c.named == Named::UserConfiguration)
            ASSERT_TRUE(writeFile(home.path() + "/.cups/client.conf", conf));
        if (c.named == Named::Nothing &&
            (QFileInfo::exists("/run/cups/cups.sock") ||
             QFileInfo::exists("/var/run/cups/cups.sock") || localSchedulerListens()))
            continue;  // this machine has a scheduler of its own
        EXPECT_EXIT(listQueuesAndExit(), testing::ExitedWithCode(c.exitCode), "");
    }
}

}  // namespace
}  // namespace tillora::devices
