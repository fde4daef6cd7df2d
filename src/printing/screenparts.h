#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>

#include "common/forms/canvas.h"
#include "common/forms/controls.h"

// The controls the printing screens build alike.
namespace tillora::printing::parts {

template <class W>
W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// A finger-sized command in bold Arial.
inline QPushButton* button(QWidget* w, const QString& caption, const QString& name,
                           const forms::Twips& at, double points = 12) {
    auto* b = named(new QPushButton(caption, w), name);
    forms::place(b, at);
    forms::setDesignFont(b, QStringLiteral("Arial"), points, true);
    return b;
}

inline QLabel* label(QWidget* w, const QString& caption, const QString& name,
                     const forms::Twips& at, double points, bool bold = false) {
    auto* l = named(new QLabel(caption, w), name);
    l->setWordWrap(true);
    forms::place(l, at);
    forms::setDesignFont(l, QStringLiteral("Arial"), points, bold);
    return l;
}

// The list of a screen: whole rows selected, nothing edited, a touch on a line calling
// `touched` with its row counted as the system counts it (1 = the first line).
template <class F>
forms::Grid* list(QWidget* w, const forms::Twips& at, const QString& header, F touched) {
    auto* g = named(new forms::Grid(w), QStringLiteral("ordergrid"));
    forms::place(g, at);
    forms::setDesignFont(g, QStringLiteral("Arial"), 11);
    g->setFormatString(header);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QObject::connect(g, &QTableWidget::cellClicked, g,
                     [touched](int row, int) { touched(row + 1); });
    return g;
}

}  // namespace tillora::printing::parts
