/*
 * Turns a document into ESC/POS bytes by building one copy and repeating it. A running Style
 * tracks what the printer was last told, so a command goes out only where size or boldness
 * changes. The copy has to start and end plain, because the same bytes serve for each repetition.
 */
#include "common/devices/escpos.h"

#include <algorithm>
#include <cmath>

namespace tillora::devices {

namespace {

// The printer's state as the bytes so far have set it.
struct Style {
    int magnification = 1;
    bool bold = false;
};

void select(QByteArray& out, Style& now, const Font& font) {
    const Style want{escposMagnification(font.size), font.bold};
    if (want.magnification != now.magnification) {
        const int m = want.magnification - 1;
        out += "\x1d!";
        // High nibble width, low nibble height, each one less than the factor: 24 points give m =
        // 1 and the byte 0x11.
        out += static_cast<char>((m << 4) | m);  // width and height alike
    }
    if (want.bold != now.bold) {
        // Two literals, because E directly after \x1b would be read as another hex digit.
        out +=
            "\x1b"
            "E";
        out += want.bold ? '\x01' : '\x00';
    }
    now = want;
}

}  // namespace

int escposMagnification(double points) {
    // 10 points round to 1, 18 points to 2.
    return std::clamp(static_cast<int>(std::lround(points / 12.0)), 1, 8);
}

QByteArray escposDocument(const Document& document, CodePage page) {
    QByteArray once;
    Style now;
    for (const PrintedLine& line : document.lines) {
        for (const TextRun& run : line.runs) {
            select(once, now, run.font);
            once += codePageBytes(run.text, page);
        }
        once += '\n';
    }
    select(once, now, Font{QString(), 12, false, false});  // the next document starts plain
    const QByteArray table = QByteArray("\x1bt", 2) + static_cast<char>(page);
    QByteArray out = QByteArray("\x1b@", 2) + table;
    for (int i = 0; i < std::max(1, document.copies); ++i) {
        if (i > 0 && !document.cut.isEmpty()) out += table;
        out += once + document.cut;
    }
    return out;
}

}  // namespace tillora::devices
