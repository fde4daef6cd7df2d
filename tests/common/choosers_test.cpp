// The file, colour and font dialogs: the system's filter text, the double the screens' tests
// use, and the dialogs themselves on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "common/dialogs/dialogdouble.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/canvas.h"
#include "support/fixture.h"

namespace tillora {
namespace {

// The system text is a row of name and pattern pairs parted by bars. Each pair becomes one Qt
// filter with its patterns in brackets, semicolons turn into spaces, and filters are joined by two
// semicolons. "*.*" becomes "*", and a closing bar adds no further filter.
TEST(FileFilterTest, SystemFilterTextBecomesQtFilterLines) {
    struct Case {
        const char* system;
        const char* qt;
    } cases[] = {
        {"Picture format (*.bmp, *.gif)|*.bmp;*.gif|",
         "Picture format (*.bmp, *.gif) (*.bmp *.gif)"},
        {"Pictures|*.bmp;*.gif", "Pictures (*.bmp *.gif)"},
        {"Text|*.txt|All|*.*|", "Text (*.txt);;All (*.*)"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(dialogs::fileFilter(c.system), c.qt) << c.system;
}

TEST(ChooserDoubleTest, AnswersFromItsQueuesAndTellsAChooserNobodyExpected) {
    dialogs::DialogDouble dialogs;
    QStringList unexpected;
    // Collects the complaints in a list, so that their wording can be checked at the end.
    dialogs.onUnexpected = [&](const QString& what) { unexpected << what; };

    dialogs.chooseFile(QStringLiteral("/pictures/mains.gif"));
    // A queued nullopt is a planned cancel. It gives the caller the same result as an empty queue,
    // but raises no complaint.
    dialogs.chooseFile(std::nullopt);
    dialogs.chooseColour(QColor(0, 255, 0));
    dialogs.chooseFont(QFont(QStringLiteral("Times"), 16));
    EXPECT_TRUE(dialogs.pendingAnswers());

    // The file answers are used up in the order they were queued: first the path, then the cancel.
    EXPECT_EQ(dialogs::chooseFile("Pictures|*.gif|"), QStringLiteral("/pictures/mains.gif"));
    EXPECT_EQ(dialogs::chooseFile("Pictures|*.gif|"), std::nullopt);
    EXPECT_EQ(dialogs::chooseColour(Qt::white), QColor(0, 255, 0));
    // Holds the colour the caller passed in as the starting choice, not the one given back;
    // lastFont does the same for fonts.
    EXPECT_EQ(dialogs.lastColour(), QColor(Qt::white));
    EXPECT_EQ(dialogs::chooseFont(QFont(QStringLiteral("Arial"), 10))->family(), "Times");
    EXPECT_EQ(dialogs.lastFont().family(), "Arial");
    EXPECT_FALSE(dialogs.pendingAnswers());
    EXPECT_TRUE(unexpected.isEmpty());

    // Nothing queued: the chooser counts as cancelled, and the test hears of it.
    EXPECT_EQ(dialogs::chooseColour(Qt::white), std::nullopt);
    EXPECT_EQ(unexpected, QStringList{"unanswered chooser: colour"});
    // The log has one entry for each call in order, the cancelled and the unanswered ones
    // included; a file entry also carries its filter text.
    EXPECT_EQ(dialogs.choosers(), QStringList({"file Pictures|*.gif|", "file Pictures|*.gif|",
                                               "colour", "font", "colour"}));
    // The boxes stay the boxes: no chooser is among them.
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The dialogs on screen: each is touch-sized inside the display, gives what the user chose and
// nothing when cancelled.
class ScreenChooserTest : public ::testing::Test {
  protected:
    // Runs `answer` on the dialog of type D as soon as it is up.
    template <class D>
    static void whenUp(std::function<void(D*)> answer) {
        // A chooser call returns only when its dialog closes, so the answer is queued beforehand
        // and runs inside the dialog's event loop. Call whenUp just before the chooser. The answer
        // is captured by copy, because whenUp has returned by the time it runs.
        QTimer::singleShot(0, [answer] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<D*>(w); d && d->isVisible()) {
                    EXPECT_TRUE(forms::displayGeometry().contains(d->frameGeometry()));
                    answer(d);
                    // Only the first visible dialog of the type is answered, and the return skips
                    // the failure below.
                    return;
                }
            ADD_FAILURE() << "no dialog up";
        });
    }
};

TEST_F(ScreenChooserTest, ColourDialogGivesTheChosenColourOrNothing) {
    whenUp<QColorDialog>([](QColorDialog* d) {
        d->setCurrentColor(QColor(255, 255, 0));
        d->accept();
    });
    EXPECT_EQ(dialogs::chooseColour(Qt::white), QColor(255, 255, 0));
    whenUp<QColorDialog>([](QColorDialog* d) { d->reject(); });
    EXPECT_EQ(dialogs::chooseColour(Qt::white), std::nullopt);
}

TEST_F(ScreenChooserTest, FontDialogGivesTheChosenFontOrNothing) {
    whenUp<QFontDialog>([](QFontDialog* d) {
        QFont f = d->currentFont();
        f.setPointSize(20);
        d->setCurrentFont(f);
        d->accept();
    });
    const std::optional<QFont> chosen = dialogs::chooseFont(QFont(QStringLiteral("Arial"), 12));
    // Stops the test on an empty result, which the next line would otherwise dereference.
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->pointSize(), 20);
    whenUp<QFontDialog>([](QFontDialog* d) { d->reject(); });
    EXPECT_EQ(dialogs::chooseFont(QFont()), std::nullopt);
}

TEST_F(ScreenChooserTest, FileDialogOffersTheFilterAndGivesThePathChosen) {
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("mains.gif"));
    QFile file(picture);
    // Opening for writing creates the file, so the dialog has something to select; its contents
    // play no part.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    whenUp<QFileDialog>([picture](QFileDialog* d) {
        EXPECT_EQ(d->nameFilters(), QStringList{"Picture format (*.bmp, *.gif) (*.bmp *.gif)"});
        d->selectFile(picture);
        // QFileDialog declares accept() protected, so it is called through QDialog, where it is
        // public. The call is virtual and still runs the file dialog's own version.
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_EQ(dialogs::chooseFile("Picture format (*.bmp, *.gif)|*.bmp;*.gif|"), picture);
    whenUp<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(dialogs::chooseFile("Picture format (*.bmp, *.gif)|*.bmp;*.gif|"), std::nullopt);
}

}  // namespace
}  // namespace tillora
