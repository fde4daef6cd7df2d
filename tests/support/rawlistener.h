#pragma once

#include <QByteArray>
#include <QList>
#include <atomic>
#include <mutex>
#include <thread>

namespace tillora::test {

// A network receipt printer's raw port on this machine (as on port 9100): it takes every
// connection made to it and keeps the bytes each one sent, in order.
class RawListener {
  public:
    RawListener();
    ~RawListener();
    int port() const { return port_; }
    // The bytes of the connections closed so far; waits (at most `seconds`) for `count` of them.
    QList<QByteArray> received(int count = 0, int seconds = 30);
    QByteArray all(int count = 0, int seconds = 30);

  private:
    void run();
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    QList<QByteArray> received_;
    std::thread thread_;
};

}  // namespace tillora::test
