// The staff list's records below the screen: the details checked, members recorded, changed
// and deleted in one unit each, and the manager rule.
#include "staff/rules/staffrecords.h"

#include "common/db/dberror.h"
#include "common/db/recordset.h"
#include "common/db/writehooks.h"
#include "stafftest.h"

namespace tillora {
namespace {

using staff::DetailsRefusal;
using staff::StaffChange;
using staff::StaffDetails;
using Outcome = StaffChange::Outcome;

// Calls the staff functions directly on the shared database, with no form in between. A test puts
// members in with member(), makes one change, then compares the outcome returned with the rows
// really there: stored() for the staff list, deletions() for the deletion record.
class StaffRecordsTest : public test::StaffTest {
  protected:
    QStringList deletions() {
        QStringList out;
        const db::Recordset rs = db::Recordset::table(shared(), "staffdel");
        // Walks the whole table to its end; an empty table gives an empty list, which the failed
        // deletion below relies on.
        for (db::Recordset r = rs; !r.eof(); r.moveNext())
            out << r.text("staffname") + "|" + r.text("deltime") + "|" + r.text("delitem");
        return out;
    }
    // The defaults all pass the checks, so a case spells out just what it is about. The salary is
    // optional because neither Yes nor No may have been chosen, which is a refusal of its own.
    static StaffDetails details(const QString& name, const QString& pincode,
                                const QString& code = "2", const QString& pay = "15",
                                std::optional<bool> salary = false) {
        return {name, pincode, code, pay, salary};
    }
};

// The second case has every field wrong and is refused for the name, so the first failure in the
// order decides. The limits are tried on both sides: a pincode of 15 digits passes and one of 16
// does not, codes 1 to 4 pass and 0 and 5 do not, a pay of 1 passes and 0.99 does not. Spaces
// around a pincode or code are accepted, spaces inside a pincode are not.
TEST_F(StaffRecordsTest, DetailsAreCheckedInTheOrderTheMemberIsTold) {
    const struct Case {
        StaffDetails details;
        DetailsRefusal refusal;
    } cases[] = {
        {details("Kim", "42"), DetailsRefusal::None},
        {details("", "x", "9", "0", std::nullopt), DetailsRefusal::Name},
        {details("Kim", ""), DetailsRefusal::Pincode},
        {details("Kim", "0"), DetailsRefusal::Pincode},
        {details("Kim", "000"), DetailsRefusal::Pincode},
        {details("Kim", "abc"), DetailsRefusal::Pincode},
        {details("Kim", "12ab"), DetailsRefusal::Pincode},
        {details("Kim", "1 2"), DetailsRefusal::Pincode},
        {details("Kim", "-12"), DetailsRefusal::Pincode},
        {details("Kim", "1.5"), DetailsRefusal::Pincode},
        {details("Kim", QString::fromUtf8("\u0661\u0662")), DetailsRefusal::Pincode},
        {details("Kim", "1234567890123456"), DetailsRefusal::Pincode},
        {details("Kim", "123456789012345"), DetailsRefusal::None},
        {details("Kim", " 42 "), DetailsRefusal::None},
        {details("Kim", "42", "0"), DetailsRefusal::Accesscode},
        {details("Kim", "42", "5"), DetailsRefusal::Accesscode},
        {details("Kim", "42", "x"), DetailsRefusal::Accesscode},
        {details("Kim", "42", "1e0"), DetailsRefusal::Accesscode},
        {details("Kim", "42", "2.0"), DetailsRefusal::Accesscode},
        {details("Kim", "42", "1; DROP TABLE stock"), DetailsRefusal::Accesscode},
        {details("Kim", "42", " 3 "), DetailsRefusal::None},
        {details("Kim", "42", ""), DetailsRefusal::Accesscode},
        {details("Kim", "42", "4"), DetailsRefusal::None},
        {details("Kim", "42", "1", "0.99"), DetailsRefusal::Payrate},
        {details("Kim", "42", "1", ""), DetailsRefusal::Payrate},
        {details("Kim", "42", "1", "-5"), DetailsRefusal::Payrate},
        {details("Kim", "42", "1", "abc"), DetailsRefusal::PayrateNotAnAmount},
        {details("Kim", "42", "1", "1"), DetailsRefusal::None},
        {details("Kim", "42", "1", "12abc"), DetailsRefusal::PayrateNotAnAmount},
        {details("Kim", "42", "1", "1e3"), DetailsRefusal::PayrateNotAnAmount},
        {details("Kim", "42", "1", "12.505"), DetailsRefusal::PayrateNotAnAmount},
        {details("Ki\tm", "42"), DetailsRefusal::NameControl},
        {details("  ", "42"), DetailsRefusal::Name},
        {details("Kim", "42", "1", "1", std::nullopt), DetailsRefusal::Salary},
        {details("Kim", "42", "1", "1", true), DetailsRefusal::None},
    };
    // The cases carry no names, so a failure prints the details themselves to tell which one it
    // was.
    for (const Case& c : cases)
        EXPECT_EQ(staff::checkDetails(c.details), c.refusal)
            << c.details.staffname.toStdString() << " " << c.details.pincode.toStdString() << " "
            << c.details.accesscode.toStdString() << " " << c.details.payrate.toStdString();
}

TEST_F(StaffRecordsTest, ANewMemberIsStoredWithNumbersAndNoHours) {
    // The spaces and leading zeros are there to be lost: " 0042 " is stored as 42 and " 12.75 " as
    // 12.75. Hours start at 0, and the day passed in becomes the starting date at midnight.
    EXPECT_EQ(staff::recordMember(shared(), details("Kim", " 0042 ", "3", " 12.75 ", true),
                                  QDate(2026, 12, 15))
                  .outcome,
              Outcome::Done);
    EXPECT_EQ(stored(), QStringList{"Kim|42|3|12.75|0|Yes|2026-12-15 00:00:00"});
    // typeof is SQLite's own report of how the value is held. Text would print the same 42 above,
    // so that comparison alone could not tell the difference.
    EXPECT_EQ(shared().scalar("SELECT typeof(pincode) FROM stafflist").toString(), "integer");

    const QList<staff::StaffMember> list = staff::staffList(shared());
    // Stops the test if the list is empty, since list[0] below would then read outside it.
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].cells(), (QStringList{"Kim", "42", "3", "12.75", "0", "Yes", "12/15/2026"}));
}

TEST_F(StaffRecordsTest, ATakenNameOrPincodeIsRefusedAndNothingIsWritten) {
    member("Sam Lee", 1234, "4");
    // Taken before the attempts, so that each refusal can be shown to have left the table as it
    // was.
    const QStringList before = stored();
    const struct Case {
        StaffDetails details;
        Outcome outcome;
        // Who has the pincode already; it stays empty when the name is what was taken.
        QString holder;
    } cases[] = {
        {details("sam lee", "99"), Outcome::NameTaken, ""},
        {details("Kim", "1234"), Outcome::PincodeTaken, "Sam Lee"},
        {details("Kim", "001234"), Outcome::PincodeTaken, "Sam Lee"},
    };
    for (const Case& c : cases) {
        // Names are compared without regard to case, so "sam lee" meets "Sam Lee". Pincodes are
        // compared as numbers, so "001234" meets 1234.
        const StaffChange change = staff::recordMember(shared(), c.details, QDate(2026, 12, 15));
        EXPECT_EQ(change.outcome, c.outcome) << c.details.staffname.toStdString();
        EXPECT_EQ(change.holder, c.holder) << c.details.staffname.toStdString();
        EXPECT_EQ(stored(), before);
    }
}

TEST_F(StaffRecordsTest, AReplaceChangesTheCodeAndPayAndKeepsTheRest) {
    member("Boss", 1, "4");
    member("Kim", 42, "2");
    // The last argument is the code the member had before the change. Code, pay and salary take
    // the new values; the 40 hours and the starting date of 2025-03-01 stay.
    EXPECT_EQ(staff::replaceMember(shared(), details("Kim", "42", "3", "20", true), 2).outcome,
              Outcome::Done);
    EXPECT_EQ(stored(), (QStringList{"Boss|1|4|12.5|40|No|2025-03-01 00:00:00",
                                     "Kim|42|3|20|40|Yes|2025-03-01 00:00:00"}));

    // Gone meanwhile: nothing written.
    shared().execute("DELETE FROM stafflist WHERE staffname = 'Kim'");
    // Kim's row was deleted in between. The outcome is Gone and the row is not put back by the
    // change.
    EXPECT_EQ(staff::replaceMember(shared(), details("Kim", "42", "1"), 3).outcome, Outcome::Gone);
    EXPECT_EQ(stored(), QStringList{"Boss|1|4|12.5|40|No|2025-03-01 00:00:00"});

    // A pincode that another name holds, however the name is spelt.
    member("kim", 7, "2");
    // The stored "kim" counts as somebody else than the "Kim" being changed: here the spelling
    // matters, unlike when a new member's name is checked.
    EXPECT_EQ(staff::replaceMember(shared(), details("Kim", "7"), 2).holder, "kim");
}

// A change to a manager needs a second member coded 4, and a change to anyone else needs one to
// exist. With codes 2 and 1 even a change to a waiter is refused, and "4 " with its space does not
// count as 4.
TEST_F(StaffRecordsTest, TheManagerRuleKeepsOneMemberCodedFour) {
    const struct Case {
        const char* name;
        QStringList codes;  // the members' stored codes; the change is to the first
        // The code now standing in the box, which may already differ from the stored one.
        int boxcode;
        // The code the member had before. In the second case the box says 3, yet this 4 still
        // marks the change as one to the last manager.
        int lastcode;
        bool allowed;
    } cases[] = {
        {"the only manager", {"4", "2"}, 4, 4, false},
        {"the only manager, box lowered", {"4", "2"}, 3, 4, false},
        {"one of two managers", {"4", "4"}, 3, 4, true},
        {"a waiter beside a manager", {"2", "4"}, 2, 2, true},
        {"a waiter when nobody is coded 4", {"2", "1"}, 2, 2, false},
        {"a code that is not exactly 4", {"2", "4 "}, 2, 2, false},
    };
    for (const Case& c : cases) {
        // Each case needs exactly its own members; a manager left from the case before would let a
        // refused change through.
        shared().execute("DELETE FROM stafflist");
        int pin = 1;
        // The comma makes the count go up after member() has run, so the name and the pincode
        // share a number: M1 with 1, M2 with 2.
        for (const QString& code : c.codes) member(QString("M%1").arg(pin), pin, code), ++pin;
        EXPECT_EQ(staff::managerRemains(shared(), c.boxcode, c.lastcode), c.allowed) << c.name;
    }
}

TEST_F(StaffRecordsTest, AReplaceToACodeBelowFourMeetsTheManagerRule) {
    member("Boss", 1, "4");
    const QStringList before = stored();
    // Boss is the one member coded 4, and 3 would leave none.
    EXPECT_EQ(staff::replaceMember(shared(), details("Boss", "1", "3"), 4).outcome,
              Outcome::Manager);
    EXPECT_EQ(stored(), before);
    // A change to 4 never meets it.
    EXPECT_EQ(staff::replaceMember(shared(), details("Boss", "1", "4", "30"), 4).outcome,
              Outcome::Done);
}

TEST_F(StaffRecordsTest, ADeletionIsWrittenToTheDeletionRecordWithTheMemberGone) {
    member("Boss", 1, "4");
    member("Kim", 42, "2");
    const QDateTime moment(QDate(2026, 12, 15), QTime(14, 30, 5));
    // The name is given with spaces around it and still finds Kim; the record below holds it
    // without them. The two numbers are the box code and the previous code, as in the manager
    // rule.
    EXPECT_EQ(staff::deleteMember(shared(), "  Kim ", 2, 2, moment).outcome, Outcome::Done);
    EXPECT_EQ(stored(), QStringList{"Boss|1|4|12.5|40|No|2025-03-01 00:00:00"});
    EXPECT_EQ(deletions(), QStringList{"Kim|2026-12-15 14:30:05|Staffmember deleted"});

    // The last manager stays, and so does the record.
    EXPECT_EQ(staff::deleteMember(shared(), "Boss", 4, 4, moment).outcome, Outcome::Manager);
    // A name no longer there: nothing deleted, nothing recorded.
    EXPECT_EQ(staff::deleteMember(shared(), "Nobody", 2, 2, moment).outcome, Outcome::Done);
    // Boss alone, and Kim's record alone, after both later attempts. Deleting a name that is not
    // there reports Done and still adds no record.
    EXPECT_EQ(stored().size(), 1);
    EXPECT_EQ(deletions().size(), 1);
}

TEST_F(StaffRecordsTest, ADeletionThatCannotBeRecordedLeavesTheMember) {
    member("Boss", 1, "4");
    member("Kim", 42, "2");
    const QStringList before = stored();
    // Makes the write to the deletion record fail. The member's removal and its record are one
    // unit, so neither may remain without the other.
    db::writehooks::failWriteOn("staffdel");
    EXPECT_THROW(staff::deleteMember(shared(), "Kim", 2, 2, QDateTime::currentDateTime()),
                 db::DbError);
    // Ends the forced failure before the tables are read back, so that it does not carry over into
    // later work.
    db::writehooks::reset();
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(deletions().isEmpty());
}

}  // namespace
}  // namespace tillora
