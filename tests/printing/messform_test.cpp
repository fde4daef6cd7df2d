/*
 * Drives a message pad that prints a short text on the kitchen or bar printer and offers four
 * quick-message buttons. The button captions come from the shared intranet table and are read when
 * the form loads, so a test stores its rows before its first call that reaches pad(). A right
 * click rewrites both the caption and the table, while a left click adds the caption to the text.
 * Printing unloads the pad when it succeeds and leaves it open with its text when it fails.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include "common/devices/recordingbackend.h"
#include "printing/messform.h"
#include "printing/rules/printerrors.h"
#include "printing/ticketfixture.h"

namespace tillora {
namespace {

using printing::messform;

class MessformTest : public test::TicketTest {
  protected:
    // Loads the form if it is not loaded and otherwise returns the same one, so captions and text
    // carry over between calls until it is unloaded.
    static messform& pad() { return forms::loaded<messform>(); }
    // The sender is the index of a quick button, 0 to 3, and the receiver is that button's text.
    void quick(const QVariant& sender, const QVariant& receiver) {
        shared().execute("INSERT INTO intranet (sender, receiver) VALUES (?, ?)",
                         {sender, receiver});
    }
    // Going through pad() means that this call loads the form, and so reads the table, if nothing
    // has done so yet.
    QStringList captions() {
        QStringList out;
        for (auto& b : pad().Command9) out << b->text();
        return out;
    }
    // A real mouse event is sent because click() would act as the left button.
    static void rightClick(int i) { QTest::mouseClick(pad().Command9[i], Qt::RightButton); }
    // Gives "button=text" in rowid order, so a row rewritten in place can be told from one added
    // at the end.
    QStringList stored() {
        QStringList out;
        const db::Recordset rs = db::Recordset::select(
            shared(),
            "SELECT sender, receiver FROM intranet WHERE sender IS NOT NULL ORDER BY rowid");
        for (db::Recordset r = rs; !r.eof(); r.moveNext())
            out << r.text("sender") + "=" + r.text("receiver");
        return out;
    }
};

TEST_F(MessformTest, QuickMessagesLoadInStoredOrderPastTheOptionsRowUntilARowCannotApply) {
    quick(0, "No onions");
    quick(2, "Rush");
    quick(0, "Extra hot");  // the last row for a button wins
    quick(7, "Never");      // ends the loading
    quick(1, "Too late");
    // Button 0 takes "No onions" and then "Extra hot", and button 2 takes "Rush". Row 7 fits none
    // of the four buttons and stops the loading without a message, so button 1 stays blank
    // although a row for it follows.
    EXPECT_EQ(captions(), (QStringList{"Extra hot", " ", "Rush", " "}));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(MessformTest, QuickButtonsAddTheirTextUpToFortyCharacters) {
    quick(1, "Table waiting");
    messform& m = pad();
    m.Command9[0]->click();  // never set: three blanks
    EXPECT_EQ(m.messtext->text(), "   ");
    m.messtext->setText(QString(35, 'a'));
    m.Command9[1]->click();
    // The caption goes in after a blank: 35 letters, the blank and "Tabl" make 40, and the rest of
    // "Table waiting" is cut off.
    EXPECT_EQ(m.messtext->text(), QString(35, 'a') + " Tabl");
    EXPECT_EQ(m.messtext->maxLength(), 40);
}

TEST_F(MessformTest, ARightClickChangesAQuickMessageForEveryWorkstation) {
    quick(0, "Rush");
    pad();
    dialogs_.type("");  // cancelled
    rightClick(1);
    EXPECT_EQ(captions(), (QStringList{"Rush", " ", " ", " "}));
    EXPECT_EQ(stored(), QStringList{"0=Rush"});

    dialogs_.type("No 'salt' ");
    rightClick(1);
    // Quotes and the trailing blank are kept as typed, both on the button and in the table.
    EXPECT_EQ(captions()[1], "No 'salt' ");
    EXPECT_EQ(stored(), (QStringList{"0=Rush", "1=No 'salt' "}));

    // A text another button holds moves to this one; the other keeps its caption until reloaded.
    dialogs_.type(" rush");
    rightClick(2);
    EXPECT_EQ(captions(), (QStringList{"Rush", "No 'salt' ", " rush", " "}));
    // The match ignores case and the leading blank, so " rush" finds "Rush". That row is changed
    // in place from button 0 to button 2, which leaves button 0 without a row.
    EXPECT_EQ(stored(), (QStringList{"2= rush", "1=No 'salt' "}));
    pad().Command10->click();  // HIDE: the pad keeps its captions
    pad().show();
    EXPECT_EQ(captions()[0], "Rush");
    pad().unload();
    // Reloading reads the table again, and button 0 is now blank because its row has moved.
    EXPECT_EQ(captions(), (QStringList{" ", "No 'salt' ", " rush", " "}));

    // The left button does nothing of the kind; a message too long to keep is refused.
    dialogs_.take();
    QTest::mouseClick(pad().Command9[3], Qt::MiddleButton);
    dialogs_.type(QString(256, 'x'));
    rightClick(3);
    // The two boxes are the input box and the refusal, both from the right click; the middle click
    // opened none.
    ASSERT_EQ(dialogs_.shown().size(), 2);
    EXPECT_EQ(captions()[3], " ");
    EXPECT_EQ(stored().size(), 2);
    dialogs_.take();
}

TEST_F(MessformTest, AMessagePrintsOnTheKitchenOrBarPrinterAndClosesThePad) {
    for (const auto& [button, printer, title] :
         {std::tuple{7, "kitchen", "Messege for Kitchen"}, {8, "bar", "Messege for Bar"}}) {
        // The pass before unloaded the pad, so this loads a fresh one with an empty text.
        messform& m = pad();
        m.show();
        m.messtext->setText("Table 4 allergy");
        (button == 7 ? m.Command7 : m.Command8)->click();
        const QList<devices::Document> docs = spooled(printer);
        ASSERT_EQ(docs.size(), 1) << printer;
        EXPECT_EQ(docs[0].texts(),
                  (QStringList{" ", title, QString(32, '-'), "Table 4 allergy", QString(32, '-')}));
        EXPECT_EQ(docs[0].lines[1].runs[0].font, (devices::Font{"fonta10", 12}));
        EXPECT_EQ(docs[0].copies, 1);
        // Unloading does not destroy the form, so m can still be asked for its state.
        EXPECT_FALSE(m.isLoaded());
    }
    // An empty message prints an empty line between the dashes.
    pad().show();
    pad().Command7->click();
    // Index 1, because the loop above already left one message in the kitchen's spool.
    EXPECT_EQ(spooled("kitchen")[1].texts()[3], "");
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(MessformTest, AMessageEndsWithTheWorkstationsCut) {
    local().execute("UPDATE setup SET fullcut = 1");
    messform& m = pad();
    m.show();
    m.messtext->setText("Rush");
    m.Command8->click();
    EXPECT_TRUE(boxes().isEmpty());
    const QList<devices::SpoolEntry> bar = devices::readSpool("bar");
    ASSERT_EQ(bar.size(), 2);
    // The ticket is followed by 11 blank lines that feed the paper, and the cut itself arrives as
    // a separate raw entry.
    EXPECT_EQ(bar[0].document.texts(),
              (QStringList{" ", "Messege for Bar", QString(32, '-'), "Rush", QString(32, '-')} +
               QStringList(11, " ")));
    EXPECT_EQ(bar[1].kind, devices::SpoolEntry::Kind::Raw);
    EXPECT_EQ(bar[1].bytes, QByteArray::fromHex("1B400D0A1B690D0A"));
}

TEST_F(MessformTest, EachButtonNamesItsOwnPrinterWhenItIsMissingAndThePadKeepsItsText) {
    local().execute("UPDATE setup SET drinkprinter = NULL, foodprinter = 'grill'");
    messform& m = pad();
    m.show();
    m.messtext->setText("Hello");
    m.Command8->click();
    m.Command7->click();
    // A printer that was never set and one that is set but not found get different messages. The
    // second names the printer in capitals.
    EXPECT_EQ(boxes(),
              (QStringList{"You must setup your default Drink printer first, please go to SETUP, "
                           "and thn try again",
                           "The Printer GRILL is not available,please go to SETUP and change your "
                           "Food Default Printer"}));
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(m.messtext->text(), "Hello");

    // A printer that fails: told, and the text stays for another try.
    auto rec = devices::RecordingBackend::install({{"grill", "Epson", "USB1"}});
    // The grill printer now exists, so the click gets as far as printing and fails there.
    rec->failPrint(2);
    m.Command7->click();
    EXPECT_EQ(boxes(), QStringList{printing::errorOccured("Printer error", 482)});
    EXPECT_EQ(m.messtext->text(), "Hello");
    // A failed message leaves no partial document behind.
    EXPECT_TRUE(rec->documents("grill").isEmpty());
}

}  // namespace
}  // namespace tillora
