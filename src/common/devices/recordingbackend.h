#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

#include "common/devices/document.h"
#include "common/devices/printerbackend.h"

namespace tillora::devices {

// What a printout did, in the order it did it.
struct DeviceEvent {
    enum class Kind {
        MadeCurrent,  // a lookup made the printer current (also when it already was)
        Copies,       // copies set
        Font,         // a font setting taken; `font` is the whole font now in force
        Line,         // a line ended, with its font runs
        EndDoc,       // a document handed on, with its lines and copies
        AbandonDoc,   // an open document dropped
        Raw,          // bytes written to a port
        PortRefused,  // a port that would not open: nothing written
    };
    Kind kind = Kind::Line;
    QString printer;    // device name; for port events the printer owning the port, if any
    QString port;       // port events
    int copies = 0;     // Copies, EndDoc
    Font font;          // Font
    PrintedLine line;   // Line
    Document document;  // EndDoc
    QByteArray bytes;   // Raw
};

// One readable line for an event: "current bill", "copies bill 2", "font bill fonta10 12",
// "line bill |text|", "end bill copies 2 lines 5", "end kitchen copies 2 lines 20 cut 1B 40 0D
// 0A 1B 6D 0D 0A" (each copy followed by the cut), "abandon bill", "raw LPT1: 1B 40 0D 0A",
// "refused LPT1:".
QString describe(const DeviceEvent& event);

// A printers backend for tests: printers as configured (any device names, blanks and "/"
// included), an ordered log of everything, and failures on request.
class RecordingBackend : public PrinterBackend {
  public:
    explicit RecordingBackend(QList<PrinterInfo> printers = {}, QString systemDefault = {});

    // Makes a new recording backend the program-wide printers' backend.
    static std::shared_ptr<RecordingBackend> install(QList<PrinterInfo> printers,
                                                     QString systemDefault = {});

    void setPrinters(QList<PrinterInfo> printers, QString systemDefault = {});

    // Failures. `n` counts from now, 1 = the next one; each fires once.
    void failPrint(int n);                      // the n-th print statement throws 482
    void failEndDoc(int n);                     // the n-th non-empty end of document throws 482
    void refuseFont(const QString& name);       // setting a font of this name throws 483
    void refuseFontSize(double size);           // setting this size throws 483
    void refuseCopies(const QString& printer);  // copies on this printer throw 483
    void refusePort(const QString& port);       // writes to this port throw 68

    const QList<DeviceEvent>& events() const { return events_; }
    QList<DeviceEvent> events(const QString& printer) const;  // its own and its port's
    QList<Document> documents(const QString& printer) const;
    QList<QByteArray> rawWrites(const QString& port) const;
    QStringList trace() const;  // describe() of every event
    void clearLog() { events_.clear(); }

    QList<PrinterInfo> installed() override { return printers_; }
    QString systemDefault() override { return default_; }
    void madeCurrent(const PrinterInfo& printer) override;
    void setCopies(const PrinterInfo& printer, int copies) override;
    void setFont(const PrinterInfo& printer, const Font& font) override;
    void print(const PrinterInfo& printer) override;
    void lineEnded(const PrinterInfo& printer, const PrintedLine& line) override;
    void endDoc(const PrinterInfo& printer, const Document& document) override;
    void abandonDoc(const PrinterInfo& printer) override;
    void write(const QString& port, const QByteArray& bytes) override;

  private:
    QString printerOfPort(const QString& port) const;
    static bool countDown(int& remaining);

    QList<PrinterInfo> printers_;
    QString default_;
    QList<DeviceEvent> events_;
    int printFailIn_ = 0;
    int endDocFailIn_ = 0;
    QSet<QString> refusedFonts_;
    QList<double> refusedSizes_;
    QSet<QString> refusedCopies_;
    QSet<QString> refusedPorts_;
};

}  // namespace tillora::devices
