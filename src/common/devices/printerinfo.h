#pragma once

#include <QString>

namespace tillora::devices {

// One installed printer as the printers collection lists it. The port is where raw
// bytes for the device go: a spool folder, a device file or a CUPS device URI.
struct PrinterInfo {
    QString deviceName;
    QString driverName;
    QString port;

    bool operator==(const PrinterInfo&) const = default;
};

}  // namespace tillora::devices
