// Take-away and delivery orders on the order entry screen, driven as a member would: the
// take-out button and "Home Delivery", "Create New Order" with its prompt or the delivery
// customer panel, the orders' own buttons; the customer box; the day's functions placed by the
// screen's check.
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <cerrno>

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/forms/form.h"
#include "customers/funcform.h"
#include "orderentry/enterceipt.h"
#include "support/fixture.h"
#include "support/settings.h"
#include "support/workstation.h"
#include "tables/rules/functions.h"
#include "tables/rules/tablelock.h"

namespace tillora {
namespace {

using orderentry::enterceipt;

using test::kShare;
// Prompts and messages are compared whole with the boxes shown, so the carriage returns and the 69
// dashes are part of what is expected.
const QString kTakeAwayPrompt =
    "CREATING A TAKE AWAY/OUT ORDER\r" + QString(69, '-') +
    "\rPlease enter the Customer name and Phone Number\ror\rCustomers Loyalty ID\ror\r"
    "Customer Loyalty Phone Number only";
const QString kNameTaken =
    "The name you have entered does already exist, please use a different varation of the name "
    "for this order";
const QString kNotFound =
    "INFORMATION\r======================\rSorry, but no customer with this ID or Phone Number "
    "could be located\rWould you like to add this customer's information to the Customer "
    "Database ?";

// Gives the take-away and delivery tests a database with three members and a known bill counter.
// The helpers drive the real buttons and then read back stored rows, lock files and button
// captions. Scripted answers are queued in dialogs_ before the click that asks for them, and
// boxes() hands over the texts shown since it was last called.
class TakeAwayTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        // Drawing a number raises this counter and uses the new value, so the first number drawn
        // in a test is 42.
        shared().execute("UPDATE setup SET billno = 41");
        // The members differ where the tests need it. Smith has a second phone, 0412, and owes 50
        // of a limit of 100. Brown has no suburb and a 10 percent discount, and a birthdate equal
        // to the tests' today, year included. Green was born on the same day in 1990. The ids 7, 9
        // and 11 leave gaps, so a number such as 77 or 4242 finds no member.
        shared().execute(
            "INSERT INTO loyalty (id, cname, Address, suburb, phone, phone2, comment, birthdate, "
            "percentdiscount, balance, \"limit\") VALUES "
            "(7, 'Smith', '1 Main St', 'Northside', '555 1234', '0412', 'Ring twice', NULL, 0, "
            "50, 100), "
            "(9, 'Brown', '2 High St', NULL, '777', NULL, NULL, '2026-12-15 00:00:00', 10, 0, "
            "100), "
            "(11, 'Green', NULL, NULL, '888', NULL, NULL, '1990-12-15 00:00:00', 0, 0, 100)");
    }
    // Asks for visibility relative to the window, so a control counts as shown when neither it nor
    // a parent below the window is hidden, even if the window itself is not on screen.
    static bool shown(QWidget* c) { return c->isVisibleTo(screen().window()); }
    // Each record becomes one string with its fields joined by "|", in the order of the SELECT, so
    // a whole result can be compared in one expectation.
    QStringList rows(const QString& sql, const QVariantList& params = {}) {
        QStringList out;
        for (db::Recordset rs = db::Recordset::select(shared(), sql, params); !rs.eof();
             rs.moveNext()) {
            QStringList fields;
            for (const QString& field : rs.fieldNames()) fields << rs.text(field);
            out << fields.join('|');
        }
        return out;
    }
    // Ordering by rowid gives the lines in the order they were added to the bill, which is what
    // the tests on greetings and separators rely on.
    QStringList linesOf(const QString& id) {
        return rows("SELECT itemname FROM tablecontent WHERE TableId = ? ORDER BY rowid", {id});
    }
    // Lock files carry the order's id in lower case: holding "Take Out-43" shows here as "take
    // out-43.txt".
    QStringList locks() const { return QDir(sharedFile("")).entryList({"*.txt"}, QDir::Files); }
    qlonglong counter() { return shared().scalar("SELECT billno FROM setup").toLongLong(); }
    // Gives the visible order buttons as caption@id, for example "JONES@Take Out-43". The id comes
    // from the tag property, which lets a test tell apart two orders whose captions are alike or
    // empty.
    QStringList captions() {
        QStringList out;
        for (const auto& b : screen().takebutt)
            if (shown(b)) out << b->text() + "@" + b->property("tag").toString();
        return out;
    }
    // The take-out button, then "Create New Order" answered with `answers` in turn.
    void takeAway(const QStringList& answers) {
        // This press draws a bill number of its own and "Create New Order" draws another, so one
        // call moves the counter by two. From 41 the order becomes "Take Out-43".
        screen().Command1_Click(49);
        // The answers must be queued before the click, since the prompts are asked while the click
        // is being handled.
        for (const QString& a : answers) dialogs_.type(a);
        screen().Command10->click();
    }
    // "Home Delivery", "Create New Order", and the panel's boxes filled.
    void deliveryPanel(const QString& name, const QString& phone = "555") {
        // Like takeAway, this uses two numbers before any order exists; accepting the order draws
        // a third. No payment type is chosen here, so a test that wants the order accepted has to
        // check tacash or tacard itself.
        enterceipt& s = screen();
        s.Command1_Click(49);
        s.Command8->click();
        s.Command10->click();
        s.taname->setText(name);
        s.tastreet->setPlainText("3 Bay Rd");
        s.tasuburb->setText("Eastside");
        s.taphone->setText(phone);
    }
};

TEST_F(TakeAwayTest, ATakeAwayOrderForAMemberFoundByPhoneCarriesTheMemberAndIsHeldHere) {
    enterceipt& s = screen();
    // 0412 is Smith's second phone. The name line still shows the first phone, 555 1234, while
    // tempcustname keeps what was typed.
    takeAway({"0412"});
    EXPECT_EQ(boxes(), QStringList({kTakeAwayPrompt}));
    // The take-out button drew 42, the new order 43.
    EXPECT_EQ(s.table->text(), "Take Out-43");
    EXPECT_EQ(counter(), 43);
    EXPECT_EQ(linesOf("Take Out-43"), QStringList({"####SMITH 555 1234####"}));
    EXPECT_EQ(s.custno->text(), "7");
    EXPECT_EQ(s.service->text(), "Take out/away");
    EXPECT_EQ(s.tempcustname, "0412");
    // The header is already stored at this point, with one guest, the drawn number 43 and member 7
    // as its customer.
    EXPECT_EQ(rows("SELECT TableId, Guests, ServerName, billno, Billprinted, Billpaid, customernr "
                   "FROM tables"),
              QStringList({"Take Out-43|1|Take out/away|43|0|0|7"}));
    EXPECT_EQ(s.table->font().pointSize(), 13);
    EXPECT_FALSE(shown(s.takeframe));
    EXPECT_EQ(s.bill[0]->textArray(23), "####SMITH 555 1234####");
    EXPECT_EQ(locks(), QStringList({"take out-43.txt"}));
    // Another workstation cannot open it while it is on screen here.
    EXPECT_EQ(tables::openingCheck(kShare, "Take Out-43", "TILL2").result,
              tables::LockResult::HeldElsewhere);

    // Listed under the member's name.
    s.Command1_Click(49);
    // The caption is the name line without its hash marks, and the tag keeps the id that the
    // button opens.
    EXPECT_EQ(captions(), QStringList({"SMITH 555 1234@Take Out-43"}));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(TakeAwayTest, TheTakeAwayPromptMakesANameLineOfWhatIsTypedOrAsksAgain) {
    // The nth box follows the nth prompt. An empty nameline means that the case ends without an
    // order. An answer that starts with a nonzero number but matches no member, such as 77 or "12
    // Smith", still becomes a name line, though with a different caption in the customer box.
    struct Case {
        QStringList answers;
        QStringList boxes;     // after the prompts
        const char* nameline;  // "" for no order
        const char* custno;
        const char* server;
    } cases[] = {
        {{"Lee"}, {}, "####LEE####", "", "Take Out-"},
        {{"0"}, {}, "####0####", "", "Take Out-"},
        {{"77"}, {}, "####77####", "Personlise Bill", "Take Out-"},
        {{"12 Smith"}, {}, "####12 SMITH####", "Personlise Bill", "Take Out-"},
        {{"  "}, {}, "", "", "Take out/away"},
        // A name an open order has (a button reads "jones "), then a new one.
        {{"JONES", "Jones B"}, {kNameTaken}, "####JONES B####", "", "Take Out-"},
        // The member of an open order again.
        {{"555 1234", ""},
         {"An Order with the same customer exists already, please use a different varation of "
          "the name for this order"},
         "",
         "",
         "Take out/away"},
    };
    enterceipt& s = screen();
    // Two orders already open, for the cases that collide. "JONES" must match "jones " in spite of
    // case and the trailing blank, and 555 1234 leads to Smith, whose order is Take Out-6.
    shared().execute(
        "INSERT INTO tablecontent (TableId, itemname) VALUES ('Take Out-5', '####jones ####'), "
        "('Take Out-6', '####Smith####')");
    // Nothing is deleted between the cases, so the orders made by earlier ones stay open. A new
    // case needs a name not used above it, unless it is meant to be refused.
    for (const Case& c : cases) {
        const qlonglong before = counter();
        takeAway(c.answers);
        QStringList expected;
        // Builds the expected sequence of boxes. For "JONES" then "Jones B" it is prompt, name
        // taken, prompt: a refusal leads straight back to the question.
        for (int i = 0; i < c.answers.size(); ++i) {
            expected << kTakeAwayPrompt;
            if (i < c.boxes.size()) expected << c.boxes[i];
        }
        EXPECT_EQ(boxes(), expected) << c.answers.join(",").toStdString();
        // The first number goes to the take-out button and the second to the order. With the
        // counter at 41 before the call, the order's id is "Take Out-43".
        const QString id = "Take Out-" + QString::number(before + 2);
        EXPECT_EQ(linesOf(id), *c.nameline ? QStringList({c.nameline}) : QStringList())
            << c.answers.join(",").toStdString();
        EXPECT_EQ(counter(), before + 2);  // a cancelled prompt keeps its number used
        EXPECT_EQ(s.service->text(), c.server) << c.answers.join(",").toStdString();
        if (*c.nameline) {
            // A case with an empty custno expects the plain caption "Personalise Bill".
            EXPECT_EQ(s.custno->text(), *c.custno ? c.custno : "Personalise Bill")
                << c.answers.join(",").toStdString();
            EXPECT_EQ(s.table->text(), id);
        }
    }
}

TEST_F(TakeAwayTest, ADeliveryOrderTakesTwoNumbersAndItsRowHoldsTheBillsNumber) {
    shared().execute("UPDATE setup SET billno = 100");
    enterceipt& s = screen();
    // "Home Delivery" is pressed without the take-out button first, so no number is drawn here.
    // "Create New Order" then takes 101 and the accepted order takes 102.
    s.Command8->click();
    EXPECT_EQ(s.Label18->text(), "Open Home Delivery Bills/Checks");
    EXPECT_TRUE(shown(s.driverbutt));
    EXPECT_EQ(s.custcombo->count(), 3);
    s.Command10->click();
    EXPECT_TRUE(shown(s.hdframe));
    EXPECT_EQ(counter(), 101);
    EXPECT_EQ(s.service->text(), "Delivery-");

    // The caller's phone finds the member; the suburb the member lacks is asked for.
    s.tacustid->setText("777");
    // Return in the caller-id box starts the lookup. Brown's suburb is NULL in the database, which
    // leaves that box empty for the refusal that follows.
    QTest::keyClick(s.tacustid, Qt::Key_Return);
    EXPECT_EQ(s.taname->text(), "Brown");
    EXPECT_EQ(s.tastreet->toPlainText(), "2 High St");
    EXPECT_EQ(s.custno->text(), "9");
    // The checks stop at the first thing missing, so the suburb is asked for before the payment
    // type. Neither refused press draws a number: the order still gets 102.
    s.orderbutt->click();
    EXPECT_EQ(boxes(), QStringList({"You must enter a SUBURB, Please try again"}));
    s.tasuburb->setText("Westside");
    s.orderbutt->click();
    EXPECT_EQ(boxes(), QStringList({"Please select a Payment type"}));
    s.tacard->setChecked(true);
    s.tacomment->setPlainText("Blue gate");
    s.orderbutt->click();
    // Brown's birthday is today's date: the notice and the greeting.
    EXPECT_EQ(boxes(), QStringList({"ATTENTION STAFF!!!!!!!!!! ITS THE CUSTOMERS BIRTHDAY "
                                    "TODAY!!!!!!!!!!!"}));
    EXPECT_EQ(s.table->text(), "Delivery102");
    EXPECT_EQ(counter(), 102);
    // quote() turns a database NULL into the word NULL, so it cannot be mistaken for empty text.
    // custid holds what was in the caller-id box, not the member's id.
    EXPECT_EQ(rows("SELECT cname, Address, suburb, phone, payment, custid, quote(comment), "
                   "billno FROM deliveries"),
              QStringList({"Brown|2 High St|Westside|777|Paid by card|777|NULL|102"}));
    EXPECT_EQ(linesOf("Delivery102"), QStringList({QString(19, '~'), "####BROWN####",
                                                   "!!! Happy Birthday !!!", "Welcome"}));
    // The member found stays the bill's customer; the caller's number is no member's.
    EXPECT_EQ(rows("SELECT customernr, ServerName FROM tables"), QStringList({"9|Delivery-"}));
    EXPECT_EQ(locks(), QStringList({"delivery102.txt"}));
    EXPECT_FALSE(shown(s.hdframe));
    EXPECT_EQ(s.taname->text(), "");
    EXPECT_EQ(s.billcustname, "Brown");

    // A second order under that name, in any case, is refused and the boxes emptied.
    deliveryPanel("BROWN");
    s.tacash->setChecked(true);
    s.orderbutt->click();
    EXPECT_EQ(boxes(), QStringList({"An Delivery Order with this Customer Name does already "
                                    "exist\rPlease alter the name slightly and try again"}));
    EXPECT_EQ(s.taname->text(), "");
    EXPECT_EQ(s.tasuburb->text(), "");
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM deliveries").toInt(), 1);
    EXPECT_EQ(counter(), 104);  // the take-out button's and Create New Order's, none more
}

// The order screen's customer box is made with its first caption on two lines; the first
// order shown puts its customer there instead.
TEST_F(TakeAwayTest, TheCustomerBoxHoldsItsFirstCaptionOnTwoLinesUntilACustomerIsShown) {
    enterceipt& s = screen();
    EXPECT_TRUE(s.custfirst->isVisibleTo(s.custno));
    EXPECT_EQ(s.custfirst->text(), "Click to here to\nenter Name");
    const QRect room(QPoint(), s.custno->size());
    // Measures the caption wrapped to the width of the customer box. If the result were wider or
    // taller than the box, part of the text would be cut off.
    const QRect needed =
        QFontMetrics(s.custfirst->font()).boundingRect(room, Qt::TextWordWrap, s.custfirst->text());
    EXPECT_TRUE(room.contains(needed)) << needed.width() << "x" << needed.height() << " in "
                                       << room.width() << "x" << room.height();
    // Readable still: ten pixels at 1024 x 768 at least.
    const double fy = forms::displayGeometry().height() / 768.0;
    // The half pixel allows for rounding of the font size. On a display 1080 high the limit is 10
    // * 1.40625 = 14.06, and a 14 pixel font passes as 14.5.
    EXPECT_GE(QFontInfo(s.custfirst->font()).pixelSize() + 0.5, 10 * fy);
    // A take-away order for a member found by phone.
    takeAway({"0412"});
    EXPECT_EQ(boxes(), QStringList({kTakeAwayPrompt}));
    EXPECT_EQ(s.custno->text(), "7");
    EXPECT_FALSE(s.custfirst->isVisibleTo(s.custno));
}

TEST_F(TakeAwayTest, TheCustomerPanelFindsAsksAndAddsMembersUnderTheirRealNumbers) {
    enterceipt& s = screen();
    s.Command8->click();
    s.Command10->click();
    struct Check {
        const char* empty;
        const char* message;
    } checks[] = {{"name", "You must enter a CUSTOMER NAME, Please try again"},
                  {"street", "You must enter a STREET NAME AND NUMBER, Please try again"},
                  {"phone", "You must enter a CUSTOMER PHONE NUMBER, Please try again"}};
    // One box is left empty at a time and the others are filled, so the message can be traced to
    // that box alone.
    for (const Check& c : checks) {
        s.taname->setText(QString(c.empty) == "name" ? "" : "Ann");
        s.tastreet->setPlainText(QString(c.empty) == "street" ? "" : "4 Elm St");
        s.tasuburb->setText("Southside");
        s.taphone->setText(QString(c.empty) == "phone" ? "" : "999");
        s.savebutt->click();
        EXPECT_EQ(boxes(), QStringList({c.message})) << c.empty;
    }

    // Letters alone find nobody.
    s.tacustid->setText("Ann");
    QTest::keyClick(s.tacustid, Qt::Key_Return);
    EXPECT_EQ(boxes(), QStringList({"Please enter Numbers or Letters only to locate a loyalty "
                                    "customer"}));
    EXPECT_EQ(s.tacustid->text(), "");

    // A number of nobody: Yes adds the customer with the order, under the number the
    // database gives (the last member stored is not the highest).
    shared().execute("INSERT INTO loyalty (id, cname) VALUES (3, 'Early')");
    s.tacustid->setText("999");
    // The question about adding the customer is asked while the key press is handled, so its
    // answer has to be waiting.
    dialogs_.answer(dialogs::Answer::Yes);
    QTest::keyClick(s.tacustid, Qt::Key_Return);
    EXPECT_EQ(boxes(), QStringList({kNotFound}));
    EXPECT_EQ(s.tacustid->text(), "");
    // Yes stores nothing by itself. It sets this flag, and the member is added when the order is
    // made from the boxes filled in below.
    EXPECT_TRUE(s.addcustomer);
    s.taname->setText("Ann");
    s.tastreet->setPlainText("4 Elm St");
    s.tasuburb->setText("Southside");
    s.taphone->setText("999");
    s.tacash->setChecked(true);
    s.orderbutt->click();
    EXPECT_EQ(boxes(), QStringList({"The Customer's details have been successfully recorded"}));
    EXPECT_EQ(rows("SELECT id, cname, Address, suburb, postcode, phone, lasttable, comment, "
                   "\"limit\" FROM loyalty WHERE cname = 'Ann'"),
              QStringList({"12|Ann|4 Elm St|Southside|na|999|Home Delivery|na|100"}));
    // The lookup emptied the caller-id box, so custid is 0, and the comment box left empty is
    // stored as "na".
    EXPECT_EQ(rows("SELECT custid, comment, payment FROM deliveries"),
              QStringList({"0|na|Had to collect cash"}));
    // The bill carries the id the database gave Ann, not the 999 typed as her number.
    EXPECT_EQ(rows("SELECT customernr FROM tables"), QStringList({"12"}));

    // A name of a member, in any case, is not added twice.
    deliveryPanel("ann");
    s.savebutt->click();
    EXPECT_EQ(boxes(), QStringList({"A Loyalty Member with the Name ANN does already exist\r"
                                    "Please alter the name and try again\rThank you"}));
    // Three members from the fixture, Early and Ann; the refused "ann" adds none.
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM loyalty").toInt(), 5);

    // Chosen from the list: the member's details, the caller-id box untouched.
    s.tacustid->setText("123");
    s.custcombo->setCurrentText("Smith");
    // The text is set from code, so the handler that a choice from the list would run is called
    // directly.
    s.custcombo_Click();
    EXPECT_EQ(s.taname->text(), "Smith");
    EXPECT_EQ(s.tacomment->toPlainText(), "Ring twice");
    EXPECT_EQ(s.tacustid->text(), "123");
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(TakeAwayTest, ANameOrPhoneOfBlanksOrAPhoneWithoutADigitIsRefusedAndNothingStored) {
    enterceipt& s = screen();
    const QString name = "You must enter a CUSTOMER NAME, Please try again";
    const QString phone = "You must enter a CUSTOMER PHONE NUMBER, Please try again";
    const QString digit =
        "The CUSTOMER PHONE NUMBER must hold at least one digit, Please try again";
    // White space of either kind counts as empty for both boxes. A phone that has characters but
    // no digit gets a message of its own, so the digit check comes after the one for emptiness.
    const struct Case {
        const char* name;
        const char* phone;
        QString message;
    } cases[] = {
        {"   ", "555", name},         {"\t", "555", name},   {"Ann", "   ", phone},
        {"Ann", "\t \t", phone},      {"Ann", "abc", digit}, {"Ann", "+-() ", digit},
        {"Ann", "none given", digit}, {"Ann", "--", digit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.phone);
        deliveryPanel(c.name, c.phone);
        s.tacash->setChecked(true);
        s.orderbutt->click();
        // Has to be read before boxes(), which takes the recorded boxes away. The icon is found
        // only in this fuller record.
        ASSERT_EQ(dialogs_.shown().size(), 1);
        EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Critical);
        EXPECT_EQ(boxes(), QStringList{c.message});
        s.savebutt->click();  // "Save Customer info" checks the same
        EXPECT_EQ(boxes(), QStringList{c.message});
        EXPECT_TRUE(shown(s.hdframe));
        EXPECT_EQ(shared().scalar("SELECT count(*) FROM deliveries").toInt(), 0);
        EXPECT_EQ(shared().scalar("SELECT count(*) FROM loyalty").toInt(), 3);
        // An accepted order would have drawn one more number and used it in its id, so the
        // counter's present value is where its lines would be.
        EXPECT_TRUE(linesOf("Delivery" + QString::number(counter())).isEmpty());
    }

    // A phone with a digit in it, written as people write phones, is taken as typed.
    deliveryPanel("Ann", "(03) 555-12");
    s.tacash->setChecked(true);
    s.orderbutt->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(rows("SELECT cname, phone FROM deliveries"), QStringList({"Ann|(03) 555-12"}));
}

TEST_F(TakeAwayTest, AnOrderOpensFromItsButtonUnlessAnotherWorkstationHoldsIt) {
    enterceipt& s = screen();
    // The two calls use 42 and 43 for Jones, then 44 and 45 for Kim.
    takeAway({"Jones"});
    takeAway({"Kim"});
    // Drops the prompts recorded so far, so that the next expectation sees just the refusal.
    boxes();
    s.Command1_Click(49);
    ASSERT_EQ(captions(), QStringList({"JONES@Take Out-43", "KIM@Take Out-45"}));
    EXPECT_TRUE(locks().isEmpty());  // the take-out button released the order it left

    // openingCheck does more than look: with the result Taken, TILL2 now holds the order and its
    // lock file exists until it is released.
    ASSERT_EQ(tables::openingCheck(kShare, "Take Out-43", "TILL2").result,
              tables::LockResult::Taken);
    s.takebutt[0]->click();
    EXPECT_EQ(boxes(), QStringList({"Table is currently being used by the Workstation TILL2"}));
    EXPECT_TRUE(shown(s.takeframe));

    s.takebutt[1]->click();
    EXPECT_EQ(s.table->text(), "Take Out-45");
    EXPECT_EQ(s.billcustname, "KIM");
    EXPECT_EQ(s.bill[0]->textArray(23), "####KIM####");
    EXPECT_FALSE(shown(s.takeframe));
    // The first lock is TILL2's and the second is this workstation's. The refused click neither
    // removed nor replaced TILL2's file.
    EXPECT_EQ(locks(), QStringList({"take out-43.txt", "take out-45.txt"}));

    // HIDE puts the list away and the screen idle.
    s.Command1_Click(49);
    s.Command9->click();
    EXPECT_FALSE(shown(s.takeframe));
    EXPECT_FALSE(shown(s.bill[0]));
}

TEST_F(TakeAwayTest, TheListShowsEveryNameLineOfItsKindUpToItsButtons) {
    // Fifty-two orders, C0 on Take Out-100 up to C51 on Take Out-151, are one more than the 51
    // buttons, so C51 is left out.
    for (int i = 0; i < 52; ++i)
        shared().execute("INSERT INTO tablecontent (TableId, itemname) VALUES (?, ?)",
                         {QString("Take Out-%1").arg(100 + i), QString("####C%1####").arg(i)});
    // Three rows that test the filter: an ordinary item that is no name line, a delivery order
    // that belongs to the other list, and an empty name line for an order that already has one.
    // The last is stored after all the others and so finds no button at first.
    shared().execute(
        "INSERT INTO tablecontent (TableId, itemname) VALUES ('Take Out-1', 'Chips'), "
        "('Delivery9', '####D####'), ('Take Out-100', '########')");
    enterceipt& s = screen();
    s.Command1_Click(49);
    const QStringList listed = captions();
    ASSERT_EQ(listed.size(), 51);
    EXPECT_EQ(listed.first(), "C0@Take Out-100");
    EXPECT_EQ(listed.last(), "C50@Take Out-150");
    EXPECT_FALSE(shown(s.driverbutt));

    // With fewer orders the buttons left over are hidden; an order with a second name line,
    // even an empty one, has two buttons.
    shared().execute("DELETE FROM tablecontent WHERE TableId > 'Take Out-101'");
    s.Command1_Click(49);
    EXPECT_EQ(captions(), QStringList({"C0@Take Out-100", "C1@Take Out-101", "@Take Out-100"}));
    s.Command8->click();
    EXPECT_EQ(captions(), QStringList({"D@Delivery9"}));
    EXPECT_TRUE(shown(s.driverbutt));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(TakeAwayTest, LeavingTheCallerIdBoxFillsThePanelOrAsksAndKeepsTheNumber) {
    enterceipt& s = screen();
    s.Command8->click();
    s.Command10->click();
    // Unlike the Return key, which empties the box when a number is unknown, leaving the box keeps
    // 4242 whatever the answer. Yes also hides the member list and sets addcustomer. Text without
    // a number is cleared with no question asked.
    struct Case {
        const char* typed;
        std::optional<dialogs::Answer> answer;
        const char* kept;  // the caller-id box after
        const char* name;
        bool listShown;
    } cases[] = {{"0412", {}, "0412", "Smith", true},
                 {"4242", dialogs::Answer::Yes, "4242", "", false},
                 {"4242", dialogs::Answer::No, "4242", "", true},
                 {"abc", {}, "", "", true}};
    for (const Case& c : cases) {
        // The name and the visible list are put back before each case, so a change seen afterwards
        // comes from this case and not from the one before.
        s.taname->setText("Someone");
        s.custcombo->setVisible(true);
        s.tacustid->setText(c.typed);
        if (c.answer) dialogs_.answer(*c.answer);
        // Setting the text moves no focus, so the handler is called directly.
        s.tacustid_LostFocus();
        EXPECT_EQ(boxes(), c.answer ? QStringList({kNotFound}) : QStringList()) << c.typed;
        EXPECT_EQ(s.tacustid->text(), c.kept) << c.typed;
        if (QString(c.typed) != "abc") EXPECT_EQ(s.taname->text(), c.name) << c.typed;
        EXPECT_EQ(shown(s.custcombo), c.listShown) << c.typed;
        // An optional without a value never equals Yes, so the cases with no question expect the
        // flag to be false.
        EXPECT_EQ(s.addcustomer, c.answer == dialogs::Answer::Yes) << c.typed;
    }
}

// Adds an ordinary table with a waiter and four guests, for the tests that put a customer on its
// bill through the customer box.
class CustomerOnBillTest : public TakeAwayTest {
  protected:
    // Table T1 open with its waiter and guests.
    void openT1() {
        shared().execute("INSERT INTO tablenames (id, TableId) VALUES (0, 'T1')");
        enterceipt& s = screen();
        // The click takes the table's id from the button's tag, so the tag has to be set before
        // it.
        s.Command1[0]->setProperty("tag", "T1");
        s.Command1_Click(0);
        s.setserver("Sam");
        s.setguests(4);
    }
};

TEST_F(CustomerOnBillTest, TheCustomerBoxPutsAMemberOrANameOnTheBill) {
    const QString spaces =
        "Please do not use Spaces when personalising the Bill\rIf you have used SPACES in "
        "Customer's phone number, then please remove them";
    const QString prompt =
        "Please Enter the Loyalty customer's ID, the Loyalty Customor's Phone Number\rOr the "
        "Customers Name";
    const QString unknown =
        "Sorry, But a Customer, with the this ID or Phone Number could not be lcoated,would you "
        "like to use it as a Name on this Bill ?";
    // A typed name goes on the bill in capitals, while a member's name keeps its stored spelling
    // between a separator and a welcome line. Refusing to use an unknown number as a name also
    // clears the table from the screen, which is why that case expects an empty table id.
    struct Case {
        const char* typed;
        std::optional<dialogs::Answer> answer;
        QStringList boxes;  // after the prompt
        QStringList lines;
        const char* custno;
        const char* table;
    } cases[] = {
        {"Mia", {}, {}, {"####MIA####"}, "Mia", "T1"},
        {"7", {}, {}, {QString(19, '~'), "####Smith####", "Welcome"}, "7", "T1"},
        {"555 1234", {}, {spaces}, {}, "Peronalise Bill", "T1"},
        {"4242", dialogs::Answer::Yes, {unknown}, {"####4242####"}, "Personalise Bill", "T1"},
        {"4242", dialogs::Answer::No, {unknown}, {}, "Personalise Bill", ""},
        // Born on this day of another year: no greeting.
        {"888", {}, {}, {QString(19, '~'), "####Green####", "Welcome"}, "11", "T1"},
        {"", {}, {}, {}, "Personalise Bill", "T1"},
    };
    enterceipt& s = screen();
    for (const Case& c : cases) {
        // Each case starts from an empty bill and opens T1 again, since the case answered No
        // leaves the screen with no table.
        shared().execute("DELETE FROM tablecontent");
        shared().execute("DELETE FROM tables");
        openT1();
        // Takes away the number left by the case before. With a member's number in the box,
        // custno_Click would ask nothing and the queued answer would stay unused.
        s.showcustomer("Personalise Bill");
        // Marks the bill as printed, so that the reset to unprinted can be seen once a member is
        // added.
        markprinted("true");
        dialogs_.type(c.typed);
        if (c.answer) dialogs_.answer(*c.answer);
        s.custno_Click();
        EXPECT_EQ(boxes(), QStringList({prompt}) + c.boxes) << c.typed;
        EXPECT_EQ(linesOf("T1"), c.lines) << c.typed;
        EXPECT_EQ(s.custno->text(), c.custno) << c.typed;
        EXPECT_EQ(s.table->text(), c.table) << c.typed;
        // Picks out the cases where a member was found: 7 and 11 are positive, while names and
        // captions convert to 0.
        if (QString(c.custno).toInt() > 0) {
            EXPECT_EQ(rows("SELECT customernr, Billprinted FROM tables WHERE TableId = 'T1'"),
                      QStringList({QString(c.custno) + "|0"}))
                << c.typed;
            EXPECT_EQ(s.printedtext->text(), "False") << c.typed;  // to be printed again
        }
    }
    // A member on the bill: the box asks no more.
    s.showcustomer("7");
    s.custno_Click();
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(CustomerOnBillTest, ATableOpenedShowsItsCustomerInPlaceOfTheFirstCaption) {
    enterceipt& s = screen();
    openT1();
    // Opening the table is enough to replace the first caption, even though this bill has no
    // customer and the box is then blank.
    EXPECT_TRUE(shown(s.custno));
    EXPECT_FALSE(shown(s.custfirst));
    EXPECT_EQ(s.custno->text(), "");
}

TEST_F(CustomerOnBillTest, AMemberIsGreetedOnTheDayAndAPaidBillStaysPaid) {
    enterceipt& s = screen();
    openT1();
    // The bill is marked paid and saved before the member is added, so the stored paid flag could
    // be lost if adding the member rewrote it.
    markpaid("true");
    s.savebill();
    dialogs_.type("9");
    s.custno_Click();
    // mid(1) passes over the prompt, which the test before this one checks.
    EXPECT_EQ(boxes().mid(1), QStringList({"ATTENTION STAFF!!!!!!!!!! ITS THE CUSTOMERS BIRTHDAY "
                                           "TODAY!!!!!!!!!!!"}));
    EXPECT_EQ(linesOf("T1"), QStringList({QString(19, '~'), "####Brown####",
                                          "!!! Happy Birthday !!!", "Welcome"}));
    // The paid flag is still 1, the discount of 10 is Brown's own, and perpeop is the four guests
    // from openT1.
    EXPECT_EQ(rows("SELECT Billpaid, customernr, \"Discount%\", perpeop FROM tables"),
              QStringList({"1|9|10|4"}));

    // Without guests or waiter the box says what is missing.
    openT1();
    s.setguests(0);
    s.custno_Click();
    EXPECT_EQ(boxes(), QStringList({"Please enter the name of the server and the amount of guests "
                                    "sitting on the table\r\r" +
                                    QString(46, ' ') + "THANK YOU"}));
}

TEST_F(CustomerOnBillTest, AMemberGoesOnNoBillOnceTheScreenHoldsNoTableId) {
    enterceipt& s = screen();
    openT1();
    dialogs_.type("4242");
    // No clears the table id from the screen and leaves everything else to be tried against a
    // screen without one.
    dialogs_.answer(dialogs::Answer::No);
    s.custno_Click();
    ASSERT_EQ(s.table->text(), "");
    boxes();
    dialogs_.type("7");
    s.custno_Click();
    EXPECT_EQ(boxes().mid(1), QStringList({"PLEASE ENSURE THE SELECTED TABLE CONTAINS THE AMOUNT "
                                           "OF PEOPLE AND THE SERVERS NAME"}));
    // Without this refusal the greeting lines and the header could be stored under an empty table
    // id.
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM tablecontent").toInt(), 0);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM tables").toInt(), 0);
}

// Member 7 owes 50 on a limit of 100: what the member would owe with the bill is shown, red
// beyond the limit.
TEST_F(CustomerOnBillTest, TheBalanceShowsAgainstTheLimit) {
    struct Case {
        double total;
        const char* shown;
        QColor back;
    } cases[] = {{50.00, "100.00", QColor(0, 255, 0)},
                 {50.01, "100.01", QColor(255, 0, 0)},
                 {1000, "1050.00", QColor(255, 0, 0)},
                 {0, "50.00", QColor(0, 255, 0)}};
    enterceipt& s = screen();
    for (const Case& c : cases) {
        shared().execute("DELETE FROM tablecontent");
        // A total of 0 adds no line at all, so that case covers a bill without rows: the member
        // owes the old 50.00 alone.
        if (c.total > 0)
            shared().execute(
                "INSERT INTO tablecontent (TableId, itemname, linetotal) "
                "VALUES ('T9', 'Dinner', ?)",
                {c.total});
        s.table->setText("T9");
        // The bill is read and the member shown before the check, because the figure is the
        // member's balance plus the bill's total: 50 and 50.01 make 100.01, one cent past the
        // limit.
        s.readbill("T9");
        s.showcustomer("7");
        s.checkcustbal();
        EXPECT_EQ(s.custbal->text(), c.shown) << c.total;
        EXPECT_EQ(s.custbal->palette().color(QPalette::Window), c.back) << c.total;
    }
    // A number of no member leaves the balance as it was.
    s.showcustomer("70");
    s.checkcustbal();
    EXPECT_EQ(s.custbal->text(), "50.00");
}

// Sets the scene for booked functions: it is 18:00 on the day of the bookings, lunch starts at 11,
// and the plan has T1, T2 and Patio. A function that is due becomes a bill on its table and leaves
// the functions table.
class FunctionCheckTest : public TakeAwayTest {
  protected:
    void SetUp() override {
        TakeAwayTest::SetUp();
        shared().execute("UPDATE setup SET lunchstart = 11");
        for (const auto& [id, name] : {std::pair{0, "T1"}, {1, "T2"}, {60, "Patio"}})
            shared().execute("INSERT INTO tablenames (id, TableId) VALUES (?, ?)", {id, name});
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(18, 0)));
    }
    // Every booking made here has the same bookingid, 501, so tests and code under test cannot
    // tell them apart by it. The 50 paid is what puts "Deposit paid" on the bill.
    void function(const QString& table, const QString& name, const char* meal = "Dinner") {
        shared().execute(
            "INSERT INTO functions (bookingid, \"Date\", bookingtime, customerid, cname, people, "
            "costperhead, paid, \"table\", lastalteredby) "
            "VALUES ('501', '2026-12-15 00:00:00', ?, '0', ?, 12, 20, 50, ?, 'Sam')",
            {meal, name, table});
    }
    // The table named is the one tried last. After the answer B7 is refused, the next question
    // names B7 and no longer the table booked.
    QString question(const QString& name, const QString& table) {
        return "Function " + name +
               " coming for Dinner with  12 guests, have not been assigned a "
               "Table number yet,or the requested Table " +
               table + " is unavailable, please enter the Table Number...";
    }
};

TEST_F(FunctionCheckTest, DueFunctionsArePlacedAndATakenTableAsksForAnother) {
    enterceipt& s = screen();
    // At 18:00 lunch has passed, so this booking is neither placed nor asked about and is the one
    // row left at the end.
    function("T1", "Lunch Party", "Lunch");  // its meal is over
    function("T1", "Party A");
    function("T1", "Party B");  // finds Party A's bill
    // Not on a table of no name, nor on one with a bill; Patio is listed beyond the buttons.
    dialogs_.type("B7");
    dialogs_.type("T1");
    dialogs_.type("Patio");
    ASSERT_EQ(shared().scalar("SELECT count(*) FROM functions").toInt(), 3);
    s.funccheck();
    // Party A takes T1 without a question. Party B is then asked three times: T1 has a bill, B7 is
    // no table of the plan, and T1 still has its bill. Patio ends the questions.
    EXPECT_EQ(boxes(), QStringList({question("Party B", "T1"), question("Party B", "B7"),
                                    question("Party B", "T1")}));
    EXPECT_EQ(rows("SELECT TableId, Guests FROM tables ORDER BY rowid"),
              QStringList({"T1|12", "Patio|12"}));
    // A placed function puts three lines on its bill: the name, the deposit and a row of
    // asterisks.
    EXPECT_EQ(linesOf("Patio"), QStringList({"Party B", "Deposit paid", QString(18, '*')}));
    EXPECT_EQ(rows("SELECT cname FROM functions"), QStringList({"Lunch Party"}));
}

TEST_F(FunctionCheckTest, ACancelledQuestionLeavesTheFunctionAndIsNotAskedAgainInTheMeal) {
    enterceipt& s = screen();
    shared().execute("INSERT INTO tables (TableId, Billpaid) VALUES ('T1', 0)");
    function("T1", "Party A");
    // An empty answer is a cancel, and it must end the questions for this function instead of
    // asking again.
    dialogs_.type("");
    s.funccheck();
    EXPECT_EQ(boxes(), QStringList({question("Party A", "T1")}));
    s.funccheck();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(rows("SELECT cname FROM functions"), QStringList({"Party A"}));

    // A deposit being taken, or the payment screen shown: nothing is placed.
    shared().execute("DELETE FROM tables");
    function("T2", "Party C");
    forms::loaded<customers::funcform>().doingdeposit->setText("true");
    s.funccheck();
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM tables").toInt(), 0);
    forms::loaded<customers::funcform>().doingdeposit->setText("");
    s.funccheck();
    // T2 gets Party C as soon as the deposit mark is gone. T1 is free by now too, yet Party A
    // stays unplaced, because its question was cancelled earlier in the same meal.
    EXPECT_EQ(rows("SELECT TableId FROM tables"), QStringList({"T2"}));
}

TEST_F(FunctionCheckTest, TheScreensTimerPlacesTheDaysFunctionsOnceInTheirMeal) {
    enterceipt& s = screen();
    test::business([](auto& b) { b.lunchstart = "11"; });
    function("T1", "Party A");
    function("T2", "Lunch Party", "Lunch");
    // One minute before 17:00 is still lunch, so the booking for T2 is placed and the dinner
    // booking waits.
    clock::set(QDateTime(QDate(2026, 12, 15), QTime(16, 59, 0)));
    s.ftext->setText(QString());
    s.Timer1_Timer();
    EXPECT_EQ(rows("SELECT TableId FROM tables"), QStringList({"T2"}));
    clock::set(QDateTime(QDate(2026, 12, 15), QTime(17, 0, 0)));
    s.Timer1_Timer();
    // At 17:00:00 nothing is added: lunch is not placed a second time and dinner comes with the
    // tick at 17:01.
    EXPECT_EQ(rows("SELECT TableId FROM tables"), QStringList({"T2"}));
    clock::set(QDateTime(QDate(2026, 12, 15), QTime(17, 1, 0)));
    s.Timer1_Timer();
    EXPECT_EQ(rows("SELECT TableId FROM tables ORDER BY rowid"), QStringList({"T2", "T1"}));
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM functions").toInt(), 0);
    EXPECT_TRUE(boxes().isEmpty());
}

// Runs two placers at the same time, this screen and a child process acting as TILL2, over the
// same 30 bookings. Each booking has its own table, so a question or a second header could come
// only from both sides placing the same one.
TEST_F(FunctionCheckTest, AFunctionIsPlacedOnceWhileAnotherWorkstationsCheckRuns) {
    constexpr int kFunctions = 30;
    for (int i = 0; i < kFunctions; ++i) {
        shared().execute("INSERT INTO tablenames (id, TableId) VALUES (?, ?)",
                         {100 + i, QString("F%1").arg(i)});
        function(QString("F%1").arg(i), QString("Party %1").arg(i));
    }
    enterceipt& s = screen();
    // An SQLite connection must not be carried across fork, so all are closed first and both
    // processes open their own afterwards.
    db::closeAll();  // the other workstation has its own connection
    // The pipe is the starting signal. The child waits in read until the last write end is closed,
    // so it closes its own copy first and the parent closes the other when ready.
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        ::close(go[1]);
        char c;
        // The parent writes nothing. Closing its end makes read return 0, which ends the loop, and
        // a read interrupted by a signal is tried again.
        while (::read(go[0], &c, 1) < 0 && errno == EINTR) {
        }
        int code = 0;
        // An exception must not climb into the child's copy of the test runner, so it becomes exit
        // code 1, which the parent checks.
        try {
            db::Database db = db::Database::open(kShare + "\\kel");
            const tables::Placer till2{kShare, "TILL2", ""};
            // The list is read afresh in each round, but within a round it can be out of date: the
            // parent may already have placed a function still on it. placeFunction has to cope
            // with such a rowid.
            for (int round = 0; round < 3; ++round)
                for (const tables::DayFunction& f : tables::functionsOf(db, QDate(2026, 12, 15)))
                    tables::placeFunction(db, till2, f.rowid, f.table);
        } catch (...) {
            code = 1;
        }
        ::_exit(code);
    }
    ::close(go[0]);
    ::close(go[1]);
    for (int round = 0; round < 3; ++round) s.funccheck();
    // If waitpid stores nothing, for example because fork failed, -1 does not read as a normal
    // exit and the assertion below fails.
    int status = -1;
    ::waitpid(other, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM functions").toInt(), 0);
    // Thirty distinct tables and thirty headers together show that no table got two bills.
    EXPECT_EQ(shared().scalar("SELECT count(DISTINCT TableId) FROM tables").toInt(), kFunctions);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM tables").toInt(), kFunctions);
    // Three lines for each function make 90. A function placed twice on the same bill would show
    // here even if its header were single.
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM tablecontent").toInt(), 3 * kFunctions);
    EXPECT_TRUE(locks().isEmpty());
    EXPECT_TRUE(boxes().isEmpty());  // no table was ever found taken
}

}  // namespace
}  // namespace tillora
