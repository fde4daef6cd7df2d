// The screens of the start-up and the common screens on the display, at the display size the run
// is given (1024 x 768 and 1920 x 1080): inside the display, finger-sized, nothing overlapping.
#include <gtest/gtest.h>

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "common/dialogs/dialogs.h"
#include "common/forms/form.h"
#include "startup/reportform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

class CommonLayoutTest : public WorkstationTest {};

TEST_F(CommonLayoutTest, ReportsMenuFitsTheDisplayWithExitOnIt) {
    startup::reportform& menu = forms::loaded<startup::reportform>();
    menu.show();
    keepScreenshot("reportform");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(menu.window()->geometry(), forms::displayGeometry());
    const QRect exit(menu.Command4->mapTo(menu.window(), QPoint(0, 0)), menu.Command4->size());
    EXPECT_TRUE(menu.window()->rect().contains(exit));
}

// The reports menu on its table of controls.
class ReportformLayoutTest : public CommonLayoutTest {};

TEST_F(ReportformLayoutTest, EveryControlStandsAsItsTableSays) {
    startup::reportform& menu = forms::loaded<startup::reportform>();
    EXPECT_EQ(
        tableProblems(menu.window(), startup::reportform::controls()).join(" | ").toStdString(),
        "");
    EXPECT_EQ(
        tableProblems(menu.window(), startup::reportform::exitControls()).join(" | ").toStdString(),
        "");
}

TEST_F(CommonLayoutTest, MessageBoxIsFingerSizedAndCentredOverTheScreen) {
    startup::reportform& menu = forms::loaded<startup::reportform>();
    menu.show();
    const std::unique_ptr<QMessageBox> box =
        dialogs::messageWindow({QStringLiteral("Are you sure you want to leave?"),
                                dialogs::Icon::Question,
                                dialogs::Buttons::YesNo,
                                {}});
    box->show();
    keepScreenshot("messagebox", box.get());
    const QRect display = forms::displayGeometry();
    EXPECT_TRUE(display.contains(box->geometry()));
    EXPECT_LE((box->geometry().center() - display.center()).manhattanLength(), 4);
    const double fy = display.height() / 768.0;
    for (QPushButton* b : box->findChildren<QPushButton*>()) {
        EXPECT_GE(b->height(), int(48 * fy)) << b->text().toStdString();
        EXPECT_GE(b->width(), 48) << b->text().toStdString();
    }
    box->hide();
}

TEST_F(CommonLayoutTest, InputBoxIsFingerSized) {
    forms::loaded<startup::reportform>().show();
    const std::unique_ptr<QInputDialog> box =
        dialogs::inputWindow({QStringLiteral("Type the amount"), {}, {}});
    box->show();
    keepScreenshot("inputbox", box.get());
    EXPECT_TRUE(forms::displayGeometry().contains(box->geometry()));
    for (QPushButton* b : box->findChildren<QPushButton*>())
        EXPECT_GE(b->height(), int(48 * forms::displayGeometry().height() / 768.0));
    box->hide();
}

// A long prompt wraps inside the display, and every button of the box is on it.
TEST_F(CommonLayoutTest, LongPromptsWrapInsideTheDisplayWithTheirButtonsOnIt) {
    forms::loaded<startup::reportform>().show();
    const QString takeaway =
        "CREATING A TAKE AWAY/OUT ORDER\r" + QString(69, '-') +
        "\rPlease enter the Customer name and Phone Number\ror\rCustomers Loyalty ID\ror\r"
        "Customer Loyalty Phone Number only";
    const QString split =
        "A -Please enter a Name you wish to assign to this splitbill\r\rB- Leave this line blank "
        "and the current time will be assign to it as its name";
    const QString message = "ATTENTION " + QString("a long message of many words ").repeated(12);
    std::vector<std::unique_ptr<QDialog>> boxes;
    boxes.push_back(dialogs::inputWindow({takeaway, {}, {}}));
    boxes.push_back(dialogs::inputWindow({split, {}, {}}));
    boxes.push_back(dialogs::messageWindow(
        {message, dialogs::Icon::Information, dialogs::Buttons::OkCancel, {}}));
    const QRect display = forms::displayGeometry();
    const char* names[] = {"inputbox-takeaway", "inputbox-split", "messagebox-long"};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        QDialog& box = *boxes[i];
        box.show();
        keepScreenshot(names[i], &box);
        EXPECT_TRUE(display.contains(box.frameGeometry())) << names[i];
        for (QPushButton* b : box.findChildren<QPushButton*>())
            EXPECT_TRUE(display.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
                << names[i] << " " << b->text().toStdString();
        // The lines of the prompt are the lines of its text.
        for (QLabel* l : box.findChildren<QLabel*>())
            EXPECT_FALSE(l->text().contains('\r')) << names[i];
        box.hide();
    }
}

}  // namespace
}  // namespace tillora::test
