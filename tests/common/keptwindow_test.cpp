// A screen that keeps its window: loaded again, it shows exactly what its first, new window
// showed, whatever its code did to the controls while it was loaded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "common/forms/build.h"
#include "common/forms/canvas.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"

namespace tillora {
namespace {

using forms::Kind;

// A screen with most of its state in controls of several kinds, each of which the tests disturb
// and expect back after an unload and a load. Its handlers only count, so a restore that sets them
// off can be noticed.
class Kept : public forms::Form {
  public:
    // Asked for in the constructor, so it holds before the first load builds the window.
    Kept() : forms::Form(QStringLiteral("kept")) { keepWindow(); }

    // These pointers are filled by forms::build through the slot given in each row of the table
    // below.
    QPointer<QLineEdit> amount;
    QPointer<QLineEdit> state;
    QPointer<forms::Label> caption;
    QPointer<QPushButton> go;
    QPointer<QPushButton> toggle;
    QPointer<QGroupBox> section;
    QPointer<QLineEdit> inside;
    QPointer<QFrame> shape;
    QPointer<QFrame> cover;
    // Counted by the handlers formConnect attaches; they are never reset, so the tests compare
    // against an earlier reading or a new instance.
    int captionChanges = 0;
    int amountChanges = 0;

    // The rows are static, so they outlive the call that returns them. "inside" names "section" as
    // its parent, which puts one control a level deeper, and "cover" overlaps "shape" (one starts
    // at 600, the other ends at 120 + 1200 = 1320), so their stacking matters once both are
    // visible.
    static forms::Table controls() {
        static const forms::Control rows[] = {
            {Kind::Section,
             "section",
             {120, 120, 6000, 3000},
             "Section",
             forms::pt(10),
             0,
             {},
             {},
             0,
             nullptr,
             forms::slot<&Kept::section>},
            {Kind::Box,
             "inside",
             {240, 600, 2400, 600},
             "",
             forms::pt(10),
             0,
             {},
             {},
             0,
             "section",
             forms::slot<&Kept::inside>},
            {Kind::Frame,
             "shape",
             {6600, 120, 1200, 1200},
             "",
             {},
             forms::AutoFill,
             forms::rgb(0, 128, 0),
             {},
             0,
             nullptr,
             forms::slot<&Kept::shape>},
            {Kind::Frame,
             "cover",
             {6600, 600, 1200, 1200},
             "",
             {},
             forms::AutoFill | forms::Hidden,
             forms::rgb(0, 0, 128),
             {},
             0,
             nullptr,
             forms::slot<&Kept::cover>},
            {Kind::Box,
             "amount",
             {120, 3600, 2400, 600},
             "12.50",
             forms::pt(10),
             0,
             {},
             {},
             0,
             nullptr,
             forms::slot<&Kept::amount>},
            {Kind::Hidden, "state", {}, "n", {}, 0, {}, {}, 0, nullptr, forms::slot<&Kept::state>},
            {Kind::Caption,
             "caption",
             {2760, 3600, 2400, 600},
             "Due",
             forms::pt(10),
             0,
             {},
             {},
             0,
             nullptr,
             forms::slot<&Kept::caption>},
            {Kind::Button,
             "go",
             {120, 4440, 2400, 900},
             "Go",
             forms::pt(10),
             0,
             {},
             {},
             0,
             nullptr,
             forms::slot<&Kept::go>},
            {Kind::PlainButton,
             "toggle",
             {2760, 4440, 2400, 900},
             "Toggle",
             forms::pt(10),
             forms::Checkable,
             {},
             {},
             0,
             nullptr,
             forms::slot<&Kept::toggle>},
        };
        return rows;
    }

  protected:
    // Runs when a new window is needed, not at each load of a kept one.
    void createControls(QWidget* window) override { forms::build(window, controls(), *this); }
    // These connections must exist exactly once after every load: doubled, one change of text
    // would count as two.
    void formConnect() override {
        connect(caption, &forms::Label::changed, this, [this] { ++captionChanges; });
        connect(amount, &QLineEdit::textChanged, this, [this] { ++amountChanges; });
    }
};

// A screen holding a grid: built anew at each load.
class WithGrid : public forms::Form {
  public:
    // Asks to keep its window just as Kept does; holding a grid is what makes it rebuilt all the
    // same.
    WithGrid() : forms::Form(QStringLiteral("withgrid")) { keepWindow(); }
    QPointer<forms::Grid> grid;

  protected:
    void createControls(QWidget* window) override {
        static const forms::Control rows[] = {
            {Kind::Grid,
             "grid",
             {120, 120, 6000, 3000},
             "",
             forms::pt(10),
             0,
             {},
             {},
             0,
             nullptr,
             forms::slot<&WithGrid::grid>},
        };
        forms::build(window, rows, *this);
    }
};

// What a member can see and touch of every control, and what the code reads of it.
QStringList reading(QWidget* window) {
    QStringList out;
    out << window->windowTitle();
    const QWidget* focus = window->focusWidget();
    out << (focus ? focus->objectName() : QStringLiteral("no focus"));
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren gives only descendants, so the window itself is added by hand.
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        // isHidden tells whether the control itself was hidden, while isVisible would also turn
        // false for a control inside a hidden section and blur the two cases.
        QString line =
            w->objectName() + (w->isHidden() ? " hidden" : "") +
            (w->isEnabled() ? "" : " disabled") +
            QString(" %1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
        // Base is the colour markRefused changes in a box, so a mark left behind would show here.
        line += " " + w->palette().color(QPalette::Window).name() + " " +
                w->palette().color(QPalette::Base).name() + " " + w->font().toString();
        line += " " + w->property("tag").toString();
        // The text alone is not enough: typing and selecting leave a cursor position, a selection,
        // an undo history and a modified flag even when the text is put back.
        if (auto* box = qobject_cast<QLineEdit*>(w))
            line += QString(" [%1] at %2 sel %3 undo %4 ro %5 mod %6")
                        .arg(box->text())
                        .arg(box->cursorPosition())
                        .arg(box->selectedText())
                        .arg(box->isUndoAvailable())
                        .arg(box->isReadOnly())
                        .arg(box->isModified());
        if (auto* label = qobject_cast<QLabel*>(w)) line += " [" + label->text() + "]";
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            line += QString(" [%1] checked %2").arg(button->text()).arg(button->isChecked());
        if (auto* section = qobject_cast<QGroupBox*>(w)) line += " [" + section->title() + "]";
        // Qt keeps child widgets in stacking order and raise() moves one to the end, so the order
        // of the names shows what lies over what.
        QStringList stacking;
        for (QObject* child : w->children())
            if (child->isWidgetType()) stacking << child->objectName();
        line += " {" + stacking.join(',') + "}";
        out << line;
    }
    return out;
}

// Pending events are delivered first, so that delayed layout and style changes are in the picture.
QImage shown(forms::Form& screen) {
    QCoreApplication::sendPostedEvents();
    return screen.window()->grab().toImage();
}

class KeptWindowTest : public ::testing::Test {
  protected:
    void TearDown() override {
        forms::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(KeptWindowTest, LoadedAgainItShowsWhatItsNewWindowShowed) {
    const struct {
        const char* what;
        std::function<void(Kept&)> change;
    } cases[] = {
        {"the texts typed and set",
         [](Kept& k) {
             k.amount->setFocus();
             // Typed through key events rather than setText, as that also fills the undo history
             // and sets the modified flag.
             QTest::keyClicks(k.amount, "7");
             k.amount->selectAll();
             k.inside->setText("typed");
             k.state->setText("y");
             k.caption->setText("Paid");
             k.go->setText("Again");
             k.section->setTitle("Other");
             k.window()->setWindowTitle("Elsewhere");
         }},
        {"shown, hidden, disabled and read-only",
         [](Kept& k) {
             // The table starts "cover" hidden, so here a restore has to hide a control, while for
             // "section" it has to show one.
             k.cover->show();
             k.section->hide();
             k.go->setEnabled(false);
             k.section->setEnabled(false);
             k.amount->setReadOnly(true);
             k.toggle->setChecked(true);
         }},
        {"colours, fonts, places, stacking and properties",
         [](Kept& k) {
             QPalette p = k.shape->palette();
             p.setColor(QPalette::Window, Qt::red);
             k.shape->setPalette(p);
             k.cover->setAutoFillBackground(false);
             forms::setDesignFont(k.caption, forms::bold(28));
             k.go->setStyleSheet("color: red");
             forms::place(k.toggle, {2760, 5400, 2400, 900});
             // Changes only the stacking among the window's children; no position or size moves
             // with it.
             k.shape->raise();
             k.inside->move(0, 0);
             k.go->setProperty("tag", "T9");
         }},
        {"the focus in a control", [](Kept& k) { k.inside->setFocus(); }},
        {"a box's cursor and selection, its text the same",
         [](Kept& k) {
             // No text changes here, so a restore that compared only texts would leave the cursor
             // and the selection as they are.
             k.amount->setCursorPosition(1);
             k.state->selectAll();
         }},
    };
    for (const auto& c : cases) {
        Kept& k = forms::instance<Kept>();
        k.show();
        // Read before the picture is taken, in the same order as after the second load, so that
        // both readings are made at the same stage.
        const QStringList fresh = reading(k.window());
        const QImage freshImage = shown(k);
        QWidget* window = k.window();

        c.change(k);
        shown(k);
        // Guards the test itself: if the change did not show in the reading, the equality after
        // the reload would prove nothing.
        EXPECT_NE(reading(k.window()), fresh) << c.what;
        k.unload();
        EXPECT_FALSE(k.isLoaded()) << c.what;
        // Taken after the unload, since the change may have raised the counts, as typing "7" does;
        // what is compared is only what the next show() adds.
        const int captionChanges = k.captionChanges, amountChanges = k.amountChanges;

        k.show();
        EXPECT_EQ(k.window(), window) << c.what;  // not built again
        EXPECT_EQ(reading(k.window()), fresh) << c.what;
        EXPECT_EQ(shown(k), freshImage) << c.what;
        // Putting the controls back runs none of the screen's handlers.
        EXPECT_EQ(k.captionChanges, captionChanges) << c.what;
        EXPECT_EQ(k.amountChanges, amountChanges) << c.what;
        // Each case gets a new instance and a new window, so nothing one case left behind can
        // serve as the "fresh" state of the next.
        forms::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(KeptWindowTest, WhatWasConnectedToItsControlsGoesAtUnloadItsOwnHandlersStay) {
    Kept& k = forms::instance<Kept>();
    k.show();
    int heard = 0;
    // A connection made from outside the screen, unlike those of formConnect, which are made again
    // at the load.
    QObject::connect(k.amount, &QLineEdit::textChanged, [&heard] { ++heard; });
    // A box marked refused, left marked as the screen goes.
    forms::markRefused(k.inside);
    // Remembered to check both that the mark is gone after the reload and that marking again gives
    // the same colour.
    const QColor refused = k.inside->palette().color(QPalette::Base);
    k.unload();
    k.show();
    // Differs from the design text "12.50", so textChanged is certain to be sent; an equal text
    // would send nothing and the check on heard would be empty.
    k.amount->setText("3.00");
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(k.amountChanges, 1);  // connected once again, not twice
    k.caption->setText("Owed");
    EXPECT_EQ(k.captionChanges, 1);
    EXPECT_NE(k.inside->palette().color(QPalette::Base), refused);
    // A restored box must accept the mark anew, which would fail if it were still held to be
    // marked from before.
    forms::markRefused(k.inside);
    EXPECT_EQ(k.inside->palette().color(QPalette::Base), refused);
}

TEST_F(KeptWindowTest, AScreenWithAGridIsBuiltAnewAtEachLoad) {
    WithGrid& g = forms::instance<WithGrid>();
    g.show();
    g.grid->setRows({{"a", "b"}});
    g.unload();
    // The old window is deleted by a posted event, so it has to be delivered before the pointer
    // can be seen to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(g.grid.isNull());
    g.show();
    ASSERT_FALSE(g.grid.isNull());
    // The row set before the unload is gone, because this is a new grid and not the old one
    // emptied.
    EXPECT_EQ(g.grid->rowCount(), 0);
}

}  // namespace
}  // namespace tillora
