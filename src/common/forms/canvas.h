#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QWidget;

namespace tillora::forms {

// A rectangle on a screen's design surface, in twips. The system's screens were designed on a
// surface of 15360 x 11520 twips, 1024 x 768 pixels at 15 twips a pixel; every control has its
// fixed rectangle there, and the canvas scales the rectangles to the window: across by the
// window's width, down by its height, fonts by the smaller of the two factors.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    friend constexpr bool operator==(const Twips&, const Twips&) = default;
};

// The design surface of a screen that fills the display.
inline constexpr int kScreenTwipsWide = 15360;
inline constexpr int kScreenTwipsHigh = 11520;
inline constexpr int kTwipsPerPixel = 15;  // at 1024 x 768

// Places a control at `rect`, in twips relative to its parent's rectangle (the window, or a
// frame placed itself), and keeps it there, scaled, whenever the window changes size. The
// control's font as it is now becomes its design font (the size it has at 1024 x 768).
void place(QWidget* control, Twips rect);

// As place, for a rectangle the system's screen has always had to the twip: kept exactly, also
// where it is smaller than a touch target or overlaps its neighbour by the design.
void placeExact(QWidget* control, Twips rect);

template <class W>
W* placed(W* control, Twips rect) {
    place(control, rect);
    return control;
}
template <class W>
W* placedExact(W* control, Twips rect) {
    placeExact(control, rect);
    return control;
}

// The control's rectangle in twips, relative to its parent; none for a control not placed.
std::optional<Twips> placeOf(const QWidget* control);
// True for a rectangle placed with placeExact.
bool isExactPlace(const QWidget* control);

// The control's design font: family, points at 1024 x 768, bold, italic. The canvas scales it
// with the window.
void setDesignFont(QWidget* control, const QString& family, double points, bool bold = false,
                   bool italic = false);
void setDesignFont(QWidget* control, const QFont& font);
QFont designFont(const QWidget* control);
// True for a control given a design font of its own (setDesignFont, or by being placed).
bool hasDesignFont(const QWidget* control);
// The smallest writing a touch display reads at arm's length: 11 pixels at 1024 x 768 (8.25
// points), scaled with the display's fonts. A window shrunk to fit the display shrinks its
// fonts below their design: their floor stays the display's.
constexpr double kReadablePoints = 8.25;
double readablePoints();

// The display the system runs on: the primary screen's whole geometry.
QRect displayGeometry();
// The display's pixels per twip, across and down; and the font factor (1 at 1024 x 768).
double displayScaleX();
double displayScaleY();
double displayFontScale();

// Pixels on the display for a length in twips (down, across): for sizes outside the canvas,
// such as the touch size of a message box's buttons.
int pixelsDown(int twips);
int pixelsAcross(int twips);

// Makes `window` a canvas of `design` twips: its placed controls follow its size.
void makeCanvas(QWidget* window, QSize design);
QSize canvasDesign(const QWidget* window);
// The window's rectangle on the display for a canvas of `design` twips: the design scaled by
// the display's factors; a window larger than the display shrinks evenly to fit it. At
// `position` (twips on the display's design surface) when given, else centred; always inside.
QRect windowRect(QSize design, std::optional<QPoint> position);

// Places every placed control of the canvas window again (after its size changed).
void relayout(QWidget* window);

}  // namespace tillora::forms
