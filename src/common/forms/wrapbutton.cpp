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
    // A caption that does not fit even on several lines is written smaller: the button keeps
    // its size and every word stays readable.
    QFont fitted = font;
    while (fitted.pointSizeF() > kSmallestPoints) {
        const QRect needed = QFontMetrics(fitted).boundingRect(area, kFlags, caption);
        if (needed.width() <= area.width() && needed.height() <= area.height()) break;
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    }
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
