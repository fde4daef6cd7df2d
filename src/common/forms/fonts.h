#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

namespace tillora::forms {

// A control's font as a screen describes it: its size in points at 1024 x 768, bold, italic.
// Every screen is drawn in the program's one face; a size of 0 leaves the platform's font.
struct Font {
    double points = 0;
    bool bold = false;
    bool italic = false;

    constexpr bool set() const { return points > 0; }
    friend constexpr bool operator==(const Font&, const Font&) = default;
};

constexpr Font pt(double points) {
    return {points, false, false};
}
constexpr Font bold(double points) {
    return {points, true, false};
}
constexpr Font italic(double points, bool bold = false) {
    return {points, bold, true};
}

// The program's face, as the screens were designed in it, and the faces that stand in for it
// where it is not installed (Debian ships its metric twin in fonts-liberation), in order.
QString face();
QStringList faceFallbacks();
// Tells Qt the stand-ins of the face, once for the run, before the first screen is made.
void installFaces();

// The face at `font`'s size (points at 1024 x 768, unscaled) and weight.
QFont programFont(const Font& font);
// The control's design font in the program's face (canvas.h scales it with the window).
void setDesignFont(QWidget* control, const Font& font);

}  // namespace tillora::forms
