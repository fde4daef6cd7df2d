#include "common/devices/systembackend.h"

#include <QDir>

#include "common/devices/deviceerror.h"
#include "common/devices/rawport.h"
#include "common/devices/spoolfiles.h"
#include "common/devices/spoolprinters.h"
#include "common/paths/paths.h"

namespace tillora::devices {

SystemBackend::SystemBackend(Sources sources) : sources_(sources) {}

const CupsQueues& SystemBackend::cups() {
    if (!cups_) cups_ = sources_ == Sources::SpoolAndCups ? readCupsQueues() : CupsQueues{};
    return *cups_;
}

QList<PrinterInfo> SystemBackend::installed() {
    return spoolPrinters() + cups().queues;
}

bool SystemBackend::walk(const std::function<bool(const PrinterInfo&)>& stop) {
    for (const PrinterInfo& p : spoolPrinters())
        if (stop(p)) return true;
    for (const PrinterInfo& q : cups().queues)
        if (stop(q)) return true;
    return false;
}

QString SystemBackend::systemDefault() {
    return cups().defaultQueue;
}

void SystemBackend::endDoc(const PrinterInfo& printer, const Document& document) {
    const QString folder = spoolFolderOf(printer.port);
    if (!folder.isEmpty()) {
        spoolDocument(folder, printer.deviceName, document);
        return;
    }
    for (const PrinterInfo& q : cups().queues) {
        if (q.deviceName != printer.deviceName) continue;
        QByteArray text;
        for (const PrintedLine& line : document.lines) text += latin1Bytes(line.text) + "\r\n";
        QByteArray job;
        for (int i = 0; i < document.copies; ++i) job += text;
        if (!sendRawJob(q.deviceName, job)) throw DeviceError::printerError();
        return;
    }
    throw DeviceError::printerError();
}

void SystemBackend::write(const QString& port, const QByteArray& bytes) {
    if (port.isEmpty()) throw DeviceError::portUnavailable();
    // A queue's device port goes through the queue, so it lands after its documents.
    for (const PrinterInfo& q : cups().queues) {
        if (q.port != port) continue;
        if (!sendRawJob(q.deviceName, bytes)) throw DeviceError::portUnavailable();
        return;
    }
    const QString folder = spoolFolderOf(port);
    if (!folder.isEmpty()) {
        spoolRaw(folder, bytes);
        return;
    }
    const QString local = paths::toLocal(port);
    if (!QDir::isAbsolutePath(local)) throw DeviceError::portUnavailable();
    writeDeviceFile(local, bytes);
}

}  // namespace tillora::devices
