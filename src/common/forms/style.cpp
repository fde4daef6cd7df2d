#include "common/forms/style.h"

#include <QApplication>

#include "common/forms/canvas.h"
#include "common/forms/fonts.h"

namespace tillora::forms {

namespace {
constexpr int kScrollBarTwips = 480;  // 32 pixels at 1024 x 768
constexpr int kTickTwips = 420;
}  // namespace

void applyStyle(QApplication& app) {
    installFaces();
    const int bar = pixelsAcross(kScrollBarTwips);
    const int tick = pixelsDown(kTickTwips);
    app.setStyleSheet(QStringLiteral("QScrollBar:vertical { width: %1px; }"
                                     "QScrollBar:horizontal { height: %1px; }"
                                     "QCheckBox::indicator, QRadioButton::indicator "
                                     "{ width: %2px; height: %2px; }")
                          .arg(bar)
                          .arg(tick));
}

}  // namespace tillora::forms
