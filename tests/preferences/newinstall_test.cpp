// A new owner on a fresh install: the program starts, the manager's pincode opens the set-up
// from the start screen, the changes are saved, and they are there on the next visit and after
// a new start of the program.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "common/clock/clock.h"
#include "common/db/database.h"
#include "common/devices/printers.h"
#include "common/devices/systembackend.h"
#include "common/dialogs/dialogdouble.h"
#include "common/forms/form.h"
#include "common/locale/locale.h"
#include "common/paths/paths.h"
#include "common/registry/registry.h"
#include "common/shell/shelldouble.h"
#include "preferences/setupform.h"
#include "startup/getid.h"
#include "startup/rules/install.h"
#include "startup/splash.h"
#include "support/fixture.h"

namespace tillora {
namespace {

using preferences::setupform;

class NewInstallTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        paths::setProductFolder(dir_.path() + "/tillora");
        paths::setNetworkRoot(dir_.path() + "/net");
        dialogs_.onUnexpected = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
        // A business in Australia: at the United States locale the start screen writes its
        // own defaults (currency symbol, open or secure mode, ...) over the one settings row of
        // a single workstation every time it loads.
        locale::Settings australia;
        australia.lcid = locale::kAustralia;
        australia.currencySymbol = QStringLiteral("A$");
        locale::set(australia);
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(9, 30, 0)));
        registry::setString(registry::kComputerNameKey, registry::kComputerNameValue, "TILL1");
        devices::setBackend(
            std::make_shared<devices::SystemBackend>(devices::SystemBackend::Sources::Spool));
    }
    void TearDown() override {
        forms::destroyAll();
        devices::setBackend(nullptr);
        db::closeAll();
        shell::releaseSingleInstance();
        registry::reset();
        clock::reset();
        locale::reset();
        EXPECT_TRUE(dialogs_.shown().isEmpty()) << dialogs_.texts().join(" | ").toStdString();
    }
    // What the program does when it starts.
    static startup::splash& start() {
        EXPECT_NO_THROW(startup::installProductFolder());
        startup::getid& first = forms::instance<startup::getid>();
        first.load();
        if (first.isLoaded()) first.show();
        return forms::instance<startup::splash>();
    }
    // "Setup and Preferences" on the start screen, and the manager's pincode on its pad.
    static setupform& toSetup(startup::splash& s) {
        s.Command8->click();
        for (QChar digit : QStringLiteral("8605"))
            s.Command2[digit == '0' ? 9 : digit.digitValue() - 1]->click();
        s.okbutt->click();
        return forms::instance<setupform>();
    }
    static void typeOver(QLineEdit* box, const QString& text) {
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    QTemporaryDir dir_;
    dialogs::DialogDouble dialogs_;
    shell::ShellDouble shell_;
};

TEST_F(NewInstallTest, TheSetupKeepsWhatTheOwnerSaved) {
    setupform& setup = toSetup(start());
    ASSERT_TRUE(setup.isActive());
    EXPECT_FALSE(setup.passframe->isVisible());
    setup.pagebutt[1]->click();
    typeOver(setup.currsymbol, "EUR");
    typeOver(setup.v1, "Staff meal");
    setup.clon->click();
    typeOver(setup.disctext, "5");
    setup.pagebutt[0]->click();
    setup.tablecheck->click();
    setup.Option5->click();
    setup.pagebutt[2]->click();
    setup.bcc->click();
    setup.Command3->click();
    ASSERT_TRUE(forms::instance<startup::splash>().isActive());

    const auto unchanged = [](setupform& s) {
        EXPECT_EQ(s.currsymbol->text(), "EUR");
        EXPECT_EQ(s.curr[0]->text(), "EUR");
        EXPECT_EQ(s.v1->text(), "Staff meal");
        EXPECT_TRUE(s.clon->isChecked());
        EXPECT_EQ(s.disctext->text(), "5");
        EXPECT_TRUE(s.tablecheck->isChecked());
        EXPECT_TRUE(s.Option5->isChecked());
        EXPECT_TRUE(s.bcc->isChecked());
    };
    // Back into the set-up from the start screen.
    setupform& again = toSetup(forms::instance<startup::splash>());
    unchanged(again);
    again.Command3->click();

    // And after the program has started again.
    forms::destroyAll();
    db::closeAll();
    shell::releaseSingleInstance();
    setupform& restarted = toSetup(start());
    unchanged(restarted);
    EXPECT_TRUE(dialogs_.shown().isEmpty()) << dialogs_.texts().join(" | ").toStdString();
}

// A product folder made beforehand and left empty (a share made ready for the workstations) is
// filled at the first start as a new one is; a folder that holds anything is an install of its
// own and is left as it is.
TEST_F(NewInstallTest, AProductFolderMadeEmptyBeforehandIsFilledAtTheFirstStart) {
    const QString folder = paths::productFolder();
    struct Case {
        const char* made;
        QStringList files;  // in the folder before the start
    } cases[] = {
        {"not made", {}},
        {"made empty", {}},
        {"made with a hidden file", {".keep"}},
        {"made with a file", {"notes.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made);
        ASSERT_TRUE(QDir(folder).removeRecursively());
        const bool made = QString(c.made) != "not made";
        if (made) ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString& name : c.files) {
            QFile file(folder + "/" + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const bool empty = c.files.isEmpty();
        EXPECT_EQ(startup::installProductFolder(), empty);
        EXPECT_EQ(QFileInfo::exists(folder + "/kel.db"), empty);
        for (const QString& name : c.files) EXPECT_TRUE(QFileInfo::exists(folder + "/" + name));
        db::closeAll();
    }
    // The start into the folder made empty goes on to the start screen without a word.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(folder));
    startup::splash& s = start();
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(dialogs_.shown().isEmpty()) << dialogs_.texts().join(" | ").toStdString();
    EXPECT_TRUE(toSetup(s).isActive());
}

}  // namespace
}  // namespace tillora
