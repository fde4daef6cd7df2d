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
    // Once for the run: a font that names the face is then matched by Qt's own list of the
    // installed families (the face itself where it is installed, else its first stand-in that
    // is), at the first text drawn, and never asked of the system's font matching at start.
    static const bool installed = [] {
        QFont::insertSubstitutions(face(), faceFallbacks());
        return true;
    }();
    (void)installed;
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
