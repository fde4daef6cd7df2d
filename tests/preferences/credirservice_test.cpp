// The card gateway settings screen, opened from the preferences screen's "Credit/Debit Card
// Processing" as a manager opens it.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "payment/rules/cardgateway.h"
#include "preferences/credirservice.h"
#include "preferencesfixture.h"

namespace tillora::test {
namespace {

using preferences::credirservice;
namespace testprocessor = payment::testprocessor;

// Drives the card gateway screen through its own buttons and compares the outcome with the shared
// setup row, the processor's recorded calls and the boxes shown. Each test opens the screen
// through openCard, which passes through the preferences screen first. The processor's record
// outlives a single test, so it is emptied before and after each one.
class CredirserviceTest : public PreferencesTest {
  protected:
    void SetUp() override {
        PreferencesTest::SetUp();
        testprocessor::reset();
    }
    void TearDown() override {
        testprocessor::reset();
        PreferencesTest::TearDown();
    }
    credirservice& openCard() {
        preferences::setupform& s = open();
        reveal(s.Command28);
        s.Command28->click();
        credirservice& c = forms::instance<credirservice>();
        EXPECT_TRUE(c.isVisible());
        return c;
    }
    // The five parts in field order. A Null field reads as an empty text here, so a test that must
    // tell the two apart asks the field itself.
    QStringList stored() {
        QStringList p;
        for (int i = 1; i <= 5; ++i)
            p << first(shared(), "setup", QString("getwaysetup%1").arg(i)).toString();
        return p;
    }
    // Every text the screen shows.
    static QString shownTexts(credirservice& c) {
        // The search starts at the window, so texts around the screen count too. A line edit's
        // text() gives the real characters even when it displays dots, so a masked secret would
        // still be found.
        QString all;
        for (QWidget* w : c.window()->findChildren<QWidget*>()) {
            if (auto* l = qobject_cast<QLabel*>(w)) all += l->text() + "\n";
            if (auto* b = qobject_cast<QAbstractButton*>(w)) all += b->text() + "\n";
            if (auto* e = qobject_cast<QLineEdit*>(w)) all += e->text() + "\n";
        }
        return all;
    }
};

TEST_F(CredirserviceTest, TheTickIsReadOnceWhenLoadedAndStoredByExit) {
    shared().execute("UPDATE setup SET usepaygetway = NULL");
    credirservice& c = openCard();
    EXPECT_FALSE(c.Check1->isChecked());
    c.Check1->click();
    c.Command1->click();
    EXPECT_FALSE(c.isVisible());
    EXPECT_TRUE(c.isLoaded());  // hidden, not unloaded
    EXPECT_TRUE(screen().isVisible());
    // The tick belongs to the whole business: it goes to the shared setup row, and the
    // workstation's own row stays empty.
    EXPECT_EQ(first(shared(), "setup", "usepaygetway").toInt(), 1);
    EXPECT_EQ(first(local(), "setup", "usepaygetway").toString(), "");
    // Another workstation turns it off: this screen still shows what it read when loaded.
    shared().execute("UPDATE setup SET usepaygetway = 0");
    // The screen was only hidden, so this is the same loaded instance and its tick is still the
    // one from the first visit.
    credirservice& again = openCard();
    EXPECT_TRUE(again.Check1->isChecked());
    again.Check1->click();
    again.Command1->click();
    // The row already held 0, so this shows that the exit does not put the earlier tick back.
    EXPECT_EQ(first(shared(), "setup", "usepaygetway").toInt(), 0);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(CredirserviceTest, TheSettingsAreKeptInFieldsOfTwoHundredAndFiftyAndNeverShown) {
    credirservice& c = openCard();
    const QString longer = QString(250, 'a') + "b";
    const QString shorter = "merchant=12;secret=" + QString(40, 'z');
    // The rows run in order against one open screen, so each `started` is the text the row before
    // stored. 251 characters split into 250 and 1; the 59 of `shorter` fit the first field, and
    // the second must lose its old "b"; 1250 fill all five.
    struct Case {
        QString typed;
        QStringList stored;
        QString started;  // what the processor's window was started at
    } cases[] = {
        {longer, {QString(250, 'a'), "b", "", "", ""}, ""},  // never written: all Null
        {shorter, {shorter, "", "", "", ""}, longer},
        {QString(1250, 'c'), QStringList(5, QString(250, 'c')), shorter},
    };
    db::Database db = shared();
    for (const Case& k : cases) {
        // The answer is set before the click, because the click itself shows the input box.
        dialogs_.type(k.typed);
        c.Command3->click();
        EXPECT_EQ(stored(), k.stored) << k.typed.size();
        EXPECT_EQ(testprocessor::calls().last().operation, "settingsdialog");
        EXPECT_EQ(testprocessor::calls().last().settings, k.started) << k.typed.size();
        // Reading joins the five fields again, so the length must equal what was typed.
        EXPECT_EQ(payment::gatewaysettings(db).size(), k.typed.size());
        EXPECT_TRUE(dialogs_.take().last().input.secret);
        EXPECT_FALSE(shownTexts(c).contains("merchant=12")) << k.typed.size();
        EXPECT_TRUE(c.isVisible());
    }
    // Left without a change: nothing is written.
    dialogs_.type("");
    // An empty answer in the box means no change, unlike an empty text given to
    // storegatewaysettings, which clears the fields.
    c.Command3->click();
    EXPECT_EQ(stored(), QStringList(5, QString(250, 'c')));
    boxes();
}

TEST_F(CredirserviceTest, SettingsTooLongForTheFiveFieldsAreRefusedNeverCut) {
    db::Database db = shared();
    ASSERT_TRUE(payment::storegatewaysettings(db, "merchant=1"));
    credirservice& c = openCard();
    // One character more than 5 x 250.
    dialogs_.type(QString(1251, 'x'));
    c.Command3->click();
    const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
    // The first box is the input, the second the refusal.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].box.text,
              "The card processor's settings are longer than 1250 characters and can not be "
              "kept; the settings stay as they were");
    EXPECT_EQ(payment::gatewaysettings(db), "merchant=1");
    // The refusal comes before any field is written, so the old text is whole.
    EXPECT_EQ(stored(), (QStringList{"merchant=1", "", "", "", ""}));
    // An empty text empties all five.
    ASSERT_TRUE(payment::storegatewaysettings(db, ""));
    EXPECT_EQ(stored(), QStringList(5, ""));
    // Emptied means an empty text and not Null, which stored() can not tell apart.
    EXPECT_EQ(first(db, "setup", "getwaysetup3").isNull(), false);
}

TEST_F(CredirserviceTest, TheWebPageIsTheSettingsAddress) {
    shared().execute(
        "UPDATE setup SET cardserviceweb = 'https://cards.example/setup', cardservicephone = "
        "'1-800-555-0100'");
    credirservice& c = openCard();
    EXPECT_TRUE(c.contact->text().contains("1-800-555-0100"));
    EXPECT_TRUE(c.contact->text().contains("https://cards.example/setup"));
    c.Command2->click();
    EXPECT_EQ(shell_.pages, QStringList{"https://cards.example/setup"});
}

}  // namespace
}  // namespace tillora::test
