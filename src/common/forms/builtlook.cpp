#include "common/forms/builtlook.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QSignalBlocker>
#include <algorithm>

namespace tillora::forms {

namespace {

// Properties Qt keeps for itself on a widget: not the screen's.
bool ownedByQt(const QByteArray& name) {
    return name.startsWith("_q_");
}

std::vector<QWidget*> childControls(const QWidget* widget) {
    std::vector<QWidget*> out;
    for (QObject* child : widget->children())
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
            out.push_back(static_cast<QWidget*>(child));
    return out;
}

// The plain objects the code hangs on a control (a mark that goes with the box's next change):
// a window built anew has none but those built with it.
std::vector<QObject*> plainObjects(const QWidget* widget) {
    std::vector<QObject*> out;
    for (QObject* child : widget->children())
        if (child->metaObject() == &QObject::staticMetaObject) out.push_back(child);
    return out;
}

}  // namespace

bool BuiltLook::covered(const QWidget* widget) {
    if (qobject_cast<const QAbstractScrollArea*>(widget)) return false;  // grids, lists, notes
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
        qobject_cast<const QGroupBox*>(widget))
        return true;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->pixmap().isNull() && !label->movie();
    // A plain container, shape or line.
    const QMetaObject* kind = widget->metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject;
}

QString BuiltLook::textOf(const QWidget* widget) {
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) return box->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (const auto* section = qobject_cast<const QGroupBox*>(widget)) return section->title();
    return QString();
}

BuiltLook::Control BuiltLook::of(QWidget* widget) {
    Control c;
    c.widget = widget;
    c.hidden = widget->isHidden();
    c.disabled = widget->testAttribute(Qt::WA_ForceDisabled);
    c.geometry = widget->geometry();
    c.ownPalette = widget->testAttribute(Qt::WA_SetPalette);
    c.palette = widget->palette();
    c.ownFont = widget->testAttribute(Qt::WA_SetFont);
    c.font = widget->font();
    c.autoFill = widget->autoFillBackground();
    c.styleSheet = widget->styleSheet();
    c.text = textOf(widget);
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) c.readOnly = box->isReadOnly();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        c.checked = button->isChecked();
    for (const QByteArray& name : widget->dynamicPropertyNames())
        if (!ownedByQt(name)) c.properties.push_back({name, widget->property(name.constData())});
    c.stacking = childControls(widget);
    c.objects = plainObjects(widget);
    return c;
}

std::optional<BuiltLook> BuiltLook::take(QWidget* window) {
    BuiltLook look;
    look.window_ = window;
    look.title_ = window->windowTitle();
    look.controls_.push_back(of(window));
    // Depth first, each parent before its children, as they were made.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window) continue;  // a window of its own
        if (!covered(control)) return std::nullopt;
        look.controls_.push_back(of(control));
    }
    return look;
}

void BuiltLook::put(const Control& c) {
    QWidget* w = c.widget;
    const QSignalBlocker quiet(w);
    for (QObject* object : plainObjects(w))
        if (std::find(c.objects.begin(), c.objects.end(), object) == c.objects.end()) delete object;
    // Properties first: the canvas reads the design font and place from them.
    const QList<QByteArray> names = w->dynamicPropertyNames();
    for (const QByteArray& name : names) {
        if (ownedByQt(name)) continue;
        const bool kept = std::any_of(c.properties.begin(), c.properties.end(),
                                      [&](const Property& p) { return p.name == name; });
        if (!kept) w->setProperty(name.constData(), QVariant());
    }
    for (const Property& p : c.properties)
        if (w->property(p.name.constData()) != p.value) w->setProperty(p.name.constData(), p.value);
    if (w->testAttribute(Qt::WA_SetPalette) != c.ownPalette ||
        (c.ownPalette && w->palette() != c.palette))
        w->setPalette(c.ownPalette ? c.palette : QPalette());
    if (w->testAttribute(Qt::WA_SetFont) != c.ownFont || (c.ownFont && w->font() != c.font))
        w->setFont(c.ownFont ? c.font : QFont());
    if (w->autoFillBackground() != c.autoFill) w->setAutoFillBackground(c.autoFill);
    if (w->styleSheet() != c.styleSheet) w->setStyleSheet(c.styleSheet);
    if (w->geometry() != c.geometry) w->setGeometry(c.geometry);
    if (w->testAttribute(Qt::WA_ForceDisabled) != c.disabled) w->setEnabled(!c.disabled);
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        // Set even when it reads the same: the cursor, the selection and the undo go with it.
        box->setText(c.text);
        box->setModified(false);
        if (box->isReadOnly() != c.readOnly) box->setReadOnly(c.readOnly);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text() != c.text) label->QLabel::setText(c.text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text() != c.text) button->setText(c.text);
        if (button->isDown()) button->setDown(false);
        if (button->isChecked() != c.checked) button->setChecked(c.checked);
    } else if (auto* section = qobject_cast<QGroupBox*>(w)) {
        if (section->title() != c.text) section->setTitle(c.text);
    }
    if (!w->isWindow() && w->isHidden() != c.hidden) w->setVisible(!c.hidden);
    if (childControls(w) != c.stacking)
        for (QWidget* child : c.stacking) child->raise();
}

void BuiltLook::disconnect() const {
    for (const Control& c : controls_) {
        if (!c.widget || c.widget == window_) continue;
        const QMetaObject* kind = c.widget->metaObject();
        for (int i = 0; i < kind->methodCount(); ++i) {
            const QMetaMethod method = kind->method(i);
            // Qt's own caches hear of a control's end; nothing the screen's code connects.
            if (method.methodType() != QMetaMethod::Signal || method.name() == "destroyed")
                continue;
            QObject::disconnect(c.widget, method, nullptr, QMetaMethod());
        }
    }
}

void BuiltLook::restore() const {
    if (!window_) return;
    if (window_->windowTitle() != title_) window_->setWindowTitle(title_);
    for (const Control& c : controls_)
        if (c.widget) put(c);
    // A window built anew has the focus in none of its controls until it is shown.
    if (QWidget* focus = window_->focusWidget()) focus->clearFocus();
}

}  // namespace tillora::forms
