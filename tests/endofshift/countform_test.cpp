/*
 * Drives the end-of-shift money count through its real widgets against test databases, recorded
 * printers and scripted dialogs. A test first sets up the database rows and queues the answer to
 * the float question, because opening the screen is what reads the figures, kicks the drawer and
 * asks for the float. It then types counts into the denomination boxes or presses the keypad and
 * compares the recalculated totals. Message texts are collected with boxes(), which also empties
 * the list, so a later check sees just what came after it.
 */
#include "endofshift/countform.h"

#include <QSignalSpy>
#include <QTest>

#include "common/devices/printers.h"
#include "counttest.h"
#include "support/hostile.h"

namespace tillora {
namespace {

using endofshift::countform;

const QString kFloatPrompt = "Please enter the amount of Float you will leave in the drawer";

// Tests that need figures call takings() before open(): the screen picks its amounts up while
// opening, so rows added later would not reach the boxes.
class CountformTest : public test::CountTest {
  protected:
    // The shift's takings in this workstation's database, and other figures in the shared one
    // that the count must not take.
    void takings() {
        local().execute(
            "INSERT INTO dailytrans (cashpaid, cardpaid, voucherpaid, chequepaid, guests, "
            "cashreceived, depcardpaid, depchequepaid, depcashpaid, depgiftpaid, functionvalue) "
            "VALUES (1234.5, 2000, 60.25, 80, 42, 1300, 50, NULL, 25, 10, 30)");
        local().execute("INSERT INTO startingfloat (amount) VALUES (150)");
        // The amount the drawer should hold is taken from this column and not worked out from the
        // rows above: 1234.50 in cash plus the float of 150 would give 1384.50, while the screen
        // must show 1384.
        local().execute("UPDATE security SET cashindrawer = 1384");
        shared().execute("INSERT INTO dailytrans (cashpaid, cardpaid) VALUES (999, 999)");
        shared().execute("INSERT INTO startingfloat (amount) VALUES (999)");
    }
    // The rows the mask shows, by their boxes' names.
    static QStringList shownRows(countform& c) {
        QStringList shown;
        for (const endofshift::Denomination& d : endofshift::kDenominations) {
            // Each denomination has a label named "cover_" plus its box's name lying over its row,
            // so a row counts as shown when its cover is hidden. findChild gives null for an
            // unknown name, so the labels must keep this naming or the next line crashes.
            auto* cover = c.window()->findChild<QLabel*>(QString("cover_") + d.box);
            if (cover->isHidden()) shown << d.box;
        }
        return shown;
    }
    // Counted total, expected amount, balance, cash to bank and the colour, in that order.
    // isVisible() is true only while the window itself is shown, so this has to be called on an
    // opened screen.
    static QStringList results(countform& c) {
        return {c.cashtotal->text(), c.shouldtotaltext->text(), c.balance->text(),
                c.cashtotake->text(), c.green->isVisible() ? "green" : "red"};
    }
    // The member counts the notes and coins of the edge case: 2 x 50, 3 x 20, 1 x 0.25 and
    // 4 x 0.05.
    static void countEdgeCase(countform& c) {
        // 100 + 60 + 0.25 + 0.20 makes 160.45, the total the cases below build on.
        type(c.fn, "2");
        type(c.tn, "3");
        type(c.twentyfivecoin, "1");
        type(c.ficoin, "4");
    }
};

TEST_F(CountformTest, OpeningKicksTheDrawerAsksTheFloatAndHoldsThisWorkstationsFigures) {
    takings();
    countform& c = open("50");
    // The float question is recorded in the same list as the message boxes, so this one entry also
    // proves that no warning or error came up.
    EXPECT_EQ(boxes(), QStringList{kFloatPrompt});
    EXPECT_EQ(dialogs_.shown().size(), 0);
    EXPECT_EQ(c.window()->windowTitle(), "KEL Settlement (Z-read)");
    EXPECT_EQ(c.title->text(), "END OF SHIFT MONEY COUNT/ZREAD");
    EXPECT_EQ(c.usertext->text(), "Ann");

    // The drawer opened once, on its printer's port, which is the current printer now.
    EXPECT_EQ(rec->rawWrites("LPT3:"), QList<QByteArray>{kickBytes()});
    // The kick makes the drawer's printer current and leaves it so; the report printed later from
    // this screen relies on that.
    EXPECT_EQ(devices::printers().current().deviceName, "drawer");
    EXPECT_EQ(c.drawport, "LPT3:");

    // The boxes hold the database values unformatted, 1234.5 and not 1,234.50, and the NULL in
    // depchequepaid becomes an empty text instead of 0.
    const QStringList hidden{c.cardtext->text(),    c.cashdockets->text(), c.gifttext->text(),
                             c.chequetext->text(),  c.depcardtext->text(), c.depchequetext->text(),
                             c.depcashtext->text(), c.depgifttext->text(), c.functext->text(),
                             c.floattext->text()};
    EXPECT_EQ(hidden,
              (QStringList{"2000", "1234.5", "60.25", "80", "50", "", "25", "10", "30", "150"}));
    EXPECT_EQ(c.shiftcashreceived, 1300);
    // The print mark and the number of guests stay empty here because printing the report is what
    // fills them in.
    EXPECT_EQ(c.prtext->text(), "");
    EXPECT_EQ(c.people->text(), "");
    EXPECT_EQ(c.floatleft->text(), "50.00");
    // Nothing is counted yet.
    EXPECT_EQ(results(c), (QStringList{"", "1384", "", "", "red"}));
    EXPECT_EQ(c.window()->palette().color(QPalette::Window), QColor(Qt::red));
    // The batch button appears only with usepaygetway set in the shared setup, which the next test
    // switches on.
    EXPECT_TRUE(c.closebatch->isHidden());
    for (QLineEdit* box : {c.cardtext.data(), c.prtext.data(), c.people.data()})
        EXPECT_TRUE(box->isHidden());
    // The opening writes nothing: the drawer's opening is not in its log.
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM cashdrawerlog").toInt(), 0);
}

TEST_F(CountformTest, WithoutTakingsTheBoxesStayEmptyAndTheCountStillAddsUp) {
    shared().execute("UPDATE setup SET usepaygetway = 1");
    countform& c = open("");
    boxes();
    EXPECT_EQ(c.cashdockets->text(), "");
    EXPECT_EQ(c.floattext->text(), "");
    // With no dailytrans row the text boxes stay empty, but the cash received is a number and must
    // fall back to 0.
    EXPECT_EQ(c.shiftcashreceived, 0);
    EXPECT_EQ(c.floatleft->text(), "");
    EXPECT_FALSE(c.closebatch->isHidden());
    type(c.hn, "1");
    // One 100 note against the fixture's 500 in the drawer leaves -400.00. An empty float answer
    // takes nothing off, so the whole 100.00 goes to the bank.
    EXPECT_EQ(results(c), (QStringList{"100.00", "500", "-400.00", "100.00", "red"}));
}

TEST_F(CountformTest, TheDenominationMaskShowsTheRowsOfItsOnes) {
    struct Case {
        const char* mask;
        QStringList hidden;
    };
    // The mask runs from the smallest denomination on the left to the largest on the right. Two
    // digits each govern a note and a coin together: the single 0 of the second case hides both
    // onenote and ocoin. In the third case the eight missing digits count as zeros, which hides
    // nine rows because twonote and tcoin share one of them.
    const Case cases[] = {
        {"1011011111111100", {"fh", "th", "twcoin", "twocoin"}},
        {"1111111011111111", {"onenote", "ocoin"}},
        {"11111111", {"fh", "th", "hn", "fn", "tn", "tennote", "fivenote", "twonote", "tcoin"}},
        {"1111111111111111", {}},
    };
    for (const Case& k : cases) {
        shared().execute("UPDATE setup SET domistring = ?", {k.mask});
        countform& c = open("");
        boxes();
        QStringList all;
        // The expected list starts from the full table and has the hidden names removed, so it
        // keeps the table's order, which the comparison depends on.
        for (const endofshift::Denomination& d : endofshift::kDenominations) all << d.box;
        QStringList shown = all;
        for (const QString& h : k.hidden) shown.removeAll(h);
        EXPECT_EQ(shownRows(c), shown) << k.mask;
        // The mask is applied at opening, so the screen must be unloaded before the next case
        // changes the setting.
        c.unload();
    }
    // A covered row keeps its box, and its count still counts.
    shared().execute("UPDATE setup SET domistring = '1011011111111100'");
    countform& c = open("");
    boxes();
    type(c.fh, "1");
    EXPECT_EQ(c.cashtotal->text(), "500.00");
}

TEST_F(CountformTest, TheKeypadCountsIntoTheRowAtHandAndStepsOverCoveredRows) {
    // 500 and 200 are covered: the keypad starts on the 100s and Up goes no higher.
    shared().execute("UPDATE setup SET domistring = '1111111111111100'");
    local().execute("UPDATE security SET cashindrawer = 0");
    countform& c = open("");
    boxes();
    // FAIL leaves the lambda and not the test: an unknown caption marks the test as failed, but
    // the steps after it still run.
    const auto key = [&](const char* caption) {
        for (QPushButton* k : c.countkeys)
            if (k->text() == caption) return QTest::mouseClick(k, Qt::LeftButton);
        FAIL() << caption;
    };
    // Up on the topmost uncovered row must stay where it is, so the 2 lands in the 100s and not in
    // the covered 200s or 500s.
    key("Up");
    key("2");
    EXPECT_EQ(c.hn->text(), "2");
    EXPECT_EQ(c.fh->text(), "");
    // Down to the 50s, a slip rubbed out, then on down to the 5.00 notes, whose blank is empty
    // under the first key.
    key("Down");
    // 1 and 7 make 17, the rubbing out leaves 1, and the 2 makes it 12.
    for (const char* k : {"1", "7", "Back Space", "2"}) key(k);
    EXPECT_EQ(c.fn->text(), "12");
    for (int i = 0; i < 3; ++i) key("Down");
    key("3");
    EXPECT_EQ(c.fivenote->text(), "3");
    // 2 x 100, 12 x 50 and 3 x 5 add up to 815.00.
    EXPECT_EQ(c.cashtotal->text(), "815.00");
    // A touched box is the one at hand, a second point is not taken, Clear empties the box.
    QTest::mouseClick(c.tecoin, Qt::LeftButton);
    for (const char* k : {"1", ".", "5", "."}) key(k);
    EXPECT_EQ(c.tecoin->text(), "1.5");
    // The 1.5 in this box adds 0.15, as its coin is worth 0.10; the 4 typed further down adds 0.40
    // in its place.
    EXPECT_EQ(c.cashtotal->text(), "815.15");
    key("Clear");
    EXPECT_EQ(c.tecoin->text(), "");
    // Stepping onto a row selects its count, and the next key replaces it.
    key("Up");
    // Up followed by Down comes back to the same box with its text selected. Without the selection
    // the 4 would be appended to the 1.5.
    key("Down");
    key("4");
    EXPECT_EQ(c.tecoin->text(), "4");
    EXPECT_EQ(c.cashtotal->text(), "815.40");
    EXPECT_EQ(dialogs_.shown().size(), 0);
    // The keys never take the keyboard from the box.
    for (QPushButton* k : c.countkeys) EXPECT_EQ(k->focusPolicy(), Qt::NoFocus);
}

TEST_F(CountformTest, EveryCountShowsTheTotalTheBalanceAndTheCashToBank) {
    struct Case {
        double expected;
        const char* floatAnswer;
        QStringList results;
    };
    // The balance is the count less the expected amount, and the cash to bank is the count less
    // the float: 160.45 - 150 = 10.45 and 160.45 - 100 = 60.45. Only a shortage turns the screen
    // red; an exact match with a balance of 0.00 is green.
    const Case cases[] = {
        {150, "100", {"160.45", "150", "10.45", "60.45", "green"}},
        {170.45, "100", {"160.45", "170.45", "-10.00", "60.45", "red"}},
        {160.45, "", {"160.45", "160.45", "0.00", "160.45", "green"}},
    };
    for (const Case& k : cases) {
        local().execute("UPDATE security SET cashindrawer = ?", {k.expected});
        countform& c = open(k.floatAnswer);
        boxes();
        countEdgeCase(c);
        EXPECT_EQ(results(c), k.results) << k.expected;
        c.unload();
    }
}

TEST_F(CountformTest, EachKeystrokeRecountsAndAFractionalCountIsTakenAsTyped) {
    local().execute("UPDATE security SET cashindrawer = 10");
    countform& c = open("");
    boxes();
    QStringList totals;
    // Connected before the typing starts, so that every change of the total is caught and not just
    // the last one.
    QObject::connect(c.cashtotal, &QLineEdit::textChanged, [&](const QString& t) { totals << t; });
    type(c.tecoin, "12.5");
    // The first 0.00 comes from type() clearing the box. After that 1 gives 0.10, 12 gives 1.20
    // and 12.5 gives 1.25; "12." is still worth 1.20, and textChanged is not sent when the text
    // stays the same.
    EXPECT_EQ(totals, (QStringList{"0.00", "0.10", "1.20", "1.25"}));
    // Emptying a box counts as any other change.
    c.tecoin->clear();
    EXPECT_EQ(results(c), (QStringList{"0.00", "10", "-10.00", "0.00", "red"}));
}

TEST_F(CountformTest, ACountThatIsNoNumberOrBelowZeroIsRefusedAndTheCountStays) {
    countform& c = open("");
    boxes();
    type(c.tn, "3");
    // The x goes in after the 3, so the box briefly holds "3x". The refusal must put back the last
    // accepted count, not empty the box.
    c.tn->insert("x");
    EXPECT_EQ(boxes(), QStringList{"The number of notes or coins counted must be a number, please "
                                   "try again"});
    EXPECT_EQ(dialogs_.shown().size(), 0);
    EXPECT_EQ(c.tn->text(), "3");
    c.tn->setText("-2");
    EXPECT_EQ(boxes(), QStringList{"The number of notes or coins counted may not be less than "
                                   "Zero, please try again"});
    EXPECT_EQ(c.tn->text(), "3");
    // Restoring the 3 must leave the total at 3 x 20 as well, so box and total still agree after
    // both refusals.
    EXPECT_EQ(c.cashtotal->text(), "60.00");
    // The blank a box opens with is no count and no slip either.
    c.ficoin->setText(" ");
    EXPECT_EQ(boxes(), QStringList());
}

TEST_F(CountformTest, ACountIsTakenOnlyWhenItIsAPlainNumberWithinReachAndNothingIsWritten) {
    takings();
    countform& c = open("");
    boxes();
    const QString notANumber =
        "The number of notes or coins counted must be a number, please try again";
    const QString negative =
        "The number of notes or coins counted may not be less than Zero, please try again";
    const QString tooLarge =
        "The number of notes or coins counted must be a number from 0 to 999999999, please try "
        "again";
    // A snapshot of both databases, compared after each value, so a typed text that reached an SQL
    // statement and altered a row would show up.
    const QString before = test::contents(local()) + "\n--\n" + test::contents(shared());
    for (const QString& typed : test::hostileValues()) {
        // Each round starts again from an accepted 3, because the blank and zero values leave the
        // box without it; a refusal is then recognised by the 3 and the 60.00 coming back.
        type(c.tn, "3");
        // Pasted whole, as a scanner or an input method puts a text there.
        c.tn->selectAll();
        c.tn->insert(typed);
        if (typed.trimmed().isEmpty() || typed == "0") {
            EXPECT_EQ(boxes(), QStringList()) << test::shown(typed);
            EXPECT_EQ(c.cashtotal->text(), "0.00") << test::shown(typed);
        } else {
            // The sign is tested first, so anything starting with a minus is expected to get the
            // negative message even if the rest is no number. Three hundred nines do form a
            // number, only one beyond the limit, and get a message of their own.
            const QString why = typed.startsWith('-')        ? negative
                                : typed == QString(300, '9') ? tooLarge
                                                             : notANumber;
            EXPECT_EQ(boxes(), QStringList{why}) << test::shown(typed);
            EXPECT_EQ(c.tn->text(), "3") << test::shown(typed);
            EXPECT_EQ(c.cashtotal->text(), "60.00") << test::shown(typed);
        }
        EXPECT_EQ(test::contents(local()) + "\n--\n" + test::contents(shared()), before)
            << test::shown(typed);
    }
    // What a member counts is taken as before, blanks around it too.
    const struct {
        const char* typed;
        const char* total;
    } taken[] = {
        {"12", "240.00"}, {" 7 ", "140.00"}, {"2.5", "50.00"}, {"999999999", "19999999980.00"}};
    // The limit itself is accepted: 999999999 x 20 is 19999999980.00, which must come out whole
    // and without an exponent.
    for (const auto& k : taken) {
        c.tn->selectAll();
        c.tn->insert(k.typed);
        EXPECT_EQ(boxes(), QStringList()) << k.typed;
        EXPECT_EQ(c.cashtotal->text(), k.total) << k.typed;
    }
}

TEST_F(CountformTest, TheFloatMustBeAnAmountAndAskedUntilItIsOrNothing) {
    // Answers are used up in the order they are queued, and open() adds its own last, so three
    // refused answers are followed by 75.5 at the fourth question. The thousands separator in
    // "1,000" is refused like any other text that is no amount.
    dialogs_.type("abc");
    dialogs_.type("-5");
    dialogs_.type("1,000");
    countform& c = open("75.5");
    EXPECT_EQ(
        boxes(),
        (QStringList{
            kFloatPrompt, "The Amount entered is not a valid amount of money, please try again",
            kFloatPrompt, "The Amount entered may not be less than Zero, please try again",
            kFloatPrompt, "The Amount entered is not a valid amount of money, please try again",
            kFloatPrompt}));
    EXPECT_EQ(c.floatleft->text(), "75.50");
}

TEST_F(CountformTest, AFloatAboveTheCashInTheDrawerIsWarnedAboutAndKept) {
    local().execute("UPDATE security SET cashindrawer = 80");
    countform& c = open("100");
    EXPECT_EQ(boxes(), (QStringList{kFloatPrompt,
                                    "Important\r=======================\r There is only 80 $ in "
                                    "the Drawer, you must reduce the amount of float you leave "
                                    "behind"}));
    EXPECT_EQ(c.floatleft->text(), "100.00");
    EXPECT_TRUE(c.isVisible());
    // The fixture unloaded the start screen, so finding it loaded but hidden shows that the
    // warning path brought it back without displaying it.
    EXPECT_TRUE(forms::instance<startup::splash>().isLoaded());
    EXPECT_FALSE(forms::instance<startup::splash>().isVisible());
}

TEST_F(CountformTest, ADrawerPrinterThatIsNotInstalledOpensNoDrawerAndSaysNothing) {
    local().execute("UPDATE setup SET drawprinter = 'gone'");
    countform& c = open("");
    EXPECT_EQ(boxes(), QStringList{kFloatPrompt});
    EXPECT_TRUE(rec->rawWrites("LPT3:").isEmpty());
    EXPECT_EQ(c.drawport, "");
    EXPECT_EQ(devices::printers().current().deviceName, "bill");
    // Nor does a workstation without a drawer, whose drawer printer is left alone.
    c.unload();
    local().execute("UPDATE setup SET drawprinter = 'drawer', cashdrawer = 0");
    open("");
    boxes();
    EXPECT_TRUE(rec->rawWrites("LPT3:").isEmpty());
    EXPECT_EQ(devices::printers().current().deviceName, "bill");
}

TEST_F(CountformTest, APortThatRefusesTheKickLeavesItToTheBillPrintersDriver) {
    rec->refusePort("LPT3:");
    countform& c = open("20");
    EXPECT_EQ(boxes(), QStringList{kFloatPrompt});
    ASSERT_EQ(rec->documents("bill").size(), 1);
    const devices::Document doc = rec->documents("bill").front();
    // When the port refuses the bytes, the opening prints a single "A" in the font "control" on
    // the bill printer instead. That makes the bill printer current, unlike a kick that succeeds,
    // and the float is asked as usual.
    EXPECT_EQ(doc.texts(), QStringList{"A"});
    EXPECT_EQ(doc.lines.front().runs.front().font, (devices::Font{"control", 10, false, false}));
    EXPECT_EQ(c.floatleft->text(), "20.00");
    EXPECT_EQ(devices::printers().current().deviceName, "bill");
}

TEST_F(CountformTest, WithoutTheBillPrinterTheFallbackEndsTheProgram) {
    rec->refusePort("LPT3:");
    local().execute("UPDATE setup SET billprinter = 'Till Printer'");
    // No answer is queued because the program must end before the float question; ends() reports
    // whether the call did so.
    EXPECT_TRUE(ends([&] { openUnasked(); }));
    EXPECT_EQ(boxes(), QStringList{"Important\r======================\rTillora tried to locate "
                                   "the Till Printer Printer, but, the printer could not be "
                                   "found\rPlease ensure the printer is installed in Windows "
                                   "Printers and Faxes and in Tillora"});
    EXPECT_EQ(dialogs_.shown().size(), 0);
    EXPECT_EQ(shell_.ends, 1);
}

TEST_F(CountformTest, AFallbackThatFailsTooIsReportedAndNoFloatIsAsked) {
    rec->refusePort("LPT3:");
    // Refusing the font makes the fallback document fail too. The screen stays open with an empty
    // float, and no half-finished document may remain on the bill printer.
    rec->refuseFont("control");
    countform& c = openUnasked();
    EXPECT_EQ(boxes(),
              QStringList{"The Error  483 Printer driver does not support specified property has "
                          "occured, most likely there is NO CASHDRAWER attached to this computer, "
                          "attach a cashdrawer and try again"});
    EXPECT_EQ(c.floatleft->text(), "");
    EXPECT_TRUE(rec->documents("bill").isEmpty());
    EXPECT_TRUE(forms::instance<startup::splash>().isLoaded());
    EXPECT_TRUE(c.isVisible());
}

TEST_F(CountformTest, TheInformationAndTheKeyboard) {
    countform& c = open("");
    boxes();
    c.Command4->click();
    EXPECT_EQ(boxes(), QStringList{"Information\r============================\rVisit the Setup and "
                                   "Preferences Screen, and enusre that Tillora is switched to "
                                   "SECURE POS\rOnce a Staffmembers clocks out, a Xread/Zread "
                                   "Report will be issued by Tillora for the Staffmember"});
    c.keybutt->click();
    c.keybutt->click();
    EXPECT_EQ(shell_.started.size(), 2);
    // The two clicks before this start the keyboard twice without a message; from here on the
    // start is made to fail.
    shell_.startSucceeds = false;
    c.keybutt->click();
    EXPECT_EQ(boxes(), QStringList{"Tillora was unable to complete the task due to the following "
                                   "reason:\rThe On screen Keyboard could not be started"});
}

TEST_F(CountformTest, CancelReturnsToAFreshOrderScreenAndTheNextFinishStartsAgain) {
    shared().execute(
        "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Ann', 3333, '3')");
    orderentry::enterceipt& s = screen();
    const auto finish = [&] {
        // The float answer has to be queued before the click on OK, since the question comes up
        // while that click is still being handled.
        dialogs_.type("40");
        s.destext->setText("Finish Shift");
        s.passcheck();
        s.passtext->setText("3333");
        s.okbutt->click();
    };
    finish();
    EXPECT_EQ(boxes(), QStringList{kFloatPrompt});
    countform& c = count();
    ASSERT_TRUE(c.isVisible());
    EXPECT_EQ(c.usertext->text(), "Ann");
    type(c.fn, "2");
    c.Command3->click();
    EXPECT_FALSE(c.isLoaded());
    EXPECT_TRUE(forms::instance<orderentry::enterceipt>().isVisible());

    finish();
    EXPECT_EQ(boxes(), QStringList{kFloatPrompt});
    // A second kick and empty boxes show that the count was built anew: the 2 typed into the 50s
    // before cancelling must not survive.
    EXPECT_EQ(rec->rawWrites("LPT3:").size(), 2);
    EXPECT_EQ(count().fn->text(), "");
    EXPECT_EQ(count().cashtotal->text(), "");
}

TEST_F(CountformTest, FiguresThatCannotBeReadAreReportedAndNoReportPrintsWithoutThem) {
    local().execute("DROP TABLE dailytrans");
    countform& c = openUnasked();
    const QStringList failure = boxes();
    ASSERT_EQ(failure.size(), 1);
    EXPECT_TRUE(failure.front().contains("dailytrans")) << failure.front().toStdString();
    // The figures are read before the drawer is kicked, so a failed read leaves the drawer shut
    // and the float unasked.
    EXPECT_TRUE(rec->rawWrites("LPT3:").isEmpty());
    c.Command2->click();
    // Printing must repeat the same failure and leave the mark empty, so that a shift without
    // figures does not pass for a printed one.
    EXPECT_EQ(boxes(), failure);
    EXPECT_EQ(c.prtext->text(), "");
    EXPECT_TRUE(rec->documents("drawer").isEmpty());
}

}  // namespace
}  // namespace tillora
