// A department's add, change and delete write the shared department rows and this workstation's
// printer rows as one recorded event: stopped by a killed process at each point of its unit and
// the workstation started again, refused by the local database, and raced by a second
// workstation doing the same at one moment.
#include <QFile>

#include "common/db/recordset.h"
#include "common/db/unitofwork.h"
#include "common/db/writehooks.h"
#include "common/registry/registry.h"
#include "menusetup/menurows.h"
#include "menusetup/rules/departments.h"
#include "support/stopchild.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using namespace menusetup;

QString said(Stored s) {
    switch (s) {
        case Stored::Done:
            return "done";
        case Stored::Gone:
            return "gone";
        case Stored::Duplicate:
            return "duplicate";
    }
    return {};
}

QString said(Deleted d) {
    switch (d) {
        case Deleted::Done:
            return "deleted";
        case Deleted::HoldsItems:
            return "holds items";
        case Deleted::Gone:
            return "gone";
    }
    return {};
}

DepartmentEntry named(const QString& name, int position = 4) {
    DepartmentEntry e;
    e.menu = "A";
    e.name = name;
    e.position = position;
    e.type = "c";
    e.fontName = "Arial";
    e.fontSize = 12;
    e.ticketFont = 12;
    e.printer = "kitchen";
    e.printerRowFont = 14;
    return e;
}

// The department of menu A that carries `name` now, as the screen finds it on its next start.
qlonglong idOf(db::Database shared, const QString& name) {
    return shared.scalar("SELECT id FROM categories WHERE catname = ? AND catmenu = 'A'", {name})
        .toLongLong();
}

// The work a test names, as the departments screen does it: a department Grill added at
// position 6; Soup (or the department standing where it stood, position 4) renamed Grill; Soup
// deleted.
QString perform(db::Database shared, db::Database local, const QString& work) {
    if (work == "add") return said(addDepartment(shared, local, named("Grill", 6)));
    const QString now = shared
                            .scalar(
                                "SELECT catname FROM categories WHERE catmenu = 'A' AND "
                                "buttindex = 4 ORDER BY id LIMIT 1")
                            .toString();
    if (work == "change")
        return said(changeDepartment(shared, local, named("Grill"), idOf(shared, now), now, now));
    if (work == "delete") return said(deleteDepartment(shared, local, idOf(shared, now), "A", 4));
    return "no such work";
}

void computerName() {
    registry::setString(registry::kComputerNameKey, registry::kComputerNameValue, "TILL1");
}

// Run by the stop tests in a process of its own: the named work on the named files, killed at
// the named point.
TEST(DepartmentStopChild, WorksAndDiesAtThePoint) {
    const QString shared = qEnvironmentVariable("TILLORA_STOP_SHARED");
    if (shared.isEmpty()) GTEST_SKIP() << "run by the stop tests";
    computerName();
    test::dieAtStopPoint();
    EXPECT_NE(perform(db::Database::open(shared),
                      db::Database::open(qEnvironmentVariable("TILLORA_STOP_LOCAL")),
                      qEnvironmentVariable("TILLORA_STOP_WORK")),
              "no such work");
}

// Soup at position 4 of menu A, with an item of another position carrying its name, and this
// workstation's printer row for it.
class DepartmentStopTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        computerName();
    }
    void TearDown() override {
        db::writehooks::reset();
        test::WorkstationTest::TearDown();
    }
    void fresh(db::Database local) {
        shared().execute("DELETE FROM categories");
        shared().execute("DELETE FROM stock");
        local.execute("DELETE FROM localprinters");
        shared().execute(
            "INSERT INTO categories (catmenu, buttindex, catname, cattype) VALUES ('A', 4, "
            "'Soup', 'c')");
        shared().execute(
            "INSERT INTO stock (productname, menu, catindex, catname) VALUES ('Broth', 'A', 7, "
            "'Soup')");
        local.execute(
            "INSERT INTO localprinters (category, catmenu, printername, fontsize, buttindex) "
            "VALUES ('Soup', 'A', 'bar', 12, 4)");
    }
    void fresh() { fresh(local()); }
    // Every row the three write, on both databases: the departments, the items' department
    // names, and this workstation's printer rows.
    QString state(db::Database local) {
        QStringList all;
        for (db::Recordset rs = db::Recordset::select(
                 shared(),
                 "SELECT catmenu || '|' || buttindex || '|' || catname AS r FROM "
                 "categories ORDER BY id");
             !rs.eof(); rs.moveNext())
            all << rs.text("r");
        for (db::Recordset rs = db::Recordset::select(
                 shared(), "SELECT productname || ':' || catname AS r FROM stock ORDER BY rowid");
             !rs.eof(); rs.moveNext())
            all << rs.text("r");
        return (all + test::printerRows(local)).join(" / ");
    }
    QString state() { return state(local()); }
    bool run(const QString& work, const QString& point) {
        return test::runChild("DepartmentStopChild.WorksAndDiesAtThePoint",
                              {{"TILLORA_STOP_SHARED", sharedFile("kel.db")},
                               {"TILLORA_STOP_LOCAL", productFile("kel.db")},
                               {"TILLORA_STOP_WORK", work},
                               {"TILLORA_STOP_POINT", point}});
    }
};

// Each of the three killed before its commit, between the shared and the local commit, after
// both, or not at all; then the workstation starts again (the start's roll-forward) and the
// member does it again: killed before the shared commit it left both databases as they were,
// killed after, both hold it once, the printer row brought in by the start, and the repeat
// writes nothing more.
TEST_F(DepartmentStopTest, AKilledChangeOfDepartmentsStandsOnBothDatabasesOnceOrNotAtAll) {
    const struct Case {
        const char* work;
        const char* once;
        const char* repeated;  // what doing it again says once it stands
    } cases[] = {
        {"add", "A|4|Soup / A|6|Grill / Broth:Soup / Soup|A|bar||12|4 / Grill|A|kitchen||14|6",
         "duplicate"},
        {"change", "A|4|Grill / Broth:Grill / Grill|A|kitchen||14|4", "done"},
        {"delete", "Broth:Soup", "gone"},
    };
    for (const Case& c : cases) {
        fresh();
        const QString before = state();
        for (const QString point :
             {"before-commit", "after-shared-commit", "after-local-commit", ""}) {
            SCOPED_TRACE(std::string(c.work) + " killed at " + point.toStdString());
            fresh();
            EXPECT_EQ(run(c.work, point), !point.isEmpty());
            db::rollForward(shared(), local(), "TILL1");
            const bool stands = point != "before-commit";
            EXPECT_EQ(state(), stands ? QString(c.once) : before);
            const QString again = perform(shared(), local(), c.work);
            EXPECT_EQ(again, stands                        ? QString(c.repeated)
                             : c.work == QString("delete") ? QString("deleted")
                                                           : QString("done"));
            EXPECT_EQ(state(), c.once);
        }
    }
}

// The local database refusing the printer row: nothing of the change stands on either
// database, and the member is told by the error.
TEST_F(DepartmentStopTest, APrinterRowTheLocalDatabaseRefusesLeavesBothAsTheyWere) {
    for (const char* work : {"add", "change", "delete"}) {
        SCOPED_TRACE(work);
        fresh();
        const QString before = state();
        db::writehooks::failWriteOn("localprinters");
        EXPECT_THROW(perform(shared(), local(), work), db::DbError);
        db::writehooks::reset();
        EXPECT_EQ(state(), before);
        EXPECT_EQ(shared().scalar("SELECT count(*) FROM payjournal").toInt(), 0);
    }
}

// Two workstations giving a department of menu A the same name at one moment, each having
// passed the screen's check (the second adds GRILL, or renames Stew to Grill): one stores it
// with its printer row, the other is refused as a duplicate with nothing written on either
// database.
TEST_F(DepartmentStopTest, TwoWorkstationsNamingADepartmentAtOnceStoreItOnce) {
    const struct Case {
        const char* work;
        const char* stored;  // the shared rows and the first workstation's printer rows
    } cases[] = {
        {"add",
         "A|4|Soup / A|5|Stew / A|6|Grill / Broth:Soup / Soup|A|bar||12|4 / "
         "Grill|A|kitchen||14|6"},
        {"change", "A|4|Grill / A|5|Stew / Broth:Grill / Grill|A|kitchen||14|4"},
    };
    db::closeAll();
    ASSERT_TRUE(QFile::copy(productFile("kel.db"), productFile("till2.db")));
    const QString otherLocal = productFile("till2.db");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work);
        fresh();
        shared().execute(
            "INSERT INTO categories (catmenu, buttindex, catname, cattype) VALUES ('A', 5, "
            "'Stew', 'c')");
        const qlonglong stew = idOf(shared(), "Stew");
        const QString otherBefore = test::printerRows(db::Database::open(otherLocal)).join(" / ");
        const QString work = c.work;
        const QStringList results = test::atOnce(
            sharedFile("kel.db"),
            [&](db::Database shared) { return perform(shared, local(), work); },
            [&](db::Database shared) {
                registry::setString(registry::kComputerNameKey, registry::kComputerNameValue,
                                    "TILL2");
                db::Database till2 = db::Database::open(otherLocal);
                if (work == "add") return said(addDepartment(shared, till2, named("GRILL ", 6)));
                return said(
                    changeDepartment(shared, till2, named("Grill", 5), stew, "Stew", "Stew"));
            });
        EXPECT_EQ(results, (QStringList{"done", "duplicate"}));
        EXPECT_EQ(state(), c.stored);
        EXPECT_EQ(test::printerRows(db::Database::open(otherLocal)).join(" / "), otherBefore);
    }
}

}  // namespace
}  // namespace tillora
