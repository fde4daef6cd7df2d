#pragma once

#include <QList>
#include <QString>

#include "common/devices/printers.h"
#include "common/format/format.h"
#include "common/money/money.h"

// What the bill's and the receipt's layouts print with.
namespace tillora::printing {

// One line of the printer in use; none given, an empty line.
inline void printLine(const QList<devices::PrintItem>& items = {}) {
    devices::printers().print(items);
}

// An amount as a print's text gives it.
inline Money printedAmount(const QString& text) {
    return Money::fromDouble(format::val(text));
}

}  // namespace tillora::printing
