#pragma once

#include <QDate>
#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QPagedPaintDevice;
class QPainter;

namespace tillora::db {
class Database;
}

// A report of the system: a definition in code (its title, its query, its columns, groups and
// totals), the rows a selection picks from the shared database, laid out as pages with the
// business name, the period, the column headings, group and grand totals and page numbers.
namespace tillora::reports {

struct Column {
    enum class Kind { Text, Number, Money, Date, Time, DateTime };
    QString heading;
    QString field;  // a column of the definition's query
    Kind kind = Kind::Text;
    int width = 10;      // a share of the page's width
    bool total = false;  // summed under each group and at the end
};

// A series over dates drawn above the rows: one point a day, the sum of `valueField`.
struct Chart {
    QString dateField;
    QString valueField;
    QString title;
};

struct Definition {
    QString file;   // the report file name its callers run, e.g. "delivery.rpt"
    QString title;  // printed under the business name
    // The rows: a SELECT whose result columns the columns, groups and selections name; the
    // order is the definition's own.
    QString query;
    QString order;  // ORDER BY terms over the query's columns
    QList<Column> columns;
    QString groupField;       // empty: no groups
    QString groupLabel;       // printed before a group's value
    bool namedTotals = true;  // a group's total line names its group; false: "Total" alone
    bool summary = false;     // each group's totals alone, without its rows
    QStringList selectable;   // columns of the query a selection may name besides the printed ones
    std::optional<Chart> chart;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double bodySize = 9;  // the rows' and the column headings' size, in points
};

// One condition of a selection: a column of the definition's query compared with a value the
// query takes bound, never as text of the query.
struct Condition {
    enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, DayRange };
    QString field;
    Op op = Op::Equal;
    QVariant value;
    QVariant last;  // DayRange: the last day (whole days, both included)
};

// The conditions a run adds to its definition, all of them to hold, and how the heading names
// the selection ("Bill 1045", or the period of a date range).
struct Selection {
    QList<Condition> conditions;
    QString caption;

    static Selection all() { return {}; }
    static Selection equal(const QString& field, const QVariant& value, const QString& caption);
    static Selection days(const QString& field, QDate first, QDate last);
};

// A report read and laid out: every printed line, already formatted.
struct Laid {
    struct Row {
        enum class Kind { Group, Detail, GroupTotal, GrandTotal };
        Kind kind = Kind::Detail;
        QStringList cells;
    };
    const Definition* definition = nullptr;
    QString business;  // the shared heading's business name
    QString caption;   // the selection
    QString printed;   // when it was printed, as the workstation writes it
    QList<Row> rows;
    QList<QPair<QDate, double>> series;  // the chart's points, by day
};

// Throws db::DbError, and DbError 3077 for a selection naming no column of the definition.
Laid read(const Definition& definition, const db::Database& shared, const Selection& selection);

// The report's paper: A4 in the definition's orientation, margins of 15 mm. Every device a
// report goes on (its PDF file, a page printer, the preview) is given this layout.
QPageLayout pageLayout(const Definition& definition);

// A report laid out on its pages once, measured in dots of 1/1200 inch on the paper's printable
// area with fonts sized in dots, never in the device's own pixels: the PDF file, a printer of
// any resolution and the preview put the same lines on the same pages.
struct Pages {
    const Laid* report = nullptr;
    QSizeF size;  // the printable area, in dots
    int count = 1;
    int rowsPerPage = 1;
    bool chart = false;  // the chart has the first page to itself
    QFont body, bold, title;
    double line = 0;       // a row's height
    double titleLine = 0;  // a heading line's height
    double top = 0;        // where the first row of a page stands
    double bottom = 0;     // where the rows end, above the page number
    double widest = 0;     // the widest letter of the bold font, to spot a text that may overflow
    // Each Latin-1 letter's width in the body and the bold font, to spot it without measuring.
    QList<double> bodyAdvances, boldAdvances;
    QList<QRectF> columns;  // each column's cell, at the top of the page
    double gap = 0;         // kept free after each cell, before the next column
};

Pages paginate(const Laid& report);

// What a cell of column `column` shows: its text, or the text elided at the right when it is
// wider than the column. Only a text that may be too wide is measured. Headings are fitted as
// bold cells.
QString fitted(const Pages& pages, const QString& text, qsizetype column, bool strong);
// The label a total row shows in its first cell: it may run on over the columns the row leaves
// empty, and is elided before the first that holds a total.
QString fittedLabel(const Pages& pages, const Laid::Row& row);

// Draws page `page` (0 = the first) into `area` of the painter's device, scaled evenly to fit.
void drawPage(QPainter& painter, const Pages& pages, int page, const QRectF& area);

// The report on the device's pages, the device given the report's page layout first; false
// when the device refused a page.
bool paint(const Laid& report, QPagedPaintDevice& device);

// The report as a PDF file's bytes (A4, the definition's orientation); empty on failure.
QByteArray pdf(const Laid& report);

}  // namespace tillora::reports
