#pragma once

#include "common/dialogs/dialogs.h"
#include "common/format/messagetext.h"
#include "reports/journal.h"

// What the sales journals' screens share: their buttons stacked at the right of the frame, and
// the message of a report that could not be printed.
namespace tillora::reports::parts {

constexpr forms::Control journalButton(const char* name, const char* caption, int index,
                                       forms::Fill fill, double points = 11) {
    return {.kind = forms::Kind::Button,
            .name = name,
            .rect = journal::buttonAt(index),
            .caption = caption,
            .font = forms::bold(points),
            .slot = fill};
}

// A run that failed: the screen's words, a line break and why, with the information icon.
inline void tellunprinted(const Result& run, const QString& words) {
    if (run.outcome == Outcome::Failed)
        dialogs::msgBox(format::lines({words, run.description}), dialogs::Icon::Information);
}

}  // namespace tillora::reports::parts
