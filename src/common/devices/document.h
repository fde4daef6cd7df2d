#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tillora::devices {

// A printer font: name and size are independent, and so are bold and italic.
struct Font {
    QString name;
    double size = 10;
    bool bold = false;
    bool italic = false;

    bool operator==(const Font&) const = default;
};

// The font a printer has before a printout sets one.
inline Font defaultFont() {
    return Font{QStringLiteral("Courier New"), 10, false, false};
}

// Text of one line written in one font, starting at a column (counted from 1).
struct TextRun {
    int column = 1;
    QString text;
    Font font;

    bool operator==(const TextRun&) const = default;
};

// One printed line: its text (tab padding included) and the fonts it was written in.
struct PrintedLine {
    QString text;
    QList<TextRun> runs;

    bool operator==(const PrintedLine&) const = default;
};

// What one end of document hands to the printing system. A receipt printer that cuts gets the
// cut's raw bytes after each copy, so that every copy comes off as a printout of its own.
struct Document {
    QList<PrintedLine> lines;
    int copies = 1;
    QByteArray cut;  // empty: nothing follows a copy

    QStringList texts() const {
        QStringList out;
        for (const PrintedLine& l : lines) out << l.text;
        return out;
    }
    bool operator==(const Document&) const = default;
};

}  // namespace tillora::devices
