/*
 * Turns a table of rows into the widgets of a window. `expand` unrolls array rows into one entry a
 * control, then `build` makes, places, names and styles each entry and hands it to the row's slot.
 * The small helpers choose between an array's own value and the row's shared one, and pick the
 * widget class, palette roles and settings. Order matters: a parent has to come before what lies
 * in it.
 */
#include "common/forms/build.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "common/forms/controls.h"
#include "common/forms/wrapbutton.h"

namespace tillora::forms {

namespace {

// An array of one is still an array: "key" with count 1 becomes "key_0", with count 0 it stays
// "key". A row lying in an array's control has to name it with its number.
QString nameOf(const Control& row, int index) {
    const QString name = QString::fromLatin1(row.name);
    return row.count > 0 ? QStringLiteral("%1_%2").arg(name).arg(index) : name;
}

Twips rectOf(const Control& row, int index) {
    return row.count > 0 && row.at ? row.at(index) : row.rect;
}

QString captionOf(const Control& row, int index) {
    return QString::fromUtf8(row.count > 0 && row.captionOf ? row.captionOf(index) : row.caption);
}

Colour backOf(const Control& row, int index) {
    return row.count > 0 && row.backOf ? row.backOf(index) : row.back;
}

QWidget* make(Kind kind, const QString& caption, QWidget* parent) {
    switch (kind) {
        case Kind::Button:
            return new WrapButton(caption, parent);
        case Kind::PlainButton:
            return new QPushButton(caption, parent);
        case Kind::Label:
            return new QLabel(caption, parent);
        case Kind::Caption:
            return new Label(caption, parent);
        case Kind::Box:
        case Kind::Hidden:
            return new QLineEdit(caption, parent);
        case Kind::Notes:
            return new QPlainTextEdit(caption, parent);
        case Kind::Frame:
            return new QFrame(parent);
        case Kind::Section:
            return new QGroupBox(caption, parent);
        case Kind::Panel:
            return new QWidget(parent);
        case Kind::Grid:
            return new Grid(parent);
        case Kind::List:
            return new QListWidget(parent);
        case Kind::Combo:
            return new QComboBox(parent);
        case Kind::Check:
            return new QCheckBox(caption, parent);
        case Kind::Option:
            return new QRadioButton(caption, parent);
        case Kind::Slider:
            return new QSlider(Qt::Horizontal, parent);
        case Kind::Progress:
            return new QProgressBar(parent);
    }
    // The switch has no default, so a compiler can warn of a Kind without a case; a value outside
    // the enum ends here.
    throw std::logic_error("a control of no kind");
}

bool isButton(Kind kind) {
    return kind == Kind::Button || kind == Kind::PlainButton;
}

bool writesOnBase(Kind kind) {
    return kind == Kind::Box || kind == Kind::Hidden || kind == Kind::Notes || kind == Kind::Grid ||
           kind == Kind::List || kind == Kind::Combo;
}

void paint(QWidget* w, Kind kind, unsigned flags, Colour back, Colour fore) {
    // With neither colour set the palette is not touched, so the control goes on inheriting its
    // parent's.
    if (!back.set && !fore.set) return;
    QPalette p = w->palette();
    // With Face the Button role alone takes the back colour: Window stays as it was and nothing is
    // filled, so the parent shows around the button.
    const bool faceOnly = isButton(kind) && (flags & Face);
    if (back.set) {
        const QColor c = QColor::fromRgb(back.rgb);
        if (writesOnBase(kind)) {
            p.setColor(QPalette::Base, c);
        } else {
            if (isButton(kind)) p.setColor(QPalette::Button, c);
            if (!faceOnly) p.setColor(QPalette::Window, c);
        }
    }
    if (fore.set) {
        const QColor c = QColor::fromRgb(fore.rgb);
        p.setColor(isButton(kind)       ? QPalette::ButtonText
                   : writesOnBase(kind) ? QPalette::Text
                                        : QPalette::WindowText,
                   c);
    }
    w->setPalette(p);
    // A child widget does not fill its area with the Window colour by itself; without this a
    // label's back colour would not show.
    if (back.set && !writesOnBase(kind) && !faceOnly) w->setAutoFillBackground(true);
}

// Goes by the widget's class, not its kind, so a setting reaches derived classes too: Boxed works
// on a label or a list, as both are QFrames. A cleared flag or an align of 0 leaves Qt's default.
void apply(QWidget* w, const Control& row) {
    const unsigned f = row.flags;
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (f & Wrap) l->setWordWrap(true);
        if (row.align) l->setAlignment(Qt::Alignment(row.align));
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (f & ReadOnly) e->setReadOnly(true);
        if (f & Password) e->setEchoMode(QLineEdit::Password);
        if (row.align) e->setAlignment(Qt::Alignment(row.align));
    }
    if (auto* n = qobject_cast<QPlainTextEdit*>(w); n && (f & ReadOnly)) n->setReadOnly(true);
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && (f & Checkable)) b->setCheckable(true);
    if (auto* c = qobject_cast<QComboBox*>(w); c && (f & Editable)) c->setEditable(true);
    if (auto* g = qobject_cast<QGroupBox*>(w); g && row.align) g->setAlignment(row.align);
    if (auto* frame = qobject_cast<QFrame*>(w); frame && (f & Boxed))
        frame->setFrameShape(QFrame::Box);
    if (f & PassThrough) w->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (f & AutoFill) w->setAutoFillBackground(true);
    if (f & Disabled) w->setEnabled(false);
    if (f & NoFocus) w->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

// The entries point into the table, so its rows have to outlive the result. A row of count 3
// followed by one of count 0 gives four entries, with indexes 0, 1, 2 and 0.
std::vector<Made> expand(Table table) {
    std::vector<Made> made;
    for (const Control& row : table) {
        const int n = row.count > 0 ? row.count : 1;
        for (int i = 0; i < n; ++i)
            made.push_back({nameOf(row, i),
                            row.parent ? QString::fromLatin1(row.parent) : QString(),
                            rectOf(row, i), &row, i});
    }
    return made;
}

// A faulty row ends the build with an exception; the controls made before it stay in the window.
void build(QWidget* window, Table table, QObject& owner) {
    QHash<QString, QWidget*> named;
    for (const Made& m : expand(table)) {
        const Control& row = *m.row;
        QWidget* parent = window;
        if (!m.parent.isEmpty()) {
            parent = named.value(m.parent);
            // A table built after another may lie in the other's controls.
            if (!parent) parent = window->findChild<QWidget*>(m.parent);
            if (!parent)
                throw std::logic_error("a control lies in a parent not made before it: " +
                                       m.name.toStdString());
        }
        QWidget* w = make(row.kind, captionOf(row, m.index), parent);
        // A control without a place is passed over by `relayout`, so it keeps the geometry the
        // code gives it.
        const bool placed = row.kind != Kind::Hidden && !(row.flags & Unplaced);
        if (placed) {
            if (row.flags & Exact)
                placeExact(w, m.rect);
            else
                place(w, m.rect);
        }
        w->setObjectName(m.name);
        // Comes after placing, which takes the widget's current font as its design font; the row's
        // font then replaces that.
        if (row.font.set()) setDesignFont(w, row.font);
        apply(w, row);
        paint(w, row.kind, row.flags, backOf(row, m.index), row.fore);
        // Hidden outright, since a child not explicitly hidden is shown along with its parent.
        if (row.kind == Kind::Hidden || (row.flags & Hidden)) w->setVisible(false);
        if (row.slot) row.slot(&owner, w, m.index);
        if (!m.name.isEmpty()) named.insert(m.name, w);
    }
}

}  // namespace tillora::forms
