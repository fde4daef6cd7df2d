#include "common/forms/wrapbutton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>
#include <algorithm>

#include "common/forms/canvas.h"

namespace tillora::forms {

namespace {
constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
constexpr int kIconGap = 6;
}  // namespace

QRect WrapButton::captionArea() const {
    QRect area = rect().adjusted(6, 4, -6, -4);
    if (!icon().isNull()) area.setLeft(area.left() + iconSize().width() + kIconGap);
    return area;
}

QFont WrapButton::captionFont() const {
    measure();
    return captionFont_;
}

int WrapButton::captionFlags() const {
    measure();
    return captionFlags_;
}

void WrapButton::measure() const {
    const QString caption = text();
    const QRect area = captionArea();
    const QFont font = this->font();
    if (measured_ && caption == measuredCaption_ && area == measuredArea_ && font == measuredFont_)
        return;
    const auto fits = [&](const QFont& f, int flags) {
        const QRect needed = QFontMetrics(f).boundingRect(area, flags, caption);
        return needed.width() <= area.width() && needed.height() <= area.height();
    };
    // A caption that does not fit even on several lines is written smaller: the button keeps
    // its size, never smaller than a member reads at arm's length, a smaller font included. A
    // word too long for the button even then breaks where it must, rather than lose its ends.
    const double smallest = readablePoints();
    QFont fitted = font;
    if (fitted.pointSizeF() > 0 && fitted.pointSizeF() < smallest) fitted.setPointSizeF(smallest);
    while (fitted.pointSizeF() > smallest && !fits(fitted, kFlags))
        fitted.setPointSizeF(std::max(smallest, fitted.pointSizeF() - 0.5));
    int flags = kFlags;
    if (!fits(fitted, kFlags)) flags = (kFlags & ~Qt::TextWordWrap) | Qt::TextWrapAnywhere;
    measuredCaption_ = caption;
    measuredArea_ = area;
    measuredFont_ = font;
    captionFont_ = fitted;
    captionFlags_ = flags;
    measured_ = true;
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
    painter.drawText(area, captionFlags(), caption);
}

}  // namespace tillora::forms
