// The clock-in's rules without a screen: who a keyed pincode is, which period is open, the new
// period written once, the time steps and the receipt with its cut.
#include <gtest/gtest.h>

#include "clocktest.h"
#include "common/db/dberror.h"
#include "common/db/recordset.h"
#include "common/db/writehooks.h"
#include "common/devices/printers.h"
#include "common/devices/spoolfiles.h"
#include "common/locale/locale.h"
#include "staff/rules/timeclock.h"

namespace tillora::test {
namespace {

using devices::SpoolEntry;
using staff::NameMatch;

// Puts three members on the shared staff list, one for each way the access code can read: Ann with
// 1 is no manager, Max with 4 is one, and Bo has the 4 with spaces around it. The tests call the
// staff rules on shared() and then read the time sheet back from the same database.
class TimeclockTest : public ClockTest {
  protected:
    void SetUp() override {
        ClockTest::SetUp();
        addStaff("Ann", 12, "1");
        addStaff("Max", 4000, "4");
        // The padded code must still make Bo a manager, as the "77" case below expects.
        addStaff("Bo", 77, " 4 ");
    }
    // Writes a time sheet row directly, past clockIn and its check for an open period. The staffid
    // is 12 whatever the name, and the clock-in date is the 14th, which tells these rows from
    // those clocked in on the 15th.
    void period(const QString& name, const QString& dateout, const QString& timeout) {
        shared().execute(
            "INSERT INTO timesheet (staffid, staffname, datein, timein, dateout, timeout) "
            "VALUES (12, ?, '12/14/2026', '08:15', ?, ?)",
            {name, dateout, timeout});
    }
    // Counts open and closed periods alike.
    qlonglong rows() { return shared().scalar("SELECT count(*) FROM timesheet").toLongLong(); }
};

TEST_F(TimeclockTest, AKeyedPincodeIsTheMemberWhosePincodeIsThatNumber) {
    struct Case {
        const char* keyed;
        const char* name;  // "" for nobody
        bool manager;
    };
    // The pincode is compared as a number, so "0012" finds 12, but only digits are taken: a sign,
    // a space, a point or a letter finds nobody. Length counts too: 15 digits ending in 12 still
    // find Ann, 16 do not.
    const Case cases[] = {
        {"12", "Ann", false},
        {"0012", "Ann", false},
        {"4000", "Max", true},
        {"77", "Bo", true},
        {"", "", false},
        {"0", "", false},
        {"12ab", "", false},
        {"1 2", "", false},
        {"-12", "", false},
        {"12.0", "", false},
        {"13", "", false},
        {"0000000000000012", "", false},
        {"000000000000012", "Ann", false},
    };
    for (const Case& c : cases) {
        const std::optional<staff::Member> m = staff::memberFor(shared(), c.keyed);
        // Nobody found becomes a null QString, which compares equal to the "" of the table.
        EXPECT_EQ(m ? m->name : QString(), c.name) << c.keyed;
        if (m) EXPECT_EQ(m->manager, c.manager) << c.keyed;
    }
    const QList<staff::Member> all = staff::staffMembers(shared());
    // Stops the test here on a wrong count, since all[1] is read next. Max comes second as he was
    // added; by name or by pincode it would be Bo.
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[1].name, "Max");
    EXPECT_EQ(all[1].pincode, 4000);
}

TEST_F(TimeclockTest, APeriodIsOpenWhileNeitherItsClockOutDateNorTimeIsWritten) {
    struct Case {
        const char* name;
        const char* dateout;
        const char* timeout;
        bool exact;     // blocks the pincode's clock-in of "Ann"
        bool caseless;  // blocks the manager's choice of "Ann"
    };
    // "0" and an empty text both mean not written, and one written field of the two is enough to
    // close the period. "ann" blocks only the caseless match, and "Anne" blocks neither, as the
    // whole name must match.
    const Case cases[] = {
        {"Ann", "0", "0", true, true},       {"Ann", "", "", true, true},
        {"ann", "0", "0", false, true},      {"Ann", "12/14/2026", "17:00", false, false},
        {"Ann", "0", "17:00", false, false}, {"Ann", "12/14/2026", "0", false, false},
        {"Anne", "0", "0", false, false},
    };
    for (const Case& c : cases) {
        // Leaves the case's own row as the only one, so no earlier open period can answer for it.
        shared().execute("DELETE FROM timesheet");
        period(c.name, c.dateout, c.timeout);
        EXPECT_EQ(staff::openPeriod(shared(), "Ann", NameMatch::Exact).has_value(), c.exact)
            << c.name << " " << c.dateout << " " << c.timeout;
        EXPECT_EQ(staff::openPeriod(shared(), "Ann", NameMatch::Caseless).has_value(), c.caseless)
            << c.name << " " << c.dateout << " " << c.timeout;
    }
}

TEST_F(TimeclockTest, AClockInWritesOneOpenPeriodAndAnOpenOneRefusesTheNext) {
    db::Database db = shared();
    // A closed period of the same member must not stand in the way of the clock-in.
    period("Ann", "12/14/2026", "17:00");
    const staff::ClockIn in{12, "Ann", "09:30", "12/15/2026"};
    EXPECT_TRUE(staff::clockIn(db, in, NameMatch::Exact).written);
    // Picks the new row by its date, leaving out the closed one of the 14th.
    const db::Recordset row =
        db::Recordset::where(db, "timesheet", "datein = ?", {QStringLiteral("12/15/2026")});
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.integer("staffid"), 12);
    EXPECT_EQ(row.text("staffname"), "Ann");
    EXPECT_EQ(row.text("timein"), "09:30");
    EXPECT_EQ(row.text("dateout"), "0");
    EXPECT_EQ(row.text("timeout"), "0");
    EXPECT_TRUE(row.isNull("hours"));
    EXPECT_EQ(row.number("tips"), 0);

    // "ANN" meets the open period of "Ann" only through the caseless match. The refusal hands back
    // the period already open, so the time is 09:30 and not the 10:00 just asked for.
    const staff::ClockInResult again =
        staff::clockIn(db, {12, "ANN", "10:00", "12/15/2026"}, NameMatch::Caseless);
    EXPECT_FALSE(again.written);
    EXPECT_EQ(again.open.timein, "09:30");
    EXPECT_EQ(again.open.datein, "12/15/2026");
    EXPECT_EQ(rows(), 2);
}

TEST_F(TimeclockTest, AClockInThatCannotBeWrittenLeavesNoRowAndNoTransactionOpen) {
    db::Database db = shared();
    db::writehooks::failWriteOn("timesheet");
    EXPECT_THROW(staff::clockIn(db, {12, "Ann", "09:30", "12/15/2026"}, NameMatch::Exact),
                 db::DbError);
    // The hook has to go before the retry, or that write would be refused as well.
    db::writehooks::reset();
    EXPECT_EQ(rows(), 0);
    // The retry uses the same handle as the failed call, so it also meets whatever state that call
    // left the connection in.
    EXPECT_TRUE(staff::clockIn(db, {12, "Ann", "09:30", "12/15/2026"}, NameMatch::Exact).written);
    EXPECT_EQ(rows(), 1);
}

TEST_F(TimeclockTest, TheTimeStepsWrapWithinTheirOwnBox) {
    struct Case {
        int (*step)(int, int);
        int from, by, to;
    };
    // A minute step gets no hour, so 59 and one more is 0 with nothing carried over.
    const Case cases[] = {
        {staff::stepHour, 23, 1, 0},    {staff::stepHour, 0, -1, 23},
        {staff::stepHour, 9, 1, 10},    {staff::stepHour, 9, -1, 8},
        {staff::stepMinute, 59, 1, 0},  {staff::stepMinute, 0, -1, 59},
        {staff::stepMinute, 30, 1, 31}, {staff::stepMinute, 30, -1, 29},
    };
    for (const Case& c : cases) EXPECT_EQ(c.step(c.from, c.by), c.to) << c.from << " " << c.by;
    // A box that holds no hour or minute typed whole gives no time, never 00.
    const struct {
        const char* hour;
        const char* minute;
        // An empty optional keeps a refused entry apart from a real midnight, which " 0 " and "0"
        // give as 00:00. Spaces around a number are accepted, a tab is not.
        std::optional<QString> time;
    } typed[] = {
        {"7", "5", "07:05"},         {"23", "59", "23:59"},      {" 0 ", "0", "00:00"},
        {"", "", std::nullopt},      {"", "5", std::nullopt},    {"7", " ", std::nullopt},
        {"24", "0", std::nullopt},   {"7", "60", std::nullopt},  {"-1", "0", std::nullopt},
        {"7abc", "0", std::nullopt}, {"7.5", "0", std::nullopt}, {"+7", "0", std::nullopt},
        {"7\t", "0", std::nullopt},  {"1e1", "0", std::nullopt},
    };
    for (const auto& t : typed)
        EXPECT_EQ(staff::correctedTime(t.hour, t.minute), t.time) << t.hour << ":" << t.minute;
    // Seconds are dropped, not rounded: 14:03:59 stays 14:03.
    EXPECT_EQ(staff::clockTime(QTime(14, 3, 59)), "14:03");
}

TEST_F(TimeclockTest, TheNoticeOfAnOpenPeriodGivesItsDateInTheShortDateForm) {
    EXPECT_EQ(staff::alreadyClockedIn("Ann", {"08:15", "12/14/2026"}),
              "Ann has clocked in alrady at: 08:15 on the: 12/14/2026\r don't forget to clock out");
    locale::Settings uk;
    uk.shortDateFormat = "dd/MM/yyyy";
    locale::set(uk);
    // The stored date is 4 December, so day first it reads 04/12/2026. The time is passed on as it
    // was stored, seconds and AM included.
    EXPECT_EQ(staff::alreadyClockedIn("Ann", {"8:15:00 AM", "2026-12-04 00:00:00"}),
              "Ann has clocked in alrady at: 8:15:00 AM on the: 04/12/2026\r don't forget to clock "
              "out");
    // A text that is no date is shown unchanged.
    EXPECT_EQ(staff::alreadyClockedIn("Ann", {"08:15", "sometime"}),
              "Ann has clocked in alrady at: 08:15 on the: sometime\r don't forget to clock out");
}

TEST_F(TimeclockTest, TheReceiptIsPrintedOnTheBillPrinterAndCutAsTheStartScreenSays) {
    const staff::ClockIn in{12, "Ann", "09:30", "12/15/2026"};
    const QString port = devices::findprinter("bill", devices::Match::Exact, false).port;
    struct Case {
        bool partcut, fullcut;
        QByteArray cut;  // hex; empty: nothing sent
    };
    // With both cuts switched on the bytes are those of the partial cut alone, so that setting
    // takes precedence.
    const Case cases[] = {
        {false, false, ""},
        {true, false, "1B400D0A1B6D0D0A"},
        {false, true, "1B400D0A1B690D0A"},
        {true, true, "1B400D0A1B6D0D0A"},
    };
    for (const Case& c : cases) {
        // The spool keeps the receipts of earlier cases, so only the entries past this count
        // belong to the present one.
        const int before = int(devices::readSpool("bill").size());
        staff::printClockInReceipt("bill", in, {c.partcut, c.fullcut, port});
        const QList<SpoolEntry> spool = devices::readSpool("bill").mid(before);
        // The receipt comes first and the cut, if any, follows as an entry of its own. A wrong
        // count ends the test before spool[1] is read.
        ASSERT_EQ(spool.size(), c.cut.isEmpty() ? 1 : 2);
        const devices::Document& doc = spool[0].document;
        QStringList expected = {"CLOCK IN RECEIPT", "----------------", "Ann", "09:30",
                                "12/15/2026",       "----------------"};
        // Eleven lines of a single space follow the six of text, 17 in all.
        for (int i = 0; i < 11; ++i) expected << " ";
        EXPECT_EQ(doc.texts(), expected);
        EXPECT_EQ(doc.lines[0].runs[0].font, (devices::Font{"Arial narrow", 12, true, false}));
        EXPECT_EQ(doc.lines[2].runs[0].font, (devices::Font{"Arial narrow", 12, false, false}));
        if (!c.cut.isEmpty()) {
            EXPECT_EQ(spool[1].kind, SpoolEntry::Kind::Raw);
            EXPECT_EQ(spool[1].bytes.toHex().toUpper(), c.cut);
        }
    }
    // No bill printer on this workstation: nothing printed and nothing cut.
    const int before = int(devices::readSpool("bill").size());
    // The port and the partial cut are still given here, so the printer name alone must hold back
    // both the receipt and the cut.
    staff::printClockInReceipt("false", in, {true, false, port});
    EXPECT_EQ(devices::readSpool("bill").size(), before);
}

}  // namespace
}  // namespace tillora::test
