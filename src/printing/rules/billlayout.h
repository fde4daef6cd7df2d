#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>
#include <array>
#include <optional>

#include "bill/amounts.h"
#include "bill/line.h"
#include "common/devices/printitem.h"
#include "common/money/money.h"

namespace tillora::db {
class Database;
}

// The bill as it prints on the 40 columns of a receipt printer, amounts ending in column 39, and
// the parts of it the other bill printouts share.
namespace tillora::printing {

inline constexpr int kAmountColumn = 39;

// A move to the column that makes `text` end in `column`, then the text.
QList<devices::PrintItem> rightAligned(const QString& text, int column = kAmountColumn);

// A line on the current printer: `label`, then `amount` ending in column 39.
void printAmountLine(const QString& label, const QString& amount);

// The column a centred heading starts at: 20 minus half its length, a half going to the even
// column; a heading of 2 characters or fewer keeps the column of the heading before it.
int headingColumn(const QString& heading, int previous);

// A heading setting as it prints: "0" stands for a heading left empty and prints as "-".
QString printedHeading(const QString& setting);

// Text without its trailing blanks.
QString withoutTrailingBlanks(const QString& text);

// The course divider or the drinks header: printed alone, without amounts.
bool isDividerLine(const QString& text);

// The taxes of one printout, by name in the order the names first appear. An amount under an
// empty name is no entry: it is neither printed nor summed.
class TaxTotals {
  public:
    struct Entry {
        QString name;
        Money amount;
    };
    void add(const QString& name, Money amount);
    const QList<Entry>& entries() const { return entries_; }
    Money sum() const;

  private:
    QList<Entry> entries_;
};

// The bill's lines from the first to the last under their column heading, amounts and dividers
// as every bill prints them; returns the sum of the line totals printed and fills `taxes`.
// A line without a description prints nothing; with `unprintedLinesTaxed` its taxes still count.
// The column heading is underlined with `ruleWidth` dashes.
Money printBillLines(const QVector<bill::Line>& lines, bill::TaxMode mode, TaxTotals& taxes,
                     bool unprintedLinesTaxed, int ruleWidth);

// What a bill takes from the settings. The headings, the cutter, the footer and the tips are the
// shared row's, as the host sets them for every workstation; the printer is this workstation's
// own. With no shared row none of them is read, the printer included.
struct BillSettings {
    bool found = false;  // the shared row was there
    std::array<QString, 5> headers;
    std::array<QString, 3> comments;
    double tips = 0;
    bool partcut = false;
    bool fullcut = false;
    bool mustorder = false;
    double avhead = 0;
    double diviateperc = 0;  // never below 0
    double xrate = 0;        // the second currency's rate; 0 = none
    QString xsymbol;
    QString billprinter;
    bool mailread = false;  // the lines for a written tip
};

// From the shared database given and the local one. Throws db::DbError.
BillSettings readBillSettings(const db::Database& shared);

// The average spend per guest of a bill (its deposit counted, as the guests spent it too) falls
// short of the expected average by more than the allowed deviation: `diviateperc` of the
// average over 23, the system's own scale.
bool averageTooLow(double billtotal, double guests, const QVector<bill::Line>& lines,
                   const BillSettings& settings);

// A home-delivery order as its bill prints it.
struct DeliveryDocket {
    QVariant cname, address, suburb, phone, comment, driver, payment, otime;
};

// The first deliveries row, in stored order, of the customer named (letter case ignored).
std::optional<DeliveryDocket> findDelivery(const db::Database& shared, const QString& customer);

// The delivery block under a bill: the customer, the instructions, the driver, the payment and
// when the order was taken, between lines of 32 dashes.
void printDeliveryBlock(const DeliveryDocket& docket);

// Everything a bill of the order screen prints, as the screen and the settings give it.
struct BillPrint {
    std::array<QString, 5> headers;  // header1 to header5 as set
    QString table;
    QString station;
    QString server;
    QString billno;
    QString locale;  // "Australia", "USA" or empty
    bill::TaxMode mode = bill::TaxMode::Parallel;
    QVector<bill::Line> lines;  // in the bill's order
    // The totals as the order screen shows them.
    QString billtotal;
    QString subtotal1;
    QString percent;
    QString perpeop;
    QString disc;
    double xrate = 0;  // the second currency's rate; 0 = none
    QString xsymbol;
    std::array<QString, 3> comments;  // the footer
    std::optional<DeliveryDocket> delivery;
    double tips = 0;  // the suggested tip in per cent
    bool mailread = false;
    QDateTime printed;
};

// The bill on the current printer, from the heading to the closing blank lines after
// "THANK YOU"; the caller ends the document.
void printBillLayout(const BillPrint& bill);

}  // namespace tillora::printing
