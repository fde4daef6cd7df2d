#pragma once

#include <QString>

#include "common/forms/standin.h"

namespace tillora::printing {

// The order history: its caller names the bill whose printed tickets it offers again.
class reprintickets : public forms::StandinForm {
    Q_OBJECT
  public:
    reprintickets() : forms::StandinForm(QStringLiteral("reprintickets")) {}
    QString globtable;  // the bill number
};

using messform = forms::Standin<"messform">;  // messages to kitchen and bar

}  // namespace tillora::printing
