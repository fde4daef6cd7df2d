/*
 * Checks which surcharge lines writesurcharge() puts on a bill and what showbill() stores for a
 * new delivery bill. Each test sets amounts and on-bill flags in the setup table, prepares the
 * order screen through open(), calls it and reads tablecontent back through lines(). The cases of
 * a test run in order on the same setup row, so a setting made for one stays until it is put back.
 */
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using orderentry::enterceipt;

const QDate kWednesday(2026, 12, 16), kSaturday(2026, 12, 19), kSunday(2026, 12, 20);

class SurchargeTest : public test::WorkstationTest {
  protected:
    // Leaves the screen ready to take a surcharge: total at zero, bill not marked paid, grid
    // visible. The refusal test then takes away one condition at a time.
    enterceipt& open(const QString& id) {
        enterceipt& s = forms::loaded<enterceipt>();
        s.table->setText(id);
        s.billtotal->setText("0.00");
        markpaid("false");
        s.bill[0]->setVisible(true);
        return s;
    }
    // One string a row, in stored order, so a single comparison covers content, order and count. A
    // column without a value leaves an empty place, as recordid does in front of "|#Delivery
    // Surcharge#".
    QStringList lines(const QString& id) {
        QStringList out;
        db::Recordset r = db::Recordset::select(
            shared(), "SELECT * FROM tablecontent WHERE TableId = ? ORDER BY rowid", {id});
        for (; !r.eof(); r.moveNext())
            out << QStringList{r.text("recordid"),  r.text("itemname"), r.text("itemqty"),
                               r.text("linetotal"), r.text("origin"),   r.text("printername")}
                       .join("|");
        return out;
    }
};

TEST_F(SurchargeTest, OnBillSurchargesGoOnANewBillOnceOnTheirDaysAndKinds) {
    shared().execute(
        "UPDATE setup SET hdsurcharge = 3, tasurcharge = 0, dinesurcharge = 1.5, "
        "satsurcharge = 1, sunsurcharge = 2, hdbill = 1, tabill = 1, dinbill = 1, satbill = 1, "
        "sunbill = 1");
    const struct Case {
        const char* table;
        QDate day;
        const char* setting;
        QStringList lines;
    } cases[] = {
        {"Delivery12", kWednesday, "", {"|#Delivery Surcharge#|1|3|ab|dontprint"}},
        {"Delivery13", kWednesday, "hdbill = 0", {}},
        {"Take Out-4", kWednesday, "", {}},  // no amount
        {"7",
         kSunday,
         "",
         {"|#Dine In Surcharge#|1|1.5|ab|dontprint", "|#Sunday Surcharge#|1|2|ab|dontprint"}},
        {"Delivery3", kWednesday, "hdbill = 0", {}},  // never the dine-in one
        {"CS-TILL1",
         kSaturday,
         "",
         {"|#Dine In Surcharge#|1|1.5|ab|dontprint", "|#Saturday Surcharge#|1|1|ab|dontprint"}},
        {"", kSaturday, "", {}},
    };
    for (const Case& c : cases) {
        clock::set(QDateTime(c.day, QTime(12, 0)));
        if (*c.setting) shared().execute(QString("UPDATE setup SET ") + c.setting);
        enterceipt& s = open(c.table);
        s.writesurcharge();
        EXPECT_EQ(lines(c.table), c.lines) << c.table;
        // Once only: again at total 0 (as the totals stand in for now) and in pizza mode.
        s.billtotal->setText("0.00");
        s.session().pizza().on = true;
        s.writesurcharge();
        s.session().pizza().on = false;
        EXPECT_EQ(lines(c.table), c.lines) << c.table;
        // Restores hdbill, the one column the cases switch off. A case changing another column
        // would pass it on to those after it.
        shared().execute("UPDATE setup SET hdbill = 1");
    }
}

TEST_F(SurchargeTest, PaidOrClosedBillTakesNoSurchargeAndPizzaModeSetsThePizzaAmounts) {
    shared().execute(
        "UPDATE setup SET dinesurcharge = 1, dinbill = 1, pizzata = 2, pizzahd = NULL");
    // Each refusal is tried alone: a paid bill with its grid visible, then an unpaid one with its
    // grid hidden.
    enterceipt& s = open("T1");
    markpaid("True");
    s.writesurcharge();
    markpaid("false");
    s.bill[0]->setVisible(false);
    s.writesurcharge();
    EXPECT_TRUE(lines("T1").isEmpty());

    // The grid is still hidden, yet pizza mode takes its amounts from setup, the NULL in pizzahd
    // counting as 0. The same call outside pizza mode clears takeaway again.
    s.session().pizza().on = true;
    s.writesurcharge();
    EXPECT_EQ(s.session().pizza().takeaway, 2);
    EXPECT_EQ(s.session().pizza().delivery, 0);
    s.session().pizza().on = false;
    s.writesurcharge();
    EXPECT_EQ(s.session().pizza().takeaway, 0);
}

TEST_F(SurchargeTest, DeliveryBillStartsFreshWithItsNumberHeaderAndSurcharge) {
    shared().execute("UPDATE setup SET billno = 41, hdsurcharge = 3, hdbill = 1");
    const struct Case {
        // The year 1980 does not prevent the greeting. A day earlier, an empty text and one that
        // is no date must open the bill just the same, without it.
        const char* birthdate;
        bool greeted;
    } cases[] = {{"1980-12-15", true}, {"1980-12-14", false}, {"", false}, {"no date", false}};
    // From 41 in setup the four cases get 42 to 45. It moves on where id is built, so the number
    // is compared before that.
    qlonglong expected = 42;
    for (const Case& c : cases) {
        enterceipt& s = open("T5");  // a dine-in bill on screen is left alone
        const qlonglong number = s.showbill("ann lee", c.birthdate);
        EXPECT_EQ(number, expected);
        const QString id = QString("Delivery%1").arg(expected++);
        EXPECT_EQ(s.table->text(), id);
        EXPECT_EQ(s.billno->text(), QString::number(number));
        EXPECT_EQ(s.service->text(), "Delivery-");
        EXPECT_EQ(boxes(), c.greeted ? QStringList({"ATTENTION STAFF!!!!!!!!!! ITS THE CUSTOMERS "
                                                    "BIRTHDAY TODAY!!!!!!!!!!!"})
                                     : QStringList())
            << c.birthdate;
        QStringList header{"-4|~~~~~~~~~~~~~~~~~~~|||a|dontprint",
                           "-3|####ANN LEE####|||a|dontprint"};
        // Without a greeting -2 is left out and not reused: the header runs -4, -3, -1.
        if (c.greeted) header << "-2|!!! Happy Birthday !!!|||a|dontprint";
        header << "-1|Welcome|||a|dontprint"
               << "|#Delivery Surcharge#|1|3|ab|dontprint";
        EXPECT_EQ(lines(id), header) << c.birthdate;
        EXPECT_EQ(shared().scalar("SELECT count(*) FROM tables WHERE TableId = ?", {id}).toInt(),
                  1);
        EXPECT_TRUE(lines("T5").isEmpty());
    }
    EXPECT_EQ(shared().scalar("SELECT billno FROM setup").toInt(), 45);
}

}  // namespace
}  // namespace tillora
