#pragma once

#include "common/forms/build.h"
#include "menusetup/tablerows.h"

// The rows of controls the workstation set-up screens share, at fixed places of the design
// canvas.
namespace tillora::preferences::parts {

// A caption, wrapping onto more lines where it needs them.
constexpr forms::Control captionRow(const char* text, forms::Twips rect, forms::Font font,
                                    int align = 0) {
    forms::Control row = menusetup::parts::labelRow(text, rect, nullptr, font);
    row.align = align;
    return row;
}

// A screen's title, centred on its lines.
constexpr forms::Control titleRow(const char* text, forms::Twips rect, double points) {
    return captionRow(text, rect, forms::bold(points), Qt::AlignCenter);
}

// A text box showing its text centred.
constexpr forms::Control boxRow(const char* name, forms::Twips rect, forms::Fill fill,
                                double points = 14) {
    return {.kind = forms::Kind::Box,
            .name = name,
            .rect = rect,
            .font = forms::pt(points),
            .align = Qt::AlignCenter,
            .slot = fill};
}

constexpr forms::Control buttonRow(const char* name, const char* text, forms::Twips rect,
                                   forms::Fill fill, double points = 12) {
    return menusetup::parts::buttonRow(name, text, rect, nullptr, fill, points);
}

}  // namespace tillora::preferences::parts
