#pragma once

#include <QColor>

namespace tillora::test {

// The colours the screens paint their buttons and boxes in.
inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kGreen(0, 255, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kCyan(0, 255, 255);

}  // namespace tillora::test
