/*
 * Draws a report's sums by day as a line chart into a rectangle of the caller's painter. The chart
 * is built in memory, laid out in a scene 900 units wide and rendered once; nothing of it outlives
 * the call.
 */
#include "reports/chartmodule/chartmodule.h"

#include <QDateTime>
#include <QFont>
#include <QGraphicsScene>
#include <QPainter>
#include <QPen>
#include <QtCharts/QChart>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

namespace {

// The chart's own letters in its scene's units, whatever the device's resolution.
QFont sceneFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

extern "C" void tillora_draw_chart(QPainter* painter, const tillora::reports::ChartInput* input,
                                   const QRectF* area) {
    const QList<QPair<QDate, double>>& points = *input->series;
    // Past this point front() and back() have a point to return.
    if (points.isEmpty()) return;
    auto* series = new QLineSeries;
    double highest = 0;
    for (const auto& [day, sum] : points) {
        series->append(double(QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch()), sum);
        highest = std::max(highest, sum);
    }
    QPen pen(Qt::black);
    pen.setWidthF(2);
    series->setPen(pen);
    series->setPointsVisible(true);
    QChart chart;
    chart.addSeries(series);
    chart.legend()->hide();
    chart.setTitle(input->title);
    chart.setTitleFont(sceneFont(20, true));
    chart.setAnimationOptions(QChart::NoAnimation);
    // The axes span the days and the amounts drawn, set here: nothing lays the chart out later.
    auto* x = new QDateTimeAxis;
    x->setFormat(input->dateFormat);
    x->setLabelsFont(sceneFont(13));
    const QDate first = points.front().first;
    const QDate last = points.back().first;
    x->setRange(QDateTime(first, QTime(0, 0)), QDateTime(last, QTime(0, 0)));
    // One tick a day, kept between 2 and 10: a single day gives 2, a span of six days 6, a month
    // 10.
    x->setTickCount(int(std::clamp<qint64>(first.daysTo(last) + 1, 2, 10)));
    chart.addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    // A highest sum of 200 gives an axis up to 220; without a positive sum it ends at 1, so the
    // range never shrinks to nothing.
    y->setRange(0, highest > 0 ? highest * 1.1 : 1);
    y->setLabelFormat(QStringLiteral("%.2f"));
    y->setLabelsFont(sceneFont(13));
    chart.addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    QGraphicsScene scene;
    scene.addItem(&chart);
    // The scene takes the area's proportions: 600 by 300 becomes 900 by 450.
    const QSizeF size(900, 900 * area->height() / area->width());
    chart.resize(size);
    scene.setSceneRect(QRectF(QPointF(0, 0), size));
    scene.render(painter, *area, scene.sceneRect());
    // addItem gave the scene ownership of a chart that lives on the stack. It has to be taken back
    // before the scene's destructor runs, which would delete it.
    scene.removeItem(&chart);
}
