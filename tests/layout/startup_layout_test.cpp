// The start-up screens and the maintenance tool's window on the display, at the display size
// the run is given (1024 x 768 and 1920 x 1080): filling it, everything inside it, nothing
// cut off or covered, the pincode pad over the start screen without moving anything.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMap>
#include <QPushButton>

#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "maintenance/form1.h"
#include "startup/drivesel.h"
#include "startup/getid.h"
#include "startup/splash.h"
#include "startup/welcomeform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using startup::splash;

// Where every control of the window stands, by name (array members have their own names).
QMap<QString, QRect> places(QWidget* window) {
    QMap<QString, QRect> out;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            out[w->objectName()] = onWindow(w);
    return out;
}

// The window fills the display, and nothing on it is out of place or cut off.
void expectFitsTheDisplay(forms::Form& screen, const char* state) {
    SCOPED_TRACE(state);
    keepScreenshot(QString::fromLatin1(state));
    EXPECT_EQ(screen.window()->geometry(), forms::displayGeometry());
    EXPECT_EQ(layoutProblems().join(" | ").toStdString(), "");
    EXPECT_EQ(cutOffLabels(screen.window()).join(" | ").toStdString(), "");
}

class StartupLayoutTest : public WorkstationTest {
  protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        local().execute("UPDATE security SET cldate = ?", {QDate(2026, 12, 1)});
        // Clocking with wages: the clock buttons are on the screen too.
        shared().execute("UPDATE setup SET Nodes = 0");
    }
    void clockIn(int count) {
        static const char* const names[] = {"Alexandra",  "Benedict",  "Catalina",  "Dominic",
                                            "Evangeline", "Frederick", "Gwendolyn", "Humphrey"};
        for (int i = 0; i < count; ++i)
            shared().execute(
                "INSERT INTO timesheet (staffname, datein, timein, dateout, timeout) "
                "VALUES (?, '12/15/2026', '9:00:00 AM', '0', '0')",
                {QString("%1 %2").arg(names[i % 8]).arg(i + 1)});
    }
};

TEST_F(StartupLayoutTest, FirstScreenFillsTheDisplayWithItsNotice) {
    // The first screen is seen only while it tells that the shared database cannot be found.
    db::closeAll();
    ASSERT_TRUE(QFile::remove(sharedFile("kel.db")));
    bool seen = false;
    dialogs_.whileShown([&](const dialogs::DialogDouble::Shown&) {
        startup::getid& first = forms::instance<startup::getid>();
        if (seen || !first.isVisible()) return;
        seen = true;
        expectFitsTheDisplay(first, "getid");
        EXPECT_FALSE(first.Label1->isHidden());
        EXPECT_FALSE(first.Command1->isHidden());
    });
    startup::getid& first = forms::instance<startup::getid>();
    first.load();
    first.show();
    EXPECT_TRUE(seen);
    EXPECT_EQ(boxes().size(), 1);
    // What follows the box, the host selection, fits as well.
    expectFitsTheDisplay(forms::instance<startup::drivesel>(), "drivesel-after-getid");
}

TEST_F(StartupLayoutTest, HostSelectionShowsTheNetworkInformationBesideTheHostFrame) {
    startup::drivesel& s = forms::instance<startup::drivesel>();
    s.show();
    expectFitsTheDisplay(s, "drivesel");
    const QMap<QString, QRect> before = places(s.window());

    s.Command3->click();
    expectFitsTheDisplay(s, "drivesel-network-information");
    EXPECT_TRUE(s.Frame2->isVisible());
    // The instructions take a place of their own: nothing of the host frame is under them.
    for (QWidget* w :
         {static_cast<QWidget*>(s.Frame1.data()), static_cast<QWidget*>(s.Label4.data()),
          static_cast<QWidget*>(s.Command3.data()), static_cast<QWidget*>(s.Command2.data())})
        EXPECT_FALSE(onWindow(s.Frame2).intersects(onWindow(w))) << w->objectName().toStdString();
    // Every line of the instructions can be read whole.
    const QFontMetrics metrics(s.Text2->font());
    for (const QString& line : s.Text2->toPlainText().split('\n'))
        EXPECT_LE(metrics.horizontalAdvance(line), s.Text2->viewport()->width())
            << line.toStdString();

    s.Command4->click();
    EXPECT_TRUE(s.Frame2->isHidden());
    EXPECT_EQ(places(s.window()), before);
}

TEST_F(StartupLayoutTest, StartScreenEmptyAndOnThePracticeDatabase) {
    splash& s = forms::instance<splash>();
    s.show();
    s.Timer1_Timer();  // the clock shows the time and the date
    expectFitsTheDisplay(s, "splash");
    EXPECT_FALSE(s.Command3->isHidden());
    forms::destroyAll();

    local().execute("UPDATE setup SET datalocation = 'c:\\tillora\\trainingkel'");
    QFile::copy(productFile("kel.db"), productFile("trainingkel.db"));
    splash& practice = forms::instance<splash>();
    practice.show();
    practice.Timer1_Timer();
    ASSERT_FALSE(practice.traininglabel->isHidden());
    expectFitsTheDisplay(practice, "splash-practice");
}

TEST_F(StartupLayoutTest, StartScreenHoldsThirtySixStaffEachReadableInItsOwnPlace) {
    clockIn(36);
    splash& s = forms::instance<splash>();
    s.show();
    s.Timer1_Timer();
    expectFitsTheDisplay(s, "splash-36-staff");
    for (int i = 0; i < 36; ++i) {
        ASSERT_FALSE(s.Label3[i]->isHidden()) << i;
        EXPECT_EQ(s.Label3[i]->text(),
                  QString("%1 %2")
                      .arg(QStringList({"Alexandra", "Benedict", "Catalina", "Dominic",
                                        "Evangeline", "Frederick", "Gwendolyn", "Humphrey"})[i % 8])
                      .arg(i + 1));
        for (int j = i + 1; j < 36; ++j)
            EXPECT_FALSE(onWindow(s.Label3[i]).intersects(onWindow(s.Label3[j]))) << i << " " << j;
        // The board stands clear of the menu and of the clock buttons.
        for (QPushButton* b : s.window()->findChildren<QPushButton*>())
            if (b->isVisibleTo(s.window()))
                EXPECT_FALSE(onWindow(s.Label3[i]).intersects(onWindow(b)))
                    << i << " " << b->objectName().toStdString();
    }
}

TEST_F(StartupLayoutTest, PincodePadOpensOverTheBoardAndMovesNothing) {
    clockIn(36);
    splash& s = forms::instance<splash>();
    s.show();
    s.Timer1_Timer();
    const QMap<QString, QRect> before = places(s.window());
    // Every control of the start screen stands where it stood before the pad opened.
    const auto expectUnmoved = [&] {
        const QMap<QString, QRect> now = places(s.window());
        for (const QString& name : before.keys())
            EXPECT_EQ(now.value(name), before.value(name)) << name.toStdString();
    };

    s.Command6->click();
    ASSERT_TRUE(s.passframe->isVisible());
    expectFitsTheDisplay(s, "splash-pincode-pad");
    expectUnmoved();
    // On top: a touch on any of its keys reaches that key.
    const QRect pad = onWindow(s.passframe);
    EXPECT_TRUE(s.window()->rect().contains(pad));
    for (QPushButton* key : s.passframe->findChildren<QPushButton*>()) {
        const QPoint centre = onWindow(key).center();
        EXPECT_EQ(s.window()->childAt(centre), key) << key->text().toStdString();
    }
    // The menu stays in sight beside it, the clock buttons below it.
    for (QPushButton* b : {s.Command1.data(), s.Command6.data(), s.endbutt.data(),
                           s.Command3.data(), s.Command4.data()})
        EXPECT_FALSE(pad.intersects(onWindow(b))) << b->objectName().toStdString();

    s.cancomm->click();
    EXPECT_TRUE(s.passframe->isHidden());
    expectUnmoved();
    EXPECT_EQ(layoutProblems().join(" | ").toStdString(), "");
}

TEST_F(StartupLayoutTest, WelcomeScreenFillsTheDisplay) {
    startup::welcomeform& welcome = forms::instance<startup::welcomeform>();
    welcome.show();
    expectFitsTheDisplay(welcome, "welcomeform");
}

TEST_F(StartupLayoutTest, MaintenanceWindowFillsTheDisplayWithItsButtonsWhereTheyBelong) {
    maintenance::Form1& tool = forms::instance<maintenance::Form1>();
    tool.show();
    expectFitsTheDisplay(tool, "form1");
    QWidget* window = tool.window();
    EXPECT_EQ(onWindow(tool.Command1), expectedRect(window, {3840, 3960, 6375, 1095}));
    EXPECT_EQ(onWindow(tool.Command2), expectedRect(window, {5160, 7080, 3255, 1335}));
}

// Each screen on its own table of controls.
class SplashLayoutTest : public StartupLayoutTest {};
class GetidLayoutTest : public StartupLayoutTest {};
class DriveselLayoutTest : public StartupLayoutTest {};
class WelcomeformLayoutTest : public StartupLayoutTest {};
class Form1LayoutTest : public StartupLayoutTest {};

TEST_F(SplashLayoutTest, EveryControlStandsAsItsTableSays) {
    clockIn(36);
    splash& s = forms::instance<splash>();
    s.show();
    EXPECT_EQ(tableProblems(s.window(), splash::controls()).join(" | ").toStdString(), "");
    // The pincode pad is made when it first opens.
    EXPECT_EQ(s.passframe, nullptr);
    s.Command6->click();
    EXPECT_EQ(tableProblems(s.window(), splash::padControls()).join(" | ").toStdString(), "");
}

TEST_F(GetidLayoutTest, EveryControlStandsAsItsTableSays) {
    startup::getid& first = forms::loaded<startup::getid>();
    EXPECT_EQ(tableProblems(first.window(), startup::getid::controls()).join(" | ").toStdString(),
              "");
}

TEST_F(DriveselLayoutTest, EveryControlStandsAsItsTableSays) {
    startup::drivesel& s = forms::loaded<startup::drivesel>();
    EXPECT_EQ(tableProblems(s.window(), startup::drivesel::controls()).join(" | ").toStdString(),
              "");
    EXPECT_EQ(
        tableProblems(s.window(), startup::drivesel::commandControls()).join(" | ").toStdString(),
        "");
}

TEST_F(WelcomeformLayoutTest, EveryControlStandsAsItsTableSays) {
    startup::welcomeform& w = forms::loaded<startup::welcomeform>();
    EXPECT_EQ(tableProblems(w.window(), startup::welcomeform::controls()).join(" | ").toStdString(),
              "");
}

TEST_F(Form1LayoutTest, EveryControlStandsAsItsTableSays) {
    maintenance::Form1& tool = forms::loaded<maintenance::Form1>();
    EXPECT_EQ(
        tableProblems(tool.window(), maintenance::Form1::controls()).join(" | ").toStdString(), "");
}

}  // namespace
}  // namespace tillora::test
