#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QString>
#include <csignal>
#include <functional>

namespace tillora::test {

// While it lives, no file of this process can grow: every write into a file fails (EFBIG)
// as on a full disk. Unlike a read-only folder, this holds for root too, who runs the tests
// in CI.
class FilesTakeNoBytes {
  public:
    FilesTakeNoBytes() {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);  // the write reports the error instead
        const rlimit none{0, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FilesTakeNoBytes() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    FilesTakeNoBytes(const FilesTakeNoBytes&) = delete;
    FilesTakeNoBytes& operator=(const FilesTakeNoBytes&) = delete;

  private:
    rlimit before_{};
    void (*signal_)(int) = SIG_DFL;
};

// Two ways a file cannot be read or written, each with the reason the system gives.
struct FileFault {
    bool folderInPlace;  // a folder stands where the file belongs; else no file takes bytes
    const char* reason;
};
inline constexpr FileFault kFileFaults[] = {{true, "Is a directory"}, {false, "File too large"}};

// Runs `step` while `fault` holds for the file at `path`; the fault is gone afterwards.
inline void underFault(const FileFault& fault, const QString& path,
                       const std::function<void()>& step) {
    if (fault.folderInPlace) {
        ASSERT_TRUE(QDir().mkdir(path));
        step();
        ASSERT_TRUE(QDir().rmdir(path));
    } else {
        FilesTakeNoBytes full;
        step();
    }
}

}  // namespace tillora::test
