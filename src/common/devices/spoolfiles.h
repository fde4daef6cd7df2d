#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "common/devices/document.h"

namespace tillora::devices {

// The files of a spool folder. Everything that reaches a spool printer becomes the next
// numbered file, so the numbers give the order the device would have received it in:
//
//   000001.txt   an ended document: its lines as printed, each followed by a line feed
//                (UTF-8; a carriage return printed inside a text stays in the line).
//   000001.json  beside it, the same document with its copy count and the fonts of each
//                line:  {"printer": "bill", "copies": 2, "lines": [{"runs": [{"column": 1,
//                "text": "Order to Printer:", "font": "fonta10", "size": 12, "bold": false,
//                "italic": false}]}]}   An empty line has no runs.
//   000002.raw   a raw port write: exactly the bytes written; also the cut that follows each
//                copy of a document that is cut, each copy being then a document of its own.
//   000003.pdf   a page printer's document (a report) as a PDF file.
//
// Numbers have six digits or more and are never reused while the folder holds files.
//
// A folder keeps the printouts of its last days (spoolDays): at its first printout of each hour,
// the printouts written before them are removed, the oldest numbers first and the newest never,
// so that a till left running for weeks keeps its folders to a bound.

// Writes an ended document as the next numbered file of `folder`, a document that is cut as each
// copy followed by its cut; throws 482.
void spoolDocument(const QString& folder, const QString& printer, const Document& document);

// Writes raw bytes as the next numbered file of `folder`; throws the port errors.
void spoolRaw(const QString& folder, const QByteArray& bytes);

// Writes a PDF file's bytes as the next numbered file of `folder`; throws 482.
void spoolPdf(const QString& folder, const QByteArray& bytes);

// The days of printouts a spool folder keeps: as set, else as TILLORA_SPOOL_DAYS says, else 7;
// 0 or less keeps every printout. Once set, each folder is cleared at its next printout.
void setSpoolDays(std::optional<int> days);
int spoolDays();

struct SpoolEntry {
    enum class Kind { Document, Raw, Pdf };
    int number = 0;
    Kind kind = Kind::Document;
    Document document;  // a document
    QByteArray bytes;   // a raw write, a PDF file
};

// The entries of a spool folder in order.
QList<SpoolEntry> readSpoolFolder(const QString& folder);

// The entries of the spool printer `name` of the current product folder.
QList<SpoolEntry> readSpool(const QString& name);

}  // namespace tillora::devices
