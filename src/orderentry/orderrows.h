#pragma once

#include "common/forms/build.h"

// The rows of controls the order entry screen and its pads share.
namespace tillora::orderentry::rows {

// The take-away frame's strip of commands down its right side, beside its bill buttons and the
// delivery customer panel: wide enough for a caption written readably.
constexpr int kStripLeft = 6195;
constexpr int kStripWide = 960;

// A control of a kind, named, at its place in its parent: its font, caption and flags.
constexpr forms::Control control(forms::Kind kind, const char* name, forms::Twips rect,
                                 forms::Font font, forms::Fill fill, const char* parent = nullptr,
                                 const char* caption = "", unsigned flags = 0) {
    return {.kind = kind,
            .name = name,
            .rect = rect,
            .caption = caption,
            .font = font,
            .flags = flags,
            .parent = parent,
            .slot = fill};
}

// A touch button, its caption in bold.
constexpr forms::Control button(const char* name, const char* caption, forms::Twips rect,
                                forms::Fill fill, double points = 10, const char* parent = nullptr,
                                unsigned flags = 0) {
    return control(forms::Kind::Button, name, rect, forms::bold(points), fill, parent, caption,
                   flags);
}

// A row painted in its own back colour.
constexpr forms::Control backed(forms::Control row, forms::Colour back) {
    row.back = back;
    return row;
}

}  // namespace tillora::orderentry::rows
