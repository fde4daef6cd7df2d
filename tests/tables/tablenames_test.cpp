/*
 * Writes lists of table names through rewriteTableNames and checks the result both in the raw
 * tablenames rows and through readTableNames. The two views differ on purpose: stored() shows
 * order, NULLs and number formats as SQLite holds them, while the read-back shows what callers
 * get. The tests need one shared connection, because the change counter and the transaction state
 * they look at belong to a connection.
 */
#include "tables/rules/tablenames.h"

#include <sqlite3.h>

#include "common/db/dberror.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using tables::TableNameRow;

class TableNamesTest : public test::WorkstationTest {
  protected:
    // The stored rows as "id:TableId:left:top" in stored order, NULL shown as "-".
    QString stored() {
        // A NULL operand would make the whole || chain NULL and group_concat would skip that row,
        // so ifnull puts "-" in its place.
        return shared()
            .scalar(
                "SELECT group_concat(r, ' ') FROM (SELECT id || ':' || ifnull(TableId, '-') "
                "|| ':' || ifnull(\"left\", '-') || ':' || ifnull(top, '-') AS r "
                "FROM tablenames ORDER BY rowid)")
            .toString();
    }
    // Counts rows inserted, updated or deleted on this connection since it opened, so even a
    // rewrite with equal values raises it.
    int changes() { return sqlite3_total_changes(shared().handle()); }
};

TEST_F(TableNamesTest, RewriteStoresTheRowsInTheirOrderAndReadGivesThemBack) {
    shared().execute("INSERT INTO tablenames (id, TableId) VALUES (0, 'old')");
    const QList<TableNameRow> rows = {{2, "Bar 1", 100.5, 200.0},
                                      {0, "", {}, {}},
                                      {1, QString(), {}, 30},
                                      {7, " a1", QVariant(float(1234.56f)), 9}};
    tables::rewriteTableNames(shared(), rows);
    EXPECT_EQ(stored(), "2:Bar 1:100.5:200.0 0::-:- 1::-:30.0 7: a1:1234.56005859375:9.0");
    // Four text values mean that the null QString of row 1 was stored as empty text, not as NULL.
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM tablenames WHERE typeof(TableId) = 'text'"), 4);

    const QList<TableNameRow> back = tables::readTableNames(shared());
    ASSERT_EQ(back.size(), 4);
    EXPECT_EQ(back[0].id, 2);
    EXPECT_EQ(back[0].tableId, "Bar 1");
    EXPECT_DOUBLE_EQ(back[0].left.toDouble(), 100.5);
    EXPECT_FALSE(back[1].tableId.isNull());
    EXPECT_TRUE(back[1].left.isNull() && back[1].top.isNull());
    EXPECT_EQ(back[3].tableId, " a1");
}

TEST_F(TableNamesTest, ANullTableIdReadsAsANullText) {
    shared().execute("INSERT INTO tablenames (id, TableId) VALUES (0, NULL), (1, '')");
    const QList<TableNameRow> back = tables::readTableNames(shared());
    ASSERT_EQ(back.size(), 2);
    EXPECT_TRUE(back[0].tableId.isNull());
    EXPECT_TRUE(back[1].tableId.isEmpty() && !back[1].tableId.isNull());
}

// Another workstation reads the old list or the new one; a failure part way keeps the old.
TEST_F(TableNamesTest, ARewriteThatFailsPartWayLeavesTheOldList) {
    tables::rewriteTableNames(shared(), {{0, "A1", 10, 20}, {1, "A2", {}, {}}});
    const QString before = stored();
    // The trigger lets B1 in and refuses X, so the failure comes after the rewrite has begun
    // changing rows.
    shared().execute(
        "CREATE TRIGGER failing BEFORE INSERT ON tablenames WHEN NEW.TableId = 'X' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(tables::rewriteTableNames(shared(), {{0, "B1", {}, {}}, {1, "X", {}, {}}}),
                 db::DbError);
    EXPECT_EQ(stored(), before);
    EXPECT_FALSE(shared().inTransaction());
}

TEST_F(TableNamesTest, AnUnchangedListIsNotWrittenAgain) {
    const QList<TableNameRow> rows = {{0, "A1", double(float(812.3f)), 40.0}, {1, "", {}, {}}};
    tables::rewriteTableNames(shared(), rows);
    const int written = changes();
    tables::rewriteTableNames(shared(), rows);
    // The same places given as float and int must compare equal to the stored doubles.
    tables::rewriteTableNames(shared(), {{0, "A1", float(812.3f), 40}, {1, "", {}, {}}});
    EXPECT_EQ(changes(), written);

    // A new case of a name, a new place, a place removed, a row fewer: each is written.
    const QList<QList<TableNameRow>> changed = {{{0, "a1", 812.3f, 40}, {1, "", {}, {}}},
                                                {{0, "a1", 812.3f, 41}, {1, "", {}, {}}},
                                                {{0, "a1", {}, 41}, {1, "", {}, {}}},
                                                {{0, "a1", {}, 41}}};
    // Each list is compared with the one stored just before it, so their order matters.
    for (const auto& list : changed) {
        const int before = changes();
        tables::rewriteTableNames(shared(), list);
        EXPECT_GT(changes(), before);
        EXPECT_EQ(tables::readTableNames(shared()).size(), list.size());
    }
    EXPECT_EQ(stored(), "0:a1:-:41.0");
}

}  // namespace
}  // namespace tillora
