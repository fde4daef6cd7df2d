#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

#include "common/db/database.h"

// The cash count of the end of a shift, without a screen: the denominations counted, what the
// denomination mask shows, the count's figures, and the shift's figures the count screen holds
// from its opening on.
namespace tillora::endofshift {

// One row of the count: a denomination of notes or coins and its count box.
struct Denomination {
    const char* box;  // the count box's name
    const char* caption;
    qint64 faceCents;
    int mask;    // the character of the denomination mask (1-based) that shows the row
    bool blank;  // the box opens holding a single blank
};

// The rows from top to bottom.
inline constexpr std::array<Denomination, 18> kDenominations{{
    {"fh", "500.00  NOTES  x ", 50000, 16, false},
    {"th", "200.00  NOTES  x", 20000, 15, false},
    {"hn", "100.00  NOTES  x", 10000, 14, false},
    {"fn", "  50.00 NOTES   x", 5000, 13, false},
    {"tn", "  20.00 NOTES   x", 2000, 12, false},
    {"tennote", "  10.00 NOTES   x", 1000, 11, false},
    {"fivenote", "    5.00 NOTES   x", 500, 10, true},
    {"twonote", "    2.00 notes or coins x", 200, 9, false},
    {"onenote", "  1.00 notes or coins  x ", 100, 8, false},
    {"tcoin", "2.00 coins or notes x", 200, 9, true},
    {"ocoin", "1.00 coins or notes  x", 100, 8, true},
    {"fcoin", "   0.50 COINS     x", 50, 7, true},
    {"twcoin", "   0.20 COINS     x", 20, 5, true},
    {"twentyfivecoin", "   0.25 COINS     x", 25, 6, false},
    {"tecoin", "   0.10 COINS     x", 10, 4, true},
    {"ficoin", "   0.05 COINS     x", 5, 3, true},
    {"twocoin", "   0.02 COINS     x", 2, 2, false},
    {"onecoin", "   0.01 COINS     x", 1, 1, false},
}};
inline constexpr int kCountRows = int(kDenominations.size());

// The denomination mask (setup.domistring) shows the rows of a position when its character
// there is "1"; any other character, or none in a shorter mask, hides them.
bool shownbymask(const QString& domistring, int position);

// The most notes or coins of one kind a count takes: more is a slip, whatever the drawer.
inline constexpr double kMostCounted = 999'999'999;

// What a count box holds: a count (nothing, or a plain number of 0 or more up to kMostCounted:
// a fractional count is taken as typed), or what makes it none.
enum class CountText { Count, NotANumber, Negative, TooLarge };
CountText checkcount(const QString& text);
// What the member is told of a count that is none; empty for a count.
QString countrefusal(CountText refused);

// The figures the count screen shows after each change of a count, as it writes them: two
// decimals, no thousands separator, a leading "-" when negative.
struct CountFigures {
    QString cashtotal;   // the notes and coins counted
    QString balance;     // counted minus the cash that should be in the drawer
    QString cashtotake;  // counted minus the float left for the next shift
    bool green = false;  // the balance is zero or more: the drawer is not short
};
// Each count is its box's text as checkcount takes it, in the order of kDenominations; the
// expected cash and the float left are the leading numbers of their texts, as the screen
// writes them.
CountFigures countfigures(const std::array<QString, kCountRows>& counts,
                          const QString& shouldtotaltext, const QString& floatleft);

// The shift's figures as the count screen holds them from its opening on: the first rows of
// this workstation's dailytrans, startingfloat and security, each value as plain text (its
// shortest form, no thousands separators); a value the tables lack is empty.
struct ShiftBoxes {
    QString cardtext;
    QString cashdockets;
    QString gifttext;
    QString chequetext;
    QString depcardtext;
    QString depchequetext;
    QString depcashtext;
    QString depgifttext;
    QString functext;
    QString floattext;
    QString shouldtotaltext;
    double shiftcashreceived = 0;  // the cash customers handed over; 0 without takings
};
ShiftBoxes readshiftboxes(db::Database& local);

// The settings the count screen opens with.
struct CountSettings {
    QString billprinter;
    QString cdstring;  // the drawer kick string
    QString drawprinter;
    bool cashdrawer = false;
    bool usepaygetway = false;
    QString domistring;  // the denomination mask; empty when it has no value
};
// This workstation's devices from the local setup row, the gateway and the mask from the
// shared one.
CountSettings readcountsettings(db::Database& local, db::Database& shared);

}  // namespace tillora::endofshift
