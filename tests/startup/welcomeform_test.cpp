/*
 * Clicks eight buttons of the welcome screen and checks what each leaves on screen: six open a
 * setup screen over the welcome, one starts the program and one ends it. The forms are shared
 * instances looked up by type, so a click's outcome is read from the lists of visible and active
 * forms. Whatever a round opens must be unloaded or destroyed before the next, or its leftovers
 * would appear in the names compared there.
 */
#include "startup/welcomeform.h"
#include "common/forms/form.h"
#include "common/shell/shell.h"
#include "orderentry/enterceipt.h"
#include "startup/splash.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using startup::welcomeform;

class WelcomeformTest : public test::WorkstationTest {
  protected:
    static welcomeform& welcome() { return forms::instance<welcomeform>(); }

    static QStringList visibleNames() {
        QStringList names;
        for (forms::Form* f : forms::visibleForms()) names << f->name();
        return names;
    }
};

TEST_F(WelcomeformTest, SetupButtonsShowTheirScreensOverTheWelcome) {
    struct Case {
        QPushButton* (*button)(welcomeform&);
        QString caption, screen;
    } cases[] = {
        {[](welcomeform& f) { return f.Command1.data(); },
         "Setup my Bill,cash drawer and Report Printers", "printsel"},
        {[](welcomeform& f) { return f.Command2.data(); }, "Setup my Menu items I sell",
         "stocksetupform"},
        {[](welcomeform& f) { return f.Command3.data(); },
         "Setup my departments and its target printers", "setupcategories"},
        {[](welcomeform& f) { return f.Command4.data(); }, "Seup Bill/checks/Table names",
         "tableform"},
        {[](welcomeform& f) { return f.Command5.data(); }, "Setup Menu Names", "editmenues"},
        {[](welcomeform& f) { return f.Command6.data(); }, "Setup and Preferences", "setupform"},
    };
    welcome().show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.toStdString());
        QPushButton* button = c.button(welcome());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), c.caption);

        button->click();

        // The names are compared in order, the welcome first and the opened screen second, and a
        // third visible form would fail the check as well.
        EXPECT_EQ(visibleNames(), QStringList({"welcomeform", c.screen}));
        ASSERT_NE(forms::activeForm(), nullptr);
        EXPECT_TRUE(forms::activeForm()->isVisible());
        EXPECT_TRUE(welcome().isLoaded());
        // Closing the screen must give the focus back to the welcome, and it leaves only the
        // welcome visible for the next case.
        forms::activeForm()->unload();
        EXPECT_TRUE(welcome().isActive());
    }
}

TEST_F(WelcomeformTest, StartTilloraLeavesOnlyTheStartScreen) {
    for (bool orderShown : {true, false}) {
        SCOPED_TRACE(orderShown ? "order entry shown" : "order entry not loaded");
        auto& order = forms::instance<orderentry::enterceipt>();
        // In the second round order entry is never shown here, yet after the start it must still
        // be loaded and hidden, as in the first.
        if (orderShown) order.show();
        welcome().show();
        EXPECT_EQ(welcome().Command7->text(), "Start Tillora");

        welcome().Command7->click();

        EXPECT_FALSE(welcome().isLoaded());
        EXPECT_TRUE(order.isLoaded());
        EXPECT_FALSE(order.isVisible());
        EXPECT_TRUE(forms::instance<startup::splash>().isActive());
        EXPECT_EQ(visibleNames(), QStringList({"splash"}));
        // Without this the second round would find order entry already loaded by the first.
        forms::destroyAll();
    }
}

TEST_F(WelcomeformTest, ExitEndsTheProgram) {
    welcome().show();
    EXPECT_EQ(welcome().Command8->text(), "Exit");
    // Stays -1 if the click returns without throwing, so an Exit that does nothing cannot pass for
    // exit code 0.
    int code = -1;
    try {
        welcome().Command8->click();
    } catch (const shell::ProgramEnded& e) {
        code = e.code;
    }
    EXPECT_EQ(code, 0);
    EXPECT_EQ(shell_.ends, 1);
}

}  // namespace
}  // namespace tillora
