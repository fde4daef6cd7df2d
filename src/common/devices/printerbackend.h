#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

#include "common/devices/document.h"
#include "common/devices/printerinfo.h"

namespace tillora::devices {

// Where printers come from and where documents and raw bytes go. The printers service
// keeps the line model and each printer's state; a backend lists the printers, hands
// ended documents on and writes ports. The hooks let a backend refuse a setting
// (DeviceError 483) or a print (482) before the service changes any state, and let a
// test double record what happened in order.
class PrinterBackend {
  public:
    virtual ~PrinterBackend() = default;

    // The installed printers, in the order a lookup walks them.
    virtual QList<PrinterInfo> installed() = 0;
    // Walks the installed printers in that order until `stop` says so; true when it did. A
    // backend may leave unread what the walk does not reach.
    virtual bool walk(const std::function<bool(const PrinterInfo&)>& stop) {
        for (const PrinterInfo& p : installed())
            if (stop(p)) return true;
        return false;
    }
    // Forgets what it read of the machine's printers once, so that the next listing reads them
    // as they are now.
    virtual void reread() {}
    // Device name of the system's default printer; empty means the first installed.
    virtual QString systemDefault() { return QString(); }

    virtual void madeCurrent(const PrinterInfo& /*printer*/) {}
    virtual void setCopies(const PrinterInfo& /*printer*/, int /*copies*/) {}
    virtual void setFont(const PrinterInfo& /*printer*/, const Font& /*font*/) {}
    // Called before each print statement is applied.
    virtual void print(const PrinterInfo& /*printer*/) {}
    virtual void lineEnded(const PrinterInfo& /*printer*/, const PrintedLine& /*line*/) {}
    // Hands an ended, non-empty document to the printing system; throws 482 on failure.
    virtual void endDoc(const PrinterInfo& printer, const Document& document) = 0;
    virtual void abandonDoc(const PrinterInfo& /*printer*/) {}

    // Raw output: open the port, write exactly these bytes, close it at once. Throws
    // the port errors (68 cannot be opened, 57 not all bytes written).
    virtual void write(const QString& port, const QByteArray& bytes) = 0;
};

}  // namespace tillora::devices
