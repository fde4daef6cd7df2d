// A booking's guests arriving: the booking opens its table as an open bill with the greeting
// lines, which the order screen then shows with the customer; the refusals; and the arrival
// and a new booking's save stopped at each statement by a killed process, or met by another
// workstation at the same moment.
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/forms/form.h"
#include "customers/customerbooking.h"
#include "customers/rules/arrival.h"
#include "customers/rules/bookings.h"
#include "orderentry/enterceipt.h"
#include "support/workstation.h"
#include "tables/otherworkstation.h"
#include "tables/rules/billnumber.h"
#include "tables/rules/tablelock.h"

namespace tillora {
namespace {

using customers::customerbooking;
using dialogs::Answer;

const QString kShare = "\\\\HOST\\Tillora";
const QString kMoveQuestion =
    "Are you sure you want to move the customer from the booking form to their table";

// Workstation TILL1 with the tables T1 to T3; Smith's booking 1100 of four guests on T1, last
// recorded by Kim, with the member 12 and a comment.
class ArrivalTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(19, 40, 5)));
        shared().execute("UPDATE setup SET billno = 1200");
        shared().execute("DELETE FROM stafflist");
        shared().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Kim', 42, '1'), "
            "('Ann', 77, '2')");
        for (int i = 0; i < 3; ++i)
            shared().execute("INSERT INTO tablenames (id, TableId) VALUES (?, ?)",
                             {i, QString("T%1").arg(i + 1)});
        book("Smith", "1100", "T1", 12, "na");
        screen().serverallowed->setText("all");
    }
    void book(const QString& name, const QString& reference, const QString& table, double custid,
              const QString& birthday, const QString& time = "7:45:00 PM") {
        shared().execute(
            "INSERT INTO bookings (bname, reference, btime, bdate, btable, guests, phone, staff, "
            "datebooked, timebooked, custpref, custbirthday, custid) VALUES (?, ?, ?, '2026-12-15 "
            "00:00:00', "
            "?, 4, '0412', 'Kim', '2026-12-01 00:00:00', '1899-12-30 09:05:00', 'Window seat', "
            "?, ?)",
            {name, reference, time, table, birthday, custid});
    }
    static customerbooking& booking() {
        customerbooking& s = forms::instance<customerbooking>();
        s.show();
        return s;
    }
    // The booking of the list's row loaded, "Customer Has arrived" and Ann's pincode.
    void arrive(customerbooking& s, int row, Answer answer = Answer::Yes) {
        s.custgrid_Click(row);
        s.Command11->click();
        EXPECT_TRUE(!s.secframe->isHidden());
        s.pincode->setText("77");
        dialogs_.answer(answer);
        s.okbutt->click();
    }
    // The open bills and their lines, as stored.
    QString bills() {
        QStringList out;
        for (db::Recordset r = db::Recordset::table(shared(), "tables"); !r.eof(); r.moveNext())
            out << r.text("TableId") + "#" + r.text("billno");
        for (db::Recordset r = db::Recordset::table(shared(), "tablecontent"); !r.eof();
             r.moveNext())
            out << r.text("TableId") + ":" + r.text("itemname");
        return out.join(' ');
    }
    int bookings() { return shared().scalar("SELECT count(*) FROM bookings").toInt(); }
    QStringList locks() const { return QDir(sharedFile("")).entryList({"*.txt"}, QDir::Files); }
};

TEST_F(ArrivalTest, TheBookingOpensItsTableAsABillTheOrderScreenShowsWithTheCustomer) {
    customerbooking& s = booking();
    arrive(s, 1);
    EXPECT_EQ(boxes(), QStringList{kMoveQuestion});
    EXPECT_FALSE(!s.secframe->isHidden() || !s.custframe->isHidden() || !s.Command11->isHidden());
    EXPECT_EQ(s.booking->text(), "1100");
    EXPECT_EQ(s.custgrid->rowCount(), 0);
    EXPECT_EQ(bookings(), 0);

    const db::Recordset bill = db::Recordset::table(shared(), "tables");
    ASSERT_EQ(bill.recordCount(), 1);
    QStringList header;
    for (const char* f : {"TableId", "Date", "Time", "ServerName", "Guests", "Billprinted",
                          "Billpaid", "ordered", "billno", "rowdiv", "customernr", "groupbooking",
                          "customerpref", "Discount%", "inuse", "inuseid"})
        header << bill.text(f);
    // Served by the booking's last recorder, not by Ann who keyed the pincode; numbered by the
    // booking's reference.
    EXPECT_EQ(header.join('|'),
              "T1|2026-12-15 00:00:00|1899-12-30 19:40:05|Kim|4|0|0|0|1100|1|12|0|Window seat|0|"
              "0|0");
    QStringList lines;
    for (db::Recordset r = db::Recordset::table(shared(), "tablecontent"); !r.eof(); r.moveNext())
        lines << QStringList{r.text("TableId"),     r.text("itemname"),    r.text("origin"),
                             r.text("printername"), r.text("printerfont"), r.text("recordid"),
                             r.text("linetotal")}
                     .join('|');
    EXPECT_EQ(lines,
              (QStringList{"T1|~~~~~~~~~~~~~~~~~~~|z|dontprint|na||",
                           "T1|####Smith####|c|dontprint|na||", "T1|Welcome|z|dontprint|na||"}));
    EXPECT_EQ(shared().scalar("SELECT billno FROM setup").toInt(), 1200);
    EXPECT_TRUE(locks().isEmpty());  // any workstation may open the table

    // The order screen opens the bill with the customer and the booking's number.
    orderentry::enterceipt& order = screen();
    order.Command1_Click(0);
    EXPECT_EQ(order.table->text(), "T1");
    EXPECT_EQ(order.billno->text(), "1100");
    EXPECT_EQ(order.custno->text(), "12");
    EXPECT_EQ(order.commtext->text(), "Window seat");
    EXPECT_EQ(order.service->text(), "Kim");
    EXPECT_EQ(order.people->text(), "4");
    boxes();
}

TEST_F(ArrivalTest, ATableInUseOrHeldElsewhereIsRefusedAndAPaidOneCleared) {
    book("Jones", "1101", "T2", 0, "12/15/1990", "7:00:00 PM");  // listed first
    shared().execute("INSERT INTO tables (TableId, billno, Billpaid) VALUES ('T1', '1050', 0)");
    shared().execute("INSERT INTO tablecontent (TableId, itemname) VALUES ('T1', 'Soup')");
    customerbooking& s = booking();

    arrive(s, 1, Answer::No);
    EXPECT_EQ(boxes(), QStringList{kMoveQuestion});
    EXPECT_FALSE(s.secframe->isHidden());
    s.canbutt->click();

    arrive(s, 2);  // Smith on T1, whose bill is not paid
    EXPECT_EQ(boxes(), (QStringList{kMoveQuestion,
                                    "The Table you have selected is in use or haven't been marked "
                                    "as paid yet, please select another table and try again"}));
    EXPECT_TRUE(s.secframe->isHidden());
    EXPECT_EQ(bills(), "T1#1050 T1:Soup");
    EXPECT_EQ(bookings(), 2);

    // Another workstation holds T2.
    ASSERT_EQ(tables::openingCheck(kShare, "T2", "TILL2").result, tables::LockResult::Taken);
    arrive(s, 1);
    EXPECT_EQ(boxes(), (QStringList{kMoveQuestion, tables::heldMessage("TILL2")}));
    EXPECT_EQ(bookings(), 2);
    tables::releaseLockFile(kShare, "T2", "TILL2");

    // T1's bill paid: it is cleared, and the table carries only Smith's bill.
    shared().execute("UPDATE tables SET Billpaid = 1");
    arrive(s, 2);
    boxes();
    EXPECT_EQ(bills(), "T1#1100 T1:~~~~~~~~~~~~~~~~~~~ T1:####Smith#### T1:Welcome");

    // Jones was born on this day: the greeting says so; a table typed in is taken as chosen.
    s.custgrid_Click(1);
    s.booktable->setEditText("T3");
    s.Command11->click();
    s.pincode->setText("77");
    dialogs_.answer(Answer::Yes);
    QTest::keyClick(s.pincode, Qt::Key_Return);
    boxes();
    EXPECT_TRUE(bills().endsWith("T3:~~~~~~~~~~~~~~~~~~~ T3:####Jones#### T3:HAPPY BIRTHDAY !!!"))
        << bills().toStdString();
    EXPECT_EQ(bookings(), 0);
}

TEST_F(ArrivalTest, TheGreetingFollowsTheBirthdayOnTheDayAndMonth) {
    const QDate today(2026, 12, 15);
    for (const auto& [birthday, line] : {std::pair{"12/15/1980", "HAPPY BIRTHDAY !!!"},
                                         {"1980-12-15 00:00:00", "HAPPY BIRTHDAY !!!"},
                                         {"12/16/1980", "Welcome"},
                                         {"na", "Welcome"},
                                         {"", "Welcome"},
                                         {"soon", "Welcome"}})
        EXPECT_EQ(customers::greeting(birthday, today), line) << birthday;
}

TEST_F(ArrivalTest, ABookingDeletedMeanwhileStillOpensItsBill) {
    customerbooking& s = booking();
    s.custgrid_Click(1);
    shared().execute("DELETE FROM bookings");
    s.Command11->click();
    s.pincode->setText("42");
    dialogs_.answer(Answer::Yes);
    s.okbutt->click();
    boxes();
    EXPECT_EQ(bills(), "T1#1100 T1:~~~~~~~~~~~~~~~~~~~ T1:####Smith#### T1:Welcome");
    EXPECT_EQ(s.custgrid->rowCount(), 1);  // the list not read again
}

// A new booking shown with 1201 while a bill on another workstation takes 1201: the booking is
// saved with the next number, and the counter never goes back.
TEST_F(ArrivalTest, ABookingSavedWhileABillTookItsNumberGetsTheNext) {
    customerbooking& s = booking();
    s.Command5->click();
    EXPECT_EQ(s.booking->text(), "1201");
    s.custname->setText("Jones");
    s.bookdate->setText("12/20/2026");
    s.bookhour->setCurrentIndex(s.bookhour->findText("12"));
    s.bookminute->setCurrentIndex(s.bookminute->findText("30"));
    s.booktable->setEditText("T2");
    s.bookguests->setText("2");
    s.bookphone->setText("0400");

    const QString sharedPath = sharedFile("kel.db");
    test::OtherWorkstation bill([sharedPath] {
        return QString::number(tables::nextBillNumber(db::Database::open(sharedPath)));
    });
    EXPECT_EQ(bill.finish(), "1201");

    dialogs_.answer(Answer::Yes);
    s.Command6->click();
    s.pincode->setText("42");
    s.okbutt->click();
    EXPECT_EQ(boxes(), (QStringList{"Are you sure you want to record a Booking using this "
                                    "customers details Y/N",
                                    "The Booking Reference 1201 has been given to another bill "
                                    "meanwhile: this Booking has been recorded with the Booking "
                                    "Reference 1202"}));
    EXPECT_EQ(s.booking->text(), "1202");
    EXPECT_EQ(shared().scalar("SELECT reference FROM bookings WHERE bname = 'Jones'").toString(),
              "1202");
    EXPECT_EQ(shared().scalar("SELECT billno FROM setup").toInt(), 1202);
}

// Two workstations move two bookings onto the same free table at the same moment: one opens
// its bill, the other is refused, and nothing is written twice.
TEST_F(ArrivalTest, TwoWorkstationsMovingOntoOneTableOpenOneBill) {
    book("Jones", "1101", "T3", 0, "na");
    const QString sharedPath = sharedFile("kel.db");
    const auto move = [sharedPath](const QString& reference, const QString& name,
                                   const QString& me) {
        const customers::Arrival a{"T3", reference, "Kim", "2", "0", name, "na", "na"};
        const customers::ArrivalResult r =
            customers::moveToTable(db::Database::open(sharedPath), kShare, me, a,
                                   QDateTime(QDate(2026, 12, 15), QTime(19, 40)));
        return QString::number(int(r.outcome));
    };
    for (int round = 0; round < 3; ++round) {
        shared().execute("DELETE FROM tables");
        shared().execute("DELETE FROM tablecontent");
        shared().execute("DELETE FROM bookings");
        book("Smith", "1100", "T3", 12, "na");
        book("Jones", "1101", "T3", 0, "na");
        test::OtherWorkstation other([&] { return move("1101", "Jones", "TILL2"); }, true);
        ASSERT_TRUE(other.started());
        other.open();
        const QString here = move("1100", "Smith", "TILL1");
        const QString there = other.finish();
        const QString moved = QString::number(int(customers::ArrivalResult::Outcome::Moved));
        EXPECT_EQ(int(here == moved) + int(there == moved), 1)
            << here.toStdString() << " " << there.toStdString();
        EXPECT_EQ(shared().scalar("SELECT count(*) FROM tables").toInt(), 1);
        EXPECT_EQ(shared().scalar("SELECT count(*) FROM tablecontent").toInt(), 3);
        EXPECT_EQ(bookings(), 1);
        EXPECT_TRUE(locks().isEmpty());
    }
}

// Run by the stop tests in a process of its own: the arrival of booking 1100 on T1, or the save
// of a new booking shown as 1201, killed as its statement number TILLORA_STOP_AT begins.
TEST(BookingChild, WorksAndDiesAtTheStatement) {
    const QString shared = qEnvironmentVariable("TILLORA_STOP_SHARED");
    if (shared.isEmpty()) GTEST_SKIP() << "run by the stop tests";
    static int at = qEnvironmentVariableIntValue("TILLORA_STOP_AT");
    static int seen = 0;
    db::Database db = db::Database::open(shared);
    sqlite3_trace_v2(
        db.handle(), SQLITE_TRACE_STMT,
        [](unsigned, void*, void*, void*) {
            if (++seen == at) ::kill(::getpid(), SIGKILL);
            return 0;
        },
        nullptr);
    const QDateTime now(QDate(2026, 12, 15), QTime(19, 40));
    if (qEnvironmentVariable("TILLORA_STOP_WORK") == "arrive") {
        EXPECT_EQ(customers::moveToTable(db, kShare, "TILL1",
                                         {"T1", "1100", "Kim", "4", "12", "Smith", "na", "na"}, now)
                      .outcome,
                  customers::ArrivalResult::Outcome::Moved);
        return;
    }
    customers::Booking b;
    b.bname = "Jones";
    b.reference = "1201";
    b.btime = "12:30:00 PM";
    b.bdate = QDate(2026, 12, 20);
    b.btable = "T2";
    b.guests = 2;
    EXPECT_EQ(customers::saveNew(db, b).outcome, customers::SaveResult::Outcome::Saved);
}

class BookingStopTest : public ArrivalTest {
  protected:
    // The work in a child process killed at its statement `at`; false when it ran to its end.
    bool killedAt(const QString& work, int at) {
        db::closeAll();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TILLORA_STOP_SHARED", sharedFile("kel.db"));
        env.insert("TILLORA_STOP_AT", QString::number(at));
        env.insert("TILLORA_STOP_WORK", work);
        env.insert("TILLORA_HOME", dir_.path() + "/product");
        env.insert("TILLORA_NETWORK", netFolder());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=BookingChild.WorksAndDiesAtTheStatement"});
        EXPECT_TRUE(child.waitForFinished(-1));
        const bool killed = child.exitStatus() == QProcess::CrashExit;
        if (!killed) EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().data();
        return killed;
    }
};

TEST_F(BookingStopTest, AnArrivalStoppedAnywhereLeavesTheBookingOrTheWholeBill) {
    const QString none = "";
    const QString whole = "T1#1100 T1:~~~~~~~~~~~~~~~~~~~ T1:####Smith#### T1:Welcome";
    int at = 1;
    for (; at < 30; ++at) {
        SCOPED_TRACE(at);
        shared().execute("DELETE FROM tables");
        shared().execute("DELETE FROM tablecontent");
        shared().execute("DELETE FROM bookings");
        book("Smith", "1100", "T1", 12, "na");
        for (const QString& lock : locks()) QFile::remove(sharedFile(lock));
        const bool killed = killedAt("arrive", at);
        const QString left = bills();
        if (left == none) {
            EXPECT_EQ(bookings(), 1);
            // Stopped before its commit: the same workstation moves the booking afterwards.
            EXPECT_EQ(customers::moveToTable(shared(), kShare, "TILL1",
                                             {"T1", "1100", "Kim", "4", "12", "Smith", "na", "na"},
                                             clock::now())
                          .outcome,
                      customers::ArrivalResult::Outcome::Moved);
            EXPECT_EQ(bills(), whole);
        } else {
            EXPECT_EQ(left, whole);
        }
        EXPECT_EQ(bookings(), 0);
        if (!killed) break;
    }
    EXPECT_GT(at, 4);  // it was stopped inside its unit before it ran to its end
}

TEST_F(BookingStopTest, ASaveStoppedAnywhereLeavesNoBookingOrItWithItsNumberTaken) {
    int at = 1;
    for (; at < 30; ++at) {
        SCOPED_TRACE(at);
        shared().execute("DELETE FROM bookings");
        shared().execute("UPDATE setup SET billno = 1200");
        const bool killed = killedAt("save", at);
        const QString saved =
            shared().scalar("SELECT reference FROM bookings WHERE bname = 'Jones'").toString();
        const qlonglong counter = shared().scalar("SELECT billno FROM setup").toLongLong();
        EXPECT_TRUE((saved.isEmpty() && counter == 1200) || (saved == "1201" && counter == 1201))
            << saved.toStdString() << " " << counter;
        if (!killed) {
            EXPECT_EQ(saved, "1201");
            break;
        }
    }
    EXPECT_GT(at, 3);
}

}  // namespace
}  // namespace tillora
