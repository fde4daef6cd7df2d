// The member screen as a member of staff uses it: the list and its filters, members added and
// changed (the totals the payments keep staying as they are), the refusals of Record, the
// manager's pincode over credit and deletion, and the statement and lists on the report printer.
#include "customers/custform.h"

#include <QTest>

#include "common/forms/form.h"
#include "customerstest.h"
#include "support/grid.h"

namespace tillora {
namespace {

using customers::custform;
using dialogs::Answer;

// Prompts for a pincode are logged by boxes() along with the message boxes, so a test that changes
// a limit or a rate has to count this text too.
const QString kManagerForCredit =
    "A manager's pincode is needed to set the credit limit or the discount rate of a customer";
// Joined straight onto "Type mismatch" with no blank between them, as the exact comparison in the
// refusal test requires.
const QString kAdvice = "Please enter a date in the birthdate area, thank you";

// Seven members, 12 to 18, whose list order follows their numbers: on the full list row 1 is Smith
// (12), row 2 O'Brien (13) and row 3 Obi (14). The tests load members by row, so a member inserted
// before these shifts what they touch.
class CustformTest : public test::CustomersTest {
  protected:
    void SetUp() override {
        test::CustomersTest::SetUp();
        // The rows come in pairs for the filters: '100% Club' beside '1000 Club' and 'Ada_Lee'
        // beside 'Adamo' differ just where % or _ taken as a LIKE wildcard would match both.
        // O'Brien brings a quote into the search text, and the NULL fields show how missing values
        // are displayed and saved.
        shared().execute(
            "INSERT INTO loyalty (id, cname, Address, suburb, postcode, phone, phone2, state, "
            "balancespent, percentdiscount, lastspend, people, lasttable, comment, birthdate, "
            "email, lastvisit, balance, \"limit\") VALUES "
            "(12, 'Smith', '1 Main St', 'Northside', '4000', '0412345678', NULL, 'QLD', 250.5, 5, "
            "40, 6, 'T4', 'Window seat', '1980-06-18 00:00:00', 'smith@example.com', "
            "'2026-11-01 00:00:00', 70, 500), "
            "(13, 'O''Brien', NULL, 'Southside', '4100', '0499', '0755', NULL, 0, 0, NULL, NULL, "
            "NULL, NULL, NULL, NULL, NULL, 0, 100), "
            "(14, 'Obi', NULL, NULL, NULL, '0477', NULL, NULL, 0, 10, NULL, NULL, NULL, NULL, "
            "NULL, NULL, NULL, 0, 50), "
            "(15, '100% Club', NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL, NULL, NULL, "
            "NULL, NULL, NULL, 0, 100), "
            "(16, '1000 Club', NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL, NULL, NULL, "
            "NULL, NULL, NULL, 0, 100), "
            "(17, 'Ada_Lee', NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL, NULL, NULL, "
            "NULL, NULL, NULL, 0, 100), "
            "(18, 'Adamo', NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL, NULL, NULL, "
            "NULL, NULL, NULL, 0, 100)");
        // Smith's account: 120 charged, 50 paid.
        shared().execute(
            "INSERT INTO custtrans (customerid, transdate, moneyspend, moneypaid, Description) "
            "VALUES (12, '2026-11-01 00:00:00', 120, NULL, 'Table T4'), "
            "(12, '2026-11-20 00:00:00', NULL, 50, 'Payment processed by Kim')");
    }
    static custform& open() {
        custform& s = forms::instance<custform>();
        s.show();
        return s;
    }
    // The numbers of the members listed, in their order.
    static QStringList ids(const custform& s) {
        QStringList out;
        // Row 0 of textMatrix is the heading and rowsWithHeader() counts it, so the members start
        // at 1.
        for (int r = 1; r < s.custgrid->rowsWithHeader(); ++r) out << s.custgrid->textMatrix(r, 0);
        return out;
    }
    // The member's fields as stored, "|" between them, in the table's order.
    QString stored(qlonglong id) {
        const db::Recordset r =
            db::Recordset::select(shared(), "SELECT * FROM loyalty WHERE id = ?", {id});
        // A word rather than an empty string, so a deleted member cannot be mistaken for one whose
        // fields are blank.
        if (r.isEmpty()) return "none";
        QStringList fields;
        for (const QString& f : r.fieldNames()) fields << r.text(f);
        return fields.join('|');
    }
    // Loads the member of the list's row `row` (1: the first).
    static void load(custform& s, int row) { touch(s.custgrid, row); }
};

TEST_F(CustformTest, TheListShowsEveryFieldAndFiltersFromTheStartOfWhatIsTyped) {
    custform& s = open();
    // Opened, the list holds every field of every member.
    ASSERT_EQ(s.custgrid->columnCount(), 19);
    EXPECT_EQ(
        test::gridRows(*s.custgrid, 19, 0).value(0),
        "ID|Name|Street Address|Suburb|Postcode|Phone|State|Balance spent $|Discount "
        "Rate|Last $|Last Guests|Last Table|Comment|Birthdate|Email|Last Visit|Balance|Credit "
        "Limit|Phone2");
    // Dates are shown month first without leading zeros: 1980-06-18 becomes 6/18/1980. Smith's
    // NULL second phone leaves nothing after the last bar.
    EXPECT_EQ(test::gridRows(*s.custgrid, 19, 1).value(0),
              "12|Smith|1 Main St|Northside|4000|0412345678|QLD|250.5|5|40|6|T4|Window "
              "seat|6/18/1980|smith@example.com|11/1/2026|70|500|");
    EXPECT_EQ(ids(s), (QStringList{"12", "13", "14", "15", "16", "17", "18"}));

    // Starting a search empties the list until something is typed. The number box becomes writable
    // because it now serves as a filter, and the buttons to add and record are hidden meanwhile.
    s.findcomm->click();
    EXPECT_TRUE(s.findmode);
    EXPECT_EQ(s.custgrid->rowCount(), 0);
    EXPECT_TRUE(shown(s.custsuburb) && shown(s.custid) && !s.custid->isReadOnly());
    EXPECT_FALSE(shown(s.custadd) || shown(s.Command2) || shown(s.newbutt));

    // The order matters, as all cases run on one open screen. The box typed last decides alone:
    // postcode "4" lists 12 and 13 although "south" was typed for the suburb just before. "ten"
    // expects 14 because that is what the rate "10" left listed, so a case put between those two
    // would change its result.
    const struct Case {
        QLineEdit* box;
        const char* typed;
        QStringList listed;
    } cases[] = {
        {s.custname, "O'", {"13"}},
        {s.custname, "o", {"13", "14"}},
        // The typed wildcards stand for themselves.
        {s.custname, "100%", {"15"}},
        {s.custname, "Ada_", {"17"}},
        {s.custname, "", {"12", "13", "14", "15", "16", "17", "18"}},
        {s.custid, "1", {"12", "13", "14", "15", "16", "17", "18"}},
        {s.custid, "13", {"13"}},
        {s.custsuburb, "south", {"13"}},
        {s.custpostcode, "4", {"12", "13"}},
        {s.custphone, "04", {"12", "13", "14"}},
        {s.custphone2, "07", {"13"}},
        {s.custrate, "10", {"14"}},
        {s.custrate, "ten", {"14"}},  // no number: the list stays
        {s.crlimit, "100", {"13", "14", "15", "16", "17", "18"}},
    };
    for (const Case& c : cases) {
        type(c.box, c.typed);
        EXPECT_EQ(ids(s), c.listed) << c.box->objectName().toStdString() << " " << c.typed;
    }
    // The short list has the seven columns of its heading.
    EXPECT_EQ(test::gridRows(*s.custgrid, 8, 0).value(0),
              "ID|Name|Street Address|Suburb|Postcode|Phone|Phone2|");

    // A touch on a row of the short list loads its member and ends the search.
    load(s, 1);
    // Row 1 is O'Brien here, not Smith: the last case, limit 100, left 13, 14's neighbours with
    // that limit and no 12 in the list.
    EXPECT_FALSE(s.findmode);
    EXPECT_EQ(s.custname->text(), "O'Brien");
    EXPECT_TRUE(s.custid->isReadOnly());

    // Refreshing closes the details and brings back all seven members, whatever the search had
    // left listed.
    s.freshbutt->click();
    EXPECT_FALSE(shown(s.Frame1));
    EXPECT_EQ(ids(s).size(), 7);
}

TEST_F(CustformTest, AMemberLoadedShowsItsAccountFromTheJournal) {
    custform& s = open();
    load(s, 1);
    EXPECT_TRUE(shown(s.Frame1));
    EXPECT_TRUE(shown(s.Command6));
    EXPECT_EQ(s.custid->text(), "12");
    EXPECT_EQ(s.custbal->text(), "70.00");  // charged 120 less paid 50: owed
    // Two different totals: this one adds up the charges in the journal, while the 250.5 below is
    // the member's stored balancespent.
    EXPECT_EQ(s.custspent->text(), "120");
    EXPECT_EQ(s.totalspend->text(), "250.5");
    EXPECT_EQ(s.birthtext->text(), "6/18/1980");
    EXPECT_EQ(s.custlastvisit->text(), "11/1/2026");
    EXPECT_EQ(s.crlimit->text(), "500");
    EXPECT_TRUE(s.custbal->isReadOnly() && s.totalspend->isReadOnly());

    // Without journal rows, a second phone or a birth date: nothing left of the member before.
    load(s, 2);
    EXPECT_EQ(s.custname->text(), "O'Brien");
    EXPECT_EQ(s.custbal->text(), "0.00");
    EXPECT_EQ(s.custspent->text(), "0.00");
    EXPECT_EQ(s.birthtext->text(), "");
    EXPECT_EQ(s.commtext->text(), "");
    EXPECT_EQ(s.custphone2->text(), "0755");
    // O'Brien's 0755 stood in this box a moment ago; Obi has no second phone, so loading him has
    // to empty it.
    load(s, 3);
    EXPECT_EQ(s.custphone2->text(), "");
}

TEST_F(CustformTest, ANewMemberIsAddedAndAChangeKeepsWhatThePaymentsAddedUp) {
    custform& s = open();
    s.newbutt->click();
    EXPECT_TRUE(shown(s.Frame1));
    EXPECT_FALSE(s.custid->isReadOnly());
    type(s.custname, "Lee");
    type(s.custphone, "0400 111 222");
    // Blanks alone count as no second phone: the stored row below ends in "NA".
    type(s.custphone2, "   ");
    type(s.crlimit, "150");
    // The blanks are removed when the box is left, not while typing, so the test has to leave it
    // before reading the number back.
    leave(s.custphone);  // its blanks go
    EXPECT_EQ(s.custphone->text(), "0400111222");
    type(s.birthtext, "2/3/1990");
    // Answers and pincodes are queued before the click, because the boxes open and are answered
    // while the click is still being handled.
    dialogs_.type("8605");
    s.Command2->click();
    EXPECT_EQ(boxes(), QStringList{kManagerForCredit});
    // The new member gets 19, the number after the highest, and today's date as last visit. The
    // birth date 2/3/1990 is read month first, as 3 February. No update question comes before the
    // pincode, since no existing member is changed.
    EXPECT_EQ(stored(19),
              "19|Lee|na|na|na|0400111222||0|0|0|0||na|1990-02-03 00:00:00|na|2026-12-15 "
              "00:00:00|0|150|NA");
    EXPECT_FALSE(shown(s.Frame1));
    EXPECT_EQ(s.custgrid->columnCount(), 19);
    EXPECT_EQ(ids(s).size(), 8);

    // The payments add to Smith's totals meanwhile; a change of the comment keeps them and
    // asks for no pincode.
    load(s, 1);
    // Written behind the open screen, which was loaded with the old totals. Were Record to write
    // those back, 250.5, 40, 6 and T4 would replace the values set here.
    shared().execute(
        "UPDATE loyalty SET balancespent = 300, lastspend = 49.5, people = 8, lasttable = 'T9' "
        "WHERE id = 12");
    // Changes the balance that Record stores: 120 + 49.5 charged less 50 paid gives the 119.5
    // expected below.
    shared().execute("INSERT INTO custtrans (customerid, moneyspend) VALUES (12, 49.5)");
    type(s.commtext, "Booth");
    dialogs_.answer(Answer::Yes);
    s.Command2->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to update the information for customer "
                                   "Smith"});
    EXPECT_EQ(stored(12),
              "12|Smith|1 Main St|Northside|4000|0412345678|QLD|300|5|49.5|8|T9|Booth|"
              "1980-06-18 00:00:00|smith@example.com|2026-12-15 00:00:00|119.5|500|NA");

    // The number of an existing member typed into a new member's box changes that member.
    s.newbutt->click();
    type(s.custid, "13");
    type(s.custname, "O'Brien-Smith");
    // O'Brien's limit is already 100, so typing the same figure changes no credit and no manager's
    // prompt is expected.
    type(s.crlimit, "100");
    dialogs_.answer(Answer::Yes);
    s.Command2->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to update the information for customer "
                                   "O'Brien-Smith"});
    EXPECT_TRUE(stored(13).startsWith("13|O'Brien-Smith|na|"));
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM loyalty").toInt(), 8);
}

TEST_F(CustformTest, RecordRefusesWhatItCannotStoreAndStoresNothingThen) {
    custform& s = open();
    // Kept from before the first attempt, so each refusal is compared with the untouched row.
    const QString before = stored(12);
    load(s, 1);
    // The first two cases are stopped by the limit before the question is put. The third passes
    // the limit and the question, then fails on 31 February, which is why it alone has two
    // messages and needs an answer.
    const struct Case {
        const char* limit;
        const char* birth;
        QStringList told;
    } cases[] = {
        {"0.99", "6/18/1980", {"You must enter a Credit Limit greater then $1.00 to continue"}},
        {"", "6/18/1980", {"You must enter a Credit Limit greater then $1.00 to continue"}},
        {"500",
         "2/31/1980",
         {"Are you sure you want to update the information for customer Smith",
          "Type mismatch" + kAdvice}},
    };
    for (const Case& c : cases) {
        type(s.crlimit, c.limit);
        type(s.birthtext, c.birth);
        if (c.told.size() > 1) dialogs_.answer(Answer::Yes);
        s.Command2->click();
        EXPECT_EQ(boxes(), c.told) << c.limit;
        EXPECT_EQ(stored(12), before);
        // The details stay open after a refusal, so the entry can be corrected and recorded again.
        EXPECT_TRUE(shown(s.Frame1));
    }
    // The update question answered No.
    type(s.birthtext, "6/18/1980");
    dialogs_.answer(Answer::No);
    s.Command2->click();
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(stored(12), before);

    // A member number above the largest is refused, and its box emptied; the largest passes.
    s.newbutt->click();
    type(s.custname, "Big");
    // Exactly 1.00 is accepted, where 0.99 was refused above; the member saved further down
    // carries this limit.
    type(s.crlimit, "1.00");
    type(s.custid, "21474801");
    s.Command2->click();
    EXPECT_EQ(boxes(), QStringList{"IMPORANT\r=======================\rThe Customer ID has to be "
                                   "a number smaller then  21474800 "});
    EXPECT_EQ(s.custid->text(), "");
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM loyalty").toInt(), 7);
    type(s.custid, "21474800");
    dialogs_.type("8605");
    s.Command2->click();
    EXPECT_EQ(boxes(), QStringList{kManagerForCredit});
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM loyalty WHERE cname = 'Big'").toInt(), 1);

    // With the details closed there is nothing to record.
    type(s.crlimit, "5");
    // The limit of 5 would pass, so it is the closed details that stop this attempt.
    s.Command2->click();
    EXPECT_EQ(boxes(), QStringList{"To add a new Member select <Add new Member> or click on a "
                                   "Member in the list"});
}

TEST_F(CustformTest, CreditDiscountAndDeletionTakeAManagersPincode) {
    custform& s = open();
    const QString before = stored(12);
    load(s, 1);
    type(s.crlimit, "5000");
    // A waiter's pincode, and a cancelled box, change nothing.
    dialogs_.answer(Answer::Yes);
    // 42 is a known pincode without the manager's right: the prompt is followed by the refusal,
    // three boxes in all.
    dialogs_.type("42");
    s.Command2->click();
    EXPECT_EQ(boxes(), (QStringList{"Are you sure you want to update the information for customer "
                                    "Smith",
                                    kManagerForCredit,
                                    "Only a manager may change a credit limit or a discount rate, "
                                    "or delete a customer"}));
    dialogs_.answer(Answer::Yes);
    // An empty entry stands for the cancelled box. It ends quietly after the question and the
    // prompt, hence two boxes instead of three.
    dialogs_.type("");
    s.Command2->click();
    EXPECT_EQ(boxes().size(), 2);
    EXPECT_EQ(stored(12), before);

    // The limit of 5000 is still in its box, so one pincode covers both changes.
    type(s.custrate, "15");
    dialogs_.answer(Answer::Yes);
    dialogs_.type("8605");
    s.Command2->click();
    EXPECT_EQ(boxes().size(), 2);
    // SQLite's || writes a REAL with its decimal point, hence 5000.0 here where the screen shows a
    // plain number.
    EXPECT_EQ(text("SELECT \"limit\" || ' ' || percentdiscount FROM loyalty WHERE id = 12"),
              "5000.0 15.0");

    // Deleting: the question, then the manager; the account journal stays.
    load(s, 1);
    dialogs_.answer(Answer::Yes);
    dialogs_.type("77");
    s.Delbutt->click();
    EXPECT_EQ(boxes().size(), 3);
    EXPECT_NE(stored(12), "none");
    dialogs_.answer(Answer::Yes);
    dialogs_.type("8605");
    s.Delbutt->click();
    EXPECT_EQ(boxes(), (QStringList{"Are you sure you want to delete customer SMITH",
                                    "A manager's pincode is needed to delete a customer",
                                    "The Customer was deleted successfully"}));
    EXPECT_EQ(stored(12), "none");
    // Both of Smith's journal rows outlive him.
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM custtrans WHERE customerid = 12").toInt(), 2);
    EXPECT_FALSE(shown(s.Frame1));
    // The number stays in its box while the name is emptied, and the list is left with the seven
    // columns of the search.
    EXPECT_EQ(s.custid->text(), "12");
    EXPECT_EQ(s.custname->text(), "");
    EXPECT_EQ(s.custgrid->columnCount(), 7);

    // A number nobody has deletes nothing, and says so.
    s.newbutt->click();
    type(s.custid, "99");
    dialogs_.answer(Answer::Yes);
    dialogs_.type("8605");
    s.Delbutt->click();
    // The question and the pincode come first even for an unknown number; the third box then tells
    // that nobody was found.
    EXPECT_EQ(boxes().value(2), "There is no Customer with the ID 99");
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM loyalty").toInt(), 6);
}

// Smith is charged on account at the payment screen and pays part of it at the drawer: the
// screen, the statement and the balance list all show what is owed, a debt being positive.
TEST_F(CustformTest, TheStatementPrintsTheDaysChosenAndTheListsAskFirst) {
    // Both date boxes start at today, so the clock is set to a day among the journal rows below.
    clock::set(QDateTime(QDate(2010, 6, 18), QTime(12, 0)));
    shared().execute("DELETE FROM custtrans");
    // One row for each side of the period 1 to 18 June: before it, on its first day, on its last
    // day and after it, plus a charge of member 13 that must not show up on Smith's statement.
    shared().execute(
        "INSERT INTO custtrans (customerid, transdate, moneyspend, moneypaid, Description, billno) "
        "VALUES (12, '2010-05-30 00:00:00', 30, NULL, 'Table T1', '90'), "
        "(12, '2010-06-01 00:00:00', 45.5, NULL, 'Table T4', '101'), "
        "(13, '2010-06-02 00:00:00', 99, NULL, 'Table T7', '102'), "
        "(12, '2010-06-18 00:00:00', NULL, 20, 'Payment processed by Kim', NULL), "
        "(12, '2010-06-19 00:00:00', 12, NULL, 'Table T2', '110')");
    custform& s = open();
    load(s, 1);
    s.Command6->click();
    EXPECT_TRUE(shown(s.printframe));
    EXPECT_EQ(s.fromdate->text(), "6/18/2010");
    EXPECT_EQ(s.todate->text(), "6/18/2010");
    // The calendar writes the date in another form than the default 6/18/2010; the statement has
    // to read both.
    s.fromcal_DateClick(QDate(2010, 6, 1));
    EXPECT_EQ(s.fromdate->text(), "1 Jun 2010");
    s.Command7->click();
    EXPECT_FALSE(shown(s.printframe));
    // The number passed to printed() goes up by one with each printout. It stays at 2 after the
    // refused dates and the question answered No, which shows that nothing was printed then.
    const QStringList days = test::words(printed(1));
    const QString page = days.join(' ');
    EXPECT_TRUE(page.contains("Customer Account Statement")) << page.toStdString();
    EXPECT_TRUE(page.contains("Customer 12 Smith")) << page.toStdString();
    // The days chosen, the balance running on from what was owed before them.
    EXPECT_TRUE(page.contains("6/1/2010 Table T4 101 45.50 75.50")) << page.toStdString();
    // The 30 charged on 30 May is carried forward without a line of its own: 30 + 45.50 = 75.50,
    // then less 20 paid = 55.50.
    EXPECT_TRUE(page.contains("6/18/2010 Payment processed by Kim 20.00 55.50"))
        << page.toStdString();
    EXPECT_FALSE(page.contains("T1") || page.contains("T7") || page.contains("T2"))
        << page.toStdString();

    s.Command6->click();
    s.fromdate->setText("no date");
    s.Command9->click();  // the whole journal, whatever the boxes hold
    const QString all = test::words(printed(2)).join(' ');
    EXPECT_TRUE(all.contains("5/30/2010 Table T1 90 30.00 30.00")) << all.toStdString();
    // Goes on past today: 55.50 + 12 = 67.50.
    EXPECT_TRUE(all.contains("6/19/2010 Table T2 110 12.00 67.50")) << all.toStdString();
    EXPECT_FALSE(all.contains("T7")) << all.toStdString();

    s.Command6->click();
    s.fromdate->setText("no date");
    s.Command7->click();
    EXPECT_EQ(boxes(), QStringList{"Please enter a date in both date boxes of the statement"});
    printed(2);

    dialogs_.answer(Answer::No);
    s.Command4->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want a Balance List for all Customers"});
    printed(2);
    dialogs_.answer(Answer::Yes);
    s.Command4->click();
    boxes();
    const QString balances = test::words(printed(3)).join(' ');
    // Limit 500, then charged 30 + 45.50 + 12 = 87.50, paid 20 and owed 67.50: the same figure the
    // full statement ends with.
    EXPECT_TRUE(balances.contains("12 Smith 0412345678 500.00 87.50 20.00 67.50"))
        << balances.toStdString();
    dialogs_.answer(Answer::Yes);
    s.Command5->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want a contact List for all Customers"});
    const QString contacts = test::words(printed(4)).join(' ');
    EXPECT_TRUE(contacts.contains("smith@example.com")) << contacts.toStdString();
}

TEST_F(CustformTest, TheIdLabelSearchesByNumberAndExitCloses) {
    custform& s = open();
    s.findcomm->click();
    type(s.custname, "O");
    EXPECT_EQ(ids(s), (QStringList{"13", "14"}));
    // Clicking the label drops the name search: its box and the list are emptied, and the next
    // entry filters by number.
    QTest::mouseClick(s.idlabel, Qt::LeftButton);
    EXPECT_TRUE(shown(s.custid));
    EXPECT_EQ(s.custname->text(), "");
    EXPECT_EQ(s.custgrid->rowCount(), 0);
    EXPECT_EQ(s.custgrid->columnCount(), 18);
    EXPECT_FALSE(shown(s.custadd) || shown(s.Command2));
    type(s.custid, "14");
    EXPECT_EQ(ids(s), QStringList{"14"});
    s.Command3->click();
    // Exit unloads the screen, but the object behind the reference remains and can still be asked.
    EXPECT_FALSE(s.isLoaded());
}

}  // namespace
}  // namespace tillora
