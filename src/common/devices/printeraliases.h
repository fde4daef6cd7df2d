#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace tillora::devices {

// A printer name a CUPS queue cannot hold (blanks, "/": "Generic / Text Only") and where that
// printer is: a CUPS queue's name, a device file ("/dev/usb/lp0", "/dev/ttyS0") or a network
// printer's raw port ("192.168.1.50:9100").
struct PrinterAlias {
    QString deviceName;
    QString target;

    bool operator==(const PrinterAlias&) const = default;
};

// Where the system's printers take their aliases from (the workstation's settings); read with
// the CUPS queues, when the system's printers are first listed.
using AliasSource = std::function<QList<PrinterAlias>()>;
void setAliasSource(AliasSource source);
QList<PrinterAlias> printerAliases();

}  // namespace tillora::devices
