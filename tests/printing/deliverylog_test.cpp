// The delivery log: the day's deliveries listed by the time they were taken, a driver
// assigned, the docket printed again, the map search, the A4 report, and the business's place.
#include <gtest/gtest.h>

#include "common/devices/spoolfiles.h"
#include "common/forms/form.h"
#include "printing/deliverylog.h"
#include "printing/rules/deliveries.h"
#include "support/workstation.h"

namespace tillora {
namespace {

// Fixture for the delivery log window. The later delivery, 18:40, is inserted before the 18:05
// one, so Al Smith standing in row 1 shows that the log sorts by otime and not by the order of
// insertion.
class DeliveryLogTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        delivery("Jo Brown", "12 High St", "Richmond", "1899-12-30 18:40:00", "Paid by card");
        delivery("Al Smith", "3/5 O'Connell Rd", "St Kilda", "1899-12-30 18:05:00",
                 "Had to collect cash");
    }
    void delivery(const QString& name, const QString& address, const QString& suburb,
                  const QString& at, const QString& payment) {
        // No driver is given, so that column starts as NULL, which the driver test relies on. The
        // values are bound, so the apostrophe in O'Connell needs no escaping here.
        shared().execute(
            "INSERT INTO deliveries (cname, Address, suburb, phone, comment, payment, otime) "
            "VALUES (?, ?, ?, '555 0199', 'Ring twice', ?, ?)",
            {name, address, suburb, payment, at});
    }
    printing::deliverylog& open() {
        printing::deliverylog& s = forms::loaded<printing::deliverylog>();
        s.show();
        return s;
    }
    // Row 0 is the heading. The seven cells are time, name, address, suburb, phone, payment and
    // driver; the delivery's comment is not among them.
    QStringList row(printing::deliverylog& s, int r) {
        QStringList cells;
        for (int c = 0; c < 7; ++c) cells << s.ordergrid->textMatrix(r, c);
        return cells;
    }
    // isHidden reads the button's own hidden state, so the answer does not depend on whether the
    // window is on screen.
    static bool shown(std::initializer_list<QPushButton*> buttons) {
        for (QPushButton* b : buttons)
            if (b->isHidden()) return false;
        return true;
    }
};

TEST_F(DeliveryLogTest, OpensWithTheDeliveriesByTimeAndTheBusinessPlaceStoredOnExit) {
    printing::deliverylog& s = open();
    EXPECT_EQ(s.ordergrid->formatString(), printing::deliverylog::kHeader);
    ASSERT_EQ(s.ordergrid->rowsWithHeader(), 3);
    EXPECT_EQ(row(s, 1), (QStringList{"6:05:00 PM", "Al Smith", "3/5 O'Connell Rd", "St Kilda",
                                      "555 0199", "Had to collect cash", ""}));
    EXPECT_EQ(row(s, 2)[1], "Jo Brown");
    EXPECT_EQ(s.country->text(), "Australia");
    EXPECT_EQ(s.town->text(), "Melbourne");
    EXPECT_TRUE(s.Command3->isHidden() && s.Command4->isHidden() && s.Command6->isHidden());
    s.ordergrid_Click(0);  // the heading selects nothing
    EXPECT_TRUE(s.Command3->isHidden());
    // Closing through this button unloads the form and writes the country and town to the shared
    // setup. The workstation's local setup must stay blank.
    s.Command1->click();
    EXPECT_FALSE(s.isLoaded());
    EXPECT_EQ(shared().scalar("SELECT country || '/' || town FROM setup").toString(),
              "Australia/Melbourne");
    EXPECT_EQ(local().scalar("SELECT coalesce(country, '') FROM setup").toString(), "");
}

TEST_F(DeliveryLogTest, ADriverAssignedShowsAtOnceAndPrintsOnTheDocket) {
    printing::deliverylog& s = open();
    s.ordergrid_Click(2);
    EXPECT_TRUE(shown({s.Command3, s.Command4, s.Command6}));
    // Answers are queued before the click, because the input box opens and returns within click().
    dialogs_.type("");  // cancelled: nothing changes
    s.Command4->click();
    EXPECT_EQ(boxes(), QStringList{"Please enter the new Driver"});
    // The buttons hide again even after a cancel, so the row has to be clicked once more before
    // the next try.
    EXPECT_TRUE(s.Command4->isHidden());
    EXPECT_TRUE(shared().scalar("SELECT driver FROM deliveries WHERE cname = 'Jo Brown'").isNull());

    s.ordergrid_Click(2);
    dialogs_.type("Mike O'Neil");
    s.Command4->click();
    EXPECT_EQ(boxes(), QStringList{"Please enter the new Driver"});
    EXPECT_EQ(row(s, 2)[6], "Mike O'Neil");
    // The other delivery keeps its NULL, which shows that the update reaches just the selected
    // row.
    EXPECT_TRUE(shared().scalar("SELECT driver FROM deliveries WHERE cname = 'Al Smith'").isNull());

    // Row 2 is not clicked again: the selection survives the assignment, so the docket is Jo
    // Brown's and already carries the new driver.
    dialogs_.answer(dialogs::Answer::Yes);
    s.Command3->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to reprint the Delivery Details for "
                                   "the Delivery: JO BROWN"});
    EXPECT_TRUE(s.Command3->isHidden());
    const QList<devices::SpoolEntry> spool = devices::readSpool("bill");
    ASSERT_EQ(spool.size(), 1);
    const QString d14(14, '-');
    // Each block is a title, 14 dashes, the value and an empty line, except that the last block
    // has no empty line after it. The driver is printed in capitals while the other values keep
    // their case.
    EXPECT_EQ(spool[0].document.texts().join("\n"),
              (QStringList{"DRIVER",  d14, "MIKE O'NEIL", "", "Customer", d14, "Jo Brown",   "",
                           "Address", d14, "12 High St",  "", "Suburb",   d14, "Richmond",   "",
                           "Phone",   d14, "555 0199",    "", "Comment",  d14, "Ring twice", "",
                           "Payment", d14, "Paid by card"})
                  .join("\n"));
    EXPECT_EQ(spool[0].document.lines[0].runs[0].font, (devices::Font{"fonta10", 12}));
}

TEST_F(DeliveryLogTest, TheMapSearchOpensTheAddressEncodedIntoThePageOfItsSetting) {
    printing::deliverylog& s = open();
    s.ordergrid_Click(1);
    s.town->setText("Melbourne & Co");
    s.Command6->click();
    EXPECT_EQ(boxes(), QStringList());
    ASSERT_EQ(shell_.pages.size(), 1);
    // Each part is percent-encoded by itself and the parts are then joined with plain plus signs.
    // So the slash becomes %2F, the apostrophe %27 and the ampersand %26, and the town carries a
    // leading blank, seen as %20 after its plus.
    EXPECT_EQ(
        shell_.pages[0],
        "https://www.google.com/maps?q=3%2F5%20O%27Connell%20Rd+St%20Kilda+%20Melbourne%20%26%"
        "20Co+Australia");
    // The town is read from its text box at the time of the search, so an edit counts without
    // reloading the form.
    s.town->setText("Melbourne");
    s.ordergrid_Click(2);
    s.Command6->click();
    EXPECT_EQ(shell_.pages[1],
              "https://www.google.com/maps?q=12%20High%20St+Richmond+%20Melbourne+Australia");

    // A host that is no plain host name is never opened.
    const QString host = printing::mapSearchHost();
    // The host is set outside the form, so it is put back straight after the click, before the
    // checks, to leave other tests the usual one.
    printing::setMapSearchHost("evil.example/x?y=");
    s.Command6->click();
    printing::setMapSearchHost(host);
    EXPECT_EQ(boxes(), QStringList{"Either Tillora was Unable to connect to the Internet or the "
                                   "Address is invalid"});
    EXPECT_EQ(shell_.pages.size(), 2);
}

TEST_F(DeliveryLogTest, TheA4ReportAndTheKeyboard) {
    printing::deliverylog& s = open();
    dialogs_.answer(dialogs::Answer::Yes);
    s.Command2->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to Print a Delivery Report"});
    const QList<devices::SpoolEntry> spool = devices::readSpool("report");
    ASSERT_EQ(spool.size(), 1);
    EXPECT_EQ(spool[0].kind, devices::SpoolEntry::Kind::Pdf);
    // Just the PDF signature is checked; the layout of the report is not covered here.
    EXPECT_TRUE(spool[0].bytes.startsWith("%PDF"));
    s.Command5->click();
    EXPECT_EQ(shell_.started, QStringList{shell::programPath(shell::Program::OnScreenKeyboard)});
}

}  // namespace
}  // namespace tillora
