#include "common/devices/codepage.h"

#include <QHash>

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

// Code points of the bytes 0x80 to 0xFF of PC858: PC850 with the euro at 0xD5.
constexpr char32_t kPc858High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x20AC, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// Code points of the bytes 0x80 to 0x9F of WPC1252 (0: no character); from 0xA0 on, a byte is
// its own code point.
constexpr char32_t kWpc1252Low[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

using Table = QHash<char32_t, char>;

Table tableOf(const char32_t* high, int size) {
    Table t;
    for (int i = 0; i < size; ++i)
        if (high[i] != 0) t.insert(high[i], static_cast<char>(0x80 + i));
    return t;
}

const Table& table(CodePage page) {
    static const Table pc437 = tableOf(kPc437High, 128);
    static const Table pc858 = tableOf(kPc858High, 128);
    static const Table wpc1252 = [] {
        Table t = tableOf(kWpc1252Low, 32);
        for (char32_t c = 0xA0; c <= 0xFF; ++c) t.insert(c, static_cast<char>(c));
        return t;
    }();
    switch (page) {
        case CodePage::Pc858:
            return pc858;
        case CodePage::Wpc1252:
            return wpc1252;
        case CodePage::Pc437:
            break;
    }
    return pc437;
}

// The plain form of a character a code page lacks; empty when it has none. A currency sign
// prints as its currency's code, a letter as its own letter without its marks.
QByteArray plainForm(char32_t c) {
    switch (c) {
        case 0x20AC:  // euro
            return "EUR";
        case 0x20B9:  // rupee
            return "INR";
        case 0x20BD:  // rouble
            return "RUB";
        case 0x20BA:  // lira
            return "TRY";
        case 0x20B4:  // hryvnia
            return "UAH";
        case 0x20AA:  // shekel
            return "ILS";
        case 0x20A9:  // won
            return "KRW";
        case 0x20AB:  // dong
            return "VND";
        case 0x20B1:  // peso
            return "PHP";
        case 0x20A6:  // naira
            return "NGN";
        case 0x0E3F:  // baht
            return "THB";
        case 0x0141:  // L with stroke
            return "L";
        case 0x0142:
            return "l";
        case 0x0110:  // D with stroke
            return "D";
        case 0x0111:
            return "d";
        case 0x00D8:  // O with stroke
            return "O";
        case 0x00F8:
            return "o";
        case 0x00DF:  // sharp s
            return "ss";
        case 0x0152:  // ligatures
            return "OE";
        case 0x0153:
            return "oe";
        case 0x00C6:
            return "AE";
        case 0x00E6:
            return "ae";
        case 0x0131:  // dotless i
            return "i";
        case 0x2018:  // left single quotation mark
        case 0x2019:  // right single quotation mark, the apostrophe
            return "'";
        case 0x201C:  // left double quotation mark
        case 0x201D:  // right double quotation mark
            return "\"";
        case 0x2013:  // en dash
        case 0x2014:  // em dash
            return "-";
        case 0x2026:  // ellipsis
            return "...";
        case 0x00A0:  // non-breaking space
            return " ";
        default:
            return QByteArray();
    }
}

// A letter with marks the code page lacks, as its letter without them ("r" for "ř"); empty when
// it is no such letter or the page lacks the letter too.
QByteArray baseLetter(char32_t c, const Table& t) {
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
    if (decomposed.size() < 2) return QByteArray();
    const char32_t letter = decomposed.at(0).unicode();
    if (letter >= 0x20 && letter < 0x7F) return QByteArray(1, static_cast<char>(letter));
    if (const auto hit = t.constFind(letter); hit != t.constEnd()) return QByteArray(1, *hit);
    return QByteArray();
}

CodePageSource& source() {
    static CodePageSource s;
    return s;
}

}  // namespace

CodePage codePageNumbered(int number) {
    switch (number) {
        case static_cast<int>(CodePage::Wpc1252):
            return CodePage::Wpc1252;
        case static_cast<int>(CodePage::Pc858):
            return CodePage::Pc858;
        default:
            return CodePage::Pc437;
    }
}

QByteArray codePageBytes(const QString& text, CodePage page) {
    const Table& t = table(page);
    QByteArray out;
    for (char32_t c : text.toUcs4()) {
        if (c == U'\r') continue;
        if (c < 0x20 || c == 0x7F) {  // a control character
            out += '?';
            continue;
        }
        if (c < 0x7F) {
            out += static_cast<char>(c);
        } else if (const auto hit = t.constFind(c); hit != t.constEnd()) {
            out += *hit;
        } else if (const QByteArray plain = plainForm(c); !plain.isEmpty()) {
            out += plain;
        } else if (const QByteArray base = baseLetter(c, t); !base.isEmpty()) {
            out += base;
        } else {
            out += '?';
        }
    }
    return out;
}

void setCodePageSource(CodePageSource s) {
    source() = std::move(s);
}

CodePage codePageOf(const QString& deviceName) {
    if (!source()) return CodePage::Pc437;
    try {
        return codePageNumbered(source()(deviceName));
    } catch (const std::exception&) {
        return CodePage::Pc437;  // settings that cannot be read keep the printer's first table
    }
}

}  // namespace tillora::devices
