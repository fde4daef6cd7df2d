#include "common/forms/fonts.h"

#include <QWidget>

#include "common/forms/canvas.h"

namespace tillora::forms {

QString face() {
    return QStringLiteral("Arial");
}

QStringList faceFallbacks() {
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("DejaVu Sans")};
}

void installFaces() {
    QFont::insertSubstitutions(face(), faceFallbacks());
}

QFont programFont(const Font& font) {
    QFont f(face());
    f.setPointSizeF(font.points);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

void setDesignFont(QWidget* control, const Font& font) {
    setDesignFont(control, programFont(font));
}

}  // namespace tillora::forms
