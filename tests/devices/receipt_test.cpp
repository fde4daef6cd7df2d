// The paper cut, the dotted leader, the ESC/POS form of a document in the printer's code page and
// the printers an alias places on a network port or a device file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/devices/codepage.h"
#include "common/devices/deviceerror.h"
#include "common/devices/escpos.h"
#include "common/devices/networkport.h"
#include "common/devices/printeraliases.h"
#include "common/devices/rawport.h"
#include "common/devices/receiptprint.h"
#include "common/devices/spoolfiles.h"
#include "common/devices/spoolprinters.h"
#include "common/devices/systembackend.h"
#include "common/paths/paths.h"
#include "devices/recordingfixture.h"
#include "support/fixture.h"
#include "support/rawlistener.h"

namespace tillora::devices {
namespace {

using test::RecordingTest;

// When both flags are set the partial cut wins, so the third case expects the same 1B 6D command
// as the first. With neither flag cutreceipt returns before it touches the port.
TEST_F(RecordingTest, TheCutIsPartialWhenAskedFullOtherwiseAndNothingWithoutAFlag) {
    struct Case {
        bool partcut, fullcut;
        const char* hex;  // nullptr: the port is not opened
    } cases[] = {
        {true, false, "1B400D0A1B6D0D0A"},
        {false, true, "1B400D0A1B690D0A"},
        {true, true, "1B400D0A1B6D0D0A"},
        {false, false, nullptr},
    };
    // NOPORT throws as soon as it is opened. The call without flags inside the loop must therefore
    // not throw, and the call with a flag after the loop must, which shows that the refusal really
    // works.
    rec->refusePort("NOPORT");
    for (const Case& c : cases) {
        // The log is emptied for each case because trace() is compared as a whole.
        rec->clearLog();
        cutreceipt("USB001", c.partcut, c.fullcut);
        EXPECT_NO_THROW(cutreceipt("NOPORT", false, false));  // never even opened
        if (c.hex) {
            EXPECT_EQ(rec->trace(),
                      QStringList{"raw USB001 " + QByteArray::fromHex(c.hex).toHex(' ').toUpper()});
        } else {
            EXPECT_TRUE(rec->trace().isEmpty());
        }
    }
    EXPECT_THROW(cutreceipt("NOPORT", true, false), DeviceError);
}

TEST_F(RecordingTest, TheCutFollowsTheDocumentItEnds) {
    findprinter("Bill Printer", Match::Exact);
    p().print({"THANK YOU"});
    p().endDoc();
    cutreceipt("USB001", false, true);
    // Only the last two entries matter: the document must have reached the printer before the raw
    // cut, or the paper would be cut above the text. The size check comes first because t.size() -
    // 2 is used as an index.
    const QStringList t = rec->trace();
    ASSERT_GE(t.size(), 2);
    EXPECT_EQ(t[t.size() - 2], "end Bill Printer copies 1 lines 1");
    EXPECT_EQ(t.last(), "raw USB001 1B 40 0D 0A 1B 69 0D 0A");
}

// Column 21 is the first dot and column 39 the last, so the amount printed next starts at column
// 40. "Add Tips-thank you" has 18 characters and gets two spaces before the dots, while 20
// characters need none. A text of 25 has already passed column 21, so the leader goes on a new
// line after 20 spaces.
TEST_F(RecordingTest, TheDottedLeaderFillsColumns21To39AndLeavesTheLineOpen) {
    struct Case {
        QString text;
        QStringList lines;
    } cases[] = {
        {"Add Tips-thank you", {"Add Tips-thank you  " + QString(19, '.') + "10"}},
        {QString(20, 'a'), {QString(20, 'a') + QString(19, '.') + "10"}},
        {QString(25, 'a'), {QString(25, 'a'), QString(20, ' ') + QString(19, '.') + "10"}},
    };
    for (const Case& c : cases) {
        // The second argument keeps the line open, otherwise the leader could not join the text.
        p().print({c.text}, true);
        dotline();
        EXPECT_TRUE(p().documentOpen());
        p().print({"10"});
        p().endDoc();
        // The backend keeps the documents of the earlier cases too, so the newest one is compared.
        EXPECT_EQ(rec->documents("Bill Printer").last().texts(), c.lines) << c.text.toStdString();
    }
}

TEST_F(RecordingTest, TheBillFontIsFonta10AtTen) {
    p().setFontSize(48);
    p().setBold(true);
    // The name and the size are replaced, so 48 becomes 10, but the bold set before is still on
    // afterwards.
    setBillFont();
    EXPECT_EQ(p().font(), (Font{"fonta10", 10, true, false}));
}

// Characters the page has become its single byte, such as 82 for an e with an acute accent.
// Control characters inside the text, tab and DEL included, turn into "?", but a carriage return
// at the end is dropped. A character outside the basic plane takes two UTF-16 units in a QString
// and must still give one "?", not two.
TEST(EscPos, TextIsInCodePage437WithNoControlByteGettingThrough) {
    struct Case {
        QString text;
        // Some literals are split after a \x escape because the escape takes in every hex digit
        // that follows: \x9C directly before 5 would be read as one number.
        QByteArray bytes;
    } cases[] = {
        {"Steak 2 x", "Steak 2 x"},
        {QString::fromUtf8("Caf\u00e9 cr\u00e8me \u00a35 \u00bd"),
         "Caf\x82 cr\x8A"
         "me \x9C"
         "5 \xAB"},
        {QString::fromUtf8("\u20ac 10 \u2603"), "EUR 10 ?"},  // no euro in PC437
        {QString::fromUtf8("\xF0\x9F\x8D\x95"), "?"},         // one character, one "?"
        {QString("a\x1B"
                 "b\x1D!c\td\x7F"),
         "a?b?!c?d?"},
        {"line\r", "line"},
    };
    // Both sides are compared as hex so that a failure shows the unprintable bytes.
    for (const Case& c : cases)
        EXPECT_EQ(codePageBytes(c.text, CodePage::Pc437).toHex(' '), c.bytes.toHex(' '))
            << c.text.toStdString();
}

// Each code page prints what it has; what it lacks prints in its plain form, or as "?".
TEST(EscPos, TheEuroAndTypographicCharactersPrintInEachCodePage) {
    // Each text is checked against three pages, since the same character can be a byte in one and
    // a substitute in another. The euro is D5 in PC858 and 80 in WPC1252, but the three letters
    // EUR in PC437, so the length of a line can change with the page.
    struct Case {
        const char* text;  // UTF-8
        QByteArray pc437, pc858, wpc1252;
    } cases[] = {
        {"\u20ac 12", "EUR 12", "\xD5 12", "\x80 12"},
        {"Chef\u2019s special", "Chef's special", "Chef's special", "Chef\x92s special"},
        {"b\u0153uf", "boeuf", "boeuf", "b\x9Cuf"},
        // Letters of other alphabets of Europe without their marks where the page lacks them.
        {"\u0141\u00f3d\u017a \u0159 \u0150",
         "L\xA2"
         "dz r O",
         "L\xA2"
         "dz r O",
         "L\xF3"
         "dz r O"},
        // A currency sign no page has prints as its currency's code.
        {"\u20b9 5 \u20ba 6", "INR 5 TRY 6", "INR 5 TRY 6", "INR 5 TRY 6"},
        {"\u2018a\u2019 \u201cb\u201d", "'a' \"b\"", "'a' \"b\"",
         "\x91"
         "a\x92 \x93"
         "b\x94"},
        {"1\u20132\u2014", "1-2-", "1-2-",
         "1\x96"
         "2\x97"},
        {"Wait\u2026", "Wait...", "Wait...", "Wait\x85"},
        {"a\u00a0b",
         "a\xFF"
         "b",
         "a\xFF"
         "b",
         "a\xA0"
         "b"},
        {"caf\u00e9 \u00a3", "caf\x82 \x9C", "caf\x82 \x9C", "caf\xE9 \xA3"},
        {"\u2192\u5bff\xF0\x9F\x8D\x95", "???", "???", "???"},  // in no code page
        {"x\x1b\r", "x?", "x?", "x?"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // Names the text in the message of whichever of the three checks fails.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(codePageBytes(text, CodePage::Pc437).toHex(' '), c.pc437.toHex(' '));
        EXPECT_EQ(codePageBytes(text, CodePage::Pc858).toHex(' '), c.pc858.toHex(' '));
        EXPECT_EQ(codePageBytes(text, CodePage::Wpc1252).toHex(' '), c.wpc1252.toHex(' '));
    }
}

// Only 0, 16 and 19 stand for a page here. Other numbers, negative ones included, fall back to
// PC437 and are not refused.
TEST(EscPos, AModelsNumberSelectsOnlyATableThisSystemKnows) {
    for (const auto& [number, page] : {std::pair{0, CodePage::Pc437},
                                       {16, CodePage::Wpc1252},
                                       {19, CodePage::Pc858},
                                       {17, CodePage::Pc437},
                                       {2, CodePage::Pc437},
                                       {-1, CodePage::Pc437},
                                       {255, CodePage::Pc437}})
        EXPECT_EQ(codePageNumbered(number), page) << number;

    // Without settings, or settings that cannot be read, a printer keeps PC437.
    setCodePageSource(nullptr);
    EXPECT_EQ(codePageOf("kitchen"), CodePage::Pc437);
    // The source is asked by printer name and returns a number, which goes through the same
    // mapping as above: 19 gives PC858 and 16 gives WPC1252. An exception from it must not reach
    // the caller, or a settings problem would stop the printing.
    setCodePageSource([](const QString& name) -> int {
        if (name == "broken") throw std::runtime_error("no settings");
        return name == "kitchen" ? 19 : 16;
    });
    EXPECT_EQ(codePageOf("kitchen"), CodePage::Pc858);
    EXPECT_EQ(codePageOf("bill"), CodePage::Wpc1252);
    EXPECT_EQ(codePageOf("broken"), CodePage::Pc437);
    // The source is program-wide and would otherwise stay in force for the tests that follow.
    setCodePageSource(nullptr);
}

// A size or bold command is sent where the font changes, not for each run. The 10 and 12 point
// runs are both of normal size, so only T1 needs a size command, followed by one back to normal
// before "Total".
TEST(EscPos, ADocumentPrintsItsFontsAsCharacterSizesAndRepeatsForEachCopy) {
    Document d;
    const Font small{"fonta10", 12};
    const Font big{"fonta12", 48};
    const Font bold{"fonta10", 10, true};
    d.lines = {PrintedLine{"Order", {TextRun{1, "Order", small}}}, PrintedLine{"", {}},
               PrintedLine{"T1", {TextRun{1, "T1", big}}},
               PrintedLine{"Total 5", {TextRun{1, "Total ", small}, TextRun{7, "5", bold}}}};
    d.copies = 2;
    // In GS ! the two halves of the byte hold width and height, each less one, so four times is
    // 33. Bold goes off after the last line feed, which lets the second copy start plain. Zero
    // bytes are added as QByteArray(1, '\0') because a zero inside a literal would end the string
    // there.
    const QByteArray once = QByteArray("Order\n\n") + "\x1d!\x33T1\n" + "\x1d!" +
                            QByteArray(1, '\0') +
                            "Total \x1b"
                            "E\x01"
                            "5\n" +
                            "\x1b"
                            "E" +
                            QByteArray(1, '\0');
    // Without a cut nothing resets the printer between the copies, so initialising and selecting
    // the page happens once for both.
    const QByteArray expected = QByteArray("\x1b@\x1bt") + QByteArray(1, '\0') + once + once;
    EXPECT_EQ(escposDocument(d).toHex(' '), expected.toHex(' '));
    EXPECT_EQ(escposDocument(d, CodePage::Pc437), escposDocument(d));
    // The pairs fit points divided by 12 and rounded: 17 gives 1.42 and stays at 1, 20 gives 1.67
    // and becomes 2, 38 gives 3.17 and becomes 3. The 200 points would give 17 but stop at 8, the
    // largest size GS ! can express.
    for (const auto& [points, times] :
         {std::pair{10.0, 1}, {12.0, 1}, {17.0, 1}, {20.0, 2}, {38.0, 3}, {48.0, 4}, {200.0, 8}})
        EXPECT_EQ(escposMagnification(points), times) << points;
}

// One job: the code page selected, then each copy followed by its cut; the copy after a cut
// selects the code page again, as the cut initialises the printer.
TEST(EscPos, EachCopyOfADocumentThatIsCutEndsWithTheCut) {
    Document d;
    d.lines = {PrintedLine{QString::fromUtf8("\u20ac5"),
                           {TextRun{1, QString::fromUtf8("\u20ac5"), Font{"fonta10", 12}}}}};
    const QByteArray partial("\x1b@\r\n\x1bm\r\n");
    struct Case {
        int copies;
        QByteArray cut;
        // The page's number follows ESC t as one byte: 13 hex is 19 for PC858 and 10 hex is 16 for
        // WPC1252.
        CodePage page;
        // No page is selected after the last cut, as no text follows it. In the case with an empty
        // cut the second copy follows the first directly, without a new selection.
        QByteArray expected;
    } cases[] = {
        {1, partial, CodePage::Pc858,
         QByteArray("\x1b@\x1bt\x13\xD5"
                    "5\n") +
             partial},
        {2, partial, CodePage::Wpc1252,
         QByteArray("\x1b@\x1bt\x10\x80"
                    "5\n") +
             partial +
             "\x1bt\x10\x80"
             "5\n" +
             partial},
        {2, QByteArray("\x1b@\r\n\x1bi\r\n"), CodePage::Pc858,
         QByteArray("\x1b@\x1bt\x13\xD5"
                    "5\n\x1b@\r\n\x1bi\r\n\x1bt\x13\xD5"
                    "5\n\x1b@\r\n\x1bi\r\n")},
        {2, QByteArray(), CodePage::Pc858,
         QByteArray("\x1b@\x1bt\x13\xD5"
                    "5\n\xD5"
                    "5\n")},
    };
    // One document serves all the cases, so both its copies and its cut are set anew each time.
    for (const Case& c : cases) {
        d.copies = c.copies;
        d.cut = c.cut;
        EXPECT_EQ(escposDocument(d, c.page).toHex(' '), c.expected.toHex(' '))
            << c.copies << " " << c.cut.toHex().constData();
    }
}

// endDocCut ends the document and stores the cut in it, so that the backend can repeat the cut for
// each copy. A raw write afterwards could only cut once, after the last copy.
TEST_F(RecordingTest, ADocumentEndedWithItsCutCarriesItForEachCopy) {
    findprinter("Bill Printer", Match::Exact);
    p().setCopies(2);
    p().print({"Soup"});
    // Both flags are set, so the partial cut is expected here as well.
    endDocCut(true, true);
    p().print({"Tea"});
    endDocCut(false, true);
    p().print({"Cake"});
    endDocCut(false, false);
    const QList<Document> docs = rec->documents("Bill Printer");
    ASSERT_EQ(docs.size(), 3);
    EXPECT_EQ(docs[0].copies, 2);
    EXPECT_EQ(docs[0].cut, cutBytes(true));
    EXPECT_EQ(docs[1].copies, 1);  // the count was the first document's
    EXPECT_EQ(docs[1].cut, cutBytes(false));
    EXPECT_TRUE(docs[2].cut.isEmpty());
    QStringList ends;
    // The trace also holds other kinds of entries, so only the ends of documents are picked out.
    for (const QString& line : rec->trace())
        if (line.startsWith("end ")) ends << line;
    EXPECT_EQ(ends, (QStringList{"end Bill Printer copies 2 lines 1 cut 1B 40 0D 0A 1B 6D 0D 0A",
                                 "end Bill Printer copies 1 lines 1 cut 1B 40 0D 0A 1B 69 0D 0A",
                                 "end Bill Printer copies 1 lines 1"}));
    EXPECT_TRUE(rec->rawWrites("USB001").isEmpty());  // the cut is the document's, not a write
}

// The port must be a whole number from 1 to 65535 after a host, so 0, 65536 and 91a0 are refused.
// An IPv6 address is accepted in brackets, which keep its own colons apart from the one before the
// port. LPT1: has a colon but no number and stays a local port name.
TEST(NetworkPort, OnlyAHostAndAPortNumberAreANetworkPort) {
    for (const char* yes :
         {"127.0.0.1:9100", "kitchen-printer:9100", "printer.local:1", "[::1]:9100"})
        EXPECT_TRUE(isNetworkPort(yes)) << yes;
    for (const char* no :
         {"LPT1:", "USB001", "c:\\tillora\\printers\\bill", "/dev/usb/lp0", "host:0", "host:65536",
          "host:91a0", ":9100", "a b:9100", "host:9100;rm", "-x:9100"})
        EXPECT_FALSE(isNetworkPort(no)) << no;
}

// The system's printers in a temporary product folder with an alias list.
class AliasTest : public tillora::test::ProductFolderTest {
  protected:
    // The base goes first because the spool printers are installed into the product folder it
    // prepares.
    void SetUp() override {
        ProductFolderTest::SetUp();
        ASSERT_TRUE(installSpoolPrinters(paths::productFolder()));
    }
    // The two sources and the backend are program-wide, so they are taken away before the base
    // cleans up.
    void TearDown() override {
        setAliasSource(nullptr);
        setCodePageSource(nullptr);
        setBackend(nullptr);
        ProductFolderTest::TearDown();
    }
    // The lambda holds its own copy of the list, so the source stays valid after the call returns.
    // The backend is limited to spool printers and aliases, which keeps the print queues of the
    // machine running the tests out of the results.
    void aliases(QList<PrinterAlias> list) {
        setAliasSource([list] { return list; });
        setBackend(std::make_shared<SystemBackend>(SystemBackend::Sources::Spool));
    }
};

TEST_F(AliasTest, ANetworkPrinterGetsItsDocumentsAsEscPosAndItsCutAfterThem) {
    tillora::test::RawListener printer;
    const QString port = QString("127.0.0.1:%1").arg(printer.port());
    // Only the first alias can become a printer. The second points to no known port or queue and
    // the third has no name, so both are missing from the list below, where aliases come after the
    // five spool folders.
    aliases({{"Generic / Text Only", port}, {"Nowhere", "no-such-queue"}, {"", port}});
    QStringList names;
    for (const PrinterInfo& i : printers().installed()) names << i.deviceName;
    EXPECT_EQ(names,
              (QStringList{"bar", "bill", "kitchen", "pole", "report", "Generic / Text Only"}));

    const Found f = findprinter("Generic / Text Only", Match::Exact);
    ASSERT_TRUE(f.found);
    EXPECT_EQ(f.port, port);
    EXPECT_EQ(f.driverName, SystemBackend::kRawPortDriver);
    printers().setFontName("fonta10");
    printers().setFontSize(12);
    printers().print({QString::fromUtf8("Cr\u00eape")});
    printers().endDoc();
    cutreceipt(f.port, true, false);
    // The document and the cut arrive as two separate transmissions, because cutreceipt writes to
    // the port on its own after endDoc.
    const QList<QByteArray> got = printer.received(2);
    ASSERT_EQ(got.size(), 2);
    // No code page source is set, so page 0 is selected and the accented letter is 88. The 12
    // point font needs no size command.
    EXPECT_EQ(got[0], QByteArray("\x1b@\x1bt") + QByteArray(1, '\0') + "Cr\x88pe\n");
    EXPECT_EQ(got[1].toHex(' '), QByteArray("1b 40 0d 0a 1b 6d 0d 0a"));
}

// A ticket of two copies on a network printer whose model has PC858: one job, each copy in the
// code page with the euro and followed by the cut.
TEST_F(AliasTest, ANetworkPrinterGetsEachCopyInItsCodePageWithItsCutInOneJob) {
    tillora::test::RawListener printer;
    const QString port = QString("127.0.0.1:%1").arg(printer.port());
    // Both aliases share one listener, so the two jobs arrive in the order of the loop and differ
    // only by the page chosen for the printer's name.
    aliases({{"Kitchen / Net", port}, {"Bar / Net", port}});
    setCodePageSource([](const QString& name) { return name == "Kitchen / Net" ? 19 : 0; });
    for (const char* name : {"Kitchen / Net", "Bar / Net"}) {
        ASSERT_TRUE(findprinter(name, Match::Exact).found);
        // The count applies to one document only and has to be set again for the second printer.
        printers().setCopies(2);
        printers().print({QString::fromUtf8("\u20ac Chef\u2019s b\u0153uf")});
        endDocCut(true, false);
    }
    const QList<QByteArray> got = printer.received(2);
    // Two jobs, not four: both copies and their cuts travel together, so nothing can get between a
    // ticket and its cut.
    ASSERT_EQ(got.size(), 2);
    const QByteArray cut("\x1b@\r\n\x1bm\r\n");
    const QByteArray euro = QByteArray("\xD5 Chef's boeuf\n");
    EXPECT_EQ(got[0].toHex(' '),
              (QByteArray("\x1b@\x1bt\x13") + euro + cut + "\x1bt\x13" + euro + cut).toHex(' '));
    const QByteArray plain = QByteArray("EUR Chef's boeuf\n");  // a printer of no model: PC437
    EXPECT_EQ(got[1].toHex(' '), (QByteArray("\x1b@\x1bt") + QByteArray(1, '\0') + plain + cut +
                                  "\x1bt" + QByteArray(1, '\0') + plain + cut)
                                     .toHex(' '));
}

TEST_F(AliasTest, APrinterThatDoesNotAnswerIsAPrinterError) {
    int closed = 0;
    {
        // The listener takes a free port and gives it up at the end of the block, which leaves a
        // port number where nothing answers.
        tillora::test::RawListener gone;
        closed = gone.port();
    }
    aliases({{"Bar printer", QString("127.0.0.1:%1").arg(closed)}});
    // The printer is found although nothing listens, so the failure only shows when the document
    // ends and is sent.
    ASSERT_TRUE(findprinter("Bar printer", Match::Exact).found);
    printers().print({"x"});
    try {
        printers().endDoc();
        FAIL() << "printed to nothing";
    } catch (const DeviceError& e) {
        EXPECT_EQ(e.number(), DeviceError::kPrinterError);
    }
    EXPECT_THROW(write(QString("127.0.0.1:%1").arg(closed), "x"), DeviceError);
}

TEST_F(AliasTest, ADeviceFilePrinterIsWrittenDirectly) {
    const QString fifo = path("lp0");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // Opening without blocking returns at once although nobody writes yet. The reader has to be
    // there before endDoc, since a pipe nobody reads cannot be opened for writing without waiting.
    const int reader = ::open(fifo.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    aliases({{"Kitchen / USB", fifo}});
    ASSERT_TRUE(findprinter("Kitchen / USB", Match::Exact).found);
    printers().print({"Soup"});
    printers().endDoc();
    char buf[256];
    ssize_t n = ::read(reader, buf, sizeof buf);
    // A failed read returns -1, which QByteArray would take as a request to measure the buffer up
    // to a zero byte, so it is turned into 0.
    EXPECT_EQ(QByteArray(buf, n > 0 ? n : 0),
              QByteArray("\x1b@\x1bt") + QByteArray(1, '\0') + "Soup\n");

    // A ticket that is cut gets its cut in the same write, after its copy.
    setCodePageSource([](const QString&) { return 16; });
    printers().print({QString::fromUtf8("\u20ac")});
    endDocCut(false, true);
    n = ::read(reader, buf, sizeof buf);
    ::close(reader);
    // The source set after the first document already applies to this one: page 10 hex is 16,
    // where the euro is 80.
    EXPECT_EQ(QByteArray(buf, n > 0 ? n : 0).toHex(' '),
              QByteArray("\x1b@\x1bt\x10\x80\n\x1b@\r\n\x1bi\r\n").toHex(' '));
}

}  // namespace
}  // namespace tillora::devices
