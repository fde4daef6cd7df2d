// The waiter's pincode pad: the waiter of the bill on the order entry screen by pincode, with
// the clock-in check and the bill number; a manager's pincode for the table plan designer.
#include <QTest>

#include "tables/padform.h"
#include "tables/seltable.h"
#include "tables/tables.h"
#include "tables/tablestest.h"

namespace tillora {
namespace {

using dialogs::Icon;
using orderentry::enterceipt;
using tables::padform;

const QString kInvalid = QStringLiteral("The Pincode you have entered is invalid");
const QString kClockIn = QStringLiteral("You must Clock in first, Thank you");
const QString kRule = QString(27, u'=');

class PadFormTest : public test::TablesTest {
  protected:
    void SetUp() override {
        test::TablesTest::SetUp();
        // Sam is clocked in, Bea's open row was never clocked in, Kim has no row.
        for (const auto& [name, pin, code] :
             {std::tuple{"Sam", 12, "2"}, {"Bea", 34, "2"}, {"Kim", 56, "3"}})
            shared().execute(
                "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES (?, ?, ?)",
                {name, pin, code});
        shared().execute(
            "INSERT INTO timesheet (staffid, staffname, datein, dateout) VALUES "
            "(12, 'Sam', '12/15/2026', '0'), (34, 'Bea', '0', '0'), (56, 'Kim', '12/1/2026', "
            "'12/1/2026')");
        clocking(true, false);
    }
    // The clocking settings, as the order entry screen reads them when it loads.
    void clocking(bool on, bool automatic) {
        shared().execute("UPDATE setup SET Nodes = ?, autoclock = ?", {on ? 0 : 1, automatic});
        forms::destroyAll();
        screen().serverallowed->setText("all");
    }
    // T1 open on the order entry screen without a waiter; its bill as yet without a number.
    enterceipt& table() {
        enterceipt& s = screen();
        s.Command1_Click(0);
        s.setguests(2);
        s.setbillno(QString());
        return s;
    }
    static padform& pad(const QString& mode) {
        padform& p = forms::loaded<padform>();
        p.ortext->setText(mode);
        p.show();
        return p;
    }
    static void key(padform& p, const QString& digits) {
        for (const QChar d : digits) p.Command1[d.digitValue()]->click();
    }
    static void ok(padform& p) { p.Command1[10]->click(); }
    QString stored() {
        return shared()
            .scalar(
                "SELECT group_concat(TableId || '/' || ServerName || '/' || billno) FROM tables")
            .toString();
    }
    int periods() { return shared().scalar("SELECT count(*) FROM timesheet").toInt(); }
};

TEST_F(PadFormTest, TheKeypadTypesSixDigitsAtMostAndShowsThemAsHashes) {
    padform& p = pad("service");
    key(p, "1111111");
    EXPECT_EQ(p.hand->text(), "111111");
    EXPECT_EQ(p.hand->displayText(), "######");
    EXPECT_EQ(p.window()->focusWidget(), p.hand);
    p.Command1[11]->click();  // Clear
    EXPECT_EQ(p.hand->text(), "");
    // Typed keys go to the end of the entry, wherever the caret stood.
    QTest::keyClicks(p.hand, "12");
    p.hand->setCursorPosition(0);
    QTest::keyClicks(p.hand, "34567");
    EXPECT_EQ(p.hand->text(), "123456");
}

TEST_F(PadFormTest, AnEmptyEntryChangesNothingAndKeepsThePadOpen) {
    table();
    for (const char* entry : {"", "   "}) {
        padform& p = pad("service");
        p.hand->setText(entry);
        ok(p);
        emit p.hand->returnPressed();
        EXPECT_TRUE(p.isVisible());
        EXPECT_TRUE(boxes().isEmpty());
    }
    EXPECT_EQ(stored(), "");
}

TEST_F(PadFormTest, AClockedInWaiterTakesTheBillWhichGetsTheNextNumber) {
    enterceipt& s = table();
    s.qtyguest_Click();  // the guest keys are open
    padform& p = pad("service");
    key(p, "0012");
    ok(p);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(s.service->text(), "Sam");
    EXPECT_EQ(s.globpin, 0);  // a clocked-in waiter's pincode is not handed over
    EXPECT_EQ(s.billno->text(), "43");
    EXPECT_EQ(counter(), 43);
    EXPECT_EQ(stored(), "T1/Sam/43");
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(p.hand->text(), "");
    for (auto& k : s.numkeys) EXPECT_TRUE(k->isHidden());

    // A bill that has its number keeps it and is saved with its new waiter.
    shared().execute("UPDATE timesheet SET datein = '12/15/2026' WHERE staffname = 'Bea'");
    padform& again = pad("service");
    key(again, "34");
    emit again.hand->returnPressed();  // Enter confirms as OK does
    EXPECT_EQ(counter(), 43);
    EXPECT_EQ(stored(), "T1/Bea/43");
}

TEST_F(PadFormTest, AManagerNeedsNoClockInAndTheOrderScreenComesToTheFront) {
    enterceipt& s = table();
    padform& p = pad("service");
    key(p, "8605");
    ok(p);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(s.globpin, 8605);
    EXPECT_EQ(s.service->text(), "Manager");
    EXPECT_EQ(stored(), "T1/Manager/43");
    EXPECT_TRUE(s.isActive());
    EXPECT_FALSE(p.isVisible());
}

TEST_F(PadFormTest, AWaiterWithoutAClockInIsTakenAsTheClockingSettingsSay) {
    struct Case {
        bool clocking;
        bool automatic;
        QString refusal;  // empty: Kim takes the bill
        int periods;      // time-sheet rows afterwards
    } cases[] = {
        {true, false, kClockIn + " - or have entered an incorrect Pincode", 3},
        {false, false, "", 3},
        {true, true, "", 4},  // clocked in by the order screen under Kim's own pincode
    };
    for (const Case& c : cases) {
        shared().execute("DELETE FROM tables");
        shared().execute("DELETE FROM timesheet WHERE rowid > 3");
        clocking(c.clocking, c.automatic);
        enterceipt& s = table();
        padform& p = pad("service");
        key(p, "56");
        ok(p);
        EXPECT_EQ(boxes(), c.refusal.isEmpty() ? QStringList() : QStringList({c.refusal}));
        EXPECT_EQ(s.service->text(), c.refusal.isEmpty() ? "Kim" : "") << c.clocking;
        EXPECT_EQ(periods(), c.periods) << c.clocking << c.automatic;
        EXPECT_FALSE(p.isVisible());
        EXPECT_EQ(p.hand->text(), "");
    }
    EXPECT_EQ(shared().scalar("SELECT staffid FROM timesheet WHERE rowid = 4").toInt(), 56);
}

TEST_F(PadFormTest, ARefusedPincodeChangesNoRecord) {
    enterceipt& s = table();
    // A waiter whose open row was never clocked in.
    padform& p = pad("service");
    key(p, "34");
    ok(p);
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, Icon::Critical);
    EXPECT_EQ(boxes(), QStringList({kClockIn}));
    EXPECT_FALSE(p.isVisible());
    // A pincode of nobody, or no pincode at all: the entry stays and so does the pad.
    for (const char* entry : {"99", "12a", "1-2", "1234567890123456"}) {
        padform& q = pad("service");
        q.hand->setMaxLength(20);
        q.hand->setText(entry);
        ok(q);
        EXPECT_EQ(boxes(), QStringList({kInvalid})) << entry;
        EXPECT_TRUE(q.isVisible());
        EXPECT_EQ(q.hand->text(), entry);
    }
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(s.service->text(), "");
    EXPECT_EQ(counter(), 42);
}

TEST_F(PadFormTest, TheTablesModeAdmitsAManagerToTheDesigner) {
    tables::seltable& plan = forms::loaded<tables::seltable>();
    plan.show();
    plan.window()->setEnabled(false);  // the plan's "Table Setup" disables the plan
    padform& p = pad("tables");
    key(p, "56");
    emit p.hand->returnPressed();  // Enter does nothing in this mode
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(p.hand->text(), "56");
    ok(p);
    EXPECT_EQ(boxes(), QStringList({"Message\r" + kRule +
                                    "\rYou are not authorised to alter the Table Plan Setup"}));
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.hand->text(), "");
    key(p, "99");
    ok(p);
    EXPECT_EQ(boxes(), QStringList({"Message\r" + kRule + "\r" + kInvalid}));
    EXPECT_TRUE(p.isVisible());
    EXPECT_FALSE(forms::instance<tables::tables>().isVisible());

    key(p, "8605");
    ok(p);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(forms::instance<tables::tables>().isVisible());
    EXPECT_FALSE(p.isVisible());
    EXPECT_TRUE(plan.window()->isEnabled());
}

TEST_F(PadFormTest, CancelBringsThePlanToTheFrontAndSavesNothing) {
    enterceipt& s = table();
    s.show();
    padform& p = pad("service");
    key(p, "12");
    p.canbutt->click();
    EXPECT_FALSE(p.isLoaded());
    EXPECT_TRUE(forms::instance<tables::seltable>().isActive());
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(s.service->text(), "");

    tables::seltable& plan = forms::instance<tables::seltable>();
    plan.window()->setEnabled(false);
    pad("tables").canbutt->click();
    EXPECT_TRUE(plan.window()->isEnabled());
    EXPECT_TRUE(plan.isVisible());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(PadFormTest, ADatabaseFailureIsShownByItsDescriptionAndEndsTheConfirmation) {
    enterceipt& s = table();
    shared().execute("DROP TABLE timesheet");
    padform& p = pad("service");
    key(p, "12");
    ok(p);
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, Icon::None);
    EXPECT_TRUE(dialogs_.shown()[0].box.text.contains("timesheet"));
    dialogs_.take();
    EXPECT_EQ(s.service->text(), "");
    EXPECT_EQ(stored(), "");
}

}  // namespace
}  // namespace tillora
