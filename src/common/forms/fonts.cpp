#include "common/forms/fonts.h"

#include <QFontDatabase>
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
    // Asked once for the run: a font that names the face is then matched to an installed family
    // at once, not through the system's font matching for every size the screens write in.
    static const bool installed = [] {
        if (QFontDatabase::hasFamily(face())) return true;
        QStringList standIns;
        for (const QString& family : faceFallbacks())
            if (QFontDatabase::hasFamily(family)) standIns << family;
        QFont::insertSubstitutions(face(), standIns);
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
