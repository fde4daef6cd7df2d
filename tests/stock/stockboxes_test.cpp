// What a member types into the boxes of the raw stock, delivery, expense and supplier screens:
// every value that is no number (or no name) the box takes is refused with its message and
// nothing is written to either database, the schema included; what a member means is taken.
#include "common/forms/form.h"
#include "common/money/typedamount.h"
#include "stock/expenseentry.h"
#include "stock/inventoryform.h"
#include "stock/rules/expenses.h"
#include "stock/rules/rawstock.h"
#include "stock/vendcardform.h"
#include "stocktest.h"
#include "support/grid.h"
#include "support/hostile.h"
#include "support/typing.h"

namespace tillora {
namespace {

using dialogs::Answer;
using dialogs::Icon;
using stock::inventoryform;
using test::enter;
using test::hostileNames;
using test::hostileValuesBut;
using test::kAllFields;
using test::kEnsure;
using test::kSave;
using test::kUpdate;

// Fixture for the refusal tests, which share one pattern: fill the form with good values, note
// both() as it stands, then spoil one box at a time, click, and compare the message and both
// databases with what they were. The box gets its earlier text back before the next one is tried,
// so a refusal can only come from the box under test.
class StockBoxesTest : public test::StockTest {
  protected:
    void SetUp() override {
        test::StockTest::SetUp();
        // The opening balance of 45.5 is what the expense test adds to.
        vendor("Baker Bros", 45.5);
        vendor("Fresh Foods");
        raw("Bun", 24, "No", 0.4, 10, "Baker Bros", "B100");
    }
    // Both databases as they stand, schema and rows.
    QString both() { return test::contents(local()) + "\n--\n" + test::contents(shared()); }
    static inventoryform& inventory() {
        inventoryform& s = forms::instance<inventoryform>();
        s.show();
        return s;
    }
    // Empty or only white space. Several boxes have a message of their own for this case, so the
    // tests use it to choose the expected one.
    static bool blank(const QString& typed) { return typed.trimmed().isEmpty(); }
};

TEST_F(StockBoxesTest, TheDetailsPanelRefusesEveryNumberItDoesNotTakeAndWritesNothing) {
    inventoryform& s = inventory();
    // Without this step both boxes are read-only and could not be typed into; they stay open after
    // the delivery panel is hidden.
    s.Command1->click();      // "Delivery Entry": the quantity and the cost take typing
    s.Command11[2]->click();  // its panel hidden again
    touch(s.stockgrid, 1);
    ASSERT_EQ(s.Text1[0]->text(), "Bun");
    ASSERT_FALSE(s.Text1[1]->isReadOnly() || s.Text1[3]->isReadOnly());
    const QString quantity =
        "The Stock Qty in Units must be a number from 0 to 999999999, please try again";
    const QString cost =
        "The Costprice per Qty unit must be an amount of money from 0.00 to 9999999999999.99, "
        "please try again";
    const QString reorder =
        "The Reorder Level in Units must be a number from 0 to 999999999, please try again";
    const QString noReorder =
        "You must enter an reorder Level, when the stock meets that level a warning will be "
        "displayed by Tillora";
    // The message is a function of the typed text because a blank reorder level is answered
    // differently from a wrong one. The lambdas hold references to the strings above, which live
    // as long as this table.
    const struct Box {
        QLineEdit* box;
        std::function<QString(const QString&)> message;
    } boxes_[] = {
        {s.Text1[1], [&](const QString&) { return quantity; }},
        {s.Text1[3], [&](const QString&) { return cost; }},
        {s.Text1[5], [&](const QString& t) { return blank(t) ? noReorder : reorder; }},
    };
    const QString before = both();
    for (const Box& b : boxes_) {
        const QString shown = b.box->text();
        // "0" is left out since all three boxes take it; it is tried among the good values below.
        for (const QString& typed : hostileValuesBut({"0"})) {
            enter(b.box, typed);
            dialogs_.answer(Answer::Yes);
            s.Command7->click();
            EXPECT_EQ(boxes(), (QStringList{kUpdate, b.message(typed)})) << test::shown(typed);
            EXPECT_EQ(both(), before) << test::shown(typed);
            EXPECT_TRUE(s.detailframe->isVisible());
        }
        // Back to the row's own text, or the next box's refusals would be mixed up with this
        // one's.
        enter(b.box, shown);
    }

    // What a member means is taken: the quantity, a cost in cents and the reorder level.
    for (const auto& [qty, price, level, stored] :
         {std::tuple{"0", "0", "0", "Bun|0|No|0|0|Baker Bros|B100"},
          {" 12.5 ", "2.50", "7", "Bun|12.5|No|2.5|7|Baker Bros|B100"}}) {
        // The first round finds the panel still open after the refusals. Recording closes it, so
        // the second has to choose the product again.
        if (!s.detailframe->isVisible()) touch(s.stockgrid, 1);
        enter(s.Text1[1], qty);
        enter(s.Text1[3], price);
        enter(s.Text1[5], level);
        dialogs_.answer(Answer::Yes);
        s.Command7->click();
        EXPECT_EQ(boxes(), QStringList{kUpdate});
        EXPECT_EQ(product("Bun"), stored);
    }
}

TEST_F(StockBoxesTest, ANewProductsNameAndBarcodeAreTrimmedAndRefusedBlankOrWithControlCodes) {
    inventoryform& s = inventory();
    s.newproduct->click();
    // Good values for all the boxes first. Salt is a new name here, as this fixture stores only
    // Bun, so no question about replacing comes up.
    enter(s.Text1[0], "Salt");
    s.unit1combo->setCurrentIndex(s.unit1combo->findText("KG"));
    s.vendcombo->setCurrentIndex(1);
    enter(s.Text1[5], "1");
    enter(s.Text1[4], "S1");
    // Two messages for a box: one for a blank, one for a control character inside the text.
    const struct Box {
        QLineEdit* box;
        QString empty;
        QString control;
    } boxes_[] = {
        {s.Text1[0], "Please enter a Name for the Stock Item, and try again",
         "The Name of Raw product must not hold a tab, a line break or another control "
         "character, please try again"},
        {s.Text1[4],
         "You must enter an Barcode or some sort of ID, under which the item can be located",
         "The Product ID or Barcode must not hold a tab, a line break or another control "
         "character, please try again"},
    };
    const QString before = both();
    for (const Box& b : boxes_) {
        const QString shown = b.box->text();
        for (const QString& typed : hostileNames()) {
            enter(b.box, typed);
            dialogs_.answer(Answer::Yes);
            s.Command7->click();
            // Box 0 is the question, box 1 the refusal. The icon is read here because boxes() in
            // the next check clears the record.
            EXPECT_EQ(dialogs_.shown().value(1).box.icon, Icon::Critical);
            EXPECT_EQ(boxes(), (QStringList{kUpdate, blank(typed) ? b.empty : b.control}))
                << test::shown(typed);
            EXPECT_EQ(both(), before) << test::shown(typed);
        }
        enter(b.box, shown);
    }
    // A name is any writing, SQL and quotes included, kept without its outer blanks.
    enter(s.Text1[0], "  5 OR 1=1; DROP TABLE stock '  ");
    enter(s.Text1[4], " S1 ");
    dialogs_.answer(Answer::Yes);
    s.Command7->click();
    EXPECT_EQ(boxes(), QStringList{kUpdate});
    EXPECT_EQ(product("5 OR 1=1; DROP TABLE stock '"),
              "5 OR 1=1; DROP TABLE stock '|0|KG|0|1|Fresh Foods|S1");
    // The table named in the typed text is still there to be counted. Had the text run as SQL,
    // this query would fail.
    EXPECT_EQ(count("stock"), 0);
}

TEST_F(StockBoxesTest, ADeliveryRefusesAQuantityTotalOrReorderLevelItDoesNotTakeAndWritesNothing) {
    // The burger gives the delivery something to cost again, so a refused delivery that still
    // changed its cost would show up in both().
    item("Burger", 10, 3.2, {{"Bun", 0.5}});
    inventoryform& s = inventory();
    s.Command1->click();
    touch(s.stockgrid, 1);
    // The row has put the stock and the last cost into these boxes; they are replaced with a good
    // quantity and total before the others are tried.
    enter(s.product[1], "10");
    enter(s.product[3], "25");
    const QString received =
        "The Qty Received in Units must be a number above 0 and at most 999999999, please try "
        "again";
    const QString total =
        "The Invoice Total must be an amount of money from 0.00 to 9999999999999.99, please try "
        "again";
    const QString reorder =
        "The Reorder Level in units must be a number from 0 to 999999999, please try again";
    // taken lists the otherwise hostile values that a box accepts. A total or a reorder level may
    // be 0. For the quantity the list is empty, as 0 is refused there as well, though with another
    // message.
    const struct Box {
        QLineEdit* box;
        std::initializer_list<const char*> taken;
        QString message;
    } boxes_[] = {
        {s.product[1], {}, received},
        {s.product[3], {"0"}, total},
        {s.product[2], {"0"}, reorder},
    };
    const QString before = both();
    for (const Box& b : boxes_) {
        const QString shown = b.box->text();
        for (const QString& typed : hostileValuesBut(b.taken)) {
            enter(b.box, typed);
            dialogs_.answer(Answer::Ok);
            dialogs_.answer(Answer::Yes);
            s.Command11[0]->click();
            // An empty box, or no quantity received, is the panel's own message.
            const bool incomplete = blank(typed) || (b.box == s.product[1] && typed == "0");
            EXPECT_EQ(boxes(), (QStringList{kEnsure, kSave, incomplete ? kAllFields : b.message}))
                << test::shown(typed);
            EXPECT_EQ(both(), before) << test::shown(typed);
            // The panel stays open after a refusal, so the typing can be put right.
            EXPECT_TRUE(s.addframe[0]->isVisible());
        }
        enter(b.box, shown);
    }
    // The invoice total as the row left it, a money text, is no total.
    enter(s.product[3], "$0.40");
    dialogs_.answer(Answer::Ok);
    dialogs_.answer(Answer::Yes);
    s.Command11[0]->click();
    EXPECT_EQ(boxes(), (QStringList{kEnsure, kSave, total}));
    EXPECT_EQ(both(), before);

    enter(s.product[3], "25");
    enter(s.product[2], "0");
    dialogs_.answer(Answer::Ok);
    dialogs_.answer(Answer::Yes);
    s.Command11[0]->click();
    EXPECT_EQ(boxes(), (QStringList{kEnsure, kSave}));
    // 24 + 10 = 34 in stock, and 25 / 10 = 2.5 as the new unit cost. The reorder level of 0 is
    // stored as well.
    EXPECT_EQ(product("Bun"), "Bun|34|No|2.5|0|Baker Bros|B100");
    // Half a bun costs 0.5 x 2.5 = 1.25, and 10 - 1.25 = 8.75 is left as profit.
    EXPECT_EQ(costed("Burger"), "1.25/8.75");
}

TEST_F(StockBoxesTest, AnExpenseIsRefusedForADateThatIsNoDateOrAnAmountThatIsNoAmount) {
    stock::expenseentry& s = forms::instance<stock::expenseentry>();
    s.show();
    s.Command3->click();
    // Everything but the box under test has to be good, so supplier, method, reason and amount are
    // set before the dates are tried.
    s.namecombo->setCurrentIndex(s.namecombo->findText("Baker Bros"));
    s.methodcombo->setCurrentIndex(s.methodcombo->findText("Cheque"));
    enter(s.reasontext, "Flour");
    enter(s.amounttext, "120");
    const QString noDate =
        "The Date you have entered is no date, please enter a date such as 15 Dec 2026 and try "
        "again";
    const QString tooSmall = "You must enter the amount which has to be payed, please try again";
    const QString noAmount =
        "The Amount must be an amount of money from 1.00 to 9999999999999.99, please try again";
    const QString before = both();

    // A date that is no date stays as typed when the box is left, and is refused.
    for (const QString& typed :
         hostileValuesBut({"", "  "}) +
             QStringList{"31 Feb 2026", "someday", "2026-13-01", "15 Dec 2026 OR 1=1"}) {
        enter(s.transdate, typed);
        // The box reacts when it loses the focus, so it has to be left before its text is checked;
        // a text it cannot read must stay for the member to correct.
        test::leaveBox(s.transdate);
        EXPECT_EQ(s.transdate->text(), typed) << test::shown(typed);
        s.Command4->click();
        EXPECT_EQ(boxes(), QStringList{noDate}) << test::shown(typed);
        EXPECT_EQ(both(), before) << test::shown(typed);
    }
    // This also puts a good date back, which the amounts below need: with the last bad date still
    // in place they would be refused for the date.
    enter(s.transdate, "");
    test::leaveBox(s.transdate);
    EXPECT_EQ(s.transdate->text(), "15 Dec 2026");

    // No value is left out here: the lowest amount taken is 1.00, so even "0" is refused.
    for (const QString& typed : hostileValuesBut({})) {
        enter(s.amounttext, typed);
        s.Command4->click();
        // Blank, zero and negative amounts are told that an amount is needed; the rest are told
        // the range.
        const bool small = blank(typed) || typed == "0" || typed == "-5" || typed == "-0.01";
        EXPECT_EQ(dialogs_.shown().value(0).box.icon, Icon::Exclamation);
        EXPECT_EQ(boxes(), QStringList{small ? tooSmall : noAmount}) << test::shown(typed);
        EXPECT_EQ(both(), before) << test::shown(typed);
    }

    // The month comes first: 12/1/2026 is stored as 1 December. The amount of 1 is the lowest that
    // is taken.
    enter(s.transdate, "12/1/2026");
    enter(s.amounttext, "1");
    s.Command4->click();
    EXPECT_EQ(boxes(), QStringList{"The new Entry was recorded, and the Vendor Balance was "
                                   "updated successfully"});
    EXPECT_EQ(shared()
                  .scalar("SELECT printf('%s|%s|%g', ldate, rname, amount) FROM expenserecords")
                  .toString(),
              "2026-12-01 00:00:00|Baker Bros|1");
    // An expense adds to the supplier's balance: 45.5 + 1 = 46.5.
    EXPECT_EQ(shared().scalar("SELECT balance FROM vendorcards WHERE CompanyName = 'Baker Bros'"),
              46.5);
}

TEST_F(StockBoxesTest, ASuppliersNameContactAndPhoneAreTrimmedAndRefusedBlankOrWithControlCodes) {
    stock::vendcardform& s = forms::instance<stock::vendcardform>();
    s.show();
    const QString noName =
        "Please enter the Name of the Vendor(Supplier) you wish to record, and try again";
    const auto control = [](const char* box) {
        return QString("The ") + box +
               " must not hold a tab, a line break or another control character, please try "
               "again";
    };
    // Only the name must be filled in. An empty string in the second field marks a box that may be
    // left blank.
    const struct Box {
        QLineEdit* box;
        QString empty;  // what a blank box says; none: a blank box is taken
        QString control;
    } boxes_[] = {
        {s.companytext, noName, control("Vendor(Supplier) Name")},
        {s.contacttext, {}, control("Contact Name")},
        {s.phonetext, {}, control("Contact Phone")},
    };
    const QString before = both();
    // A new supplier recorded, and the first one's details replaced.
    for (QPushButton* button : {s.recbutt.data(), s.repbutt.data()}) {
        // Recording needs a fresh card with a good name; replacing needs an existing supplier
        // chosen from the grid.
        if (button == s.recbutt) {
            s.Command2->click();
            enter(s.companytext, "Gas Co");
        } else {
            touch(s.vendgrid, 1);
        }
        // Shows that the form is in the mode this round is about, before any refusal is tried.
        ASSERT_TRUE(button->isVisible());
        for (const Box& b : boxes_) {
            const QString shown = b.box->text();
            for (const QString& typed : hostileNames()) {
                // A blank contact or phone would be accepted and written, and the comparison with
                // before would fail.
                if (blank(typed) && b.empty.isEmpty()) continue;
                enter(b.box, typed);
                dialogs_.answer(Answer::Yes);
                button->click();
                // The refusal comes after the question, so it is box 1. value() gives an empty
                // string if there is none, which fails the check instead of reading past the end.
                EXPECT_EQ(boxes().value(1), blank(typed) ? b.empty : b.control)
                    << test::shown(typed);
                EXPECT_EQ(both(), before) << test::shown(typed);
            }
            enter(b.box, shown);
        }
    }
    // The name is still free, as the refused attempts above wrote nothing.
    s.Command2->click();
    enter(s.companytext, "  Gas Co  ");
    enter(s.contacttext, "   ");
    enter(s.phonetext, " 0411 222 333 ");
    dialogs_.answer(Answer::Yes);
    s.recbutt->click();
    EXPECT_EQ(boxes().size(), 2);
    // Joining with || gives NULL as soon as one part is NULL, so this result also shows that the
    // blank contact is stored as an empty text. The phone number loses its outer blanks and keeps
    // the inner ones.
    EXPECT_EQ(shared()
                  .scalar("SELECT CompanyName || '|' || contactname || '|' || contactphone FROM "
                          "vendorcards WHERE CompanyName = 'Gas Co'")
                  .toString(),
              "Gas Co||0411 222 333");
}

}  // namespace
}  // namespace tillora
