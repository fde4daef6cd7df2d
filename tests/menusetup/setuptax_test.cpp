// The tax screen: tax codes checked and stored at once, the tax mode stored on leaving, and the
// bills totalled under the mode stored.
#include "menusetup/setuptax.h"

#include <QApplication>
#include <QTest>

#include "common/db/recordset.h"
#include "common/format/number.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "preferences/setupform.h"
#include "support/fixture.h"
#include "support/hostile.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using dialogs::Answer;
using menusetup::setuptax;

// Refusals are compared as whole strings, so spelling and spacing here must match the screen's
// letter for letter. This one answers text that is no plain decimal number, such as "12abc", "10%"
// or "1e1".
const QString kNoPercent = "The Tax percentage must be a number from 0.01 to 100, please try again";
// Also expected for a blank percentage and for a negative one. The limit itself passes: 0.01 is
// recorded, 0.009 is refused.
const QString kBelow = "The Tax percentage must be greater then 0.01 % ,please try again";
const QString kAbove = "The Tax percentage must not be greater then 100 % ,please try again";

// The text names the table of an unpaid bill, so this constant fits just a test where T5 is the
// bill reported.
const QString kOpenBill =
    "All Tables  must be cleared (ie.T5) in the Main Working Area, before a new Tax system can be "
    "adopted, Tax Codes can be updated at any time";

// Gives the tests a known start, with all mode fields at 0 and the codes GST=5 and PST=7.5, plus
// two views of the codes: codes() reads the table and listed() reads the grid. Both write a code
// as "name=percent", so one expected list can be held against either and a grid that was not
// refilled after a change shows up.
class SetuptaxTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        // The base fixture has to run first, since the statements below already use the shared
        // database. The UPDATE changes an existing setup row and would do nothing without one.
        test::OrderEntryTest::SetUp();
        shared().execute(
            "UPDATE setup SET incltax = 0, taxcasc = 0, mtaxfree = 0, nataxfree = 0, "
            "gentaxfree = 0");
        shared().execute(
            "INSERT INTO taxdetails (taxname, taxpercent) VALUES ('GST', 5), "
            "('PST', 7.5)");
    }
    static setuptax& open() {
        // Leaving the tax screen leads back to setupform, so that form is shown first, as it would
        // be in use. The reference returned is good until the form is destroyed; after
        // forms::destroyAll() a test has to call open() again.
        forms::instance<preferences::setupform>().show();
        setuptax& s = forms::instance<setuptax>();
        s.show();
        return s;
    }
    QStringList codes() {
        QStringList out;
        const db::Recordset rs = db::Recordset::table(shared(), "taxdetails");
        // Walks a copy, because moveNext() changes the recordset and rs is const. No sorting is
        // applied, so the tests compare the codes in the order the table yields them.
        for (db::Recordset r = rs; !r.eof(); r.moveNext())
            out << r.text("taxname") + "=" + r.text("taxpercent");
        return out;
    }
    static QStringList listed(const setuptax& s) {
        QStringList out;
        // Row 0 holds the column headings, so the codes start at row 1. A grid with nothing but
        // its header gives an empty list.
        for (int r = 1; r < s.taxgrid->rowsWithHeader(); ++r)
            out << s.taxgrid->textMatrix(r, 1) + "=" + s.taxgrid->textMatrix(r, 2);
        return out;
    }
    // Joins the five mode fields in a fixed order: included, cascading, then the amounts for
    // meals, for non-alcoholic beverages and in general. "1 1 12.5 0 0" thus means included and
    // cascading with 12.5 free on meals.
    QString storedMode() {
        const db::Recordset r = db::Recordset::table(shared(), "setup");
        return QStringList{r.text("incltax"), r.text("taxcasc"), r.text("mtaxfree"),
                           r.text("nataxfree"), r.text("gentaxfree")}
            .join(" ");
    }
    // A null QVariant for paid is bound as SQL NULL, which lets a test tell a bill without a paid
    // mark from one marked 0 or 1.
    void openBill(const QString& id, const QVariant& paid) {
        shared().execute("INSERT INTO tables (TableId, Billpaid) VALUES (?, ?)", {id, paid});
    }
    // Asks for the widget's own hidden flag. isVisible() would also be false when a parent is
    // hidden, and would then say nothing about the widget itself.
    static bool shown(QWidget* w) { return !w->isHidden(); }
    // Types a new code into the details and records it.
    void record(setuptax& s, const QString& name, const QString& percent) {
        // The answer has to be queued before savebutt is clicked, because the question is asked
        // during the click. The question comes before the checks, so a refused code still uses up
        // the Yes. After a refusal the details stay open and the caller has to close them with
        // Command2.
        s.addbutt->click();
        s.taxn->setText(name);
        s.percent->setText(percent);
        // setText() moves no focus, so the handler that tidies the number is called by hand.
        s.percent_LostFocus();
        dialogs_.answer(Answer::Yes);
        s.savebutt->click();
    }
};

TEST_F(SetuptaxTest, OpensWithTheStoredModeAndTheCodesInStoredOrder) {
    // Mixes set, fractional and NULL values: 2.5 must appear as "2.50", and NULL must look the
    // same as a stored 0. With taxes included, the frame holding the parallel and cascading choice
    // is expected to be hidden.
    shared().execute(
        "UPDATE setup SET incltax = 1, taxcasc = 1, mtaxfree = 2.5, nataxfree = NULL, "
        "gentaxfree = 0");
    setuptax& s = open();
    EXPECT_TRUE(s.Check1->isChecked());
    EXPECT_FALSE(shown(s.canframe));
    EXPECT_TRUE(s.cascheck->isChecked());
    EXPECT_FALSE(s.parcheck->isChecked());
    EXPECT_EQ(s.mtaxfree->text(), "2.50");
    EXPECT_EQ(s.nataxfree->text(), "0.00");
    EXPECT_EQ(s.gentaxfree->text(), "0.00");
    EXPECT_EQ(listed(s), QStringList({"GST=5", "PST=7.5"}));
    EXPECT_EQ(s.taxgrid->textMatrix(0, 0), "id");
    EXPECT_EQ(s.taxgrid->textMatrix(0, 2), "taxpercent");
    EXPECT_FALSE(shown(s.detailframe));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(SetuptaxTest, ModeWithoutValuesOpensUncheckedWithParallelTaxes) {
    // A setup row with no mode at all has to open like one full of zeros, with parallel taxes
    // ticked rather than neither box.
    shared().execute(
        "UPDATE setup SET incltax = NULL, taxcasc = NULL, mtaxfree = NULL, nataxfree = NULL, "
        "gentaxfree = NULL");
    setuptax& s = open();
    EXPECT_FALSE(s.Check1->isChecked());
    EXPECT_TRUE(shown(s.canframe));
    EXPECT_TRUE(s.parcheck->isChecked());
    EXPECT_FALSE(s.cascheck->isChecked());
    for (QLineEdit* box : {s.mtaxfree.data(), s.nataxfree.data(), s.gentaxfree.data()})
        EXPECT_EQ(box->text(), "0.00");
}

TEST_F(SetuptaxTest, NewCodesAreCheckedBeforeTheyAreStored) {
    const struct Case {
        const char* name;
        const char* percent;
        QString refusal;  // empty: recorded
    } cases[] = {
        {"GST", "6", "The Tax Name GST exists already, please enter another Taxname"},
        {"gst", "6", ""},  // another letter case is another name
        {"", "6", " The Taxname Name must be longer then one character, please try again"},
        {"V", "0.01", ""},
        {"Zero", "0", "The Tax percentage must be greater then 0.01 % ,please try again"},
        {"Small", "0.009", "The Tax percentage must be greater then 0.01 % ,please try again"},
        {"Minus", "-5", "The Tax percentage must be greater then 0.01 % ,please try again"},
        {"Letters", "abc", kNoPercent},
        {"Leading", "12abc", kNoPercent},
        {"Sign", "10%", kNoPercent},
        {"Comma", "7,5", kNoPercent},
        {"Exponent", "1e1", kNoPercent},
        {"Spaced", " 8 ", ""},
        {"Much", "100.5", "The Tax percentage must not be greater then 100 % ,please try again"},
        {"All", "100", ""},
        {"It's \"50%\"", "7.50", ""},
    };
    setuptax& s = open();
    // Grows with each code recorded, so later cases also prove that a refusal leaves the earlier
    // additions untouched.
    QStringList expected = {"GST=5", "PST=7.5"};
    for (const Case& c : cases) {
        record(s, c.name, c.percent);
        // boxes() hands over the messages told since the last call and empties the list, so each
        // case sees its own. value() yields an empty string for a missing entry, which turns an
        // absent message into a failed check rather than an index error.
        const QStringList told = boxes();
        EXPECT_EQ(told.value(0), "Are you sure you want to add another Taxcode") << c.name;
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(told.size(), 1) << c.name;
            // The stored number loses its padding: "7.50" is expected back as 7.5 and " 8 " as 8.
            expected << QString(c.name) + "=" + format::cstr(format::val(c.percent));
            EXPECT_FALSE(shown(s.detailframe)) << c.name;
        } else {
            EXPECT_EQ(told.value(1), c.refusal) << c.name;
            EXPECT_TRUE(shown(s.detailframe)) << c.name;
            EXPECT_EQ(s.taxn->text(), c.name);
            // Closes the details the refusal left open, so that the next case starts from the
            // list.
            s.Command2->click();
        }
        EXPECT_EQ(codes(), expected) << c.name;
        EXPECT_EQ(listed(s), expected) << c.name;
    }
    // A plain number is shown in its shortest form once the box is left; anything else stays as
    // typed.
    for (const auto& [typed, left] : {std::pair{"007.50", "7.5"}, std::pair{"abc", "abc"},
                                      std::pair{"12abc", "12abc"}, std::pair{"-0", "0"}}) {
        s.percent->setText(typed);
        s.percent_LostFocus();
        EXPECT_EQ(s.percent->text(), left);
    }
    // No answers Yes: nothing stored.
    s.addbutt->click();
    s.taxn->setText("New");
    s.percent->setText("5");
    dialogs_.answer(Answer::No);
    s.savebutt->click();
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(codes(), expected);
}

TEST_F(SetuptaxTest, APercentageThatIsNoPlainNumberInRangeRecordsAndReplacesNothing) {
    setuptax& s = open();
    for (const QString& value : test::hostileValues()) {
        // Picks the refusal by kind of value. Blanks, anything starting with a minus and "0" count
        // as too small, even where the rest is no number; 300 nines form a plain number and are
        // too large; the remaining values are no plain number.
        const QString refusal = format::isBlank(value) || value.startsWith('-') || value == "0"
                                    ? kBelow
                                : value == QString(300, '9') ? kAbove
                                                             : kNoPercent;
        // Takes the contents of both databases as text, so a stray write to any table they cover
        // is noticed, not just one to taxdetails.
        const QString before = test::contents(shared()) + test::contents(local());
        record(s, "New", value);
        EXPECT_EQ(boxes(), QStringList({"Are you sure you want to add another Taxcode", refusal}))
            << test::shown(value);
        s.Command2->click();
        // Runs the same value through the replace path, with GST from row 1 in the details. The
        // question differs from the one for adding, while the refusal must be the same.
        s.taxgrid_Click(1);
        test::enter(s.percent, value);
        dialogs_.answer(Answer::Yes);
        s.editbutt->click();
        EXPECT_EQ(boxes(), QStringList({"Are you sure you want to replace this Taxcode", refusal}))
            << test::shown(value);
        // Ends the replacement and brings addbutt back, which is hidden while an existing code is
        // selected; record() starts with that button for the next value.
        s.Command2->click();
        EXPECT_EQ(test::contents(shared()) + test::contents(local()), before) << test::shown(value);
    }
    EXPECT_EQ(codes(), QStringList({"GST=5", "PST=7.5"}));
}

TEST_F(SetuptaxTest, ACodeIsReplacedOrDeletedByItsIdAndMayTakeAnothersName) {
    setuptax& s = open();
    s.taxgrid_Click(2);
    EXPECT_FALSE(shown(s.addbutt));
    EXPECT_FALSE(shown(s.savebutt));
    EXPECT_TRUE(shown(s.editbutt));
    EXPECT_EQ(s.taxn->text(), "PST");
    EXPECT_EQ(s.percent->text(), "7.5");
    // Adding a second GST is refused, but replacing allows it. The first attempt fails on 0.001
    // and leaves the details open, so 8 is typed into the same code and saved with a second Yes.
    // PST=7.5 becomes GST=8.
    s.taxn->setText("GST");
    s.percent->setText("0.001");
    dialogs_.answer(Answer::Yes);
    s.editbutt->click();
    s.percent->setText("8");
    dialogs_.answer(Answer::Yes);
    s.editbutt->click();
    EXPECT_EQ(boxes(), QStringList({"Are you sure you want to replace this Taxcode",
                                    "The Tax percentage must be greater then 0.01 % ,please try "
                                    "again",
                                    "Are you sure you want to replace this Taxcode"}));
    EXPECT_EQ(codes(), QStringList({"GST=5", "GST=8"}));
    EXPECT_TRUE(shown(s.addbutt));

    // Deleted on another workstation meanwhile: nothing happens, the details stay open.
    s.taxgrid_Click(1);
    // Both codes are now called GST, so the row is picked by its percentage. The screen still
    // holds the deleted code, and both buttons must ask their question and then change nothing,
    // GST=8 included.
    shared().execute("DELETE FROM taxdetails WHERE taxpercent = 5");
    dialogs_.answer(Answer::Yes);
    s.delbutt->click();
    dialogs_.answer(Answer::Yes);
    s.editbutt->click();
    const auto asked = dialogs_.take();
    // Stops the test on a wrong count, because the lines below index into the list.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].box.text, "Are you sure you want to delete this Taxcode");
    EXPECT_EQ(asked[0].box.icon, dialogs::Icon::Critical);
    EXPECT_TRUE(shown(s.detailframe));
    EXPECT_FALSE(shown(s.addbutt));
    s.Command2->click();
    EXPECT_TRUE(shown(s.addbutt));
    EXPECT_FALSE(shown(s.detailframe));

    // The grid has not been refilled since the deletion elsewhere, so GST=8 is still in row 2.
    // Deleting it empties the table, and the grid must then drop the stale row 1 as well.
    s.taxgrid_Click(2);
    dialogs_.answer(Answer::Yes);
    s.delbutt->click();
    boxes();
    EXPECT_EQ(codes(), QStringList());
    EXPECT_EQ(listed(s), QStringList());
    // The header is no code.
    s.taxgrid_Click(0);
    EXPECT_FALSE(shown(s.detailframe));
}

TEST_F(SetuptaxTest, FiftyCodesAreTheMostAndTheMessageSaysSo) {
    // Adds T3 to T50, 48 codes, to the two from SetUp(), which makes exactly 50.
    for (int n = 3; n <= 50; ++n)
        shared().execute("INSERT INTO taxdetails (taxname, taxpercent) VALUES (?, 1)",
                         {QString("T%1").arg(n)});
    setuptax& s = open();
    s.addbutt->click();
    EXPECT_EQ(boxes(), QStringList{"No more Tax Codes can be added, The maximum amount of Tax "
                                   "codes is 50"});
    EXPECT_FALSE(shown(s.detailframe));
    shared().execute("DELETE FROM taxdetails WHERE taxname = 'T50'");
    // Discards the screen so that open() builds a new one on the 49 codes left. The reference s is
    // dead from here on, hence the second name. One more code is accepted and brings the count
    // back to 50.
    forms::destroyAll();
    setuptax& again = open();
    record(again, "Last", "2");
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(codes().size(), 50);
}

TEST_F(SetuptaxTest, OneTaxFreeAmountAtATimeAndTheModeStoredOnLeaving) {
    setuptax& s = open();
    s.gentaxfree->setText("5");
    EXPECT_EQ(s.mtaxfree->text(), "0.00");
    EXPECT_EQ(s.nataxfree->text(), "0.00");
    // Neither 0 nor -1 is above nothing, so the general amount of 5 has to survive both.
    s.mtaxfree->setText("0");
    s.nataxfree->setText("-1");
    EXPECT_EQ(s.gentaxfree->text(), "5");
    // Only an amount above nothing takes the place of the others.
    s.mtaxfree->setText("12.5x");
    EXPECT_EQ(s.gentaxfree->text(), "5");
    s.mtaxfree->setText("12.5");
    EXPECT_EQ(s.gentaxfree->text(), "0.00");
    // Emptying a box leaves the 12.5 for meals alone, and the blank is stored as 0.
    s.nataxfree->setText("");

    s.Check1->click();
    EXPECT_FALSE(shown(s.canframe));
    s.Check1->click();
    EXPECT_TRUE(shown(s.canframe));
    s.cascheck->click();
    EXPECT_FALSE(s.parcheck->isChecked());
    s.parcheck->click();
    EXPECT_FALSE(s.cascheck->isChecked());
    s.parcheck->click();  // both unchecked: parallel
    s.Command1->click();
    // With neither box ticked the cascading field is stored as 0. The amount for meals is the one
    // that was entered last and so the one that remains.
    EXPECT_EQ(storedMode(), "0 0 12.5 0 0");
    EXPECT_FALSE(s.isLoaded());
    EXPECT_TRUE(forms::instance<preferences::setupform>().isActive());

    // Opens on the mode just stored, so the single clicks turn both settings on, while the 12.5
    // for meals is carried over without being typed again.
    setuptax& again = open();
    again.Check1->click();
    again.cascheck->click();
    again.Command1->click();
    EXPECT_EQ(storedMode(), "1 1 12.5 0 0");
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(SetuptaxTest, ATaxFreeAmountThatIsNoMoneyKeepsTheScreenAndStoresNothing) {
    const struct {
        // A pointer to member lets the same checks run on the three boxes; s.*(b.box) picks the
        // box on whichever screen is open at the time.
        QPointer<QLineEdit> setuptax::*box;
        const char* caption;
        const char* field;
    } boxesOfAmounts[] = {
        {&setuptax::mtaxfree, "Tax free Amount for Meals", "mtaxfree"},
        {&setuptax::nataxfree, "Tax free Amount for Non Alcoholic Beverages if served with a Meal",
         "nataxfree"},
        {&setuptax::gentaxfree, "General Tax Free Amount", "gentaxfree"},
    };
    for (const auto& b : boxesOfAmounts) {
        // The values left out here are accepted as no amount and are tried in the second loop.
        for (const QString& value : test::hostileValuesBut({"", "  ", "0"})) {
            setuptax& s = open();
            const QString before = test::contents(shared()) + test::contents(local());
            test::enter(s.*(b.box), value);
            // Drops anything told while typing, so that the check below sees just what leaving the
            // screen says.
            boxes();
            s.Command1->click();
            EXPECT_EQ(boxes(), QStringList{QString("The ") + b.caption +
                                           " must be an amount of money from 0.00 to "
                                           "9999999999999.99, please try again"})
                << b.caption << " " << test::shown(value);
            EXPECT_TRUE(s.isVisible()) << test::shown(value);
            EXPECT_EQ(test::contents(shared()) + test::contents(local()), before)
                << test::shown(value);
            // The refused screen is still open with the bad text in it, so it is discarded before
            // the next value.
            forms::destroyAll();
        }
        // Nothing, blanks and 0 are no tax-free amount; an amount is stored to the cent.
        for (const auto& [typed, stored] : {std::pair{"", "0"}, std::pair{"  ", "0"},
                                            std::pair{"0", "0"}, std::pair{" 12.50 ", "12.5"}}) {
            setuptax& s = open();
            test::enter(s.*(b.box), typed);
            s.Command1->click();
            EXPECT_TRUE(boxes().isEmpty()) << typed;
            EXPECT_FALSE(s.isLoaded()) << typed;
            EXPECT_EQ(shared().scalar(QString("SELECT %1 FROM setup").arg(b.field)).toString(),
                      stored)
                << typed;
            forms::destroyAll();
        }
    }
}

TEST_F(SetuptaxTest, AnUnpaidBillIsToldWhenAnAmountIsEnteredAndKeepsTheModeAsItIs) {
    openBill("", 0);             // no table
    openBill("T2", 1);           // paid
    openBill("T3", QVariant());  // no paid mark: counts as paid
    setuptax& s = open();
    // Ticks the box while no bill counts as open. The change is not stored yet, which is what lets
    // the later message put it back.
    s.Check1->click();
    openBill("T5", 0);
    openBill("T6", 0);
    // Qt gives keyboard focus to a widget in the active window, so the window is activated before
    // the click into the box.
    s.window()->activateWindow();
    QApplication::setActiveWindow(s.window());
    QTest::mouseClick(s.gentaxfree, Qt::LeftButton);
    // Two bills are unpaid by now, yet a single message is expected, naming T5 and not T6.
    EXPECT_EQ(boxes(), QStringList{kOpenBill});
    EXPECT_FALSE(s.Check1->isChecked());  // back to the stored setting
    s.gentaxfree->setText("4");
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(s.mtaxfree->text(), "0.00");

    // Leaving with a changed mode while the bill is open: told, and the mode stays.
    s.Command1->click();
    EXPECT_EQ(boxes(), QStringList{kOpenBill});
    EXPECT_EQ(storedMode(), "0 0 0 0 0");
    EXPECT_FALSE(s.isLoaded());

    // The same mode is stored as it was, the bill notwithstanding.
    setuptax& again = open();
    // Discards what opening the screen may have told; the point here is that leaving with an
    // unchanged mode says nothing.
    boxes();
    again.Command1->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(storedMode(), "0 0 0 0 0");
}

// Follows the mode from the tax screen into a bill: the tests store it there, then order entry
// totals a line under it.
class TaxModeBillTest : public SetuptaxTest {
  protected:
    // A fresh order entry screen with one line of 10 % and 5 % taxes at `price` on table T1.
    orderentry::enterceipt& bill(const QString& price) {
        orderentry::enterceipt& s = screen();
        s.show();
        s.table->setText("T1");
        s.setserver("Sam");
        s.setguests(2);
        s.rowdiv->setText("1");
        s.catbutt[0]->setText("Mains");
        s.globcat->setText("0");
        s.bill[0]->setVisible(true);
        orderentry::ItemSlot& i = s.session().itemslots()[0];
        i.name = "Steak";
        i.price = Money::fromDouble(format::val(price));
        i.origin = "c";
        // The percentages are set on the item itself, so the totals rest on 10 and 5 and not on
        // the codes that SetUp() put into taxdetails.
        i.taxperc = {10, 5, 0, 0};
        i.taxname = {"GST", "PST", "", ""};
        i.printer = "kitchen";
        i.printerfont = "12";
        // The line has to be on the bill before totalbill() adds it up.
        s.billupdate("Steak", "1", 0);
        s.totalbill();
        return s;
    }
};

// On 10.00 the first tax is 1.00 in both of the first two cases. The second is 5 % of 10.00, or
// 0.50, when parallel, and 5 % of 11.00, or 0.55, when cascading. With taxes included the total
// stays at the price of 11.50 and the separate tax boxes stay at zero.
TEST_F(TaxModeBillTest, ABillIsTotalledUnderTheModeStored) {
    // The bill's boxes: subtotal, tax 1, the second subtotal (or tax 2 beside the first), tax 2,
    // the taxes a price includes, and the total.
    const struct Case {
        bool included, cascading;
        const char* price;
        const char* boxes;
    } cases[] = {
        {false, false, "10.00", "10.00 1.00 0.50 0.00 0.00 11.50"},  // both on the subtotal
        {false, true, "10.00", "10.00 1.00 11.00 0.55 0.00 11.55"},  // tax 2 on tax 1 as well
        {true, false, "11.50", "0.00 0.00 0.00 0.00 1.60 11.50"},    // inside the price
    };
    for (const auto& c : cases) {
        setuptax& s = open();
        // click() toggles, and the screen opens with the mode the previous case stored, so it is
        // clicked just when the setting differs.
        if (s.Check1->isChecked() != c.included) s.Check1->click();
        s.cascheck->setChecked(c.cascading);
        s.parcheck->setChecked(!c.cascading);
        // Leaving stores the mode, so this has to come before the bill is made.
        s.Command1->click();
        orderentry::enterceipt& order = bill(c.price);
        const QStringList figures = {order.subtotal1->text(), order.subtax1->text(),
                                     order.subtotal->text(),  order.subtax->text(),
                                     order.tax4->text(),      order.billtotal->text()};
        EXPECT_EQ(figures.join(" "), c.boxes) << c.price << (c.cascading ? " cascading" : "");
        // Clears messages, screens and the lines stored for T1, so that the next case totals its
        // own line under its own mode.
        boxes();
        forms::destroyAll();
        shared().execute("DELETE FROM tablecontent");
    }
}

}  // namespace
}  // namespace tillora
