#pragma once

#include <QCalendarWidget>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

#include "common/forms/build.h"
#include "common/forms/controls.h"

// What the staff's history screens share: their captions and date boxes, the calendar that
// opens under a date box when it is touched, and grids that show their texts whole.
namespace tillora::staff::history {

constexpr forms::Control captionRow(const char* name, const char* text, forms::Twips rect,
                                    forms::Fill fill) {
    return {.kind = forms::Kind::Label,
            .name = name,
            .rect = rect,
            .caption = text,
            .font = forms::bold(12),
            .flags = forms::Wrap,
            .align = Qt::AlignRight | Qt::AlignVCenter,
            .slot = fill};
}

// A date box; a locked one is filled by its screen alone.
constexpr forms::Control dateboxRow(const char* name, forms::Twips rect, forms::Fill fill,
                                    bool locked) {
    return {.kind = forms::Kind::Box,
            .name = name,
            .rect = rect,
            .font = forms::pt(14),
            .flags = locked ? unsigned(forms::ReadOnly) : 0u,
            .align = Qt::AlignCenter,
            .slot = fill};
}

// True when the event is a touch ending on `box`.
inline bool touched(QObject* watched, QEvent* event, const QPointer<QLineEdit>& box) {
    return event->type() == QEvent::MouseButtonRelease && forms::isControl(watched, box);
}

// Shows the calendar over what lies beneath it.
void opencalendar(QCalendarWidget* calendar);

// Widens each column to what it shows, so that a name or an amount reads whole; the heading's
// widths stay the least.
void fitcolumns(forms::Grid& grid);

}  // namespace tillora::staff::history
