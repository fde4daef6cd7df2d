#pragma once

#include <QByteArray>
#include <QString>

namespace tillora::devices {

// A printer reached over the network at its raw port, as "host:9100": a host name or address
// and a port number, nothing else.
bool isNetworkPort(const QString& port);

// Connects to the port, writes exactly these bytes and closes the connection. Throws
// DeviceError 68 when no connection can be made, 57 when not every byte was taken.
void writeNetworkPort(const QString& port, const QByteArray& bytes);

}  // namespace tillora::devices
