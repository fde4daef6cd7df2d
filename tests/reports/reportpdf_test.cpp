// A report's PDF file: the pages its layout decides, on A4 in the report's orientation, with the
// headings and every cell as text on its page, whatever letters the business's data holds.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "reports/report.h"
#include "support/pdftext.h"
#include "support/workstation.h"

namespace tillora {
namespace {

class ReportPdfTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        shared().execute("UPDATE setup SET header1 = 'CAFE ROMA'");
        shared().execute("CREATE TABLE dishes (course TEXT, name TEXT, price REAL)");
        d_.file = "dishes.rpt";
        d_.title = "Dishes";
        // The rowid serves as the line number, so rows come out in the order the tests insert
        // them. The tests insert the dishes of one course together, which keeps each group whole
        // under this order.
        d_.query = "SELECT rowid AS line, course, name, price FROM dishes";
        d_.order = "line";
        d_.groupField = "course";
        d_.groupLabel = "Course ";
        d_.columns = {{"Dish", "name", reports::Column::Kind::Text, 30},
                      {"Price", "price", reports::Column::Kind::Money, 10, true}};
    }
    void dish(const QString& course, const QString& name, double price) {
        shared().execute("INSERT INTO dishes (course, name, price) VALUES (?, ?, ?)",
                         {course, name, price});
    }
    // The page sizes the file gives its pages, in points.
    static QList<QSizeF> mediaBoxes(const QByteArray& pdf) {
        // The bytes are read as Latin-1, one character for each, so compressed streams between the
        // page objects do not upset the search. Only boxes whose lower left corner is 0 0 match.
        static const QRegularExpression box(
            R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
        QList<QSizeF> sizes;
        for (const QRegularExpressionMatch& m : box.globalMatch(QString::fromLatin1(pdf)))
            sizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
        return sizes;
    }
    reports::Definition d_;
};

TEST_F(ReportPdfTest, ThePagesAreThoseOfTheLayoutOnA4WithTheHeadingsAndEachRowOnItsPage) {
    dish("Mains",
         "Lasagne al forno with a side of seasonal vegetables, a green salad with a lemon "
         "dressing, garlic bread and a glass of house wine, then bread and butter",
         21.5);
    shared().execute("BEGIN");
    // Dishes 1 to 79 join the long one under Mains and 80 to 149 make Desserts, giving 80 and 70
    // rows. Each price equals its dish's number, so name and price together identify one row.
    for (int i = 1; i < 150; ++i) dish(i < 80 ? "Mains" : "Desserts", QString("Dish %1").arg(i), i);
    shared().execute("COMMIT");
    // A4 is 210 by 297 mm, or about 595.3 by 841.9 points, hence the tolerance of one point below.
    const struct {
        const char* what;
        QPageLayout::Orientation orientation;
        QSizeF points;
    } cases[] = {
        {"portrait", QPageLayout::Portrait, {595, 842}},
        {"landscape", QPageLayout::Landscape, {842, 595}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        d_.orientation = c.orientation;
        const reports::Laid laid = reports::read(d_, shared(), reports::Selection::all());
        // The expected page count and row positions come from the same layout that is turned into
        // the PDF, so no number of rows a page is fixed here for either orientation.
        const reports::Pages pages = reports::paginate(laid);
        ASSERT_GE(pages.count, 2);
        const QByteArray pdf = reports::pdf(laid);
        // The pages' contents are deflated: no text of theirs stands in the file as it is.
        EXPECT_FALSE(pdf.contains("Dish 1"));
        const QStringList text = test::pdfPages(pdf);
        ASSERT_EQ(text.size(), pages.count);
        const QList<QSizeF> boxes = mediaBoxes(pdf);
        ASSERT_EQ(boxes.size(), pages.count);
        for (const QSizeF& b : boxes) {
            EXPECT_NEAR(b.width(), c.points.width(), 1);
            EXPECT_NEAR(b.height(), c.points.height(), 1);
        }
        for (int p = 0; p < pages.count; ++p) {
            SCOPED_TRACE(p + 1);
            for (const QString& expected :
                 {QString("CAFE ROMA"), QString("Dishes"), QString("Dish"), QString("Price"),
                  QString("Page %1 of %2").arg(p + 1).arg(pages.count)})
                EXPECT_TRUE(text[p].contains(expected)) << expected.toStdString();
        }
        // The last dish of each page on that page alone, its price on its line.
        for (int p = 0; p < pages.count; ++p) {
            // r starts one past the page's last row, capped for a short last page, and steps back
            // over headings and totals to a dish. With 40 rows a page, page 0 starts at 40 and
            // looks at row 39 first. Each page must hold a dish, or r would slip back onto the
            // page before.
            qsizetype r = std::min<qsizetype>(laid.rows.size(), (p + 1) * pages.rowsPerPage);
            while (laid.rows[--r].kind != reports::Laid::Row::Kind::Detail) {
            }
            // Name and price are matched together with only white space between, so Dish 14 cannot
            // be found in the line of Dish 140.
            const QRegularExpression line(QRegularExpression::escape(laid.rows[r].cells[0]) +
                                          R"(\s+)" +
                                          QRegularExpression::escape(laid.rows[r].cells[1]));
            for (int q = 0; q < pages.count; ++q)
                EXPECT_EQ(line.match(text[q]).hasMatch(), q == p)
                    << "row " << r << " on page " << q + 1 << "\n"
                    << text[q].toStdString();
        }
        EXPECT_TRUE(text.last().contains("Grand total"));
        EXPECT_TRUE(text.last().contains(laid.rows.last().cells[1]));
        // A dish too long for its column is cut short with an ellipsis.
        EXPECT_TRUE(text[0].contains("Lasagne al forno"));
        // These words end the long name and stand nowhere else in it, as the garlic bread is
        // followed by a glass.
        EXPECT_FALSE(text[0].contains("bread and butter"));
        EXPECT_TRUE(text[0].contains(QString::fromUtf8("…")));
    }
}

TEST_F(ReportPdfTest, LettersBeyondTheStandardFontsAreTextInTheFile) {
    const QStringList names = {QString::fromUtf8("Crème brûlée"), QString::fromUtf8("Café € 5"),
                               QString::fromUtf8("Ωμέγα σαλάτα"), QString::fromUtf8("Ærøskøbing")};
    // Four dishes at 4.50 under one course make the 18.00 looked for below.
    for (const QString& name : names) dish(QString::fromUtf8("Γλυκά"), name, 4.5);
    dish(QString::fromUtf8("日本"), QString::fromUtf8("抹茶"), 6);
    const reports::Laid laid = reports::read(d_, shared(), reports::Selection::all());
    const QString text = test::pdfText(reports::pdf(laid));
    // The group headings are bold: their letters come from the bold font.
    for (const QString& expected :
         names + QStringList{QString::fromUtf8("Course Γλυκά"),
                             QString::fromUtf8("Total Course Γλυκά"),
                             QString::fromUtf8("Course 日本"), QString::fromUtf8("抹茶"), "18.00"})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
}

// Round brackets delimit a PDF string and the backslash escapes within it, so unbalanced ones such
// as )( would break the string or lose letters if written as they are.
TEST_F(ReportPdfTest, BracketsAndBackslashesInATextReadBackAsTheyStand) {
    const QStringList names = {"Soup (of the day)", "Half \\ half", ")(", "Pie (", "a\\(b)"};
    for (const QString& name : names) dish("Mains", name, 7.25);
    const QString text =
        test::pdfText(reports::pdf(reports::read(d_, shared(), reports::Selection::all())));
    // The pattern takes the whole line, from its start to the price, so a stray backslash before
    // or inside the name fails where a plain search for part of it might pass.
    for (const QString& name : names)
        EXPECT_TRUE(text.contains(
            QRegularExpression("\\n\\s*" + QRegularExpression::escape(name) + "\\s+7\\.25\\n")))
            << name.toStdString() << "\n"
            << text.toStdString();
}

}  // namespace
}  // namespace tillora
