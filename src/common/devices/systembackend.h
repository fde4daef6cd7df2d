#pragma once

#include <QHash>
#include <optional>

#include "common/devices/cupsqueues.h"
#include "common/devices/printerbackend.h"

namespace tillora::devices {

// The printers of this machine: the spool printers of the product folder (read afresh at
// every listing, so a new product folder shows its own), then the CUPS queues, then the
// printers of the alias list (both read at the first listing and kept until reread). The
// system default is the CUPS default queue, else the first printer.
//
// A queue, and an alias, is listed and found by its own name. A spool printer whose name one
// of them has too is listed as "<name> (spool)", so that both can be chosen and a stored name
// reaches the printer it named.
//
// A spool printer's document becomes the next numbered file of its folder. A CUPS queue
// without a driver, and a device file or network port an alias names, is a receipt printer:
// its document goes as ESC/POS bytes in the printer's code page (codePageOf), one raw job on the
// queue (so the bytes reach the device unchanged, and a cut sent after it follows it) or written
// straight to the port; a document that is cut carries the cut after each copy in that one job.
// A queue with a driver of its own gets its document as plain text for the driver to lay out, and
// cuts it as its driver is set to.
class SystemBackend : public PrinterBackend {
  public:
    enum class Sources { Spool, SpoolAndCups };
    explicit SystemBackend(Sources sources = Sources::SpoolAndCups);

    QList<PrinterInfo> installed() override;
    bool walk(const std::function<bool(const PrinterInfo&)>& stop) override;
    QString systemDefault() override;
    void endDoc(const PrinterInfo& printer, const Document& document) override;
    void write(const QString& port, const QByteArray& bytes) override;
    void reread() override;

    // The driver name of a printer an alias places on a device file or network port.
    static constexpr const char* kRawPortDriver = "Raw port";
    // After the name of a spool printer whose name a queue or an alias has.
    static constexpr const char* kSpoolSuffix = " (spool)";

  private:
    void deliver(const PrinterInfo& printer, const Document& document);
    void writePort(const QString& port, const QByteArray& bytes);

    struct Machine {
        CupsQueues cups;
        QList<PrinterInfo> aliased;     // the alias list's printers, in its order
        QHash<QString, QString> queue;  // device name -> CUPS queue, aliases included
    };
    const Machine& machine();
    // The spool printers, named apart from the machine's.
    QList<PrinterInfo> spool();

    Sources sources_;
    std::optional<Machine> machine_;
};

}  // namespace tillora::devices
