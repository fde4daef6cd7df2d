#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include "common/db/errorlog.h"
#include "common/db/recordset.h"
#include "startup/rules/upgradelist.h"
#include "startup/schemaupgrade.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using startup::checkdbase;

QByteArray fileDigest(const QString& file) {
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// "table.field" -> declared type, for every table of a database.
QMap<QString, QString> fieldsOf(const db::Database& db) {
    QMap<QString, QString> fields;
    db::Recordset rs = db::Recordset::select(
        db,
        "SELECT lower(m.name) AS t, lower(p.name) AS f, p.type AS ty FROM sqlite_master m "
        "JOIN pragma_table_info(m.name) p WHERE m.type = 'table'");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        fields.insert(rs.text("t") + "." + rs.text("f"), rs.text("ty"));
    return fields;
}

// The first setup row, field -> value.
QMap<QString, QVariant> setupRow(const db::Database& db) {
    QMap<QString, QVariant> row;
    const db::Recordset rs = db::Recordset::table(db, "setup");
    for (const QString& f : rs.fieldNames()) row.insert(f.toLower(), rs.value(f));
    return row;
}

int setupRows(db::Database db) {
    return db.scalar("SELECT count(*) FROM setup").toInt();
}

// Rebuilds `table` without `field`, for a field SQLite will not drop (a primary key).
void rebuildWithout(db::Database db, const QString& table, const QString& field) {
    QStringList defs, names;
    db::Recordset rs =
        db::Recordset::select(db, "SELECT name, type FROM pragma_table_info(?)", {table});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (rs.text("name").compare(field, Qt::CaseInsensitive) == 0) continue;
        names << db::quoteName(rs.text("name"));
        defs << names.last() + " " + rs.text("type");
    }
    const QString t = db::quoteName(table), tmp = db::quoteName(table + "_rebuilt");
    db.execute(QString("CREATE TABLE %1 (%2)").arg(tmp, defs.join(", ")));
    db.execute(QString("INSERT INTO %1 SELECT %2 FROM %3").arg(tmp, names.join(", "), t));
    db.execute("DROP TABLE " + t);
    db.execute(QString("ALTER TABLE %1 RENAME TO %2").arg(tmp, t));
}

// Takes back what upgrade statement `n` adds, making the database one that predates it.
void undo(db::Database db, int n) {
    db.execute("PRAGMA user_version = 0");
    const QString sql = QString::fromUtf8(startup::upgradeList().at(n - 1).sql);
    static const QRegularExpression create(R"re(^CREATE TABLE (\w+) )re");
    static const QRegularExpression alter(R"re(^ALTER TABLE (\w+) ADD COLUMN "?(\w+)"? )re");
    if (const auto m = create.match(sql); m.hasMatch()) {
        db.execute("DROP TABLE " + m.captured(1));
        EXPECT_TRUE(
            db.scalar("SELECT count(*) FROM pragma_table_info(?)", {m.captured(1)}).toInt() == 0)
            << n;
        return;
    }
    const auto m = alter.match(sql);
    ASSERT_TRUE(m.hasMatch()) << n;
    try {
        db.execute(QString("ALTER TABLE %1 DROP COLUMN %2").arg(m.captured(1), m.captured(2)));
    } catch (const db::DbError&) {
        rebuildWithout(db, m.captured(1), m.captured(2));
    }
    EXPECT_FALSE(fieldsOf(db).contains(m.captured(1) + "." + m.captured(2))) << n;
}

class SchemaUpgradeTest : public test::WorkstationTest {
  protected:
    // The workstation's start has marked its database upgraded; each case starts from one the
    // chain has not marked.
    void SetUp() override {
        test::WorkstationTest::SetUp();
        shared().execute("PRAGMA user_version = 0");
    }
    // One run of the chain as a start runs it: it ends nothing and shows nothing.
    void run() {
        EXPECT_FALSE(ends(checkdbase));
        EXPECT_TRUE(boxes().isEmpty());
    }
};

TEST_F(SchemaUpgradeTest, CompleteDatabaseOnlyGetsItsCopiesSetAndTheLocalOneIsLeftAlone) {
    shared().execute(
        "UPDATE setup SET foodcopies = 4, drinkcopies = 3, currsymbol = ?, xrate = 1.5, "
        "xsymbol = ?, checkprice = 7, checkpricecat = 'Wine'",
        {QString("£"), QString("€")});
    // An older local file: a chain that reached it would change it.
    undo(local(), 1);
    local().execute("DROP TABLE bookings");
    local().execute("UPDATE setup SET foodcopies = 4");
    const QByteArray localBefore = fileDigest(productFile("kel.db"));
    const QMap<QString, QString> fields = fieldsOf(shared());
    QMap<QString, QVariant> settings = setupRow(shared());

    run();

    EXPECT_EQ(fieldsOf(shared()), fields);
    QMap<QString, QVariant> after = setupRow(shared());
    EXPECT_EQ(after.take("foodcopies").toDouble(), 1);
    EXPECT_EQ(after.take("drinkcopies").toDouble(), 1);
    settings.remove("foodcopies");
    settings.remove("drinkcopies");
    EXPECT_EQ(after, settings);
    EXPECT_EQ(after.value("currsymbol").toString(), "£");
    EXPECT_EQ(setupRows(shared()), 1);
    EXPECT_EQ(fileDigest(productFile("kel.db")), localBefore);
}

TEST_F(SchemaUpgradeTest, RunAddsWhatIsMissingUpToTheFirstAdditionTheDatabaseHas) {
    const QMap<QString, QString> complete = fieldsOf(shared());
    struct Case {
        const char* name;
        QList<int> undone;
        QStringList staysMissing;  // lies beyond the statement that ends the run
    } cases[] = {
        // 1 adds stock.sprice, 2 finds stock.funderline and ends the run.
        {"lacking stock.sprice", {1}, {}},
        // 38 repeats 33, so the run ends there and 53 never runs.
        {"lacking 1 to 37 and modifiers.mname", {}, {"modifiers.mname"}},
    };
    for (int n = 1; n <= 37; ++n) cases[1].undone << n;
    cases[1].undone << 53;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int n : c.undone) undo(shared(), n);
        // The chain goes on to its next step whatever the list did.
        shared().execute("ALTER TABLE timesheet DROP COLUMN tips");
        shared().execute("UPDATE setup SET foodcopies = 2, drinkcopies = 2");

        run();

        QMap<QString, QString> expected = complete;
        for (const QString& f : c.staysMissing) expected.remove(f);
        EXPECT_EQ(fieldsOf(shared()), expected);
        const db::Recordset setup = db::Recordset::table(shared(), "setup");
        EXPECT_EQ(setup.number("foodcopies"), 1);
        EXPECT_EQ(setup.number("drinkcopies"), 1);
        // Marked upgraded only once nothing is missing: the next start tries the rest.
        EXPECT_EQ(shared().scalar("PRAGMA user_version").toInt(), c.staysMissing.isEmpty() ? 1 : 0);
    }
}

// A database marked upgraded is tried with none of the chain's statements, so a start adds
// nothing to the error log; the ticket copies are still set.
TEST_F(SchemaUpgradeTest, AnUpgradedDatabaseIsNotTriedAgainAndLogsNothing) {
    db::setErrorLogging(true);
    run();
    ASSERT_EQ(shared().scalar("PRAGMA user_version").toInt(), 1);
    const QMap<QString, QString> fields = fieldsOf(shared());
    QFile::remove(db::errorLogFile());
    shared().execute("UPDATE setup SET foodcopies = 4, drinkcopies = 3");

    run();

    EXPECT_FALSE(QFile::exists(db::errorLogFile()));
    EXPECT_EQ(fieldsOf(shared()), fields);
    const db::Recordset setup = db::Recordset::table(shared(), "setup");
    EXPECT_EQ(setup.number("foodcopies"), 1);
    EXPECT_EQ(setup.number("drinkcopies"), 1);
    db::setErrorLogging(false);
}

TEST_F(SchemaUpgradeTest, NewBookingsTableGetsTheDefaultsOnlyInTheRunThatCreatesIt) {
    const QMap<QString, QString> complete = fieldsOf(shared());
    shared().execute("DROP TABLE bookings");
    shared().execute(
        "UPDATE setup SET checkprice = 9, checkpricecat = 'Wine', currsymbol = ?, xrate = 1.5, "
        "xsymbol = ?, town = 'Dunmore'",
        {QString("£"), QString("€")});

    run();

    EXPECT_EQ(fieldsOf(shared()), complete);
    {
        const db::Recordset setup = db::Recordset::table(shared(), "setup");
        EXPECT_EQ(setup.number("checkprice"), 0);
        EXPECT_FALSE(setup.isNull("checkprice"));
        EXPECT_EQ(setup.text("checkpricecat"), "-");
        EXPECT_EQ(setup.text("currsymbol"), "$");
        EXPECT_EQ(setup.number("xrate"), 0);
        EXPECT_FALSE(setup.isNull("xrate"));
        EXPECT_EQ(setup.text("xsymbol"), "-");
        EXPECT_EQ(setup.text("town"), "Dunmore");
    }

    // The users set their own values; the next start keeps them.
    shared().execute(
        "UPDATE setup SET checkprice = 3, checkpricecat = 'Beer', currsymbol = ?, xrate = 2, "
        "xsymbol = ?",
        {QString("£"), QString("€")});
    const QMap<QString, QVariant> settings = setupRow(shared());

    run();

    EXPECT_EQ(setupRow(shared()), settings);
    EXPECT_EQ(fieldsOf(shared()), complete);
}

// The printer models of an older database get the code pages a new one ships with, in the run
// that adds the field; a business's own model gets none, and numbers changed later stay.
TEST_F(SchemaUpgradeTest, AnOlderPrinterListGetsTheShippedCodePagesOnce) {
    const auto codepages = [this] {
        QMap<QString, QVariant> out;
        const db::Recordset rs = db::Recordset::table(shared(), "printerlist");
        for (db::Recordset r = rs; !r.eof(); r.moveNext())
            out.insert(r.text("printername"), r.value("codepage"));
        return out;
    };
    const QMap<QString, QString> complete = fieldsOf(shared());
    QMap<QString, QVariant> shipped = codepages();
    ASSERT_EQ(shipped.size(), 8);
    EXPECT_EQ(shipped.value("Generic ESC/POS").toInt(), 19);
    shared().execute("ALTER TABLE printerlist DROP COLUMN codepage");
    shared().execute(
        "INSERT INTO printerlist (printername, chr1, chr2, Chr3, Chr4) VALUES "
        "('Our Own', 112, 0, 25, 250)");

    run();

    EXPECT_EQ(fieldsOf(shared()), complete);
    QMap<QString, QVariant> after = codepages();
    EXPECT_TRUE(after.take("Our Own").isNull());
    EXPECT_EQ(after, shipped);

    shared().execute("UPDATE printerlist SET codepage = 19 WHERE printername = 'Epson TM-T20'");
    run();
    EXPECT_EQ(codepages().value("Epson TM-T20").toInt(), 19);
}

TEST_F(SchemaUpgradeTest, SharedSetupWithoutRowsEndsTheChainQuietly) {
    const QMap<QString, QString> complete = fieldsOf(shared());
    shared().execute("DELETE FROM setup");
    undo(shared(), 1);
    shared().execute("DROP TABLE bookings");

    run();

    EXPECT_EQ(setupRows(shared()), 0);
    EXPECT_EQ(fieldsOf(shared()), complete);  // the list and the bookings still ran
}

// The chain ends at the first addition a database already has, and goes on past a failing
// step: each failure it passes over is in the error log, with its statement.
TEST_F(SchemaUpgradeTest, WhatTheChainPassesOverIsLogged) {
    db::setErrorLogging(true);
    QFile::remove(db::errorLogFile());
    const QString setupSet = "SELECT rowid, * FROM \"setup\" ORDER BY rowid";
    struct Step {
        const char* sql;
        const char* engine;  // empty: the layer's own error
    };
    const QList<Step> complete = {
        {startup::upgradeList().front().sql, "duplicate column name: sprice"},
        {startup::kNextCheckSql, "duplicate column name: tips"},
        {startup::kCreateBookingsSql, "table bookings already exists"},
        {startup::kAddCodePageSql, "duplicate column name: codepage"},
    };
    for (const bool withoutSetupRows : {false, true}) {
        SCOPED_TRACE(withoutSetupRows ? "no setup row" : "complete");
        QFile::remove(db::errorLogFile());
        shared().execute("PRAGMA user_version = 0");  // a database the chain has not marked
        if (withoutSetupRows) shared().execute("DELETE FROM setup");
        QList<Step> expected = complete;
        if (withoutSetupRows) expected.insert(2, {"", ""});  // the copies find no row

        run();

        QFile log(db::errorLogFile());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), expected.size());
        for (int i = 0; i < lines.size(); ++i) {
            if (*expected[i].sql == 0) {
                EXPECT_TRUE(lines[i].contains(" | 3021 No current record."))
                    << lines[i].toStdString();
                EXPECT_TRUE(lines[i].endsWith(" | sql: " + setupSet)) << lines[i].toStdString();
                continue;
            }
            EXPECT_TRUE(lines[i].contains(QString(" | engine: ") + expected[i].engine))
                << lines[i].toStdString();
            EXPECT_TRUE(lines[i].endsWith(QString(" | sql: ") + expected[i].sql))
                << lines[i].toStdString();
        }
    }
    db::setErrorLogging(false);
}

}  // namespace
}  // namespace tillora
