/*
 * Writes raw bytes to a printer over TCP, with connecting and sending both waiting no longer than
 * the press's deadline. A port text is first checked against a pattern, then resolved, and its
 * addresses are tried in turn until one connects. A port that fails is marked dead, so later
 * writes in the same press fail at once instead of waiting again.
 */
#include "common/devices/networkport.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <climits>

#include "common/devices/deviceerror.h"
#include "common/devices/press.h"

namespace tillora::devices {

namespace {

// A printer that does not answer by the press's deadline counts as switched off.
int msLeft() {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(printDeadline() - PrintClock::now());
    // Not below 0, since poll takes a negative timeout as waiting without end; once the deadline
    // has passed, poll only looks and returns.
    return int(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, INT_MAX));
}

const QRegularExpression& networkPort() {
    static const QRegularExpression re(QStringLiteral(
        "^([A-Za-z0-9](?:[A-Za-z0-9.-]{0,252}[A-Za-z0-9])?|\\[[0-9A-Fa-f:.]+\\]):([0-9]{1,5})$"));
    return re;
}

// Closes the descriptor on each way out of sendToPort, the throws included.
struct Socket {
    int fd = -1;
    ~Socket() {
        if (fd >= 0) ::close(fd);
    }
};

bool connectWithin(int fd, const sockaddr* address, socklen_t length) {
    if (::connect(fd, address, length) == 0) return true;
    if (errno != EINPROGRESS) return false;
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, msLeft()) != 1) return false;
    // A failed connection also wakes poll, so only SO_ERROR tells whether it was made.
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

}  // namespace

bool isNetworkPort(const QString& port) {
    const auto m = networkPort().match(port);
    if (!m.hasMatch()) return false;
    // The pattern lets 0 and 99999 through, so the range is checked here.
    const int number = m.captured(2).toInt();
    return number >= 1 && number <= 65535;
}

namespace {

void sendToPort(const QString& port, const QByteArray& bytes) {
    const auto m = networkPort().match(port);
    QString host = m.captured(1);
    // The resolver wants an IPv6 address without its brackets: "[::1]" becomes "::1".
    if (host.startsWith(QLatin1Char('['))) host = host.mid(1, host.size() - 2);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.toLatin1().constData(), m.captured(2).toLatin1().constData(), &hints,
                      &found) != 0)
        throw DeviceError::portUnavailable();
    Socket s;
    for (addrinfo* a = found; a && s.fd < 0; a = a->ai_next) {
        s.fd =
            ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (s.fd >= 0 && !connectWithin(s.fd, a->ai_addr, a->ai_addrlen)) {
            ::close(s.fd);
            // Back to -1, so that the loop goes on to the next address and the destructor does not
            // close the descriptor again.
            s.fd = -1;
        }
    }
    ::freeaddrinfo(found);
    if (s.fd < 0) throw DeviceError::portUnavailable();
    qsizetype done = 0;
    while (done < bytes.size()) {
        // One call may take only part of the bytes. MSG_NOSIGNAL makes a connection closed by the
        // printer an error here, not a SIGPIPE that ends the program.
        const ssize_t n = ::send(s.fd, bytes.constData() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{s.fd, POLLOUT, 0};
            if (::poll(&p, 1, msLeft()) == 1) continue;
        }
        break;
    }
    // Everything handed on before the connection closes: the printer reads to the end.
    ::shutdown(s.fd, SHUT_WR);
    if (done != bytes.size()) throw DeviceError::portIoError();
}

}  // namespace

void writeNetworkPort(const QString& port, const QByteArray& bytes) {
    if (!isNetworkPort(port)) throw DeviceError::portUnavailable();
    // The prefix keeps ports apart from other printer names in the shared set of dead printers.
    const QString key = QStringLiteral("port ") + port;
    if (foundDead(key)) throw DeviceError::portUnavailable();
    try {
        sendToPort(port, bytes);
    } catch (const DeviceError&) {
        markDead(key);
        throw;
    }
}

}  // namespace tillora::devices
