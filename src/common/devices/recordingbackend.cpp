/*
 * Keeps a log in place of real printing: calls from the printers service append events to events_,
 * or throw the device error a test asked for. A test installs the backend, sets its refusals and
 * countdowns, runs the printing code, then reads the log back whole, by printer, by port or as
 * text from describe. Refusals of fonts, sizes, copies and ports stay in force once set, while the
 * countdowns for print and endDoc fire once.
 */
#include "common/devices/recordingbackend.h"

#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"

namespace tillora::devices {

namespace {
DeviceEvent make(DeviceEvent::Kind kind, const QString& printer, const QString& port = {}) {
    DeviceEvent e;
    e.kind = kind;
    e.printer = printer;
    e.port = port;
    return e;
}
}  // namespace

QString describe(const DeviceEvent& e) {
    using K = DeviceEvent::Kind;
    switch (e.kind) {
        case K::MadeCurrent:
            return QStringLiteral("current ") + e.printer;
        case K::Copies:
            return QStringLiteral("copies %1 %2").arg(e.printer).arg(e.copies);
        case K::Font:
            // The size fills the lowest marker left, %3. Bold and italic bring their own leading
            // blank, so a plain font ends right after the size.
            return QStringLiteral("font %1 %2 %3%4%5")
                .arg(e.printer, e.font.name)
                .arg(e.font.size)
                .arg(e.font.bold ? QStringLiteral(" bold") : QString(),
                     e.font.italic ? QStringLiteral(" italic") : QString());
        case K::Line:
            // Both texts go in with one arg call, so a "%2" within the printer's name is not
            // replaced by the line's text.
            return QStringLiteral("line %1 |%2|").arg(e.printer, e.line.text);
        case K::EndDoc:
            return QStringLiteral("end %1 copies %2 lines %3")
                       .arg(e.printer)
                       .arg(e.document.copies)
                       .arg(e.document.lines.size()) +
                   (e.document.cut.isEmpty()
                        ? QString()
                        : QStringLiteral(" cut ") +
                              QString::fromLatin1(e.document.cut.toHex(' ').toUpper()));
        case K::AbandonDoc:
            return QStringLiteral("abandon ") + e.printer;
        case K::Raw:
            return QStringLiteral("raw %1 %2")
                .arg(e.port, QString::fromLatin1(e.bytes.toHex(' ').toUpper()));
        case K::PortRefused:
            return QStringLiteral("refused ") + e.port;
    }
    return QString();
}

RecordingBackend::RecordingBackend(QList<PrinterInfo> printers, QString systemDefault)
    : printers_(std::move(printers)), default_(std::move(systemDefault)) {}

std::shared_ptr<RecordingBackend> RecordingBackend::install(QList<PrinterInfo> printers,
                                                            QString systemDefault) {
    auto backend =
        std::make_shared<RecordingBackend>(std::move(printers), std::move(systemDefault));
    // The service and the caller share this one object, so the caller can read the log of what is
    // printed through it.
    devices::setBackend(backend);
    return backend;
}

// The log and the failures asked for stay as they are; earlier events keep the printer name they
// were given.
void RecordingBackend::setPrinters(QList<PrinterInfo> printers, QString systemDefault) {
    printers_ = std::move(printers);
    default_ = std::move(systemDefault);
}

// Replaces a count still running; zero or less turns the failure off.
void RecordingBackend::failPrint(int n) {
    printFailIn_ = n;
}
void RecordingBackend::failEndDoc(int n) {
    endDocFailIn_ = n;
}
void RecordingBackend::refuseFont(const QString& name) {
    refusedFonts_.insert(name);
}
void RecordingBackend::refuseFontSize(double size) {
    refusedSizes_.append(size);
}
void RecordingBackend::refuseCopies(const QString& printer) {
    refusedCopies_.insert(printer);
}
void RecordingBackend::refusePort(const QString& port) {
    refusedPorts_.insert(port);
}

// Zero means no failure is waiting. From 2, the first call leaves 1 and returns false, the second
// reaches 0 and returns true, and later calls stay at 0 and return false.
bool RecordingBackend::countDown(int& remaining) {
    if (remaining <= 0) return false;
    return --remaining == 0;
}

// The first printer with this port wins; a port that no printer has gives an empty name.
QString RecordingBackend::printerOfPort(const QString& port) const {
    for (const PrinterInfo& p : printers_)
        if (p.port == port) return p.deviceName;
    return QString();
}

void RecordingBackend::madeCurrent(const PrinterInfo& printer) {
    events_.append(make(DeviceEvent::Kind::MadeCurrent, printer.deviceName));
}

void RecordingBackend::setCopies(const PrinterInfo& printer, int copies) {
    // Thrown before logging, so a refused setting leaves no event.
    if (refusedCopies_.contains(printer.deviceName)) throw DeviceError::settingNotSupported();
    DeviceEvent e = make(DeviceEvent::Kind::Copies, printer.deviceName);
    e.copies = copies;
    events_.append(e);
}

void RecordingBackend::setFont(const PrinterInfo& printer, const Font& font) {
    // The whole font is tested, so a size change also fails while a refused name is in force.
    // Sizes must match exactly.
    if (refusedFonts_.contains(font.name) || refusedSizes_.contains(font.size))
        throw DeviceError::settingNotSupported();
    DeviceEvent e = make(DeviceEvent::Kind::Font, printer.deviceName);
    e.font = font;
    events_.append(e);
}

void RecordingBackend::print(const PrinterInfo& /*printer*/) {
    // Logs nothing: the text is recorded when its line ends.
    if (countDown(printFailIn_)) throw DeviceError::printerError();
}

void RecordingBackend::lineEnded(const PrinterInfo& printer, const PrintedLine& line) {
    DeviceEvent e = make(DeviceEvent::Kind::Line, printer.deviceName);
    e.line = line;
    events_.append(e);
}

void RecordingBackend::endDoc(const PrinterInfo& printer, const Document& document) {
    // A document that fails here is not logged, so documents() leaves it out.
    if (countDown(endDocFailIn_)) throw DeviceError::printerError();
    DeviceEvent e = make(DeviceEvent::Kind::EndDoc, printer.deviceName);
    e.copies = document.copies;
    e.document = document;
    events_.append(e);
}

void RecordingBackend::abandonDoc(const PrinterInfo& printer) {
    events_.append(make(DeviceEvent::Kind::AbandonDoc, printer.deviceName));
}

void RecordingBackend::write(const QString& port, const QByteArray& bytes) {
    if (refusedPorts_.contains(port)) {
        // Logged before the throw, so that the trace shows the attempt.
        events_.append(make(DeviceEvent::Kind::PortRefused, printerOfPort(port), port));
        throw DeviceError::portUnavailable();
    }
    DeviceEvent e = make(DeviceEvent::Kind::Raw, printerOfPort(port), port);
    e.bytes = bytes;
    events_.append(e);
}

// Events of a port without an owner carry an empty printer name, so asking for a named printer
// does not return them.
QList<DeviceEvent> RecordingBackend::events(const QString& printer) const {
    QList<DeviceEvent> out;
    for (const DeviceEvent& e : events_)
        if (e.printer == printer) out.append(e);
    return out;
}

// A document with several copies appears once, with the count in its copies field.
QList<Document> RecordingBackend::documents(const QString& printer) const {
    QList<Document> out;
    for (const DeviceEvent& e : events_)
        if (e.kind == DeviceEvent::Kind::EndDoc && e.printer == printer) out.append(e.document);
    return out;
}

QList<QByteArray> RecordingBackend::rawWrites(const QString& port) const {
    QList<QByteArray> out;
    for (const DeviceEvent& e : events_)
        if (e.kind == DeviceEvent::Kind::Raw && e.port == port) out.append(e.bytes);
    return out;
}

QStringList RecordingBackend::trace() const {
    QStringList out;
    for (const DeviceEvent& e : events_) out << describe(e);
    return out;
}

}  // namespace tillora::devices
