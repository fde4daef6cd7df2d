#pragma once

#include "common/forms/build.h"
#include "preferences/screenrows.h"

// Rows of the customer screens' tables of controls that their entry frames share.
namespace tillora::customers::rows {

// A touch button inside a frame.
constexpr forms::Control buttonIn(const char* name, const char* text, forms::Twips rect,
                                  const char* parent, forms::Fill fill, unsigned flags = 0) {
    forms::Control row = preferences::parts::buttonRow(name, text, rect, fill, 11);
    row.parent = parent;
    row.flags |= flags;
    return row;
}

// A list box inside a frame that the member can also type into.
constexpr forms::Control comboIn(const char* name, forms::Twips rect, const char* parent,
                                 forms::Fill fill) {
    return {.kind = forms::Kind::Combo,
            .name = name,
            .rect = rect,
            .font = forms::pt(12),
            .flags = forms::Editable,
            .parent = parent,
            .slot = fill};
}

}  // namespace tillora::customers::rows
