// The current shift sales as the staff and the manager see them: the payments taken under a
// pincode, the totals, the picker of the reports menu, and the printed report in the bill
// printer's spool; the screen writes nothing.
#include <gtest/gtest.h>

#include "clocktest.h"
#include "common/devices/spoolfiles.h"
#include "common/forms/form.h"
#include "staff/staffshiftsales.h"
#include "startup/splash.h"
#include "support/grid.h"

namespace tillora::test {
namespace {

using staff::staffshiftsales;

// Two members with payments under their pincodes. The tests enter payments with take(), open the
// screen as one of its two callers would, and read the grid, the totals or the documents spooled
// for the bill printer.
class StaffshiftsalesTest : public ClockTest {
  protected:
    void SetUp() override {
        ClockTest::SetUp();
        local().execute("UPDATE security SET cldate = ?", {QDate(2026, 12, 1)});
        addStaff("Kim", 42, "2");
        // 70000 does not fit in 16 bits, so a pincode held in a small integer would come out as
        // another number.
        addStaff("Lea", 70000, "1");
    }
    // The eight amounts go in the order cash, card, cheque, voucher, tab, deposit, card tips, cash
    // tips. A QVariant() among them is stored as NULL, which the screen shows differently from 0.
    void take(const QString& id, const QString& name, const QVariantList& amounts) {
        QVariantList values{id, name};
        // Appends the amounts one by one, not as a single list value: two and eight make the ten
        // values the statement has places for.
        values << amounts;
        shared().execute(
            "INSERT INTO staffshiftsales (id, staffname, stafftable, staffbill, staffcash, "
            "staffcard, staffcheque, staffvoucher, stafftab, staffdeposit, cardtips, cashtips, "
            "staffdate, stafftime) VALUES (?, ?, 'T4', '1001', ?, ?, ?, ?, ?, ?, ?, ?, "
            "'2026-12-15 00:00:00', '1899-12-30 09:10:00')",
            values);
    }
    // As the start screen's shift report opens it for the member who keyed the pincode.
    staffshiftsales& openFor(const QString& pincode, const QString& name) {
        // The start screen beneath, whose activation left its bill printer the current one.
        forms::instance<startup::splash>().show();
        // The form is loaded but not yet shown, because the pincode and the caller have to be set
        // before show() reads the payments.
        staffshiftsales& s = forms::loaded<staffshiftsales>();
        s.staffid = pincode;
        s.fromform = false;
        s.usertext->setText(name);
        s.show();
        EXPECT_TRUE(s.isActive());
        return s;
    }
    // Pads the label with spaces to 19 characters, so values line up from the twentieth. An amount
    // that is null prints its label without padding, which is why such lines are written below as
    // plain text.
    static QString valued(const QString& label, const QString& value) {
        return label.leftJustified(19) + value;
    }
    int rows() { return shared().scalar("SELECT count(*) FROM staffshiftsales").toInt(); }
};

TEST_F(StaffshiftsalesTest, FromTheStartScreenItShowsTheMembersPaymentsAndTotalsWithoutThePicker) {
    take("42", "Kim", {10, 25.5, 3, 2, 1.5, QVariant(), 2.0, QVariant()});
    take("42", "Kim", {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), 50, -1, 0});
    // Lea's 99 must not reach Kim's rows or totals.
    take("70000", "Lea", {99, 0, 0, 0, 0, 0, 0, 0});
    staffshiftsales& s = openFor("42", "Kim");
    EXPECT_FALSE(s.staffframe->isVisible());
    EXPECT_EQ(s.usertext->text(), "Kim");
    // The card column comes before the cash column, so the first row reads 25.5 and then 10
    // although cash was entered first. Amounts stand as stored; a null is an empty cell and a zero
    // is "0".
    EXPECT_EQ(gridRows(*s.vengrid, 11, 1),
              (QStringList{"12/15/2026|9:10:00 AM|T4|1001|25.5|10|3|2|1.5|2|",
                           "12/15/2026|9:10:00 AM|T4|1001||||||-1|0"}));
    EXPECT_EQ(s.vengrid->horizontalHeaderItem(2)->text().trimmed(), "Table/Check");
    // Deposits count in the total though no column shows them; tips do not.
    EXPECT_EQ(s.totalsales->text(), "92.00");
    // 2 from the first payment and -1 from the second. The sales total is 10 + 25.5 + 3 + 2 + 1.5
    // + 50 = 92.
    EXPECT_EQ(s.cardtips->text(), "1.00");
    EXPECT_EQ(s.cashtips->text(), "0.00");
    s.Command3->click();
    // The button hides the screen and keeps it loaded, with the pincode it holds. The next test
    // reopens it on that basis.
    EXPECT_TRUE(s.isLoaded());
    EXPECT_FALSE(s.isVisible());
}

TEST_F(StaffshiftsalesTest, FromTheReportsMenuAPickShowsAndNamesTheMemberPicked) {
    take(
        "70000", "Lea",
        {12.5, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    forms::instance<startup::splash>().show();
    staffshiftsales& s = forms::instance<staffshiftsales>();
    s.fromform = true;
    s.show();
    ASSERT_TRUE(s.staffframe->isVisible());
    // Both members are offered, also Kim, who has no payment.
    EXPECT_EQ(s.stafflist->count(), 2);
    EXPECT_EQ(s.stafflist->currentIndex(), -1);
    // One row is the headings alone: nothing is listed until a member is picked.
    EXPECT_EQ(s.vengrid->rowsWithHeader(), 1);
    EXPECT_EQ(s.totalsales->text(), "0.00");
    EXPECT_EQ(s.cardtips->text(), "0.00");
    // A pincode beyond the range of a small number.
    s.stafflist->setCurrentIndex(1);
    // Qt sends activated for a choice made by the user and not for setCurrentIndex, so the test
    // sends it itself.
    emit s.stafflist->activated(1);
    EXPECT_EQ(s.staffid, "70000");
    EXPECT_EQ(s.usertext->text(), "Lea");
    EXPECT_EQ(s.vengrid->rowsWithHeader(), 2);
    EXPECT_EQ(s.totalsales->text(), "12.50");
    // The report printed names the member picked.
    s.Command5->click();
    const QStringList printed = billDocuments().value(0).split('|');
    EXPECT_EQ(printed.mid(0, 2), (QStringList{"Shift Sales Report", valued("Name: ", "Lea")}));
    EXPECT_TRUE(printed.contains(valued("Total Sales:", "12.50")));
    // Shown again, it reads again for the member it holds.
    s.Command3->click();
    // Entered while the screen is hidden. Showing it again has to read the table anew to reach
    // three rows, the headings and two payments.
    take("70000", "Lea", {1, 0, 0, 0, 0, 0, 0, 0});
    s.show();
    EXPECT_EQ(s.vengrid->rowsWithHeader(), 3);
}

TEST_F(StaffshiftsalesTest, PrintReportPrintsEachPaymentAndTheTotalsAndKeepsTheRows) {
    take("42", "Kim", {10, 25.5, 3, 2, 1.5, QVariant(), 2.0, QVariant()});
    take("42", "Kim", {QVariant(), 4, QVariant(), QVariant(), QVariant(), 50, -1, 0});
    staffshiftsales& s = openFor("42", "Kim");
    s.Command5->click();
    const QString eq(33, '='), dash(33, '-');
    // One payment as printed. The cash tips are null and have no line at all, while the null
    // deposit keeps its label.
    const QStringList row1{valued("Date:", "12/15/2026"), valued("Time:", "9:10:00 AM"),
                           valued("Table: ", "T4"),       valued("Bill#:", "1001"),
                           valued("Cash:", "10.00"),      valued("Card:", "25.50"),
                           valued("Tab:", "1.50"),        valued("Cheque:", "3.00"),
                           valued("Giftcard:", "2.00"),   "Deposits Taken:",
                           valued("Card Tips:", "2.00"),  dash};
    // Here the tips are -1 and 0 and neither is printed. The tip lines differ in this from the
    // amounts, whose labels stay.
    const QStringList row2{valued("Date:", "12/15/2026"),
                           valued("Time:", "9:10:00 AM"),
                           valued("Table: ", "T4"),
                           valued("Bill#:", "1001"),
                           "Cash:",
                           valued("Card:", "4.00"),
                           "Tab:",
                           "Cheque:",
                           "Giftcard:",
                           valued("Deposits Taken:", "50.00"),
                           dash};
    QStringList report{"Shift Sales Report", valued("Name: ", "Kim"),
                       valued("Date: ", "12/15/2026"), valued("Time: ", "9:30:00 AM"), eq};
    // Card is 25.50 + 4, and Other gathers cheque, giftcard, tab and deposit: 3 + 2 + 1.50 + 50 =
    // 56.50. With the cash that makes 96.00. The -1 is left out of the printed card tips, which
    // stay at 2.00. Eleven lines of one space end the report.
    report << row1 << row2
           << QStringList{valued("Total Cash:", "10.00"),
                          valued("Total Card:", "29.50"),
                          valued("Total Other:", "56.50"),
                          valued("Total Sales:", "96.00"),
                          " ",
                          valued("Total Cardtips:", "2.00"),
                          valued("Total Cashtips:", "0.00"),
                          dash}
           << QStringList(11, " ");
    EXPECT_EQ(billDocuments(), QStringList{report.join("|")});
    EXPECT_EQ(s.totalsales->text(), "96.00");
    // A second print prints the same again: the rows stay.
    s.Command5->click();
    EXPECT_EQ(billDocuments(), (QStringList{report.join("|"), report.join("|")}));
    // The payments are still in the table after two prints, so printing does not close the shift.
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(boxes(), QStringList());
}

TEST_F(StaffshiftsalesTest, AMemberWithoutPaymentsGetsTheMessageAndNoReport) {
    // Another member's payment is in the table, so the message has to come from Kim having none
    // and not from an empty table.
    take("70000", "Lea", {5, 0, 0, 0, 0, 0, 0, 0});
    staffshiftsales& s = openFor("42", "Kim");
    s.Command5->click();
    EXPECT_EQ(boxes(), QStringList{"There are no Moneys received from customers recorded for this "
                                   "staff member for the current Shift"});
    EXPECT_EQ(billDocuments(), QStringList());
    EXPECT_EQ(s.totalsales->text(), "0.00");
}

}  // namespace
}  // namespace tillora::test
