#pragma once

#include <QString>
#include <optional>

namespace tillora::db {
class Database;
}

// The bill heading and the comment lines of the business: lines of the shared settings row
// that every workstation's bills and receipts print, at their top and at their foot; and the
// test prints that show them on this workstation's bill printer.
namespace tillora::preferences {

// header1 to header5: the business name, three free lines and the business (tax) number.
struct BillHeading {
    QString company;
    QString line1;
    QString line2;
    QString line3;
    QString number;
};

// The longest text each line's box takes.
inline constexpr int kCompanyLength = 22;
inline constexpr int kHeadingLineLength = 35;
inline constexpr int kNumberLength = 15;
inline constexpr int kFirstCommentLength = 30;

// The heading as stored, a line not set as empty; nothing when the table has no settings row.
std::optional<BillHeading> readheading(const db::Database& shared);
// Every line holds at least one character (a line of blanks counts).
bool headingcomplete(const BillHeading& heading);
// Stores the five lines; a table without its settings row gets one holding them.
void saveheading(const db::Database& shared, const BillHeading& heading);

// comment1 to comment3: the lines under each bill.
struct BillComments {
    QString line1;
    QString line2;
    QString line3;
};

// The comments as stored, a line not set as empty; nothing when there is no settings row.
std::optional<BillComments> readcomments(const db::Database& shared);
// A comment line is never stored empty: an empty line becomes "-". Stores the lines (a table
// without its settings row gets one) and returns them as stored.
BillComments savecomments(const db::Database& shared, BillComments comments);

// Where a test print starts a line of `length` characters so that it centres on the column
// `centre`: centre - length / 2 to the nearest column, a half going up, never before column 1.
int centredcolumn(int centre, int length);

// The test prints, on the current printer, each ending its document. The heading: the business
// name large at column 12, the three lines at column 18; never the business number. The
// comments: between two rules of 40 "-", each line at column 20, then 15 lines of three blanks
// to feed the paper out. Throw devices::DeviceError.
void printheading(const BillHeading& heading);
void printcomments(const BillComments& comments);

}  // namespace tillora::preferences
