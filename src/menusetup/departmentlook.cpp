/*
 * Turns a department row's stored texts into the look of its button. showDepartmentRow applies
 * caption, picture, colour and font in that order and returns the texts as stored, while the
 * helpers convert colours, pictures and numbers. Text that is no number throws LookError, and
 * whatever was applied before it stays on the button.
 */
#include "menusetup/departmentlook.h"

#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPushButton>

#include "common/db/recordset.h"
#include "common/forms/canvas.h"
#include "common/paths/paths.h"
#include "orderentry/productform.h"

namespace tillora::menusetup {

// Red is the lowest byte, then green, then blue: (255, 128, 0) gives 255 + 256 * 128 = 33023.
qint64 colourNumber(const QColor& colour) {
    return qint64(colour.red()) + 256 * qint64(colour.green()) + 65536 * qint64(colour.blue());
}

QColor numberColour(qint64 number) {
    return orderentry::pad::fromStored(number);
}

QPixmap departmentPicture(const QString& stored) {
    // Empty text and "0" both mean no picture; a missing or unreadable file also ends in a null
    // pixmap.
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
    // The whole text must be a number: " 12 " gives 12, while "12pt" or blank text throws.
    if (!ok) throw LookError{QStringLiteral("Type mismatch")};
    return n;
}

ButtonLook showDepartmentRow(QPushButton* b, const db::Recordset& rs) {
    ButtonLook look;
    look.caption = rs.text(QStringLiteral("catname"));
    b->setText(look.caption);
    const QString picture = rs.text(QStringLiteral("cpicture"));
    if (!picture.isEmpty() && picture != QLatin1String("0")) {
        const QPixmap pixmap = departmentPicture(picture);
        if (!pixmap.isNull()) b->setIcon(QIcon(pixmap));
        // Kept even when the picture could not be loaded, so the caller still gets the stored
        // name.
        look.picture = picture;
    }
    const QString colour = rs.text(QStringLiteral("ccolour"));
    if (!colour.isEmpty()) {
        setButtonColour(b, numberColour(qint64(storedNumber(colour))));
        look.colour = colour;
    }
    QFont font = forms::designFont(b);
    look.fontName = rs.text(QStringLiteral("cfontname"));
    if (!look.fontName.isEmpty()) font.setFamily(look.fontName);
    look.fontSize = rs.text(QStringLiteral("cfontsize"));
    if (!look.fontSize.isEmpty()) {
        const double points = storedNumber(look.fontSize);
        // Qt takes only point sizes above 0. The button's font is set last, so a throw here leaves
        // it unchanged.
        if (points <= 0) throw LookError{QStringLiteral("Invalid property value")};
        font.setPointSizeF(points);
    }
    look.bold = rs.flag(QStringLiteral("cfontbold"));
    look.italic = rs.flag(QStringLiteral("cfontitalic"));
    font.setBold(look.bold);
    font.setItalic(look.italic);
    forms::setDesignFont(b, font);
    return look;
}

}  // namespace tillora::menusetup
