/*
 * Presses the command buttons of the order screen and checks what each leads to: a pincode pad,
 * another screen, a dialog, a booked line or a released table. Most tests call start() to open
 * table T1, change the labels or rows that decide the outcome, click, and then look at the forms,
 * the databases and the recorded dialogs. Forms are shared instances, so a test that needs a fresh
 * one unloads or destroys the old one first. Dialog answers are queued before the click that asks
 * for them, and reading the boxes empties the record.
 */
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>

#include "common/db/recordset.h"
#include "common/forms/form.h"
#include "common/shell/shell.h"
#include "drawer/drawform.h"
#include "orderentry/enterceipt.h"
#include "orderentry/extraform.h"
#include "orderentry/productform.h"
#include "printing/messform.h"
#include "printing/reprintickets.h"
#include "recording/vouchform.h"
#include "startup/splash.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using orderentry::enterceipt;

// Works on two databases: local() for this workstation's own settings and shared() for tables,
// staff and bills. A value written to the wrong one would not be noticed by the screen.
class CommandsTest : public test::OrderEntryTest {
  protected:
    // The base set-up runs first, as the statements after it need the databases. Table T1 gets id
    // 0, the index start() presses, and Sam is the one staff member added here.
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        local().execute("UPDATE security SET cldate = ?", {QDate(2026, 12, 1)});
        shared().execute("INSERT INTO tablenames (id, TableId) VALUES (0, 'T1')");
        shared().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode) "
            "VALUES ('Sam', 1234, '3')");
    }
    // The working area in front, open to all, with table T1 open on it.
    enterceipt& start() {
        // The form is loaded but not yet shown, so serverallowed is already "all" when show()
        // runs.
        enterceipt& s = forms::loaded<enterceipt>();
        s.serverallowed->setText("all");
        s.show();
        // Opens the table on button 0, which is T1, and thereby takes its lock.
        s.Command1_Click(0);
        return s;
    }
    // isHidden() looks at the control's own flag. isVisible() would also be false whenever a
    // parent is not showing, and so could not tell the two apart.
    static bool shown(QWidget* control) { return !control->isHidden(); }
    // The keyword stands both in the frame title and in destext, and the entry must be empty.
    // Tests put "99" in passtext beforehand to show that an earlier entry is wiped when the pad
    // opens.
    static bool padOpenFor(enterceipt& s, const QString& keyword) {
        return shown(s.passframe) && s.passframe->title() == keyword &&
               s.destext->text() == keyword && s.passtext->text().isEmpty();
    }
    // A table is locked by a file in the folder of the shared database, named after the table in
    // lower case: T1 gives t1.txt.
    bool locked(const QString& table) const {
        return QDir(sharedFile("")).exists(table.toLower() + ".txt");
    }
};

// The pincode is asked when both conditions hold: serverallowed is "all", with spaces around it
// ignored, and the label says staff sales are on. Either one alone is not enough.
TEST_F(CommandsTest, PrintTicketsAsksThePincodeOnlyInTheOpenModeWithStaffSalesAndReleasesTheTable) {
    struct Case {
        const char* serverallowed;
        const char* stafflabel;
        bool asks;
    };
    for (const Case& c :
         {Case{"all", "ST-Sales is ON", true}, Case{" all ", "ST-Sales is ON", true},
          Case{"all", "ST-Sales is OFF", false}, Case{"Sam", "ST-Sales is ON", false}}) {
        enterceipt& s = start();
        // Makes sure the lock was there, so that its absence after the click means it was
        // released.
        ASSERT_TRUE(locked("T1"));
        s.serverallowed->setText(c.serverallowed);
        s.stafflabel->setText(c.stafflabel);
        s.setguests(2);  // a whole order: sent at once, nothing to tell
        s.setserver("Sam");
        s.passtext->setText("99");
        s.Command2[1]->click();
        EXPECT_EQ(padOpenFor(s, "printorder"), c.asks) << c.serverallowed << c.stafflabel;
        // padOpenFor() is also false for a pad opened under another keyword, so the hidden frame
        // is checked separately.
        if (!c.asks) EXPECT_FALSE(shown(s.passframe));
        // Released before any pincode is keyed.
        EXPECT_FALSE(locked("T1"));
        EXPECT_TRUE(boxes().isEmpty());
        forms::destroyAll();
    }
}

// The drawer screen opens directly when the drawer is live and someone is in charge; if either is
// lacking, the pad opens instead.
TEST_F(CommandsTest, DrawerOpensForTheMemberInChargeOrAsksThePincode) {
    // The drawer is this workstation's: its state comes from the local database.
    local().execute(
        "UPDATE security SET drawlive = 1, drawincharge = 'Sam', "
        "drawinchargeaccess = '3'");
    local().execute("UPDATE setup SET drawprinter = 'bill'");
    // Contradicts the local row on purpose: if the shared state were read, the pad would open here
    // and not the drawer screen.
    shared().execute("UPDATE security SET drawlive = 0, drawincharge = '0'");
    enterceipt& s = start();
    // Enabled beforehand so that the click can be seen to disable it.
    s.ncbutt->setEnabled(true);
    s.drawcomm->click();
    EXPECT_FALSE(s.ncbutt->isEnabled());
    auto& drawer = forms::instance<drawer::drawform>();
    ASSERT_TRUE(drawer.isActive());
    EXPECT_EQ(drawer.usertext->text(), "Sam");
    EXPECT_EQ(drawer.accesstext->text(), "3");
    EXPECT_EQ(drawer.floattext->text(), "0.00");
    ASSERT_EQ(drawer.staffcombo->count(), 2);
    EXPECT_EQ(drawer.staffcombo->itemText(1), "Sam");
    // With the drawer screen just opened, the entry controls are hidden and the four action
    // buttons below are shown. The casts give the list one element type, as the controls are of
    // different classes.
    for (QWidget* c : {static_cast<QWidget*>(drawer.ok2butt.data()),
                       static_cast<QWidget*>(drawer.staffcombo.data()),
                       static_cast<QWidget*>(drawer.payreason.data()),
                       static_cast<QWidget*>(drawer.floattext.data()),
                       static_cast<QWidget*>(drawer.Label8.data())})
        EXPECT_FALSE(shown(c)) << c->objectName().toStdString();
    for (QWidget* c : {static_cast<QWidget*>(drawer.changebutt.data()),
                       static_cast<QWidget*>(drawer.staffbutt.data()),
                       static_cast<QWidget*>(drawer.addbutt.data()),
                       static_cast<QWidget*>(drawer.countbutt.data())})
        EXPECT_TRUE(shown(c)) << c->objectName().toStdString();
    EXPECT_FALSE(shown(s.passframe));
    // Closed here so that isVisible() in the loop below tells whether the click opened it again.
    drawer.unload();

    // Live without a member in charge, or in charge but not live: the pincode decides.
    for (const char* state :
         {"drawlive = 1, drawincharge = '0'", "drawlive = 0, drawincharge = 'Sam'"}) {
        // The form is not reopened between the rounds, so this also shows that the state is read
        // at each press of the button.
        local().execute(QString("UPDATE security SET ") + state);
        s.drawcomm->click();
        EXPECT_TRUE(padOpenFor(s, "Draw")) << state;
        EXPECT_FALSE(drawer.isVisible()) << state;
        EXPECT_EQ(drawer.staffcombo->count(), 2) << state;  // the names are there for the action
    }
    EXPECT_TRUE(boxes().isEmpty());
}

// Both commands open the pad, but just Finish Shift gives the table up. Running Income leaves T1
// locked.
TEST_F(CommandsTest, TradingBalanceAndFinishShiftNameTheirKeywords) {
    enterceipt& s = start();
    s.ncbutt->setEnabled(true);
    s.passtext->setText("99");
    s.Command6->click();
    EXPECT_TRUE(padOpenFor(s, "Running Income"));
    EXPECT_FALSE(s.ncbutt->isEnabled());
    EXPECT_TRUE(locked("T1"));

    // The pad is still open from the first command, so the second one has to replace the keyword
    // and empty the entry again.
    s.passtext->setText("99");
    s.finshiftcomm->click();
    EXPECT_TRUE(padOpenFor(s, "Finish Shift"));
    EXPECT_FALSE(locked("T1"));
    EXPECT_TRUE(boxes().isEmpty());
}

// Three stages: no bill on screen, a bill but no usable description, and a description that
// reaches the special slot.
TEST_F(CommandsTest, MiscSaleNeedsAnOpenBillAndADescription) {
    enterceipt& s = forms::loaded<enterceipt>();
    // Hiding the bill grid stands for having no open bill; no table has been opened at this point.
    s.bill[0]->setVisible(false);
    s.Command5->click();
    // shown() leaves the record in place, so the icon can be read before boxes() takes the text.
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Exclamation);
    EXPECT_EQ(boxes(), QStringList({"You must select a Table Number, Fill in the amount of "
                                    "people and who is servicing the table"}));

    start();
    // A description of blanks counts as none. In both rounds the description prompt is the one
    // dialog recorded, so no amount was asked for.
    for (const char* answer : {"", "   "}) {
        dialogs_.type(answer);
        s.Command5->click();
        EXPECT_EQ(boxes(), QStringList({"Please enter a Description for the Miscalanios Sale"}));
    }
    EXPECT_TRUE(s.session().itemslots()[orderentry::ItemSlots::kSpecial].name.isEmpty());

    // A description puts the sale on the special slot; the line's own steps ask the amount.
    dialogs_.type("Cake");
    // Takes the dialogs for which no answer is queued. The amount is asked next, and this test is
    // not about it.
    dialogs_.onUnexpected = [](const QString&) {};
    s.Command5->click();
    const orderentry::ItemSlot& special = s.session().itemslots()[orderentry::ItemSlots::kSpecial];
    // A misc sale is no stock item, so it has the id 0 and carries its description between # signs
    // as the name.
    EXPECT_EQ(special.id, 0);
    EXPECT_EQ(special.name, "#Cake#");
    EXPECT_EQ(special.origin, "m");
    // Looks at the first dialog alone, since those that follow belong to the steps of the line.
    EXPECT_EQ(boxes().value(0), "Please enter a Description for the Miscalanios Sale");
}

// The amount must be plain digits with at most two decimals. A thousands comma, an exponent, a
// currency sign, hex and inner spaces are refused as no amount, while a well-formed negative has
// its own message: "--5" gets the first and "-5" the second.
TEST_F(CommandsTest, AMiscSaleAmountIsReadAsATenderAndWhatIsNoAmountIsNeverBooked) {
    enterceipt& s = start();
    s.setserver("Sam");
    s.setguests(2);
    const QString describe = "Please enter a Description for the Miscalanios Sale";
    const QString ask = "Please enter Cash sale amount";
    const QString noAmount = "The Amount entered is not a valid amount of money, please try again";
    const QString negative = "The Amount entered may not be less than Zero, please try again";
    const struct Case {
        const char* typed;
        QString refusal;
    } cases[] = {
        {"1,000", noAmount}, {"5 OR 1=1", noAmount}, {"5;DROP TABLE x", noAmount},
        {"1e3", noAmount},   {"1.005", noAmount},    {"$5", noAmount},
        {"0x10", noAmount},  {"5 5", noAmount},      {"--5", noAmount},
        {"five", noAmount},  {"-5", negative},       {"-0.01", negative},
    };
    // Counts in the database instead of the grid, so a line that was booked but not displayed
    // would be found too.
    const auto lines = [this] {
        return shared().scalar("SELECT count(*) FROM tablecontent WHERE TableId = 'T1'").toInt();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Three answers for one click: the description, the refused amount, and an empty one for
        // the repeated question, which ends the sale.
        dialogs_.type("Cake");
        dialogs_.type(c.typed);
        dialogs_.type("");  // asked again, the member gives up
        s.Command5->click();
        // take() empties the record, so each case counts its own four dialogs: description,
        // amount, refusal, amount again.
        const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        // An ASSERT, because the lines below index into the list.
        ASSERT_EQ(shown.size(), 4);
        EXPECT_EQ(shown[0].input.prompt, describe);
        EXPECT_EQ(shown[1].input.prompt, ask);
        EXPECT_FALSE(shown[2].isInput);
        EXPECT_EQ(shown[2].box.text, c.refusal);
        EXPECT_EQ(shown[2].box.icon, dialogs::Icon::Exclamation);
        EXPECT_EQ(shown[3].input.prompt, ask);
        EXPECT_EQ(lines(), 0);
    }

    // An amount typed as a tender is typed is booked as typed.
    dialogs_.type("Cake");
    // Spaces around the amount are accepted, unlike the space inside "5 5" above.
    dialogs_.type(" 12.5 ");
    s.Command5->click();
    EXPECT_EQ(boxes(), QStringList({describe, ask}));
    const db::Recordset line =
        db::Recordset::select(shared(), "SELECT * FROM tablecontent WHERE TableId = 'T1'");
    ASSERT_EQ(line.recordCount(), 1);
    EXPECT_EQ(line.text("itemname"), "#Cake#");
    EXPECT_EQ(line.text("itemsaleprice"), "12.5");
    // One unit is sold, so the line total equals the price.
    EXPECT_EQ(line.text("linetotal"), "12.5");
}

TEST_F(CommandsTest, OrderHistoryMessagesAndVoucherSaleOpenTheirScreens) {
    enterceipt& s = start();
    s.Command16->click();
    auto& history = forms::instance<printing::reprintickets>();
    EXPECT_TRUE(history.isActive());
    // The history screen is handed the bill number shown on the order screen, through globtable.
    EXPECT_EQ(history.globtable, s.billno->text());
    // Each screen is unloaded before the next button, so the isActive() that follows speaks for
    // the newly opened one.
    history.unload();

    s.messbutt[0]->click();
    EXPECT_TRUE(forms::instance<printing::messform>().isActive());
    forms::instance<printing::messform>().unload();

    // "No Charge" waits for a line of the bill to be selected again.
    s.ncbutt->setEnabled(true);
    s.vouchbutt->click();
    EXPECT_FALSE(s.ncbutt->isEnabled());
    EXPECT_TRUE(forms::instance<recording::vouchform>().isActive());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(CommandsTest, ModifyOpensTheModifiersPadOnlyForALineOfTheBill) {
    // Inserted before start(), because the grid is filled when the table is opened.
    shared().execute(
        "INSERT INTO tablecontent (TableId, recordid, itemname, itemqty, origin) "
        "VALUES ('T1', 1, 'Soup', 1, 'c')");
    enterceipt& s = start();
    // textMatrix() counts the heading as row 0, so the first line of the bill is row 1.
    // setCurrentCell() below counts the lines alone: 0 is that same line and -1 is no selection.
    ASSERT_EQ(s.bill[0]->textMatrix(1, 0), "Soup");
    auto& pad = forms::instance<orderentry::extraform>();
    s.bill[0]->setCurrentCell(-1, -1);
    s.modbutt->click();  // nothing selected: the heading
    EXPECT_FALSE(pad.isVisible());
    s.bill[0]->setCurrentCell(0, 3);
    s.modbutt->click();
    EXPECT_TRUE(pad.isVisible());
    EXPECT_TRUE(boxes().isEmpty());
}

// The shell is a double that records what would be started, so no keyboard appears. Each of the
// three buttons must ask for the same program.
TEST_F(CommandsTest, KeyboardButtonsStartTheOnScreenKeyboardAndTellWhenItCannotStart) {
    enterceipt& s = start();
    for (QPushButton* b : {s.keybutt.data(), s.Command7.data(), s.Command14.data()}) b->click();
    const QString keyboard = shell::programPath(shell::Program::OnScreenKeyboard);
    EXPECT_EQ(shell_.started, QStringList({keyboard, keyboard, keyboard}));
    EXPECT_TRUE(boxes().isEmpty());
    // Makes the next start fail, which has to end in a message rather than in silence.
    shell_.startSucceeds = false;
    s.keybutt->click();
    EXPECT_EQ(boxes(), QStringList({"The On Screen Keyboard could not be started"}));
}

TEST_F(CommandsTest, HelpIsOnePlainBox) {
    enterceipt& s = start();
    s.infobutt->click();
    // Checked with an ASSERT first, as the next line takes element 0.
    ASSERT_EQ(dialogs_.shown().size(), 1);
    const dialogs::Box box = dialogs_.shown()[0].box;
    EXPECT_EQ(box.icon, dialogs::Icon::None);
    EXPECT_EQ(box.buttons, dialogs::Buttons::Ok);
    EXPECT_EQ(box.title, "");
    // The text separates its lines with a bare carriage return and underlines the headings with =
    // signs, 26 here and 25 under MODIFYING. The checks take the start, three joints between
    // sections and the end instead of the whole text.
    EXPECT_TRUE(box.text.startsWith("SCREEN\r" + QString(26, '=') + "\rAll tables,checks/bills"));
    EXPECT_TRUE(box.text.contains("section\r\rMODIFYING\r" + QString(25, '=') + "\rselect your"));
    EXPECT_TRUE(box.text.contains("Tickets\r\rPERSONALISE TABLE\r" + QString(26, '=') + "\r"));
    EXPECT_TRUE(box.text.contains("bill\r\rTABLE STATUS\r" + QString(26, '=') + "\rTable colour"));
    EXPECT_TRUE(box.text.endsWith("without being serviced( see SETUP AND PREFERENCES)"));
    // The text has been checked above; this call just empties the record.
    boxes();
}

TEST_F(CommandsTest, ExitReleasesTheTableClosesThePadsAndShowsTheStartScreen) {
    enterceipt& s = start();
    // Added after the table was opened, so the row is marked as in use by TILL1 when Exit is
    // pressed. Exit must set both fields back to 0, besides removing the lock file.
    shared().execute("INSERT INTO tables (TableId, inuse, inuseid) VALUES ('T1', 1, 'TILL1')");
    forms::instance<orderentry::productform>().show();
    forms::instance<orderentry::extraform>().show();
    s.exbutt->click();
    EXPECT_FALSE(s.isLoaded());
    EXPECT_FALSE(forms::instance<orderentry::productform>().isVisible());
    EXPECT_FALSE(forms::instance<orderentry::extraform>().isVisible());
    EXPECT_TRUE(forms::instance<startup::splash>().isActive());
    EXPECT_FALSE(locked("T1"));
    EXPECT_EQ(shared().scalar("SELECT inuse || '|' || inuseid FROM tables").toString(), "0|0");

    // With no table on screen the screen still closes.
    enterceipt& again = forms::loaded<enterceipt>();
    again.serverallowed->setText("all");
    again.show();
    again.table->setText("");
    again.exbutt->click();
    EXPECT_FALSE(again.isLoaded());
    EXPECT_TRUE(forms::instance<startup::splash>().isActive());
    EXPECT_TRUE(boxes().isEmpty());
}

// Covers three small resets: closing the product pad ends the pizza mode, cancelling a deletion
// forgets the item, and the label hides the bill without giving up the table.
TEST_F(CommandsTest, SmallButtonsClosePadsAndTheSplitLabelClearsTheDisplayOnly) {
    enterceipt& s = start();
    // Mode and amounts are set by hand, so the zeros after the click show a full reset and not
    // just a switch turned off.
    s.session().pizza().on = true;
    s.session().pizza().takeaway = 1.5;
    s.session().pizza().dinein = 2;
    s.closebutt->setVisible(true);
    forms::instance<orderentry::productform>().show();
    s.closebutt->click();
    EXPECT_FALSE(s.session().pizza().on);
    EXPECT_EQ(s.session().pizza().takeaway, 0);
    EXPECT_EQ(s.session().pizza().delivery, 0);
    EXPECT_EQ(s.session().pizza().dinein, 0);
    EXPECT_FALSE(forms::instance<orderentry::productform>().isVisible());
    EXPECT_FALSE(shown(s.closebutt));

    // Name and frame are set directly, without selecting a line, because the cancel button is all
    // that is tested.
    s.itemtodelete->setText("Soup");
    s.delframe->setVisible(true);
    s.cendelbutt->click();
    EXPECT_EQ(s.itemtodelete->text(), "");
    EXPECT_FALSE(shown(s.delframe));

    // Server, guests, paid mark and comment are filled first, so that the empty texts below are
    // the work of the label.
    s.setserver("Sam");
    s.setguests(2);
    markpaid("false");
    s.commtext->setText("window seat");
    s.comframe->setVisible(true);
    // The label is pressed through a mouse release, the one event sent to it. sendEvent() delivers
    // it before returning, so the checks can follow at once and the event may live on the stack.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(s.Label8, &release);
    for (QWidget* c :
         {static_cast<QWidget*>(s.bill[0].data()), static_cast<QWidget*>(s.billno.data()),
          static_cast<QWidget*>(s.service.data()), static_cast<QWidget*>(s.table.data()),
          static_cast<QWidget*>(s.people.data()), static_cast<QWidget*>(s.billtotal.data()),
          static_cast<QWidget*>(s.comframe.data())})
        EXPECT_FALSE(shown(c)) << c->objectName().toStdString();
    EXPECT_EQ(s.service->text(), "");
    EXPECT_EQ(s.paidtext->text(), "");
    EXPECT_EQ(s.commtext->text(), "");
    // The table name is hidden but still holds T1, while server, paid mark and comment were
    // emptied.
    EXPECT_EQ(s.table->text(), "T1");
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora
