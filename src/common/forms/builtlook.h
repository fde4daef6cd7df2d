#pragma once

#include <QByteArray>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <optional>
#include <vector>

namespace tillora::forms {

// What a screen's window and each of its controls show once they are built: shown or hidden,
// enabled, text, place, colours, font, stacking and the properties the screen's code reads.
// Taken once from a window just built, it is put back on that same window to make it show
// exactly what a window built anew would, without building it again.
class BuiltLook {
  public:
    // The look of `window` as it stands; none when the window holds a kind of control whose
    // state the look does not cover (the window is then built anew each time).
    static std::optional<BuiltLook> take(QWidget* window);

    // Every control of the window put back as the look was taken, with no signal told of it
    // (a window being built tells nobody either) and the focus in none of them.
    void restore() const;
    // Every connection made to the controls' signals dropped, as a window that is destroyed
    // drops them.
    void disconnect() const;

  private:
    struct Property {
        QByteArray name;
        QVariant value;
    };
    struct Control {
        QPointer<QWidget> widget;
        bool hidden = false;
        bool disabled = false;  // disabled itself, not through its parent
        QRect geometry;
        bool ownPalette = false;
        QPalette palette;
        bool ownFont = false;
        QFont font;
        bool autoFill = false;
        QString styleSheet;
        QString text;  // a box's, label's or button's text; a section's title
        bool readOnly = false;
        bool checked = false;
        std::vector<Property> properties;
        std::vector<QWidget*> stacking;  // its child controls, the lowest first
        std::vector<QObject*> objects;   // the plain objects it holds (a mark the code hangs)
    };
    static bool covered(const QWidget* widget);
    static Control of(QWidget* widget);
    static void put(const Control& c);
    static QString textOf(const QWidget* widget);

    QPointer<QWidget> window_;
    QString title_;
    std::vector<Control> controls_;  // the window first, each parent before its children
};

}  // namespace tillora::forms
