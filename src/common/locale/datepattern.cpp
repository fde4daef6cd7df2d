#include "common/locale/datepattern.h"

namespace tillora::locale {

namespace {
int runLength(const QString& text, qsizetype from) {
    int n = 1;
    while (from + n < text.size() && text[from + n] == text[from]) ++n;
    return n;
}

QString number(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}
}  // namespace

QString formatPattern(const QDateTime& moment, const QString& pattern, const QLocale& names) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\'')) {
            if (i + 1 < pattern.size() && pattern[i + 1] == QLatin1Char('\'')) {
                out += c;
                i += 2;
                continue;
            }
            for (++i; i < pattern.size(); ++i) {
                if (pattern[i] != QLatin1Char('\'')) {
                    out += pattern[i];
                } else if (i + 1 < pattern.size() && pattern[i + 1] == QLatin1Char('\'')) {
                    out += pattern[i++];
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
                    out += number(date.day(), run);
                else
                    out += names.dayName(date.dayOfWeek(),
                                         run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
                break;
            case 'M':
                if (run <= 2)
                    out += number(date.month(), run);
                else
                    out += names.monthName(date.month(),
                                           run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
                break;
            case 'y':
                if (run == 1)
                    out += QString::number(date.year() % 100);
                else if (run == 2)
                    out += number(date.year() % 100, 2);
                else
                    out += number(date.year(), 4);
                break;
            case 'h': {
                const int h = time.hour() % 12;
                out += number(h == 0 ? 12 : h, run >= 2 ? 2 : 1);
                break;
            }
            case 'H':
                out += number(time.hour(), run >= 2 ? 2 : 1);
                break;
            case 'm':
                out += number(time.minute(), run >= 2 ? 2 : 1);
                break;
            case 's':
                out += number(time.second(), run >= 2 ? 2 : 1);
                break;
            case 't': {
                const QString marker = time.hour() < 12 ? names.amText() : names.pmText();
                out += run == 1 ? marker.left(1) : marker;
                break;
            }
            case 'g':
                break;
            default:
                out += QString(run, c);
        }
    }
    return out;
}

QString fromQtPattern(const QString& qtPattern) {
    // Qt's h is a 12-hour hour only beside an AM/PM marker.
    bool twelveHour = false;
    bool quoted = false;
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
                i += (i + 1 < qtPattern.size() && qtPattern[i + 1].toLower() == QLatin1Char('p'))
                         ? 2
                         : 1;
                continue;
            case 't':
                while (out.endsWith(QLatin1Char(' '))) out.chop(1);
                break;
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
