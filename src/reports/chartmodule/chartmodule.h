#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QString>

class QPainter;

// The drawing of a report's chart, built as a module of its own that the program loads the
// first time a chart is drawn: the charts library it draws with, and the libraries that come
// with it, are then no part of every start of the program.
namespace tillora::reports {

struct ChartInput {
    const QList<QPair<QDate, double>>* series = nullptr;  // the points, by day, in order
    QString title;
    QString dateFormat;  // the axis's dates, as the workstation writes a short date
};

}  // namespace tillora::reports

// The module's one entry: draws the chart of `input` into `area` of the painter's device.
extern "C" void tillora_draw_chart(QPainter* painter, const tillora::reports::ChartInput* input,
                                   const QRectF* area);
