/*
 * Drives the reports menu as a user would and checks which screens end up visible, in what order,
 * and which one is active. The forms come from forms::instance, so a test and the code behind a
 * button work on the same objects, and state left in a form carries over between steps. Tests show
 * the menu first, click a button or call its handler, then read the list of visible forms, which
 * runs from the bottom of the stack to the top.
 */
#include <QGroupBox>
#include <QLabel>

#include "common/forms/form.h"
#include "staff/staffscreens.h"
#include "staff/staffshiftsales.h"
#include "startup/reportform.h"
#include "startup/splash.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using startup::reportform;

class ReportformTest : public test::WorkstationTest {
  protected:
    static reportform& menu() { return forms::instance<reportform>(); }

    static QStringList visibleNames() {
        QStringList names;
        for (forms::Form* f : forms::visibleForms()) names << f->name();
        return names;
    }
};

TEST_F(ReportformTest, EachButtonShowsItsScreenOverTheMenu) {
    // The lambdas capture nothing, so they convert to plain function pointers, and the button is
    // looked up only when the loop calls them, after the menu is shown. Captions are compared
    // exactly, including their double and trailing spaces.
    struct Case {
        QPushButton* (*button)(reportform&);
        QString caption, screen;
    } cases[] = {
        {[](reportform& f) { return f.Command1.data(); }, "End of Service Till count history",
         "zreadtrace"},
        {[](reportform& f) { return f.Command2[0].data(); }, "Vendor/Supplier", "vendcardform"},
        {[](reportform& f) { return f.Command2[1].data(); }, "Customers", "custform"},
        {[](reportform& f) { return f.Command2[2].data(); }, "Cash Expenses", "expensejournal"},
        {[](reportform& f) { return f.Command2[3].data(); },
         "Employee Performance Sales History  (Month,Year)", "staffsalesform"},
        {[](reportform& f) { return f.Command2[4].data(); }, "Menu Items Sales by Month and Year",
         "stockperform"},
        {[](reportform& f) { return f.Command2[5].data(); }, "Current Employee  Hours",
         "clockform"},
        {[](reportform& f) { return f.Command2[7].data(); }, "Inventory of Ingridients",
         "inventoryform"},
        {[](reportform& f) { return f.Command2[8].data(); }, "Sales Recorded", "savedbills"},
        {[](reportform& f) { return f.Command3.data(); }, "Profit and Loss", "profitform"},
        {[](reportform& f) { return f.Command5.data(); }, "TAX collected from Sales ",
         "taxjournalform"},
        {[](reportform& f) { return f.Command6.data(); }, "Cash Drawer Log", "drawlogform"},
        {[](reportform& f) { return f.Command7.data(); }, "Staff Details", "staffform"},
        {[](reportform& f) { return f.Command8.data(); }, "Past Employee Hours History Log",
         "staffhourshist"},
        {[](reportform& f) { return f.Command9.data(); }, "Ingrediant(Stock)  Sales", "ingrediant"},
        {[](reportform& f) { return f.Command10.data(); }, "Employee Shifts Sales History ",
         "staffshifthistory"},
        {[](reportform& f) { return f.Command11.data(); }, "Expenses Entry Form", "expenseentry"},
        {[](reportform& f) { return f.Command12.data(); }, "Menu Item Sales by Date", "stockvalue"},
        {[](reportform& f) { return f.Command13.data(); }, "Employee Sales for Current Shift",
         "staffshiftsales"},
    };
    menu().show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.toStdString());
        QPushButton* button = c.button(menu());
        // Stops the test here on a null button, since the next lines dereference it.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), c.caption);

        button->click();

        // The screen is the active one, with the menu loaded and visible just beneath it.
        EXPECT_EQ(visibleNames(), QStringList({"reportform", c.screen}));
        ASSERT_NE(forms::activeForm(), nullptr);
        EXPECT_TRUE(forms::activeForm()->isVisible());
        EXPECT_TRUE(menu().isLoaded());
        // Leaves the menu alone on the stack again; otherwise the next case would find three names
        // in the list instead of two.
        forms::activeForm()->unload();
        EXPECT_TRUE(menu().isActive());
    }
}

TEST_F(ReportformTest, ThereIsNoButtonSix) {
    menu().show();
    // The button array has a hole at index 6, which is why the table of cases goes from 5 to 7.
    // With no button to click, the handler is called directly and must open nothing.
    EXPECT_EQ(menu().Command2[6], nullptr);
    menu().Command2_Click(6);
    EXPECT_EQ(visibleNames(), QStringList({"reportform"}));
}

TEST_F(ReportformTest, HeadingsAndNote) {
    menu().show();
    QStringList headings;
    for (QGroupBox* box : menu().window()->findChildren<QGroupBox*>()) headings << box->title();
    // Both lists are sorted, so the order in which the boxes were created does not matter, but an
    // extra, missing or reworded heading still fails.
    headings.sort();
    QStringList expected = {"Menu Items and Ingrediants ",
                            "Staff/Employees",
                            "Tax",
                            "Cash Flow",
                            "Cash Drawer/Till",
                            "Customers/Loyalty and Vendors/ Suppliers",
                            "Transaction Journals"};
    expected.sort();
    EXPECT_EQ(headings, expected);

    QStringList labels;
    for (QLabel* label : menu().window()->findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(
        labels.contains("To View Reports correctly you are required to assign an A4 "
                        "office printer in Setup and Preferences"));
    EXPECT_EQ(menu().Command4->text(), "EXIT");
}

TEST_F(ReportformTest, ShiftSalesOffersTheStaffPicker) {
    auto& report = forms::instance<staff::staffshiftsales>();
    // The flag lives on the shared form and survives from one use to the next, so the menu has to
    // set it itself before showing the report.
    report.fromform = false;  // as the start screen's shift report leaves it
    menu().show();
    menu().Command13->click();
    EXPECT_TRUE(report.fromform);
    EXPECT_TRUE(report.isActive());
}

TEST_F(ReportformTest, ExitReturnsToAFreshlyLoadedStartScreen) {
    auto& start = forms::instance<startup::splash>();
    // The start screen's "report" action unloads it behind the menu.
    start.show();
    menu().show();
    start.unload();
    // Counting starts after the first show above, so only the reload caused by EXIT is counted.
    int loads = 0;
    bool menuGoneFirst = false;
    QObject::connect(&start, &forms::Form::loadedStep, [&] {
        ++loads;
        // Sampled while the start screen is loading: it turns true only if the menu was unloaded
        // before that moment, and stays false if no load happens.
        menuGoneFirst = !menu().isLoaded();
    });

    menu().Command4->click();

    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(menuGoneFirst);
    EXPECT_FALSE(menu().isLoaded());
    EXPECT_TRUE(start.isActive());
    EXPECT_EQ(visibleNames(), QStringList({"splash"}));
}

}  // namespace
}  // namespace tillora
