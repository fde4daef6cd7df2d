/*
 * Listens on a loopback port the kernel picks and gathers what clients send, on a thread of its
 * own. run() serves one connection at a time and files its bytes as one entry once it ends;
 * received() polls that list under the mutex, and all() joins the entries.
 */
#include "support/rawlistener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace tillora::test {

RawListener::RawListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 8);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // Started last, since run() uses fd_ from its first step.
    thread_ = std::thread([this] { run(); });
}

RawListener::~RawListener() {
    stop_ = true;
    // The thread must end before fd_ is closed, as it polls that socket; its 50 ms timeouts let it
    // notice stop_.
    thread_.join();
    ::close(fd_);
}

void RawListener::run() {
    while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 50) != 1) continue;
        const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0) continue;
        QByteArray bytes;
        char buf[4096];
        for (;;) {
            pollfd q{c, POLLIN, 0};
            // A pause does not end a connection; only its close, an error or stop_ does.
            if (::poll(&q, 1, 50) != 1) {
                if (stop_) break;
                continue;
            }
            const ssize_t n = ::read(c, buf, sizeof buf);
            if (n <= 0) break;
            bytes.append(buf, n);
        }
        ::close(c);
        std::lock_guard lock(mutex_);
        received_.append(bytes);
    }
}

QList<QByteArray> RawListener::received(int count, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            // A count of 0 returns at once; after the time limit the list may be shorter than
            // `count`.
            if (received_.size() >= count || std::chrono::steady_clock::now() > until)
                return received_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

QByteArray RawListener::all(int count, int seconds) {
    QByteArray out;
    for (const QByteArray& b : received(count, seconds)) out += b;
    return out;
}

}  // namespace tillora::test
