#pragma once

#include <QString>

namespace tillora::devices {

// One item of a print statement: a text, a number or a move to a column.
struct PrintItem {
    enum class Kind { Text, Number, Tab };

    // Implicit, so that a text stands as itself in a print list: print({"Date:", date}).
    PrintItem(const QString& value) : kind(Kind::Text), text(value) {}
    PrintItem(const char* value) : kind(Kind::Text), text(QString::fromUtf8(value)) {}

    static PrintItem numberItem(double value);
    static PrintItem tabItem(int column);

    Kind kind;
    QString text;
    double number = 0;
    int column = 0;
};

inline PrintItem number(double value) {
    return PrintItem::numberItem(value);
}
inline PrintItem tab(int column) {
    return PrintItem::tabItem(column);
}

// A number in its general form: the shortest decimal of at most 15 significant digits,
// never an exponent, a zero before the point ("0.5", "-3", "1250").
QString generalNumber(double value);

// A number as a print item writes it: the sign's place (a blank when not negative),
// the general form, one trailing blank (" 10 ", "-3 ", " 0.5 ").
QString numberItemText(double value);

}  // namespace tillora::devices
