// The bill heading and comment screens: the lines of the shared settings row, their checks and
// defaults, and the test prints on this workstation's bill printer.
#include "preferences/rules/billlines.h"
#include "common/devices/recordingbackend.h"
#include "preferences/billhead.h"
#include "preferences/commentform.h"
#include "preferences/preferencesfixture.h"

namespace tillora {
namespace {

using dialogs::Answer;
using dialogs::Icon;
using preferences::billhead;
using preferences::commentform;

// This workstation prints its bills on "bill"; the host's row names "kitchen", so a lookup in
// the wrong row prints on the wrong printer.
class BillLinesTest : public test::PreferencesTest {
  protected:
    // Both rows must name different printers before open() runs. "kitchen" is also the backend's
    // current printer, so a print that reads the shared row, or falls back for want of a match,
    // shows up there and not on "bill".
    void SetUp() override {
        test::PreferencesTest::SetUp();
        local().execute("UPDATE setup SET billprinter = 'bill'");
        shared().execute("UPDATE setup SET billprinter = 'kitchen'");
        rec = devices::RecordingBackend::install(
            {{"kitchen", "EPSON TM-T88IV", "LPT2:"}, {"bill", "EPSON TM-T88IV", "LPT1:"}},
            "kitchen");
        open();
    }
    // Goes through the preferences screen's own button, so each call is a fresh visit and the form
    // loads its lines the way a user would see them.
    static billhead& heading() {
        billhead& h = forms::instance<billhead>();
        screen().headerbutt->click();
        return h;
    }
    static commentform& comments() {
        screen().Command7->click();
        return forms::instance<commentform>();
    }
    // Answers in the order of the fields given. NULL turns into an empty string here, so "" in an
    // expected list means either; compare with QVariant() where the difference matters.
    QStringList stored(db::Database db, const QStringList& fields) {
        QStringList out;
        for (const QString& f : fields) out << first(db, "setup", f).toString();
        return out;
    }
    // The lines of the one document a test print handed on, and the printer it went to.
    QStringList printed(const QString& printer) {
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        // The empty list then keeps docs[0] from being read when nothing was printed.
        const QList<devices::Document> docs = rec->documents(printer);
        EXPECT_EQ(docs.size(), 1) << printer.toStdString();
        return docs.isEmpty() ? QStringList() : docs[0].texts();
    }
    // In screen order: header1 is shown in companytext, header2 to header4 in line1 to line3, and
    // header5 in abntext; comment1 to comment3 match the comment screen's line1 to line3.
    const QStringList headings{"header1", "header2", "header3", "header4", "header5"};
    const QStringList footers{"comment1", "comment2", "comment3"};
    std::shared_ptr<devices::RecordingBackend> rec;
};

// The column is the centre less half the length, with a half rounded up and anything below 1
// raised to 1. Length 5 on centre 12 gives 9.5, so 10; length 60 on centre 20 gives -10, so 1.
TEST(BillLineColumnTest, ALineStartsWhereItCentresOnItsColumnButNeverBeforeTheFirst) {
    struct Case {
        int centre, length, column;
    } cases[] = {
        {12, 22, 1}, {12, 0, 12},  {12, 5, 10},  // 9.5 goes up
        {18, 35, 1},                             // 0.5 goes up to 1
        {18, 36, 1}, {18, 10, 13}, {20, 30, 5}, {20, 39, 1}, {20, 60, 1}, {20, 1, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(preferences::centredcolumn(c.centre, c.length), c.column)
            << c.centre << " " << c.length;
}

TEST_F(BillLinesTest, TheHeadingShowsTheSharedRowAndSavesOnlyWhenEveryLineIsFilled) {
    local().execute("UPDATE setup SET header1 = 'Wrong row', header2 = 'Wrong row'");
    shared().execute(
        "UPDATE setup SET header1 = 'Bistro Luna', header2 = '12 Harbour St', header3 = NULL, "
        "header4 = 'Ph 555 0101', header5 = '51 824 753 556'");
    billhead& h = heading();
    EXPECT_TRUE(h.isActive());
    EXPECT_EQ(h.companytext->text(), "Bistro Luna");
    EXPECT_EQ(h.line1->text(), "12 Harbour St");
    EXPECT_EQ(h.line2->text(), "");
    EXPECT_EQ(h.line3->text(), "Ph 555 0101");
    EXPECT_EQ(h.abntext->text(), "51 824 753 556");

    // header3 is NULL and was shown as an empty box, and that one line is enough to refuse the
    // whole save.
    h.Command2->click();  // the second line is empty
    EXPECT_EQ(
        onebox(),
        std::pair(
            QString(
                "One or more of the lines have not been filled in,correct the issue and try again"),
            Icon::Exclamation));
    EXPECT_TRUE(h.isActive());
    EXPECT_EQ(stored(shared(), headings)[2], "");

    // The check is for an empty string and trims nothing, so three blanks pass and are stored as
    // three blanks.
    test::type(h.line2, "   ");  // blanks fill a line
    test::type(h.companytext, "Luna & Sons");
    h.Command2->click();
    EXPECT_FALSE(h.isLoaded());
    EXPECT_TRUE(screen().isActive());
    EXPECT_EQ(stored(shared(), headings), QStringList({"Luna & Sons", "12 Harbour St", "   ",
                                                       "Ph 555 0101", "51 824 753 556"}));
    // The save must leave this workstation's own row alone: the last three are still NULL, read as
    // "".
    EXPECT_EQ(stored(local(), headings), QStringList({"Wrong row", "Wrong row", "", "", ""}));
    EXPECT_TRUE(boxes().isEmpty());
}

// The refusal says only that a line is empty: each empty line is marked until typed into, and
// the first of them takes the keys.
TEST_F(BillLinesTest, TheHeadingsRefusalMarksEachEmptyLineUntilItIsTypedInto) {
    billhead& h = heading();
    // The numbers in the cases below are positions in this array, top line first.
    QLineEdit* const lines[] = {h.companytext, h.line1, h.line2, h.line3, h.abntext};
    const QColor plain = h.line1->palette().color(QPalette::Base);
    // If the ordinary background were yellow already, the colour checks below would pass without
    // any mark being set.
    ASSERT_NE(plain, QColor(Qt::yellow));
    struct Case {
        QList<int> empty;
    } cases[] = {{{0}}, {{2}}, {{4}}, {{1, 3}}, {{0, 1, 2, 3, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.empty));
        // Every line is typed afresh for each case on the same open form, so a mark left over from
        // the case before would show on a line that is now filled.
        for (int i = 0; i < 5; ++i) test::type(lines[i], c.empty.contains(i) ? "" : "Filled");
        h.Command2->click();
        EXPECT_EQ(boxes().size(), 1);
        EXPECT_TRUE(h.isActive());
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(lines[i]->palette().color(QPalette::Base),
                      c.empty.contains(i) ? QColor(Qt::yellow) : plain)
                << i;
        // Each case lists its lines in ascending order, so first() is the topmost empty one: for
        // {1, 3} that is line1.
        EXPECT_EQ(h.window()->focusWidget(), lines[c.empty.first()]);
        // A second refusal marks them once, and the first key typed takes the mark away.
        h.Command2->click();
        // Were the second refusal to take yellow for the line's ordinary colour, the typed key
        // would bring back yellow instead of plain.
        for (int i : c.empty) {
            QTest::keyClicks(lines[i], "x");
            EXPECT_EQ(lines[i]->palette().color(QPalette::Base), plain) << i;
        }
        // Reading the boxes also clears them, so this counts the second refusal alone.
        EXPECT_EQ(boxes().size(), 1);
    }
    EXPECT_EQ(stored(shared(), headings)[0], "");
}

TEST_F(BillLinesTest, TheHeadingBoxesTakeTheirLongestLinesAndCancelStoresNothing) {
    billhead& h = heading();
    // The limits fit the print: 22 characters centred on 12 and 35 centred on 18 both start at
    // column 1, so the longest line still begins at the left edge.
    const std::pair<QLineEdit*, int> limits[] = {
        {h.companytext, 22}, {h.line1, 35}, {h.line2, 35}, {h.line3, 35}, {h.abntext, 15}};
    for (const auto& [box, longest] : limits) {
        test::type(box, QString(50, 'x'));
        EXPECT_EQ(box->text().size(), longest) << box->objectName().toStdString();
        EXPECT_EQ(box->alignment(), Qt::AlignCenter);
    }
    const QStringList before = stored(shared(), headings);
    h.Command3->click();
    EXPECT_FALSE(h.isLoaded());
    EXPECT_TRUE(screen().isActive());
    EXPECT_EQ(stored(shared(), headings), before);
    // Loaded anew on the next visit: what was typed and not saved is gone.
    EXPECT_EQ(heading().companytext->text(), before[0]);
}

TEST_F(BillLinesTest, TheHeadingTestPrintsTheTypedLinesCentredOnTheBillPrinterWithoutTheNumber) {
    billhead& h = heading();
    test::type(h.companytext, "Bistro Luna");  // 11: column 7
    test::type(h.line1, "12 Harbour St");      // 13: column 12
    test::type(h.line2, QString(35, '='));     // column 1
    test::type(h.line3, "");                   // column 18
    test::type(h.abntext, "51 824 753 556");
    rec->clearLog();
    h.Command1->click();

    // A line at column n has n - 1 blanks before it. Bistro Luna has 11 letters: 12 - 5.5 = 6.5,
    // up to 7, so six blanks. The empty line still prints, as 17 blanks, since a test print
    // doesn't ask for filled lines as the save does.
    EXPECT_EQ(printed("bill"),
              QStringList({QString(6, ' ') + "Bistro Luna", QString(11, ' ') + "12 Harbour St",
                           QString(35, '='), QString(17, ' ')}));
    EXPECT_TRUE(rec->documents("kitchen").isEmpty());
    const devices::Document doc = rec->documents("bill").value(0);
    // value(0) gives an empty document when there is none, so the count has to hold before the
    // lines are indexed.
    ASSERT_EQ(doc.lines.size(), 4);
    EXPECT_EQ(doc.lines[0].runs.last().font, (devices::Font{"times new roman", 18, true, true}));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(doc.lines[i].runs.last().font, (devices::Font{"arial narrow", 12, false, false}));
    EXPECT_TRUE(rec->rawWrites("LPT1:").isEmpty());  // no cut
    // Printing saves nothing.
    EXPECT_EQ(first(shared(), "setup", "header1"), QVariant());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(BillLinesTest, AHeadingTestWhosePrinterIsNotInstalledGoesToTheCurrentPrinter) {
    // The trailing blank makes the name match no installed printer, which sends the print to the
    // current one, "kitchen".
    local().execute("UPDATE setup SET billprinter = 'bill '");  // nothing is trimmed
    billhead& h = heading();
    test::type(h.companytext, "Luna");
    h.Command1->click();
    EXPECT_EQ(rec->documents("kitchen").size(), 1);
    EXPECT_TRUE(rec->documents("bill").isEmpty());

    // A print that fails at its end is reported in a box, and the form stays open with what was
    // typed.
    rec->failEndDoc(1);
    h.Command1->click();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Tillora was unable to complete the task"))
        << shown[0].toStdString();
    EXPECT_TRUE(h.isActive());
}

TEST_F(BillLinesTest, TheCommentScreenReadsTheSharedRowAtEachShowingAndSavesEmptyLinesAsHyphens) {
    local().execute("UPDATE setup SET comment1 = 'Wrong row'");
    shared().execute(
        "UPDATE setup SET comment1 = 'Thank you', comment2 = NULL, comment3 = 'See you soon'");
    commentform& c = comments();
    EXPECT_TRUE(c.isActive());
    EXPECT_EQ(c.line1->text(), "Thank you");
    EXPECT_EQ(c.line2->text(), "");
    EXPECT_EQ(c.line3->text(), "See you soon");
    EXPECT_EQ(c.line1->maxLength(), 30);
    // Only the first line is held to 30 characters; the second takes all 60.
    test::type(c.line2, QString(60, 'y'));
    EXPECT_EQ(c.line2->text().size(), 60);

    // No keeps the screen and what was typed.
    c.clbutt->click();
    EXPECT_EQ(c.line1->text() + c.line2->text() + c.line3->text(), "");
    // The answer has to be set before the click, because the question is asked and answered within
    // it.
    dialogs_.answer(Answer::No);
    c.exbutt->click();
    EXPECT_EQ(onebox(),
              std::pair(QString("Are you sure you want to save and exit "), Icon::Question));
    EXPECT_TRUE(c.isActive());
    EXPECT_EQ(stored(shared(), footers), QStringList({"Thank you", "", "See you soon"}));

    dialogs_.answer(Answer::Yes);
    c.exbutt->click();
    // Drops the question just answered, so that the last check of this test sees only later boxes.
    boxes();
    EXPECT_EQ(stored(shared(), footers), QStringList({"-", "-", "-"}));
    EXPECT_EQ(stored(local(), footers)[0], "Wrong row");
    // The hyphens stored for the empty lines also appear in the boxes, one in each.
    EXPECT_EQ(c.line1->text() + c.line2->text() + c.line3->text(), "---");
    EXPECT_TRUE(c.isLoaded());  // hidden, not unloaded
    EXPECT_FALSE(c.isVisible());
    EXPECT_TRUE(screen().isActive());

    // Another workstation's change is shown at the next visit.
    shared().execute("UPDATE setup SET comment2 = 'Open 7 days'");
    // The form was only hidden, so this text can come only from reading the row again at the
    // showing.
    EXPECT_EQ(comments().line2->text(), "Open 7 days");
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(BillLinesTest, WithoutASharedRowTheCommentBoxesKeepTheirDesignAndTheSaveAddsTheRow) {
    shared().execute("DELETE FROM setup");
    commentform& c = comments();
    EXPECT_EQ(c.line1->text(), "");
    EXPECT_EQ(c.line3->text(), " ");  // one blank, as designed
    test::type(c.line1, "Thank you");
    dialogs_.answer(Answer::Yes);
    c.exbutt->click();
    boxes();
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM setup").toInt(), 1);
    // The untouched third box holds one blank, which isn't empty and is stored as it is; only the
    // empty second line becomes a hyphen.
    EXPECT_EQ(stored(shared(), footers), QStringList({"Thank you", "-", " "}));
}

TEST_F(BillLinesTest, TheCommentTestPrintFramesTheLinesAndFeedsThePaperOnTheBillPrinter) {
    shared().execute("UPDATE setup SET comment1 = ?, comment2 = ?, comment3 = '-'",
                     {QString(30, 'a'), QString(39, 'b')});
    commentform& c = comments();
    rec->clearLog();
    dialogs_.answer(Answer::No);
    c.Command1->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to perfrom a test printout"});
    // Declining the question must leave the printer untouched, without so much as a document
    // begun.
    EXPECT_TRUE(rec->events().isEmpty());

    dialogs_.answer(Answer::Yes);
    c.Command1->click();
    boxes();
    // The lines are centred on column 20 between two rules of 40 hyphens: 30 letters start at
    // column 5, 39 at 0.5 raised to 1, and the single hyphen at 19.5, up to 20.
    QStringList expected{QString(40, '-'), QString(4, ' ') + QString(30, 'a'), QString(39, 'b'),
                         QString(19, ' ') + "-", QString(40, '-')};
    // Fifteen lines of three blanks follow the frame and feed the paper.
    for (int i = 0; i < 15; ++i) expected << "   ";
    EXPECT_EQ(printed("bill"), expected);
    const devices::Document doc = rec->documents("bill").value(0);
    // The rules and the feed lines carry the same font as the comments, so the size of the feed
    // depends on it too.
    for (const devices::PrintedLine& line : doc.lines)
        EXPECT_EQ(line.runs.last().font,
                  (devices::Font{devices::defaultFont().name, 14, true, true}));
    EXPECT_TRUE(rec->rawWrites("LPT1:").isEmpty());
    EXPECT_TRUE(rec->documents("kitchen").isEmpty());
}

}  // namespace
}  // namespace tillora
