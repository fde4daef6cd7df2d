#pragma once

#include <QLabel>
#include <QString>

#include "common/dialogs/dialogs.h"
#include "common/forms/canvas.h"

// Small parts the menu set-up screens share.
namespace tillora::menusetup::parts {

// A caption on the canvas, wrapping onto more lines where it needs them.
inline QLabel* label(QWidget* parent, const QString& text, forms::Twips rect, double points = 10,
                     bool bold = false) {
    auto* l = forms::placed(new QLabel(text, parent), rect);
    forms::setDesignFont(l, QStringLiteral("Arial"), points, bold);
    l->setWordWrap(true);
    return l;
}

// A Yes/No question; true for Yes.
inline bool confirmed(const QString& question, dialogs::Icon icon = dialogs::Icon::Question) {
    return dialogs::msgBox(question, icon, dialogs::Buttons::YesNo) == dialogs::Answer::Yes;
}

}  // namespace tillora::menusetup::parts
