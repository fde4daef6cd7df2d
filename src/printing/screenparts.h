#pragma once

#include <QObject>
#include <QString>

#include "common/forms/build.h"
#include "common/forms/controls.h"

// The controls the printing screens build alike.
namespace tillora::printing::parts {

// A finger-sized command, its caption in bold.
constexpr forms::Control buttonRow(const char* name, const char* text, forms::Twips rect,
                                   forms::Fill fill, double points = 12) {
    return {.kind = forms::Kind::PlainButton,
            .name = name,
            .rect = rect,
            .caption = text,
            .font = forms::bold(points),
            .slot = fill};
}

// A caption, wrapping onto more lines where it needs them.
constexpr forms::Control labelRow(const char* name, const char* text, forms::Twips rect,
                                  forms::Font font, forms::Fill fill) {
    return {.kind = forms::Kind::Label,
            .name = name,
            .rect = rect,
            .caption = text,
            .font = font,
            .flags = forms::Wrap,
            .slot = fill};
}

// The list of a screen, "ordergrid".
constexpr forms::Control listRow(forms::Twips rect, forms::Fill fill) {
    return {.kind = forms::Kind::Grid,
            .name = "ordergrid",
            .rect = rect,
            .font = forms::pt(11),
            .slot = fill};
}

// The list's header, whole rows selected, nothing edited, a touch on a line calling `touched`
// with its row counted as the system counts it (1 = the first line).
template <class F>
void listen(forms::Grid* g, const QString& header, F touched) {
    g->setFormatString(header);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QObject::connect(g, &QTableWidget::cellClicked, g,
                     [touched](int row, int) { touched(row + 1); });
}

}  // namespace tillora::printing::parts
