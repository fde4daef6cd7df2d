/*
 * Checks how printers are looked up and made current, and what each of them keeps between calls:
 * its font, copies, column and open document. The tests drive the printers object and then read
 * the recording backend, as finished documents or as a trace of events in order. Printing opens a
 * document, endDoc hands it on and abandonDoc drops it, so a test ends the document before it
 * reads the lines. The backend can also be told to refuse a setting or to fail a call, which shows
 * what state is left after an error.
 */
#include <gtest/gtest.h>

#include "common/devices/deviceerror.h"
#include "common/devices/rawport.h"
#include "devices/recordingfixture.h"

namespace tillora::devices {
namespace {

using test::RecordingTest;

// The table relies on two installed names that differ only in case, "Bill Printer" on USB001
// before "bill printer" on USB002. The port tells which of them was found.
TEST_F(RecordingTest, LookupComparesTheWholeNameExactlyOrInUpperCase) {
    struct Case {
        const char* name;
        Match match;
        const char* port;  // nullptr: not found
    } cases[] = {
        {"Bill Printer", Match::Exact, "USB001"},
        {"bill printer", Match::Exact, "USB002"},
        {"BILL PRINTER", Match::Exact, nullptr},
        {"BILL PRINTER", Match::Caseless, "USB001"},
        {"bill printer", Match::Caseless, "USB001"},  // the first in order wins
        {"Bill Printer ", Match::Exact, nullptr},     // nothing is trimmed
        {"Bill Printer ", Match::Caseless, nullptr},
        {" Bill Printer", Match::Caseless, nullptr},
        {"Bill", Match::Caseless, nullptr},
        {"generic / text only", Match::Caseless, "LPT1:"},
        {"Generic / Text Only", Match::Exact, "LPT1:"},
        {"na", Match::Caseless, nullptr},
        {"false", Match::Exact, nullptr},
        {"", Match::Caseless, nullptr},
    };
    for (const Case& c : cases) {
        // The last argument leaves the current printer alone, so no row depends on the one before.
        const Found f = p().findprinter(c.name, c.match, false);
        EXPECT_EQ(f.found, c.port != nullptr) << c.name;
        EXPECT_EQ(f.port, c.port ? QString(c.port) : QString()) << c.name;
    }
}

// A backend whose later printers cost something to read, as the CUPS queues after the spool
// printers do: it counts the printers a walk reads.
class CountingBackend : public RecordingBackend {
  public:
    using RecordingBackend::RecordingBackend;
    // Stops at the first printer that the callback accepts and returns true; false means that the
    // whole list was read. The count goes up before the callback runs, so the accepted printer is
    // counted too.
    bool walk(const std::function<bool(const PrinterInfo&)>& stop) override {
        for (const PrinterInfo& printer : installed()) {
            ++read;
            if (stop(printer)) return true;
        }
        return false;
    }
    // Adds up over all walks until a test sets it back to 0.
    int read = 0;
};

TEST(PrintersLookupTest, ALookupReadsNoFurtherThanThePrinterItFinds) {
    auto backend = std::make_shared<CountingBackend>(
        QList<PrinterInfo>{{"bill", "", "p1"}, {"kitchen", "", "p2"}, {"queue", "", "p3"}});
    setBackend(backend);
    // "kitchen" is second of three, so two printers are read and "queue" is not. The lookup also
    // makes it current, as no third argument says otherwise.
    EXPECT_EQ(printers().findprinter("kitchen", Match::Exact).port, "p2");
    EXPECT_EQ(backend->read, 2);
    EXPECT_EQ(printers().current().deviceName, "kitchen");
    // Without this the failed lookup's three reads would come on top of the earlier ones.
    backend->read = 0;
    EXPECT_FALSE(printers().findprinter("na", Match::Caseless).found);
    EXPECT_EQ(backend->read, 3);
    // The test has no fixture, so it takes its own backend out again.
    setBackend(nullptr);
}

TEST_F(RecordingTest, NotFoundKeepsTheCurrentPrinter) {
    EXPECT_EQ(p().current().deviceName, "Bill Printer");  // the system default: the first
    // Moves away from the default, so that a failed lookup falling back to it would show.
    ASSERT_TRUE(p().findprinter("Generic / Text Only", Match::Exact).found);
    const Found none = p().findprinter("bill printer ", Match::Exact);
    EXPECT_FALSE(none.found);
    EXPECT_TRUE(none.driverName.isEmpty());
    EXPECT_EQ(p().current().deviceName, "Generic / Text Only");

    p().findprinter("bill printer", Match::Exact, /*makeCurrent=*/false);
    EXPECT_EQ(p().current().deviceName, "Generic / Text Only");
}

TEST_F(RecordingTest, TheSystemDefaultIsCurrentAtStartAndAnEmptyListHasNone) {
    // The second argument names the system default; "b" is not the first, so position alone cannot
    // make this pass.
    rec = RecordingBackend::install({{"a", "", "p1"}, {"b", "", "p2"}}, "b");
    EXPECT_EQ(p().current().deviceName, "b");

    rec = RecordingBackend::install({});
    EXPECT_TRUE(p().current().deviceName.isEmpty());
    EXPECT_FALSE(p().findprinter("", Match::Exact).found);
    try {
        p().print({"x"});
        FAIL() << "printed without a printer";
    } catch (const DeviceError& e) {
        EXPECT_EQ(e.number(), DeviceError::kPrinterError);
    }
    // The failed print leaves no document that endDoc would have to hand on to a missing printer.
    EXPECT_NO_THROW(p().endDoc());
}

TEST_F(RecordingTest, EachPrinterKeepsItsOwnFontDocumentAndPosition) {
    p().findprinter("Bill Printer", Match::Exact);
    p().setFontName("fonta10");
    p().setFontSize(17);
    // Continued, so the line and its document stay open while the other printer is used; the
    // column is 4 after three characters.
    p().print({"abc"}, true);

    p().findprinter("Generic / Text Only", Match::Exact);
    EXPECT_EQ(p().font(), defaultFont());
    EXPECT_FALSE(p().documentOpen());
    p().print({"ticket"});
    p().endDoc();

    p().findprinter("Bill Printer", Match::Exact);
    EXPECT_EQ(p().font(), (Font{"fonta10", 17}));
    EXPECT_EQ(p().column(), 4);
    p().findprinter("BILL PRINTER", Match::Caseless);  // current again: nothing changes
    EXPECT_EQ(p().column(), 4);
    // Goes on at column 4 of the line left open, so "abc" and "def" come out as one line of one
    // document.
    p().print({"def"});
    p().endDoc();

    ASSERT_EQ(rec->documents("Bill Printer").size(), 1);
    EXPECT_EQ(rec->documents("Bill Printer")[0].texts(), QStringList{"abcdef"});
    EXPECT_EQ(rec->documents("Generic / Text Only")[0].texts(), QStringList{"ticket"});
}

TEST_F(RecordingTest, FontNameSizeBoldAndItalicAreIndependent) {
    p().setFontName("fonta10");
    p().setFontSize(17);
    // The size of 17 set for the earlier name has to outlast the change of name.
    p().setFontName("Arial");
    EXPECT_EQ(p().font(), (Font{"Arial", 17}));
    p().setFontName("Device Font 10cpi");
    p().setBold(true);
    p().setFontSize(12);
    p().setItalic(true);
    p().setBold(false);
    EXPECT_EQ(p().font(), (Font{"Device Font 10cpi", 12, false, true}));
}

TEST_F(RecordingTest, ARefusedSettingThrows483AndTheFontInForceGoesOn) {
    rec->refuseFont("fonta12");
    rec->refuseFontSize(48);
    p().setFontName("fonta10");
    p().setFontSize(12);
    // The lambdas capture nothing, so the plus sign turns them into plain function pointers and
    // the braced list has a single type. That is why they call printers() and not the fixture's
    // p().
    for (auto refused :
         {+[] { printers().setFontName("fonta12"); }, +[] { printers().setFontSize(48); },
          +[] { printers().setFontSize(0); }, +[] { printers().setFontName(""); }}) {
        try {
            refused();
            // Unlike FAIL, this does not return from the test, so the remaining settings are still
            // tried.
            ADD_FAILURE() << "setting taken";
        } catch (const DeviceError& e) {
            EXPECT_EQ(e.number(), DeviceError::kSettingNotSupported);
        }
    }
    p().print({"T12"});
    p().endDoc();
    // Read from the printed run and not from font(), so it shows what the text was really printed
    // with.
    EXPECT_EQ(rec->documents("Bill Printer")[0].lines[0].runs[0].font, (Font{"fonta10", 12}));
}

TEST_F(RecordingTest, TheFontIsRecordedForEachRunOfText) {
    p().setFontName("fonta10");
    p().print({"Total", tab(10)}, true);
    p().setBold(true);
    p().print({"12.50"});
    p().endDoc();
    const PrintedLine line = rec->documents("Bill Printer")[0].lines[0];
    EXPECT_EQ(line.text, "Total    12.50");
    ASSERT_EQ(line.runs.size(), 2);
    // The tab's blanks belong to the run in force when it was printed: five letters and four
    // blanks fill columns 1 to 9, and the bold run starts at 10. The size was never set, so it is
    // the starting 10.
    EXPECT_EQ(line.runs[0], (TextRun{1, "Total    ", Font{"fonta10", 10}}));
    EXPECT_EQ(line.runs[1], (TextRun{10, "12.50", Font{"fonta10", 10, true}}));
}

TEST_F(RecordingTest, CopiesBelongToOneDocument) {
    p().setCopies(3);
    p().print({"first"});
    p().endDoc();
    p().print({"second"});
    p().endDoc();
    // Abandoning has to put the copies back to 1 just as ending does; otherwise "third" would come
    // out twice.
    p().setCopies(2);
    p().print({"dropped"});
    p().abandonDoc();
    p().print({"third"});
    p().endDoc();
    const auto docs = rec->documents("Bill Printer");
    ASSERT_EQ(docs.size(), 3);
    EXPECT_EQ(docs[0].copies, 3);
    EXPECT_EQ(docs[1].copies, 1);
    EXPECT_EQ(docs[2].texts(), QStringList{"third"});
    EXPECT_EQ(docs[2].copies, 1);

    EXPECT_THROW(p().setCopies(0), DeviceError);
    rec->refuseCopies("Bill Printer");
    EXPECT_THROW(p().setCopies(2), DeviceError);
    // Neither the invalid count nor the refused one is kept.
    EXPECT_EQ(p().copies(), 1);
}

TEST_F(RecordingTest, DocumentsOpenAtTheFirstPrintAndEndOnlyWhenNotEmpty) {
    p().endDoc();  // nothing printed: nothing handed on
    p().abandonDoc();
    EXPECT_TRUE(rec->events().isEmpty());

    p().print({"a"});
    EXPECT_TRUE(p().documentOpen());
    EXPECT_TRUE(rec->documents("Bill Printer").isEmpty());  // nothing before the end
    p().endDoc();
    p().print();  // an empty print is an empty line, and a document
    p().endDoc();
    // The document is already closed, so this second call adds nothing to the trace.
    p().endDoc();
    EXPECT_EQ(rec->trace(),
              (QStringList{"line Bill Printer |a|", "end Bill Printer copies 1 lines 1",
                           "line Bill Printer ||", "end Bill Printer copies 1 lines 1"}));
}

TEST_F(RecordingTest, APrinterErrorLeavesTheDocumentToAbandon) {
    // The first print succeeds and the second fails, so a document with one good line is open when
    // the error comes.
    rec->failPrint(2);
    p().print({"line 1"});
    try {
        p().print({"line 2"});
        FAIL() << "no printer error";
    } catch (const DeviceError& e) {
        EXPECT_EQ(e.number(), 482);
        EXPECT_EQ(e.description(), "Printer error");
    }
    EXPECT_EQ(p().column(), 1);
    p().abandonDoc();
    p().print({"next"});
    p().endDoc();
    ASSERT_EQ(rec->documents("Bill Printer").size(), 1);
    EXPECT_EQ(rec->documents("Bill Printer")[0].texts(), QStringList{"next"});

    // A failed end of document closes it all the same: nothing leaks into the next one.
    rec->failEndDoc(1);
    // Two copies are asked for so that a count left over from the failed document would show in
    // the next one.
    p().setCopies(2);
    p().print({"lost"});
    EXPECT_THROW(p().endDoc(), DeviceError);
    EXPECT_FALSE(p().documentOpen());
    p().print({"kept"});
    p().endDoc();
    EXPECT_EQ(rec->documents("Bill Printer").last().texts(), QStringList{"kept"});
    EXPECT_EQ(rec->documents("Bill Printer").last().copies, 1);
}

TEST_F(RecordingTest, TheLogShowsTheOrderOfDocumentsAndPortWrites) {
    p().findprinter("Generic / Text Only", Match::Exact);
    p().setCopies(2);
    p().setFontSize(12);
    p().print({"ORDER"});
    p().endDoc();
    p().print({" "});
    p().endDoc();
    write("LPT1:", QByteArray::fromHex("1B400D0A1B6D0D0A"));
    rec->refusePort("COM9:");
    EXPECT_THROW(write("COM9:", "x"), DeviceError);
    // The font stays in force for the second document and gets no second entry, while the copies
    // fall back to 1. A refused port is logged too, but without its bytes.
    EXPECT_EQ(rec->trace(), (QStringList{
                                "current Generic / Text Only",
                                "copies Generic / Text Only 2",
                                "font Generic / Text Only Courier New 12",
                                "line Generic / Text Only |ORDER|",
                                "end Generic / Text Only copies 2 lines 1",
                                "line Generic / Text Only | |",
                                "end Generic / Text Only copies 1 lines 1",
                                "raw LPT1: 1B 40 0D 0A 1B 6D 0D 0A",
                                "refused COM9:",
                            }));
    // The write named only the port, yet it counts among the events of the printer on LPT1:.
    EXPECT_EQ(rec->events("Generic / Text Only").last().kind, DeviceEvent::Kind::Raw);
    EXPECT_TRUE(rec->rawWrites("COM9:").isEmpty());
}

}  // namespace
}  // namespace tillora::devices
