/*
 * Keeps the controls and fonts of a window in proportion to its size. Places in twips and unscaled
 * fonts are stored as dynamic properties on the widgets, and pixels are worked out from those, so
 * repeated resizing adds up no rounding. `makeCanvas` gives a window its design size; from then on
 * a Resize event leads to `relayout`. A control placed before that waits for the next layout. A
 * second event filter takes fonts set at run time as new design fonts.
 */
#include "common/forms/canvas.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTableView>
#include <QTreeView>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace tillora::forms {

namespace {

constexpr const char* kTwipsProperty = "tilloraTwips";
constexpr const char* kExactProperty = "tilloraExact";
constexpr const char* kFontProperty = "tilloraFont";
constexpr const char* kDesignProperty = "tilloraDesign";
constexpr const char* kFontScaleProperty = "tilloraFontScale";
constexpr const char* kAppliedProperty = "tilloraAppliedFont";

// Follows the size of every canvas window.
class ResizeWatcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    // The filter runs before the window's own resize handling, which therefore finds the controls
    // already in place. Returning false lets the event go on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched->isWidgetType())
            relayout(static_cast<QWidget*>(watched));
        return false;
    }
};

ResizeWatcher& watcher() {
    static auto* w = new ResizeWatcher(qApp);
    return *w;
}

// The factors of a canvas window: pixels per twip across and down.
struct Factors {
    double x = 0;
    double y = 0;
};

// A missing or empty design size gives zeros, which callers test for before using the factors. A
// window 800 pixels wide with a design of 12000 twips gives x = 0.0667.
Factors factorsOf(const QWidget* window) {
    const QSize design = canvasDesign(window);
    if (design.isEmpty()) return {};
    return {double(window->width()) / design.width(), double(window->height()) / design.height()};
}

// The left-top corner of a control in twips of its window's canvas.
QPointF cornerInTwips(const QWidget* control, const QWidget* window, Factors f) {
    if (control == window) return {};
    const std::optional<Twips> own = placeOf(control);
    // Places add up in twips: left 300 in a frame at 1200 lies at 1500, whatever the pixels are
    // now. An unplaced control is measured where it stands and divided back, so the factors must
    // be above 0.
    if (own && control->parentWidget()) {
        const QPointF parent = cornerInTwips(control->parentWidget(), window, f);
        return parent + QPointF(own->left, own->top);
    }
    const QPoint pixels = control->mapTo(window, QPoint(0, 0));
    return {pixels.x() / f.x, pixels.y() / f.y};
}

// The smaller factor decides, so text does not outgrow a window stretched one way only.
double fontScaleFor(Factors f) {
    return std::min(f.x, f.y) * kTwipsPerPixel;
}

// True while the canvas itself sets a font: the change is the scaling, not a new design.
bool& applyingFont() {
    static bool on = false;
    return on;
}

// Scales the design font, not the current one: 12 points give 18 at scale 1.5 and, after that, 6
// at 0.5. The size may be in points or pixels; either stops at 1, since Qt refuses a size of 0.
void applyFont(QWidget* control, double scale) {
    const QVariant kept = control->property(kFontProperty);
    if (!kept.isValid()) return;
    QFont font = kept.value<QFont>();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * scale));
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    // Setting a font also sends FontChange to children that inherit it; the flag keeps FontWatcher
    // from taking these for new designs. The old value is put back afterwards, so a nested call
    // does not clear it early.
    const bool was = applyingFont();
    applyingFont() = true;
    control->setFont(font);
    // Read back from the control, because FontWatcher compares it with what font() returns.
    control->setProperty(kAppliedProperty, QVariant::fromValue(control->font()));
    // What Qt makes inside the control writes at its size too: a drop-down's typing line and a
    // list's headings, unless the screen gave them a design font of their own.
    QList<QWidget*> inner;
    if (auto* box = qobject_cast<QComboBox*>(control)) inner << box->lineEdit();
    if (auto* table = qobject_cast<QTableView*>(control))
        inner << table->horizontalHeader() << table->verticalHeader();
    if (auto* tree = qobject_cast<QTreeView*>(control)) inner << tree->header();
    for (QWidget* w : inner)
        if (w && !w->property(kFontProperty).isValid()) w->setFont(font);
    applyingFont() = was;
}

double scaleOf(const QWidget* control) {
    const QWidget* window = control->window();
    const QVariant kept = window ? window->property(kFontScaleProperty) : QVariant();
    return kept.isValid() ? kept.toDouble() : displayFontScale();
}

bool sameSize(const QFont& a, const QFont& b) {
    return a.pointSizeF() == b.pointSizeF() && a.pixelSize() == b.pixelSize();
}

// A font that a screen's procedure sets on a placed control at run time (a department's
// font from the menu set-up, the table label's size) is a design font like any other: its
// points are as at 1024 x 768 and it is scaled with the window. A font changed in other ways
// only (bold, underline) keeps the design size the control had.
class FontWatcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FontChange || applyingFont() || !watched->isWidgetType())
            return false;
        auto* control = static_cast<QWidget*>(watched);
        const QVariant kept = control->property(kFontProperty);
        if (!kept.isValid()) return false;
        const QFont now = control->font();
        const QVariant applied = control->property(kAppliedProperty);
        if (applied.isValid() && applied.value<QFont>() == now) return false;
        QFont design = now;
        // A size equal to the scaled one means that only the style changed. Design 12 at scale 1.5
        // shows 18; made bold, it is kept as 12 bold, where keeping 18 would show 27. A new size
        // of 10 becomes the design and shows 15.
        if (applied.isValid() && sameSize(applied.value<QFont>(), now)) {
            const QFont before = kept.value<QFont>();
            if (before.pointSizeF() > 0)
                design.setPointSizeF(before.pointSizeF());
            else if (before.pixelSize() > 0)
                design.setPixelSize(before.pixelSize());
        }
        control->setProperty(kFontProperty, QVariant::fromValue(design));
        applyFont(control, scaleOf(control));
        return false;
    }
};

// Has to run before the font property is first written: once that is there, the filter counts as
// installed and is not added.
void watchFont(QWidget* control) {
    static auto* watcher = new FontWatcher(qApp);
    if (control->property(kFontProperty).isValid()) return;  // watched since its first font
    control->installEventFilter(watcher);
}

void placeOne(QWidget* control, QWidget* window, Factors f, const Twips& rect) {
    const QPointF corner = cornerInTwips(control, window, f);
    const QPointF parentCorner = cornerInTwips(control->parentWidget(), window, f);
    const auto across = [&](double twips) { return int(std::lround(twips * f.x)); };
    const auto down = [&](double twips) { return int(std::lround(twips * f.y)); };
    // Edges are rounded on the window, so that neighbours never gap or overlap by rounding.
    const int left = across(corner.x());
    const int top = down(corner.y());
    const int right = across(corner.x() + rect.width);
    const int bottom = down(corner.y() + rect.height);
    // Geometry is relative to the parent, so the parent's rounded corner is taken off. At 0.1
    // pixel a twip, neighbours at 0 and 104, each 104 wide, get edges 0, 10 and 21, so widths of
    // 10 and 11.
    control->setGeometry(left - across(parentCorner.x()), top - down(parentCorner.y()),
                         right - left, bottom - top);
}

void remember(QWidget* control, Twips rect, bool exact) {
    control->setProperty(kTwipsProperty, QRect(rect.left, rect.top, rect.width, rect.height));
    control->setProperty(kExactProperty, exact);
    // Taken at the first placing only: later the control's font is already scaled, and keeping
    // that would scale it twice.
    if (!control->property(kFontProperty).isValid()) {
        watchFont(control);
        control->setProperty(kFontProperty, QVariant::fromValue(control->font()));
    }
    // Placed after its window has its size: it takes its place and its font at once.
    QWidget* window = control->window();
    if (!window || window == control || canvasDesign(window).isEmpty()) return;
    const Factors f = factorsOf(window);
    if (f.x <= 0 || f.y <= 0) return;
    // Before the first layout fonts can wait, as `relayout` will set them all. After it, a layout
    // at an unchanged scale skips fonts, so a newcomer is scaled here.
    if (window->property(kFontScaleProperty).isValid()) applyFont(control, fontScaleFor(f));
    placeOne(control, window, f, rect);
}

}  // namespace

void place(QWidget* control, Twips rect) {
    remember(control, rect, false);
}

void placeExact(QWidget* control, Twips rect) {
    remember(control, rect, true);
}

std::optional<Twips> placeOf(const QWidget* control) {
    const QVariant kept = control->property(kTwipsProperty);
    if (!kept.isValid()) return std::nullopt;
    const QRect r = kept.toRect();
    return Twips{r.x(), r.y(), r.width(), r.height()};
}

bool isExactPlace(const QWidget* control) {
    return control->property(kExactProperty).toBool();
}

void setDesignFont(QWidget* control, const QString& family, double points, bool bold, bool italic) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    setDesignFont(control, font);
}

void setDesignFont(QWidget* control, const QFont& font) {
    watchFont(control);
    control->setProperty(kFontProperty, QVariant::fromValue(font));
    const QWidget* window = control->window();
    const Factors f = window ? factorsOf(window) : Factors{};
    // In a window that is no canvas, the display's scale is used.
    applyFont(control, f.x > 0 ? fontScaleFor(f) : displayFontScale());
}

QFont designFont(const QWidget* control) {
    const QVariant kept = control->property(kFontProperty);
    return kept.isValid() ? kept.value<QFont>() : control->font();
}

bool hasDesignFont(const QWidget* control) {
    return control->property(kFontProperty).isValid();
}

double readablePoints() {
    return kReadablePoints * displayFontScale();
}

// Without a screen the size falls back to 1024 x 768, so the scales derived from it are not 0.
QRect displayGeometry() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

double displayScaleX() {
    return double(displayGeometry().width()) / kScreenTwipsWide;
}

double displayScaleY() {
    return double(displayGeometry().height()) / kScreenTwipsHigh;
}

double displayFontScale() {
    return fontScaleFor({displayScaleX(), displayScaleY()});
}

int pixelsDown(int twips) {
    return int(std::lround(twips * displayScaleY()));
}

int pixelsAcross(int twips) {
    return int(std::lround(twips * displayScaleX()));
}

// Lays nothing out itself; the next Resize or `relayout` does. A repeated call changes the design
// without adding a second filter.
void makeCanvas(QWidget* window, QSize design) {
    window->setProperty(kDesignProperty, design);
    window->installEventFilter(&watcher());
}

QSize canvasDesign(const QWidget* window) {
    return window->property(kDesignProperty).toSize();
}

QRect windowRect(QSize design, std::optional<QPoint> position) {
    const QRect display = displayGeometry();
    double fx = displayScaleX();
    double fy = displayScaleY();
    double width = design.width() * fx;
    double height = design.height() * fy;
    // A window larger than the display shrinks evenly: nothing opens off the screen.
    const double shrink = std::min({1.0, display.width() / width, display.height() / height});
    // One factor serves both sides, which keeps the shape. On a 1024 x 768 display a window of
    // 1280 x 768 pixels gets 0.8 and becomes 1024 x 614.
    width *= shrink;
    height *= shrink;
    const int w = int(std::lround(width));
    const int h = int(std::lround(height));
    int left = position ? int(std::lround(position->x() * fx)) : (display.width() - w) / 2;
    int top = position ? int(std::lround(position->y() * fy)) : (display.height() - h) / 2;
    // A given position is scaled but not shrunk, so it may reach past the edge; the window is
    // moved back inside.
    left = std::clamp(left, 0, std::max(0, display.width() - w));
    top = std::clamp(top, 0, std::max(0, display.height() - h));
    return {display.left() + left, display.top() + top, w, h};
}

void relayout(QWidget* window) {
    const Factors f = factorsOf(window);
    if (f.x <= 0 || f.y <= 0) return;
    const double scale = fontScaleFor(f);
    // The first layout reads 0 here and so sets the fonts. Widening a window whose height is the
    // limit leaves the scale, and the fonts, as they were.
    const bool fontsChanged = window->property(kFontScaleProperty).toDouble() != scale;
    window->setProperty(kFontScaleProperty, scale);
    if (fontsChanged) applyFont(window, scale);
    // Parents come before what lies in them, so an unplaced container is measured after the
    // controls around it have moved.
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* control : children) {
        if (control->window() != window) continue;  // a window of its own
        if (fontsChanged) applyFont(control, scale);
        const std::optional<Twips> rect = placeOf(control);
        if (!rect) continue;
        placeOne(control, window, f, *rect);
    }
}

}  // namespace tillora::forms
