/*
 * Writes dates and times through patterns in the workstation's letters and turns Qt's own formats
 * into such patterns. formatPattern walks a pattern once from left to right: quoted text is
 * copied, a run of one letter becomes a field, and the length of the run picks the field's form.
 * Numbers go straight into a stack buffer, while day and month names come from a per-thread cache
 * that holds one locale at a time. fromQtPattern has to be run first on a Qt format, since the two
 * alphabets differ in h, AP, t and z.
 */
#include "common/locale/datepattern.h"

#include <QVarLengthArray>
#include <array>
#include <optional>

namespace tillora::locale {

namespace {
// `from` must lie inside the text. The result is at least 1, which keeps the scanning loops below
// moving forward.
int runLength(const QString& text, qsizetype from) {
    int n = 1;
    while (from + n < text.size() && text[from + n] == text[from]) ++n;
    return n;
}

// A pattern's text as it is written, on the stack while it is short.
using Text = QVarLengthArray<QChar, 64>;

void append(Text& out, QStringView text) {
    out.append(text.data(), text.size());
}

// The value's digits, zeros first to make up `width`, written straight into `out`.
void appendNumber(Text& out, int value, int width) {
    if (value < 0) {  // a year before the era: rare enough for the general path
        append(out, QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')));
        return;
    }
    // Ten places hold the largest int, 2147483647. The digits come out last first, so 7 with width
    // 2 stores one digit, then writes one zero and that digit: 07. The do loop gives 0 its one
    // digit, and a value longer than `width` is not cut.
    char16_t digits[10];
    int n = 0;
    do {
        digits[n++] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = n; i < width; ++i) out.append(QLatin1Char('0'));
    while (n > 0) out.append(QChar(digits[--n]));
}
// The day and month names of the last locale a thread wrote dates in, each asked of the locale
// the first time a pattern needs it: a locale looks its names up afresh on every call (the
// system's asks the system), and a list writes the same few names row after row.
class Names {
  public:
    const QString& month(const QLocale& locale, int month, bool full) {
        return name(locale, months_[full][month], [&] {
            return locale.monthName(month, full ? QLocale::LongFormat : QLocale::ShortFormat);
        });
    }
    const QString& day(const QLocale& locale, int weekday, bool full) {
        return name(locale, days_[full][weekday], [&] {
            return locale.dayName(weekday, full ? QLocale::LongFormat : QLocale::ShortFormat);
        });
    }

  private:
    template <class Ask>
    const QString& name(const QLocale& locale, std::optional<QString>& slot, Ask ask) {
        // `slot` refers into this object's own arrays, so it stays valid through the assignment
        // and is then empty, to be filled from the new locale. A returned reference keeps its text
        // only until a call with another locale.
        if (locale != locale_) {
            *this = Names();
            locale_ = locale;
        }
        if (!slot) slot = ask();
        return *slot;
    }

    QLocale locale_ = QLocale::c();
    std::array<std::array<std::optional<QString>, 13>, 2> months_;  // month 0: an invalid date's
    std::array<std::array<std::optional<QString>, 8>, 2> days_;
};

Names& knownNames() {
    thread_local Names known;
    return known;
}
}  // namespace

QString formatPattern(const QDateTime& moment, const QString& pattern, const QLocale& names) {
    return formatPattern(moment.date(), moment.time(), pattern, names);
}

QString formatPattern(QDate date, QTime time, const QString& pattern, const QLocale& names) {
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    Names& known = knownNames();
    Text out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\'')) {
            if (i + 1 < pattern.size() && pattern[i + 1] == QLatin1Char('\'')) {
                out.append(c);
                i += 2;
                continue;
            }
            // Inside quotes a doubled quote gives one quote: i++ passes the first and the loop
            // passes the second. A single quote ends the text; without a closing one the text runs
            // to the pattern's end.
            for (++i; i < pattern.size(); ++i) {
                if (pattern[i] != QLatin1Char('\'')) {
                    out.append(pattern[i]);
                } else if (i + 1 < pattern.size() && pattern[i + 1] == QLatin1Char('\'')) {
                    out.append(pattern[i++]);
                } else {
                    break;
                }
            }
            ++i;
            continue;
        }
        const int run = runLength(pattern, i);
        i += run;
        switch (c.unicode()) {
            case 'd':
                if (run <= 2)
                    appendNumber(out, day, run);
                else
                    append(out, known.day(names, date.dayOfWeek(), run > 3));
                break;
            case 'M':
                if (run <= 2)
                    appendNumber(out, month, run);
                else
                    append(out, known.month(names, month, run > 3));
                break;
            case 'y':
                // The year 2005 gives 5 for y, 05 for yy and 2005 for three or more letters.
                if (run == 1)
                    appendNumber(out, year % 100, 1);
                else if (run == 2)
                    appendNumber(out, year % 100, 2);
                else
                    appendNumber(out, year, 4);
                break;
            case 'h': {
                // Hours 0 and 12 both leave 0 here and are written as 12; 13 becomes 1.
                const int h = time.hour() % 12;
                appendNumber(out, h == 0 ? 12 : h, run >= 2 ? 2 : 1);
                break;
            }
            case 'H':
                appendNumber(out, time.hour(), run >= 2 ? 2 : 1);
                break;
            case 'm':
                appendNumber(out, time.minute(), run >= 2 ? 2 : 1);
                break;
            case 's':
                appendNumber(out, time.second(), run >= 2 ? 2 : 1);
                break;
            case 't': {
                const QString marker = time.hour() < 12 ? names.amText() : names.pmText();
                append(out, run == 1 ? QStringView(marker).left(1) : QStringView(marker));
                break;
            }
            case 'g':
                break;
            default:
                for (int k = 0; k < run; ++k) out.append(c);
        }
    }
    return QString(out.constData(), out.size());
}

QString fromQtPattern(const QString& qtPattern) {
    // Qt's h is a 12-hour hour only beside an AM/PM marker.
    bool twelveHour = false;
    bool quoted = false;
    // The whole format is scanned first, since the marker can follow the hour it changes: h:mm AP
    // keeps its h, while h:mm becomes H:mm.
    for (QChar c : qtPattern) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('A') || c == QLatin1Char('a')))
            twelveHour = true;
    }
    QString out;
    qsizetype i = 0;
    while (i < qtPattern.size()) {
        const QChar c = qtPattern[i];
        if (c == QLatin1Char('\'')) {
            const qsizetype end = qtPattern.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype stop = end < 0 ? qtPattern.size() : end + 1;
            out += qtPattern.mid(i, stop - i);
            i = stop;
            continue;
        }
        const int run = runLength(qtPattern, i);
        switch (c.unicode()) {
            case 'A':
            case 'a':
                out += QStringLiteral("tt");
                // AP is two different letters, which the run does not cover, so i is moved here
                // and the continue skips the step by `run` below.
                i += (i + 1 < qtPattern.size() && qtPattern[i + 1].toLower() == QLatin1Char('p'))
                         ? 2
                         : 1;
                continue;
            // The time zone goes along with the blanks before it: h:mm:ss AP t gives h:mm:ss tt.
            case 't':
                while (out.endsWith(QLatin1Char(' '))) out.chop(1);
                break;
            // Milliseconds take their separator with them: HH:mm:ss.zzz gives HH:mm:ss.
            case 'z':
                if (out.endsWith(QLatin1Char('.')) || out.endsWith(QLatin1Char(','))) out.chop(1);
                break;
            case 'h':
                out += QString(run, twelveHour ? QLatin1Char('h') : QLatin1Char('H'));
                break;
            default:
                out += QString(run, c);
        }
        i += run;
    }
    return out.trimmed();
}

}  // namespace tillora::locale
