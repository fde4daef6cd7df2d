/*
 * Converts between date and time texts and Qt values in two manners. readDate and readTime are
 * lenient: they try several forms and answer with an empty optional when none fits. storedDay is
 * strict and goes by character position, and shownDate builds on it to display a stored value.
 * isBirthday goes through readDate, so it accepts whatever a member may type.
 */
#include "customers/rules/dates.h"

#include <QRegularExpression>

#include "common/locale/locale.h"

namespace tillora::customers {

std::optional<QDate> readDate(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // The first form that fits wins. The workstation's own form leads, so a text such as
    // 03/04/2026 gets its day and month in that order.
    for (const QString& form : {locale::shortDateFormat(), QStringLiteral("yyyy-MM-dd HH:mm:ss"),
                                QStringLiteral("yyyy-MM-dd"), QStringLiteral("d MMM yyyy")}) {
        // Only the form with a time contains an H. It is parsed as a whole moment, of which the
        // date is kept.
        if (form.contains(QLatin1Char('H'))) {
            const QDateTime moment = QDateTime::fromString(t, form);
            if (moment.isValid()) return moment.date();
            continue;
        }
        // Month names in English, whatever the machine's own language.
        const QDate day = form.contains(QLatin1String("MMM"))
                              ? QLocale(QLocale::English).toDate(t, form)
                              : QDate::fromString(t, form);
        if (day.isValid()) return day;
    }
    return std::nullopt;
}

std::optional<QTime> readTime(const QString& text) {
    // The optional 1899-12-30 is the date in front of a time stored alone. Seconds may be missing,
    // and the last group catches an AM or PM mark, with or without a blank before it.
    static const QRegularExpression clock(
        QStringLiteral(R"(^\s*(?:1899-12-30\s+)?(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?\s*(\S*)\s*$)"));
    const QRegularExpressionMatch m = clock.match(text);
    if (!m.hasMatch()) return std::nullopt;
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    const int second = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const QString half = m.captured(4);
    if (!half.isEmpty()) {
        const QLocale& names = locale::current().names;
        const bool am = half.compare(names.amText(), Qt::CaseInsensitive) == 0 ||
                        half.compare(QLatin1String("AM"), Qt::CaseInsensitive) == 0;
        const bool pm = half.compare(names.pmText(), Qt::CaseInsensitive) == 0 ||
                        half.compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0;
        // A mark needs a 12-hour figure, so "19:45 PM" is refused.
        if ((!am && !pm) || hour < 1 || hour > 12) return std::nullopt;
        // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives
        // 12 and 7 PM gives 19.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    const QTime time(hour, minute, second);
    // The pattern lets any two digits through; "25:00" and "10:75" are stopped here.
    if (!time.isValid()) return std::nullopt;
    return time;
}

bool isBirthday(const QString& birthday, const QDate& day) {
    if (birthday.trimmed().compare(QLatin1String("na"), Qt::CaseInsensitive) == 0) return false;
    const std::optional<QDate> born = readDate(birthday);
    // Someone born on 29 February matches on that day alone, so not in a common year.
    return born && born->day() == day.day() && born->month() == day.month();
}

QDate storedDay(const QString& stored) {
    // The length is tested first because the positions read below must exist: 10 characters for a
    // date, 19 with a time.
    if (stored.size() != 10 && stored.size() != 19) return {};
    if (stored[4] != QLatin1Char('-') || stored[7] != QLatin1Char('-')) return {};
    if (stored.size() == 19 && stored[10] != QLatin1Char(' ')) return {};
    bool yearOk = false, monthOk = false, dayOk = false;
    const QDate day(QStringView(stored).mid(0, 4).toInt(&yearOk),
                    QStringView(stored).mid(5, 2).toInt(&monthOk),
                    QStringView(stored).mid(8, 2).toInt(&dayOk));
    if (!yearOk || !monthOk || !dayOk) return {};
    // A malformed time discards the day as well, so shownDate then shows the text unchanged.
    if (stored.size() == 19) {
        bool hourOk = false, minuteOk = false, secondOk = false;
        const QTime time(QStringView(stored).mid(11, 2).toInt(&hourOk),
                         QStringView(stored).mid(14, 2).toInt(&minuteOk),
                         QStringView(stored).mid(17, 2).toInt(&secondOk));
        if (!hourOk || !minuteOk || !secondOk || !time.isValid() ||
            stored[13] != QLatin1Char(':') || stored[16] != QLatin1Char(':'))
            return {};
    }
    return day;
}

QString shownDate(const QString& stored) {
    const QDate day = storedDay(stored);
    return day.isValid() ? locale::shortDate(day) : stored;
}

}  // namespace tillora::customers
