#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

#include "bill/amounts.h"
#include "common/money/money.h"

namespace tillora::db {
class Database;
}

namespace tillora::bill {

class OpenBill;

// The split grid's columns, as the split bill's lines are stored.
namespace splitcolumn {
enum Column : int {
    Descript = 0,  // itemname
    Qty = 1,       // itemqty
    Price = 2,     // itemprice: the unit price
    Total = 3,     // sbtotal
    TaxName = 4,   // itemtaxname, itemtaxper, itemtaxvalue
    TaxPerc = 5,
    TaxValue = 6,
    TaxName2 = 7,  // itemtaxname2, itemtaxper2, itemtaxvalue2
    TaxPerc2 = 8,
    TaxValue2 = 9,
    Pos = 10,  // itemloc: the line number of the main bill's line
};
inline constexpr int kCount = 11;
}  // namespace splitcolumn

// The split grid's format strings: a split bill being made ("POS"), one opened from the list
// ("loc").
inline constexpr const char* kSplitFormat =
    "Item Descript           |>qty |>price       |>Total      |taxanme   |taxperc|taxvalue|"
    "taxname2|taxperc2|taxvalue2|POS";
inline constexpr const char* kSplitOpenFormat =
    "Item Descript           |>qty |>price     |>Total      |taxanme   |taxperc|taxvalue|"
    "taxname2|taxperc2|taxvalue2|loc";

// One line of a split bill: units of one line of the main bill (an sbcontent row). Only the
// first two of the line's taxes travel with it.
struct SplitLine {
    QString itemname;
    double qty = 0;
    Money price;  // the unit price, to the cent as the main bill shows it
    Money total;  // qty x price, to the cent
    std::array<QString, 2> taxnames;
    std::array<double, 2> rates{};
    std::array<Money, 2> taxes;
    double itemloc = 0;  // the line number (recordid) of the main bill's line
};

// The texts of the split grid's 11 cells for a line.
QStringList splitCells(const SplitLine& line);

// A split bill as the list of a bill's split bills shows it.
struct SplitEntry {
    QString number;  // sbbillno
    QString name;    // sbname
    Money shown;     // its total less its discount
    bool printed = false;
    bool paid = false;
};

// What a split bill's total follows: the main bill's tax mode, smallest coin and discount
// percentage, and whether a second tax is charged on prices without tax.
struct SplitSettings {
    TaxMode mode = TaxMode::Parallel;
    bool dualtax = false;
    int roundingCents = 1;  // 0 counts as 1
    double percent = 0;     // the main bill's discount; 0 = none
};

// The figures of a split bill. Without tax in its prices it shows its subtotal and tax.
struct SplitTotals {
    std::optional<QString> subtext, taxtext;  // "####0.00"
    Money total;                              // as shown: to the cent, never below 0
    QString shown;                            // "###.00": ".00" for nothing
};

// What became of a unit to be moved onto a split bill.
enum class MoveResult {
    Moved,
    Ignored,   // a marker line, a divider, a line of nothing or a payment: no word
    Paid,      // the split bill is paid and cannot change
    PaidFor,   // the line's text counts every unit of it paid for already
    AllSplit,  // every unit of the line stands on split bills already
    NotFound,  // the line is no longer stored as the bill shows it
    Exceeds,   // the split bill would cost more than the main bill: the unit stays off it
};

// A split bill: a part of a table's open bill (the main bill), printed and paid on its own,
// stored as one sbtables row and its sbcontent rows in the shared database. It is known by its
// number (the main bill number, a colon and a sequence number) and its name together. The
// main bill keeps every line; the units of a line that stand on split bills are counted in
// the line's splitpaid, which every operation here keeps in step with the split bills' lines,
// in one unit of work. It shows nothing and asks nothing; database failures are db::DbError.
class SplitBill {
  public:
    SplitBill() = default;
    SplitBill(const QString& tableId, const QString& number, const QString& name);

    // The number a new split bill of bill `billno` takes: the bill number, a colon and one more
    // than the highest sequence number among that bill's own split bills.
    static QString nextNumber(const db::Database& shared, const QString& billno);
    // The split bills of bill `billno` (blanks around it do not count), as they were written.
    static QVector<SplitEntry> list(const db::Database& shared, const QString& billno);
    // The split bill stored as `number` and `name` of the main bill of `tableId`: its printed
    // and paid marks and its lines as they were written; none of them when nothing is stored.
    static SplitBill open(const db::Database& shared, const QString& tableId, const QString& number,
                          const QString& name);
    // The split bills of bill `billno` not paid yet.
    static int unpaidCount(const db::Database& shared, const QString& billno);
    // Removes every split bill of bill `billno`, header and lines, in one step; the split
    // bills of a bill whose number only begins with the same digits stay.
    static void removeAll(db::Database& shared, const QString& billno);

    const QString& tableId() const { return tableId_; }
    const QString& number() const { return number_; }
    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name.trimmed(); }
    bool printed() const { return printed_; }
    bool paid() const { return paid_; }
    void setPrinted(bool printed) { printed_ = printed; }
    void setPaid(bool paid) { paid_ = paid; }
    const QVector<SplitLine>& lines() const { return lines_; }
    const SplitLine* line(int index) const;

    // The subtotal, tax and total of the lines, up to the first line without a text.
    SplitTotals totals(const SplitSettings& settings) const;

    // Stores the split bill with `total`: its header (found by number and name, or added) and
    // its lines, which replace those stored, in one unit of work.
    void save(db::Database& shared, Money total);

    // One unit of the main bill's line at `index` onto this split bill: counted on the stored
    // line (found by the bill's table id and its line number), then a line of its own here or
    // one more unit of the line that holds its units, with its total and taxes, and the split
    // bill stored, all in one unit of work. A split bill that would then cost more than
    // `mainTotal` does not take the unit, and nothing changes.
    MoveResult moveUnit(db::Database& shared, const OpenBill& main, int index,
                        const SplitSettings& settings, Money mainTotal);

    // One unit of the line at `index` back to the main bill: the line keeps one unit fewer at
    // its own price and taxes, or goes with its last; the main bill's line, found by the table
    // id and the line number, counts one unit fewer on split bills (never fewer than none);
    // the split bill is stored with its new total. False when nothing was taken off.
    bool takeUnitBack(db::Database& shared, int index, const SplitSettings& settings);

    // Deletes the split bill, header and lines, giving its units back to the main bill's
    // lines they came from, in one unit of work. False when it is paid: nothing is deleted.
    bool remove(db::Database& shared);

  private:
    QString tableId_;
    QString number_;
    QString name_;
    bool printed_ = false;
    bool paid_ = false;
    QVector<SplitLine> lines_;
};

}  // namespace tillora::bill
