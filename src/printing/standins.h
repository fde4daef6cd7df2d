#pragma once

#include <QString>

#include "common/forms/standin.h"
#include "printing/messform.h"  // the message pad, for the screens that open it

namespace tillora::printing {

// The order history: its caller names the bill whose printed tickets it offers again.
class reprintickets : public forms::StandinForm {
    Q_OBJECT
  public:
    reprintickets() : forms::StandinForm(QStringLiteral("reprintickets")) {}
    QString globtable;  // the bill number
};

// >>> the delivery log, shown by the take-away frame's "View Orders/Google Map"
using deliverylog = forms::Standin<"deliverylog">;
// <<< the delivery log

}  // namespace tillora::printing
