#pragma once

#include <optional>

#include "common/devices/cupsqueues.h"
#include "common/devices/printerbackend.h"

namespace tillora::devices {

// The printers of this machine: the spool printers of the product folder (read afresh at
// every listing, so a new product folder shows its own), then the CUPS queues (read once).
// The system default is the CUPS default queue, else the first printer.
//
// A spool printer's document becomes the next numbered file of its folder; a CUPS queue's
// document goes as one raw text job: the lines in Latin-1 with CR LF, repeated for each
// copy.
class SystemBackend : public PrinterBackend {
  public:
    enum class Sources { Spool, SpoolAndCups };
    explicit SystemBackend(Sources sources = Sources::SpoolAndCups);

    QList<PrinterInfo> installed() override;
    // The spool printers first; the CUPS queues only when the walk goes past them.
    bool walk(const std::function<bool(const PrinterInfo&)>& stop) override;
    QString systemDefault() override;
    void endDoc(const PrinterInfo& printer, const Document& document) override;
    void write(const QString& port, const QByteArray& bytes) override;

  private:
    const CupsQueues& cups();

    Sources sources_;
    std::optional<CupsQueues> cups_;
};

}  // namespace tillora::devices
