// The booking screen as the front of house uses it: a booking started with its reference, its
// day and time picked, a member's details taken into it, checked against the table's other
// bookings, recorded after a pincode, found again, changed, deleted and reported.
#include "customers/customerbooking.h"

#include <QTest>

#include "common/forms/form.h"
#include "customers/rules/bookings.h"
#include "customerstest.h"
#include "support/grid.h"

namespace tillora {
namespace {

using customers::customerbooking;
using dialogs::Answer;

const QString kRecordQuestion =
    "Are you sure you want to record a Booking using this customers details Y/N";

class CustomerbookingTest : public test::CustomersTest {
  protected:
    void SetUp() override {
        test::CustomersTest::SetUp();
        shared().execute("UPDATE setup SET billno = 1200");
        for (const auto& [id, table] : {std::pair{0, "5"}, {1, "6"}, {2, " "}, {3, "Patio"}})
            shared().execute("INSERT INTO tablenames (id, TableId) VALUES (?, ?)", {id, table});
        shared().execute(
            "INSERT INTO loyalty (id, cname, phone, comment, birthdate) VALUES "
            "(12, 'Smith', '0412345678', 'Window seat', '1980-12-15 00:00:00'), "
            "(13, 'O''Brien', '0499', NULL, NULL)");
    }
    static customerbooking& open() {
        customerbooking& s = forms::instance<customerbooking>();
        s.show();
        return s;
    }
    // A booking stored as the screen stores one.
    void book(const QString& name, const QString& reference, const QDate& day, int hour, int minute,
              const QString& table, const QString& phone = "0400") {
        shared().execute(
            "INSERT INTO bookings (bname, reference, btime, bdate, btable, guests, phone, staff, "
            "datebooked, timebooked, custpref, custbirthday, custid) VALUES (?, ?, ?, ?, ?, 4, ?, "
            "'Kim', ?, ?, 'na', 'na', 0)",
            {name, reference, customers::storedTime(hour, minute), day, table, phone,
             QDate(2026, 12, 1), QTime(9, 5)});
    }
    static void pick(QComboBox* box, const QString& item) {
        box->setCurrentIndex(box->findText(item));
    }
    // A new booking entered in full: Smith's or another name, on the 20th at hh:mm.
    void enter(customerbooking& s, const QString& name, const QString& table, const QString& hour,
               const QString& minute, const QString& guests = "4") {
        s.Command5->click();
        type(s.custname, name);
        s.datbutt->click();
        s.datesel_DateClick(QDate(2026, 12, 20));
        boxes();  // the list of the day; a birthday notice
        pick(s.bookhour, hour);
        pick(s.bookminute, minute);
        s.booktable->setEditText(table);
        type(s.bookguests, guests);
        type(s.bookphone, "0400 000");
    }
    // Record answered Yes, then the pincode given with OK.
    void record(customerbooking& s, const QString& pincode = "42") {
        dialogs_.answer(Answer::Yes);
        s.Command6->click();
        if (!shown(s.secframe)) return;
        type(s.pincode, pincode);
        s.okbutt->click();
    }
    static QStringList listed(const customerbooking& s) {
        return test::gridRows(*s.custgrid, 6, 1);
    }
    QString stored(const QString& reference) {
        const db::Recordset r = db::Recordset::select(
            shared(), "SELECT * FROM bookings WHERE reference = ?", {reference});
        if (r.isEmpty()) return "none";
        QStringList fields;
        for (const QString& f : r.fieldNames()) fields << r.text(f);
        return fields.join('|');
    }
    qlonglong counter() { return shared().scalar("SELECT billno FROM setup").toLongLong(); }
};

TEST_F(CustomerbookingTest, ANewBookingShowsTheNextNumberWithoutTakingIt) {
    customerbooking& s = open();
    EXPECT_FALSE(shown(s.custframe) || shown(s.searchframe));
    EXPECT_EQ(s.booktable->count(), 3);  // the blank table id left out
    EXPECT_EQ(s.bookhour->count(), 24);
    EXPECT_EQ(s.bookminute->itemText(3), "45");
    s.Command5->click();
    EXPECT_EQ(s.booking->text(), "1201");
    EXPECT_TRUE(shown(s.custframe));
    EXPECT_TRUE(shown(s.datbutt));
    EXPECT_FALSE(shown(s.changedate) || shown(s.Command11));
    EXPECT_EQ(s.bookhour->currentText(), "HR");
    EXPECT_EQ(s.booktable->currentText(), "Available Tables");
    s.Command5->click();
    EXPECT_EQ(s.booking->text(), "1201");
    type(s.custname, "Jones");
    s.Command8->click();
    EXPECT_FALSE(shown(s.custframe));
    EXPECT_EQ(s.custname->text(), "");
    EXPECT_EQ(s.booking->text(), "1201");  // the emptying keeps the reference
    EXPECT_EQ(counter(), 1200);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM bookings").toInt(), 0);
}

TEST_F(CustomerbookingTest, TheDayTimeAndCustomerAreTakenIntoTheBooking) {
    book("Early", "900", QDate(2026, 12, 20), 18, 0, "6");
    customerbooking& s = open();
    s.Command5->click();
    s.datbutt->click();
    EXPECT_TRUE(shown(s.datesel));
    s.datesel_DateClick(QDate(2026, 12, 14));
    EXPECT_EQ(boxes(), QStringList{"The Date you have selected has occurred already"});
    EXPECT_EQ(s.bookdate->text(), "");
    EXPECT_TRUE(shown(s.datesel));
    s.datesel_DateClick(QDate(2026, 12, 15));
    EXPECT_EQ(s.bookdate->text(), "12/15/2026");
    EXPECT_FALSE(shown(s.datesel) || shown(s.datbutt));
    EXPECT_TRUE(shown(s.changedate));

    for (const auto& [typed, kept] : {std::pair{"30", "23"}, {"-4", "0"}, {"7", "7"}}) {
        s.bookhour->setEditText(typed);
        EXPECT_EQ(s.bookhour->currentText(), kept) << typed;
    }

    // The customer search: letters, 0 and a number of nobody are refused.
    for (const auto& [typed, told] :
         {std::pair{"abc",
                    "Messege\r=======================\rThe customer ID must contain "
                    "numbers only"},
          {"0", "Messege\r=======================\rThe customer ID must contain numbers only"},
          {"777", "Sorry but a Customer with that ID or Phone could not be located"}}) {
        dialogs_.type(typed);
        s.Command10->click();
        EXPECT_EQ(boxes(), (QStringList{"Please enter the customer Phone number ID", told}));
    }
    dialogs_.type("0499");
    s.Command10->click();
    EXPECT_EQ(boxes(), QStringList{"Please enter the customer Phone number ID"});
    EXPECT_EQ(s.custname->text(), "O'Brien");
    EXPECT_EQ(s.custid->text(), "13");
    EXPECT_EQ(s.custbirthday->text(), "");
    dialogs_.type("12");
    s.Command10->click();
    EXPECT_EQ(boxes(), (QStringList{"Please enter the customer Phone number ID",
                                    "It's the customer's birthday, TODAY - HAPPY BIRTHDAY!!!!!!"}));
    EXPECT_EQ(s.custname->text(), "Smith");
    EXPECT_EQ(s.custpref->text(), "Window seat");
    EXPECT_EQ(s.bookphone->text(), "0412345678");
    EXPECT_EQ(s.custbirthday->text(), "12/15/1980");
    EXPECT_EQ(s.bookdate->text(), "12/15/2026");  // the date and time stay

    // A day of a later year on the birthday is noticed, and the list shows that day.
    s.changedate->click();
    s.datesel_DateClick(QDate(2027, 12, 15));
    EXPECT_EQ(boxes(), QStringList{"The Booking Date is also the customer birthday !!!!!\rAsk the "
                                   "customer if it is for their birthday party"});
    EXPECT_TRUE(listed(s).isEmpty());
    s.datesel_DateClick(QDate(2026, 12, 20));
    EXPECT_EQ(listed(s), QStringList{"12/20/2026|6:00:00 PM|Early|4|0400|900"});
}

TEST_F(CustomerbookingTest, RecordRefusesABookingThatIsNotComplete) {
    customerbooking& s = open();
    const struct Case {
        const char* name;
        const char* table;
        const char* hour;
        const char* minute;
        const char* guests;
        QString told;
    } cases[] = {
        {" ", "5", "19", "45", "4", "You must enter a customer name, please try again"},
        {"Jones", "Available Tables", "19", "45", "4",
         "Please select a Table to seat the Customer(s) and try again"},
        {"Jones", "5", "", "45", "4", "You must enter a booking Hour, please try again"},
        {"Jones", "5", "19", "", "4", "You must enter booking Minutes, please try again"},
        {"Jones", "5", "19", "45", "0", "You must the Amount of guests visiting, please try again"},
        {"Jones", "5", "19", "45", "many",
         "The Amount of Guests must be a whole number from 1 to 29999, please try again"},
        {"Jones", "5", "19", "45", "12 people",
         "The Amount of Guests must be a whole number from 1 to 29999, please try again"},
        {"Jones", "5", "19", "45", "-5",
         "You must the Amount of guests visiting, please try again"},
        {"Jones", "5", "19", "45", "30000",
         "The Amount of guests visiting, must be less than 30,000"},
    };
    for (const Case& c : cases) {
        enter(s, c.name, c.table, c.hour, c.minute, c.guests);
        if (QString(c.hour).isEmpty()) s.bookhour->setEditText("19");  // typed, not chosen
        dialogs_.answer(Answer::Yes);
        s.Command6->click();
        EXPECT_EQ(boxes(), (QStringList{kRecordQuestion, c.told})) << c.guests;
        EXPECT_FALSE(shown(s.secframe));
        EXPECT_FALSE(shown(s.Command11));
    }
    // No date, and no phone.
    s.Command5->click();
    dialogs_.answer(Answer::Yes);
    s.Command6->click();
    EXPECT_EQ(boxes().value(1), "You must enter a bookingdate, please try again");
    enter(s, "Jones", "5", "19", "45");
    s.bookphone->clear();
    dialogs_.answer(Answer::Yes);
    s.Command6->click();
    EXPECT_EQ(boxes().value(1), "You must enter a customer phone number, please try again");
    dialogs_.answer(Answer::No);
    s.Command6->click();
    EXPECT_EQ(boxes(), QStringList{kRecordQuestion});
    EXPECT_TRUE(shown(s.Command11));
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM bookings").toInt(), 0);
}

// Smith holds table 5 at 19:45 on the 20th: another name on that table within 30 minutes is
// refused; 30 minutes away, another table, or Smith's own booking changed are taken.
TEST_F(CustomerbookingTest, ATableBookedWithinHalfAnHourIsRefused) {
    book("Smith", "1100", QDate(2026, 12, 20), 19, 45, "5");
    customerbooking& s = open();
    const QString clash =
        "INFORMATION\r============================\rThe Table you have selected, has been booked "
        "for this Date and within 30 minutes within the booking time, for the customer "
        "SMITH\r\rPlease select a different table or Change the Booking to a different Date";
    const struct Case {
        const char* name;
        const char* table;
        const char* hour;
        const char* minute;
        bool refused;
    } cases[] = {
        {"Jones", "5", "19", "30", true},  {"Jones", "5", "19", "45", true},
        {"Jones", "5", "20", "00", true},  {"smith", "5", "19", "45", true},
        {"Jones", "6", "19", "45", false}, {"Jones", "5", "19", "15", false},
        {"Jones", "5", "20", "15", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.table + " " + c.hour + ":" + c.minute);
        enter(s, c.name, c.table, c.hour, c.minute);
        dialogs_.answer(Answer::Yes);
        s.Command6->click();
        const QStringList told = boxes();
        if (c.refused) {
            EXPECT_EQ(told, (QStringList{kRecordQuestion, clash}));
            EXPECT_FALSE(shown(s.secframe));
        } else {
            // Table 5 at 19:15 counts Smith's booking of the same hour.
            EXPECT_EQ(told.size(), QString(c.hour) == "19" && QString(c.table) == "5" ? 2 : 1);
            EXPECT_TRUE(shown(s.secframe));
            s.canbutt->click();
        }
    }
    // Smith's own booking changed at its time: no clash, and the count notice counts it.
    touch(s.custgrid, 1);
    dialogs_.answer(Answer::Yes);
    s.Command6->click();
    EXPECT_EQ(boxes(), (QStringList{kRecordQuestion,
                                    "INFORMATION\r==============================\rThere are "
                                    "currently  1 Booking(s) placed on table 5 for 12/20/2026"}));
    EXPECT_TRUE(shown(s.secframe));
}

TEST_F(CustomerbookingTest, ABookingIsRecordedAfterAPincodeAndChangedUnderItsNumber) {
    customerbooking& s = open();
    enter(s, "Jones", "Patio", "19", "45", "12");
    dialogs_.answer(Answer::Yes);
    s.Command6->click();
    EXPECT_EQ(boxes(), QStringList{kRecordQuestion});
    ASSERT_TRUE(shown(s.secframe));
    // While the pincode is asked, the booking and the list cannot change under it.
    EXPECT_FALSE(s.custname->isEnabled() || s.Command8->isEnabled() || s.Command6->isEnabled());
    EXPECT_FALSE(s.custgrid->isEnabled() || s.Command5->isEnabled() || s.Command2->isEnabled());
    EXPECT_TRUE(s.pincode->isEnabled() && s.exitbutt->isEnabled());
    EXPECT_EQ(s.pincode->echoMode(), QLineEdit::Password);

    type(s.pincode, "abc");
    s.okbutt->click();
    EXPECT_EQ(boxes(), QStringList{"You must enter a valid pincode, please try again"});
    EXPECT_EQ(s.pincode->text(), "");
    type(s.pincode, "999");
    QTest::keyClick(s.pincode, Qt::Key_Return);
    EXPECT_EQ(boxes(), QStringList{"Sorry, But the pincode you have entered is invalid"});
    EXPECT_EQ(s.pincode->text(), "999");  // Enter keeps what was typed, OK empties it
    s.okbutt->click();
    boxes();
    EXPECT_EQ(s.pincode->text(), "");
    type(s.pincode, "42");
    QTest::keyClick(s.pincode, Qt::Key_Return);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(stored("1201"),
              "Jones|1201|7:45:00 PM|2026-12-20 00:00:00|Patio|12|0400 000|Kim|2026-12-15 "
              "00:00:00|1899-12-30 10:20:30|na|na|0");
    EXPECT_EQ(counter(), 1201);
    EXPECT_FALSE(shown(s.custframe) || shown(s.secframe));
    EXPECT_TRUE(s.custgrid->isEnabled() && s.custname->isEnabled());
    EXPECT_EQ(listed(s), QStringList{"12/20/2026|7:45:00 PM|Jones|12|0400 000|1201"});
    EXPECT_EQ(s.custpref->text(), "");

    // Loaded from the list, changed by another member: the counter stays.
    shared().execute("UPDATE setup SET billno = 1300");
    touch(s.custgrid, 1);
    EXPECT_TRUE(shown(s.Command7) && shown(s.Command11) && shown(s.changedate));
    EXPECT_EQ(s.bookhour->currentText(), "19");
    EXPECT_EQ(s.bookminute->currentText(), "45");
    EXPECT_EQ(s.accdate->text(), "12/15/2026");
    EXPECT_EQ(s.staff->text(), "Kim");
    type(s.bookguests, "6");
    // Recorded, the booking's own hour counted, and the update asked after the pincode.
    for (Answer a : {Answer::Yes, Answer::Ok, Answer::Yes}) dialogs_.answer(a);
    s.Command6->click();
    type(s.pincode, "77");
    s.okbutt->click();
    EXPECT_EQ(boxes(), (QStringList{kRecordQuestion,
                                    "INFORMATION\r==============================\rThere are "
                                    "currently  1 Booking(s) placed on table Patio for 12/20/2026",
                                    "Would you like to update the existing booking ?"}));
    EXPECT_TRUE(stored("1201").startsWith("Jones|1201|7:45:00 PM|2026-12-20 00:00:00|Patio|6|"));
    EXPECT_TRUE(stored("1201").contains("|Ann|"));
    EXPECT_EQ(counter(), 1300);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM bookings").toInt(), 1);

    // A new booking under a name already booked, in any letter case, is refused.
    enter(s, "JONES", "6", "12", "00");
    record(s);
    EXPECT_EQ(boxes(), (QStringList{kRecordQuestion,
                                    "WARNING\r===============================\rA Booking with "
                                    "Customer Name JONES does exist already, this Booking cannot "
                                    "be recorded"}));
    EXPECT_FALSE(shown(s.secframe));
    EXPECT_TRUE(shown(s.custframe));
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM bookings").toInt(), 1);
}

TEST_F(CustomerbookingTest, ABookingIsDeletedWithoutAPincode) {
    book("Smith", "1100", QDate(2026, 12, 20), 19, 45, "5");
    customerbooking& s = open();
    // A booking started after one was loaded shows Delete, and finds no booking to delete.
    touch(s.custgrid, 1);
    s.Command5->click();
    EXPECT_TRUE(shown(s.Command7));
    dialogs_.answer(Answer::Yes);
    s.Command7->click();
    EXPECT_EQ(boxes(), (QStringList{"Are you sure you want to delete this Booking",
                                    "The Booking cannot be located"}));
    touch(s.custgrid, 1);
    dialogs_.answer(Answer::No);
    s.Command7->click();
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_FALSE(shown(s.Command11));
    dialogs_.answer(Answer::Yes);
    s.Command7->click();
    EXPECT_EQ(boxes(), (QStringList{"Are you sure you want to delete this Booking",
                                    "The Booking has been deleted successfully"}));
    EXPECT_EQ(stored("1100"), "none");
    EXPECT_TRUE(listed(s).isEmpty());
    EXPECT_FALSE(shown(s.custframe));
}

TEST_F(CustomerbookingTest, BookingsAreFoundByNamePhoneReferenceAndDay) {
    book("Smith", "1100", QDate(2026, 12, 20), 19, 45, "5", "0412");
    book("smithers", "1101", QDate(2026, 12, 5), 20, 0, "6", "0499");
    book("O'Neil", "1102", QDate(2026, 12, 5), 19, 10, "5", "0412 9");
    book("50% Off", "1203", QDate(2026, 12, 21), 12, 0, "5", "0555");
    book("500 Club", "1204", QDate(2026, 12, 21), 12, 30, "6");
    shared().execute("UPDATE bookings SET phone = NULL WHERE reference = '1204'");
    customerbooking& s = open();
    // Every booking, by day and then by the time's text.
    EXPECT_EQ(listed(s), (QStringList{"12/5/2026|7:10:00 PM|O'Neil|4|0412 9|1102",
                                      "12/5/2026|8:00:00 PM|smithers|4|0499|1101",
                                      "12/20/2026|7:45:00 PM|Smith|4|0412|1100",
                                      "12/21/2026|12:00:00 PM|50% Off|4|0555|1203",
                                      "12/21/2026|12:30:00 PM|500 Club|4||1204"}));
    EXPECT_EQ(test::gridRows(*s.custgrid, 6, 0).value(0), "Date|Time|Name|Guests|Phone|reference");
    s.Command4->click();
    EXPECT_TRUE(shown(s.searchframe));
    EXPECT_FALSE(shown(s.custframe));
    const auto references = [&] {
        QStringList out;
        for (const QString& row : listed(s)) out << row.section('|', 5);
        return out;
    };
    const struct Case {
        QLineEdit* box;
        const char* typed;
        QStringList found;
    } cases[] = {
        {s.scustomer, "SMITH", {"1101", "1100"}},
        {s.scustomer, "o'", {"1102"}},
        {s.scustomer, "50%", {"1203"}},
        {s.sphone, "0412", {"1102", "1100"}},
        {s.sphone, "", {"1102", "1101", "1100", "1203"}},
        {s.sreference, "12", {"1203", "1204"}},
    };
    for (const Case& c : cases) {
        type(c.box, c.typed);
        EXPECT_EQ(references(), c.found) << c.typed;
    }
    // Typing a name empties the other boxes, and lists by the name alone.
    type(s.sphone, "0499");
    type(s.scustomer, "s");
    EXPECT_EQ(s.sphone->text(), "");
    EXPECT_EQ(s.scustomer->text(), "s");
    EXPECT_EQ(references(), (QStringList{"1101", "1100"}));

    s.Command14->click();
    EXPECT_TRUE(shown(s.sdateview));
    s.sdateview_DateClick(QDate(2026, 12, 5));
    EXPECT_FALSE(shown(s.sdateview));
    EXPECT_EQ(s.scustomer->text(), "");
    EXPECT_EQ(references(), (QStringList{"1102", "1101"}));
    s.Command13->click();
    EXPECT_EQ(references().size(), 5);

    // A booking at 19:10 loads with its hour, the minutes left as they were; the heading loads
    // nothing.
    s.custgrid_Click(0);
    EXPECT_FALSE(shown(s.custframe));
    touch(s.custgrid, 1);
    EXPECT_TRUE(shown(s.custframe));
    EXPECT_FALSE(shown(s.searchframe));
    EXPECT_EQ(s.booking->text(), "1102");
    EXPECT_EQ(s.bookhour->currentText(), "19");
    EXPECT_EQ(s.bookminute->currentText(), "MIN");
    EXPECT_EQ(s.booktable->currentText(), "5");
    EXPECT_EQ(s.custid->text(), "0");

    // A booking deleted meanwhile on another workstation.
    shared().execute("DELETE FROM bookings WHERE reference = '1101'");
    touch(s.custgrid, 2);
    EXPECT_EQ(boxes(), QStringList{"Sorry, but Tillora was unable to access the database, please "
                                   "check all connections and try again"});
    EXPECT_EQ(s.booking->text(), "1102");
}

TEST_F(CustomerbookingTest, TheReportsPrintAllBookingsOrThoseOfOneDay) {
    book("Smith", "1100", QDate(2026, 12, 20), 19, 45, "5");
    book("Brown", "1101", QDate(2026, 12, 5), 20, 0, "6");
    customerbooking& s = open();
    s.Command4->click();
    type(s.scustomer, "Smi");
    s.Command1->click();
    EXPECT_FALSE(shown(s.searchframe));
    const QString byname = test::words(printed(1)).join(' ');
    EXPECT_TRUE(byname.contains("Bookings by Name")) << byname.toStdString();
    EXPECT_LT(byname.indexOf("Brown 12/5/2026 8:00:00 PM 6"), byname.indexOf("Smith 12/20/2026"))
        << byname.toStdString();
    s.Command3->click();
    const QString bytable = test::words(printed(2)).join(' ');
    EXPECT_LT(bytable.indexOf("Table 5"), bytable.indexOf("Table 6")) << bytable.toStdString();

    s.Command5->click();
    type(s.custname, "Jones");
    s.Command2->click();
    EXPECT_EQ(s.custname->text(), "");
    EXPECT_TRUE(shown(s.prtdatesel));
    s.prtdatesel_DateClick(QDate(2026, 12, 5));
    EXPECT_FALSE(shown(s.prtdatesel) || shown(s.custframe));
    const QString day = test::words(printed(3)).join(' ');
    EXPECT_TRUE(day.contains("Brown")) << day.toStdString();
    EXPECT_FALSE(day.contains("Smith")) << day.toStdString();
}

}  // namespace
}  // namespace tillora
