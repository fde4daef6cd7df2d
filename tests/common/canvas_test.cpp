/*
 * Checks the fonts of controls on a window that is laid out in design units and scaled with its
 * size. A control keeps a design font, which designFont gives back, and shows it enlarged or
 * reduced by the window's factor. The tests call relayout after each resize, before they read the
 * fonts. Two further tests look at the installed font face and at the size of tick boxes.
 */
#include "common/forms/canvas.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <memory>

#include "common/forms/fonts.h"

namespace tillora {
namespace {

// A canvas window twice its design size: every font shows at twice its design points.
class CanvasFontTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        // The design size of 1500 units comes to 100 pixels, so at 200 pixels the factor is 2 and
        // the 10-point font shows at 20.
        forms::makeCanvas(window.get(), {1500, 1500});
        window->resize(200, 200);
        button = new QPushButton(QStringLiteral("Soup"), window.get());
        forms::place(button, {150, 150, 750, 750});
        forms::setDesignFont(button, QStringLiteral("Arial"), 10);
        forms::relayout(window.get());
    }

    std::unique_ptr<QWidget> window;
    // Belongs to the window as its Qt child and is deleted with it; a test must not delete it.
    QPushButton* button = nullptr;
};

TEST_F(CanvasFontTest, AFontSetAtRunTimeIsADesignFontScaledWithTheWindow) {
    ASSERT_DOUBLE_EQ(button->font().pointSizeF(), 20);
    QFont f = button->font();
    f.setFamily(QStringLiteral("Times"));
    f.setPointSize(14);
    // The size set here counts as design points although the font was read at its shown size: 14
    // shows at 28, and at 14 once the window is back to 100 pixels.
    button->setFont(f);
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 28);
    EXPECT_EQ(button->font().family(), "Times");
    EXPECT_DOUBLE_EQ(forms::designFont(button).pointSizeF(), 14);
    // It follows the window as the design font always did.
    window->resize(100, 100);
    forms::relayout(window.get());
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 14);
    EXPECT_EQ(button->font().family(), "Times");
}

TEST_F(CanvasFontTest, AFontChangedInStyleOnlyKeepsItsDesignSize) {
    struct Case {
        const char* what;
        void (*change)(QFont&);
    };
    const Case cases[] = {
        {"bold", [](QFont& f) { f.setBold(true); }},
        {"underline", [](QFont& f) { f.setUnderline(true); }},
        {"italic", [](QFont& f) { f.setItalic(true); }},
    };
    for (const Case& c : cases) {
        // Starts each case from the plain font, so that the style of the case before does not
        // carry over.
        forms::setDesignFont(button, QStringLiteral("Arial"), 10);
        // This copy carries the shown 20 points. Setting it back with only its style changed must
        // not make 20 the design size, which would then show at 40.
        QFont f = button->font();
        c.change(f);
        button->setFont(f);
        EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 20) << c.what;
        EXPECT_DOUBLE_EQ(forms::designFont(button).pointSizeF(), 10) << c.what;
    }
}

// What Qt makes inside a control, under the program's style sheet, writes at the control's size.
TEST_F(CanvasFontTest, ADropDownsTypingLineAndAListsHeadingsWriteAtTheirControlsSize) {
    auto* box = new QComboBox(window.get());
    // Only an editable combo box has a line edit; otherwise lineEdit() below would give null.
    box->setEditable(true);
    box->addItem(QStringLiteral("kitchen"));
    forms::place(box, {150, 0, 750, 150});
    forms::setDesignFont(box, QStringLiteral("Arial"), 10);
    auto* list = new QTableWidget(2, 2, window.get());
    forms::place(list, {150, 900, 750, 450});
    forms::setDesignFont(list, QStringLiteral("Arial"), 9);
    // Showing the window polishes its controls, and a style sheet can change their fonts then, so
    // the sizes are read after it.
    window->show();
    forms::relayout(window.get());
    EXPECT_DOUBLE_EQ(box->lineEdit()->font().pointSizeF(), 20);
    EXPECT_DOUBLE_EQ(list->horizontalHeader()->font().pointSizeF(), 18);
    EXPECT_DOUBLE_EQ(list->verticalHeader()->font().pointSizeF(), 18);
}

// The rows a drop-down opens are written as its box is, whatever size the window gives the box;
// a list given a design font of its own keeps it.
TEST_F(CanvasFontTest, ADropDownsRowsWriteAtItsBoxsSizeAsTheWindowScalesIt) {
    auto* box = new QComboBox(window.get());
    box->addItems({QStringLiteral("kitchen"), QStringLiteral("bar")});
    forms::place(box, {150, 0, 750, 150});
    forms::setDesignFont(box, QStringLiteral("Arial"), 10);
    auto* own = new QComboBox(window.get());
    own->addItem(QStringLiteral("kg"));
    forms::place(own, {150, 300, 750, 150});
    forms::setDesignFont(own, QStringLiteral("Arial"), 10);
    // This list is left out of the scaling: it stays at 12 points at all three window sizes, while
    // the other box's list goes from 20 to 10 to 30.
    forms::setDesignFont(own->view(), QStringLiteral("Arial"), 12);
    window->show();
    struct Case {
        QSize window;
        double rows;  // the points the box's rows are written in
    } cases[] = {{{200, 200}, 20}, {{100, 100}, 10}, {{300, 300}, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.width());
        window->resize(c.window);
        forms::relayout(window.get());
        EXPECT_DOUBLE_EQ(box->font().pointSizeF(), c.rows);
        EXPECT_DOUBLE_EQ(box->view()->font().pointSizeF(), c.rows);
        EXPECT_DOUBLE_EQ(own->view()->font().pointSizeF(), 12);
    }
}

// A tick box's tick is a target a finger finds.
TEST(FaceTest, TheFaceIsDrawnWhereInstalledElseInItsFirstInstalledStandIn) {
    // Comes before the families are listed, so that the list takes in whatever this call installs.
    forms::installFaces();
    const QStringList installed = QFontDatabase::families();
    QStringList wanted = {forms::face()};
    wanted += forms::faceFallbacks();
    const auto drawn = std::find_if(wanted.begin(), wanted.end(), [&](const QString& family) {
        return installed.contains(family, Qt::CaseInsensitive);
    });
    if (drawn == wanted.end()) GTEST_SKIP() << "neither the face nor a stand-in is installed";
    // QFontInfo tells which family is really used, where the QFont itself would only repeat the
    // one asked for.
    for (const forms::Font& font : {forms::pt(10), forms::bold(14), forms::italic(8, true)})
        EXPECT_EQ(QFontInfo(forms::programFont(font)).family().toLower(), drawn->toLower());
}

TEST(StyleTest, TickBoxesHaveTicksAFingerFinds) {
    QCheckBox tick(QStringLiteral("Bar"));
    QRadioButton option(QStringLiteral("Kitchen"));
    // These widgets are never shown, so they are polished by hand; the style's measures are then
    // the ones used on screen.
    tick.ensurePolished();
    option.ensurePolished();
    const int finger = forms::pixelsDown(600);
    EXPECT_GE(tick.style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, &tick), finger);
    EXPECT_GE(option.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, &option),
              finger);
}

// A font sized in pixels has no point size, so the pixel size is read instead: 12 is set and, at
// factor 2, 24 is shown.
TEST_F(CanvasFontTest, APixelSizedFontIsScaledToo) {
    QFont f = button->font();
    f.setPixelSize(12);
    button->setFont(f);
    EXPECT_EQ(button->font().pixelSize(), 24);
}

}  // namespace
}  // namespace tillora
