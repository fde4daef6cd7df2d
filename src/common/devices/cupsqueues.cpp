#include "common/devices/cupsqueues.h"

#include <cups/cups.h>
#include <dlfcn.h>

namespace tillora::devices {

namespace {

// The CUPS library is loaded when a queue is first asked for, not when the program starts:
// the start screen needs no queue, and the library brings a score of others with it. The
// name is that of the library the headers describe. Without it there are no queues.
struct Cups {
    decltype(&cupsGetDests) getDests = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsCreateJob) createJob = nullptr;
    decltype(&cupsStartDocument) startDocument = nullptr;
    decltype(&cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&cupsFinishDocument) finishDocument = nullptr;

    bool loaded() const {
        return getDests && getOption && freeDests && createJob && startDocument &&
               writeRequestData && finishDocument;
    }
};

template <class F>
void bind(void* library, F& f, const char* name) {
    f = reinterpret_cast<F>(dlsym(library, name));
}

const Cups& cups() {
    static const Cups loaded = [] {
        Cups c;
        void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library) return c;
        bind(library, c.getDests, "cupsGetDests");
        bind(library, c.getOption, "cupsGetOption");
        bind(library, c.freeDests, "cupsFreeDests");
        bind(library, c.createJob, "cupsCreateJob");
        bind(library, c.startDocument, "cupsStartDocument");
        bind(library, c.writeRequestData, "cupsWriteRequestData");
        bind(library, c.finishDocument, "cupsFinishDocument");
        return c.loaded() ? c : Cups{};
    }();
    return loaded;
}

}  // namespace

CupsQueues readCupsQueues() {
    CupsQueues out;
    const Cups& lib = cups();
    if (!lib.loaded()) return out;
    cups_dest_t* dests = nullptr;
    const int count = lib.getDests(&dests);
    for (int i = 0; i < count; ++i) {
        const cups_dest_t& d = dests[i];
        if (d.instance) continue;  // an instance is the same queue with other options
        const auto option = [&](const char* name) {
            return QString::fromUtf8(lib.getOption(name, d.num_options, d.options));
        };
        const QString name = QString::fromUtf8(d.name);
        out.queues.append(
            PrinterInfo{name, option("printer-make-and-model"), option("device-uri")});
        if (d.is_default) out.defaultQueue = name;
    }
    lib.freeDests(count, dests);
    return out;
}

namespace {
bool sendJob(const QString& queue, const QByteArray& bytes, const char* format) {
    const Cups& lib = cups();
    if (!lib.loaded()) return false;
    const QByteArray name = queue.toUtf8();
    const int job = lib.createJob(CUPS_HTTP_DEFAULT, name.constData(), "Tillora", 0, nullptr);
    if (job == 0) return false;
    if (lib.startDocument(CUPS_HTTP_DEFAULT, name.constData(), job, "Tillora", format, 1) !=
        HTTP_STATUS_CONTINUE)
        return false;
    if (lib.writeRequestData(CUPS_HTTP_DEFAULT, bytes.constData(),
                             static_cast<size_t>(bytes.size())) != HTTP_STATUS_CONTINUE) {
        lib.finishDocument(CUPS_HTTP_DEFAULT, name.constData());
        return false;
    }
    return lib.finishDocument(CUPS_HTTP_DEFAULT, name.constData()) == IPP_STATUS_OK;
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
