// A new owner's first day on a fresh install, replayed through the screens in the order the
// day runs: the menu entered in the set-up, the float, the tables ordered and paid in every way
// the order screen offers, the drawer's movements, and the shift finished, reported and
// completed. At each screen that opens or closes the one the member works in must be in front.
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

#include "common/db/recordset.h"
#include "common/devices/spoolfiles.h"
#include "common/format/number.h"
#include "common/forms/form.h"
#include "drawer/drawform.h"
#include "endofshift/countform.h"
#include "endofshift/timedatecheck.h"
#include "menusetup/setupcategories.h"
#include "menusetup/setuptax.h"
#include "menusetup/stocksetupform.h"
#include "orderentry/enterceipt.h"
#include "orderentry/extraform.h"
#include "orderentry/productform.h"
#include "payment/cashform.h"
#include "payment/rules/cardgateway.h"
#include "preferences/setupform.h"
#include "startup/splash.h"
#include "support/firstitems.h"
#include "support/fixture.h"
#include "support/handover.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using dialogs::Answer;
using orderentry::enterceipt;
using orderentry::productform;
using payment::cashform;
namespace testprocessor = payment::testprocessor;

const char* const kManager = "8605";  // the manager's pincode a new install ships with

// Workstation TILL1 on a fresh install. Its bill printer is the spool printer "bill"; the cash
// drawer hangs on the report printer, as the devices screen sets it, so the end-of-shift report
// comes out there. The test card processor takes the cards. The table plan's buttons are named
// as the table designer leaves them, and the one supplier is on file.
class FirstDayTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        testprocessor::reset();
        local().execute(
            "UPDATE setup SET billprinter = 'bill', drawprinter = 'report', cashdrawer = 1, "
            "cdstring = ?",
            {QString(QChar(112)) + QChar(0) + QChar(25) + QChar(250)});
        shared().execute(
            "UPDATE setup SET usepaygetway = 1, getwaysetup1 = 'merchant=5;', tableplan = 0");
        shared().execute(
            "INSERT INTO tablenames (id, TableId) VALUES (0, 'T1'), (1, 'T2'), (2, 'T3')");
        shared().execute(
            "INSERT INTO vendorcards (CompanyName, balance) VALUES ('Fresh Foods', 0)");
    }
    void TearDown() override {
        testprocessor::reset();
        test::OrderEntryTest::TearDown();
    }

    // The screen the member should work in is the active one, and its window has the keyboard.
    static void expectInFront(forms::Form& f, const char* step) {
        SCOPED_TRACE(step);
        forms::Form* active = forms::activeForm();
        EXPECT_EQ(active, &f) << step << ": "
                              << (active ? active->name() : QString("none")).toStdString()
                              << " is in front of " << f.name().toStdString();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.window(), 1000)) << step;
        EXPECT_EQ(QApplication::activeWindow(), f.window()) << step;
    }
    // A button pressed with the mouse, which also brings its screen to the front.
    static void press(QAbstractButton* button) {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static void touch(QWidget* control) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &release);
    }
    static void choose(QComboBox* box, const QString& entry) {
        const int at = box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(at, 0) << entry.toStdString();
        box->setCurrentIndex(at);
    }
    // A pincode typed on a pad and confirmed.
    template <class Screen>
    static void pincode(Screen& s, const QString& pin) {
        s.passtext->setText(pin);
        press(s.okbutt);
    }
    static enterceipt& order() { return forms::instance<enterceipt>(); }
    static productform& itempad() { return forms::instance<productform>(); }
    static cashform& payment() { return forms::instance<cashform>(); }

    // A table button touched, its waiter chosen from the list and its guests keyed in.
    void openTable(int button, int guests) {
        enterceipt& s = order();
        press(s.Command1[std::size_t(button)]);
        touch(s.service);
        QListWidgetItem* waiter = s.stafflist->findItems("Manager", Qt::MatchExactly).value(0);
        ASSERT_NE(waiter, nullptr);
        QTest::mouseClick(s.stafflist->viewport(), Qt::LeftButton, {},
                          s.stafflist->visualItemRect(waiter).center());
        touch(s.people);
        press(s.numkeys[std::size_t(guests)]);
        press(s.numkeys[10]);
    }
    // The items touched on the pad of a department, the pad in front of the order screen.
    void orderItems(int department, std::initializer_list<int> cells) {
        press(order().catbutt[std::size_t(department)]);
        expectInFront(itempad(), "the item pad of a department");
        for (int cell : cells) press(itempad().prodbutt[std::size_t(cell)]);
    }
    // PAY (or a split part's Pay) pressed: the pincode asked, as nobody has the drawer for the
    // bill, and the payment screen in front.
    cashform& handOver(QAbstractButton* pay, const char* step) {
        enterceipt& s = order();
        press(pay);
        EXPECT_FALSE(s.passframe->isHidden()) << step;
        pincode(s, kManager);
        expectInFront(payment(), step);
        return payment();
    }
    // "OK /Process Payment" with nothing to tell; the payment screen stays for the tips until
    // it is closed, and the order screen is in front again.
    void processPayment(const char* step) {
        cashform& pay = payment();
        press(pay.Command2);
        EXPECT_EQ(boxes(), QStringList()) << step;
        EXPECT_TRUE(pay.isVisible()) << step;
        press(pay.Command9);
        expectInFront(order(), step);
    }
    // The lines of one table's bill in the shared database, as "item x quantity sent".
    QStringList lines(const QString& table) {
        QStringList out;
        for (db::Recordset r = db::Recordset::select(
                 shared(), "SELECT * FROM tablecontent WHERE TableId = ? ORDER BY recordid",
                 {table});
             !r.eof(); r.moveNext())
            out << r.text("itemname") + " " + r.text("itemqty") + "/" + r.text("itemordered");
        return out;
    }
    static QList<devices::Document> spooled(const QString& printer) {
        QList<devices::Document> out;
        for (const devices::SpoolEntry& e : devices::readSpool(printer))
            if (e.kind == devices::SpoolEntry::Kind::Document) out << e.document;
        return out;
    }
    static QStringList alltexts(const QString& printer) {
        QStringList out;
        for (const devices::Document& d : spooled(printer)) out << d.texts();
        return out;
    }
    // The line of a report that starts with `start`, or nothing.
    static QString lineOf(const QStringList& report, const QString& start) {
        for (const QString& l : report)
            if (l.startsWith(start)) return l;
        return QString();
    }
};

TEST_F(FirstDayTest, AWholeFirstDayFromTheMenuToTheCompletedShift) {
    // --- The manager enters the set-up from the start screen by pincode.
    startup::splash& start = forms::instance<startup::splash>();
    start.show();
    expectInFront(start, "the start screen");
    press(start.Command8);
    pincode(start, kManager);
    preferences::setupform& setup = forms::instance<preferences::setupform>();
    expectInFront(setup, "the set-up");
    EXPECT_EQ(boxes(), QStringList());

    // A tax of 10%.
    press(setup.Command4);
    menusetup::setuptax& tax = forms::instance<menusetup::setuptax>();
    expectInFront(tax, "the tax screen");
    press(tax.addbutt);
    tax.taxn->setText("Sales Tax");
    tax.percent->setText("10");
    tax.percent_LostFocus();
    dialogs_.answer(Answer::Yes);
    press(tax.savebutt);
    press(tax.Command1);
    expectInFront(setup, "the set-up after the taxes");
    EXPECT_EQ(shared().scalar("SELECT taxname || '=' || taxpercent FROM taxdetails").toString(),
              "Sales Tax=10.0");
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to add another Taxcode"});

    // Two departments: meals to the kitchen, soft drinks to the bar.
    press(setup.Command2[0]);
    menusetup::setupcategories& departments = forms::instance<menusetup::setupcategories>();
    expectInFront(departments, "the departments screen");
    test::enterFirstDepartments(
        departments, [](QAbstractButton* b) { press(b); }, [&] { dialogs_.answer(Answer::Yes); });
    EXPECT_EQ(boxes(), QStringList(2, "Are you sure you want to add another Department"));
    EXPECT_EQ(local()
                  .scalar("SELECT group_concat(category || '>' || printername) FROM localprinters")
                  .toString(),
              "Meals>kitchen,Drinks>bar");
    dialogs_.answer(Answer::Yes);
    press(departments.Command1);
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to EXIT"});
    expectInFront(setup, "the set-up after the departments");

    // Four items with their prices and the tax.
    press(setup.Command9);
    menusetup::stocksetupform& items = forms::instance<menusetup::stocksetupform>();
    expectInFront(items, "the items screen");
    test::enterFirstItems(
        items, [](QAbstractButton* b) { press(b); },
        [](QComboBox* box, const QString& entry) { choose(box, entry); });
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(shared()
                  .scalar("SELECT group_concat(productname || '/' || catname || '/' || saleprice "
                          "|| '/' || taxname || '/' || taxperc, ', ') FROM stock")
                  .toString(),
              "Burger/Meals/12.5/Sales Tax/10.0, Fish/Meals/16.0/Sales Tax/10.0, "
              "Cola/Drinks/3.0/Sales Tax/10.0, Lemonade/Drinks/4.5/Sales Tax/10.0");
    press(items.exbutt);
    expectInFront(setup, "the set-up after the items");
    // The burger's modifier, as the modifier set-up stores it.
    shared().execute(
        "INSERT INTO modifiers (mpos, moname, mprice, mitem, mname) VALUES "
        "(0, 'NO ONION', 0, 'Burger', 'A')");
    press(setup.Command3);
    EXPECT_EQ(boxes(), QStringList());
    expectInFront(forms::instance<startup::splash>(), "the start screen after the set-up");

    // --- The working area, and the float on the drawer screen.
    startup::splash& again = forms::instance<startup::splash>();
    press(again.Command1);
    EXPECT_EQ(boxes(), QStringList{"THIS IS THE BEGINNING OF A NEW SHIFT\r"
                                   "============================\r"
                                   "Please Count or Add the Float/Starting cash on the "
                                   "Cashdrawer Screen"});
    pincode(again, kManager);
    enterceipt& s = order();
    expectInFront(s, "the order screen");
    press(s.drawcomm);
    pincode(s, kManager);
    drawer::drawform& drawer = forms::instance<drawer::drawform>();
    expectInFront(drawer, "the drawer screen");
    press(drawer.floatbutt);
    drawer.floattext->setText("100");
    press(drawer.ok1butt);
    expectInFront(s, "the order screen after the float");
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(local().scalar("SELECT amount || who FROM startingfloat").toString(), "100.0Manager");
    // Out to the start screen and back: the shift has its float now, and nobody is told to add
    // one.
    press(s.exbutt);
    startup::splash& between = forms::instance<startup::splash>();
    expectInFront(between, "the start screen between");
    press(between.Command1);
    EXPECT_EQ(boxes(), QStringList());
    pincode(between, kManager);
    expectInFront(s, "the order screen again");

    // --- T1: two burgers, one with its modifier and a note for the kitchen, a fish, two colas.
    openTable(0, 2);
    orderItems(0, {0, 0, 1});
    press(itempad().prodbutt[0]);  // the third burger, to be modified
    press(itempad().prodbutt[productform::kModify]);
    orderentry::extraform& extra = forms::instance<orderentry::extraform>();
    expectInFront(extra, "the modifier window");
    extra.messtext->setText("well done");
    press(extra.Command5[0]);
    press(extra.gobutt);
    expectInFront(itempad(), "the item pad after the modifiers");
    orderItems(1, {0, 0});
    press(s.Command2[1]);  // Print Tickets/Order
    EXPECT_EQ(boxes(), QStringList());

    // T2: a fish and a lemonade for one guest.
    openTable(1, 1);
    orderItems(0, {1});
    orderItems(1, {1});
    press(s.Command2[1]);

    // T3: two guests sharing the bill, a burger and a fish with a cola each.
    openTable(2, 2);
    orderItems(0, {0, 1});
    orderItems(1, {0, 0});
    press(s.Command2[1]);
    EXPECT_EQ(boxes(), QStringList());

    EXPECT_EQ(lines("T1"), QStringList({"Burger 3/3", "[well done] 1/1", "[NO ONION] 1/1",
                                        "Fish 1/1", "----------BEVERAGES-------- /", "Cola 2/2"}));
    // One ticket a table on each printer, meals in the kitchen and drinks at the bar; T1's
    // burgers carry the note and the modifier under them.
    const QList<devices::Document> kitchen = spooled("kitchen");
    const QList<devices::Document> bar = spooled("bar");
    ASSERT_EQ(kitchen.size(), 3);
    ASSERT_EQ(bar.size(), 3);
    const QStringList t1 = kitchen[0].texts();
    const qsizetype burgers = t1.indexOf(" 3 x Burger");
    ASSERT_GE(burgers, 0) << t1.join("\n").toStdString();
    EXPECT_EQ(t1.mid(burgers, 4),
              (QStringList{" 3 x Burger", "   [well done]", "   [NO ONION]", " 1 x Fish"}));
    EXPECT_TRUE(bar[0].texts().contains(" 2 x Cola"));
    EXPECT_TRUE(bar[1].texts().contains(" 1 x Lemonade"));
    const QString meals = alltexts("kitchen").join("\n");
    const QString drinks = alltexts("bar").join("\n");
    EXPECT_FALSE(meals.contains("Cola") || meals.contains("Lemonade")) << meals.toStdString();
    EXPECT_FALSE(drinks.contains("Burger") || drinks.contains("Fish")) << drinks.toStdString();

    // --- T1's bill printed and paid in cash: 3 burgers 37.50, fish 16, 2 colas 6 = 59.50 and
    // 10% tax = 65.45; 70 given, 4.55 change.
    press(s.Command1[0]);
    press(s.Command4);  // Print Bill
    EXPECT_EQ(boxes(), QStringList());
    const QStringList billT1 =
        spooled("bill").isEmpty() ? QStringList() : spooled("bill").last().texts();
    EXPECT_TRUE(lineOf(billT1, "TOTAL").endsWith("65.45")) << billT1.join("\n").toStdString();
    expectInFront(s, "the order screen after the bill of T1");
    press(s.Command1[0]);
    cashform& pay = handOver(s.openbutt, "the payment screen of T1");
    EXPECT_EQ(pay.total->text(), "65.45");
    press(pay.cashbutt);
    pay.cashreceivedtext->setText("70");
    EXPECT_EQ(pay.changetext->text(), "4.55");
    processPayment("the order screen after T1 is paid");
    EXPECT_EQ(shared().scalar("SELECT Billpaid FROM tables WHERE TableId = 'T1'").toInt(), 1);

    // T2 by card: authorised first, finalised with a tip of 5 at the next payment. Fish 16 and
    // lemonade 4.50 with tax: 22.55.
    press(s.Command1[1]);
    press(s.Command4);
    press(s.Command1[1]);
    handOver(s.openbutt, "the payment screen of T2");
    EXPECT_EQ(pay.total->text(), "22.55");
    press(pay.cardbutt);
    press(pay.allcredit);
    press(pay.Command6);  // Authorize the credit card
    EXPECT_EQ(boxes(), QStringList{test::authorised("Credit", 1)});
    expectInFront(s, "the order screen after the card is authorised");
    press(s.Command1[1]);
    handOver(s.openbutt, "the payment screen of T2 again");
    ASSERT_TRUE(pay.Command8->isEnabled());
    press(pay.Command8);  // Finalize
    for (QChar k : QString("5")) press(pay.Command3[std::size_t(k.digitValue())]);
    dialogs_.answer(Answer::Yes);
    press(pay.probutt[13]);
    EXPECT_EQ(boxes(), QStringList{"Are you sure the Transaction ID and Tip Amount is correct"});
    expectInFront(s, "the order screen after T2 is paid");
    QStringList operations;
    for (const testprocessor::Call& call : testprocessor::calls()) operations << call.operation;
    EXPECT_EQ(operations, (QStringList{"creditsale", "tipadjust"}));

    // --- T3 split in two: Ann's burger and cola, Bob's fish and cola, each paid in cash.
    const auto touchline = [&](int row) {
        forms::Grid* grid = s.bill[0];
        QTableWidgetItem* cell = grid->item(row - 1, 0);
        ASSERT_NE(cell, nullptr);
        grid->scrollToItem(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(cell).center());
    };
    press(s.Command1[2]);
    ASSERT_EQ(lines("T3"),
              QStringList({"Burger 1/1", "Fish 1/1", "----------BEVERAGES-------- /", "Cola 2/2"}));
    for (const auto& [name, rows] :
         {std::pair{"Ann", std::vector<int>{1, 4}}, std::pair{"Bob", std::vector<int>{2, 4}}}) {
        press(s.Command1[2]);
        press(s.splitbutt);
        dialogs_.type(name);
        press(s.createsplitt);
        EXPECT_EQ(boxes().size(), 1);  // the split bill's name asked
        for (int row : rows) touchline(row);
        press(s.Command3);
        press(s.Command18);
    }
    EXPECT_EQ(boxes(), QStringList());
    for (const char* name : {"Ann", "Bob"}) {
        SCOPED_TRACE(name);
        press(s.Command1[2]);
        press(s.splitbutt);
        for (int i = 0; i < 22; ++i)
            if (!s.sbbl[std::size_t(i)]->isHidden() && s.sbbl[std::size_t(i)]->text() == name)
                press(s.sbbl[std::size_t(i)]);
        press(s.splitprint);
        handOver(s.temppay, "the payment screen of a split part");
        press(pay.cashbutt);
        pay.cashreceivedtext->setText(pay.cashtext->text());
        processPayment("the order screen after a split part");
    }
    EXPECT_EQ(shared().scalar("SELECT Billpaid FROM tables WHERE TableId = 'T3'").toInt(), 1);

    // --- A take-away order of a burger, paid by a plain card sale: 13.75.
    press(s.Command1[49]);
    dialogs_.type("Lee");
    press(s.Command10);
    EXPECT_EQ(boxes().size(), 1);  // the customer's name asked
    const QString takeaway = s.table->text();
    EXPECT_TRUE(takeaway.startsWith("Take Out-")) << takeaway.toStdString();
    orderItems(0, {0});
    press(s.Command2[1]);
    press(s.Command4);
    EXPECT_EQ(boxes(), QStringList());
    // The order is found again on the take-away list.
    press(s.Command1[49]);
    for (const auto& b : s.takebutt)
        if (b->isVisibleTo(s.window()) && b->property("tag").toString() == takeaway) press(b);
    ASSERT_EQ(s.table->text(), takeaway);
    handOver(s.openbutt, "the payment screen of the take-away");
    EXPECT_EQ(pay.total->text(), "13.75");
    press(pay.cardbutt);
    press(pay.Command7);  // a debit sale at once
    press(pay.probutt[13]);
    EXPECT_EQ(boxes(), QStringList());
    expectInFront(s, "the order screen after the take-away");

    // --- A quick cash sale of a cola: 3.30, paid with a 5 note.
    press(s.Command1[48]);
    orderItems(1, {0});
    handOver(s.openbutt, "the payment screen of the quick sale");
    press(pay.fifbutt[9]);
    EXPECT_EQ(pay.changetext->text(), "1.70");
    press(pay.cashbutt);
    processPayment("the order screen after the quick sale");

    // --- The drawer: 20.00 paid out to the supplier, then the cash counted.
    press(s.drawcomm);
    pincode(s, kManager);
    expectInFront(drawer, "the drawer screen for the pay-out");
    press(drawer.paybutt);
    drawer.vendlist->setCurrentIndex(0);
    drawer.payreason->setText("Vegetables");
    drawer.payamount->setText("20");
    press(drawer.okobutt);
    expectInFront(s, "the order screen after the pay-out");
    press(s.drawcomm);
    pincode(s, kManager);
    expectInFront(drawer, "the drawer screen for the count");
    dialogs_.type("150");
    press(drawer.countbutt);
    // The drawer knows what it should hold: the float, the cash taken, less the pay-out.
    EXPECT_EQ(boxes(), (QStringList{"Please enter the amount, currently in the Cash Drawer",
                                    "Important\r========================\rTillora would like to "
                                    "inform you, that there should be currently  186.7 $ in this "
                                    "cash-drawer\rIt is recommended to view Draw access log in "
                                    "the Reports section"}));
    expectInFront(s, "the order screen after the count");

    // --- Finish Shift: the count screen, the report, the completion.
    press(s.finshiftcomm);
    dialogs_.type("100");
    pincode(s, kManager);
    EXPECT_EQ(boxes(),
              QStringList{"Please enter the amount of Float you will leave in the drawer"});
    endofshift::countform& count = forms::instance<endofshift::countform>();
    expectInFront(count, "the count screen");
    // The drawer should hold the float 100.00, the cash taken 106.70 (T1 65.45, the split
    // parts 17.05 and 20.90, the quick sale 3.30), less the 20.00 paid out: 186.70.
    for (const auto& [box, counted] : {std::pair{count.hn.data(), "1"},
                                       {count.fn.data(), "1"},
                                       {count.tn.data(), "1"},
                                       {count.tennote.data(), "1"},
                                       {count.fivenote.data(), "1"},
                                       {count.onenote.data(), "1"},
                                       {count.twentyfivecoin.data(), "2"},
                                       {count.tecoin.data(), "2"}}) {
        box->clear();
        box->insert(counted);
    }
    EXPECT_EQ(count.cashtotal->text(), "186.70");
    EXPECT_EQ(count.balance->text(), "0.00");
    EXPECT_EQ(count.cashdockets->text(), "106.7");
    EXPECT_EQ(count.cardtext->text(), "36.3");
    press(count.Command2);  // print the end-of-shift report
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(count.prtext->text(), "1");
    const QStringList report = alltexts("report");
    const std::string shown = report.join("\n").toStdString();
    EXPECT_FALSE(lineOf(report, "From :").mid(6).trimmed().isEmpty()) << shown;
    EXPECT_TRUE(lineOf(report, "Cash Sales").endsWith(" 106.70")) << shown;
    EXPECT_TRUE(lineOf(report, "Card Sales").endsWith(" 36.30")) << shown;
    EXPECT_TRUE(report.contains("LIST OF ITEMS SOLD THIS SHIFT ")) << shown;
    // Five burgers (three at T1, one split at T3, one taken away), three fish, five colas, a
    // lemonade.
    EXPECT_TRUE(lineOf(report, "Burger").endsWith(" 62.50")) << shown;
    EXPECT_TRUE(lineOf(report, "Fish").endsWith(" 48.00")) << shown;
    EXPECT_TRUE(lineOf(report, "Cola").endsWith(" 15.00")) << shown;
    EXPECT_TRUE(lineOf(report, "Lemonade").endsWith(" 4.50")) << shown;
    const int cardTips = int(report.indexOf("Card Tips Collected "));
    ASSERT_GE(cardTips, 0) << shown;
    EXPECT_TRUE(report.value(cardTips + 2).startsWith("Manager")) << shown;
    EXPECT_TRUE(report.value(cardTips + 2).endsWith(" 5.00")) << shown;
    EXPECT_EQ(count.people->text(), "7");

    press(count.Command1);  // complete the shift
    // A new install has no backup folder yet.
    EXPECT_EQ(boxes(),
              QStringList{"No backup folder has been set up: choose one under Backup Drive and "
                          "Directory on the page Data and Network of Setup and Preferences. "
                          "Error occured during Backup."});
    const db::Recordset zread = db::Recordset::table(shared(), "zread");
    ASSERT_EQ(zread.recordCount(), 1);
    EXPECT_EQ((QStringList{zread.text("staffdone"), zread.text("cashpaid"), zread.text("cardpaid"),
                           zread.text("totalguests"), zread.text("workstationid")}),
              (QStringList{"Manager", "106.7", "36.3", "7", "TILL1"}));
    endofshift::timedatecheck& check = forms::instance<endofshift::timedatecheck>();
    expectInFront(check, "the date and time check");
    EXPECT_TRUE(ends([&] { press(check.Command6); }));
    EXPECT_EQ(shell_.ends, 1);
    EXPECT_EQ(boxes(), QStringList());
}

}  // namespace
}  // namespace tillora
