#pragma once

#include <QFrame>
#include <QLineEdit>
#include <QPointer>

#include "common/forms/standin.h"

namespace tillora::menusetup {

// The items screen. The modifier and recipe screens read the item it shows and show its frames
// again.
class stocksetupform : public forms::StandinForm {
    Q_OBJECT
  public:
    stocksetupform();

    QPointer<QLineEdit> itemidd;    // the product id of the item shown
    QPointer<QLineEdit> itemname;   // the name of the item shown
    QPointer<QFrame> detailframe;   // the item's details
    QPointer<QFrame> productframe;  // the item buttons

  protected:
    void createControls(QWidget* window) override;
};

}  // namespace tillora::menusetup
