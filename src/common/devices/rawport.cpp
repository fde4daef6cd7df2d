/*
 * Sends bytes to a port: write hands them to the current backend, writeLines joins its lines first
 * so that they go out in one write, and writeDeviceFile makes the system calls for a device node
 * itself.
 */
#include "common/devices/rawport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/devices/deviceerror.h"
#include "common/devices/printerbackend.h"
#include "common/devices/printers.h"

namespace tillora::devices {

void write(const QString& port, const QByteArray& bytes) {
    printers().backend().write(port, bytes);
}

void writeLines(const QString& port, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) bytes += latin1Bytes(line) + "\r\n";
    write(port, bytes);
}

QByteArray latin1Bytes(const QString& text) {
    return text.toLatin1();
}

void writeDeviceFile(const QString& path, const QByteArray& bytes) {
    const QByteArray native = path.toLocal8Bit();
    // Opened without waiting, so a pipe with no reader fails instead of hanging.
    const int fd = ::open(native.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw DeviceError::portUnavailable();
    struct stat st {};
    // The type is checked on the open descriptor, so the file tested is the one written.
    // Non-blocking mode is then turned off, so that a full device makes the write wait instead of
    // failing with EAGAIN, which would end the loop below.
    if (::fstat(fd, &st) != 0 || !(S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        throw DeviceError::portUnavailable();
    }
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    const bool closed = ::close(fd) == 0;
    if (done != bytes.size() || !closed) throw DeviceError::portIoError();
}

}  // namespace tillora::devices
