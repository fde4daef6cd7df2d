#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "common/devices/document.h"
#include "common/devices/printerinfo.h"
#include "common/devices/printitem.h"

namespace tillora::devices {

class PrinterBackend;

// Exact: case-sensitive equality of the whole name. Caseless: both sides upper-cased.
// Neither trims anything.
enum class Match { Exact, Caseless };

struct Found {
    bool found = false;
    QString deviceName;
    QString driverName;
    QString port;
};

// The printers collection and the one current printer of the program.
//
// Each printer keeps its own font, copy count, open document and print position while
// another printer is current. A document opens at the first print after the last end of
// document; nothing reaches the backend before endDoc. Settings and prints throw
// DeviceError (482 no printer or a printer error, 483 a refused setting) and leave the
// state as it was.
class Printers {
  public:
    Printers();
    ~Printers();
    Printers(const Printers&) = delete;
    Printers& operator=(const Printers&) = delete;

    // Replaces the backend (nullptr: the system's printers) and forgets every printer's
    // state; the current printer becomes the new backend's system default.
    void setBackend(std::shared_ptr<PrinterBackend> backend);
    PrinterBackend& backend();

    QList<PrinterInfo> installed();
    // The next listing reads the machine's printers as they are now, not as they were when
    // first read (the CUPS queues, the aliases).
    void reread();

    // Walks the installed printers in order and stops at the first whose device name
    // equals the name. When found and asked to, makes it current; making the current
    // printer current again changes nothing. Not found keeps the current printer and
    // returns an empty result. Never throws.
    Found findprinter(const QString& name, Match match, bool makeCurrent = true);

    // The current printer; empty when no printer is installed.
    PrinterInfo current();

    void setFontName(const QString& name);
    void setFontSize(double size);
    void setBold(bool bold);
    void setItalic(bool italic);
    Font font();

    // Copies of the next document; back to 1 after each end (or abandon) of document.
    void setCopies(int copies);
    int copies();

    // One print statement: the items one after another with no gap. Tab(n) (n below 1
    // counts as 1) pads with blanks to column n, or, when the position is already past
    // n, ends the line and goes to column n of the next. Without `continued` the line
    // ends after the last item; no items print an empty line.
    void print(const QList<PrintItem>& items = {}, bool continued = false);

    // Column where the next character goes, counted from 1.
    int column();
    bool documentOpen();

    // Hands the document on (an empty document does nothing); it is closed even when
    // the backend fails (482). `cut`: the raw bytes of the paper cut, sent after each copy.
    void endDoc(const QByteArray& cut = {});
    // Drops the open document unprinted.
    void abandonDoc();

  private:
    void changeFont(const std::function<void(Font&)>& change);
    struct State {
        Font font = defaultFont();
        int copies = 1;
        bool docOpen = false;
        bool lineOpen = false;
        QList<PrintedLine> lines;
        PrintedLine line;
    };

    PrinterBackend& ensureBackend();
    bool ensureCurrent();
    State& currentState();  // throws 482 when no printer is installed
    void append(State& s, const QString& text);
    void endLine(State& s);

    std::shared_ptr<PrinterBackend> backend_;
    std::optional<PrinterInfo> current_;
    QHash<QString, State> states_;
};

// The program-wide printers service.
Printers& printers();

// Replaces the backend of the program-wide service (nullptr: the system's printers).
void setBackend(std::shared_ptr<PrinterBackend> backend);

// findprinter on the program-wide service.
Found findprinter(const QString& name, Match match, bool makeCurrent = true);

}  // namespace tillora::devices
