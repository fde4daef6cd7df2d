#pragma once

#include <QLabel>
#include <QPointer>

#include "common/forms/standin.h"

namespace tillora::endofshift {

// The cash count that carries the end of the shift on; its caller names the member counting.
class countform : public forms::StandinForm {
    Q_OBJECT
  public:
    countform();
    QPointer<QLabel> usertext;

  protected:
    void createControls(QWidget* window) override;
};

using runincome = forms::Standin<"runincome">;  // the running income of the shift

}  // namespace tillora::endofshift
