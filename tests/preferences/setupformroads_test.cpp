// Every road to the preferences screen needs a manager: the start screen's toolbox takes the
// pincode itself, every other road finds the screen asking for it.
#include "orderentry/enterceipt.h"
#include "preferences/preferencesfixture.h"
#include "startup/splash.h"
#include "startup/welcomeform.h"

namespace tillora {
namespace {

using preferences::setupform;

// Tests that reach the preferences screen by its different roads and check whether it lies under
// its pincode frame or is open for use. SetUp adds a staff member whose access code is too low, so
// that an unknown pincode and a known but refused one can be told apart. asking() reads the locked
// state from the widgets, and key() enters a pincode through the on-screen pad as a user would.
class SetupformRoadsTest : public test::PreferencesTest {
  protected:
    void SetUp() override {
        test::PreferencesTest::SetUp();
        shared().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Sam', 1234, '3')");
    }
    // Locked means the frame is shown and all three kinds of button are disabled. A false result
    // needs just one of these to differ, so the opening test also checks the widgets one by one.
    static bool asking(setupform& s) {
        return s.passframe->isVisible() && !s.Command3->isEnabled() &&
               !s.pagebutt[0]->isEnabled() && !s.Command12->isEnabled();
    }
    static void key(setupform& s, const QString& pincode) {
        // Keys 1 to 9 sit at indexes 0 to 8 and 0 at index 9, so "8605" clicks 7, 5, 9 and 4. The
        // pincode must be digits, as another character has no index here.
        for (QChar c : pincode) s.pinpad[c == '0' ? 9 : c.digitValue() - 1]->click();
        s.pinok->click();
    }
};

TEST_F(SetupformRoadsTest, OnlyAManagersPincodeOpensTheScreen) {
    forms::instance<startup::welcomeform>().show();
    forms::instance<startup::welcomeform>().Command6->click();
    setupform& s = screen();
    ASSERT_TRUE(s.isActive());
    EXPECT_TRUE(asking(s));
    EXPECT_EQ(s.passframe->geometry(), s.window()->rect());
    EXPECT_EQ(s.passtext->echoMode(), QLineEdit::Password);

    const std::pair<QString, QString> refused[] = {
        {"1111", "The Password you have entered does not exist"},
        {"1234", " You are not allowed to enter the Toolbox area"},
    };
    for (const auto& [pincode, message] : refused) {
        key(s, pincode);
        // Reading the boxes also empties them, so each pass expects its own message alone.
        EXPECT_EQ(boxes(), QStringList{message});
        EXPECT_TRUE(asking(s));
        EXPECT_EQ(s.passtext->text(), "");
    }
    // Set directly, because the pad helper has no key for an apostrophe.
    s.passtext->setText("86'05");
    s.pinok->click();
    EXPECT_EQ(boxes(),
              QStringList{"You have used punctuation characters by mistake, please try again"});
    EXPECT_TRUE(asking(s));
    s.pinpad[0]->click();
    s.pinpad[10]->click();  // CLEAR
    EXPECT_EQ(s.passtext->text(), "");

    key(s, "8605");
    EXPECT_FALSE(s.passframe->isVisible());
    EXPECT_TRUE(s.Command3->isEnabled());
    EXPECT_TRUE(s.Command12->isEnabled());
    // A screen it opens leaves it open to the manager.
    s.Command12->click();
    forms::activeForm()->unload();
    EXPECT_TRUE(s.isActive());
    EXPECT_FALSE(s.passframe->isVisible());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(SetupformRoadsTest, CancelGoesBackWithoutTheScreen) {
    forms::instance<startup::welcomeform>().show();
    screen().show();
    screen().pincancel->click();
    EXPECT_FALSE(screen().isLoaded());
    EXPECT_TRUE(forms::instance<startup::welcomeform>().isActive());
}

TEST_F(SetupformRoadsTest, EachOpeningAsksAnew) {
    forms::instance<startup::welcomeform>().show();
    setupform& s = open();
    EXPECT_FALSE(asking(s));
    s.Command3->click();
    EXPECT_FALSE(s.isLoaded());
    // The same form object is shown again after its unload, so a pincode accepted earlier must not
    // live on in it.
    s.show();
    EXPECT_TRUE(asking(s));
}

TEST_F(SetupformRoadsTest, TheToolboxOfTheStartScreenHasCheckedThePincodeAlready) {
    startup::splash& start = forms::instance<startup::splash>();
    start.show();
    start.Command8->click();
    start.passtext->setText("8605");
    start.okbutt->click();
    EXPECT_TRUE(screen().isActive());
    EXPECT_FALSE(asking(screen()));
}

class SetupformOrderEntryRoadsTest : public test::OrderEntryTest {};

TEST_F(SetupformOrderEntryRoadsTest, TheDrawerLockAndMissingSettingsFindTheScreenAsking) {
    local().execute(
        "UPDATE security SET sec = '1', drawopenstaff = 'Sam', drawopendate = ?, "
        "drawopentime = ?",
        {QDate(2026, 12, 14), QTime(18, 5, 0)});
    // Called for its effect: opening the order screen with the lock set shows one message and
    // brings up the preferences screen.
    screen();
    ASSERT_EQ(boxes().size(), 1);
    setupform& s = forms::instance<setupform>();
    ASSERT_TRUE(s.isActive());
    EXPECT_TRUE(s.passframe->isVisible());
    EXPECT_FALSE(s.Command3->isEnabled());

    // This ends the forms, so the reference s must not be used below and the screen is fetched
    // afresh. The lock is then lifted, leaving the deleted setup row as the cause of the second
    // visit.
    forms::destroyAll();
    local().execute("UPDATE security SET sec = '0'");
    orderentry::enterceipt& working = screen();
    shared().execute("DELETE FROM setup");
    working.show();
    setupform& again = forms::instance<setupform>();
    EXPECT_TRUE(again.isActive());
    EXPECT_TRUE(again.passframe->isVisible());
    EXPECT_FALSE(again.Command3->isEnabled());
}

}  // namespace
}  // namespace tillora
