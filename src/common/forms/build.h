#pragma once

#include <QObject>
#include <QPointer>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <array>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "common/forms/canvas.h"
#include "common/forms/fonts.h"

namespace tillora::forms {

// A screen's controls are data: one row a control, in the order they are made (what is made
// later lies over what is made before it, and the focus moves in the same order), built by
// `build`. Behaviour and the connections stay code.

enum class Kind {
    Button,       // forms::WrapButton: a touch button whose caption wraps onto its lines
    PlainButton,  // QPushButton: a caption on one line
    Label,        // QLabel
    Caption,      // forms::Label: a caption whose change in code runs its handler
    Box,          // QLineEdit
    Hidden,       // QLineEdit out of sight and never placed: a screen's hidden state
    Notes,        // QPlainTextEdit: a box of several lines
    Frame,        // QFrame: a shape, a line or a plain container
    Section,      // QGroupBox: a frame with its title
    Panel,        // QWidget: a plain container (a page, a group of option buttons)
    Grid,         // forms::Grid
    List,         // QListWidget
    Combo,        // QComboBox
    Check,        // QCheckBox
    Option,       // QRadioButton
    Slider,       // QSlider, across
    Progress,     // QProgressBar
};

// How a control is made beyond its kind.
enum Flag : unsigned {
    Exact = 1u << 0,      // its rectangle kept to the twip (canvas.h, placeExact)
    Hidden = 1u << 1,     // not shown until the screen shows it
    Wrap = 1u << 2,       // a label's caption wraps onto its lines
    ReadOnly = 1u << 3,   // a box the member cannot type into
    Editable = 1u << 4,   // a combo box the member can type into
    Checkable = 1u << 5,  // a button that stays down when touched
    AutoFill = 1u << 6,   // paints its background (a colour of its own or its palette's)
    Unplaced = 1u << 7,   // made and named only: the code places or sizes it
    Disabled = 1u << 8,
    NoFocus = 1u << 9,       // never takes the focus (a touch button beside a box being typed)
    Boxed = 1u << 10,        // a frame drawn as a box around its area
    PassThrough = 1u << 11,  // a drawing: touches go through it to what lies beneath
    Password = 1u << 12,     // a box that never shows what is typed
    Face = 1u << 13,         // a button's back colour is its face alone; around it the parent
};

// A colour of a control's palette; an unset colour leaves the palette's own.
struct Colour {
    bool set = false;
    QRgb rgb = 0;
    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};
constexpr Colour rgb(int red, int green, int blue) {
    return {true,
            0xff000000u | (QRgb(red & 0xff) << 16) | (QRgb(green & 0xff) << 8) | QRgb(blue & 0xff)};
}

// Fills the screen's member that the system names a control by, with control `index` of an
// array (0 for a single control). See `slot`.
using Fill = void (*)(QObject* owner, QWidget* control, int index);

struct Control {
    Kind kind = Kind::Label;
    // The system's name: objectName and, through `slot`, the member; an array's controls are
    // named name_0, name_1, ... "" for a control that nothing names.
    const char* name = "";
    Twips rect{};  // in twips of its parent's rectangle
    const char* caption = "";
    Font font{};
    unsigned flags = 0;
    // The back colour: a button's face and the area around it, a label's or frame's area (they
    // fill it), a box's or list's writing area. The fore colour: its text.
    Colour back{};
    Colour fore{};
    int align = 0;  // Qt::Alignment of the caption; 0 keeps the control's own
    // The control it lies in, by name (made before it); none for the window.
    const char* parent = nullptr;
    Fill slot = nullptr;
    // An array: `count` controls, control i at at(i) with caption captionOf(i) and back
    // colour backOf(i) where those are given, else at `rect` with `caption` and `back`.
    int count = 0;
    Twips (*at)(int index) = nullptr;
    const char* (*captionOf)(int index) = nullptr;
    Colour (*backOf)(int index) = nullptr;
};

using Table = std::span<const Control>;

// One control of a table, arrays expanded: what the layout and the name checks read.
struct Made {
    QString name;    // the objectName
    QString parent;  // the parent's name; "" for the window
    Twips rect;
    const Control* row = nullptr;
    int index = 0;
};
std::vector<Made> expand(Table table);

// Creates, names, places and styles each control of `table` inside `window`, in order, and
// fills the members the rows name on `owner`. A parent is a control made before it, by this
// table or one built earlier in the window. A row that names a parent not made before it, or
// a member of another kind, is a fault of the table: std::logic_error.
void build(QWidget* window, Table table, QObject& owner);

namespace detail {

template <class T>
struct SlotOf;
template <class O, class W>
struct SlotOf<QPointer<W> O::*> {
    using Owner = O;
    using Widget = W;
    static void set(O& o, QPointer<W> O::*m, W* w, int) { o.*m = w; }
};
template <class O, class W, std::size_t N>
struct SlotOf<std::array<QPointer<W>, N> O::*> {
    using Owner = O;
    using Widget = W;
    static void set(O& o, std::array<QPointer<W>, N> O::*m, W* w, int i) {
        if (i < 0 || std::size_t(i) >= N) throw std::logic_error("a control array is too long");
        (o.*m)[std::size_t(i)] = w;
    }
};

template <auto Member>
void fill(QObject* owner, QWidget* control, int index) {
    using S = SlotOf<decltype(Member)>;
    auto* o = dynamic_cast<typename S::Owner*>(owner);
    auto* w = qobject_cast<typename S::Widget*>(control);
    if (!o || !w) throw std::logic_error("a control's row names a member of another kind");
    S::set(*o, Member, w, index);
}

template <auto Member, int Index>
void fillAt(QObject* owner, QWidget* control, int) {
    fill<Member>(owner, control, Index);
}

}  // namespace detail

// The member a row fills: slot<&screen::control>, for a QPointer member or a std::array of
// them (an array row fills one element a control).
template <auto Member>
inline constexpr Fill slot = &detail::fill<Member>;
// Element `Index` of a member array, for a row that makes that one control.
template <auto Member, int Index>
inline constexpr Fill slotAt = &detail::fillAt<Member, Index>;

}  // namespace tillora::forms
