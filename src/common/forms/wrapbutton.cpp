#include "common/forms/wrapbutton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>

namespace tillora::forms {

namespace {
constexpr int kSmallestPoints = 6;
constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
constexpr int kIconGap = 6;
}  // namespace

QRect WrapButton::captionArea() const {
    QRect area = rect().adjusted(6, 4, -6, -4);
    if (!icon().isNull()) area.setLeft(area.left() + iconSize().width() + kIconGap);
    return area;
}

QFont WrapButton::captionFont() const {
    const QString caption = text();
    const QRect area = captionArea();
    const QFont font = this->font();
    if (measured_ && caption == measuredCaption_ && area == measuredArea_ && font == measuredFont_)
        return captionFont_;
    // A caption that does not fit even on several lines is written smaller, half a point at a
    // time: the button keeps its size and every word stays readable. The largest size that fits
    // is found by halving, as a smaller size never needs more room: each size tried loads a
    // font of its own.
    const qreal base = font.pointSizeF();
    const auto size = [base](int step) { return base - 0.5 * step; };
    const auto fits = [&](int step) {
        QFont tried = font;
        tried.setPointSizeF(size(step));
        const QRect needed = QFontMetrics(tried).boundingRect(area, kFlags, caption);
        return needed.width() <= area.width() && needed.height() <= area.height();
    };
    int smallest = 0;  // the first step at or under the smallest size, taken as it is
    while (size(smallest) > kSmallestPoints) ++smallest;
    int step = 0;
    if (smallest > 0 && !fits(0)) {
        int low = 1;
        int high = smallest;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (fits(middle))
                high = middle;
            else
                low = middle + 1;
        }
        step = low;
    }
    QFont fitted = font;
    if (step > 0) fitted.setPointSizeF(size(step));
    measuredCaption_ = caption;
    measuredArea_ = area;
    measuredFont_ = font;
    captionFont_ = fitted;
    measured_ = true;
    return fitted;
}

void WrapButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    const QRect area = captionArea();
    if (!option.icon.isNull()) {
        const int side = option.iconSize.width();
        option.icon.paint(&painter, QRect(area.left() - side - kIconGap,
                                          area.center().y() - side / 2, side, side));
    }
    painter.setFont(captionFont());
    painter.setPen(palette().color(isEnabled() ? QPalette::ButtonText : QPalette::PlaceholderText));
    painter.drawText(area, kFlags, caption);
}

}  // namespace tillora::forms
