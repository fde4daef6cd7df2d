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

bool sendRawJob(const QString& queue, const QByteArray& bytes) {
    const QByteArray name = queue.toUtf8();
    const auto fail = [] { return false; };
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), "Tillora", 0, nullptr);
    if (job == 0) return fail();
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, "Tillora", CUPS_FORMAT_RAW,
                          1) != HTTP_STATUS_CONTINUE)
        return fail();
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(),
                             static_cast<size_t>(bytes.size())) != HTTP_STATUS_CONTINUE) {
        cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
        return fail();
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) != IPP_STATUS_OK) return fail();
    return true;
}

}  // namespace tillora::devices
