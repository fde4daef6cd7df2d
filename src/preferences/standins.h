#pragma once

#include "common/forms/standin.h"

namespace tillora::preferences {

using printsel = forms::Standin<"printsel">;  // this workstation's printer set-up

// The preferences screen; its exit shows the start screen again, prepared anew.
class setupform : public forms::StandinForm {
    Q_OBJECT
  public:
    setupform();
    void exbutt_Click() override;
};

}  // namespace tillora::preferences
