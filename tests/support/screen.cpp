/*
 * Turns the size asked for in the environment into the JSON that describes a single display to
 * Qt's offscreen platform.
 */
#include "support/screen.h"

#include <QRegularExpression>
#include <QString>

namespace tillora::test {

QSize testScreenSize() {
    static const QRegularExpression form(QStringLiteral("^(\\d{3,5})x(\\d{3,5})$"));
    const QRegularExpressionMatch m = form.match(qEnvironmentVariable("TILLORA_TEST_SCREEN"));
    // Both sides need three to five digits: "800x600" is taken, while "99x768" or an unset
    // variable gives the default.
    if (!m.hasMatch()) return {1024, 768};
    return {m.captured(1).toInt(), m.captured(2).toInt()};
}

QByteArray offscreenConfig() {
    const QSize size = testScreenSize();
    return QStringLiteral(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false,
 "screens": [{"name": "display", "x": 0, "y": 0, "width": %1, "height": %2,
 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
        .arg(size.width())
        .arg(size.height())
        .toUtf8();
}

}  // namespace tillora::test
