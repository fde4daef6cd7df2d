#include "menusetup/departmentlook.h"

#include <QFile>
#include <QImageReader>
#include <QPushButton>

#include "common/paths/paths.h"
#include "orderentry/productform.h"

namespace tillora::menusetup {

qint64 colourNumber(const QColor& colour) {
    return qint64(colour.red()) + 256 * qint64(colour.green()) + 65536 * qint64(colour.blue());
}

QColor numberColour(qint64 number) {
    return orderentry::pad::fromStored(number);
}

QPixmap departmentPicture(const QString& stored) {
    if (stored.isEmpty() || stored == QLatin1String("0")) return {};
    const QString file = paths::toLocal(stored);
    if (!QFile::exists(file)) return {};
    // Read as a picture and nothing else, whatever the file name says it is.
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

void setButtonColour(QPushButton* button, const QColor& colour) {
    orderentry::pad::setBackColor(button, colour);
}

QColor buttonColour(const QPushButton* button) {
    return orderentry::pad::backColor(button);
}

double storedNumber(const QString& text) {
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    if (!ok) throw LookError{QStringLiteral("Type mismatch")};
    return n;
}

}  // namespace tillora::menusetup
