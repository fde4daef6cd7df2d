/*
 * Sells gift vouchers through the sale form opened from the order screen, and checks what each
 * attempt leaves in the shared database: the open voucher, its log row and its line on T1's bill.
 * A test first calls open(), which needs a table open with staff and guests set, then key() to
 * fill the boxes, then clicks Command1 to sell or Command2 to cancel. The boxes shown are
 * collected by the dialog double and must be taken before the next check of them. One test calls
 * the sale rule directly, to reach a clash that the form's own check would otherwise catch first.
 */
#include <QCoreApplication>
#include <QFocusEvent>

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "recording/rules/vouchers.h"
#include "recording/vouchform.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using orderentry::enterceipt;
using recording::vouchform;

// These texts are compared whole with the box shown, so spacing counts, such as the double space
// and the trailing blank in kNotNumeric.
const QString kNoStaff =
    "No Staff member with this pincode can be located, please check your pincode and try again";
const QString kNoId = "You must enter an ID for the Voucher";
const QString kNotNumeric = "Please use a  Numeric Gift Voucher ID ";
const QString kExists =
    "A Gift Voucher with this ID exists already, please check the ID and try again";
const QString kNoValue = "You must enter a dollar value for the Voucher";
// Also the answer to a negative value: -5 is out of range, while 0 counts as no value.
const QString kRange = "The Gift Voucher Value has to be less then $1000.00";

class VoucherSaleTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        local().execute("UPDATE security SET cldate = ?", {QDate(2026, 12, 1)});
        shared().execute("INSERT INTO tablenames (id, TableId) VALUES (0, 'T1')");
        shared().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Sam', 1234, '1')");
        // A fixed time lets the tests compare stored stamps exactly. A sale splits it over two
        // columns: the date at midnight, and the time of day on the base date 1899-12-30.
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(20, 15, 30)));
    }
    // The order screen with table T1 open, and the voucher form opened from it.
    vouchform& open() {
        enterceipt& s = forms::loaded<enterceipt>();
        s.serverallowed->setText("all");
        s.show();
        s.Command1_Click(0);
        // Served by Sam for two, as the waiter and guest pads leave it.
        s.setserver("Sam");
        s.setguests(2);
        s.vouchbutt->click();
        vouchform& v = forms::instance<vouchform>();
        EXPECT_TRUE(v.isActive());
        // The click returns while the form is still open, and the order window stays disabled
        // meanwhile. The tests of a sale and of Cancel check that it is enabled again.
        EXPECT_FALSE(s.window()->isEnabled());
        return v;
    }
    // setText moves no focus, so the value box is sent its FocusOut by hand; that is what turns
    // 12.5 into 12.50. sendEvent delivers at once, so the box holds its final text when key()
    // returns.
    static void key(vouchform& v, const QString& value, const QString& pincode, const QString& id) {
        v.vouchval->setText(value);
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(v.vouchval, &out);
        v.user->setText(pincode);
        v.vouchid->setText(id);
    }
    int count(const char* table) {
        // A table name can't be bound as a parameter, so it is put into the SQL text; callers pass
        // literals.
        return shared().scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
    }
    // One string per voucher line on T1's bill, in the order written, as name, price and origin:
    // "#Gift Voucher#0012|12.5|m". The price is printed without trailing zeros.
    QStringList voucherLines() {
        QStringList lines;
        db::Recordset r = db::Recordset::select(
            shared(),
            "SELECT itemname, itemsaleprice, origin FROM tablecontent WHERE TableId = 'T1' AND "
            "itemname LIKE '#Gift Voucher#%' ORDER BY rowid");
        for (; !r.eof(); r.moveNext())
            lines << r.text("itemname") + "|" + QString::number(r.number("itemsaleprice")) + "|" +
                         r.text("origin");
        return lines;
    }
    // The one box shown since the last call, and its icon.
    std::pair<QString, dialogs::Icon> box() {
        const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        EXPECT_EQ(shown.size(), 1);
        // EXPECT_EQ doesn't end the function, so an empty list has to return here before shown[0]
        // is read.
        if (shown.isEmpty()) return {};
        return {shown[0].box.text, shown[0].box.icon};
    }
};

TEST_F(VoucherSaleTest, ASaleRecordsTheOpenVoucherLogsItAndPutsItsValueOnTheBill) {
    vouchform& v = open();
    key(v, "12.5", "1234", "0012");
    EXPECT_EQ(v.vouchval->text(), "12.50");
    EXPECT_EQ(v.user->echoMode(), QLineEdit::Password);
    v.Command1->click();
    EXPECT_EQ(boxes(), QStringList());

    db::Recordset open = db::Recordset::table(shared(), "unredvoucher");
    ASSERT_EQ(open.recordCount(), 1);
    // The open voucher is keyed by number, so 0012 is stored as 12. The log and the bill line keep
    // the id as typed, with its zeros.
    EXPECT_EQ(open.integer("voucherid"), 12);
    EXPECT_DOUBLE_EQ(open.number("vouchervalue"), 12.5);
    EXPECT_EQ(open.text("voucherdate"), "2026-12-15 00:00:00");
    EXPECT_EQ(open.text("vouchertime"), "1899-12-30 20:15:30");
    EXPECT_EQ(open.text("voucherstaff"), "Sam");
    db::Recordset log = db::Recordset::table(shared(), "voucherlog");
    ASSERT_EQ(log.recordCount(), 1);
    EXPECT_EQ(log.text("voucherid"), "0012");
    EXPECT_EQ(log.text("comment"), "Issued");
    EXPECT_DOUBLE_EQ(log.number("voucherval"), 12.5);
    EXPECT_EQ(log.text("voucherstaff"), "Sam");
    EXPECT_EQ(log.text("voucherdate"), "2026-12-15 00:00:00");
    EXPECT_EQ(log.text("vouchertime"), "1899-12-30 20:15:30");
    // Vouchers belong to all workstations, so nothing of the sale may land in the local database.
    EXPECT_EQ(local().scalar("SELECT count(*) FROM unredvoucher").toInt(), 0);
    EXPECT_EQ(local().scalar("SELECT count(*) FROM voucherlog").toInt(), 0);

    EXPECT_EQ(voucherLines(), QStringList{"#Gift Voucher#0012|12.5|m"});
    // The form is hidden, empty, still loaded; the order screen takes orders again.
    EXPECT_TRUE(v.isLoaded());
    EXPECT_FALSE(v.isVisible());
    for (QLineEdit* b : {v.vouchval.data(), v.user.data(), v.vouchid.data()})
        EXPECT_TRUE(b->text().isEmpty());
    EXPECT_TRUE(forms::instance<enterceipt>().window()->isEnabled());

    // Another sale under an id of 32 bits and more, at the edges of the value.
    forms::instance<enterceipt>().vouchbutt->click();
    // The blanks around the pincode and the id are dropped: the bill line below reads 4294967296
    // without them.
    key(v, "999.99", " 1234 ", " 4294967296 ");
    v.Command1->click();
    forms::instance<enterceipt>().vouchbutt->click();
    // One cent is the least value that sells, and fifteen digits the longest id; sixteen are
    // refused in the next test.
    key(v, ".01", "1234", "999999999999999");
    v.Command1->click();
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(shared()
                  .scalar("SELECT vouchervalue FROM unredvoucher WHERE voucherid = ?",
                          {qlonglong(4294967296)})
                  .toDouble(),
              999.99);
    EXPECT_EQ(voucherLines(),
              (QStringList{"#Gift Voucher#0012|12.5|m", "#Gift Voucher#4294967296|999.99|m",
                           "#Gift Voucher#999999999999999|0.01|m"}));
}

TEST_F(VoucherSaleTest, ARefusalTellsWhyKeepsTheEntriesAndWritesNothing) {
    // This open voucher makes both 70001 and 0070001 clash, since ids are compared as numbers. It
    // is also the one row counted at the end.
    shared().execute("INSERT INTO unredvoucher (voucherid, vouchervalue) VALUES (70001, 25)");
    struct Case {
        const char* value;
        const char* pincode;
        const char* id;
        QString message;
        dialogs::Icon icon;
    };
    const auto critical = dialogs::Icon::Critical;
    // The id is checked before the value: "abc" with no id is told as a missing id. Values are
    // judged in whole cents, so 0.004 is 0.00 and counts as none, and 999.995 is 1000.00 and out
    // of range.
    const Case cases[] = {
        // The pincode first, whatever else is wrong.
        {"25", "9999", "12", kNoStaff, critical},
        {"", "", "", kNoStaff, critical},
        {"25", "12a4", "12", kNoStaff, critical},
        {"25", "1234 OR 1=1", "12", kNoStaff, critical},
        {"abc", "1234", "", kNoId, critical},
        {"25", "1234", "   ", kNoId, critical},
        {"25", "1234", "12a", kNotNumeric, critical},
        {"25", "1234", "-5", kNotNumeric, critical},
        {"25", "1234", "1.5", kNotNumeric, critical},
        {"25", "1234", "1e3", kNotNumeric, critical},
        {"25", "1234", "12' OR '1'='1", kNotNumeric, critical},
        {"25", "1234", "1234567890123456", kNotNumeric, critical},
        {"25", "1234", "1234567890123456789", kNotNumeric, critical},
        {"25", "1234", "12\t", kNotNumeric, critical},
        {"25", "1234", "+12", kNotNumeric, critical},
        {"25", "1234", "70001", kExists, dialogs::Icon::Information},
        {"25", "1234", "0070001", kExists, dialogs::Icon::Information},
        {"", "1234", "12", kNoValue, critical},
        {"0", "1234", "12", kNoValue, critical},
        {"0.004", "1234", "12", kNoValue, critical},
        {"abc", "1234", "12", kNoValue, critical},
        {"12,50", "1234", "12", kNoValue, critical},
        {"$12", "1234", "12", kNoValue, critical},
        {"25\t", "1234", "12", kNoValue, critical},
        {"1e1", "1234", "12", kNoValue, critical},
        {"1000", "1234", "12", kRange, critical},
        {"999.995", "1234", "12", kRange, critical},
        {"-5", "1234", "12", kRange, critical},
    };
    // Opened once for all cases: a refusal leaves the form up, and key() overwrites the boxes for
    // the next one.
    vouchform& v = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " / " + c.pincode + " / " + c.id);
        key(v, c.value, c.pincode, c.id);
        // Read after key(), because leaving the box may have reformatted the value; the refusal
        // must keep what was on screen, not what the case typed.
        const QString shown = v.vouchval->text();
        v.Command1->click();
        const auto [text, icon] = box();
        EXPECT_EQ(text, c.message);
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(v.vouchval->text(), shown);
        EXPECT_EQ(v.user->text(), c.pincode);
        EXPECT_EQ(v.vouchid->text(), c.id);
        EXPECT_TRUE(v.isVisible());
        EXPECT_FALSE(forms::instance<enterceipt>().window()->isEnabled());
    }
    EXPECT_EQ(count("unredvoucher"), 1);
    EXPECT_EQ(count("voucherlog"), 0);
    EXPECT_TRUE(voucherLines().isEmpty());
}

// An id has to be unique among open vouchers only. The log is not consulted, so it can hold the
// same id for two vouchers sold one after the other.
TEST_F(VoucherSaleTest, AnIdUsedUpMaySellAgainAndTheLogKeepsBothVouchers) {
    vouchform& v = open();
    key(v, "20", "1234", "55");
    v.Command1->click();
    // Used up at a payment: the open voucher goes, its log stays.
    shared().execute("DELETE FROM unredvoucher");
    forms::instance<enterceipt>().vouchbutt->click();
    key(v, "30", "1234", "55");
    v.Command1->click();
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(shared().scalar("SELECT vouchervalue FROM unredvoucher").toDouble(), 30);
    EXPECT_EQ(shared()
                  .scalar("SELECT group_concat(voucherval) FROM voucherlog WHERE voucherid = "
                          "'55'")
                  .toString(),
              "20.0,30.0");
}

TEST_F(VoucherSaleTest, CancelWritesNothingAndGivesTheOrderScreenBack) {
    vouchform& v = open();
    key(v, "25", "1234", "12");
    v.Command2->click();
    // Cancel unloads the form, whereas a completed sale only hides it.
    EXPECT_FALSE(v.isLoaded());
    EXPECT_TRUE(forms::instance<enterceipt>().window()->isEnabled());
    EXPECT_EQ(count("unredvoucher"), 0);
    EXPECT_EQ(count("voucherlog"), 0);
    EXPECT_TRUE(voucherLines().isEmpty());
}

TEST_F(VoucherSaleTest, TheTwoRowsOfASaleAreWrittenTogetherOrNotAtAll) {
    // Another workstation records the same id between the check and this sale's write: the
    // unique id refuses this one, and its log row goes with it.
    db::Database db = shared();
    // The trigger fires on the sale's log row, which is written first, and puts id 12 among the
    // open vouchers just before the sale's own insert of 12, which then breaks the unique id.
    db.execute(
        "CREATE TRIGGER othertill AFTER INSERT ON voucherlog BEGIN INSERT INTO unredvoucher "
        "(voucherid, vouchervalue) VALUES (CAST(NEW.voucherid AS INTEGER), 5); END");
    // Called without the form, with pincode, id, value and time. The check for an existing id
    // passes, as no voucher 12 is open yet.
    const recording::SaleResult clash =
        recording::sellvoucher(db, {"1234", "12", "25.00", clock::now()});
    EXPECT_EQ(clash.outcome, recording::SaleResult::Outcome::IdExists);
    // The trigger's row was written inside the sale's transaction, so the rollback removes it too
    // and the count is 0, not 1.
    EXPECT_EQ(count("unredvoucher"), 0);
    EXPECT_EQ(count("voucherlog"), 0);
    EXPECT_FALSE(db.inTransaction());

    // A write the database refuses: told as a failure, nothing of the sale kept, the entries
    // still there for another try.
    db.execute("DROP TRIGGER othertill");
    // RAISE(FAIL) stops the insert but leaves the transaction and earlier writes in place. The log
    // row therefore disappears only if the sale itself rolls back.
    db.execute(
        "CREATE TRIGGER broken BEFORE INSERT ON unredvoucher BEGIN SELECT RAISE(FAIL, 'disk'); "
        "END");
    vouchform& v = open();
    key(v, "25", "1234", "12");
    v.Command1->click();
    const auto [text, icon] = box();
    // Only the start is compared, as the database's own reason follows it.
    EXPECT_TRUE(
        text.startsWith("Tillora was unable to complete the task due to the following "
                        "reason:\r"))
        << text.toStdString();
    EXPECT_EQ(icon, dialogs::Icon::Critical);
    EXPECT_EQ(count("voucherlog"), 0);
    EXPECT_EQ(v.vouchid->text(), "12");
    EXPECT_TRUE(voucherLines().isEmpty());
}

}  // namespace
}  // namespace tillora
