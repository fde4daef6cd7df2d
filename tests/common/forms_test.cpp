/*
 * Drives screens through loading, showing, activation, hiding, unloading, modal showing and the
 * destruction of them all. Probe gives small screens whose steps count their calls; the tests
 * reach them through a() and b() and compare the counts, the signals, and what forms::visibleForms
 * and forms::activeForm report. The instances are held outside the tests, so the fixture destroys
 * them after each one, which lets the next start with counts of zero.
 */
#include "common/forms/form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "support/fixture.h"

namespace tillora {
namespace {

// A test screen with one control and counters of its steps. N makes distinct screens.
template <int N>
class Probe : public forms::Form {
  public:
    Probe() : forms::Form(QStringLiteral("probe%1").arg(N)) {}

    // Becomes null by itself when the window deletes the label, which is how a test sees that the
    // old controls are gone.
    QPointer<QLabel> Label1;
    // These belong to the screen and not to its window, so they run on over an unload and start at
    // zero only with a new instance.
    int loads = 0, activations = 0, unloads = 0;
    int kept = 0;  // a variable of the screen, not a control
    bool unloadInLoad = false;

  protected:
    void createControls(QWidget* window) override {
        Label1 = new QLabel(QStringLiteral("design"), window);
        Label1->setObjectName(QStringLiteral("Label1"));
    }
    // The load is counted before the screen may unload itself, so a load that is given up still
    // shows in the count.
    void formLoad() override {
        ++loads;
        if (unloadInLoad) unload();
    }
    void formActivate() override { ++activations; }
    void formUnload() override { ++unloads; }
};

using A = Probe<1>;
using B = Probe<2>;

// The instance is asked for at every use instead of being kept in a reference, since destroyAll
// would leave such a reference dangling.
A& a() {
    return forms::instance<A>();
}
B& b() {
    return forms::instance<B>();
}

class FormsTest : public ::testing::Test {
  protected:
    // The order matters: destroyAll comes first, then the deferred deletions it may have posted
    // are delivered, as no event loop runs between tests to do it.
    void TearDown() override {
        forms::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(FormsTest, LoadedOnFirstReferenceOnceAndAgainAfterUnload) {
    int loadedSignals = 0;
    // Connected before the first load, which is possible because the instance exists without a
    // window being built.
    QObject::connect(&a(), &forms::Form::loadedStep, [&] { ++loadedSignals; });
    EXPECT_FALSE(a().isLoaded());  // asking for the instance loads nothing
    EXPECT_EQ(a().loads, 0);

    forms::loaded<A>();
    // The second reference, window() and show() all find the screen loaded, so the load count
    // stays at 1.
    forms::loaded<A>();
    a().window();
    a().show();
    EXPECT_TRUE(a().isLoaded());
    EXPECT_EQ(a().loads, 1);
    EXPECT_EQ(loadedSignals, 1);
    EXPECT_EQ(a().window()->findChild<QLabel*>("Label1"), a().Label1.data());

    a().unload();
    EXPECT_FALSE(a().isLoaded());
    EXPECT_FALSE(a().isVisible());
    EXPECT_EQ(a().unloads, 1);
    forms::loaded<A>();
    // 2 and not 1: the same instance was loaded again, its counter kept.
    EXPECT_EQ(a().loads, 2);
    EXPECT_EQ(loadedSignals, 2);
}

TEST_F(FormsTest, UnloadRebuildsControlsFromDesignValuesAndKeepsTheScreensVariables) {
    forms::loaded<A>().Label1->setText("changed");
    a().kept = 7;
    // A copy of the pointer is needed, because Label1 itself is set to the new label when the
    // controls are rebuilt.
    QPointer<QLabel> old = a().Label1;

    a().unload();
    // The window is deleted through a posted event, so without this the old label could still be
    // alive at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());  // the controls went with the window

    EXPECT_EQ(forms::loaded<A>().Label1->text(), "design");
    EXPECT_EQ(a().kept, 7);
}

// A sequence of steps on two screens, and what it leaves.
struct ActivationCase {
    const char* name;
    const char* steps;  // "A" show A, "B" show B, "a"/"b" hide, "x"/"y" unload A/B
    int activationsA;
    int activationsB;
    const char* visible;  // the visible screens, the active one last
};

class ActivationTest : public FormsTest, public ::testing::WithParamInterface<ActivationCase> {};

// Showing and hiding change the active screen, and each change to a screen counts once for it. In
// "ABb" A is activated, B is activated over it, and hiding B gives A its second activation: 2 and
// 1, with only A visible.
TEST_P(ActivationTest, ActivatesWhenItBecomesTheActiveScreen) {
    int activatedSignals = 0;
    QObject::connect(&a(), &forms::Form::activatedStep, [&] { ++activatedSignals; });
    for (const char* s = GetParam().steps; *s; ++s) {
        switch (*s) {
            case 'A':
                a().show();
                break;
            case 'B':
                b().show();
                break;
            case 'a':
                a().hide();
                break;
            case 'b':
                b().hide();
                break;
            case 'x':
                a().unload();
                break;
            case 'y':
                b().unload();
                break;
        }
    }
    EXPECT_EQ(a().activations, GetParam().activationsA);
    EXPECT_EQ(activatedSignals, GetParam().activationsA);
    EXPECT_EQ(b().activations, GetParam().activationsB);
    QString visible;
    // The list runs from back to front, so the last letter names the active screen: "ABA" leaves
    // "BA".
    for (forms::Form* f : forms::visibleForms()) visible += f == &a() ? 'A' : 'B';
    EXPECT_EQ(visible, GetParam().visible);
    EXPECT_EQ(a().isVisible(), visible.contains('A'));
    EXPECT_EQ(b().isVisible(), visible.contains('B'));
    // The casts give both branches one type, as A and B are unrelated classes apart from their
    // base.
    forms::Form* active = visible.isEmpty()       ? nullptr
                          : visible.endsWith('A') ? static_cast<forms::Form*>(&a())
                                                  : static_cast<forms::Form*>(&b());
    EXPECT_EQ(forms::activeForm(), active);
    // The active screen has the keyboard, a window manager or none.
    if (active) EXPECT_TRUE(QTest::qWaitForWindowActive(active->window(), 1000));
}

// Hiding or unloading the screen below, as in "ABa" and "ABx", leaves B active and counts nothing
// new.
INSTANTIATE_TEST_SUITE_P(Cases, ActivationTest,
                         ::testing::Values(ActivationCase{"FirstShow", "A", 1, 0, "A"},
                                           ActivationCase{"ShownAgainWhileActive", "AA", 1, 0, "A"},
                                           ActivationCase{"ShownOverAnother", "AB", 1, 1, "AB"},
                                           ActivationCase{"AboveHides", "ABb", 2, 1, "A"},
                                           ActivationCase{"AboveUnloads", "ABy", 2, 1, "A"},
                                           ActivationCase{"BelowHides", "ABa", 1, 1, "B"},
                                           ActivationCase{"BelowUnloads", "ABx", 1, 1, "B"},
                                           ActivationCase{"VisibleButInactiveShownComesToTheFront",
                                                          "ABA", 2, 1, "BA"},
                                           ActivationCase{"HiddenAndShownAgain", "AaA", 2, 0, "A"},
                                           ActivationCase{"LastOneHides", "Aa", 1, 0, ""}),
                         [](const auto& row) { return std::string(row.param.name); });

// The screen is gone by the time its load step returns, so show() must stop there: b is never
// activated, and a, which stayed active throughout, is not activated a second time.
TEST_F(FormsTest, ScreenThatUnloadsItselfInItsLoadStepIsNotShown) {
    a().show();
    b().unloadInLoad = true;

    b().show();

    EXPECT_EQ(b().loads, 1);
    EXPECT_EQ(b().unloads, 1);
    EXPECT_EQ(b().activations, 0);
    EXPECT_FALSE(b().isLoaded());
    EXPECT_FALSE(b().isVisible());
    EXPECT_EQ(forms::activeForm(), &a());
    EXPECT_EQ(a().activations, 1);
}

TEST_F(FormsTest, ShowModalReturnsWhenTheScreenHidesOrUnloads) {
    for (const bool unload : {false, true}) {
        SCOPED_TRACE(unload ? "unload" : "hide");
        b().show();
        // The count differs from pass to pass, so the check below is made against the value at
        // this moment: 1 going to 2 first, then 2 going to 3.
        const int below = b().activations;
        bool visibleInside = false;
        QObject context;  // no stray tick once this case is done
        // Set up before showModal, because that call does not return until the screen goes; the
        // timer can fire only in the event loop run inside it.
        QTimer::singleShot(0, &context, [&] {
            visibleInside = a().isVisible() && a().isActive();
            if (unload)
                a().unload();
            else
                a().hide();
        });

        a().showModal();

        EXPECT_TRUE(visibleInside);
        EXPECT_FALSE(a().isVisible());
        // Hiding ends the modal showing but leaves the screen loaded; unloading ends both.
        EXPECT_EQ(a().isLoaded(), !unload);
        EXPECT_EQ(forms::activeForm(), &b());
        EXPECT_EQ(b().activations, below + 1);
    }
}

TEST_F(FormsTest, DestroyAllForgetsEveryScreen) {
    a().show();
    a().kept = 5;
    forms::loaded<B>();

    forms::destroyAll();

    EXPECT_EQ(forms::activeForm(), nullptr);
    EXPECT_TRUE(forms::visibleForms().isEmpty());
    EXPECT_FALSE(a().isLoaded());
    // Unlike an unload, which keeps this variable, the destruction makes the next a() a new
    // instance with its starting value.
    EXPECT_EQ(a().kept, 0);
    EXPECT_EQ(a().loads, 0);
    EXPECT_FALSE(b().isLoaded());
}

}  // namespace
}  // namespace tillora

namespace tillora {
namespace {

TEST_F(FormsTest, ATouchOnAVisibleScreenBehindMakesItTheActiveOneAndDeactivatesTheOther) {
    int aDeactivations = 0, bDeactivations = 0;
    QObject::connect(&a(), &forms::Form::deactivatedStep, [&] { ++aDeactivations; });
    QObject::connect(&b(), &forms::Form::deactivatedStep, [&] { ++bDeactivations; });
    a().show();
    b().show();  // over a: a is deactivated, b activated
    EXPECT_EQ(aDeactivations, 1);
    const int aActivations = a().activations;

    // The click is delivered straight to the label, so b lying in front does not catch it.
    QTest::mouseClick(a().Label1, Qt::LeftButton);  // a touch on the screen behind
    EXPECT_TRUE(a().isActive());
    EXPECT_EQ(a().activations, aActivations + 1);
    EXPECT_EQ(bDeactivations, 1);

    QTest::mouseClick(a().Label1, Qt::LeftButton);  // the active screen again: nothing new
    EXPECT_EQ(a().activations, aActivations + 1);

    b().hide();  // a hidden screen is not deactivated
    EXPECT_EQ(bDeactivations, 1);
}

}  // namespace
}  // namespace tillora
