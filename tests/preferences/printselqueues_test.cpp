// The devices screen over the machine's own printers: the spool printers and the queues of a
// CUPS scheduler of the tests' own (support/privatecups.h), a queue printing to a network
// receipt printer's raw port on this machine.
#include <QElapsedTimer>

#include "common/devices/cupsqueues.h"
#include "common/devices/printers.h"
#include "common/devices/spoolfiles.h"
#include "common/devices/systembackend.h"
#include "preferences/preferencesfixture.h"
#include "preferences/printsel.h"
#include "support/privatecups.h"
#include "support/rawlistener.h"

namespace tillora {
namespace {

using namespace std::chrono_literals;
using preferences::printsel;

constexpr auto kLimit = 2000ms;

// This workstation's printers are the machine's: its spool printers and, beside the spool
// printer kitchen, the queue kitchen to a receipt printer.
class PrintselQueuesTest : public test::PreferencesTest {
  protected:
    void SetUp() override {
        if (!test::PrivateCups::installed()) GTEST_SKIP() << "CUPS is not installed";
        test::PreferencesTest::SetUp();
        up_ = true;
        cups_ = std::make_unique<test::PrivateCups>(kLimit);
        ASSERT_TRUE(cups_->running()) << cups_->log().toStdString();
        ASSERT_TRUE(cups_->addRawQueue(
            "kitchen", QString("socket://127.0.0.1:%1").arg(receiptPrinter_.port())));
        devices::setBackend(std::make_shared<devices::SystemBackend>(
            devices::SystemBackend::Sources::SpoolAndCups));
        open();
    }
    void TearDown() override {
        devices::setBackend(nullptr);
        cups_.reset();
        if (up_) test::PreferencesTest::TearDown();
    }
    static printsel& devices() {
        screen().Command12->click();
        return forms::instance<printsel>();
    }
    static QStringList entries(const QComboBox* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
        return out;
    }
    static void pick(QComboBox* list, const QString& entry) {
        const int index = list->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0) << entry.toStdString();
        list->setCurrentIndex(index);
    }
    QString stored(const QString& field) { return first(local(), "setup", field).toString(); }

    test::RawListener receiptPrinter_;
    std::unique_ptr<test::PrivateCups> cups_;
    bool up_ = false;
};

TEST_F(PrintselQueuesTest, TheQueueAndTheSpoolPrinterOfOneNameAreToldApartAndEachPrintsItsOwn) {
    const QStringList listed{"bar", "bill", "kitchen (spool)", "pole", "report", "kitchen"};
    for (const QString& chosen : {QString("kitchen"), QString("kitchen (spool)")}) {
        SCOPED_TRACE(chosen.toStdString());
        printsel& p = devices();
        for (QComboBox* list : {p.billnamelist.data(), p.repnamelist.data(), p.foodcombo.data(),
                                p.drinkcombo.data(), p.drawselcombo.data(), p.polecombo.data()})
            EXPECT_EQ(entries(list), listed) << list->objectName().toStdString();
        pick(p.foodcombo, chosen);
        p.Command1->click();
        EXPECT_TRUE(boxes().isEmpty());
        ASSERT_EQ(stored("foodprinter"), chosen);

        // The kitchen printer as the tickets find it.
        const int before = receiptPrinter_.received().size();
        ASSERT_TRUE(devices::findprinter(stored("foodprinter"), devices::Match::Exact).found);
        devices::printers().print({"Soup"});
        devices::printers().endDoc();
        const bool queue = chosen == "kitchen";
        const QList<QByteArray> got = receiptPrinter_.received(before + 1, queue ? 30 : 1);
        EXPECT_EQ(got.size(), before + (queue ? 1 : 0));
        if (queue) EXPECT_TRUE(got.back().contains("Soup"));
        EXPECT_EQ(devices::readSpool("kitchen").size(), queue ? 0 : 1);
    }
}

TEST_F(PrintselQueuesTest, AQueueRemovedAfterTheScreenOpenedIsToldWhenChosen) {
    ASSERT_TRUE(cups_->addRawQueue("receipt",
                                   QString("socket://127.0.0.1:%1").arg(receiptPrinter_.port())));
    printsel& p = devices();
    ASSERT_TRUE(entries(p.foodcombo).contains("receipt"));
    ASSERT_EQ(p.foodcombo->currentText(), "kitchen");  // the row of a new install
    pick(p.repnamelist, "bar");
    ASSERT_TRUE(cups_->removeQueue("receipt"));

    pick(p.foodcombo, "receipt");
    EXPECT_EQ(onebox(), std::pair(QString("The Printer receipt is no longer installed on this "
                                          "computer. Please select another printer from the list"),
                                  dialogs::Icon::Exclamation));
    for (QComboBox* list : {p.billnamelist.data(), p.repnamelist.data(), p.foodcombo.data(),
                            p.drinkcombo.data(), p.drawselcombo.data(), p.polecombo.data()})
        EXPECT_FALSE(entries(list).contains("receipt")) << list->objectName().toStdString();
    // The list shows what it showed before; the other choices stand.
    EXPECT_EQ(p.foodcombo->currentText(), "kitchen");
    EXPECT_EQ(p.repnamelist->currentText(), "bar");
    p.Command1->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(stored("foodprinter"), "kitchen");
    EXPECT_EQ(stored("reportprinter"), "bar");
}

TEST_F(PrintselQueuesTest, AServerThatNeverAnswersHoldsTheScreenNoLongerThanTheTimeLimit) {
    test::RawListener silent;
    cups_->pointAt(QString("127.0.0.1:%1").arg(silent.port()));
    QElapsedTimer timer;
    timer.start();
    printsel& p = devices();
    // Far below the 20 s and more a server left to hang would take, with room for a loaded
    // machine or a sanitizer build.
    EXPECT_LT(timer.elapsed(), (kLimit + 5000ms).count());
    EXPECT_TRUE(p.isActive());
    EXPECT_EQ(entries(p.foodcombo), QStringList({"bar", "bill", "kitchen", "pole", "report"}));
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora
