#pragma once

#include <QLabel>
#include <QPointer>

#include "common/forms/form.h"

namespace tillora::startup {

// The start screen, the hub of the system: prepared at every load, refreshed at every show.
class splash : public forms::Form {
    Q_OBJECT
  public:
    splash();

    QPointer<QLabel> Label1;  // heading

  protected:
    void createControls(QWidget* window) override;
};

}  // namespace tillora::startup
