/*
 * Checks how the order screen fills its department buttons and their printers from the categories
 * and localprinters rows of the menu shown. Each test inserts its rows before it calls screen(),
 * because the first fill, for menu A, is over when that call returns. Later clicks on the menu
 * buttons fill the same screen again. The message boxes raised on the way collect in dialogs_,
 * where reasons() or boxes() picks them up.
 */
#include <QFile>
#include <QPixmap>

#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "orderentry/productform.h"
#include "support/colours.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using orderentry::enterceipt;

// The fixed text before and after the reason in a box. reasons() compares both and cuts them off
// by length, so they must match the screen's wording to the letter.
const QString kReason =
    QStringLiteral("Tillora was unable to complete the task due to the following reason:\r\r");
const QString kAdvice = QStringLiteral(
    "\r\rIf the Error persists go to SETUP AND PREFERENCES and select COMPACT AND REPAIR "
    "DATABASE- On the Host/Server machine only");
using test::kWhite;

class DepartmentsTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        shared().execute("UPDATE setup SET maname = 'Food', mbname = 'Bar', mcname = 'Kids'");
    }
    static QColor back(QWidget* w) { return orderentry::pad::backColor(w); }

    // A look holds seven values in the order of the columns from cPicture to printerfont; with the
    // four before them they fill the eleven placeholders, so another length would not fit. Without
    // a look, bold and italic are 0 and the other five are NULL.
    void department(const QString& menu, int index, const QString& name, const QString& type,
                    const QVariantList& look = {}) {
        QVariantList values{menu, index, name, type};
        values += look.isEmpty() ? QVariantList{QVariant(), QVariant(), QVariant(), QVariant(),
                                                0,          0,          QVariant()}
                                 : look;
        shared().execute(
            "INSERT INTO categories (catmenu, buttindex, catname, cattype, cPicture, ccolour, "
            "cfontname, cfontsize, cfontbold, cfontitalic, printerfont) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            values);
    }
    void printers(const QString& menu, const QString& name, const QVariant& first,
                  const QVariant& second) {
        shared().execute(
            "INSERT INTO localprinters (catmenu, category, printername, printer2) "
            "VALUES (?, ?, ?, ?)",
            {menu, name, first, second});
    }
    // The reasons of the fill's boxes, each box checked for its frame.
    QStringList reasons() {
        QStringList out;
        for (const auto& shown : dialogs_.take()) {
            EXPECT_EQ(shown.box.icon, dialogs::Icon::Critical);
            QString text = shown.box.text;
            EXPECT_TRUE(text.startsWith(kReason) && text.endsWith(kAdvice)) << text.toStdString();
            // A box without the frame has failed the check above, but the loop goes on and its
            // entry is then cut in the wrong places.
            out << text.mid(kReason.size(), text.size() - kReason.size() - kAdvice.size());
        }
        return out;
    }
};

// One screen goes through all three menus without being loaded again, so a look or a printer left
// behind by the previous menu would show up here.
TEST_F(DepartmentsTest, EachMenuFillsItsButtonsWithTheLookAndPrintersOfItsDepartments) {
    // Blue in the high byte: 0x8040FF is red 255, green 64, blue 128.
    department("A", 0, "Mains", "c", {"0", "8405247", "Times", "16", 1, 1, "14"});
    department("A", 4, "Wine", "w");
    department("B", 0, "Beer", "r");
    printers("A", "Mains", "kitchen", "kitchen2");
    printers("A", "Mains", "kitchen3", QVariant());  // the later row wins; no second keeps it
    printers("A", "Wine", "bar", "");
    printers("B", "Mains", "elsewhere", "elsewhere");  // another menu's department

    enterceipt& s = screen();
    EXPECT_EQ(s.globmenu->text(), "A");
    EXPECT_EQ(s.catbutt[0]->text(), "Mains");
    EXPECT_EQ(s.catbutt[0]->property("tag").toString(), "c");
    // 8405247 is 128 * 65536 + 64 * 256 + 255, which gives blue 128, green 64 and red 255.
    EXPECT_EQ(back(s.catbutt[0]), QColor(255, 64, 128));
    EXPECT_EQ(s.catbutt[0]->font().family(), "Times");
    EXPECT_EQ(s.catbutt[0]->font().pointSize(), 16);
    EXPECT_TRUE(s.catbutt[0]->font().bold());
    EXPECT_TRUE(s.catbutt[0]->font().italic());
    EXPECT_TRUE(s.catbutt[0]->icon().isNull());
    EXPECT_EQ(s.catbutt[4]->text(), "Wine");
    EXPECT_EQ(back(s.catbutt[4]), kWhite);
    EXPECT_EQ(s.catbutt[4]->font().family(), "Arial");
    EXPECT_EQ(s.catbutt[4]->font().pointSize(), 14);
    EXPECT_FALSE(s.catbutt[4]->font().bold());
    EXPECT_EQ(s.catbutt[1]->text(), "");
    EXPECT_EQ(back(s.catbutt[1]), kWhite);
    EXPECT_EQ(s.buttprinter[0], "kitchen3");
    EXPECT_EQ(s.buttprinter2[0], "kitchen2");
    EXPECT_EQ(s.buttprinterfont[0], "14");
    EXPECT_EQ(s.buttprinter[4], "bar");
    EXPECT_EQ(s.buttprinter2[4], "");
    EXPECT_EQ(s.buttprinterfont[4], "12");  // a department without its own ticket size

    // Menu B: its background, its departments, and no printer left over from menu A.
    s.Command12_Click();
    EXPECT_EQ(s.globmenu->text(), "B");
    EXPECT_TRUE(s.yellowback->isVisibleTo(s.window()));
    EXPECT_FALSE(s.greenback->isVisibleTo(s.window()));
    EXPECT_FALSE(s.blueback->isVisibleTo(s.window()));
    EXPECT_EQ(s.catbutt[0]->text(), "Beer");
    EXPECT_EQ(s.catbutt[0]->property("tag").toString(), "r");
    // Button 0 was coloured and set in Times for Mains; Beer has no look of its own, so the refill
    // must bring the defaults back.
    EXPECT_EQ(back(s.catbutt[0]), kWhite);
    EXPECT_EQ(s.catbutt[0]->font().family(), "Arial");
    EXPECT_EQ(s.catbutt[4]->text(), "");
    // These are the positions that had printers in menu A. Beer has no localprinters row, so even
    // its ticket size stays empty, whereas Wine, which has one, got 12.
    for (int n : {0, 4}) {
        EXPECT_EQ(s.buttprinter[n], "") << n;
        EXPECT_EQ(s.buttprinter2[n], "") << n;
        EXPECT_EQ(s.buttprinterfont[n], "") << n;
    }
    s.Command13_Click();
    EXPECT_TRUE(s.blueback->isVisibleTo(s.window()));
    for (const auto& b : s.catbutt) EXPECT_EQ(b->text(), "");
    EXPECT_TRUE(boxes().isEmpty());
}

// A step of the fill that fails shows a box, and the steps and departments after it still run. The
// expected reasons follow the order of the inserts.
TEST_F(DepartmentsTest, PicturesAndValuesThatCannotBeUsedAreToldAndTheFillGoesOn) {
    const QString picture = dir_.path() + "/mains.png";
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    ASSERT_TRUE(pixmap.save(picture));
    const QString notPicture = dir_.path() + "/notes.png";
    QFile notes(notPicture);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    notes.close();

    department("A", 0, "Mains", "c", {picture, QVariant(), QVariant(), QVariant(), 0, 0, {}});
    department("A", 1, "Gone", "c",
               {dir_.path() + "/gone.png", QVariant(), QVariant(), QVariant(), 0, 0, {}});
    department("A", 2, "Notes", "c", {notPicture, "blue", QVariant(), "big", 0, 0, {}});
    // A button that does not exist: each of its steps is told; position 21 has printers only.
    department("A", 25, "Far", "c", {QVariant(), "255", QVariant(), QVariant(), 0, 0, {}});
    department("A", 21, "Edge", "d");
    printers("A", "Far", "kitchen", "");
    printers("A", "Edge", "bar", "");

    enterceipt& s = screen();
    // Notes gives the first three: its picture, the colour "blue" and the size "big". Far gives
    // four, the last for its printers, and Edge two. Gone gives none, as a missing picture file is
    // passed over in silence.
    EXPECT_EQ(reasons(),
              QStringList({"Invalid picture", "Type mismatch", "Type mismatch",
                           "Control array element '25' doesn't exist",
                           "Control array element '25' doesn't exist",
                           "Control array element '25' doesn't exist", "Subscript out of range",
                           "Control array element '21' doesn't exist",
                           "Control array element '21' doesn't exist"}));
    EXPECT_FALSE(s.catbutt[0]->icon().isNull());
    EXPECT_TRUE(s.catbutt[1]->icon().isNull());
    EXPECT_EQ(s.catbutt[1]->text(), "Gone");
    EXPECT_TRUE(s.catbutt[2]->icon().isNull());
    EXPECT_EQ(s.catbutt[2]->text(), "Notes");
    EXPECT_EQ(back(s.catbutt[2]), kWhite);
    // The printer array reaches position 21 although the buttons do not, so Edge's printer is
    // stored; position 25 is beyond the array too, hence the subscript message.
    EXPECT_EQ(s.buttprinter[21], "bar");

    // The next fill starts from blank buttons.
    shared().execute("DELETE FROM categories");
    s.Command11_Click();
    EXPECT_TRUE(s.catbutt[0]->icon().isNull());
    EXPECT_EQ(s.catbutt[0]->text(), "");
    // Edge's localprinters row is still in the database, but without its department the refill
    // leaves the slot empty.
    EXPECT_EQ(s.buttprinter[21], "");
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora
