/*
 * Checks how printcheck() marks the bill on the order screen: it compares the ordered and sent
 * quantity of each line, colours the cells, counts the lines of origin d and colours the button of
 * the open table. The tests store lines, load them into the grid with readbill() and then call
 * printcheck() directly. Results are read from the grid, the labels and the button's palette, and
 * the stored quantities must stay as they were.
 */
#include <gtest/gtest.h>

#include <QPalette>

#include "printing/ticketfixture.h"
#include "support/colours.h"

namespace tillora {
namespace {

using test::kBlack;
using test::kCyan;
using test::kGreen;
using test::kRed;
using test::kWhite;

class PrintcheckTest : public test::TicketTest {
  protected:
    // Lines have to be stored before this call, since readbill copies them into the grid that
    // printcheck works on.
    orderentry::enterceipt& shown() {
        orderentry::enterceipt& s = forms::loaded<orderentry::enterceipt>();
        s.readbill("T1");
        return s;
    }
    // Rows are counted from 1 here, as in textMatrix, while item() counts from 0 without the
    // heading. A cell without a brush gives an invalid QColor, which tells "not coloured" apart
    // from any real colour.
    static QColor back(const orderentry::enterceipt& s, int row, int column) {
        const QTableWidgetItem* i = s.bill[0]->item(row - 1, column);
        return i && i->background().style() != Qt::NoBrush ? i->background().color() : QColor();
    }
    static QColor fore(const orderentry::enterceipt& s, int row, int column) {
        const QTableWidgetItem* i = s.bill[0]->item(row - 1, column);
        return i && i->foreground().style() != Qt::NoBrush ? i->foreground().color() : QColor();
    }
};

TEST_F(PrintcheckTest, EachLineShowsWhetherItsQuantityHasGone) {
    // With 3 ordered and 1 sent, the cell shows 1 in white on red. With 2 ordered and 3 sent it
    // shows 2, not 3, on green, but the text cell is coloured too. A quantity of 0 leaves the line
    // plain.
    struct Case {
        double qty, sent;
        const char* shows;  // column 1 afterwards
        QColor back, fore;  // of column 1
        bool textCell;      // column 0 coloured white on black
    } cases[] = {
        {2, 0, "", kRed, kWhite, true},        {2, 2, "2", kGreen, kBlack, false},
        {3, 1, "1", kRed, kWhite, true},       {2, 3, "2", kGreen, kBlack, true},  // lowered after
        {0, 0, "", QColor(), QColor(), false},
    };
    for (const Case& c : cases) {
        shared().execute("DELETE FROM tablecontent");
        line(1, "Steak", "Mains", "m", c.qty, c.sent, 10);
        line(2, "Soup", "Mains", "m", 1, 1, 8);  // the last line, always current
        orderentry::enterceipt& s = shown();
        s.printcheck();
        const QString what = QString("%1 of %2").arg(c.sent).arg(c.qty);
        EXPECT_EQ(s.bill[0]->textMatrix(1, 1), c.shows) << what.toStdString();
        EXPECT_EQ(back(s, 1, 1), c.back) << what.toStdString();
        EXPECT_EQ(fore(s, 1, 1), c.fore) << what.toStdString();
        EXPECT_EQ(back(s, 1, 0), c.textCell ? kWhite : QColor()) << what.toStdString();
        // Counted from 0, so this is the second and last line.
        EXPECT_EQ(s.bill[0]->currentRow(), 1);
        EXPECT_EQ(back(s, 2, 0), kWhite);
        EXPECT_EQ(fore(s, 2, 0), kBlack);
        // Nothing stored changes.
        EXPECT_EQ(sent(1), c.sent);
        // The same value is expected after each case, so it mustn't build up from one call to the
        // next.
        EXPECT_EQ(s.rowcount, 2 * 23);
    }
}

TEST_F(PrintcheckTest, OnlyDrinkLinesOfOriginDAreCounted) {
    line(1, "Cola", "Drinks", "d", 1);
    line(2, "Beer", "Drinks", "r", 1);
    line(3, "Lemonade", "Drinks", "d", 1);
    line(4, "Wine", "Drinks", "w", 1);
    orderentry::enterceipt& s = shown();
    s.printcheck();
    EXPECT_EQ(s.drcount->text(), "2");
    shared().execute("DELETE FROM tablecontent WHERE origin = 'd'");
    s.readbill("T1");
    s.printcheck();
    // Without such lines the label is empty rather than "0".
    EXPECT_EQ(s.drcount->text(), "");
}

TEST_F(PrintcheckTest, TheOpenTablesButtonTurnsCyanOnlyWhileItsBillIsUnpaid) {
    orderentry::enterceipt& s = forms::loaded<orderentry::enterceipt>();
    const QColor before(1, 2, 3);
    struct Case {
        const char* caption;
        const char* paid;
        bool cyan;
    };
    // The caption must match the open table exactly, so "t1" doesn't count as "T1", while the paid
    // value may be "false" or "False".
    for (const Case& c :
         {Case{"T1", "false", true}, Case{"T1", "False", true}, Case{"T1", "true", false},
          Case{"t1", "false", false}, Case{"", "false", false}}) {
        QPalette p = s.Command1[5]->palette();
        // The colour is put back for each case, or the cyan of an earlier one would still be
        // there.
        p.setColor(QPalette::Button, before);
        s.Command1[5]->setPalette(p);
        s.Command1[5]->setText(c.caption);
        s.table->setText("T1");
        markpaid(c.paid);
        s.bill[0]->clearGrid();
        s.bill[0]->setRowsWithHeader(1);
        s.printcheck();
        EXPECT_EQ(s.Command1[5]->palette().color(QPalette::Button), c.cyan ? kCyan : before)
            << c.caption << " " << c.paid;
        // A bill with no lines colours nothing and leaves the heading current.
        EXPECT_EQ(s.bill[0]->currentRow(), -1);
        EXPECT_EQ(s.drcount->text(), "");
    }
}

}  // namespace
}  // namespace tillora
