#include "common/devices/spoolfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <map>
#include <optional>

#include "common/devices/deviceerror.h"
#include "common/devices/spoolprinters.h"
#include "common/paths/paths.h"

namespace tillora::devices {

namespace {

const QRegularExpression& entryName() {
    static const QRegularExpression re(QStringLiteral("^(\\d{6,})\\.(txt|json|raw|pdf)$"));
    return re;
}

int highestNumber(const QString& folder) {
    int highest = 0;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        const auto m = entryName().match(name);
        if (m.hasMatch()) highest = std::max(highest, m.captured(1).toInt());
    }
    return highest;
}

QString numbered(const QString& folder, int number, const char* ext) {
    return QStringLiteral("%1/%2.%3")
        .arg(folder)
        .arg(number, 6, 10, QLatin1Char('0'))
        .arg(QString::fromLatin1(ext));
}

// The file each folder was last given, so that the next number needs no listing of the folder
// while that file stands (a folder emptied or changed meanwhile is listed again).
struct LastFile {
    int number = 0;
    QString path;
};

std::map<QString, LastFile>& lastFiles() {
    static std::map<QString, LastFile> files;
    return files;
}

constexpr int kDefaultSpoolDays = 7;

std::optional<int>& daysSet() {
    static std::optional<int> days;
    return days;
}

// When each folder was last cleared of its old printouts.
std::map<QString, QDateTime>& lastCleared() {
    static std::map<QString, QDateTime> cleared;
    return cleared;
}

// Removes the printouts written before the folder's days, the oldest numbers first, up to the
// first that is recent enough (the numbers follow the order of the writes); the newest stays,
// so that the numbers go on from it.
void clearOld(const QString& folder) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QDateTime& last = lastCleared()[folder];
    if (last.isValid() && last <= now && last.secsTo(now) < 3600) return;
    last = now;
    const int days = spoolDays();
    if (days <= 0) return;
    std::map<int, QStringList> byNumber;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        const auto m = entryName().match(name);
        if (m.hasMatch()) byNumber[m.captured(1).toInt()] << name;
    }
    if (byNumber.empty()) return;
    byNumber.erase(std::prev(byNumber.end()));
    const QDateTime bound = now.addDays(-days);
    for (const auto& [number, names] : byNumber) {
        // An entry goes as a whole, when every file of it is older than the bound.
        for (const QString& name : names)
            if (QFileInfo(folder + QLatin1Char('/') + name).lastModified().toUTC() >= bound) return;
        for (const QString& name : names) QFile::remove(folder + QLatin1Char('/') + name);
    }
}

// Claims the next number with a file created new, so that nothing is overwritten.
bool createNext(const QString& folder, const char* ext, QFile& file, int& number) {
    clearOld(folder);
    LastFile& last = lastFiles()[folder];
    number = last.number > 0 && QFile::exists(last.path) ? last.number : highestNumber(folder);
    for (int tries = 0; tries < 100; ++tries) {
        ++number;
        // A number is one entry's, whatever kind of file holds it; when another writer has
        // taken it, the folder tells where the numbers stand now.
        bool taken = false;
        for (const char* kind : {"txt", "json", "raw", "pdf"})
            taken = taken || QFile::exists(numbered(folder, number, kind));
        if (taken) {
            number = std::max(number, highestNumber(folder));
            continue;
        }
        file.setFileName(numbered(folder, number, ext));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            last = LastFile{number, file.fileName()};
            return true;
        }
        if (!file.exists()) return false;
    }
    return false;
}

bool writeAll(QFile& file, const QByteArray& bytes) {
    const bool ok = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return ok && file.error() == QFileDevice::NoError;
}

// A JSON string: UTF-8, with the quote, the backslash and the control characters escaped.
void appendJsonText(QByteArray& out, const QString& text) {
    out += '"';
    for (const char c : text.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (u < 0x20)
                    out += "\\u00" + QByteArray::number(u, 16).rightJustified(2, '0');
                else
                    out += c;
        }
    }
    out += '"';
}

// The side file of a document, written as it is read back by fromJson: the printer, the copy
// count and each line's runs with their fonts, indented four spaces a level. Written here rather
// than through a JSON document, which took longer than the rest of a receipt's printing.
QByteArray toJson(const QString& printer, const Document& doc) {
    QByteArray out;
    out.reserve(256 + doc.lines.size() * 200);
    out += "{\n    \"copies\": " + QByteArray::number(doc.copies) + ",\n    \"lines\": [";
    for (qsizetype l = 0; l < doc.lines.size(); ++l) {
        out += l ? ",\n        {\n            \"runs\": [" : "\n        {\n            \"runs\": [";
        const QList<TextRun>& runs = doc.lines[l].runs;
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const TextRun& r = runs[i];
            out += i ? ",\n                {\n" : "\n                {\n";
            out += "                    \"bold\": ";
            out += r.font.bold ? "true" : "false";
            out += ",\n                    \"column\": " + QByteArray::number(r.column);
            out += ",\n                    \"font\": ";
            appendJsonText(out, r.font.name);
            out += ",\n                    \"italic\": ";
            out += r.font.italic ? "true" : "false";
            out += ",\n                    \"size\": " +
                   QByteArray::number(r.font.size, 'g', QLocale::FloatingPointShortest);
            out += ",\n                    \"text\": ";
            appendJsonText(out, r.text);
            out += "\n                }";
        }
        out += "\n            ]\n        }";
    }
    out += "\n    ],\n    \"printer\": ";
    appendJsonText(out, printer);
    out += "\n}\n";
    return out;
}

Document fromJson(const QJsonObject& obj) {
    Document doc;
    doc.copies = obj.value(QStringLiteral("copies")).toInt(1);
    for (const auto& l : obj.value(QStringLiteral("lines")).toArray()) {
        PrintedLine line;
        for (const auto& v : l.toObject().value(QStringLiteral("runs")).toArray()) {
            const QJsonObject r = v.toObject();
            TextRun run;
            run.column = r.value(QStringLiteral("column")).toInt(1);
            run.text = r.value(QStringLiteral("text")).toString();
            run.font.name = r.value(QStringLiteral("font")).toString();
            run.font.size = r.value(QStringLiteral("size")).toDouble();
            run.font.bold = r.value(QStringLiteral("bold")).toBool();
            run.font.italic = r.value(QStringLiteral("italic")).toBool();
            line.text += run.text;
            line.runs.append(run);
        }
        doc.lines.append(line);
    }
    return doc;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A document's text file and, beside it, its side file.
void writeDocument(const QString& folder, const QString& printer, const Document& document) {
    QByteArray text;
    for (const PrintedLine& line : document.lines) text += line.text.toUtf8() + '\n';
    QFile file;
    int number = 0;
    if (!createNext(folder, "txt", file, number) || !writeAll(file, text))
        throw DeviceError::printerError();
    QFile side(numbered(folder, number, "json"));
    if (!side.open(QIODevice::WriteOnly) || !writeAll(side, toJson(printer, document)))
        throw DeviceError::printerError();
}

}  // namespace

void spoolDocument(const QString& folder, const QString& printer, const Document& document) {
    if (document.cut.isEmpty()) {
        writeDocument(folder, printer, document);
        return;
    }
    // The copies as the printer gives them: each one, then its cut.
    const Document copy{document.lines, 1, {}};
    for (int i = 0; i < std::max(1, document.copies); ++i) {
        writeDocument(folder, printer, copy);
        try {
            spoolRaw(folder, document.cut);
        } catch (const DeviceError&) {
            throw DeviceError::printerError();
        }
    }
}

void spoolRaw(const QString& folder, const QByteArray& bytes) {
    QFile file;
    int number = 0;
    if (!createNext(folder, "raw", file, number)) throw DeviceError::portUnavailable();
    if (!writeAll(file, bytes)) throw DeviceError::portIoError();
}

void spoolPdf(const QString& folder, const QByteArray& bytes) {
    QFile file;
    int number = 0;
    if (!createNext(folder, "pdf", file, number) || !writeAll(file, bytes))
        throw DeviceError::printerError();
}

void setSpoolDays(std::optional<int> days) {
    daysSet() = days;
    lastCleared().clear();
}

int spoolDays() {
    if (daysSet()) return *daysSet();
    bool ok = false;
    const int days = qEnvironmentVariableIntValue("TILLORA_SPOOL_DAYS", &ok);
    return ok ? days : kDefaultSpoolDays;
}

QList<SpoolEntry> readSpoolFolder(const QString& folder) {
    QMap<int, SpoolEntry> entries;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        const auto m = entryName().match(name);
        if (!m.hasMatch()) continue;
        const int number = m.captured(1).toInt();
        const QString ext = m.captured(2);
        const QString path = folder + QLatin1Char('/') + name;
        if (ext == QLatin1String("raw")) {
            entries[number] = SpoolEntry{number, SpoolEntry::Kind::Raw, {}, readAll(path)};
        } else if (ext == QLatin1String("pdf")) {
            entries[number] = SpoolEntry{number, SpoolEntry::Kind::Pdf, {}, readAll(path)};
        } else if (ext == QLatin1String("txt")) {
            const QString side = numbered(folder, number, "json");
            Document doc;
            if (QFile::exists(side)) {
                doc = fromJson(QJsonDocument::fromJson(readAll(side)).object());
            } else {
                QStringList lines = QString::fromUtf8(readAll(path)).split(QLatin1Char('\n'));
                if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
                for (const QString& l : lines) doc.lines.append(PrintedLine{l, {}});
            }
            entries[number] = SpoolEntry{number, SpoolEntry::Kind::Document, doc, {}};
        }
    }
    return entries.values();
}

QList<SpoolEntry> readSpool(const QString& name) {
    if (!paths::isSafePathPart(name)) return {};
    return readSpoolFolder(spoolFolder(name));
}

}  // namespace tillora::devices
