// What a member types into the boxes of the member, booking and function screens: every value
// that is no number (or no name) a box takes is refused with its message and nothing is written
// to either database, the schema included; what a member means is taken.
#include <QTest>

#include "common/forms/form.h"
#include "customers/custform.h"
#include "customers/customerbooking.h"
#include "customers/funcform.h"
#include "customerstest.h"
#include "support/hostile.h"

namespace tillora {
namespace {

using dialogs::Answer;
using dialogs::Icon;
using test::enter;
using test::hostileNames;
using test::hostileValuesBut;

bool blank(const QString& typed) {
    return typed.trimmed().isEmpty();
}

bool below(const QString& typed, double least) {
    bool number = false;
    const double value = typed.toDouble(&number);
    return blank(typed) || (number && typed != "1e308" && typed != "NaN" && value < least);
}

class CustomerBoxesTest : public test::CustomersTest {
  protected:
    void SetUp() override {
        test::CustomersTest::SetUp();
        shared().execute(
            "INSERT INTO loyalty (id, cname, phone, percentdiscount, balance, \"limit\") VALUES "
            "(12, 'Smith', '0412345678', 5, 0, 500)");
    }
    // Both databases as they stand, schema and rows.
    QString both() { return test::contents(local()) + "\n--\n" + test::contents(shared()); }
    // The icon of the first box shown since the boxes were last taken.
    Icon firstIcon() const { return dialogs_.shown().value(0).box.icon; }
};

TEST_F(CustomerBoxesTest, AMembersCreditLimitDiscountRateAndNumberAreRefusedUnlessTheyAreNumbers) {
    customers::custform& s = forms::instance<customers::custform>();
    s.show();
    touch(s.custgrid, 1);
    ASSERT_EQ(s.custname->text(), "Smith");
    const QString limitTooSmall = "You must enter a Credit Limit greater then $1.00 to continue";
    const QString noLimit =
        "The Credit Limit must be an amount of money from 1.00 to 9999999999999.99, please try "
        "again";
    const QString noRate = "The Discount rate % must be a number from 0 to 100, please try again";
    const QString before = both();
    for (const QString& typed : hostileValuesBut({})) {
        enter(s.crlimit, typed);
        s.Command2->click();
        EXPECT_EQ(firstIcon(), Icon::Critical);
        EXPECT_EQ(boxes(), QStringList{below(typed, 1) ? limitTooSmall : noLimit})
            << test::shown(typed);
        EXPECT_EQ(both(), before) << test::shown(typed);
    }
    enter(s.crlimit, "500");
    for (const QString& typed : hostileValuesBut({"", "  ", "0"}) + QStringList{"100.5"}) {
        enter(s.custrate, typed);
        s.Command2->click();
        EXPECT_EQ(firstIcon(), Icon::Critical);
        EXPECT_EQ(boxes(), QStringList{noRate}) << test::shown(typed);
        EXPECT_EQ(both(), before) << test::shown(typed);
    }
    // A rate and a limit a member means, after the manager's pincode.
    enter(s.custrate, "12.5");
    enter(s.crlimit, "1.00");
    dialogs_.answer(Answer::Yes);
    dialogs_.type("8605");
    s.Command2->click();
    EXPECT_EQ(boxes().size(), 2);
    EXPECT_EQ(text("SELECT printf('%g|%g', percentdiscount, \"limit\") FROM loyalty WHERE id = 12"),
              "12.5|1");

    // A new member's number: a whole number of a member or none; a slip names nobody.
    const QString noNumber =
        "The Customer ID must be a whole number from 0 to 21474800, please try again";
    const QString tooLarge =
        "IMPORANT\r=======================\rThe Customer ID has to be a number smaller then  "
        "21474800 ";
    const QString added = both();
    s.newbutt->click();
    enter(s.custname, "Lee");
    enter(s.crlimit, "100");
    for (const QString& typed : hostileValuesBut({"", "  ", "0"}) + QStringList{"12.0", "+12"}) {
        enter(s.custid, typed);
        s.Command2->click();
        EXPECT_EQ(boxes(), QStringList{typed == QString(300, '9') ? tooLarge : noNumber})
            << test::shown(typed);
        EXPECT_EQ(both(), added) << test::shown(typed);
    }
}

class BookingBoxesTest : public CustomerBoxesTest {
  protected:
    void SetUp() override {
        CustomerBoxesTest::SetUp();
        shared().execute("UPDATE setup SET billno = 1200");
        shared().execute("INSERT INTO tablenames (id, TableId) VALUES (0, '5')");
    }
    static customers::customerbooking& screen() {
        customers::customerbooking& s = forms::instance<customers::customerbooking>();
        s.show();
        return s;
    }
    static void pick(QComboBox* box, const QString& item) {
        box->setCurrentIndex(box->findText(item));
    }
    // A new booking entered in full, for Jones on the 20th at 19:45 on table 5.
    void fill(customers::customerbooking& s) {
        s.Command5->click();
        enter(s.custname, "Jones");
        s.datbutt->click();
        s.datesel_DateClick(QDate(2026, 12, 20));
        boxes();  // the list of the day
        pick(s.bookhour, "19");
        pick(s.bookminute, "45");
        s.booktable->setEditText("5");
        enter(s.bookguests, "4");
        enter(s.bookphone, "0400 000");
    }
};

TEST_F(BookingBoxesTest, ABookingsGuestsNameAndPhoneAreRefusedUnlessTheyAreWhatTheBoxTakes) {
    customers::customerbooking& s = screen();
    fill(s);
    const QString ask =
        "Are you sure you want to record a Booking using this customers details Y/N";
    const QString noGuests = "You must the Amount of guests visiting, please try again";
    const QString noNumber =
        "The Amount of Guests must be a whole number from 1 to 29999, please try again";
    const QString tooMany = "The Amount of guests visiting, must be less than 30,000";
    const QString before = both();
    for (const QString& typed :
         hostileValuesBut({}) + QStringList{"2.5", "12 people", "30000", "29999.0"}) {
        enter(s.bookguests, typed);
        dialogs_.answer(Answer::Yes);
        s.Command6->click();
        const bool many = typed == "30000" || typed == QString(300, '9');
        const QString told = below(typed, 1) ? noGuests : many ? tooMany : noNumber;
        EXPECT_EQ(boxes(), (QStringList{ask, told})) << test::shown(typed);
        EXPECT_FALSE(s.secframe->isVisible());
        EXPECT_EQ(both(), before) << test::shown(typed);
    }
    enter(s.bookguests, "4");

    const struct Box {
        QLineEdit* box;
        QString empty;
        QString control;
    } names[] = {
        {s.custname, "You must enter a customer name, please try again",
         "The Customer Name must not hold a tab, a line break or another control character, "
         "please try again"},
        {s.bookphone, "You must enter a customer phone number, please try again",
         "The Contact Phone must not hold a tab, a line break or another control character, "
         "please try again"},
    };
    for (const Box& b : names) {
        const QString shown = b.box->text();
        for (const QString& typed : hostileNames()) {
            enter(b.box, typed);
            dialogs_.answer(Answer::Yes);
            s.Command6->click();
            EXPECT_EQ(boxes(), (QStringList{ask, blank(typed) ? b.empty : b.control}))
                << test::shown(typed);
            EXPECT_EQ(both(), before) << test::shown(typed);
        }
        enter(b.box, shown);
    }

    // A pincode is the whole number typed: 42 with letters after it is nobody's.
    enter(s.custname, "  Jones  ");
    enter(s.bookphone, " 0400 000 ");
    enter(s.bookguests, " 12 ");
    dialogs_.answer(Answer::Yes);
    s.Command6->click();
    EXPECT_EQ(boxes(), QStringList{ask});
    ASSERT_TRUE(s.secframe->isVisible());
    for (const char* typed : {"42abc", "42.0", "4 2", "-42"}) {
        enter(s.pincode, typed);
        s.okbutt->click();
        EXPECT_EQ(boxes(), QStringList{"You must enter a valid pincode, please try again"})
            << typed;
        EXPECT_EQ(both(), before) << typed;
    }
    enter(s.pincode, "42");
    s.okbutt->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(text("SELECT printf('%s|%g|%s|%s', bname, guests, phone, staff) FROM bookings"),
              "Jones|12|0400 000|Kim");

    // Typed hours are kept within the day only when they are numbers.
    for (const auto& [typed, kept] :
         {std::pair{"30", "23"}, {"-4", "0"}, {"7", "7"}, {"30abc", "30abc"}, {"1e3", "1e3"}}) {
        s.bookhour->setEditText(typed);
        EXPECT_EQ(s.bookhour->currentText(), kept) << typed;
    }
}

class FunctionBoxesTest : public CustomerBoxesTest {
  protected:
    void SetUp() override {
        CustomerBoxesTest::SetUp();
        shared().execute("UPDATE setup SET billno = 1200, lunchstart = 11");
        shared().execute("INSERT INTO tablenames (id, TableId) VALUES (0, 'T1')");
        shared().execute("DELETE FROM taxdetails");
        shared().execute("INSERT INTO taxdetails (taxname, taxpercent) VALUES ('GST', 10)");
    }
    static void pick(QComboBox* box, const QString& item) {
        const int i = box->findText(item);
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
};

TEST_F(FunctionBoxesTest, AFunctionsGuestsCostAndTaxAreRefusedUnlessTheyAreNumbersItTakes) {
    customers::funcform& s = forms::instance<customers::funcform>();
    s.show();
    s.Command11->click();
    enter(s.customer, "Smith");
    leave(s.customer);
    enter(s.functiondate, "12/20/2026");
    leave(s.functiondate);
    pick(s.timecombo, "Dinner");
    enter(s.guestamount, "10");
    enter(s.costperhead, "30");
    enter(s.tabelno, "T1");
    enter(s.occassion, "0400 111 222");
    enter(s.addresstext, "1 Main St");
    pick(s.taxcombo, "GST");
    s.staffbutt->click();
    enter(s.staffpc, "42");
    QTest::keyClick(s.staffpc, Qt::Key_Return);
    ASSERT_EQ(s.usertext->text(), "Kim");
    boxes();

    const QString noGuests =
        "You must enter the amount of guests for this booking, please try again";
    const QString badGuests =
        "The Amount of Guests must be a whole number from 1 to 29999, please try again";
    const QString noCost =
        "You must enter the cost per head/persons for this booking, please try again";
    const QString badCost =
        "The Cost per Head must be an amount of money from 0.10 to 99999999.99, please try again";
    const QString badTax = "The Tax % must be a number from 0 to 100, please try again";
    const struct Box {
        QLineEdit* box;
        QStringList values;
        std::function<QString(const QString&)> message;
    } boxes_[] = {
        {s.guestamount, hostileValuesBut({}) + QStringList{"0.5", "2.5", "999999999999999"},
         [&](const QString& t) { return below(t, 1) ? noGuests : badGuests; }},
        {s.costperhead, hostileValuesBut({}) + QStringList{"0.09", "25.555", "100000000"},
         [&](const QString& t) { return below(t, 0.1) ? noCost : badCost; }},
        {s.taxperc, hostileValuesBut({"", "  ", "0"}) + QStringList{"100.01"},
         [&](const QString&) { return badTax; }},
    };
    const QString before = both();
    for (const Box& b : boxes_) {
        const QString shown = b.box->text();
        for (const QString& typed : b.values) {
            enter(b.box, typed);
            s.Command7->click();
            EXPECT_EQ(boxes(), QStringList{b.message(typed)}) << test::shown(typed);
            EXPECT_EQ(both(), before) << test::shown(typed);
        }
        enter(b.box, shown);
    }
    // The totals shown follow only numbers: a slip shows no price.
    enter(s.guestamount, "12abc");
    EXPECT_EQ(s.balancetext->text(), "0.00");
    enter(s.guestamount, "10");
    EXPECT_EQ(s.balancetext->text(), "300.00");

    // A member's number is the whole of the text, or nobody.
    enter(s.custid, "12abc");
    leave(s.custid);
    EXPECT_EQ(boxes(), QStringList{"No Loyalty Member with this ID could be located"});
    EXPECT_EQ(both(), before);
}

}  // namespace
}  // namespace tillora
