#include "drawer/rules/kick.h"
#include "common/devices/printers.h"
#include "common/devices/spoolfiles.h"
#include "common/devices/systembackend.h"
#include "drawertest.h"

namespace tillora {
namespace {

using dialogs::Answer;
using drawer::drawform;

class KickTest : public test::DrawerTest {
  protected:
    // "Add Cash" of 20, confirmed.
    void addTwenty() {
        dialogs_.type("20");
        dialogs_.answer(Answer::Yes);
        open().addbutt->click();
        boxes();
    }
    // Port writes tried and documents handed on.
    int output() const {
        int n = 0;
        for (const devices::DeviceEvent& e : rec->events())
            n += e.kind == devices::DeviceEvent::Kind::Raw ||
                 e.kind == devices::DeviceEvent::Kind::PortRefused ||
                 e.kind == devices::DeviceEvent::Kind::EndDoc;
        return n;
    }
    // An opening for another reason, and EXIT.
    void openForNothing() {
        dialogs_.answer(Answer::No);
        drawform& d = open();
        d.changebutt->click();
        boxes();
        d.canbutt->click();
    }
};

TEST_F(KickTest, EachPrinterModelsKickStringReachesThePortAsEscItsCodesAndCrLf) {
    // The spool printers of a new install: the drawer hangs on "bill".
    devices::setBackend(
        std::make_shared<devices::SystemBackend>(devices::SystemBackend::Sources::Spool));
    // The models a new database ships with, and four more.
    const int shipped = local().scalar("SELECT count(*) FROM printerlist").toInt();
    for (db::Database db : {local(), shared()})
        db.execute(
            "INSERT INTO printerlist (printername, chr1, chr2, Chr3, Chr4) VALUES "
            "('Epson TM-T88', 112, 0, 25, 250), ('Star TSP100', 7, 7, 5000, 5000), "
            "('Citizen CT-S310', 27, 112, 0, 5000), ('Bixolon SRP-350', 112, 48, 5000, 7)");
    // Every model of the table, with the kick string the devices screen stores for it: the
    // characters of chr1 and chr2, then of Chr3 and Chr4 as long as they do not hold 5000.
    int models = 0;
    for (db::Recordset rs = db::Recordset::table(local(), "printerlist"); !rs.eof();
         rs.moveNext()) {
        QByteArray codes;
        QString stored;
        for (const char* field : {"chr1", "chr2", "Chr3", "Chr4"}) {
            const qlonglong code = rs.integer(field);
            if (code == 5000) break;
            codes += char(code);
            stored += QChar(int(code));
        }
        local().execute("UPDATE setup SET cdprinter = ?, cdstring = ?",
                        {rs.text("printername"), stored});
        openForNothing();
        const QList<devices::SpoolEntry> spooled = devices::readSpool("bill");
        ASSERT_FALSE(spooled.isEmpty());
        EXPECT_EQ(spooled.last().kind, devices::SpoolEntry::Kind::Raw);
        EXPECT_EQ(spooled.last().bytes, QByteArray("\x1B") + codes + QByteArray("\r\n"))
            << rs.text("printername").toStdString();
        ++models;
    }
    EXPECT_EQ(models, shipped + 4);
    EXPECT_EQ(drawer::kickcommand(test::DrawerTest::kickstring({112, 0})),
              QByteArray::fromHex("1B70000D0A"));
    EXPECT_EQ(drawer::kickcommand(test::DrawerTest::kickstring({112, 0, 25, 250})), kickBytes());
}

TEST_F(KickTest, APortThatWillNotTakeTheBytesFallsBackToTheControlFontOnTheDrawerPrinter) {
    rec->refusePort("LPT1:");
    openForNothing();
    EXPECT_EQ(log().size(), 1);
    const QList<devices::Document> docs = rec->documents("bill");
    ASSERT_EQ(docs.size(), 1);
    ASSERT_EQ(docs[0].lines.size(), 1);
    EXPECT_EQ(docs[0].lines[0].runs,
              (QList<devices::TextRun>{{1, "A", devices::Font{"control", 10, false, false}}}));
}

TEST_F(KickTest, ADrawerThatWillNotOpenRecordsNothingOfTheMovement) {
    rec->refusePort("LPT1:");
    rec->refuseFont("control");
    local().execute("INSERT INTO startingfloat (amount) VALUES (100)");
    shared().execute("INSERT INTO vendorcards (CompanyName) VALUES ('Ice')");
    const QString failed =
        "The printer with the Cashdrawer attached to it has not been selected correctly. Please "
        "goto  <TOOLBOX> <PRINTERS AND CASHDRAWER> to select the correct printer";

    dialogs_.type("20");
    dialogs_.answer(Answer::Yes);
    drawform& d = open();
    d.addbutt->click();
    const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[2].box.text, failed);
    EXPECT_EQ(shown[2].box.icon, dialogs::Icon::Critical);
    EXPECT_TRUE(d.isActive());
    EXPECT_EQ(d.sectext->text(), "0");

    d.paybutt->click();
    d.vendlist->setCurrentIndex(0);
    d.payreason->setText("Ice");
    d.payamount->setText("10");
    d.okobutt->click();
    EXPECT_EQ(boxes(), QStringList{failed});
    EXPECT_FALSE(d.Frame1->isHidden());

    dialogs_.answer(Answer::No);
    d.changebutt->click();
    EXPECT_EQ(boxes().size(), 2);

    // The float and the count: the drawer stays shut, and only the count's mark, made before
    // the drawer is asked to open, stays on record.
    local().execute("DELETE FROM startingfloat");
    d.floatbutt->click();
    EXPECT_EQ(boxes(), QStringList{failed});
    EXPECT_EQ(d.sectext->text(), "0");
    EXPECT_EQ(local().scalar("SELECT sec FROM security").toString(), "0");
    d.countbutt->click();
    EXPECT_EQ(boxes(), QStringList{failed});
    EXPECT_EQ(local().scalar("SELECT sec FROM security").toString(), "1");
    EXPECT_EQ(d.sectext->text(), "0");

    EXPECT_TRUE(log().isEmpty());
    EXPECT_TRUE(movements(local()).isEmpty());
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM expenserecords").toInt(), 0);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM profitloss").toInt(), 0);
    EXPECT_EQ(cash().toDouble(), 0);
    // The pay-out's printout was printed before the drawer was asked to open.
    EXPECT_EQ(rec->documents("bill").size(), 1);
}

TEST_F(KickTest, WithoutADrawerNothingIsSentAndTheMovementIsRecorded) {
    local().execute("UPDATE setup SET cashdrawer = 0");
    addTwenty();
    openForNothing();
    EXPECT_EQ(log().size(), 2);
    EXPECT_EQ(cash().toDouble(), 20);
    EXPECT_EQ(output(), 0);
}

TEST_F(KickTest, ADrawerPrinterOfNoPrinterLeavesCashAddedSilentAndSendsTheOthersToTheFallback) {
    local().execute("UPDATE setup SET drawprinter = 'nope'");
    rec->refusePort("");  // as every real port of no name
    addTwenty();
    EXPECT_EQ(log().size(), 1);
    EXPECT_EQ(output(), 0);
    EXPECT_TRUE(rec->documents("bill").isEmpty());
    // The other movements try the empty port and fall back on the printer that is current.
    openForNothing();
    EXPECT_EQ(log().size(), 2);
    ASSERT_EQ(rec->documents("bill").size(), 1);
    EXPECT_EQ(rec->documents("bill")[0].texts(), QStringList{"A"});
}

}  // namespace
}  // namespace tillora
