#include "common/devices/escpos.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace tillora::devices {

namespace {

// Code points of the bytes 0x80 to 0xFF of PC437.
constexpr char32_t kPc437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

const QHash<char32_t, char>& pc437Table() {
    static const QHash<char32_t, char> table = [] {
        QHash<char32_t, char> t;
        for (int i = 0; i < 128; ++i) t.insert(kPc437High[i], static_cast<char>(0x80 + i));
        return t;
    }();
    return table;
}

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
        out += static_cast<char>((m << 4) | m);  // width and height alike
    }
    if (want.bold != now.bold) {
        out +=
            "\x1b"
            "E";
        out += want.bold ? '\x01' : '\x00';
    }
    now = want;
}

}  // namespace

int escposMagnification(double points) {
    return std::clamp(static_cast<int>(std::lround(points / 12.0)), 1, 8);
}

QByteArray pc437Bytes(const QString& text) {
    QByteArray out;
    for (char32_t c : text.toUcs4()) {
        if (c == U'\r') continue;
        if (c < 0x20 || c == 0x7F) {
            out += '?';
        } else if (c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            out += pc437Table().value(c, '?');
        }
    }
    return out;
}

QByteArray escposDocument(const Document& document) {
    QByteArray once;
    Style now;
    for (const PrintedLine& line : document.lines) {
        for (const TextRun& run : line.runs) {
            select(once, now, run.font);
            once += pc437Bytes(run.text);
        }
        once += '\n';
    }
    select(once, now, Font{QString(), 12, false, false});  // the next document starts plain
    QByteArray out("\x1b@\x1bt", 4);
    out += '\x00';  // PC437
    for (int i = 0; i < std::max(1, document.copies); ++i) out += once;
    return out;
}

}  // namespace tillora::devices
