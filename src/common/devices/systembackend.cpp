#include "common/devices/systembackend.h"

#include <QDir>
#include <algorithm>

#include "common/devices/codepage.h"
#include "common/devices/deviceerror.h"
#include "common/devices/escpos.h"
#include "common/devices/networkport.h"
#include "common/devices/printeraliases.h"
#include "common/devices/rawport.h"
#include "common/devices/spoolfiles.h"
#include "common/devices/spoolprinters.h"
#include "common/diag/diag.h"
#include "common/paths/paths.h"

namespace tillora::devices {

namespace {
// A document for a queue whose driver lays out the page: its lines, each copy after the other.
// The driver cuts the paper as it is set to: no cut's bytes go into its text.
QByteArray plainText(const Document& document) {
    QByteArray once;
    for (const PrintedLine& line : document.lines) once += line.text.toUtf8() + '\n';
    QByteArray out;
    for (int i = 0; i < std::max(1, document.copies); ++i) out += once;
    return out;
}

// A port written directly: a network printer's raw port or an absolute device path.
bool isDirectPort(const QString& port) {
    return isNetworkPort(port) || QDir::isAbsolutePath(port);
}
}  // namespace

SystemBackend::SystemBackend(Sources sources) : sources_(sources) {}

const SystemBackend::Machine& SystemBackend::machine() {
    if (machine_) return *machine_;
    Machine m;
    if (sources_ == Sources::SpoolAndCups) m.cups = readCupsQueues();
    for (const PrinterInfo& q : m.cups.queues) m.queue.insert(q.deviceName, q.deviceName);
    for (const PrinterAlias& a : printerAliases()) {
        if (a.deviceName.isEmpty() || m.queue.contains(a.deviceName)) continue;
        const auto q = std::find_if(m.cups.queues.begin(), m.cups.queues.end(),
                                    [&](const PrinterInfo& p) { return p.deviceName == a.target; });
        if (q != m.cups.queues.end()) {
            m.aliased.append(PrinterInfo{a.deviceName, q->driverName, q->port});
            m.queue.insert(a.deviceName, q->deviceName);
        } else if (isDirectPort(a.target)) {
            m.aliased.append(
                PrinterInfo{a.deviceName, QString::fromLatin1(kRawPortDriver), a.target});
        }
        // An alias naming no queue and no port names no printer.
    }
    machine_ = std::move(m);
    return *machine_;
}

void SystemBackend::reread() {
    machine_.reset();
}

QList<PrinterInfo> SystemBackend::spool() {
    const Machine& m = machine();
    QList<PrinterInfo> list = spoolPrinters();
    for (PrinterInfo& p : list)
        if (m.queue.contains(p.deviceName) ||
            std::any_of(m.aliased.begin(), m.aliased.end(),
                        [&](const PrinterInfo& a) { return a.deviceName == p.deviceName; }))
            p.deviceName += QLatin1String(kSpoolSuffix);
    return list;
}

QList<PrinterInfo> SystemBackend::installed() {
    return spool() + machine().cups.queues + machine().aliased;
}

bool SystemBackend::walk(const std::function<bool(const PrinterInfo&)>& stop) {
    for (const PrinterInfo& p : spool())
        if (stop(p)) return true;
    for (const PrinterInfo& q : machine().cups.queues)
        if (stop(q)) return true;
    for (const PrinterInfo& a : machine().aliased)
        if (stop(a)) return true;
    return false;
}

QString SystemBackend::systemDefault() {
    return machine().cups.defaultQueue;
}

void SystemBackend::deliver(const PrinterInfo& printer, const Document& document) {
    const QString folder = spoolFolderOf(printer.port);
    if (!folder.isEmpty()) {
        spoolDocument(folder, printer.deviceName, document);
        return;
    }
    const QString queue = machine().queue.value(printer.deviceName);
    if (!queue.isEmpty()) {
        if (!(isRawQueue(printer)
                  ? sendRawJob(queue, escposDocument(document, codePageOf(printer.deviceName)))
                  : sendTextJob(queue, plainText(document))))
            throw DeviceError::printerError();
        return;
    }
    if (isDirectPort(printer.port)) {
        try {
            write(printer.port, escposDocument(document, codePageOf(printer.deviceName)));
        } catch (const DeviceError&) {
            throw DeviceError::printerError();  // the document did not print
        }
        return;
    }
    throw DeviceError::printerError();
}

void SystemBackend::writePort(const QString& port, const QByteArray& bytes) {
    if (port.isEmpty()) throw DeviceError::portUnavailable();
    // A queue's device port goes through the queue, so it lands after its documents.
    for (const PrinterInfo& q : machine().cups.queues) {
        if (q.port != port) continue;
        if (!sendRawJob(q.deviceName, bytes)) throw DeviceError::portUnavailable();
        return;
    }
    const QString folder = spoolFolderOf(port);
    if (!folder.isEmpty()) {
        spoolRaw(folder, bytes);
        return;
    }
    if (isNetworkPort(port)) {
        writeNetworkPort(port, bytes);
        return;
    }
    const QString local = paths::toLocal(port);
    if (!QDir::isAbsolutePath(local)) throw DeviceError::portUnavailable();
    writeDeviceFile(local, bytes);
}

namespace {
// Runs a document's or a raw write's delivery with its line in the diagnostics log: what was
// delivered where, how it ended (`done`, or the error) and how long it took.
template <class Delivery>
void logged(const QString& what, const char* done, Delivery&& delivery) {
    const diag::Stopwatch took;
    try {
        delivery();
    } catch (const DeviceError& e) {
        qCWarning(diag::print).noquote()
            << what << "failed after" << took.ms() << "ms: error" << e.number();
        throw;
    }
    qCInfo(diag::print).noquote() << what << done << "in" << took.ms() << "ms";
}
}  // namespace

// The printer's line names where its bytes went; a queue's own line names the job.
void SystemBackend::endDoc(const PrinterInfo& printer, const Document& document) {
    logged(QStringLiteral("printer %1 (port %2): document of %3 lines")
               .arg(printer.deviceName, printer.port)
               .arg(document.lines.size()),
           "printed", [&] { deliver(printer, document); });
}

void SystemBackend::write(const QString& port, const QByteArray& bytes) {
    logged(QStringLiteral("port %1: %2 raw bytes").arg(port).arg(bytes.size()), "written",
           [&] { writePort(port, bytes); });
}

}  // namespace tillora::devices
