#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <initializer_list>

#include "common/db/database.h"
#include "common/db/recordset.h"
#include "common/format/typed.h"

namespace tillora::test {

// What a careless or hostile member may type into a box: nothing, blanks, signs, exponents, the
// words of a double that is no number, letters after digits, thousands separators, a percent
// sign, fragments of SQL, a text of 300 characters, a huge number, control characters and a digit
// of another script.
inline QStringList hostileValues() {
    return {QString(),
            QStringLiteral("  "),
            QStringLiteral("-5"),
            QStringLiteral("0"),
            QStringLiteral("1e308"),
            QStringLiteral("NaN"),
            QStringLiteral("12abc"),
            QStringLiteral("1,000"),
            QStringLiteral("100%"),
            QStringLiteral("5 OR 1=1"),
            QStringLiteral("'"),
            QStringLiteral("1; DROP TABLE stock"),
            QString(300, QLatin1Char('x')),
            QString(300, QLatin1Char('9')),
            QStringLiteral("5\t"),
            QStringLiteral("\x1b") + QStringLiteral("5"),
            QString(QChar(0x0665)),
            QStringLiteral("-0.01")};
}

// The hostile values but those a box takes as they should be taken.
inline QStringList hostileValuesBut(std::initializer_list<const char*> taken) {
    QStringList values = hostileValues();
    for (const char* t : taken) values.removeAll(QString::fromUtf8(t));
    return values;
}

// The names a name box refuses: nothing, blanks and control characters.
inline QStringList hostileNames() {
    return {QString(),
            QStringLiteral("   "),
            QStringLiteral("Fresh\tFoods"),
            QStringLiteral("Fresh Foods\n"),
            QStringLiteral("\x1b[2J"),
            QStringLiteral("Bun") + QChar(0x85)};
}

// A value a test prints: control characters spelt out.
inline std::string shown(const QString& value) {
    QString out;
    for (QChar c : value)
        out += c.category() == QChar::Other_Control
                   ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                   : QString(c);
    return (out.size() > 40 ? out.left(20) + QStringLiteral("...(") +
                                  QString::number(value.size()) + QStringLiteral(")")
                            : out)
        .toStdString();
}

// Types into a box as a member would, after emptying it. A text holding a control character,
// which no key of a keyboard types into a box, or a letter beyond the keys of the test's
// keyboard, comes as a scanner, a paste or an input method puts it there.
inline void enter(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    bool keyed = true;
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) keyed = false;
    if (keyed)
        QTest::keyClicks(box, text);
    else
        box->insert(text);
}
inline void enter(QComboBox* box, const QString& text) {
    enter(box->lineEdit(), text);
}

// Everything a database holds: its schema and every row of every table, one text, so that a
// test sees that nothing was written.
inline QString contents(const db::Database& db) {
    QStringList out;
    QStringList tables;
    for (db::Recordset r = db::Recordset::select(
             db, QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"));
         !r.eof(); r.moveNext()) {
        out << r.text("type") + QLatin1Char('|') + r.text("name") + QLatin1Char('|') +
                   r.text("sql");
        if (r.text("type") == QLatin1String("table") &&
            !r.text("name").startsWith(QLatin1String("sqlite_")))
            tables << r.text("name");
    }
    for (const QString& table : tables) {
        db::Recordset r = db::Recordset::select(
            db, QStringLiteral("SELECT * FROM \"") + table + QStringLiteral("\" ORDER BY rowid"));
        const QStringList fields = r.fieldNames();
        for (; !r.eof(); r.moveNext()) {
            QStringList cells;
            for (const QString& f : fields) {
                const QVariant v = r.value(f);
                cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            }
            out << table + QLatin1Char(':') + cells.join(QLatin1Char('|'));
        }
    }
    return out.join(QLatin1Char('\n'));
}

}  // namespace tillora::test
