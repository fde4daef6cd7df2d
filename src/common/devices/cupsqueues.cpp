#include "common/devices/cupsqueues.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <thread>
#include <vector>

#include "common/devices/press.h"
#include "common/diag/diag.h"

namespace tillora::devices {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

std::atomic<milliseconds::rep> timeLimit{5000};

// A cancel goes out after the job's own time is up: it gets a moment of its own.
constexpr milliseconds kCancelTime{1000};
// How often a waiting call looks at the clock, and the longest pause between two looks at
// a job.
constexpr double kWaitStep = 0.1;
constexpr milliseconds kFirstLook{10};
constexpr milliseconds kLongestLook{100};

// The CUPS library is loaded when a queue is first asked for, not when the program starts:
// the library brings a score of others with it. The name is that of the library the headers
// describe. Without it there are no queues.
struct Cups {
    decltype(&cupsSetServer) setServer = nullptr;
    decltype(&cupsServer) server = nullptr;
    decltype(&ippPort) port = nullptr;
    decltype(&cupsEncryption) encryption = nullptr;
    decltype(&cupsUser) user = nullptr;
    decltype(&cupsSetPasswordCB2) setPasswordCB = nullptr;
    decltype(&httpConnect2) connect = nullptr;
    decltype(&httpSetTimeout) setTimeout = nullptr;
    decltype(&httpClose) close = nullptr;
    decltype(&httpAssembleURI) assembleURI = nullptr;
    decltype(&ippNewRequest) newRequest = nullptr;
    decltype(&ippDelete) deleteIpp = nullptr;
    decltype(&ippAddString) addString = nullptr;
    decltype(&ippAddStrings) addStrings = nullptr;
    decltype(&ippAddInteger) addInteger = nullptr;
    decltype(&ippAddBoolean) addBoolean = nullptr;
    decltype(&ippGetStatusCode) statusCode = nullptr;
    decltype(&ippFindAttribute) find = nullptr;
    decltype(&ippFirstAttribute) first = nullptr;
    decltype(&ippNextAttribute) next = nullptr;
    decltype(&ippGetGroupTag) groupTag = nullptr;
    decltype(&ippGetName) name = nullptr;
    decltype(&ippGetCount) count = nullptr;
    decltype(&ippGetString) string = nullptr;
    decltype(&ippGetInteger) integer = nullptr;
    decltype(&ippGetBoolean) boolean = nullptr;
    decltype(&cupsDoRequest) doRequest = nullptr;
    decltype(&cupsSendRequest) sendRequest = nullptr;
    decltype(&cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&cupsGetResponse) getResponse = nullptr;
    decltype(&cupsGetNamedDest) namedDest = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;

    bool ready = false;
    bool loaded() const { return ready; }
};

template <class F>
bool bind(void* library, F& f, const char* name) {
    f = reinterpret_cast<F>(dlsym(library, name));
    return f != nullptr;
}

const Cups& cups() {
    static const Cups loaded = [] {
        Cups c;
        void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library) return c;
        bool all = true;
        const auto need = [&](auto& f, const char* name) { all = bind(library, f, name) && all; };
        need(c.setServer, "cupsSetServer");
        need(c.server, "cupsServer");
        need(c.port, "ippPort");
        need(c.encryption, "cupsEncryption");
        need(c.user, "cupsUser");
        need(c.setPasswordCB, "cupsSetPasswordCB2");
        need(c.connect, "httpConnect2");
        need(c.setTimeout, "httpSetTimeout");
        need(c.close, "httpClose");
        need(c.assembleURI, "httpAssembleURI");
        need(c.newRequest, "ippNewRequest");
        need(c.deleteIpp, "ippDelete");
        need(c.addString, "ippAddString");
        need(c.addStrings, "ippAddStrings");
        need(c.addInteger, "ippAddInteger");
        need(c.addBoolean, "ippAddBoolean");
        need(c.statusCode, "ippGetStatusCode");
        need(c.find, "ippFindAttribute");
        need(c.first, "ippFirstAttribute");
        need(c.next, "ippNextAttribute");
        need(c.groupTag, "ippGetGroupTag");
        need(c.name, "ippGetName");
        need(c.count, "ippGetCount");
        need(c.string, "ippGetString");
        need(c.integer, "ippGetInteger");
        need(c.boolean, "ippGetBoolean");
        need(c.doRequest, "cupsDoRequest");
        need(c.sendRequest, "cupsSendRequest");
        need(c.writeRequestData, "cupsWriteRequestData");
        need(c.getResponse, "cupsGetResponse");
        need(c.namedDest, "cupsGetNamedDest");
        need(c.freeDests, "cupsFreeDests");
        c.ready = all;
        return c.loaded() ? c : Cups{};
    }();
    return loaded;
}

// Whether something takes connections at the address: refused is no; taken, and no answer
// either way within a moment, are yes.
bool takesConnections(const sockaddr* address, socklen_t length) {
    const int fd = ::socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    bool taken = ::connect(fd, address, length) == 0;
    if (!taken && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        taken = ::poll(&p, 1, 250) != 1 ||
                (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0);
    }
    ::close(fd);
    return taken;
}

// Whether a print server may be there to ask, told without the library: the environment or a
// client configuration names one, the local scheduler's socket is there, or something takes
// connections at the IPP port of this machine's loopback addresses. Where none of these holds,
// the library would find no server and so no queue: it is not loaded to learn that.
bool serverMayAnswer() {
    for (const char* named : {"CUPS_SERVER", "IPP_PORT"})
        if (!qEnvironmentVariableIsEmpty(named)) return true;
    const QString root = qEnvironmentVariableIsEmpty("CUPS_SERVERROOT")
                             ? QStringLiteral("/etc/cups")
                             : qEnvironmentVariable("CUPS_SERVERROOT");
    for (const QString& file :
         {root + QStringLiteral("/client.conf"),
          QDir::homePath() + QStringLiteral("/.cups/client.conf"),
          QStringLiteral("/run/cups/cups.sock"), QStringLiteral("/var/run/cups/cups.sock")})
        if (QFileInfo::exists(file)) return true;
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    v4.sin_port = htons(631);
    v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sockaddr_in6 v6{};
    v6.sin6_family = AF_INET6;
    v6.sin6_port = htons(631);
    v6.sin6_addr = in6addr_loopback;
    return takesConnections(reinterpret_cast<const sockaddr*>(&v4), sizeof v4) ||
           takesConnections(reinterpret_cast<const sockaddr*>(&v6), sizeof v6);
}

struct IppDelete {
    void operator()(ipp_t* ipp) const { cups().deleteIpp(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDelete>;

// No password is ever asked for: a server that wants one refuses the request instead of
// leaving the till at a prompt.
const char* noPassword(const char*, http_t*, const char*, const char*, void*) {
    return nullptr;
}

// One connection to the print server whose every wait ends at the deadline: a server that
// accepts and then says nothing holds the caller no longer than that.
class Session {
  public:
    Session(const Cups& lib, Clock::time_point deadline) : lib_(lib), deadline_(deadline) {
        // The server as the environment and the client configuration name it now.
        lib_.setServer(nullptr);
        lib_.setPasswordCB(&noPassword, nullptr);
        const auto left = std::chrono::duration_cast<milliseconds>(deadline_ - Clock::now());
        if (left.count() <= 0) return;
        http_ = lib_.connect(lib_.server(), lib_.port(), nullptr, AF_UNSPEC, lib_.encryption(), 1,
                             static_cast<int>(left.count()), nullptr);
        if (http_) lib_.setTimeout(http_, kWaitStep, &Session::keepWaiting, this);
    }
    ~Session() {
        if (http_) lib_.close(http_);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool open() const { return http_ != nullptr; }
    bool timeLeft() const { return Clock::now() < deadline_; }
    Clock::duration timeRemaining() const {
        return std::max<Clock::duration>(Clock::duration::zero(), deadline_ - Clock::now());
    }
    http_t* http() const { return http_; }

    // A request with its operation's first attributes; `uri` names its printer or job.
    Ipp request(ipp_op_t op, const char* uriName = nullptr, const QByteArray& uri = {}) const {
        Ipp r(lib_.newRequest(op));
        if (uriName)
            lib_.addString(r.get(), IPP_TAG_OPERATION, IPP_TAG_URI, uriName, nullptr,
                           uri.constData());
        lib_.addString(r.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                       lib_.user());
        return r;
    }

    // The server's answer, or none when it gave none in time or refused the request.
    Ipp ask(Ipp request, const QByteArray& resource) {
        if (!open() || !timeLeft()) return nullptr;
        Ipp answer(lib_.doRequest(http_, request.release(), resource.constData()));
        return succeeded(answer) ? std::move(answer) : nullptr;
    }

    bool succeeded(const Ipp& answer) const {
        return answer && lib_.statusCode(answer.get()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    }

  private:
    static int keepWaiting(http_t*, void* self) {
        return static_cast<Session*>(self)->timeLeft() ? 1 : 0;
    }

    const Cups& lib_;
    Clock::time_point deadline_;
    http_t* http_ = nullptr;
};

// The helpers below run once the library is found loaded; a check of their own keeps any
// other caller from calling through a null pointer.
QByteArray ippUri(const char* resource) {
    const Cups& lib = cups();
    char uri[HTTP_MAX_URI];
    if (!lib.loaded() ||
        lib.assembleURI(HTTP_URI_CODING_ALL, uri, static_cast<int>(sizeof uri), "ipp", nullptr,
                        "localhost", lib.port(), resource) < HTTP_URI_STATUS_OK)
        return {};
    return QByteArray(uri);
}

QByteArray printerResource(const QString& queue) {
    return "/printers/" + queue.toUtf8();
}

void requestAttributes(const Ipp& request, std::initializer_list<const char*> names) {
    const std::vector<const char*> list(names);
    cups().addStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                      static_cast<int>(list.size()), nullptr, list.data());
}

QString text(ipp_attribute_t* attribute) {
    const Cups& lib = cups();
    return lib.loaded() ? QString::fromUtf8(lib.string(attribute, 0, nullptr)) : QString();
}

// A queue that would keep a job rather than print it now. An offline report counts while
// the printer is at work: once it is idle, CUPS may keep the report of an earlier job.
bool refusesJobs(ipp_t* printer) {
    const Cups& lib = cups();
    if (!lib.loaded()) return true;
    ipp_attribute_t* state = lib.find(printer, "printer-state", IPP_TAG_ENUM);
    ipp_attribute_t* accepting = lib.find(printer, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    if (!state || lib.integer(state, 0) == IPP_PSTATE_STOPPED) return true;
    if (accepting && !lib.boolean(accepting, 0)) return true;
    if (lib.integer(state, 0) != IPP_PSTATE_PROCESSING) return false;
    ipp_attribute_t* reasons = lib.find(printer, "printer-state-reasons", IPP_TAG_KEYWORD);
    for (int i = 0; reasons && i < lib.count(reasons); ++i)
        if (QByteArray(lib.string(reasons, i, nullptr)).startsWith("offline")) return true;
    return false;
}

bool acceptsJobs(Session& s, const QString& queue, const QByteArray& printerUri) {
    Ipp r = s.request(IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", printerUri);
    requestAttributes(r, {"printer-state", "printer-state-reasons", "printer-is-accepting-jobs"});
    const Ipp printer = s.ask(std::move(r), printerResource(queue));
    return printer && !refusesJobs(printer.get());
}

int createJob(Session& s, const QString& queue, const QByteArray& printerUri) {
    const Cups& lib = cups();
    Ipp r = s.request(IPP_OP_CREATE_JOB, "printer-uri", printerUri);
    lib.addString(r.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "Tillora");
    const Ipp created = s.ask(std::move(r), printerResource(queue));
    ipp_attribute_t* id = created ? lib.find(created.get(), "job-id", IPP_TAG_INTEGER) : nullptr;
    return id ? lib.integer(id, 0) : 0;
}

bool sendDocument(Session& s, const QString& queue, const QByteArray& printerUri, int job,
                  const QByteArray& bytes, const char* format) {
    const Cups& lib = cups();
    if (!s.timeLeft()) return false;
    Ipp r = s.request(IPP_OP_SEND_DOCUMENT, "printer-uri", printerUri);
    lib.addInteger(r.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    lib.addString(r.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, format);
    lib.addBoolean(r.get(), IPP_TAG_OPERATION, "last-document", 1);
    const QByteArray resource = printerResource(queue);
    const auto size = static_cast<size_t>(bytes.size());
    if (lib.sendRequest(s.http(), r.get(), resource.constData(), CUPS_LENGTH_VARIABLE) !=
            HTTP_STATUS_CONTINUE ||
        lib.writeRequestData(s.http(), bytes.constData(), size) != HTTP_STATUS_CONTINUE)
        return false;
    return s.succeeded(Ipp(lib.getResponse(s.http(), resource.constData())));
}

QByteArray jobUri(int job) {
    return ippUri(QByteArray("/jobs/" + QByteArray::number(job)).constData());
}

// Waits for the job to complete, until the deadline.
bool completed(Session& s, int job) {
    const Cups& lib = cups();
    const QByteArray uri = jobUri(job);
    milliseconds pause = kFirstLook;
    for (;;) {
        Ipp r = s.request(IPP_OP_GET_JOB_ATTRIBUTES, "job-uri", uri);
        requestAttributes(r, {"job-state"});
        const Ipp answer = s.ask(std::move(r), "/jobs/");
        if (!answer) return false;
        ipp_attribute_t* state = lib.find(answer.get(), "job-state", IPP_TAG_ENUM);
        const int value = state ? lib.integer(state, 0) : 0;
        if (value == IPP_JSTATE_COMPLETED) return true;
        if (value >= IPP_JSTATE_STOPPED) return false;  // stopped, cancelled or aborted
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, s.timeRemaining()));
        pause = std::min(kLongestLook, pause * 3 / 2);
    }
}

void cancelJob(int job) {
    const Cups& lib = cups();
    Session s(lib, Clock::now() + std::min(kCancelTime, jobTimeLimit()));
    s.ask(s.request(IPP_OP_CANCEL_JOB, "job-uri", jobUri(job)), "/jobs/");
}

// What became of a job, for the diagnostics log.
void logJob(const QString& queue, int job, const char* outcome, const diag::Stopwatch& took,
            qsizetype bytes, bool done) {
    const QString line = QStringLiteral("queue %1 job %2 (%3 bytes): %4 in %5 ms")
                             .arg(queue)
                             .arg(job)
                             .arg(bytes)
                             .arg(QLatin1String(outcome))
                             .arg(took.ms());
    if (done)
        qCInfo(diag::print).noquote() << line;
    else
        qCWarning(diag::print).noquote() << line;
}

bool trySend(const QString& queue, const QByteArray& bytes, const char* format) {
    const diag::Stopwatch took;
    const Cups& lib = cups();
    const auto failed = [&](int job, const char* why) {
        logJob(queue, job, why, took, bytes.size(), false);
        return false;
    };
    if (!lib.loaded()) return failed(0, "the print server's library is not installed");
    const QByteArray printerUri = ippUri(printerResource(queue).constData());
    if (printerUri.isEmpty()) return failed(0, "no address for the queue");
    // Within a press, the deadline all its printouts share.
    Session s(lib, printDeadline());
    if (!acceptsJobs(s, queue, printerUri)) return failed(0, "the queue takes no jobs");
    const int job = createJob(s, queue, printerUri);
    if (job == 0) return failed(0, "no job was made");
    if (!sendDocument(s, queue, printerUri, job, bytes, format)) {
        cancelJob(job);
        return failed(job, "the document was not taken; cancelled");
    }
    if (!completed(s, job)) {
        cancelJob(job);
        return failed(job, "stopped, or not done within the time limit; cancelled");
    }
    logJob(queue, job, "completed", took, bytes.size(), true);
    return true;
}

// A queue that did not print is not tried again within the press.
bool sendJob(const QString& queue, const QByteArray& bytes, const char* format) {
    const QString key = QStringLiteral("queue ") + queue;
    if (foundDead(key)) {
        qCWarning(diag::print).noquote()
            << QStringLiteral("queue %1: skipped, it did not print earlier in this press")
                   .arg(queue);
        return false;
    }
    if (trySend(queue, bytes, format)) return true;
    markDead(key);
    return false;
}

}  // namespace

void setJobTimeLimit(milliseconds limit) {
    timeLimit = std::max<milliseconds::rep>(1, limit.count());
}

milliseconds jobTimeLimit() {
    return milliseconds(timeLimit.load());
}

CupsQueues readCupsQueues() {
    CupsQueues out;
    if (!serverMayAnswer()) return out;
    const Cups& lib = cups();
    if (!lib.loaded()) return out;
    // The list is no printout: it has a time limit of its own.
    Session s(lib, Clock::now() + jobTimeLimit());
    Ipp r = s.request(IPP_OP_CUPS_GET_PRINTERS);
    requestAttributes(r, {"printer-name", "printer-make-and-model", "device-uri"});
    const Ipp answer = s.ask(std::move(r), "/");
    if (!answer) return out;
    // One group of attributes for each queue.
    PrinterInfo queue;
    const auto close = [&] {
        if (!queue.deviceName.isEmpty()) out.queues.append(queue);
        queue = PrinterInfo{};
    };
    for (ipp_attribute_t* a = lib.first(answer.get()); a; a = lib.next(answer.get())) {
        if (lib.groupTag(a) != IPP_TAG_PRINTER || !lib.name(a)) {
            close();
            continue;
        }
        const QByteArray name(lib.name(a));
        if (name == "printer-name")
            queue.deviceName = text(a);
        else if (name == "printer-make-and-model")
            queue.driverName = text(a);
        else if (name == "device-uri")
            queue.port = text(a);
    }
    close();
    // The user's own default first, else the server's, as every CUPS program takes it.
    if (s.timeLeft()) {
        if (cups_dest_t* dest = lib.namedDest(s.http(), nullptr, nullptr)) {
            out.defaultQueue = QString::fromUtf8(dest->name);
            lib.freeDests(1, dest);
        }
    }
    return out;
}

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
