#include "reports/report.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>

#include "common/clock/clock.h"
#include "common/db/database.h"
#include "common/db/dberror.h"
#include "common/db/recordset.h"
#include "common/format/format.h"
#include "common/locale/locale.h"
#include "reports/chartmodule/chartmodule.h"

namespace tillora::reports {

namespace {

QDateTime storedMoment(const QVariant& value) {
    return db::storedMoment(value.toString());
}

// A count or a quantity in its shortest form to two decimals: "1010", "2.5".
QString number(double value) {
    QString text = format::format(value, QStringLiteral("###0.##"));
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

QString cell(const QVariant& value, Column::Kind kind) {
    if (value.isNull()) return QString();
    switch (kind) {
        case Column::Kind::Text:
            return value.toString();
        case Column::Kind::Number:
            return number(value.toDouble());
        case Column::Kind::Money:
            return format::format(value.toDouble(), QStringLiteral("###0.00"));
        case Column::Kind::Date: {
            const QDateTime at = storedMoment(value);
            return at.isValid() ? locale::shortDate(at.date()) : value.toString();
        }
        case Column::Kind::Time: {
            const QDateTime at = storedMoment(value);
            return at.isValid() ? locale::timeText(at.time()) : value.toString();
        }
        case Column::Kind::DateTime:
            return locale::storedText(value);
    }
    return value.toString();
}

bool moment(Column::Kind kind) {
    return kind == Column::Kind::Date || kind == Column::Kind::Time ||
           kind == Column::Kind::DateTime;
}

// A column's cells as its rows step: each read from the row without a QVariant where what the
// cell holds allows it, written as cell() writes it. Dates and times repeat from row to row:
// each stored text is written out once, and the last one is kept at hand for the rows that
// follow it.
class ColumnReader {
  public:
    ColumnReader(int place, const Column& column)
        : place_(place), kind_(column.kind), total_(column.total) {}

    // The cell's text, and in `value` its number for the totals.
    QString read(const db::ForwardSet& r, double& value) {
        using Held = db::ForwardSet::Cell::Held;
        const db::ForwardSet::Cell c = r.cellAt(place_);
        value = c.number;
        if (c.held == Held::Null) return QString();
        if (c.held == Held::Integer || c.held == Held::Real) {
            if (kind_ == Column::Kind::Number) return number(value);
            if (kind_ == Column::Kind::Money)
                return format::format(value, QStringLiteral("###0.00"));
        } else if (c.held == Held::Text && kind_ != Column::Kind::Number &&
                   kind_ != Column::Kind::Money && !total_) {
            return kind_ == Column::Kind::Text ? QString::fromUtf8(c.utf8) : written(c.utf8);
        }
        const QVariant v = r.valueAt(place_);
        value = v.toDouble();
        return moment(kind_) ? written(v.toString()) : cell(v, kind_);
    }

  private:
    const QString& written(QByteArrayView stored) {
        if (haveLast_ && stored == QByteArrayView(last_)) return lastText_;
        lastText_ = written(QString::fromUtf8(stored));
        last_.resize(stored.size());
        std::copy(stored.begin(), stored.end(), last_.begin());
        haveLast_ = true;
        return lastText_;
    }
    const QString& written(const QString& stored) {
        auto it = texts_.constFind(stored);
        if (it == texts_.cend()) it = texts_.insert(stored, cell(QVariant(stored), kind_));
        return *it;
    }

    int place_;
    Column::Kind kind_;
    bool total_;
    QHash<QString, QString> texts_;
    QByteArray last_;
    bool haveLast_ = false;
    QString lastText_;
};

QString sumText(double sum, Column::Kind kind) {
    return kind == Column::Kind::Money ? format::format(sum, QStringLiteral("###0.00"))
                                       : number(sum);
}

// The fields a selection may name: the definition's own, so that no selection reaches beyond it.
bool selectable(const Definition& d, const QString& field) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(field).hasMatch()) return false;
    auto same = [&](const QString& f) { return f.compare(field, Qt::CaseInsensitive) == 0; };
    if (std::any_of(d.columns.begin(), d.columns.end(),
                    [&](const Column& c) { return same(c.field); }))
        return true;
    if (d.chart && (same(d.chart->dateField) || same(d.chart->valueField))) return true;
    return same(d.groupField) || std::any_of(d.selectable.begin(), d.selectable.end(), same);
}

QString condition(const Condition& c, QVariantList& values) {
    const QString f = QLatin1Char('"') + c.field + QLatin1Char('"');
    // Texts compare as the grids show them, without letter case.
    const QString nocase =
        c.value.typeId() == QMetaType::QString ? QStringLiteral(" COLLATE NOCASE") : QString();
    values << c.value;
    switch (c.op) {
        case Condition::Op::Equal:
            return f + QStringLiteral(" = ?") + nocase;
        case Condition::Op::NotEqual:
            return f + QStringLiteral(" <> ?") + nocase;
        case Condition::Op::Less:
            return f + QStringLiteral(" < ?");
        case Condition::Op::LessOrEqual:
            return f + QStringLiteral(" <= ?");
        case Condition::Op::Greater:
            return f + QStringLiteral(" > ?");
        case Condition::Op::GreaterOrEqual:
            return f + QStringLiteral(" >= ?");
        case Condition::Op::DayRange:
            // The bounds on the stored text first, so that an index on the field finds the days
            // without reading the years kept around them; the days themselves as before.
            values << c.last << c.value << c.last;
            return f + QStringLiteral(" >= ? AND ") + f +
                   QStringLiteral(" < date(?, '+1 day') AND date(") + f +
                   QStringLiteral(") BETWEEN date(?) AND date(?)");
    }
    return QString();
}

}  // namespace

Selection Selection::equal(const QString& field, const QVariant& value, const QString& caption) {
    return Selection{{Condition{field, Condition::Op::Equal, value, {}}}, caption};
}

Selection Selection::days(const QString& field, QDate first, QDate last) {
    return Selection{{Condition{field, Condition::Op::DayRange, first.toString(Qt::ISODate),
                                last.toString(Qt::ISODate)}},
                     locale::shortDate(first) + QStringLiteral(" to ") + locale::shortDate(last)};
}

Laid read(const Definition& d, const db::Database& shared, const Selection& selection) {
    QString sql = QStringLiteral("SELECT * FROM (") + d.query + QStringLiteral(")");
    QVariantList values;
    QStringList where;
    for (const Condition& c : selection.conditions) {
        if (!selectable(d, c.field))
            throw db::DbError(db::err::kPunctuation, QStringLiteral("No column ") + c.field +
                                                         QStringLiteral(" in the report ") +
                                                         d.file);
        where << condition(c, values);
    }
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    if (!d.order.isEmpty()) sql += QStringLiteral(" ORDER BY ") + d.order;

    Laid out;
    out.definition = &d;
    out.caption = selection.caption;
    out.printed = locale::dateTimeText(clock::now());
    const db::Recordset heading =
        db::Recordset::select(shared, QStringLiteral("SELECT header1 FROM setup LIMIT 1"));
    if (!heading.isEmpty() && heading.text("header1") != QLatin1String("0"))
        out.business = heading.text("header1");

    const qsizetype n = d.columns.size();
    std::vector<double> group(n, 0), grand(n, 0);
    const bool totals =
        std::any_of(d.columns.begin(), d.columns.end(), [](const Column& c) { return c.total; });
    std::map<QDate, double> days;
    QString current;
    bool inGroup = false;
    auto closeGroup = [&] {
        if (!inGroup || !totals) return;
        Laid::Row t{Laid::Row::Kind::GroupTotal, QStringList(n)};
        t.cells[0] = !d.namedTotals ? QStringLiteral("Total")
                                    : (d.summary ? QString() : QStringLiteral("Total ")) +
                                          d.groupLabel + current;
        for (qsizetype i = 0; i < n; ++i)
            if (d.columns[i].total) t.cells[i] = sumText(group[i], d.columns[i].kind);
        out.rows << t;
    };
    // The rows are laid out as they step: the walk opens no box and waits for no timer.
    bool any = false;
    std::vector<ColumnReader> columns;  // found at the first row
    for (db::ForwardSet r(shared, sql, values); !r.eof(); r.moveNext()) {
        if (!any)
            for (const Column& c : d.columns) columns.emplace_back(r.indexOf(c.field), c);
        any = true;
        if (!d.groupField.isEmpty()) {
            const QString key = r.text(d.groupField);
            if (!inGroup || key != current) {
                closeGroup();
                current = key;
                inGroup = true;
                std::fill(group.begin(), group.end(), 0);
                if (!d.summary) out.rows << Laid::Row{Laid::Row::Kind::Group, {d.groupLabel + key}};
            }
        }
        Laid::Row row{Laid::Row::Kind::Detail, {}};
        row.cells.reserve(n);
        for (qsizetype i = 0; i < n; ++i) {
            double value = 0;
            row.cells << columns[size_t(i)].read(r, value);
            if (d.columns[i].total) {
                group[i] += value;
                grand[i] += value;
            }
        }
        if (!d.summary) out.rows << std::move(row);
        if (d.chart) {
            const QDateTime at = storedMoment(r.value(d.chart->dateField));
            if (at.isValid()) days[at.date()] += r.number(d.chart->valueField);
        }
    }
    closeGroup();
    if (totals && any) {
        Laid::Row t{Laid::Row::Kind::GrandTotal, QStringList(n)};
        t.cells[0] = QStringLiteral("Grand total");
        for (qsizetype i = 0; i < n; ++i)
            if (d.columns[i].total) t.cells[i] = sumText(grand[i], d.columns[i].kind);
        out.rows << t;
    }
    for (const auto& [day, sum] : days) out.series.append({day, sum});
    return out;
}

namespace {

// The unit of the pages' layout: fine enough that letters measured in it keep their shapes'
// proportions, whatever device draws them later.
constexpr double kDotsPerInch = 1200;
constexpr double kDotsPerPoint = kDotsPerInch / 72;

bool rightAligned(Column::Kind kind) {
    return kind == Column::Kind::Number || kind == Column::Kind::Money;
}

// The spaces of the bold font that stand at least between two columns: with fewer, a number
// right-aligned against the text of the next column reads as one text with it.
constexpr double kColumnSpaces = 4;

// A font sized in dots: measured and drawn the same on every device, where a size in points
// would be turned into each device's own pixels and measured at that size.
QFont dotsFont(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(int(std::lround(points * kDotsPerPoint)));
    font.setBold(bold);
    return font;
}

// What the pages take of a font's metrics, measured once for each font a run of the program
// lays reports out in: the same few fonts every time.
struct Measures {
    QList<double> advances;  // each Latin-1 letter's width
    double widest = 0;
    double lineSpacing = 0;
};

const Measures& measures(const QFont& font) {
    static QMutex guard;
    static std::map<QString, Measures> known;
    const QMutexLocker lock(&guard);
    const QString key = font.key();
    auto it = known.find(key);
    if (it == known.end()) {
        const QFontMetricsF fm(font);
        Measures m;
        m.advances.reserve(256);
        for (char16_t c = 0; c < 256; ++c) m.advances << fm.horizontalAdvance(QChar(c));
        m.widest = fm.maxWidth();
        m.lineSpacing = fm.lineSpacing();
        it = known.emplace(key, std::move(m)).first;
    }
    return it->second;  // never erased: safe to read once the lock is let go
}

// The chart drawing of the module built beside the program, loaded the first time a chart is
// drawn; null when the module cannot be loaded (the chart's place then stays empty).
using DrawChart = void (*)(QPainter*, const ChartInput*, const QRectF*);

DrawChart chartDrawer() {
    static const DrawChart draw = [] {
        for (const QString& file :
             {QCoreApplication::applicationDirPath() + QStringLiteral("/tillora_chart"),
              QStringLiteral(TILLORA_CHART_MODULE)}) {
            QLibrary module(file);
            if (auto entry = reinterpret_cast<DrawChart>(module.resolve("tillora_draw_chart")))
                return entry;
        }
        qWarning("The report chart module could not be loaded.");
        return DrawChart(nullptr);
    }();
    return draw;
}

void drawChart(QPainter& painter, const Laid& report, const QRectF& area) {
    if (report.series.isEmpty()) return;
    const ChartInput input{&report.series, report.definition->chart->title,
                           locale::shortDateFormat()};
    if (const DrawChart draw = chartDrawer()) draw(&painter, &input, &area);
}

void drawHeading(QPainter& painter, const Pages& pages, int number) {
    const Laid& report = *pages.report;
    const double width = pages.size.width();
    painter.setFont(pages.title);
    painter.drawText(QRectF(0, 0, width, pages.titleLine), Qt::AlignLeft | Qt::AlignVCenter,
                     report.business);
    painter.drawText(QRectF(0, pages.titleLine, width, pages.titleLine),
                     Qt::AlignLeft | Qt::AlignVCenter, report.definition->title);
    painter.setFont(pages.body);
    const QRectF selection(0, pages.titleLine * 2, width, pages.line);
    painter.drawText(selection, Qt::AlignLeft | Qt::AlignVCenter, report.caption);
    painter.drawText(selection, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Printed ") + report.printed);
    painter.drawText(QRectF(0, pages.size.height() - pages.line, width, pages.line),
                     Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("Page %1 of %2").arg(number).arg(pages.count));
}

void drawRows(QPainter& painter, const Pages& pages, int rowPage) {
    const Laid& report = *pages.report;
    const Definition& d = *report.definition;
    const double width = pages.size.width();
    const double line = pages.line;
    painter.setFont(pages.bold);
    const double y0 = pages.titleLine * 2 + line * 1.5;
    for (qsizetype i = 0; i < d.columns.size(); ++i)
        painter.drawText(
            pages.columns[i].translated(0, y0),
            (rightAligned(d.columns[i].kind) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
            fitted(pages, d.columns[i].heading, i, true));
    painter.drawLine(QPointF(0, y0 + line), QPointF(width, y0 + line));
    const QFontMetricsF bodyMetrics(pages.body);
    const QFontMetricsF boldMetrics(pages.bold);
    const qsizetype first = qsizetype(rowPage) * pages.rowsPerPage;
    const qsizetype last = std::min<qsizetype>(report.rows.size(), first + pages.rowsPerPage);
    for (qsizetype r = first; r < last; ++r) {
        const Laid::Row& row = report.rows[r];
        const double y = pages.top + double(r - first) * line;
        const bool strong = row.kind != Laid::Row::Kind::Detail;
        painter.setFont(strong ? pages.bold : pages.body);
        if (row.kind == Laid::Row::Kind::Group) {
            painter.drawText(QRectF(0, y, width, line), Qt::AlignLeft | Qt::AlignVCenter,
                             row.cells.value(0));
            continue;
        }
        if (row.kind != Laid::Row::Kind::Detail) painter.drawLine(QPointF(0, y), QPointF(width, y));
        const QFontMetricsF& fm = strong ? boldMetrics : bodyMetrics;
        const double baseline = y + (line + fm.ascent() - fm.descent()) / 2;
        for (qsizetype i = 0; i < row.cells.size() && i < pages.columns.size(); ++i) {
            const QString& text = row.cells[i];
            if (text.isEmpty()) continue;
            const QRectF& c = pages.columns[i];
            if (strong && i == 0) {
                painter.drawText(QPointF(c.left(), baseline), fittedLabel(pages, row));
                continue;
            }
            const QString shown = fitted(pages, text, i, strong);
            const double x = rightAligned(d.columns[i].kind)
                                 ? c.right() - fm.horizontalAdvance(shown)
                                 : c.left();
            painter.drawText(QPointF(x, baseline), shown);
        }
    }
}

}  // namespace

QPageLayout pageLayout(const Definition& definition) {
    return QPageLayout(QPageSize(QPageSize::A4), definition.orientation, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

Pages paginate(const Laid& report) {
    const Definition& d = *report.definition;
    Pages pages;
    pages.report = &report;
    const QSizeF points = pageLayout(d).paintRect(QPageLayout::Point).size();
    pages.size = points * kDotsPerPoint;
    pages.body = dotsFont(d.bodySize, false);
    pages.bold = dotsFont(d.bodySize, true);
    pages.title = dotsFont(14, true);
    const Measures& body = measures(pages.body);
    const Measures& bold = measures(pages.bold);
    pages.widest = bold.widest;
    pages.bodyAdvances = body.advances;
    pages.boldAdvances = bold.advances;
    pages.line = body.lineSpacing * 1.2;
    pages.titleLine = measures(pages.title).lineSpacing * 1.2;
    pages.top = pages.titleLine * 2 + pages.line * 3;  // the heading and the column headings
    pages.bottom = pages.size.height() - pages.line * 2;
    pages.rowsPerPage = std::max(1, int((pages.bottom - pages.top) / pages.line));
    pages.chart = d.chart && !report.series.isEmpty();
    const qsizetype rows = report.rows.size();
    const int rowPages = std::max(1, int((rows + pages.rowsPerPage - 1) / pages.rowsPerPage));
    pages.count = rowPages + (pages.chart ? 1 : 0);

    int total = 0;
    for (const Column& c : d.columns) total += c.width;
    // Between one column's text and the next, headings and cells alike.
    pages.gap = kColumnSpaces * bold.advances[' '];
    double x = 0;
    for (const Column& c : d.columns) {
        const double w = pages.size.width() * c.width / std::max(1, total);
        pages.columns << QRectF(x, 0, w - pages.gap, pages.line);
        x += w;
    }
    return pages;
}

QString fitted(const Pages& pages, const QString& text, qsizetype column, bool strong) {
    const double room = pages.columns[column].width();
    const QList<double>& advances = strong ? pages.boldAdvances : pages.bodyAdvances;
    // The letters' widths added up: kerning and ligatures only bring a text's letters closer,
    // so a text this sum fits with a little to spare fits as it is drawn.
    double upper = 0;
    for (const QChar c : text) upper += c.unicode() < 256 ? advances[c.unicode()] : pages.widest;
    if (upper <= room * 0.99) return text;
    return QFontMetricsF(strong ? pages.bold : pages.body).elidedText(text, Qt::ElideRight, room);
}

QString fittedLabel(const Pages& pages, const Laid::Row& row) {
    const QString& label = row.cells.value(0);
    double room = pages.size.width();
    for (qsizetype i = 1; i < row.cells.size() && i < pages.columns.size(); ++i)
        if (!row.cells[i].isEmpty()) {
            room = pages.columns[i].left() - pages.columns[0].left() - pages.gap;
            break;
        }
    return QFontMetricsF(pages.bold).elidedText(label, Qt::ElideRight, std::max(0.0, room));
}

void drawPage(QPainter& painter, const Pages& pages, int page, const QRectF& area) {
    if (page < 0 || page >= pages.count) return;
    const double scale =
        std::min(area.width() / pages.size.width(), area.height() / pages.size.height());
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    drawHeading(painter, pages, page + 1);
    if (pages.chart && page == 0)
        drawChart(painter, *pages.report,
                  QRectF(0, pages.top, pages.size.width(), (pages.bottom - pages.top) * 0.6));
    else
        drawRows(painter, pages, pages.chart ? page - 1 : page);
    painter.restore();
}

bool paint(const Laid& report, QPagedPaintDevice& device) {
    // A device that keeps margins of its own still gets the same pages, scaled to its area.
    device.setPageLayout(pageLayout(*report.definition));
    const Pages pages = paginate(report);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRectF area(0, 0, device.width(), device.height());
    for (int p = 0; p < pages.count; ++p) {
        if (p > 0 && !device.newPage()) return false;
        drawPage(painter, pages, p, area);
    }
    return painter.end();
}

}  // namespace tillora::reports
