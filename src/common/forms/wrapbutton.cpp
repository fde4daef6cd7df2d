#include "common/forms/wrapbutton.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace tillora::forms {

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
    painter.setPen(palette().color(isEnabled() ? QPalette::ButtonText : QPalette::PlaceholderText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

}  // namespace tillora::forms
