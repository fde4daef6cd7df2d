#include <sqlite3.h>

#include <QRegularExpression>
#include <QString>
#include <map>
#include <string>

#include "common/db/database.h"
#include "common/paths/paths.h"
#include "startup/rules/install.h"
#include "startup/rules/upgradelist.h"
#include "support/fixture.h"

namespace tillora {
namespace {

using startup::UpgradeStatement;

// A bare sqlite3 connection; the tests check the SQL itself, below any record-set layer.
class Db {
  public:
    explicit Db(const QString& file) {
        sqlite3_open_v2(file.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr);
    }
    ~Db() { sqlite3_close(db_); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    // Empty on success, else the engine's message.
    std::string exec(const QString& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error) == SQLITE_OK)
            return {};
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        return message;
    }

    // Column name (lower case) -> declared type, empty when the table does not exist.
    std::map<std::string, std::string> columns(const std::string& table) {
        std::map<std::string, std::string> result;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, "SELECT name, type FROM pragma_table_info(?)", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const QString name =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
            result[name.toLower().toStdString()] =
                reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        }
        sqlite3_finalize(stmt);
        return result;
    }

    // The first column of the first row, as text; "<none>" when there is no row.
    std::string text(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string value = "<none>";
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK)
            return sqlite3_errmsg(db_);
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            const unsigned char* v = sqlite3_column_text(stmt, 0);
            value = v ? reinterpret_cast<const char*>(v) : "<null>";
        }
        sqlite3_finalize(stmt);
        return value;
    }

  private:
    sqlite3* db_ = nullptr;
};

struct Target {
    std::string table, column, type;  // column and type empty for a CREATE TABLE
};

// The table, and for an ALTER the column and its type, that a statement names.
Target targetOf(const QString& sql) {
    static const QRegularExpression alter(R"re(^ALTER TABLE (\w+) ADD COLUMN "?(\w+)"? (\w+))re");
    static const QRegularExpression create(R"re(^CREATE TABLE (\w+) \()re");
    if (const auto m = alter.match(sql); m.hasMatch())
        return {m.captured(1).toLower().toStdString(), m.captured(2).toLower().toStdString(),
                m.captured(3).toStdString()};
    if (const auto m = create.match(sql); m.hasMatch())
        return {m.captured(1).toLower().toStdString(), {}, {}};
    ADD_FAILURE() << "not an ALTER or CREATE statement: " << sql.toStdString();
    return {};
}

// Every statement the start-up chain runs, with a label for failure messages.
std::vector<std::pair<std::string, QString>> allStatements() {
    std::vector<std::pair<std::string, QString>> all;
    for (const UpgradeStatement& s : startup::upgradeList())
        all.emplace_back("statement " + std::to_string(s.number), QString::fromUtf8(s.sql));
    all.emplace_back("nextcheck", QString::fromUtf8(startup::kNextCheckSql));
    all.emplace_back("checkbooking", QString::fromUtf8(startup::kCreateBookingsSql));
    return all;
}

bool alreadyThere(const std::string& error) {
    return error.find("duplicate column name") != std::string::npos ||
           error.find("already exists") != std::string::npos;
}

class SchemaTest : public test::ProductFolderTest {
  protected:
    // A new database as the installer builds it.
    void buildShipped(Db& db) {
        const QString schema = startup::baseSchemaSql();
        const QString seed = startup::seedSql();
        ASSERT_FALSE(schema.isEmpty());
        ASSERT_FALSE(seed.isEmpty());
        ASSERT_EQ(db.exec(schema), "");
        ASSERT_EQ(db.exec(seed), "");
    }
};

TEST(UpgradeListTest, NumberedInOrderWithItsRepeats) {
    const auto& list = startup::upgradeList();
    ASSERT_EQ(list.size(), 158u);
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].number, int(i) + 1);
    const auto sql = [&](int n) { return std::string(list[n - 1].sql); };
    // 39-46 add the fields of 17, 18, 19, 16 and 10-13 again; 38 and 150 repeat 33 and 149.
    const std::pair<int, int> repeats[] = {{38, 33}, {39, 17}, {40, 18},  {41, 19},
                                           {42, 16}, {43, 10}, {44, 11},  {45, 12},
                                           {46, 13}, {47, 20}, {150, 149}};
    for (const auto& [again, first] : repeats)
        EXPECT_EQ(sql(again), sql(first)) << again << " should repeat " << first;
}

TEST_F(SchemaTest, ShippedDatabaseAlreadyHoldsEveryUpgrade) {
    Db db(path("kel.db"));
    buildShipped(db);
    for (const auto& [label, sql] : allStatements()) {
        // Failing for any other reason (a typo, a missing table) would prove nothing.
        const std::string error = db.exec(sql);
        EXPECT_TRUE(alreadyThere(error)) << label << ": " << error;
    }
}

TEST_F(SchemaTest, ShippedTypesAgreeWithTheUpgrade) {
    Db db(path("kel.db"));
    buildShipped(db);
    Db scratch(":memory:");
    for (const auto& [label, sql] : allStatements()) {
        const Target t = targetOf(sql);
        const auto shipped = db.columns(t.table);
        if (!t.column.empty()) {
            ASSERT_TRUE(shipped.count(t.column)) << label;
            EXPECT_EQ(shipped.at(t.column), t.type) << label;
            continue;
        }
        // A created table: each of its fields, as created, must be shipped with the same type.
        ASSERT_EQ(scratch.exec(sql), "") << label;
        for (const auto& [column, type] : scratch.columns(t.table)) {
            ASSERT_TRUE(shipped.count(column)) << label << ": " << column;
            EXPECT_EQ(shipped.at(column), type) << label << ": " << column;
        }
    }
}

TEST_F(SchemaTest, StatementsAreValidSqliteOnAnOlderDatabase) {
    Db db(path("old.db"));
    // The tables the list creates come first; then each addition applies to a table that exists,
    // unless an earlier statement added the same field already.
    for (const auto& [label, sql] : allStatements())
        if (sql.startsWith("CREATE")) EXPECT_EQ(db.exec(sql), "") << label;
    ASSERT_EQ(db.exec("CREATE TABLE timesheet (staffname TEXT); "
                      "INSERT INTO timesheet (staffname) VALUES ('Ann')"),
              "");
    for (const auto& [label, sql] : allStatements()) {
        if (!sql.startsWith("ALTER")) continue;
        const Target t = targetOf(sql);
        const auto before = db.columns(t.table);
        if (before.empty()) continue;
        const std::string error = db.exec(sql);
        if (before.count(t.column))
            EXPECT_TRUE(alreadyThere(error)) << label << ": " << error;
        else
            EXPECT_EQ(error, "") << label;
    }
    // The required tips field of a row from before the upgrade reads 0.
    EXPECT_EQ(db.text("SELECT tips FROM timesheet"), "0.0");
}

TEST_F(SchemaTest, ANewInstallCarriesTheSchemasVersion) {
    paths::setProductFolder(path("product"));
    ASSERT_TRUE(startup::installProductFolder());
    db::closeAll();
    for (const char* name : {"kel.db", "trainingkel.db", "training.db"}) {
        Db db(path("product/") + name);
        EXPECT_EQ(db.text("PRAGMA user_version"), "1") << name;
    }
}

TEST_F(SchemaTest, NewDatabaseShipsItsRows) {
    Db db(path("kel.db"));
    buildShipped(db);
    EXPECT_EQ(db.text("SELECT count(*) FROM setup"), "1");
    EXPECT_EQ(db.text("SELECT datalocation FROM setup"), "c:\\tillora");
    EXPECT_EQ(db.text("SELECT foodcopies || '/' || drinkcopies FROM setup"), "1.0/1.0");
    EXPECT_EQ(db.text("SELECT checkprice || checkpricecat || currsymbol || xrate || xsymbol "
                      "FROM setup"),
              "0.0-$0.0-");
    EXPECT_EQ(db.text("SELECT count(*) FROM security"), "1");
    EXPECT_EQ(db.text("SELECT sec || '/' || interval || '/' || ifnull(cldate, 'none') "
                      "FROM security"),
              "0/1/none");
    EXPECT_EQ(db.text("SELECT count(*) FROM intranet"), "1");
    EXPECT_EQ(db.text("SELECT Text FROM intranet"), "1");
    EXPECT_EQ(db.text("SELECT staffname || '/' || pincode || '/' || accesscode FROM stafflist"),
              "Manager/8605/4");
    EXPECT_EQ(db.text("SELECT count(*) FROM stafflist"), "1");
    // A clock-in writes neither dateout nor timeout: a new period must start open.
    ASSERT_EQ(db.exec("INSERT INTO timesheet (staffid, staffname) VALUES (8605, 'Manager')"), "");
    EXPECT_EQ(db.text("SELECT dateout || timeout || tips FROM timesheet"), "000.0");
}

}  // namespace
}  // namespace tillora
