/*
 * Follows an order from its stored lines to the tickets that leave the printers. A test stores
 * rows in tablecontent, presses the send button on the order form, and then reads back the printed
 * documents, the quantities marked as sent, the shiftorders log and the staffsales totals. Lines
 * are grouped into one ticket per printer, and what goes out is the ordered quantity less the
 * quantity already sent. Marking, logging and crediting depend on the ticket having printed, so a
 * failed ticket goes out again with the next send. Tests that print the same lines twice set
 * itemordered back to 0 in between, and any recording backend has to be installed before the send.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "common/devices/deviceerror.h"
#include "common/devices/escpos.h"
#include "common/devices/printeraliases.h"
#include "common/devices/printers.h"
#include "common/devices/recordingbackend.h"
#include "common/devices/spoolprinters.h"
#include "common/devices/systembackend.h"
#include "common/format/number.h"
#include "orderentry/extraform.h"
#include "preferences/rules/devicesettings.h"
#include "printing/rules/printerrors.h"
#include "printing/ticketfixture.h"
#include "support/rawlistener.h"

namespace tillora {
namespace {

using devices::Font;

class OrderTicketsTest : public test::TicketTest {
  protected:
    // A bill of two departments, both with unsent quantities, and lines no ticket takes.
    void twoDepartments() {
        // The numbers after the department and its letter are the quantity ordered, the quantity
        // already sent and the line total, followed by an optional font size. The steak is 2
        // ordered, none sent, 50 in total, in size 12.
        line(1, "Steak", "Mains", "m", 2, 0, 50, "12");
        // Record id 1.1 places the modifier directly after its item. The opening bracket makes it
        // print indented and without a quantity.
        line(1.1, "[Medium rare", "Mains", "m", 1, 0, 0);
        // Three ordered and one already sent, so the ticket must ask for two.
        line(2, "Cola", "Drinks", "d", 3, 1, 9, "14");
        line(3, "Soup", "Mains", "m", 1, 0, 8);
        line(4, "#Dine In Surcharge#", "Mains", "m", 1, 0, 2);
        line(5, "Bread", "", "m", 1, 0, 1);       // no department
        line(6, "Wine", "Cellar", "w", 1, 0, 7);  // no printer here
        line(7, "Tea", "Drinks", "d", 1, 1, 3);   // sent already
    }
    // The field is joined into the text because SQL takes no bound value where a column name
    // stands.
    double staffSales(const QString& field) {
        return shared()
            .scalar("SELECT " + field + " FROM staffsales WHERE staffname = 'Sam'")
            .toDouble();
    }
};

TEST_F(OrderTicketsTest, TwoDepartmentsOnTwoPrintersPrintOneTicketEachInPrinterOrder) {
    shared().execute("UPDATE setup SET foodcopies = 2, drinkcopies = 1");
    twoDepartments();
    send();
    EXPECT_TRUE(boxes().isEmpty());

    // The spool printers are listed by name: the bar's ticket comes first.
    const QList<devices::Document> bar = spooled("bar");
    ASSERT_EQ(bar.size(), 1);
    EXPECT_EQ(bar[0].texts(), (heading("bar") + QStringList{" 2 x Cola"} + ending()));
    EXPECT_EQ(bar[0].copies, 1);
    const QList<devices::Document> kitchen = spooled("kitchen");
    ASSERT_EQ(kitchen.size(), 1);
    EXPECT_EQ(kitchen[0].texts(),
              (heading("kitchen") + QStringList{" 2 x Steak", "   [Medium rare", " 1 x Soup"} +
               ending()));
    EXPECT_EQ(kitchen[0].copies, 2);

    // The fonts: the heading in fonta10 12, each entry in its own size, the table id large.
    const auto font = [](const devices::Document& d, int line) {
        return d.lines[line].runs[0].font;
    };
    EXPECT_EQ(font(bar[0], 0), (Font{"fonta10", 12}));
    EXPECT_EQ(font(bar[0], 10), (Font{"fonta10", 14}));
    EXPECT_EQ(font(bar[0], 11), (Font{"fonta10", 14}));  // the dashes in the size in force
    EXPECT_EQ(font(bar[0], 15), (Font{"fonta12", 48}));
    EXPECT_EQ(font(kitchen[0], 12), (Font{"fonta10", 12}));  // an empty size prints as 12

    // Sent, logged as tickets 1 and 2, and the value of what was printed credited to Sam.
    for (const auto& [recordid, qty] :
         {std::pair{1.0, 2.0}, {1.1, 1.0}, {2.0, 3.0}, {3.0, 1.0}, {6.0, 0.0}, {5.0, 0.0}})
        EXPECT_EQ(sent(recordid), qty) << recordid;
    // The lines of one ticket share its number. The surcharge, the bread and the wine leave no
    // trace in the log, and neither does the tea, which was sent before.
    EXPECT_EQ(logged(), (QStringList{"1 bar  2 x Cola", "2 kitchen  2 x Steak",
                                     "2 kitchen    [Medium rare", "2 kitchen  1 x Soup"}));
    const db::Recordset row = db::Recordset::table(shared(), "shiftorders");
    EXPECT_EQ(row.text("TableId"), "T1");
    EXPECT_EQ(row.text("billno"), "12");
    EXPECT_EQ(row.text("stafforder"), "Sam");
    EXPECT_EQ(row.text("server"), "Sam");
    EXPECT_EQ(row.number("people"), 2);
    EXPECT_EQ(row.text("specialname"), "-");
    EXPECT_EQ(QDate::fromString(row.text("odate").left(10), Qt::ISODate), clock::today());
    // 50 for both steaks, 8 for the soup, 2 of the 3 colas (6.00 of 9.00).
    EXPECT_DOUBLE_EQ(staffSales("salethismonth"), 64);
    // Month and year grow by the same amount. The surcharge, bread and wine were not printed, so
    // their totals are not credited.
    EXPECT_DOUBLE_EQ(staffSales("salethisyear"), 64);

    // The grid shows every printed line sent in full, the rest as not.
    const forms::Grid& grid = *forms::instance<orderentry::enterceipt>().bill[0];
    // textMatrix counts the heading as row 0 but item() does not, hence r - 1 for the same line.
    for (int r = 1; r < grid.rowsWithHeader(); ++r) {
        // A cell that was never filled has no item. The invalid colour then matches neither green
        // nor red, so such a row fails the check instead of crashing it.
        const QColor back =
            grid.item(r - 1, 1) ? grid.item(r - 1, 1)->background().color() : QColor();
        // Columns 1 and 3 agree when nothing is left to send. The tea counts as sent although no
        // ticket was printed for it here, and the bread and wine stay red.
        const bool full = grid.textMatrix(r, 1) == grid.textMatrix(r, 3);
        EXPECT_EQ(back, full ? QColor(0, 255, 0) : QColor(255, 0, 0))
            << grid.textMatrix(r, 0).toStdString();
    }

    // A second send prints nothing and writes nothing.
    send();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(spooled("bar").size(), 1);
    EXPECT_EQ(spooled("kitchen").size(), 1);
    EXPECT_EQ(logged().size(), 4);
    EXPECT_DOUBLE_EQ(staffSales("salethismonth"), 64);

    // A quantity raised after it was sent goes out for the difference.
    shared().execute("UPDATE tablecontent SET itemqty = 5, linetotal = 15 WHERE recordid = 2");
    send();
    ASSERT_EQ(spooled("bar").size(), 2);
    EXPECT_EQ(spooled("bar")[1].texts()[10], " 2 x Cola");
    EXPECT_EQ(logged().last(), "3 bar  2 x Cola");
    EXPECT_DOUBLE_EQ(staffSales("salethismonth"), 70);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(OrderTicketsTest, AFailingPrinterLeavesItsLinesUnsentAndTheNextPrinterGoesOn) {
    // The names must be those the departments are routed to, or their lines find no printer.
    auto rec = devices::RecordingBackend::install(
        {{"bar", "Star", "USB001"}, {"kitchen", "Epson", "USB002"}});
    twoDepartments();
    // The bar is listed first, so the first document to end is its ticket.
    rec->failEndDoc(1);  // the bar's ticket
    send();
    EXPECT_EQ(boxes(), QStringList{printing::printerErrorMessage("Printer error", 482)});
    EXPECT_TRUE(rec->documents("bar").isEmpty());
    ASSERT_EQ(rec->documents("kitchen").size(), 1);
    EXPECT_EQ(sent(2), 1);  // the cola stays unsent
    EXPECT_EQ(sent(1), 2);
    // The kitchen's ticket is number 1, so the failed one used up no number.
    EXPECT_EQ(logged(), (QStringList{"1 kitchen  2 x Steak", "1 kitchen    [Medium rare",
                                     "1 kitchen  1 x Soup"}));
    // 50 for the steaks and 8 for the soup; the 6 for the colas waits until they print.
    EXPECT_DOUBLE_EQ(staffSales("salethismonth"), 58);

    // Mended, the next order prints what was left.
    send();
    EXPECT_TRUE(boxes().isEmpty());
    ASSERT_EQ(rec->documents("bar").size(), 1);
    EXPECT_EQ(rec->documents("bar")[0].texts()[10], " 2 x Cola");
    // The kitchen's lines were marked as sent the first time, so this send does not print them
    // again.
    EXPECT_EQ(rec->documents("kitchen").size(), 1);
    EXPECT_EQ(sent(2), 3);
    EXPECT_DOUBLE_EQ(staffSales("salethismonth"), 64);
}

TEST_F(OrderTicketsTest, APrinterErrorWhilePrintingAlsoDropsTheTicket) {
    auto rec = devices::RecordingBackend::install({{"kitchen", "Epson", "USB002"}});
    line(1, "Steak", "Mains", "m", 1, 0, 25);
    // The failure comes in the middle of the text here, not at the end of the document as in the
    // test before.
    rec->failPrint(5);
    send();
    EXPECT_EQ(boxes(), QStringList{printing::printerErrorMessage("Printer error", 482)});
    EXPECT_TRUE(rec->documents("kitchen").isEmpty());
    EXPECT_EQ(sent(1), 0);
    EXPECT_TRUE(logged().isEmpty());
    // The next printout on that printer starts clean.
    send();
    ASSERT_EQ(rec->documents("kitchen").size(), 1);
    // A ticket starts with a blank line, so finding it first shows that nothing of the dropped
    // ticket was carried over.
    EXPECT_EQ(rec->documents("kitchen")[0].texts().first(), " ");
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(OrderTicketsTest, APrinterNameListedTwiceGetsOneTicket) {
    // A spool printer and a CUPS queue may share a name; a lookup finds the first of them.
    auto rec = devices::RecordingBackend::install(
        {{"kitchen", "Tillora spool", "c:\\tillora\\printers\\kitchen"},
         {"kitchen", "Local Raw Printer", "socket://10.0.0.5:9100"}});
    line(1, "Steak", "Mains", "m", 1, 0, 25);
    send();
    // Both listed printers match the name the lines are routed to, yet there is one document and
    // one log entry.
    EXPECT_EQ(rec->documents("kitchen").size(), 1);
    EXPECT_EQ(logged(), QStringList{"1 kitchen  1 x Steak"});
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(OrderTicketsTest, TicketsAreNumberedAfterTheHighestNumberStored) {
    // As text "9" would sort after "10".
    for (const char* id : {"9", "10", ""})
        shared().execute("INSERT INTO shiftorders (orderid, detailline) VALUES (?, 'x')", {id});
    line(1, "Steak", "Mains", "m", 1, 0, 25);
    line(2, "Cola", "Drinks", "d", 1, 0, 3);
    send();
    // mid(3) skips the three rows inserted above. The highest stored number is 10, so the new
    // tickets are 11 and 12, and the empty id does not disturb the count.
    EXPECT_EQ(logged().mid(3), (QStringList{"11 bar  1 x Cola", "12 kitchen  1 x Steak"}));
    boxes();
}

TEST_F(OrderTicketsTest, SecondPrintersGetTheSameTextUnloggedAndNothingIsMarkedTwice) {
    // The department prints on the kitchen printer first and has the bar as its second printer.
    route("Desserts", "kitchen", "bar");
    // The last value is the line's own second printer. Three cakes less one sent leaves two, and
    // both printers must show two.
    line(1, "Cake", "Desserts", "s", 3, 1, 12, QVariant(), "bar");
    line(2, "Pie", "Desserts", "s", 1, 0, 4, QVariant(), "x");  // its own second printer unset
    send();
    const QList<devices::Document> bar = spooled("bar");
    ASSERT_EQ(bar.size(), 1);
    EXPECT_EQ(bar[0].texts(), (heading("bar") + QStringList{" 2 x Cake"} + ending()));
    EXPECT_EQ(spooled("kitchen")[0].texts().mid(10, 2), (QStringList{" 2 x Cake", " 1 x Pie"}));
    EXPECT_EQ(logged(), (QStringList{"1 kitchen  2 x Cake", "1 kitchen  1 x Pie"}));
    // Marked once: one sent before and two now make 3, where counting the second printer as well
    // would make 5.
    EXPECT_EQ(sent(1), 3);
    boxes();
}

TEST_F(OrderTicketsTest, RecipesPizzaHalvesDividersAndTableSizes) {
    // The printwo column decides whether a recipe goes on the ticket: the steak's does, the soup's
    // does not.
    shared().execute(
        "INSERT INTO recipie (itemname, printwo, rectext) VALUES "
        "('Steak', 'yes', 'Sear 2 min'), ('Soup', 'no', 'Heat')");
    line(1, "Steak", "Mains", "m", 1, 0, 25);
    // An item of 31 dashes is a divider and prints as it stands, without a quantity in front.
    line(2, QString(31, '-'), "Mains", "m", 1, 0, 0);
    // A name ending in ">" is half a pizza. The two halves in a row are framed together by the
    // heading and the lines of equals signs.
    line(3, "Ham>", "Mains", "m", 1, 0, 6);
    line(4, "Veg>", "Mains", "m", 1, 0, 6);
    line(5, "Soup", "Mains", "m", 1, 0, 8);
    send();
    const QStringList body = spooled("kitchen")[0].texts().mid(10);
    EXPECT_EQ(body, (QStringList{" 1 x Steak", ">Recipe<", "*******", "Sear 2 min", "",
                                 QString(31, '-'), "HALF HALF PIZZA", QString(17, '='), " 1 x Ham>",
                                 " 1 x Veg>", QString(17, '='), " 1 x Soup"} +
                     ending()));
    // Recipe lines are logged one by one under the ticket's number, the empty one included.
    EXPECT_EQ(logged().mid(1, 4), (QStringList{"1 kitchen >Recipe<", "1 kitchen *******",
                                               "1 kitchen Sear 2 min", "1 kitchen "}));
    boxes();

    // The table id's size goes with its length; five characters keep the size in force.
    for (const auto& [id, size] :
         {std::pair{"Terrace", 20.0}, {"Take Out-12", 12.0}, {"Bar 5", 12.0}}) {
        // The lines move to the new table id and count as unsent again, so the same order prints
        // once more for each id.
        shared().execute("UPDATE tablecontent SET TableId = ?, itemordered = 0", {id});
        orderentry::enterceipt& s = open();
        s.table->setText(id);
        s.Command2[1]->click();
        // The spool keeps the earlier tickets, so the latest one is taken. Seven characters print
        // in 20 and eleven in 12.
        const devices::Document d = spooled("kitchen").last();
        EXPECT_EQ(d.lines.last().text, id);
        EXPECT_EQ(d.lines.last().runs[0].font, (Font{"fonta12", size})) << id;
        boxes();
        // The next pass has to open a new form and load the lines under the new table id.
        forms::destroyAll();
    }
}

TEST_F(OrderTicketsTest, APersonalisedBillEndsEveryTicketWithItsName) {
    // A line whose name is framed in hash signs names the customer. It has no department and is
    // not an entry itself, but its text ends the tickets of both printers.
    line(0, "####Smith####", "", "m", 1, 0, 0);
    line(1, "Steak", "Mains", "m", 1, 0, 25);
    line(2, "Cola", "Drinks", "d", 1, 0, 3);
    send();
    for (const char* printer : {"bar", "kitchen"}) {
        const devices::Document d = spooled(printer)[0];
        // The usual ending closes with the table id, and three lines follow it: dashes, the
        // caption and the name.
        EXPECT_EQ(d.texts().mid(d.texts().size() - 4),
                  (QStringList{"T1", QString(32, '-'), "ORDER FOR:", "####Smith####"}))
            << printer;
        EXPECT_EQ(d.lines.last().runs[0].font, (Font{"Arial", 17}));
    }
    // The form keeps the bare name, while the log below keeps the hash signs.
    EXPECT_EQ(forms::instance<orderentry::enterceipt>().billcustname, "Smith");
    EXPECT_EQ(shared().scalar("SELECT DISTINCT specialname FROM shiftorders").toString(),
              "####Smith####");
    boxes();
}

// Each copy of a ticket comes off on its own, fed past the cutter and cut with this workstation's
// cut (its local settings, not the shared row's); without a cut the ticket is as it always was.
TEST_F(OrderTicketsTest, EachCopyOfATicketEndsWithTheWorkstationsCut) {
    // The shared row asks for both cuts, so the case with neither set locally shows that the
    // shared values are not used.
    shared().execute("UPDATE setup SET foodcopies = 2, drinkcopies = 1, partcut = 1, fullcut = 1");
    // With both flags set the partial cut wins, so the third case expects the same bytes as the
    // first.
    struct Case {
        int partcut, fullcut;
        QByteArray cut;  // empty: not cut
    } cases[] = {
        {1, 0, QByteArray::fromHex("1B400D0A1B6D0D0A")},
        {0, 1, QByteArray::fromHex("1B400D0A1B690D0A")},
        {1, 1, QByteArray::fromHex("1B400D0A1B6D0D0A")},
        {0, 0, QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut.toHex().toStdString());
        // A new backend for each case, so that the document counts below start from nothing.
        auto rec = devices::RecordingBackend::install(
            {{"bar", "Star", "USB001"}, {"kitchen", "Epson", "USB002"}});
        local().execute("UPDATE setup SET partcut = ?, fullcut = ?", {c.partcut, c.fullcut});
        // The case before marked its lines as sent, so they are removed and stored afresh.
        shared().execute("DELETE FROM tablecontent");
        twoDepartments();
        send();
        EXPECT_TRUE(boxes().isEmpty());

        QStringList ticket = heading("kitchen") +
                             QStringList{" 2 x Steak", "   [Medium rare", " 1 x Soup"} + ending();
        if (!c.cut.isEmpty()) ticket += QStringList(11, " ");  // fed past the cutter
        ASSERT_EQ(rec->documents("kitchen").size(), 1);
        const devices::Document kitchen = rec->documents("kitchen")[0];
        EXPECT_EQ(kitchen.texts(), ticket);
        EXPECT_EQ(kitchen.copies, 2);
        EXPECT_EQ(kitchen.cut, c.cut);
        ASSERT_EQ(rec->documents("bar").size(), 1);
        EXPECT_EQ(rec->documents("bar")[0].cut, c.cut);
        // USB002 is the kitchen's port. A cut written there separately would come once, after both
        // copies, and not after each of them.
        EXPECT_TRUE(rec->rawWrites("USB002").isEmpty());  // the cut goes with its ticket
        if (c.cut.isEmpty()) continue;
        EXPECT_EQ(kitchen.lines.last().runs[0].font.size, 12);
        // A receipt printer gets one job: each of the two copies followed by its cut.
        const QByteArray bytes = devices::escposDocument(kitchen);
        // The document holds the ticket once with a copy count of 2; turning it into bytes writes
        // out both copies, each with its own cut.
        EXPECT_EQ(bytes.count(c.cut), 2);
        EXPECT_TRUE(bytes.endsWith(c.cut));
    }
}

// A spool printer shows what the printer is given: each copy, then its cut.
TEST_F(OrderTicketsTest, ASpoolPrinterShowsEachCopyOfATicketFollowedByItsCut) {
    shared().execute("UPDATE setup SET foodcopies = 2, drinkcopies = 1");
    local().execute("UPDATE setup SET partcut = 1");
    twoDepartments();
    send();
    EXPECT_TRUE(boxes().isEmpty());
    const QByteArray cut = QByteArray::fromHex("1B400D0A1B6D0D0A");
    for (const auto& [printer, copies, body] :
         {std::tuple{"kitchen", 2, QStringList{" 2 x Steak", "   [Medium rare", " 1 x Soup"}},
          {"bar", 1, QStringList{" 2 x Cola"}}}) {
        SCOPED_TRACE(printer);
        const QList<devices::SpoolEntry> entries = devices::readSpool(printer);
        // Each copy gives two entries, the document and its raw cut, so the kitchen has 4 and the
        // bar 2.
        ASSERT_EQ(entries.size(), 2 * copies);
        // Steps by two: entry i is a copy and entry i + 1 is the cut that belongs to it.
        for (int i = 0; i < entries.size(); i += 2) {
            EXPECT_EQ(entries[i].kind, devices::SpoolEntry::Kind::Document);
            EXPECT_EQ(entries[i].document.texts(),
                      heading(printer) + body + ending() + QStringList(11, " "));
            // The copies are already written out one by one, so each entry stands for a single
            // copy and not for two.
            EXPECT_EQ(entries[i].document.copies, 1);
            EXPECT_EQ(entries[i + 1].kind, devices::SpoolEntry::Kind::Raw);
            EXPECT_EQ(entries[i + 1].bytes, cut);
        }
    }
    EXPECT_EQ(logged().size(), 4);  // each ticket logged once, whatever its copies
}

// A kitchen printer on the network whose model has WPC1252: the ticket is one job in that code
// page, with the euro, the ligature and the apostrophe, each of its copies followed by the cut.
TEST_F(OrderTicketsTest, ANetworkKitchenPrinterPrintsItsTicketsInTheCodePageOfItsModel) {
    test::RawListener printer;
    // Holds the two device sources for the length of the test. The destructor clears them even
    // when an ASSERT leaves the test early, so later tests do not see this printer.
    struct Sources {
        Sources(const QString& port) {
            // The port is captured by value because the lambda is kept and called after the
            // constructor has returned.
            devices::setAliasSource([port] {
                return QList<devices::PrinterAlias>{{"Kitchen / Net", port}};
            });
            devices::setCodePageSource(&preferences::printercodepage);
            devices::setBackend(
                std::make_shared<devices::SystemBackend>(devices::SystemBackend::Sources::Spool));
        }
        ~Sources() {
            devices::setAliasSource(nullptr);
            devices::setCodePageSource(nullptr);
        }
    } sources(QString("127.0.0.1:%1").arg(printer.port()));
    // The model is stored under the printer's name on this workstation, and it is what selects the
    // code page.
    local().execute(
        "INSERT INTO printermodel (devicename, model) VALUES ('Kitchen / Net', 'Epson TM-T20')");
    local().execute("UPDATE setup SET partcut = 1");
    local().execute(
        "UPDATE localprinters SET printername = 'Kitchen / Net' WHERE category = 'Mains'");
    shared().execute("UPDATE setup SET foodprinter = 'Kitchen / Net', foodcopies = 2");
    // Written with Unicode escapes: the apostrophe must reach the printer as byte 92, the ligature
    // as 9C and the euro sign as 80.
    line(1, QString::fromUtf8("Chef\u2019s b\u0153uf \u20ac12"), "Mains", "m", 1, 0, 12);
    send();
    EXPECT_TRUE(boxes().isEmpty());

    const QList<QByteArray> jobs = printer.received(2, 2);
    // One job although two copies were asked for; both copies and their cuts are inside it.
    ASSERT_EQ(jobs.size(), 1);
    const QByteArray cut = QByteArray::fromHex("1B400D0A1B6D0D0A");
    const QByteArray& job = jobs[0];
    EXPECT_TRUE(job.startsWith(QByteArray("\x1b@\x1bt\x10", 5))) << job.left(8).toHex(' ').data();
    EXPECT_EQ(job.count("\x1bt\x10"), 2);  // again after the first copy's cut
    // The literal is split after \x80 because a hex escape takes in as many hex digits as follow,
    // so "12" would otherwise become part of it.
    EXPECT_EQ(job.count(QByteArray(" 1 x Chef\x92s b\x9Cuf \x80"
                                   "12\n")),
              2);
    EXPECT_EQ(job.count(cut), 2);
    EXPECT_TRUE(job.endsWith(cut));
    EXPECT_EQ(sent(1), 1);
}

TEST_F(OrderTicketsTest, ATextOnlyPrinterGetsTheTableInWordsAndASecondDocument) {
    auto rec = devices::RecordingBackend::install({{"Generic / Text Only", "Generic", "LPT1:"}});
    // With no WHERE clause, each department on this workstation goes to the text-only printer.
    local().execute("UPDATE localprinters SET printername = 'Generic / Text Only'");
    line(1, "Steak", "Mains", "m", 1, 0, 25);
    send();
    const QList<devices::Document> docs = rec->documents("Generic / Text Only");
    // The second document is nothing but 11 blank lines, which feed the paper after the ticket.
    ASSERT_EQ(docs.size(), 2);
    const QStringList t = docs[0].texts();
    EXPECT_EQ(t.mid(t.size() - 3),
              (QStringList{QString(32, '-'), "ORDER FOR TABLE: T1", QString(32, '-')}));
    // This printer gets one of its own device fonts in place of the fonta fonts used on the
    // others.
    EXPECT_EQ(docs[0].lines.last().runs[0].font.name, "Device Font 10cpi");
    EXPECT_EQ(docs[1].texts(), QStringList(11, " "));
    EXPECT_EQ(logged().size(), 1);

    // A workstation that cuts feeds the ticket inside it and cuts: no second document.
    local().execute("UPDATE setup SET fullcut = 1");
    shared().execute("UPDATE tablecontent SET itemordered = 0");
    send();
    // Two documents from the first send and one from this send; a separate feed would have made
    // four.
    ASSERT_EQ(rec->documents("Generic / Text Only").size(), 3);
    const devices::Document cut = rec->documents("Generic / Text Only")[2];
    EXPECT_EQ(cut.texts().mid(0, t.size()), t);
    EXPECT_EQ(cut.texts().mid(t.size()), QStringList(11, " "));
    EXPECT_EQ(cut.cut, QByteArray::fromHex("1B400D0A1B690D0A"));
    boxes();
}

// A take-away order has no waiter: its ticket is ordered by the member logged in, the single
// waiter or the member whose pincode opened the working area.
TEST_F(OrderTicketsTest, ATakeAwayTicketIsOrderedByTheMemberLoggedIn) {
    shared().execute(
        "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Max', 4444, '4')");
    line(1, "Steak", "Mains", "m", 1, 0, 25.5);
    // The pincode 4444 is filled in on both passes but decides the name only when the form is open
    // to all. With Sam as the single waiter, the ticket is Sam's.
    for (const auto& [waiter, by] : {std::pair{"Sam", "Sam"}, {"all", "Max"}}) {
        shared().execute("UPDATE tablecontent SET itemordered = 0");
        // The folder is emptied and made again, so entry 0 below is the ticket of this pass.
        QDir(devices::spoolFolder("kitchen")).removeRecursively();
        QDir().mkpath(devices::spoolFolder("kitchen"));
        orderentry::enterceipt& s = open(waiter);
        s.staffpin->setText("4444");
        s.setserver("Take Out-");
        s.Command2[1]->click();
        // destext holds the action that waits for a pincode. The test closes the pincode frame and
        // goes on without keying one, so the name has to come from staffpin.
        if (s.destext->text() == "printorder") {  // open to all: the pincode first, none keyed
            s.passframe->hide();
            s.ordercheck();
        }
        ASSERT_FALSE(spooled("kitchen").isEmpty()) << waiter;
        EXPECT_EQ(spooled("kitchen")[0].texts()[5], QString("Ordered by:") + by) << waiter;
    }
    boxes();
}

// A message typed in the modifier window is sent with its item; one left with CANCEL is not.
TEST_F(OrderTicketsTest, AKitchenMessageTypedForAnItemIsPrintedUnderIt) {
    line(1, "Steak", "Mains", "m", 1, 0, 25.5);
    line(2, "Soup", "Mains", "m", 1, 0, 6);
    // The order form is opened before the messages are typed, so the send has to include a line
    // added after the form was loaded.
    orderentry::enterceipt& s = open();
    // Fills in what ties a message to its line, namely the record id, the table and the
    // department, then leaves by gobutt to keep the text or by Command1 to cancel.
    const auto note = [](double item, const QString& name, const QString& text, bool ok) {
        orderentry::extraform& pad = forms::loaded<orderentry::extraform>();
        pad.productext->setText(name);
        pad.dtloc->setText(QString::number(item));
        pad.tbid->setText("T1");
        pad.globorigin = "m";
        pad.globcat = "Mains";
        pad.show();
        pad.messtext->setText(text);
        (ok ? pad.gobutt : pad.Command1)->click();
    };
    note(1, "Steak", "medium rare, no salt", true);
    note(2, "Soup", "very hot", false);
    s.Command2[1]->click();
    ASSERT_EQ(spooled("kitchen").size(), 1);
    const QStringList texts = spooled("kitchen")[0].texts();
    const qsizetype steak = texts.indexOf(" 1 x Steak");
    ASSERT_GE(steak, 0) << texts.join('|').toStdString();
    // The message prints like a modifier, in brackets and indented, directly below its item.
    EXPECT_EQ(texts.value(steak + 1), "   [medium rare, no salt]");
    EXPECT_FALSE(texts.join('|').contains("very hot"));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(OrderTicketsTest, StaffSalesGoToTheMemberWhoKeyedThePincodeWhenOpenToAll) {
    shared().execute("UPDATE setup SET staffsales = 1");
    // Ann starts with totals of her own, so the test can tell adding to them from overwriting
    // them.
    shared().execute(
        "INSERT INTO staffsales (staffname, salethismonth, salethisyear) "
        "VALUES ('Ann', 10, 100)");
    shared().execute(
        "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES "
        "('Ann', 1111, '1')");
    line(1, "Steak", "Mains", "m", 1, 0, 25.5);
    orderentry::enterceipt& s = open("all");
    s.Command2[1]->click();
    // The button has printed nothing yet: with the form open to all it first asks for a pincode,
    // and okbutt carries on with the order.
    ASSERT_EQ(s.destext->text(), "printorder");
    s.passtext->setText("1111");
    s.okbutt->click();
    EXPECT_EQ(s.frmstaffname->text(), "Ann");
    EXPECT_EQ(spooled("kitchen")[0].texts()[5], "Ordered by:Ann");
    const db::Recordset ann = db::Recordset::where(shared(), "staffsales", "staffname = 'Ann'");
    // Her existing row is updated and no second one is added: 10 and 25.50 make 35.50 for the
    // month, 100 and 25.50 make 125.50 for the year.
    EXPECT_EQ(ann.recordCount(), 1);
    EXPECT_DOUBLE_EQ(ann.number("salethismonth"), 35.5);
    EXPECT_DOUBLE_EQ(ann.number("salethisyear"), 125.5);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM staffsales WHERE staffname = 'Sam'").toInt(),
              0);
    boxes();
}

TEST_F(OrderTicketsTest, NoTableGuestsOrServerPrintsNothing) {
    line(1, "Steak", "Mains", "m", 1, 0, 25);
    orderentry::enterceipt& s = open();
    s.setguests(0, QString());
    // Enabled by hand, so that finding it disabled after the refusal is an effect of the send.
    s.ncbutt->setEnabled(true);
    s.Command2[1]->click();
    // The icon is read before boxes() is called, because boxes() takes the messages shown so far.
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Exclamation);
    EXPECT_EQ(boxes(), QStringList{printing::noTableMessage()});
    EXPECT_FALSE(s.ncbutt->isEnabled());
    EXPECT_TRUE(spooled("kitchen").isEmpty());
    EXPECT_EQ(sent(1), 0);
}

TEST_F(OrderTicketsTest, ATicketThatWouldNeedA501stEntryStopsTheRunBeforeItPrints) {
    // 501 lines is one more than a ticket can hold.
    for (int i = 1; i <= 501; ++i) line(i, QString("Item %1").arg(i), "Mains", "m", 1, 0, 1);
    line(600, "Cola", "Drinks", "d", 1, 0, 3);
    send();
    EXPECT_EQ(boxes(), QStringList{printing::errorOccured("Subscript out of range", 9)});
    EXPECT_TRUE(spooled("kitchen").isEmpty());
    EXPECT_EQ(spooled("bar").size(), 1);  // the bar's ticket came first and stays sent
    // The stop does not undo the bar's ticket, while the first kitchen line stays unsent like the
    // ticket it belonged to.
    EXPECT_EQ(sent(600), 1);
    EXPECT_EQ(sent(1), 0);
}

TEST_F(OrderTicketsTest, CopyCountsFollowThePrinterAndEndWithTheTicket) {
    auto rec = devices::RecordingBackend::install({{"kitchen", "Epson", "USB002"}});
    // Food and drink share one printer here, so two copy counts, 3 and 2, compete for the same
    // ticket.
    shared().execute("UPDATE setup SET foodcopies = 3, drinkcopies = 2, drinkprinter = 'kitchen'");
    line(1, "Steak", "Mains", "m", 1, 0, 25);
    send();
    ASSERT_EQ(rec->documents("kitchen").size(), 1);
    EXPECT_EQ(rec->documents("kitchen")[0].copies, 3);  // the food count wins
    // The count is put back to 1 after the ticket, so the next printout does not inherit the three
    // copies.
    EXPECT_EQ(devices::printers().copies(), 1);

    // A food printer that refuses its count prints with its own.
    shared().execute("UPDATE tablecontent SET itemordered = 0");
    rec->refuseCopies("kitchen");
    send();
    ASSERT_EQ(rec->documents("kitchen").size(), 2);
    // The refused count does not stop the ticket or raise a message; it simply comes out once.
    EXPECT_EQ(rec->documents("kitchen")[1].copies, 1);
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora
