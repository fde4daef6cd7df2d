/*
 * Clicks `relbutt` on the order screen for table T1 and checks the notice in the kitchen spool,
 * the message boxes and whether the table is let go. The successful clicks read the spool back,
 * once as documents alone and once with the raw cut that follows. The refusals and the failed
 * print check the opposite outcome: one message, and T1 still on the screen.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "common/devices/recordingbackend.h"
#include "common/format/number.h"
#include "printing/rules/printerrors.h"
#include "printing/ticketfixture.h"

namespace tillora {
namespace {

class AwayTicketTest : public test::TicketTest {
  protected:
    // The test takes the file t1.txt in the shared folder as the sign that T1 is held, so this
    // answers for that table alone.
    bool locked() const { return QDir(sharedFile("")).exists("t1.txt"); }
};

TEST_F(AwayTicketTest, TellsTheKitchenAndLetsGoOfTheTableWithTheBillAsItWas) {
    shared().execute("INSERT INTO tablenames (id, TableId) VALUES (0, 'T1')");
    line(1, "Steak", "Mains", "m", 2, 0, 50);
    line(2, "Cola", "Drinks", "d", 1, 0, 3);
    orderentry::enterceipt& s = forms::loaded<orderentry::enterceipt>();
    s.serverallowed->setText("all");
    s.show();
    s.Command1_Click(0);
    // Proves the table was held to begin with; otherwise the check after the click would pass for
    // a table that was never locked.
    ASSERT_TRUE(locked());
    s.setguests(2);
    s.setserver("Sam");
    s.relbutt->click();
    EXPECT_TRUE(boxes().isEmpty());

    const QList<devices::Document> kitchen = spooled("kitchen");
    ASSERT_EQ(kitchen.size(), 1);
    EXPECT_EQ(kitchen[0].texts(), (QStringList{"Date:" + date(), "Time:" + time(),
                                               "Serviced by:Sam", QString(24, '-'), "T1", "Away"}));
    EXPECT_EQ(kitchen[0].copies, 1);
    EXPECT_EQ(kitchen[0].lines[0].runs[0].font, (devices::Font{"Arial", 12}));
    EXPECT_EQ(kitchen[0].lines[4].runs[0].font, (devices::Font{"Arial", 38}));
    // The Cola is a drink, yet the bar gets nothing: the notice goes to the kitchen printer alone.
    EXPECT_TRUE(spooled("bar").isEmpty());

    EXPECT_FALSE(locked());
    EXPECT_EQ(s.table->text(), "");
    EXPECT_TRUE(s.bill[0]->isHidden());
    EXPECT_TRUE(s.billtotal->isHidden());
    // Both lines start with 0 ordered, so a click that also sent the order would raise this sum
    // above 0.
    EXPECT_EQ(shared().scalar("SELECT sum(itemordered) FROM tablecontent").toDouble(), 0);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM shiftorders").toInt(), 0);
}

// A kitchen printer that cuts gets the notice fed past its cutter, in size 12, then cut.
TEST_F(AwayTicketTest, TheNoticeEndsWithTheWorkstationsCut) {
    local().execute("UPDATE setup SET partcut = 1");
    open().relbutt->click();
    EXPECT_TRUE(boxes().isEmpty());
    // Reads the raw spool entries because the cut is an entry of its own after the notice, not
    // part of the document.
    const QList<devices::SpoolEntry> kitchen = devices::readSpool("kitchen");
    ASSERT_EQ(kitchen.size(), 2);
    const devices::Document& notice = kitchen[0].document;
    EXPECT_EQ(notice.texts(), (QStringList{"Date:" + date(), "Time:" + time(), "Serviced by:Sam",
                                           QString(24, '-'), "T1", "Away"} +
                               QStringList(11, " ")));
    // The notice has 6 printed lines and 11 blank ones. Index 5 is "Away" in size 38, while the
    // last, index 16, is a blank back in size 12.
    EXPECT_EQ(notice.lines[5].runs[0].font, (devices::Font{"Arial", 38}));
    EXPECT_EQ(notice.lines.last().runs[0].font, (devices::Font{"Arial", 12}));
    EXPECT_EQ(kitchen[1].kind, devices::SpoolEntry::Kind::Raw);
    EXPECT_EQ(kitchen[1].bytes, QByteArray::fromHex("1B400D0A1B6D0D0A"));
}

// The first case has a good printer and no guests, so only the table can be at fault. An empty
// setting and a NULL one give the same message. The message puts the printer's name in capitals,
// so "Kitchen" is refused as KITCHEN although "kitchen" is installed.
TEST_F(AwayTicketTest, RefusesWithoutATableItsPrinterOrAnInstalledPrinter) {
    struct Case {
        const char* people;
        QVariant foodprinter;  // local setting
        QString message;
        dialogs::Icon icon;
    } cases[] = {
        {"", "kitchen", printing::noTableMessage(), dialogs::Icon::Exclamation},
        {"2", "",
         "You must setup your default Food printer first, please go to SETUP, and thn try again",
         dialogs::Icon::Critical},
        {"2", QVariant(),
         "You must setup your default Food printer first, please go to SETUP, and thn try again",
         dialogs::Icon::Critical},
        {"2", "kitchen2",
         "The Printer KITCHEN2 is not available,please go to SETUP and change your Food Default "
         "Printer",
         dialogs::Icon::Critical},
        {"2", "Kitchen",  // letter case counts
         "The Printer KITCHEN is not available,please go to SETUP and change your Food Default "
         "Printer",
         dialogs::Icon::Critical},
    };
    for (const Case& c : cases) {
        local().execute("UPDATE setup SET foodprinter = ?", {c.foodprinter});
        orderentry::enterceipt& s = open();
        s.setguests(format::val(c.people), c.people);
        s.relbutt->click();
        // Stops here unless there is exactly one box, since the next line reads the first entry.
        ASSERT_EQ(dialogs_.shown().size(), 1) << c.message.toStdString();
        EXPECT_EQ(dialogs_.shown()[0].box.icon, c.icon);
        EXPECT_EQ(boxes(), QStringList{c.message});
        EXPECT_EQ(s.table->text(), "T1");
        EXPECT_TRUE(spooled("kitchen").isEmpty());
        // Drops the screen so that the next case opens a new one; `s` must not be used after this.
        forms::destroyAll();
    }
}

TEST_F(AwayTicketTest, APrinterFailureKeepsTheTableOpen) {
    auto rec = devices::RecordingBackend::install({{"kitchen", "Epson", "USB002"}});
    rec->failPrint(3);
    orderentry::enterceipt& s = open();
    s.relbutt->click();
    EXPECT_EQ(boxes(), QStringList{printing::errorOccured("Printer error", 482)});
    // The document begun for the kitchen is abandoned, and the table stays open because the notice
    // never got through.
    EXPECT_TRUE(rec->trace().contains("abandon kitchen"));
    EXPECT_EQ(s.table->text(), "T1");
}

}  // namespace
}  // namespace tillora
