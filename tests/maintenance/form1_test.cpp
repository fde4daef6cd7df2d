#include "maintenance/form1.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/db/database.h"
#include "common/dialogs/dialogdouble.h"
#include "common/forms/form.h"
#include "common/shell/shelldouble.h"
#include "startup/install.h"
#include "support/fixture.h"

namespace tillora {
namespace {

using dialogs::Icon;
using maintenance::Form1;

const QString kRepaired = "Database has been repaired successfully";
const QString kCompacted = "Database has been compacted successfully";
const QString kRepairPhase =
    "   Tillora has attempted to repair the database, but was unsuccessful";
const QString kCompactPhase =
    "   Tillora has attempted to compact the database,but was unsuccessful";
const QString kClosing = "If the database causes problems, then contact your Tillora Vendor";

QByteArray digest(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A success box: the information icon, OK alone, no title of its own.
void expectInformation(const dialogs::Box& box, const QString& text) {
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.icon, Icon::Information);
    EXPECT_EQ(box.buttons, dialogs::Buttons::Ok);
    EXPECT_TRUE(box.title.isEmpty());
}

// A failure box: "<description> <number>" run together with the phase's text, then the
// closing line alone on the second line.
void expectFailure(const dialogs::Box& box, const QString& phase) {
    const QRegularExpression form("^[^\\r\\n]+ \\d+" + QRegularExpression::escape(phase) + "\\r" +
                                  QRegularExpression::escape(kClosing) + "$");
    EXPECT_TRUE(form.match(box.text).hasMatch()) << box.text.toStdString();
    EXPECT_EQ(box.icon, Icon::Critical);
    EXPECT_EQ(box.buttons, dialogs::Buttons::Ok);
    EXPECT_TRUE(box.title.isEmpty());
}

class Form1Test : public test::ProductFolderTest {
  protected:
    void SetUp() override {
        test::ProductFolderTest::SetUp();
        dialogs_.onUnexpected = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
        startup::buildDatabase(kel());
        db::Database local = db::Database::open("c:\\tillora\\kel");
        for (const auto& [name, pin] : {std::pair{"Ann", 11}, {"Bob", 22}, {"Cy", 33}})
            local.execute("INSERT INTO stafflist (staffname, pincode) VALUES (?, ?)", {name, pin});
        // Rows written and deleted again leave free pages for the compaction to drop.
        for (int i = 0; i < 200; ++i)
            local.execute("INSERT INTO stafflist (staffname, salary) VALUES ('filler', ?)",
                          {QString(800, QChar('s'))});
        local.execute("DELETE FROM stafflist WHERE staffname = 'filler'");
        staffBefore_ = staff();
        db::closeAll();  // the main program has ended before the tool starts
        ::chmod(kel().toLocal8Bit().constData(), 0644);
        form().load();
        form().show();
    }
    void TearDown() override {
        if (reader_) sqlite3_close_v2(reader_);
        db::closeAll();
        forms::destroyAll();
        test::ProductFolderTest::TearDown();
    }

    static Form1& form() { return forms::instance<Form1>(); }
    QString kel() const { return path("kel.db"); }
    QString newkel() const { return path("newkel.db"); }
    QStringList files() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    // Presses a button; true when the tool ended.
    static bool press(QPushButton* button) {
        try {
            button->click();
        } catch (const shell::ProgramEnded&) {
            return true;
        }
        return false;
    }

    QList<dialogs::Box> boxes() {
        QList<dialogs::Box> out;
        for (const auto& s : dialogs_.take()) out << s.box;
        return out;
    }

    static QString staff() {
        return db::Database::open("c:\\tillora\\kel")
            .scalar(
                "SELECT group_concat(staffname || ':' || ifnull(pincode, ''), ',') "
                "FROM (SELECT * FROM stafflist ORDER BY rowid)")
            .toString();
    }

    // kel.db is the compacted database: it opens, is sound, has its rows and no free pages.
    void expectCompactedDatabase() {
        db::Database local = db::Database::open("c:\\tillora\\kel");
        EXPECT_EQ(local.scalar("PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(local.scalar("PRAGMA freelist_count").toInt(), 0);
        EXPECT_EQ(staff(), staffBefore_);
        db::closeAll();
        struct stat st {};
        ASSERT_EQ(::stat(kel().toLocal8Bit().constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }

    dialogs::DialogDouble dialogs_;
    shell::ShellDouble shell_;
    sqlite3* reader_ = nullptr;
    QString staffBefore_;
};

TEST_F(Form1Test, CleanRunRepairsCompactsReplacesAndRestartsTheMainProgram) {
    {
        db::Database local = db::Database::open("c:\\tillora\\kel");
        ASSERT_GT(local.scalar("PRAGMA freelist_count").toInt(), 0);
        db::closeAll();
    }
    const qint64 sizeBefore = QFileInfo(kel()).size();

    EXPECT_TRUE(press(form().Command1));

    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 2);
    expectInformation(shown[0], kRepaired);
    expectInformation(shown[1], kCompacted);
    expectCompactedDatabase();
    EXPECT_LT(QFileInfo(kel()).size(), sizeBefore);
    EXPECT_EQ(files(), QStringList{"kel.db"});  // no compacted copy, no set-aside file
    EXPECT_EQ(shell_.started, QStringList{shell::programPath(shell::Program::Tillora)});
    EXPECT_EQ(shell_.ends, 1);
}

TEST_F(Form1Test, CancelRestartsTheMainProgramAndTouchesNoFile) {
    for (const bool starts : {true, false}) {
        SCOPED_TRACE(starts ? "main program starts" : "main program fails to start");
        shell_.started.clear();
        shell_.ends = 0;
        shell_.startSucceeds = starts;
        const QByteArray bytes = digest(kel());

        EXPECT_TRUE(press(form().Command2));

        const auto shown = boxes();
        if (starts) {
            EXPECT_TRUE(shown.isEmpty());
        } else {  // the error is shown, and the tool ends all the same
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0].icon, Icon::Critical);
        }
        EXPECT_EQ(shell_.started, QStringList{shell::programPath(shell::Program::Tillora)});
        EXPECT_EQ(shell_.ends, 1);
        EXPECT_EQ(digest(kel()), bytes);
        EXPECT_EQ(files(), QStringList{"kel.db"});
    }
}

TEST_F(Form1Test, LeftOverCopyFailsTheCompactionIsDeletedAndTheNextPressGetsThrough) {
    QFile left(newkel());
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("an earlier attempt");
    left.close();
    const QByteArray bytes = digest(kel());

    EXPECT_FALSE(press(form().Command1));

    auto shown = boxes();
    ASSERT_EQ(shown.size(), 2);
    expectInformation(shown[0], kRepaired);
    expectFailure(shown[1], kCompactPhase);
    EXPECT_EQ(files(), QStringList{"kel.db"});
    EXPECT_EQ(digest(kel()), bytes);
    EXPECT_TRUE(shell_.started.isEmpty());
    EXPECT_EQ(shell_.ends, 0);
    EXPECT_TRUE(form().isVisible());

    EXPECT_TRUE(press(form().Command1));

    shown = boxes();
    ASSERT_EQ(shown.size(), 2);
    expectInformation(shown[0], kRepaired);
    expectInformation(shown[1], kCompacted);
    expectCompactedDatabase();
    EXPECT_EQ(files(), QStringList{"kel.db"});
    EXPECT_EQ(shell_.started.size(), 1);
    EXPECT_EQ(shell_.ends, 1);
}

TEST_F(Form1Test, MainProgramFailingToStartIsACompactionFailureAfterTheReplacement) {
    shell_.startSucceeds = false;

    EXPECT_FALSE(press(form().Command1));

    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 3);
    expectInformation(shown[0], kRepaired);
    expectInformation(shown[1], kCompacted);
    expectFailure(shown[2], kCompactPhase);
    expectCompactedDatabase();
    EXPECT_EQ(files(), QStringList{"kel.db"});
    EXPECT_EQ(shell_.started.size(), 1);
    EXPECT_EQ(shell_.ends, 0);
    EXPECT_TRUE(form().isVisible());
}

enum class Unusable { Locked, Damaged, Missing };

class RepairFailureTest : public Form1Test, public ::testing::WithParamInterface<Unusable> {};

TEST_P(RepairFailureTest, ShowsTheRepairFailureAndTouchesNothing) {
    switch (GetParam()) {
        case Unusable::Locked:  // another user reading the file
            ASSERT_EQ(sqlite3_open_v2(kel().toUtf8().constData(), &reader_, SQLITE_OPEN_READONLY,
                                      nullptr),
                      SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(reader_, "BEGIN; SELECT count(*) FROM stafflist;", nullptr,
                                   nullptr, nullptr),
                      SQLITE_OK);
            break;
        case Unusable::Damaged: {
            QFile f(kel());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QByteArray garbage(8192, '\0');
            for (int i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 37 + 11) % 251);
            f.write(garbage);
            break;
        }
        case Unusable::Missing:
            ASSERT_TRUE(QFile::remove(kel()));
            break;
    }
    const QStringList before = files();
    const QByteArray bytes = digest(kel());

    EXPECT_FALSE(press(form().Command1));

    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    expectFailure(shown[0], kRepairPhase);
    EXPECT_EQ(files(), before);
    EXPECT_EQ(digest(kel()), bytes);
    EXPECT_TRUE(shell_.started.isEmpty());
    EXPECT_EQ(shell_.ends, 0);
    EXPECT_TRUE(form().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, RepairFailureTest,
                         ::testing::Values(Unusable::Locked, Unusable::Damaged, Unusable::Missing),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Unusable::Locked:
                                     return "Locked";
                                 case Unusable::Damaged:
                                     return "Damaged";
                                 case Unusable::Missing:
                                     return "Missing";
                             }
                             return "";
                         });

}  // namespace
}  // namespace tillora
