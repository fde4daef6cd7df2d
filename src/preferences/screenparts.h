#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>

#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "menusetup/screenparts.h"

// Small parts the workstation set-up screens share: named controls at fixed places of the
// design canvas, in the screens' one font.
namespace tillora::preferences::parts {

using menusetup::parts::confirmed;

template <class W>
W* named(W* control, const char* name, forms::Twips rect, double points, bool bold = false) {
    if (name) control->setObjectName(QString::fromLatin1(name));
    forms::place(control, rect);
    forms::setDesignFont(control, QStringLiteral("Arial"), points, bold);
    return control;
}

// A caption, wrapping onto more lines where it needs them.
inline QLabel* caption(QWidget* parent, const QString& text, forms::Twips rect, double points = 12,
                       bool bold = false) {
    auto* l = named(new QLabel(text, parent), nullptr, rect, points, bold);
    l->setWordWrap(true);
    return l;
}

// A text box showing its text centred.
inline QLineEdit* box(QWidget* parent, const char* name, forms::Twips rect, double points = 14) {
    auto* b = named(new QLineEdit(parent), name, rect, points);
    b->setAlignment(Qt::AlignCenter);
    return b;
}

inline forms::WrapButton* button(QWidget* parent, const char* name, const QString& text,
                                 forms::Twips rect, double points = 12) {
    return named(new forms::WrapButton(text, parent), name, rect, points, true);
}

}  // namespace tillora::preferences::parts
