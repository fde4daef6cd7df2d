#pragma once

#include <QString>
#include <QVariant>
#include <QVector>
#include <array>
#include <optional>

#include "bill/amounts.h"
#include "bill/line.h"
#include "bill/totals.h"

namespace tillora::db {
class Database;
}

namespace tillora::bill {

// The header of an open bill (its tables row).
struct Header {
    QString tableId;
    QVariant time;  // as stored: the time of day of the last save
    QVariant date;
    double guests = 0;
    QString server;
    QString billno;  // may be empty until the bill has a number
    bool printed = false;
    bool paid = false;
    double discount = 0;    // Discount%: the percentage
    double discountpp = 0;  // the order screen's per-guest discount box
    double rowdiv = 1;      // the line number of the last divider
    double perpeop = 0;     // the guests the discount is given for
    double customernr = 0;  // the loyalty customer; 0 = none
    QString customerpref;
};

// A line to put on the bill, as the order screen builds it from an item slot.
struct NewLine {
    QString text;  // itemname
    QString origin;
    Money price;  // the unit price
    std::array<QString, 4> taxnames;
    std::array<double, 4> rates{};  // a tax without a rate above 0 has no value
    QString category;
    QString printer;  // the first order printer
    QString printer2;
    QString printerfont;
    bool ownLine = false;  // a special line or an item sold by weight: never one more unit
};

// Where a new line went.
struct AddedLine {
    double recordid = 0;
    bool raised = false;  // one more unit of a line already on the bill
};

// The business's settings the totals follow.
struct TotalsSettings {
    TaxMode mode = TaxMode::Parallel;
    Money genTaxFree;  // 0 = rule off
    Money mealTaxFree;
    Money softTaxFree;
    int roundingCents = 1;  // the smallest coin; 0 counts as 1
};

// The open bill of one table: its header, its lines in the bill's order and its totals,
// stored in the shared database. It shows nothing and asks nothing: it returns what it found
// and did, and a screen turns that into its messages. Database failures are db::DbError.
class OpenBill {
  public:
    OpenBill() = default;
    explicit OpenBill(const QString& tableId);

    // The stored header of `tableId` (blanks around it do not count), if it has one.
    static std::optional<Header> readHeader(const db::Database& shared, const QString& tableId);
    // The bill of `tableId` as stored: its header, when it has one, and its lines.
    static OpenBill read(const db::Database& shared, const QString& tableId);

    const QString& tableId() const { return header_.tableId; }
    const Header& header() const { return header_; }
    // The header as a screen holds it; the lines of another table are let go.
    void setHeader(const Header& header);
    // Writes the header: the row of the table id, whatever its letter case, or a new one, in
    // one step; the time and date of the save are now.
    void save(db::Database& shared);

    // The lines, by origin, then line number, then as written.
    const QVector<Line>& lines() const { return lines_; }
    // The line at `index` of that order, or none.
    const Line* line(int index) const;
    // The place of the line stored as `rowid` in lines(), or -1.
    int indexOf(qlonglong rowid) const;
    // Reads the lines of the table again.
    void readLines(const db::Database& shared);

    // Puts `line` on the bill: one more unit of the first line of its text numbered from the
    // last divider on (header().rowdiv), unless it is a line of its own, or a new line after
    // the highest, whole-numbered, under the beverages header when it is the bill's first drink.
    // Its total and four taxes follow its quantity; a marker line counts as sent. The header
    // row is stamped with the time and the divider. The lines are not read again.
    AddedLine addLine(db::Database& shared, const NewLine& line, TaxMode mode);

    // Takes `units` off the line numbered `recordid` and, when that is a whole number, off each
    // of its modifier lines (numbered up to recordid + 0.9), whatever their own quantities: a
    // line left with nothing goes, the others keep their figures in step and never more units
    // sent than they hold. The lines are read again.
    void takeUnitsOff(db::Database& shared, double recordid, double units, TaxMode mode);

    // One unit off the first line written with the text `itemname`, to be given free: the
    // line goes when that was its last unit, otherwise its figures follow. False when the bill
    // holds no such line.
    bool takeOneOff(db::Database& shared, const QString& itemname, TaxMode mode);

    // An "On Bill" surcharge line ("#Delivery Surcharge#" and the like) of `amount`: never
    // taxed, never on an order ticket, and once a bill, whatever its total shows. True when
    // it was added.
    bool addSurcharge(db::Database& shared, const QString& marker, Money amount);
    // The header lines of a new home-delivery bill for `customer`, at the top of the bill:
    // a line of tildes, the name in capitals between "####" marks, the birthday greeting when
    // it is the customer's day, and "Welcome".
    void addDeliveryHeader(db::Database& shared, const QString& customer, bool birthday);
    // The same lines for a loyalty member put on the bill, the name as the member's record
    // spells it; they carry no line number, which puts them first among the bill's lines.
    void addCustomerHeader(db::Database& shared, const QString& cname, bool birthday);
    // The last divider's line number (1 when the bill has none) becomes the bill's rowdiv,
    // kept in its header row.
    double markLastDivider(db::Database& shared);
    // Deletes every line of the bill and its header.
    void discard(db::Database& shared);

    // The bill has split bills: numbered with its bill number, a colon and a sequence number.
    bool hasSplitBills(const db::Database& shared) const;

    // >>> the bill and its table (bill/billtable.cpp)
    enum class Move { Moved, TargetInUse };
    // Moves the bill to the table `target` in one step: its header, its lines, the modifiers
    // chosen on them and its split bills take the target's id; nothing is copied, so the bill
    // keeps its number and its printed and paid state. A target that has a header or a line
    // of its own, this table itself or no id at all is in use, and nothing changes. On a move
    // this bill is the target's as stored.
    Move moveTo(db::Database& shared, const QString& target);
    // Deletes a bill that is done with, in one step: its header, its lines, the delivery record
    // of a take-away or delivery bill and its split bills. False, deleting nothing, when the
    // table has no header.
    bool clearPaid(db::Database& shared);
    // Deletes an unpaid bill in one step: its lines, its header and its split bills. False,
    // deleting nothing, when a payment is recorded against it: the header paid, a split bill
    // of it paid, or the payment line a paid split bill leaves on it.
    bool voidUnpaid(db::Database& shared);
    // The units of the bill's lines already sent to kitchen or bar.
    double unitsSent(const db::Database& shared) const;
    // <<< the bill and its table

    // A discount of `percent` for every guest at the table; none given per guest.
    void giveDiscount(double percent);
    void reverseDiscount();
    // A percentage a discount can take: a share of the bill, more than nothing and not more
    // than all of it.
    static bool isDiscountShare(double percent);

    // The quantity keypad's new quantity for the line numbered `recordid` whose text is
    // `itemname`: its line total at the unit price the bill shows and its four taxes are
    // stored with it; the units sent stay as they are. The line as stored now, or none when
    // the bill holds no such line.
    std::optional<Line> setKeyedQuantity(db::Database& shared, double recordid,
                                         const QString& itemname, double qty, TaxMode mode);

    // The plain sum of the stored line totals.
    Money plainSum() const;
    // Each of the four taxes summed over the lines, an empty value counting 0.
    std::array<Money, 4> taxSums() const;
    // The printer of the last misc line written that has one ("" when none).
    QString lastMiscPrinter() const;
    // Every figure of the bill, its discount from the header.
    BillTotals totals(const TotalsSettings& settings) const;

  private:
    // The header lines above a customer's name line; `numbered` gives them -4 to -1.
    void addHeaderLines(db::Database& shared, const QString& nameline, bool birthday,
                        bool numbered);
    // The number of a new line: a whole number after the highest.
    double nextLineNumber(const db::Database& shared) const;
    // Puts the beverages header numbered `recordid` on a bill without drinks; true when it did.
    bool addBeveragesHeader(db::Database& shared, double recordid);

    Header header_;
    QVector<Line> lines_;
};

}  // namespace tillora::bill
