// The function screen as the front of house uses it: a function booked with its checks, loaded
// from the list, paid on through the payment screen (or left to pay later), printed as a
// receipt, found, deleted and reported; and on its day put on its table by the order screen.
#include "customers/funcform.h"

#include <QTest>

#include "common/devices/spoolfiles.h"
#include "common/forms/form.h"
#include "common/registry/registry.h"
#include "customerstest.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "startup/splash.h"
#include "support/grid.h"
#include "support/settings.h"

namespace tillora {
namespace {

using customers::funcform;
using dialogs::Answer;

const QString kAskDeposit = "Are you sure you want the process a deposit for customer SMITH";
const QString kAskReceipt = "Are you sure you want to print a booking receipt for smith";
const QString kRecorded = "Payment for this Function has been successfully processed and recorded";
const QString kPayLater = format::lines(
    {"WARNING", QString(33, '='),
     "If you want to record your transcation details (inc.Stock sold and Taxes), you must use "
     "the  GREEN OK BUTTON",
     "", "Are you sure you want to cancel this transaction"});

// Kim (42) books on the 15th of December 2026 at 10:20; tables T1 and T2, the tax GST at 10
// percent, the counter at 1200, the bill printer a spool printer.
class FuncformTest : public test::CustomersTest {
  protected:
    void SetUp() override {
        test::CustomersTest::SetUp();
        registry::setString(registry::kComputerNameKey, registry::kComputerNameValue, "TILL1");
        local().execute("UPDATE setup SET workstationid = 'TILL1'");
        local().execute("UPDATE security SET sec = '0'");
        shared().execute(
            "UPDATE setup SET billno = 1200, billprinter = 'bill', header2 = '1 Long Street', "
            "header5 = '51 824 753', domistring = '1111111111111111', currsymbol = '$', "
            "usepaygetway = 0, tableplan = 0, lunchstart = 11");
        local().execute(
            "UPDATE setup SET poleprinter = NULL, billprinter = 'bill', drawprinter = 'bill', "
            "cashdrawer = 0");
        test::business([](auto& b) { b.currsymbol = "$"; });
        for (const auto& [id, table] : {std::pair{0, "T1"}, {1, "T2"}})
            shared().execute("INSERT INTO tablenames (id, TableId) VALUES (?, ?)", {id, table});
        shared().execute("DELETE FROM taxdetails");
        shared().execute(
            "INSERT INTO taxdetails (taxname, taxpercent) VALUES ('GST', 10), ('NONE', 0)");
    }
    void TearDown() override {
        registry::reset();
        test::CustomersTest::TearDown();
    }
    static funcform& open() {
        funcform& s = forms::instance<funcform>();
        s.show();
        return s;
    }
    static void pick(QComboBox* box, const QString& item) {
        const int i = box->findText(item);
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    // Kim names herself by her pincode at "Click/Touch here".
    static void bookedBy(funcform& s, const QString& pincode = "42") {
        s.staffbutt->click();
        type(s.staffpc, pincode);
        QTest::keyClick(s.staffpc, Qt::Key_Return);
    }
    // A new function of Smith's for dinner on the 20th, 10 guests at 30, on T1, typed in full.
    // Without `tax` the tax drop-down is left as it opens.
    void enter(funcform& s, const QString& guests = "10", const QString& cost = "30",
               bool tax = true) {
        s.Command11->click();
        type(s.customer, "Smith");
        leave(s.customer);
        type(s.functiondate, "12/20/2026");
        leave(s.functiondate);
        pick(s.timecombo, "Dinner");
        type(s.guestamount, guests);
        type(s.costperhead, cost);
        leave(s.costperhead);
        type(s.tabelno, "T1");
        type(s.occassion, "0400 111 222");
        type(s.addresstext, "1 Main St");
        pick(s.occcombo, "Birthday");
        if (tax) pick(s.taxcombo, "GST");
        bookedBy(s);
    }
    QString row(const QString& fields, const QString& number = "1201") {
        return text("SELECT " + fields + " FROM functions WHERE bookingid = ?", {number});
    }
    qlonglong counter() { return shared().scalar("SELECT billno FROM setup").toLongLong(); }
    // The function receipts the bill printer got, each its lines.
    static QList<QStringList> receipts() {
        QList<QStringList> out;
        for (const devices::SpoolEntry& e : devices::readSpool("bill"))
            if (e.document.texts().value(2) == "        Function booking receipt")
                out << e.document.texts();
        return out;
    }
};

// The whole road: a function of 10 guests at 30 booked, then a deposit of 100 paid in cash
// through the payment screen, the receipt printed, the function saved with what is left; on
// its day the order screen's timer puts it on its table with its deposit, which the payment of
// its bill carries into the takings.
TEST_F(FuncformTest, AFunctionIsBookedPaidOnAndPutOnItsTableOnItsDay) {
    // The start screen's button, no pincode asked.
    startup::splash& start = forms::instance<startup::splash>();
    start.show();
    start.Command5->click();
    funcform& s = forms::instance<funcform>();
    ASSERT_TRUE(s.isActive());
    EXPECT_EQ(s.window()->windowTitle(), "KEL FUNCTION REPORT FORM");
    EXPECT_FALSE(shown(s.detailframe));
    enter(s);
    EXPECT_EQ(s.taxnotext->text(), "1201");
    EXPECT_EQ(s.usertext->text(), "Kim");
    EXPECT_FALSE(shown(s.staffbutt));
    EXPECT_EQ(s.staffpc->echoMode(), QLineEdit::Password);
    EXPECT_EQ(s.customer->text(), "smith");
    EXPECT_EQ(s.costperhead->text(), "30.00");
    EXPECT_EQ(s.daytext->text(), "Sunday");
    EXPECT_EQ(s.duedate->text(), "12/13/2026");
    EXPECT_EQ(s.balancetext->text(), "300.00");
    EXPECT_EQ(s.taxvalue->text(), "$30.00");
    EXPECT_FALSE(shown(s.Command9));
    s.Command7->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_FALSE(shown(s.detailframe));
    EXPECT_EQ(row("cname || '|' || people || '|' || costperhead || '|' || paid || '|' || balance "
                  "|| '|' || \"table\" || '|' || lastalteredby || '|' || taxvalue || '|' || "
                  "taxname || '|' || occassion || '|' || \"Date\" || '|' || balancedueby"),
              "smith|10.0|30.0|0.0|300.0|T1|Kim|30.0|GST|Birthday|2026-12-20 00:00:00|2026-12-13 "
              "00:00:00");
    EXPECT_EQ(counter(), 1201);
    EXPECT_EQ(test::gridRows(*s.funcgrid, 10, 1),
              QStringList{"1201|12/20/2026|Sunday|Dinner||smith|10|30|0|300"});

    // Loaded from the list: 300.00 owing, and the deposit taken on the payment screen.
    touch(s.funcgrid, 1);
    EXPECT_TRUE(shown(s.Command9));
    EXPECT_EQ(s.balancetext->text(), "300.00");
    dialogs_.answer(Answer::Yes);
    s.Command9->click();
    EXPECT_EQ(boxes(), QStringList{kAskDeposit});
    EXPECT_EQ(s.doingdeposit->text(), "true");
    payment::cashform& c = forms::instance<payment::cashform>();
    ASSERT_TRUE(c.isVisible());
    EXPECT_EQ(c.total->text(), "300.00");
    EXPECT_EQ(c.tabelno->text(), "F");
    EXPECT_EQ(c.usertext->text(), "Kim");
    c.cashtext->setText("100");
    c.cashreceivedtext->setText("100");
    dialogs_.answer(Answer::Yes);
    c.Command2->click();
    EXPECT_EQ(boxes(), (QStringList{kAskReceipt, kRecorded}));
    EXPECT_EQ(row("paid || '|' || balance"), "100.0|200.0");
    EXPECT_EQ(counter(), 1202);  // every save moves the counter on
    EXPECT_EQ(s.doingdeposit->text(), "false");
    EXPECT_TRUE(s.customer->text().isEmpty());
    EXPECT_EQ(local().scalar("SELECT depcashpaid FROM dailytrans").toDouble(), 100);

    // The receipt, worked out by hand: 10 x 30.00 = 300.00, 100.00 paid, 200.00 owing.
    const QList<QStringList> printed = receipts();
    ASSERT_EQ(printed.size(), 1);
    const QStringList& r = printed[0];
    EXPECT_EQ(r.value(8), "TAX INVOICE NO        1201");
    EXPECT_EQ(r.value(10), "Table No              T1");
    EXPECT_EQ(r.value(13), "Booked by        Kim");
    EXPECT_EQ(r.value(15), "Booked for       Dinner");
    EXPECT_EQ(r.value(16), "Sunday           12/20/2026");
    EXPECT_EQ(r.value(20), "smith                 30     10  300.00");
    EXPECT_EQ(r.value(21), "Deposit              ---    ---  100.00");
    EXPECT_EQ(r.value(23), "TOTAL                            200.00");
    EXPECT_EQ(r.value(24), "GSTincl.                          30.00");

    // A touch on the change line: back on the function screen, not in the working area.
    QTest::mouseClick(c.chtext, Qt::LeftButton);
    EXPECT_FALSE(c.isLoaded());
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(forms::instance<orderentry::enterceipt>().isLoaded());
    s.Command14->click();
    EXPECT_FALSE(s.isLoaded());
    EXPECT_TRUE(start.isActive());

    // The 20th at dinner: the order screen's timer opens the function's bill on T1.
    clock::set(QDateTime(QDate(2026, 12, 20), QTime(18, 30)));
    orderentry::enterceipt& order = forms::loaded<orderentry::enterceipt>();
    order.ftext->setText(QString());
    order.Timer1_Timer();
    EXPECT_EQ(text("SELECT group_concat(TableId || ':' || Guests) FROM tables"), "T1:10");
    EXPECT_EQ(text("SELECT count(*) FROM functions"), "0");
    order.table->setText("T1");
    order.readbill("T1");
    EXPECT_EQ(order.frec->text(), "y");
    // Handed to the payment screen, twice: the deposit is carried into the takings once.
    for (int handed = 0; handed < 2; ++handed) {
        order.fillcashform("Kim");
        ASSERT_TRUE(c.isVisible());
        EXPECT_EQ(c.tabelno->text(), "T1");
        EXPECT_EQ(local().scalar("SELECT functionvalue FROM dailytrans").toDouble(), 100);
        EXPECT_EQ(shared().scalar("SELECT functionvalue FROM ALLdailytrans").toDouble(), 100);
        c.unload();
    }
}

// Another workstation takes 50.00 on the function while this one's payment screen is open: the
// 100.00 taken here is added to it, on the function and on the receipt, and nothing is lost.
TEST_F(FuncformTest, ADepositTakenMeanwhileElsewhereIsKeptBesideThisOne) {
    funcform& s = open();
    enter(s);
    s.Command7->click();
    touch(s.funcgrid, 1);
    dialogs_.answer(Answer::Yes);
    s.Command9->click();
    boxes();
    shared().execute(
        "UPDATE functions SET paid = paid + 50, balance = balance - 50 WHERE bookingid = '1201'");
    payment::cashform& c = forms::instance<payment::cashform>();
    c.cashtext->setText("100");
    c.cashreceivedtext->setText("100");
    dialogs_.answer(Answer::Yes);
    c.Command2->click();
    EXPECT_EQ(boxes(), (QStringList{kAskReceipt, kRecorded}));
    EXPECT_EQ(row("paid || '|' || balance"), "150.0|150.0");
    const QList<QStringList> printed = receipts();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].value(21), "Deposit              ---    ---  150.00");
    EXPECT_EQ(printed[0].value(23), "TOTAL                            150.00");
}

// "PAY LATER" after "Pay Deposit": nothing is paid, the function stays as stored, its fields are
// emptied and the deposit is over, so the day's functions go on their tables again. While the
// payment screen is open no other function can be loaded into the fields.
TEST_F(FuncformTest, ADepositLeftToPayLaterEndsTheDepositAndChangesNothing) {
    funcform& s = open();
    enter(s);
    s.Command7->click();
    enter(s, "4", "20");
    type(s.customer, "Jones");
    s.Command7->click();
    boxes();
    ASSERT_EQ(s.funcgrid->rowsWithHeader(), 3);
    touch(s.funcgrid, 1);
    dialogs_.answer(Answer::Yes);
    s.Command9->click();
    boxes();
    payment::cashform& c = forms::instance<payment::cashform>();
    ASSERT_TRUE(c.isVisible());
    touch(s.funcgrid, 2);
    s.Command11->click();
    EXPECT_EQ(s.taxnotext->text(), "1201");
    EXPECT_EQ(s.customer->text(), "smith");

    dialogs_.answer(Answer::Yes);
    c.cancelbutt->click();
    EXPECT_EQ(boxes(), QStringList{kPayLater});
    EXPECT_EQ(s.doingdeposit->text(), "false");
    EXPECT_TRUE(s.customer->text().isEmpty());
    EXPECT_TRUE(s.balancetext->text().isEmpty());
    EXPECT_EQ(row("paid || '|' || balance"), "0.0|300.0");
    EXPECT_FALSE(c.isLoaded());
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(receipts().isEmpty());

    // The deposit declined, or of a function already paid: the payment screen does not open.
    touch(s.funcgrid, 1);
    dialogs_.answer(Answer::No);
    s.Command9->click();
    EXPECT_EQ(boxes(), QStringList{kAskDeposit});
    EXPECT_EQ(s.doingdeposit->text(), "false");
    shared().execute("UPDATE functions SET paid = 300 WHERE bookingid = '1201'");
    s.Command6->click();
    touch(s.funcgrid, 1);
    EXPECT_EQ(s.balancetext->text(), "0.00");
    dialogs_.answer(Answer::Yes);
    s.Command9->click();
    EXPECT_EQ(boxes(), (QStringList{kAskDeposit, "Kim the outstanding Balance is already $0.00"}));
    EXPECT_EQ(s.doingdeposit->text(), "false");
    EXPECT_FALSE(c.isLoaded());
}

// The checks before a save: the first that fails is told, its field marked and given the
// focus; a missing address is a question.
TEST_F(FuncformTest, TheEntryChecksTellTheFirstFaultAndMarkItsField) {
    funcform& s = open();
    s.Command11->click();
    // Today's date, weekday and due date, the date box having shown today already.
    EXPECT_EQ(s.functiondate->text(), "12/15/2026");
    EXPECT_EQ(s.daytext->text(), "Tuesday");
    EXPECT_EQ(s.duedate->text(), "12/8/2026");
    s.Command7->click();
    EXPECT_EQ(boxes(), QStringList{"Please specify who created or updated the Booking, by "
                                   "entering your name in <BOOKED BY>,and try again"});
    EXPECT_EQ(s.usertext->palette().color(QPalette::Base), QColor(Qt::yellow));

    enter(s);
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* told;
    } cases[] = {
        {s.tabelno, "CS1",
         "The Function can not be hosted on a Cash Sale (CS) table, please select another table"},
        {s.tabelno, "T9",
         "The Table Number/Name you have entered, does not exist, please try again"},
        {s.functiondate, "12/14/2026",
         "The Date you have entered for the booking has occurred already, please try again"},
        {s.occassion, "", "You must enter a phone number, please try again"},
        {s.guestamount, "0.5",
         "You must enter the amount of guests for this booking, please try again"},
        {s.costperhead, "0.09",
         "You must enter the cost per head/persons for this booking, please try again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        const QString kept = c.box->text();
        {
            const QSignalBlocker quiet(c.box);  // typed without leaving the box
            c.box->setText(c.typed);
        }
        s.Command7->click();
        EXPECT_EQ(boxes(), QStringList{c.told});
        EXPECT_EQ(c.box->palette().color(QPalette::Base), QColor(Qt::yellow));
        EXPECT_TRUE(c.box->hasFocus() || !s.window()->isActiveWindow());
        type(c.box, kept);
    }
    EXPECT_EQ(text("SELECT count(*) FROM functions"), "0");

    // No address: No saves nothing, Yes saves.
    type(s.addresstext, "");
    dialogs_.answer(Answer::No);
    s.Command7->click();
    const QString question = format::lines(
        {"It is advicable, to enter the customer's address and the occassion for this booking.",
         "It will allow you to send various written information to your customer.",
         "Are you sure you want to continue ?"});
    EXPECT_EQ(boxes(), QStringList{question});
    EXPECT_EQ(text("SELECT count(*) FROM functions"), "0");
    dialogs_.answer(Answer::Yes);
    s.Command7->click();
    EXPECT_EQ(boxes(), QStringList{question});
    EXPECT_EQ(row("cname"), "smith");
}

// Saving a function loaded from the list asks before replacing it; No leaves the row and the
// counter, Yes replaces it under its own number and moves the counter on.
// With no tax made there is none to select: the refusal says where taxes are made.
TEST_F(FuncformTest, TheTaxRefusalSaysWhereTaxesAreMadeWhenThereAreNone) {
    const QString refusal =
        "You must select a Tax which is included in the cost of the booking, please try again";
    struct Case {
        bool taxes;
        QString told;
    } cases[] = {
        {true, refusal},
        {false, refusal + "\rNo Tax has been set up yet: make one with Taxes Setup in Setup and "
                          "Preferences"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taxes);
        if (!c.taxes) shared().execute("DELETE FROM taxdetails");
        funcform& s = open();
        enter(s, "10", "30", false);
        EXPECT_EQ(s.taxcombo->count(), c.taxes ? 2 : 0);
        s.Command7->click();
        EXPECT_EQ(boxes(), QStringList{c.told});
        EXPECT_EQ(s.taxcombo->palette().color(QPalette::Base), QColor(Qt::yellow));
        EXPECT_EQ(text("SELECT count(*) FROM functions"), "0");
        s.unload();
    }
}

TEST_F(FuncformTest, ALoadedFunctionIsReplacedOnlyAfterTheQuestion) {
    funcform& s = open();
    enter(s);
    s.Command7->click();
    touch(s.funcgrid, 1);
    type(s.guestamount, "12");
    const QString ask =
        "A Booking with the Name SMITH does exist on this Day already, would you like to replace "
        "this booking ?";
    dialogs_.answer(Answer::No);
    s.Command7->click();
    EXPECT_EQ(boxes(), QStringList{ask});
    EXPECT_EQ(row("people"), "10");
    EXPECT_EQ(counter(), 1201);
    EXPECT_TRUE(shown(s.detailframe));
    dialogs_.answer(Answer::Yes);
    s.Command7->click();
    EXPECT_EQ(boxes(), QStringList{ask});
    EXPECT_EQ(row("people || '|' || balance"), "12.0|360.0");
    EXPECT_EQ(counter(), 1202);
    EXPECT_EQ(text("SELECT count(*) FROM functions"), "1");
}

// A function holding deposits is deleted only after a member's pincode, typed unseen.
TEST_F(FuncformTest, AFunctionHoldingDepositsIsDeletedAfterAPincode) {
    funcform& s = open();
    enter(s);
    s.Command7->click();
    shared().execute("UPDATE functions SET paid = 50");
    s.Command6->click();
    touch(s.funcgrid, 1);
    const QString ask =
        "This function holds deposits of 50.00, please enter your pincode to delete it";
    const QString sure =
        "Kim Are you sure you want to delete Function .....SMITH.... Booking # 1201";
    dialogs_.type("99");
    s.Command8->click();
    const QList<dialogs::DialogDouble::Shown> asked = dialogs_.shown();
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_TRUE(asked[0].isInput && asked[0].input.secret);
    EXPECT_EQ(boxes(), (QStringList{ask,
                                    "A Staffmember with the this pincode could not be "
                                    "located,please check your pincode and try again later"}));
    EXPECT_EQ(text("SELECT count(*) FROM functions"), "1");
    EXPECT_FALSE(shown(s.detailframe));

    touch(s.funcgrid, 1);
    dialogs_.type("77");
    dialogs_.answer(Answer::Yes);
    s.Command8->click();
    EXPECT_EQ(boxes(), (QStringList{ask, sure}));
    EXPECT_EQ(text("SELECT count(*) FROM functions"), "0");

    // A new, unsaved function: no question, the list in stored order, the frame closed.
    s.Command11->click();
    s.Command8->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_FALSE(shown(s.detailframe));
}

// The search by booking number or surname, through its input box.
TEST_F(FuncformTest, TheSearchFindsByNumberOrSurnameAndSaysWhenNothingIsFound) {
    funcform& s = open();
    const QString prompt =
        "Please enter the Booking Number or Part or All of the customers Surname";
    dialogs_.type("12");
    s.Command5->click();
    EXPECT_EQ(boxes(), (QStringList{prompt,
                                    "Before you try to locate a booking, make sure at "
                                    "least some have been recorded"}));
    for (const auto& [number, name] : {std::pair{"12", "smith"}, {"13", "O'Brien"}})
        shared().execute("INSERT INTO functions (bookingid, cname, \"Date\") VALUES (?, ?, ?)",
                         {number, name, QDate(2026, 12, 20)});
    struct Case {
        const char* typed;
        QStringList rows;
        bool none;
    } cases[] = {
        {"12", {"12"}, false},
        {"12abc", {}, true},
        {"o'b", {"13"}, false},
        {"", {"12", "13"}, false},  // cancelled: the whole table in stored order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs_.type(c.typed);
        s.Command5->click();
        QStringList told{prompt};
        if (c.none) told << "Sorry, but no booking(s) with the given details could be located";
        EXPECT_EQ(boxes(), told);
        EXPECT_EQ(test::gridRows(*s.funcgrid, 1, 1), c.rows);
    }
}

// The pincode of "Click/Touch here": 0 does nothing, one of nobody is told and the frame opens
// again; a loyalty member's number fills the customer, one of nobody empties the entry.
TEST_F(FuncformTest, ThePincodeNamesWhoBooksAndAMemberFillsTheCustomer) {
    shared().execute(
        "INSERT INTO loyalty (id, cname, Address, suburb, postcode, state, phone, comment) VALUES "
        "(12, 'Brown', '2 High St', 'Hill', '0800', 'NT', '0499', 'Window table')");
    funcform& s = open();
    s.Command11->click();
    bookedBy(s, "0");
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(shown(s.staffbutt));
    bookedBy(s, "5");
    const QList<dialogs::DialogDouble::Shown> told = dialogs_.shown();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].box.title, "Security Department");
    boxes();
    EXPECT_TRUE(shown(s.secframe));
    EXPECT_TRUE(s.staffpc->text().isEmpty());
    s.Command15->click();
    EXPECT_FALSE(shown(s.secframe));

    type(s.custid, "0012");
    leave(s.custid);
    EXPECT_EQ(s.custid->text(), "12");
    EXPECT_EQ(s.customer->text(), "Brown");
    EXPECT_EQ(s.addresstext->text(), "2 High St");
    EXPECT_EQ(s.occassion->text(), "0499");
    EXPECT_EQ(s.custbox->toPlainText(), "Window table");
    type(s.custid, "abc");
    leave(s.custid);
    EXPECT_EQ(boxes(), QStringList{"No Loyalty Member with this ID could be located"});
    EXPECT_TRUE(s.custid->text().isEmpty());
    EXPECT_TRUE(s.customer->text().isEmpty());
}

// The two reports: No prints nothing; Yes puts the functions on the report printer.
TEST_F(FuncformTest, TheFunctionReportsGoToTheReportPrinter) {
    funcform& s = open();
    enter(s);
    s.Command7->click();
    const QString ask = " Are you sure you want to print a Funtion report ?";
    dialogs_.answer(Answer::No);
    s.Command1->click();
    EXPECT_EQ(boxes(), QStringList{ask});
    EXPECT_EQ(printed(0), "");
    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    dialogs_.answer(Answer::Yes);
    s.Command10->click();
    EXPECT_EQ(boxes(), (QStringList{ask, ask}));
    const QString report = printed(2);
    EXPECT_TRUE(report.contains("Functions by Booking Date")) << report.toStdString();
    EXPECT_TRUE(report.contains("smith")) << report.toStdString();
}

}  // namespace
}  // namespace tillora
