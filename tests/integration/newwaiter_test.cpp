// A new owner's first waiter on a fresh install, through the screens: the manager enters the
// set-up by the pincode the install ships with and adds the waiter on the staff screen; the
// waiter, kept out of the working area until clocked in, clocks in on the start screen's pad
// with a receipt, shows on the board and logs in to the working area by the pincode pad.
#include <QCoreApplication>
#include <QTest>

#include "common/db/recordset.h"
#include "common/devices/spoolfiles.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "preferences/setupform.h"
#include "staff/clockin.h"
#include "staff/staffform.h"
#include "startup/splash.h"
#include "support/grid.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using dialogs::Answer;
using startup::splash;

class NewWaiterTest : public test::OrderEntryTest {
  protected:
    static void press(QAbstractButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        // The event loop's turn after the touch: the windows of screens it unloaded go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void type(QLineEdit* box, const QString& text) {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // The digits keyed on the start screen's pincode pad (its keys 1 to 9, then 0), and OK.
    static void keyPincode(splash& s, const QString& digits) {
        for (QChar d : digits) press(s.Command2[std::size_t(d == u'0' ? 9 : d.digitValue() - 1)]);
        EXPECT_EQ(s.passtext->text(), digits);
        press(s.okbutt);
    }
    // The members on the start screen's board once its clock has ticked.
    static QStringList board(splash& s) {
        s.Timer1_Timer();
        QStringList names;
        for (const auto& place : s.Label3)
            if (!place->isHidden()) names << place->text();
        return names;
    }
    static QStringList billSpool() {
        QStringList out;
        for (const devices::SpoolEntry& e : devices::readSpool("bill"))
            out << e.document.texts().join("|");
        return out;
    }
};

TEST_F(NewWaiterTest, TheManagerAddsAWaiterWhoClocksInAndLogsInToTheWorkingArea) {
    // --- The set-up, by the manager's pincode.
    splash& start = forms::instance<splash>();
    start.show();
    press(start.Command8);
    keyPincode(start, "8605");
    preferences::setupform& setup = forms::instance<preferences::setupform>();
    ASSERT_TRUE(setup.isActive());

    // --- The staff screen: the install's manager, and the new waiter recorded.
    press(setup.staffbutt);
    staff::staffform& staff = forms::instance<staff::staffform>();
    ASSERT_TRUE(staff.isActive());
    EXPECT_EQ(test::gridRows(*staff.staffgrid, 3, 1), QStringList{"Manager|****|4"});
    press(staff.Command2);
    type(staff.stafftext, "Wendy");
    type(staff.pintext, "2468");
    type(staff.accesstext, "1");
    type(staff.paytext, "11.50");
    QTest::mouseClick(staff.ncheck, Qt::LeftButton);
    dialogs_.answer(Answer::Yes);
    press(staff.recbutt);
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to record the Details of WENDY"});
    EXPECT_EQ(shared()
                  .scalar("SELECT group_concat(staffname || '|' || pincode || '|' || accesscode "
                          "|| '|' || ifnull(ratesalary, '') || '|' || ifnull(salary, ''), ', ') "
                          "FROM stafflist")
                  .toString(),
              "Manager|8605|4||, Wendy|2468|1|11.5|No");
    EXPECT_EQ(local().scalar("SELECT count(*) FROM stafflist").toInt(), 1);  // the local one
    press(staff.Command1);
    ASSERT_TRUE(setup.isActive());
    press(setup.Command3);
    EXPECT_EQ(boxes(), QStringList());
    splash& back = forms::instance<splash>();
    ASSERT_TRUE(back.isActive());

    // --- Not clocked in yet: the working area is closed to the waiter.
    press(back.Command1);
    const QString newShift =
        "THIS IS THE BEGINNING OF A NEW SHIFT\r============================\rPlease Count or "
        "Add the Float/Starting cash on the Cashdrawer Screen";
    EXPECT_EQ(boxes(), QStringList{newShift});
    keyPincode(back, "2468");
    EXPECT_EQ(boxes(), QStringList{"WENDY must be clocked in, before the Staffmember can access "
                                   "the POS Working Area\rThank you"});
    EXPECT_TRUE(back.isActive());

    // --- Clocked in on the pad: the time sheet, the receipt and the board.
    press(back.Command3);
    staff::clockin& pad = forms::instance<staff::clockin>();
    ASSERT_TRUE(pad.isActive());
    for (int key : {1, 3, 5, 7}) press(pad.pibutt[std::size_t(key)]);  // 2 4 6 8
    press(pad.okbutt);
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_FALSE(pad.isLoaded());
    EXPECT_EQ(shared()
                  .scalar("SELECT staffid || ' ' || staffname || ' ' || timein || ' ' || datein "
                          "FROM timesheet")
                  .toString(),
              "2468 Wendy 09:30 12/15/2026");
    EXPECT_EQ(billSpool(), QStringList{"CLOCK IN RECEIPT|----------------|Wendy|09:30|12/15/2026|"
                                       "----------------|" +
                                       QStringList(11, " ").join("|")});
    ASSERT_TRUE(back.isActive());
    EXPECT_EQ(board(back), QStringList{"Wendy"});

    // --- The working area, by the waiter's pincode.
    press(back.Command1);
    EXPECT_EQ(boxes(), QStringList{newShift});
    keyPincode(back, "2468");
    EXPECT_EQ(boxes(), QStringList());
    orderentry::enterceipt& working = forms::instance<orderentry::enterceipt>();
    EXPECT_TRUE(working.isActive());
    EXPECT_EQ(working.serverallowed->text(), "Wendy");
    EXPECT_EQ(working.staffpin->text(), "2468");
}

}  // namespace
}  // namespace tillora
