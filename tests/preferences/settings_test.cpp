// The settings record: every field in the base schema, each row read from its own database by
// name, the first row written and added only where asked, the host's one row.
#include "preferences/rules/settings.h"
#include "common/db/dberror.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using preferences::Kind;
using preferences::Missing;
using preferences::Row;
using preferences::SettingsRow;

// Checks the settings rules against real tables in two databases, reached through local() and
// shared(). Rows are arranged with plain SQL, read or written through the rules, and the result is
// then looked up by field name. What matters is which database a value comes from and what happens
// when a row or field is absent. An absent row gives unset values, while reading an unknown field
// raises a DbError.
class SettingsTest : public test::WorkstationTest {};

TEST_F(SettingsTest, EveryFieldIsAColumnOfTheSettingsTableOfItsKind) {
    QHash<QString, QString> columns;
    const db::Recordset info = db::Recordset::select(local(), "PRAGMA table_info(setup)");
    for (db::Recordset rs = info; !rs.eof(); rs.moveNext())
        columns.insert(rs.text("name").toLower(), rs.text("type"));
    for (const preferences::Setting& s : preferences::settingsFields()) {
        // Both sides are put in lower case because SQLite matches column names without regard to
        // case, so "Tips" and "tips" must count as the same column.
        const QString name = QString::fromLatin1(s.name).toLower();
        ASSERT_TRUE(columns.contains(name)) << s.name;
        const QString expected = s.kind == Kind::Text  ? "TEXT"
                                 : s.kind == Kind::Bit ? "INTEGER"
                                                       : "REAL";
        EXPECT_EQ(columns.value(name), expected) << s.name;
    }
}

TEST_F(SettingsTest, FieldsAreFoundByNameWithoutRegardToCase) {
    ASSERT_NE(preferences::settingNamed("tips"), nullptr);
    EXPECT_STREQ(preferences::settingNamed("tips")->name, "Tips");
    EXPECT_EQ(preferences::settingNamed("BACKUPSTRING")->row, Row::Local);
    EXPECT_EQ(preferences::settingNamed("currsymbol")->row, Row::Shared);
    EXPECT_EQ(preferences::settingNamed("nosuchfield"), nullptr);
}

TEST_F(SettingsTest, EachRowIsReadFromItsOwnDatabase) {
    // Both databases get both fields with different values, so a read from the wrong one shows at
    // once.
    local().execute("UPDATE setup SET currsymbol = 'L', backupstring = '/mnt/local'");
    shared().execute("UPDATE setup SET currsymbol = 'S', backupstring = '/mnt/host', tips = 12.5");
    EXPECT_EQ(SettingsRow::read(Row::Local).text("currsymbol"), "L");
    EXPECT_EQ(SettingsRow::read(Row::Shared).text("currsymbol"), "S");
    EXPECT_EQ(SettingsRow::read(Row::Shared).number("Tips"), 12.5);
    // A setting read by its name comes from the row whose value counts.
    EXPECT_EQ(preferences::readSetting("currsymbol").toString(), "S");
    EXPECT_EQ(preferences::readSetting("backupstring").toString(), "/mnt/local");
    try {
        // This call has to throw; the failure below it is reached only when it does not.
        preferences::readSetting("nosuchfield");
        ADD_FAILURE() << "an unknown setting was read";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), db::err::kFieldNotFound);
    }
}

TEST_F(SettingsTest, ATableWithoutRowsReadsEveryFieldAsNotSet) {
    // Only the shared table is emptied. The local one keeps its row, so the loop further down
    // tries the unknown name both without a row and with one.
    shared().execute("DELETE FROM setup");
    const SettingsRow row = SettingsRow::read(Row::Shared);
    EXPECT_FALSE(row.exists());
    EXPECT_TRUE(row.isNull("currsymbol"));
    EXPECT_EQ(row.text("currsymbol"), "");
    EXPECT_EQ(row.number("billno"), 0);
    EXPECT_FALSE(row.flag("bcc"));
    for (const SettingsRow& r : {row, SettingsRow::read(Row::Local)}) {
        try {
            r.text("nosuchfield");
            ADD_FAILURE() << "an unknown field was read";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.number(), db::err::kFieldNotFound);
        }
    }
}

TEST_F(SettingsTest, TheFirstRowIsWrittenAndOnlyThatOne) {
    // This insert leaves Text unset, so the null found in the second row afterwards shows that the
    // write stopped at the first.
    shared().execute("INSERT INTO intranet (sender, receiver) VALUES (2, 'Table 4 ready')");
    preferences::writeFirstRow(shared(), "intranet", {{"Text", "3"}, {"mailread", true}},
                               Missing::Skip);
    const db::Recordset rows = db::Recordset::table(shared(), "intranet");
    ASSERT_EQ(rows.recordCount(), 2);
    db::Recordset rs = rows;
    EXPECT_EQ(rs.text("Text"), "3");
    EXPECT_TRUE(rs.flag("mailread"));
    rs.moveNext();
    EXPECT_TRUE(rs.isNull("Text"));
    EXPECT_EQ(rs.text("receiver"), "Table 4 ready");
}

TEST_F(SettingsTest, ATableWithoutRowsGetsOneOnlyWhenAsked) {
    // Skip goes first and Add last, because each round empties the table and the two reads after
    // the loop need the row that Add leaves.
    for (Missing missing : {Missing::Skip, Missing::Add}) {
        shared().execute("DELETE FROM setup");
        const bool written = preferences::writeFirstRow(
            shared(), "setup", {{"currsymbol", "EUR"}, {"lunchstart", 6}}, missing);
        EXPECT_EQ(written, missing == Missing::Add);
        EXPECT_EQ(shared().scalar("SELECT count(*) FROM setup").toInt(),
                  missing == Missing::Add ? 1 : 0);
    }
    EXPECT_EQ(shared().scalar("SELECT currsymbol FROM setup").toString(), "EUR");
    EXPECT_EQ(shared().scalar("SELECT lunchstart FROM setup").toDouble(), 6);
}

TEST_F(SettingsTest, OnTheHostBothRowsAreOne) {
    // With this location the shared row is looked for in the workstation's own file, so both
    // writes below land in one row. shared() still opens the separate file, which is why that one
    // keeps its "$" at the end.
    local().execute("UPDATE setup SET datalocation = 'c:\\tillora'");
    preferences::writeFirstRow(preferences::databaseOf(Row::Local), "setup",
                               {{"backupstring", "/mnt/backup"}}, Missing::Skip);
    preferences::writeFirstRow(preferences::databaseOf(Row::Shared), "setup",
                               {{"currsymbol", "EUR"}}, Missing::Add);
    EXPECT_EQ(local().scalar("SELECT count(*) FROM setup").toInt(), 1);
    const SettingsRow row = SettingsRow::read(Row::Shared);
    EXPECT_EQ(row.text("backupstring"), "/mnt/backup");
    EXPECT_EQ(row.text("currsymbol"), "EUR");
    EXPECT_EQ(shared().scalar("SELECT currsymbol FROM setup").toString(), "$");
}

}  // namespace
}  // namespace tillora
