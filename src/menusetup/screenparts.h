#pragma once

#include <QString>

#include "common/dialogs/dialogs.h"

// Small parts the menu set-up screens share.
namespace tillora::menusetup::parts {

// A Yes/No question; true for Yes.
inline bool confirmed(const QString& question, dialogs::Icon icon = dialogs::Icon::Question) {
    return dialogs::msgBox(question, icon, dialogs::Buttons::YesNo) == dialogs::Answer::Yes;
}

}  // namespace tillora::menusetup::parts
