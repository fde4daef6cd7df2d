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
    // Stores a line's quantity, line total and the taxes its rates give, and keeps the copy.
    void storeFigures(db::Database& shared, Line& line, double qty, Money total, TaxMode mode);

    Header header_;
    QVector<Line> lines_;
};

}  // namespace tillora::bill
