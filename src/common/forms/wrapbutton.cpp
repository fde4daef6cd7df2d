#include "common/forms/wrapbutton.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace tillora::forms {

namespace {
constexpr int kSmallestPoints = 6;
constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
}  // namespace

void WrapButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    QRect area = rect().adjusted(6, 4, -6, -4);
    if (!option.icon.isNull()) {
        const int side = option.iconSize.width();
        option.icon.paint(&painter, QRect(area.left(), area.center().y() - side / 2, side, side));
        area.setLeft(area.left() + side + 6);
    }
    // A caption that does not fit even on several lines is written smaller: the button keeps
    // its size and every word stays readable.
    QFont font = this->font();
    while (font.pointSizeF() > kSmallestPoints) {
        const QRect needed = QFontMetrics(font).boundingRect(area, kFlags, caption);
        if (needed.width() <= area.width() && needed.height() <= area.height()) break;
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    painter.setFont(font);
    painter.setPen(palette().color(isEnabled() ? QPalette::ButtonText : QPalette::PlaceholderText));
    painter.drawText(area, kFlags, caption);
}

}  // namespace tillora::forms
