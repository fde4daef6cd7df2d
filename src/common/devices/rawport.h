#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tillora::devices {

// Raw port output through the program-wide printers service: the port is opened, the
// bytes are written exactly (NUL and codes above 127 included) and the port is closed at
// once. A spool printer's port gets the next numbered file of its folder, after the
// documents that printer has ended; a device file ("/dev/usb/lp0") is written directly;
// a CUPS device URI gets a raw job on its queue, after the jobs sent before. Throws
// DeviceError 68 when the port cannot be opened, 57 when not every byte was written.
void write(const QString& port, const QByteArray& bytes);

// Each line followed by CR LF, in one opening of the port.
void writeLines(const QString& port, const QStringList& lines);

// One byte a character: codes 0 to 255 as they are, anything above 255 as "?".
QByteArray latin1Bytes(const QString& text);

// Writes to a device node (a character device or a FIFO). A plain file is never a port,
// so a wrong port text cannot overwrite a database or create a file. Throws the port
// errors.
void writeDeviceFile(const QString& path, const QByteArray& bytes);

}  // namespace tillora::devices
