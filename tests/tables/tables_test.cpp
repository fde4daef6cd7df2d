// The table plan designer: the stored plan loaded, tables added, picked up and put down with
// the mouse, renamed, the picture chosen, and the save that rewrites the plan and returns.
#include "tables/tables.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include "common/db/recordset.h"
#include "common/forms/canvas.h"

#include "preferences/setupform.h"
#include "tables/rules/plandesign.h"
#include "tables/rules/tablelock.h"
#include "tables/seltable.h"
#include "tables/tablestest.h"

namespace tillora {
namespace {

using tables::PlanDesign;

class DesignerTest : public test::TablesTest {
  protected:
    void SetUp() override {
        test::TablesTest::SetUp();
        storePlan();
    }
    // The plan every test starts from.
    void storePlan() {
        shared().execute("DELETE FROM tablenames");
        shared().execute(
            "INSERT INTO tablenames (id, TableId, \"left\", top) VALUES (0, 'CS1', 300, 600), "
            "(1, '', 5, 5), (2, ' ', 1500, 600), (3, 'T3', NULL, NULL)");
    }
    static tables::tables& designer() {
        tables::tables& d = forms::instance<tables::tables>();
        d.show();
        return d;
    }
    // The pixel of the designer's window where the twips `at` lie.
    static QPoint pixel(tables::tables& d, QPoint at) {
        QWidget* w = d.window();
        return {int(std::lround(at.x() * double(w->width()) / 15360)),
                int(std::lround(at.y() * double(w->height()) / 11520))};
    }
    // The pointer moved over the designer's own window, at `twips`, or over `control`.
    static void moveTo(tables::tables& d, QPoint twips) {
        QTest::mouseMove(d.window()->windowHandle(), pixel(d, twips));
    }
    static void moveOver(QWidget* control) {
        QTest::mouseMove(control->window()->windowHandle(),
                         control->mapTo(control->window(), QPoint(5, 5)));
    }
    static void touch(tables::tables& d, int table, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(d.Command2[table], button);
    }
    // The stored plan: id:name@left,top a row, in stored order.
    QStringList stored() {
        QStringList rows;
        db::Recordset rs = db::Recordset::select(
            shared(), "SELECT id, TableId, \"left\", top FROM tablenames ORDER BY rowid");
        for (; !rs.eof(); rs.moveNext())
            rows << QStringLiteral("%1:%2@%3,%4")
                        .arg(rs.integer("id"))
                        .arg(rs.text("TableId"))
                        .arg(rs.number("left"))
                        .arg(rs.number("top"));
        return rows;
    }
    // A place in twips, to the pixel of the display the test runs on.
    static void expectNear(const PlanDesign::Table& t, QPoint at) {
        EXPECT_NEAR(t.left, at.x(), 16) << t.caption.toStdString();
        EXPECT_NEAR(t.top, at.y(), 16) << t.caption.toStdString();
    }
};

TEST_F(DesignerTest, OpeningShowsEveryStoredTableAtItsPlace) {
    tables::tables& d = designer();
    ASSERT_EQ(d.design().count(), 3);  // the empty id is no table, the single blank is one
    EXPECT_EQ(d.Command2[1]->text(), "CS1");
    EXPECT_EQ(d.Command2[2]->text(), " ");
    EXPECT_EQ(d.Command2[3]->text(), "T3");
    EXPECT_EQ(*forms::placeOf(d.Command2[1]), (forms::Twips{300, 600, 855, 735}));
    const forms::Twips place = *forms::placeOf(d.Command2[3]);
    EXPECT_TRUE(place.left >= 1 && place.left <= 14640) << place.left;
    EXPECT_TRUE(place.top >= 1 && place.top <= 9000) << place.top;
    EXPECT_FALSE(d.Command2[0]->isVisible());
    EXPECT_TRUE(d.Command2[3]->isVisible());
    EXPECT_EQ(d.backgroundpath, "");
}

TEST_F(DesignerTest, TablesMovedWithTheMouseAreSavedAtTheirPlacesAndThePlanShowsThem) {
    tables::seltable& plan = forms::loaded<tables::seltable>();
    plan.show();
    const QString randomT3 = stored()[1];  // the plan placed T3 and dropped the blank row
    tables::tables& d = designer();
    ASSERT_EQ(d.design().count(), 2);

    // A new table follows the pointer from its first place until it is touched.
    d.Command1->click();
    ASSERT_EQ(d.design().count(), 3);
    EXPECT_EQ(d.Command2[3]->text(), "3");
    EXPECT_EQ(*forms::placeOf(d.Command2[3]), (forms::Twips{960, 9960, 855, 735}));
    moveTo(d, {6000, 3000});
    expectNear(d.design().tables()[2], {6000, 3000});
    moveTo(d, {7500, 4500});
    touch(d, 3);
    moveTo(d, {9000, 6000});  // put down: it stays
    expectNear(d.design().tables()[2], {7500, 4500});
    EXPECT_FALSE(d.design().placing());

    // A stored table is picked up where the pointer last was, and put down by a touch.
    moveTo(d, {3000, 3000});
    touch(d, 1);
    EXPECT_TRUE(d.design().moving());
    expectNear(d.design().tables()[0], {3000, 3000});
    moveTo(d, {4500, 7500});
    EXPECT_EQ(d.Command2[1]->geometry().topLeft(), pixel(d, {4500, 7500}));
    touch(d, 1);
    moveTo(d, {100, 100});
    expectNear(d.design().tables()[0], {4500, 7500});

    // The pointer over another table, or over the panel, moves nothing.
    d.Command1->click();
    moveOver(d.Command2[3]);
    moveOver(d.Frame1);
    EXPECT_EQ(*forms::placeOf(d.Command2[4]), (forms::Twips{960, 9960, 855, 735}));
    moveTo(d, {12000, 1500});
    touch(d, 4);

    d.Command6->click();
    const QStringList rows = stored();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1], randomT3);
    const auto& t = d.design().tables();
    const QString names[] = {"CS1", "T3", "3", "4"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rows[i],
                  QStringLiteral("%1:%2@%3,%4").arg(i).arg(names[i]).arg(t[i].left).arg(t[i].top));
    expectNear(t[3], {12000, 1500});
    EXPECT_EQ(shared().scalar("SELECT layoutimage FROM setup").toString(), "");
    EXPECT_TRUE(boxes().isEmpty());

    // Back on the plan, which shows the new tables.
    EXPECT_FALSE(d.isLoaded());
    EXPECT_TRUE(plan.isActive());
    EXPECT_EQ(plan.globcount, 4);
    EXPECT_EQ(plan.Command2[4]->property("tag").toString(), "4");
}

TEST_F(DesignerTest, RenamingTakesATrimmedNameAndRefusesOneNoLockFileCanHave) {
    tables::tables& d = designer();
    const QString bad = tables::badIdMessage();
    const QString tooLong =
        "Please change the ID of the table, it may be at most 20 characters long";
    struct Case {
        const char* answer;
        const char* caption;  // what the first table is called after it
        QString box;          // the box shown after the question, if any
    } cases[] = {
        {"", "CS1", {}},     // Cancel
        {"   ", "CS1", {}},  // blanks only
        {"\r\n\t", "CS1", {}},
        {"A/1", "CS1", bad},
        {"B\\2", "CS1", bad},
        {"C:3", "CS1", bad},
        {"..", "CS1", bad},
        {"D\t4", "CS1", bad},
        {"D\x01"
         "4",
         "CS1", bad},
        {"123456789012345678901", "CS1", tooLong},
        {"The table by the window", "CS1", tooLong},
        {"\tBar 2\r\n", "Bar 2", {}},
        {"\x01"
         "Bar 3\x7f",
         "Bar 3",
         {}},
        {"12345678901234567890", "12345678901234567890", {}},
        {"  Patio  ", "Patio", {}},
    };
    const QString question = "Please Enter the new ID of the Table";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        dialogs_.type(c.answer);
        touch(d, 1, Qt::RightButton);
        QStringList expected{question};
        if (!c.box.isEmpty()) expected << c.box;
        EXPECT_EQ(boxes(), expected);
        EXPECT_EQ(d.Command2[1]->text(), c.caption);
        EXPECT_FALSE(d.design().moving());
    }
    // After the rename, the first touch on a table does nothing, the second picks it up.
    touch(d, 2);
    EXPECT_FALSE(d.design().placing());
    touch(d, 2);
    EXPECT_TRUE(d.design().moving());
    touch(d, 2);
    d.Command6->click();
    EXPECT_TRUE(stored()[0].startsWith("0:Patio@")) << stored()[0].toStdString();
}

TEST_F(DesignerTest, ThePictureChosenIsStoredEvenWhenItCannotBeShown) {
    QImage floor(1024, 768, QImage::Format_RGB32);
    floor.fill(Qt::darkGreen);
    const QString good = dir_.path() + "/floor.bmp";
    ASSERT_TRUE(floor.save(good));
    const QString missing = dir_.path() + "/gone.jpg";
    const QString filter =
        "file Picture format (*.bmp, *.gif, *.jpeg, *.jpg)|*.bmp;*.gif;*.jpeg;*.jpg|";
    struct Case {
        std::optional<QString> chosen;
        QString path;  // the path kept after it
        bool green;    // the floor shows the green picture
    } cases[] = {
        {std::nullopt, "", false},
        {good, good, true},
        {std::nullopt, good, true},  // Cancel keeps what was chosen
        {missing, missing, true},    // the old picture stays, the new path counts
    };
    tables::tables& d = designer();
    const auto floorGreen = [&] {
        auto* floorLabel = d.window()->findChild<QLabel*>("floor");
        const QPixmap shown = floorLabel->pixmap();
        return !shown.isNull() && shown.toImage().pixelColor(10, 10) == QColor(Qt::darkGreen);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        dialogs_.chooseFile(c.chosen);
        d.Command3->click();
        EXPECT_EQ(dialogs_.choosers().last(), filter);
        EXPECT_EQ(d.backgroundpath, c.path);
        EXPECT_EQ(floorGreen(), c.green);
    }
    d.Command6->click();
    EXPECT_EQ(shared().scalar("SELECT layoutimage FROM setup").toString(), missing);
    forms::instance<preferences::setupform>().unload();

    // A stored picture that cannot be shown is no path at the next save; one that can is kept.
    for (const QString& kept : {missing, good}) {
        tables::tables& again = designer();
        EXPECT_EQ(again.backgroundpath, kept == good ? good : "");
        EXPECT_EQ(floorGreen(), kept == good);
        again.Command6->click();
        forms::instance<preferences::setupform>().unload();
        EXPECT_EQ(shared().scalar("SELECT layoutimage FROM setup").toString(),
                  kept == good ? good : "");
        shared().execute("UPDATE setup SET layoutimage = ?", {good});
    }
}

TEST_F(DesignerTest, BackgroundDesignStartsThePictureEditorOrSaysItCannot) {
    tables::tables& d = designer();
    shell::setProgramPath(shell::Program::Paint, "/usr/bin/kolourpaint");
    d.Command4->click();
    EXPECT_EQ(shell_.started, QStringList{"/usr/bin/kolourpaint"});
    EXPECT_TRUE(boxes().isEmpty());
    shell_.startSucceeds = false;
    d.Command4->click();
    EXPECT_EQ(boxes(), QStringList{"The picture editor could not be started"});
    shell::setProgramPath(shell::Program::Paint, {});
    EXPECT_TRUE(d.isVisible());
}

TEST_F(DesignerTest, SavingWithoutThePlanOnScreenReturnsToThePreferences) {
    shared().execute("DELETE FROM tablenames");
    shared().execute("INSERT INTO tablenames (id, TableId) VALUES (0, '4'), (1, '5')");
    tables::tables& d = designer();
    d.Command1->click();
    touch(d, 3);
    d.Command1->click();
    touch(d, 4);
    {
        test::StatementCounter begins(shared(), "BEGIN");
        d.Command6->click();
        EXPECT_EQ(begins.count(), 1);  // the plan and the picture's path in one unit of work
    }
    EXPECT_EQ(shared()
                  .scalar("SELECT group_concat(TableId, ' ') FROM (SELECT TableId FROM "
                          "tablenames ORDER BY rowid)")
                  .toString(),
              "4 5 3 4");  // "New Table" counts, so a name may come twice
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM tablenames WHERE \"left\" IS NULL").toInt(), 0);
    EXPECT_TRUE(forms::instance<preferences::setupform>().isActive());
}

TEST_F(DesignerTest, ARowThatWouldNameALockFileOutsideTheShareOrIsTooLongIsNotSaved) {
    const struct Case {
        const char* stored;
        QString message;
    } cases[] = {
        {"../x", tables::badIdMessage()},
        {"A very long table name",
         "Please change the ID of the table, it may be at most 20 characters long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        storePlan();
        shared().execute("INSERT INTO tablenames (id, TableId) VALUES (4, ?)", {c.stored});
        const QStringList before = stored();
        tables::tables& d = designer();
        d.Command6->click();
        EXPECT_EQ(boxes(), QStringList{c.message});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(stored(), before);
        dialogs_.type("Bar");
        touch(d, 4, Qt::RightButton);
        boxes();
        d.Command6->click();
        EXPECT_FALSE(d.isLoaded());
        EXPECT_EQ(stored().last().section('@', 0, 0), "3:Bar");
    }
}

TEST(PlanDesignTest, ANewTableWhileAnotherIsMovedStaysAndTheMovedOneFollows) {
    PlanDesign plan;
    plan.load({{0, "A", 100, 100}, {1, "B", 200, 200}});
    plan.pointerMoved({500, 500});
    plan.tableClicked(0);  // A picked up at the pointer
    plan.newTable();
    EXPECT_TRUE(plan.placing());
    EXPECT_TRUE(plan.moving());
    EXPECT_EQ(plan.pointerMoved({700, 800}), 0);
    const auto& t = plan.tables();
    EXPECT_EQ((QList<int>{t[0].left, t[0].top, t[2].left, t[2].top}),
              (QList<int>{700, 800, 960, 9960}));
    EXPECT_EQ(t[2].caption, "3");
    plan.tableClicked(1);  // a touch on any table puts down what follows, and jumps itself
    EXPECT_FALSE(plan.placing());
    EXPECT_EQ((QList<int>{t[1].left, t[1].top}), (QList<int>{700, 800}));
    EXPECT_EQ(plan.pointerMoved({1, 1}), -1);
}

}  // namespace
}  // namespace tillora
