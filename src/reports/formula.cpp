/*
 * Parses a selection formula from left to right into conditions and a caption. selectionOf() makes
 * a Reader for one formula; read() takes one term after another, joined by "and", and each term is
 * a field, an operator and a value. The small readers share the position at_, which only moves
 * forward. Whatever does not fit ends in refuse(), whose DbError leaves the whole parse, so a
 * caller gets a complete Selection or none.
 */
#include "reports/formula.h"

#include <QRegularExpression>

#include "common/db/dberror.h"
#include "common/locale/locale.h"

namespace tillora::reports {

namespace {

[[noreturn]] void refuse(const QString& formula, const QString& why) {
    throw db::DbError(db::err::kPunctuation, QStringLiteral("The selection formula ") + formula +
                                                 QStringLiteral(" can not be used: ") + why);
}

// The tables a definition's query reads, by the names after FROM and JOIN.
QStringList tablesOf(const Definition& d) {
    // A bracket after FROM is no name, but the search goes on inside it: the query of custbalance
    // gives loyalty and custtrans. Aliases are not collected, so a formula has to use the table's
    // full name.
    static const QRegularExpression from(
        QStringLiteral("\\b(?:FROM|JOIN)\\s+\"?([A-Za-z_][A-Za-z0-9_]*)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList tables;
    for (auto it = from.globalMatch(d.query); it.hasNext();) tables << it.next().captured(1);
    return tables;
}

// Keeps references to the definition and the formula, so it must not outlive them; selectionOf()
// uses it within one expression. The helpers skip blanks first and then move at_ past what they
// matched.
class Reader {
  public:
    Reader(const Definition& d, const QString& formula) : d_(d), text_(formula) {}

    Selection read() {
        Selection s;
        QStringList captions;
        // The loop runs at least once, so an empty formula is refused for its missing brace rather
        // than read as no condition.
        do {
            const Condition c = term();
            captions << caption(c);
            s.conditions << c;
        } while (keyword(u"and"));
        blanks();
        // Text left over is an error: ignoring it would print the report with part of its filter
        // dropped.
        if (at_ < text_.size()) fail(QStringLiteral("unexpected text at ") + text_.mid(at_));
        s.caption = captions.join(QStringLiteral(", "));
        return s;
    }

  private:
    [[noreturn]] void fail(const QString& why) const { refuse(text_, why); }

    void blanks() {
        while (at_ < text_.size() && text_.at(at_).isSpace()) ++at_;
    }
    bool symbol(QStringView s) {
        blanks();
        if (!QStringView(text_).mid(at_).startsWith(s)) return false;
        at_ += s.size();
        return true;
    }
    void expect(QStringView s) {
        if (!symbol(s)) fail(QStringLiteral("\"") + s.toString() + QStringLiteral("\" expected"));
    }
    // A word of letters, compared without case, that is not the start of a longer word.
    bool keyword(QStringView word) {
        blanks();
        const QStringView rest = QStringView(text_).mid(at_);
        if (!rest.startsWith(word, Qt::CaseInsensitive)) return false;
        // Without this test "in" would match the start of "int" and leave the "t" behind to
        // confuse the next reader.
        if (rest.size() > word.size() && rest.at(word.size()).isLetterOrNumber()) return false;
        at_ += word.size();
        return true;
    }
    QString name() {
        blanks();
        const qsizetype start = at_;
        while (at_ < text_.size() &&
               (text_.at(at_).isLetterOrNumber() || text_.at(at_) == QLatin1Char('_')))
            ++at_;
        if (at_ == start) fail(QStringLiteral("a name expected"));
        return text_.mid(start, at_ - start);
    }
    // Digits only, without a sign. A number too large for int comes back from toInt() as 0, which
    // date() then refuses, as no year, month or day is 0.
    int whole() {
        blanks();
        const qsizetype start = at_;
        while (at_ < text_.size() && text_.at(at_).isDigit()) ++at_;
        if (at_ == start) fail(QStringLiteral("a number expected"));
        return text_.mid(start, at_ - start).toInt();
    }

    // The table's name serves just for the check against the query, without letter case; the
    // condition carries the field's name alone.
    QString field() {
        expect(u"{");
        const QString table = name();
        expect(u".");
        QString f = name();
        expect(u"}");
        const QStringList tables = tablesOf(d_);
        if (!std::any_of(tables.begin(), tables.end(), [&](const QString& t) {
                return t.compare(table, Qt::CaseInsensitive) == 0;
            }))
            fail(QStringLiteral("the report ") + d_.file + QStringLiteral(" reads no table ") +
                 table);
        return f;
    }
    QDate date() {
        if (!keyword(u"Date")) fail(QStringLiteral("Date expected"));
        expect(u"(");
        const int y = whole();
        expect(u",");
        const int m = whole();
        expect(u",");
        const int day = whole();
        expect(u")");
        const QDate result(y, m, day);
        // QDate does the check of the calendar, so Date(2023, 2, 30) is refused here and not moved
        // into March.
        if (!result.isValid()) fail(QStringLiteral("no such day"));
        return result;
    }
    // Gives a text for a quoted value, a whole number for 12 and a double for 12.5, so that the
    // bound parameter has the type the formula wrote.
    QVariant value() {
        blanks();
        if (at_ < text_.size() && text_.at(at_) == QLatin1Char('\'')) {
            QString s;
            for (++at_;; ++at_) {
                if (at_ >= text_.size()) fail(QStringLiteral("a text without its closing quote"));
                if (text_.at(at_) == QLatin1Char('\'')) {
                    // Two quotes in a row stand for one within the text: 'O''Brien' gives O'Brien.
                    // The step here passes the first of them and the loop's own step the second.
                    if (at_ + 1 < text_.size() && text_.at(at_ + 1) == QLatin1Char('\'')) {
                        s += QLatin1Char('\'');
                        ++at_;
                        continue;
                    }
                    ++at_;
                    return s;
                }
                s += text_.at(at_);
            }
        }
        // \G ties the match to at_; without it the search could skip over unreadable text to a
        // number further on.
        static const QRegularExpression number(QStringLiteral("\\G-?[0-9]+(\\.[0-9]+)?"));
        const QRegularExpressionMatch m = number.match(text_, at_);
        if (!m.hasMatch()) fail(QStringLiteral("a value expected"));
        at_ += m.capturedLength();
        if (m.captured(1).isEmpty()) return m.captured(0).toLongLong();
        return m.captured(0).toDouble();
    }

    Condition term() {
        Condition c;
        c.field = field();
        // Both ends are stored as ISO texts: Date(2024, 3, 1) to Date(2024, 3, 7) gives 2024-03-01
        // in value and 2024-03-07 in last.
        if (keyword(u"in")) {
            c.op = Condition::Op::DayRange;
            c.value = date().toString(Qt::ISODate);
            if (!keyword(u"to")) fail(QStringLiteral("to expected"));
            c.last = date().toString(Qt::ISODate);
            return c;
        }
        // The first match wins, so the operators of two characters have to stand before those of
        // one. With "<" first, "<=" would be cut in half and its "=" taken for the start of the
        // value.
        static const std::pair<QStringView, Condition::Op> ops[] = {
            {u"<>", Condition::Op::NotEqual},
            {u"<=", Condition::Op::LessOrEqual},
            {u">=", Condition::Op::GreaterOrEqual},
            {u"=", Condition::Op::Equal},
            {u"<", Condition::Op::Less},
            {u">", Condition::Op::Greater},
        };
        bool found = false;
        for (const auto& [s, op] : ops)
            if (symbol(s)) {
                c.op = op;
                found = true;
                break;
            }
        if (!found) fail(QStringLiteral("a comparison expected"));
        blanks();
        // Looks ahead without moving at_, since date() reads the word itself. A quoted text starts
        // with its quote and can not be mistaken for a day.
        if (QStringView(text_).mid(at_).startsWith(u"Date", Qt::CaseInsensitive)) {
            if (c.op != Condition::Op::Equal) fail(QStringLiteral("a day compares by = alone"));
            // A day matches whatever time of day is stored with it.
            c.op = Condition::Op::DayRange;
            c.value = date().toString(Qt::ISODate);
            c.last = c.value;
            return c;
        }
        c.value = value();
        return c;
    }

    // Says the value without its field or operator, so {t.f} <= 0 gives "0". A range whose two
    // ends agree is shown as one day.
    static QString caption(const Condition& c) {
        if (c.op != Condition::Op::DayRange) return c.value.toString();
        const QDate first = QDate::fromString(c.value.toString(), Qt::ISODate);
        const QDate last = QDate::fromString(c.last.toString(), Qt::ISODate);
        if (first == last) return locale::shortDate(first);
        return locale::shortDate(first) + QStringLiteral(" to ") + locale::shortDate(last);
    }

    const Definition& d_;
    const QString& text_;
    qsizetype at_ = 0;
};

}  // namespace

Selection selectionOf(const Definition& definition, const QString& formula) {
    return Reader(definition, formula).read();
}

}  // namespace tillora::reports
