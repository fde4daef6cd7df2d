/*
 * Builds printed lines from print statements and hands them to a backend as one document at
 * endDoc. The state of each printer is kept under its device name, so switching printers leaves a
 * half-built document waiting. Font, copy and print calls go to the backend before the state
 * changes, so a refusal by exception leaves the state untouched. The current printer is chosen at
 * first need and then stays until findprinter or setBackend replaces it.
 */
#include "common/devices/printers.h"

#include <functional>

#include <algorithm>
#include <utility>

#include "common/devices/deviceerror.h"
#include "common/devices/printerbackend.h"
#include "common/devices/systembackend.h"

namespace tillora::devices {

Printers::Printers() = default;
Printers::~Printers() = default;

void Printers::setBackend(std::shared_ptr<PrinterBackend> backend) {
    backend_ = std::move(backend);
    // The old choice and states belong to the old backend's printers; the next use picks a current
    // printer afresh.
    current_.reset();
    states_.clear();
}

PrinterBackend& Printers::backend() {
    return ensureBackend();
}

PrinterBackend& Printers::ensureBackend() {
    // Created at first use, so a backend set beforehand means the system's one is not made.
    if (!backend_) backend_ = std::make_shared<SystemBackend>();
    return *backend_;
}

QList<PrinterInfo> Printers::installed() {
    return ensureBackend().installed();
}

void Printers::reread() {
    ensureBackend().reread();
}

Found Printers::findprinter(const QString& name, Match match, bool makeCurrent) {
    // The walk goes no further than the printer found.
    std::optional<PrinterInfo> hit;
    const QString wanted = match == Match::Caseless ? name.toUpper() : name;
    try {
        ensureBackend().walk([&](const PrinterInfo& p) {
            const QString have = match == Match::Caseless ? p.deviceName.toUpper() : p.deviceName;
            if (have != wanted) return false;
            hit = p;
            return true;
        });
    } catch (const std::exception&) {
        return Found{};  // a list that cannot be read holds no printer
    }
    if (hit) {
        const PrinterInfo& p = *hit;
        if (makeCurrent) {
            // The same printer again keeps its open document, font and position.
            current_ = p;
            // A backend that throws here does not undo the choice: the printer stays current and
            // is reported as found.
            try {
                ensureBackend().madeCurrent(p);
            } catch (const std::exception&) {
            }
        }
        return Found{true, p.deviceName, p.driverName, p.port};
    }
    return Found{};
}

bool Printers::ensureCurrent() {
    if (current_) return true;
    const QList<PrinterInfo> list = installed();
    if (list.isEmpty()) return false;
    const QString def = ensureBackend().systemDefault();
    // A default that is empty or not in the list falls back to the first installed printer.
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const PrinterInfo& p) { return p.deviceName == def; });
    current_ = it != list.end() ? *it : list.front();
    return true;
}

PrinterInfo Printers::current() {
    try {
        if (ensureCurrent()) return *current_;
    } catch (const std::exception&) {
    }
    return PrinterInfo{};
}

Printers::State& Printers::currentState() {
    if (!ensureCurrent()) throw DeviceError::printerError();
    // A printer seen for the first time gets a default state here. The reference may go stale when
    // another printer is added to the hash, so it is fetched anew in each call and not stored.
    return states_[current_->deviceName];
}

void Printers::changeFont(const std::function<void(Font&)>& change) {
    State& s = currentState();
    // The change is made on a copy, because setFont may throw to refuse it.
    Font f = s.font;
    change(f);
    ensureBackend().setFont(*current_, f);
    s.font = f;  // kept only once the backend took it
}

void Printers::setFontName(const QString& name) {
    if (name.isEmpty()) throw DeviceError::settingNotSupported();
    changeFont([&](Font& f) { f.name = name; });
}

void Printers::setFontSize(double size) {
    // Written as a negation so that NaN is refused too.
    if (!(size > 0)) throw DeviceError::settingNotSupported();
    changeFont([&](Font& f) { f.size = size; });
}

void Printers::setBold(bool bold) {
    changeFont([&](Font& f) { f.bold = bold; });
}

void Printers::setItalic(bool italic) {
    changeFont([&](Font& f) { f.italic = italic; });
}

Font Printers::font() {
    return currentState().font;
}

void Printers::setCopies(int copies) {
    State& s = currentState();
    if (copies < 1) throw DeviceError::settingNotSupported();
    ensureBackend().setCopies(*current_, copies);
    s.copies = copies;
}

int Printers::copies() {
    return currentState().copies;
}

void Printers::append(State& s, const QString& text) {
    if (text.isEmpty()) return;
    PrintedLine& line = s.line;
    if (!line.runs.isEmpty() && line.runs.back().font == s.font) {
        line.runs.back().text += text;
    } else {
        // The column has to be taken before the text is added to the line: after "Total" (5
        // characters) a run in another font starts at column 6.
        line.runs.append(TextRun{static_cast<int>(line.text.size()) + 1, text, s.font});
    }
    line.text += text;
}

void Printers::endLine(State& s) {
    // The line is taken out and stored before the backend hears of it, so the next text starts on
    // an empty line even if lineEnded throws.
    const PrintedLine line = std::exchange(s.line, PrintedLine{});
    s.lines.append(line);
    s.lineOpen = false;
    ensureBackend().lineEnded(*current_, line);
}

void Printers::print(const QList<PrintItem>& items, bool continued) {
    State& s = currentState();
    ensureBackend().print(*current_);
    // Set even without items, so an empty print statement also opens a document and yields an
    // empty line.
    s.docOpen = true;
    s.lineOpen = true;
    for (const PrintItem& item : items) {
        switch (item.kind) {
            case PrintItem::Kind::Text:
                append(s, item.text);
                break;
            case PrintItem::Kind::Number:
                append(s, numberItemText(item.number));
                break;
            case PrintItem::Kind::Tab: {
                const int target = std::max(1, item.column);
                // With 5 characters on the line the position is 6. Tab 10 adds 4 blanks, tab 6
                // adds none, and tab 3 ends the line and puts 2 blanks on the next.
                if (s.line.text.size() + 1 > target) {
                    endLine(s);
                    // endLine closed the line, but this statement is still writing; without this,
                    // a continued print would leave its text behind at endDoc.
                    s.lineOpen = true;
                }
                append(s, QString(target - 1 - s.line.text.size(), QLatin1Char(' ')));
                break;
            }
        }
    }
    // A continued line stays open, and the next print on this printer goes on in it.
    if (!continued) endLine(s);
}

int Printers::column() {
    return static_cast<int>(currentState().line.text.size()) + 1;
}

bool Printers::documentOpen() {
    // current() returns an empty printer where currentState() would throw, so asking without a
    // printer gives false, not error 482.
    if (current().deviceName.isEmpty()) return false;
    return currentState().docOpen;
}

void Printers::endDoc(const QByteArray& cut) {
    if (current().deviceName.isEmpty()) return;
    State& s = currentState();
    // A line left open by a continued print still belongs to this document.
    if (s.lineOpen) endLine(s);
    // Lines and open flag are taken out before the backend is called, so a failed document is not
    // printed again with the next one.
    Document doc{std::exchange(s.lines, {}), s.copies, cut};
    const bool open = std::exchange(s.docOpen, false);
    // The copy count belongs to this document only, also when nothing was printed, so
    // that no printout inherits another's count.
    s.copies = 1;
    if (open) ensureBackend().endDoc(*current_, doc);
}

void Printers::abandonDoc() {
    if (current().deviceName.isEmpty()) return;
    State& s = currentState();
    // Remembered before the reset, so the backend hears only of a document that was really open.
    const bool open = s.docOpen;
    s.lines.clear();
    s.line = PrintedLine{};
    s.lineOpen = false;
    s.docOpen = false;
    s.copies = 1;
    if (open) ensureBackend().abandonDoc(*current_);
}

Printers& printers() {
    // Built at the first call and shared by the free functions below.
    static Printers service;
    return service;
}

void setBackend(std::shared_ptr<PrinterBackend> backend) {
    printers().setBackend(std::move(backend));
}

Found findprinter(const QString& name, Match match, bool makeCurrent) {
    return printers().findprinter(name, match, makeCurrent);
}

}  // namespace tillora::devices
