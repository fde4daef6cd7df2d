/*
 * Checks what the order screen does when it loads, is shown and is reset: the settings it reads,
 * the labels, buttons and pole display lines it derives from them, and the form it hands over to.
 * Settings for a load are written to the shared or the local database before screen() is called,
 * and forms::destroyAll() makes the next screen() load afresh. Tests of a later show or reset keep
 * the loaded screen and change the data behind it. boxes() returns the messages so far and empties
 * the list, so it also serves to discard them.
 */
#include "orderentry/enterceipt.h"

#include "common/db/recordset.h"
#include "common/devices/spoolfiles.h"
#include "common/forms/form.h"
#include "common/locale/locale.h"
#include "preferences/setupform.h"
#include "startup/splash.h"
#include "startup/welcomeform.h"
#include "support/settings.h"
#include "support/workstation.h"
#include "tables/seltable.h"

namespace tillora {
namespace {

using orderentry::enterceipt;

class EnterceiptTest : public test::OrderEntryTest {
  protected:
    // Returns the raw bytes of the whole pole spool, not just the latest ones, so a caller notes
    // the size before an action and looks past it afterwards. Entries of other kinds are left out.
    QByteArray poleBytes() {
        QByteArray bytes;
        for (const auto& e : devices::readSpool("pole"))
            if (e.kind == devices::SpoolEntry::Kind::Raw) bytes += e.bytes;
        return bytes;
    }
};

TEST_F(EnterceiptTest, LoadKeepsTheLocaleAndTheSettingsAndHandsBackToTheStartScreen) {
    shared().execute(
        "UPDATE setup SET currsymbol = '€', checkprice = -10, checkpriceall = 1, "
        "gentaxfree = NULL, tasurcharge = NULL, maname = 'Food', mbname = 'Bar', "
        "mcname = 'Kids', lunchstart = 11, serviceinterval = 25");
    enterceipt& s = screen();
    EXPECT_EQ(preferences::settings().locale(), "USA");
    EXPECT_EQ(preferences::settings().business().currsymbol, "€");
    EXPECT_EQ(s.Command5->text(), "€ Misc Sale");
    EXPECT_EQ(s.Label7->text(), "€ Discount");
    EXPECT_EQ(s.Label16->text(), "€ Beverages");
    EXPECT_EQ(s.Label27->text(), "€");
    EXPECT_EQ(s.pricealter->text(), "Pricing:-10% for:");
    EXPECT_EQ(s.catalter->text(), "All prices");
    // The NULL in the row is read as 0 and raises no message.
    EXPECT_EQ(preferences::settings().business().gentaxfree, 0);
    EXPECT_EQ(s.Command11->text(), "Food");
    EXPECT_EQ(s.Command13->text(), "Kids");
    EXPECT_EQ(s.servint->text(), "25");
    EXPECT_EQ(preferences::settings().business().lunchstart, "11");
    EXPECT_EQ(s.pcid->text(), "TILL1");
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(forms::instance<startup::splash>().isActive());
    EXPECT_TRUE(boxes().isEmpty());
}

// The name is settled during the load, so the locale is set before screen() and the screen is
// destroyed at the end of each pass. The United Kingdom is the case without a name and yields an
// empty text.
TEST_F(EnterceiptTest, LocaleNamesOnlyTheTwoKnownCountries) {
    for (const auto& [lcid, name] : {std::pair{locale::kAustralia, "Australia"},
                                     {locale::kUnitedStates, "USA"},
                                     {locale::kUnitedKingdom, ""}}) {
        locale::Settings settings;
        settings.lcid = lcid;
        locale::set(settings);
        screen();
        EXPECT_EQ(preferences::settings().locale(), name);
        forms::destroyAll();
    }
}

// A positive change gets a plus sign, so 15 reads +15%; a negative one carries its own minus, and
// 0 hides the banner.
TEST_F(EnterceiptTest, PricingBannerFollowsThePriceChange) {
    struct Case {
        int change;
        QString banner;
        bool shown;
    } cases[] = {{15, "Pricing:+15% for:", true}, {-10, "Pricing:-10% for:", true}, {0, "", false}};
    for (const Case& c : cases) {
        shared().execute("UPDATE setup SET checkprice = ?, checkpricecat = 'Wine'", {c.change});
        enterceipt& s = screen();
        EXPECT_EQ(s.pricealter->isVisibleTo(s.window()), c.shown) << c.change;
        if (c.shown) {
            EXPECT_EQ(s.pricealter->text(), c.banner);
            EXPECT_EQ(s.catalter->text(), "Wine");
        }
        forms::destroyAll();
    }
}

// A record's id is the index of its button, so id 2 names Command1[2]. Id 48 is the first index
// past the tables and does exist as a button, which makes it the case most easily overwritten.
TEST_F(EnterceiptTest, TableButtonsAreNamedFromTheTablePlanRecords) {
    for (const auto& [id, name] :
         {std::pair{0, "T1"}, {1, "0"}, {2, "Patio"}, {48, "X"}, {60, "Y"}})
        shared().execute("INSERT INTO tablenames (id, TableId) VALUES (?, ?)", {id, name});
    enterceipt& s = screen();
    EXPECT_EQ(s.Command1[0]->text(), "T1");
    EXPECT_EQ(s.Command1[0]->property("tag").toString(), "T1");
    EXPECT_TRUE(s.Command1[0]->font().italic());
    // The name "0" marks a position without a table: its button stays blank and is hidden.
    EXPECT_EQ(s.Command1[1]->text(), "");
    EXPECT_FALSE(s.Command1[1]->isVisibleTo(s.window()));
    EXPECT_TRUE(s.Command1[2]->isVisibleTo(s.window()));
    // Rows beyond the 48 table buttons never touch the quick sale or the take out.
    EXPECT_EQ(s.Command1[48]->text(), "Quick (Cash) Sale");
    EXPECT_EQ(s.Command1[49]->text(), "Take Out (Away)");
    EXPECT_FALSE(s.tabbutty->isVisibleTo(s.window()));

    forms::destroyAll();
    shared().execute("UPDATE setup SET tableplan = 1");
    enterceipt& plan = screen();
    // T1 and Patio still have their records, but with the table plan on their buttons are hidden
    // too, and tabbutty is shown instead.
    for (int i = 0; i < 48; ++i) EXPECT_FALSE(plan.Command1[i]->isVisibleTo(plan.window())) << i;
    EXPECT_TRUE(plan.tabbutty->isVisibleTo(plan.window()));
}

TEST_F(EnterceiptTest, WorkstationWithADrawerIsInTheStationListOnce) {
    local().execute("UPDATE setup SET cashdrawer = 0");
    screen();
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM nodes").toInt(), 0);
    forms::destroyAll();
    local().execute("UPDATE setup SET cashdrawer = 1");
    screen();
    forms::destroyAll();
    screen();
    // A second entry would make this text TILL1:0,TILL1:0, so the one string checks the station's
    // name, the 0 in donezread and that loading again added nothing. The drawer setting is local,
    // but the list is in the shared database.
    EXPECT_EQ(shared()
                  .scalar("SELECT group_concat(worksation || ':' || donezread) FROM nodes")
                  .toString(),
              "TILL1:0");
    EXPECT_EQ(local().scalar("SELECT count(*) FROM nodes").toInt(), 0);
}

TEST_F(EnterceiptTest, DrawerOpeningWithoutItsReasonSendsTheMemberToThePreferences) {
    // The lock is this workstation's drawer's: it stands in the local database.
    local().execute(
        "UPDATE security SET sec = '1', drawopenstaff = 'Sam', drawopendate = ?, "
        "drawopentime = ?",
        {QDate(2026, 12, 14), QTime(18, 5, 0)});
    enterceipt& s = screen();
    // Date and time come out in the US form: 18:05 on 14 December 2026 becomes 12/14/2026 and
    // 6:05:00 PM.
    EXPECT_EQ(boxes(),
              QStringList({"On the:12/14/2026 at:6:05:00 PM Sam did not record a reason for "
                           "open the drawer\r\rTillora suggests to inspect the CASH DRAWER "
                           "LOG in the REPORT SECTION after visiting SETUP AND PREFERENCES "
                           "to UNLOCK THE SYSTEM"}));
    EXPECT_TRUE(forms::instance<preferences::setupform>().isActive());
    EXPECT_TRUE(s.isLoaded());

    // An unreadable lock counts as locked, without a message; an empty text does not.
    for (const auto& [sec, locked] : {std::pair{QVariant(), true}, {QVariant(""), false}}) {
        forms::destroyAll();
        local().execute("UPDATE security SET sec = ?, drawopenstaff = NULL", {sec});
        screen();
        // Exactly one of the two forms may come up: the preferences when locked, the start screen
        // otherwise.
        EXPECT_EQ(forms::instance<preferences::setupform>().isVisible(), locked);
        EXPECT_EQ(forms::instance<startup::splash>().isVisible(), !locked);
        EXPECT_TRUE(boxes().isEmpty());
    }

    // Another workstation's lock in the shared database locks nothing here.
    forms::destroyAll();
    local().execute("UPDATE security SET sec = '0'");
    // The local lock was opened just before, so the preferences would come up only if the load
    // read the shared table.
    shared().execute("UPDATE security SET sec = '1'");
    screen();
    EXPECT_FALSE(forms::instance<preferences::setupform>().isVisible());
    EXPECT_TRUE(boxes().isEmpty());
}

// The row carries another station's id, and the load asks for country and town, then writes the
// answers and its own id back. With the row changed like this, the next load asks nothing.
TEST_F(EnterceiptTest, WorkstationFromElsewhereIsAskedItsCountryAndTownOnce) {
    local().execute("UPDATE setup SET workstationid = 'OTHER', domistring = '0'");
    locale::Settings australia;  // so the start screen shown afterwards keeps the denominations
    australia.lcid = locale::kAustralia;
    locale::set(australia);
    // The answers are used in the order typed: the blanks go to the country, which is stored as
    // NA, and Springfield goes to the town.
    dialogs_.type("  ");
    dialogs_.type("Springfield");
    screen();
    const QStringList asked = boxes();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(
        asked[0].startsWith("TILLORA ONCE OFF COUNTRY REQUEST\r=========================="
                            "================\r"));
    EXPECT_TRUE(
        asked[1].endsWith("Please enter the TOWNSHIP or CITY your Business is located in\r"
                          "Leave empty if not required"));
    // In SQL a NULL in one part makes the whole joined text NULL, so this also checks that none of
    // the four columns is left NULL.
    EXPECT_EQ(local()
                  .scalar("SELECT country || '/' || town || '/' || workstationid || '/' || "
                          "domistring FROM setup")
                  .toString(),
              "NA/Springfield/TILL1/1111111111111111");
    forms::destroyAll();
    screen();
    EXPECT_TRUE(boxes().isEmpty());
}

// The welcome form must be up before screen() is called, as it changes what the load does: the
// pound sign does not reach the labels, and no nodes row is written although the drawer is on.
TEST_F(EnterceiptTest, WithTheWelcomeScreenUpOnlyTheLocaleIsKept) {
    shared().execute("UPDATE setup SET currsymbol = '£'");
    local().execute("UPDATE setup SET cashdrawer = 1");
    forms::instance<startup::welcomeform>().show();
    enterceipt& s = screen();
    EXPECT_EQ(preferences::settings().locale(), "USA");
    EXPECT_NE(s.Command5->text(), "£ Misc Sale");
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM nodes").toInt(), 0);
    EXPECT_TRUE(forms::instance<startup::welcomeform>().isActive());
}

TEST_F(EnterceiptTest, EveryShowRefreshesLabelsAndRollsTheRecordsOn) {
    // With the table plan on, no quick sale starts and resets the boxes after the show.
    shared().execute(
        "UPDATE setup SET stockcontroldrink = 1, staffsales = 0, loyalty = 1, "
        "ldiscount = 5, tableplan = 1");
    shared().execute(
        "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Sam', 1, '1')");
    enterceipt& s = screen();
    // Emptied so that the "all" checked below can only come from the show.
    s.serverallowed->setText("");
    s.show();
    EXPECT_EQ(s.serverallowed->text(), "all");
    EXPECT_EQ(s.stocklabel->text(), "Stockcontrol is Drink");
    EXPECT_EQ(s.stafflabel->text(), "ST-Sales is OFF");
    EXPECT_EQ(s.window()->windowTitle(), "Customer Loyalty system is ACTIVE");
    EXPECT_EQ(s.percent->text(), "5");
    EXPECT_FALSE(s.ncbutt->isEnabled());
    EXPECT_EQ(s.stafflist->count(), 2);  // the manager and Sam, in table order
    EXPECT_EQ(s.stafflist->item(1)->text(), "Sam");
    EXPECT_EQ(s.interval->text(), "1");

    s.serverallowed->setText("Sam");
    // Another form comes to the front first, so that the next show() brings the screen up again
    // and refreshes it a second time.
    forms::instance<startup::splash>().show();
    s.show();
    // The row still has staffsales = 0, yet with a server named in serverallowed the label reads
    // ON.
    EXPECT_EQ(s.stafflabel->text(), "ST-Sales is ON");
}

// The pole printer is found during one show and written to from the next, so it takes two shows
// before the date and heading appear.
TEST_F(EnterceiptTest, PoleShowsTheDateAndHeadingFoundAtThePreviousShow) {
    shared().execute("UPDATE setup SET poleprinter = 'pole', header1 = 'Chez Nous'");
    enterceipt& s = screen();
    s.show();
    const QByteArray first = poleBytes();
    forms::instance<startup::splash>().show();
    s.show();
    const QByteArray line = QByteArray(41, ' ') + "12/15/2026\r\nChez Nous\r\n";
    EXPECT_TRUE(poleBytes().startsWith(first));
    EXPECT_EQ(poleBytes().mid(first.size(), line.size()), line);
}

// A shared row of an older database: a column only other screens read leaves the show as it
// was; one the show reads stops it with the settings' message.
TEST_F(EnterceiptTest, AShowNeedsOnlyTheSettingsItReads) {
    // The screen is loaded while the row is still whole, so only the shows meet the dropped
    // columns.
    enterceipt& s = screen();
    boxes();
    shared().execute("ALTER TABLE setup DROP COLUMN voucherc");
    s.show();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(s.isVisible());

    forms::instance<startup::splash>().show();
    shared().execute("ALTER TABLE setup DROP COLUMN currsymbol");
    s.show();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Item not found in this collection.")) << shown[0].toStdString();
}

TEST_F(EnterceiptTest, EmptySettingsHandOverToThePreferences) {
    enterceipt& s = screen();
    shared().execute("DELETE FROM setup");
    s.show();
    // The show found no settings row and unloaded the screen. The object behind s outlives the
    // unload, so it can still be asked.
    EXPECT_FALSE(s.isLoaded());
    EXPECT_TRUE(forms::instance<preferences::setupform>().isActive());
}

TEST_F(EnterceiptTest, ResetLeavesTheIdleLook) {
    shared().execute("UPDATE setup SET poleprinter = 'pole', header1 = 'Chez Nous'");
    enterceipt& s = screen();
    s.show();  // the pole display is found at this show
    s.table->setText("T1");
    for (QWidget* c :
         {static_cast<QWidget*>(s.bill[0].data()), static_cast<QWidget*>(s.service.data()),
          static_cast<QWidget*>(s.modbutt.data()), static_cast<QWidget*>(s.sbframe.data())})
        c->setVisible(true);
    s.subtotal->setText("12.00");
    s.vouchbutt->setEnabled(true);
    const QByteArray before = poleBytes();

    s.clrall();

    const QByteArray blanks(22, ' ');
    // This compares everything up to the end of the spool, so the reset may send nothing more. The
    // heading comes before the date here, the reverse of what a show sends.
    EXPECT_EQ(poleBytes().mid(before.size()), blanks + "\r\n\r\r\n" + blanks + "\r\n\r\r\n" +
                                                  QByteArray(41, ' ') +
                                                  "Chez Nous\r\n12/15/2026\r\n");
    for (QWidget* c :
         {static_cast<QWidget*>(s.bill[0].data()), static_cast<QWidget*>(s.service.data()),
          static_cast<QWidget*>(s.modbutt.data()), static_cast<QWidget*>(s.sbframe.data()),
          static_cast<QWidget*>(s.table.data()), static_cast<QWidget*>(s.billtotal.data())})
        EXPECT_FALSE(c->isVisibleTo(s.window())) << c->objectName().toStdString();
    EXPECT_TRUE(s.Command6->isVisibleTo(s.window()));
    EXPECT_TRUE(s.messbutt[0]->isVisibleTo(s.window()));
    EXPECT_EQ(s.subtotal->text(), "0.00");
    EXPECT_FALSE(s.vouchbutt->isEnabled());
    EXPECT_EQ(s.table->text(), "T1");  // the last table id stays for a caller that unlocks it
    EXPECT_FALSE(forms::instance<tables::seltable>().isVisible());

    // tempclr leaves an open split-bill frame and the pole alone.
    s.sbframe->setVisible(true);
    const QByteArray after = poleBytes();
    s.tempclr();
    EXPECT_TRUE(s.sbframe->isVisibleTo(s.window()));
    EXPECT_EQ(poleBytes(), after);

    // With the table plan and the screen in front, the plan comes up.
    test::business([](auto& b) { b.tableplan = true; });
    s.clrall();
    EXPECT_TRUE(forms::instance<tables::seltable>().isActive());
}

// The text in destext decides: with cashform the reset leaves the grid's alignments alone, with
// void it sets them again. The 7 serves as a marker because it differs from the 2 that a reset
// gives column 4.
TEST_F(EnterceiptTest, ResetKeepsTheGridLookWhileAPaymentIsUnderWay) {
    enterceipt& s = screen();
    s.bill[0]->setColumnAlignment(4, 7);
    s.destext->setText("cashform");
    s.clrall();
    EXPECT_EQ(s.bill[0]->columnAlignment(4), 7);
    s.destext->setText("void");
    s.clrall();
    EXPECT_EQ(s.bill[0]->columnAlignment(4), 2);
    EXPECT_EQ(s.bill[0]->columnAlignment(2), 0);
}

}  // namespace
}  // namespace tillora
