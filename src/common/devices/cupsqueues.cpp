#include "common/devices/cupsqueues.h"

#include <cups/cups.h>

namespace tillora::devices {

CupsQueues readCupsQueues() {
    CupsQueues out;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests(&dests);
    for (int i = 0; i < count; ++i) {
        const cups_dest_t& d = dests[i];
        if (d.instance) continue;  // an instance is the same queue with other options
        const auto option = [&](const char* name) {
            return QString::fromUtf8(cupsGetOption(name, d.num_options, d.options));
        };
        const QString name = QString::fromUtf8(d.name);
        out.queues.append(
            PrinterInfo{name, option("printer-make-and-model"), option("device-uri")});
        if (d.is_default) out.defaultQueue = name;
    }
    cupsFreeDests(count, dests);
    return out;
}

namespace {
bool sendJob(const QString& queue, const QByteArray& bytes, const char* format) {
    const QByteArray name = queue.toUtf8();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), "Tillora", 0, nullptr);
    if (job == 0) return false;
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, "Tillora", format, 1) !=
        HTTP_STATUS_CONTINUE)
        return false;
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(),
                             static_cast<size_t>(bytes.size())) != HTTP_STATUS_CONTINUE) {
        cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
        return false;
    }
    return cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) == IPP_STATUS_OK;
}
}  // namespace

bool sendRawJob(const QString& queue, const QByteArray& bytes) {
    return sendJob(queue, bytes, CUPS_FORMAT_RAW);
}

bool sendTextJob(const QString& queue, const QByteArray& text) {
    return sendJob(queue, text, CUPS_FORMAT_TEXT);
}

bool isRawQueue(const PrinterInfo& queue) {
    return queue.driverName.isEmpty() ||
           queue.driverName.compare(QLatin1String("Local Raw Printer"), Qt::CaseInsensitive) == 0;
}

}  // namespace tillora::devices
