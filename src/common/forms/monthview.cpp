/*
 * Makes a hidden month calendar: a rect below the least size is grown before placing, then the
 * month steps are enlarged.
 */
#include "common/forms/monthview.h"

#include <QToolButton>
#include <algorithm>

#include "common/forms/fonts.h"

namespace tillora::forms {

QCalendarWidget* monthview(QWidget* parent, const char* name, Twips rect) {
    rect.width = std::max(rect.width, kCalendarWide);
    rect.height = std::max(rect.height, kCalendarHigh);
    auto* calendar = placed(new QCalendarWidget(parent), rect);
    calendar->setObjectName(QString::fromLatin1(name));
    setDesignFont(calendar, pt(12));
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setVisible(false);
    // 48 pixels at 1024 x 768, which makes the step icons 32.
    const int finger = pixelsDown(720);
    for (const char* step : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"}) {
        // Qt's own object names inside the calendar; a step not found keeps its size.
        if (auto* b = calendar->findChild<QToolButton*>(QString::fromLatin1(step))) {
            b->setMinimumSize(finger, finger);
            b->setIconSize(QSize(finger * 2 / 3, finger * 2 / 3));
        }
    }
    return calendar;
}

}  // namespace tillora::forms
