/*
 * Lays out the reports menu and links each button to the screen it opens. The note and EXIT come
 * from control tables, while the groups between them are placed in code from a column, a top and a
 * button count. Most buttons have a member and a handler of their own; the rest share the Command2
 * array and are told apart by index, which must agree between createControls and Command2_Click.
 * Handlers go through open, which leaves the menu loaded, except EXIT, which unloads it and shows
 * the start screen.
 */
#include "startup/reportform.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "customers/custform.h"
#include "reports/journalscreens.h"
#include "staff/clockform.h"
#include "staff/staffscreens.h"
#include "staff/staffshiftsales.h"
#include "startup/splash.h"
#include "stock/stockscreens.h"

namespace tillora::startup {

reportform::reportform() : forms::Form(QStringLiteral("reportform")) {}

namespace {

// The menu's canvas: three columns of headed groups, a finger-sized button a row.
constexpr int kColumnLeft[] = {240, 5280, 10320};
// Columns lie 5040 apart, which leaves a gap of 240 between them. The last one ends at 10320 +
// 4800 = 15120, level with the right edge of the note.
constexpr int kColumnWidth = 4800;
constexpr int kHeading = 420;  // a group's title
constexpr int kRow = 960;      // a button and the gap below it
constexpr int kButtonHigh = 840;

// The height follows from the button count: four buttons give 420 + 4 * 960 = 4260, so a group at
// top 1080 ends at 5340. Tops are given by hand, so adding a button means moving the groups below
// it in that column.
QGroupBox* group(QWidget* w, const QString& title, int column, int top, int buttons) {
    auto* box = new QGroupBox(title, w);
    forms::place(box, {kColumnLeft[column], top, kColumnWidth, kHeading + buttons * kRow});
    // A long title is written smaller rather than cut.
    QFont font = forms::programFont(forms::bold(12));
    // The font is measured in pixels, so the width is converted first, and 16 pixels are kept back
    // from the title.
    const int room = kColumnWidth / forms::kTwipsPerPixel - 16;
    // Shrinks by half a point at a time and stops at 8 points, even if the title is still too wide
    // there.
    while (font.pointSizeF() > 8 && QFontMetrics(font).horizontalAdvance(title) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    forms::setDesignFont(box, font);
    return box;
}

// The row-th button of a group.
QPushButton* groupButton(QGroupBox* box, int row, const QString& caption, const QString& name) {
    // The box is the parent, so positions count from the group's own corner: row 2 starts at 420 +
    // 2 * 960 = 2340, whatever the group's top. The box also owns the button and deletes it.
    auto* button = new forms::WrapButton(caption, box);
    button->setObjectName(name);
    forms::place(button, {120, kHeading + row * kRow, kColumnWidth - 240, kButtonHigh});
    forms::setDesignFont(button, forms::pt(11));
    return button;
}

// The screen to show is chosen by type alone, so a handler that needs to set something on it first
// must do so through forms::instance, as Command13_Click does.
template <class T>
void open() {
    forms::instance<T>().show();
}
}  // namespace

// The controls the tables make: the note across the top, and EXIT after the groups. The
// groups and their buttons are made between them in code: the buttons lie in groups that have
// no name to be found by, a long title is written smaller, and the Command2 buttons share that
// one name.
forms::Table reportform::controls() {
    // The note has neither name nor slot, as nothing refers to it after it is made.
    static constexpr forms::Control kControls[] = {
        {.kind = forms::Kind::Label,
         .rect = {240, 240, 14880, 600},
         .caption = "To View Reports correctly you are required to assign an A4 office printer in "
                    "Setup and Preferences",
         .font = forms::pt(12),
         .flags = forms::Wrap,
         .align = Qt::AlignCenter},
    };
    return kControls;
}

forms::Table reportform::exitControls() {
    static constexpr forms::Control kControls[] = {
        {.kind = forms::Kind::Button,
         .name = "Command4",
         .rect = {kColumnLeft[2], 9960, kColumnWidth, 1080},
         .caption = "EXIT",
         .font = forms::bold(14),
         .slot = forms::slot<&reportform::Command4>},
    };
    return kControls;
}

// The creation order also gives Qt's default tab order: group by group down each column, with EXIT
// last. The connections come at the end because they need every button member filled, Command4
// included, which the exit table sets.
void reportform::createControls(QWidget* w) {
    forms::build(w, controls(), *this);

    const auto button = [](QGroupBox* box, int row, const QString& caption, const char* name) {
        return groupButton(box, row, caption, QString::fromLatin1(name));
    };
    // Here index is the place in Command2 and row the place in the group, and the two are
    // unrelated: the first button of the first group is row 0 but index 4. The index is not
    // checked, so it must stay within 0 to 8.
    const auto element = [this](QGroupBox* box, int row, const QString& caption, int index) {
        Command2[index] = groupButton(box, row, caption, QStringLiteral("Command2"));
    };

    // The last argument must equal the number of rows filled below, here rows 0 to 3, or the frame
    // will be too short or too tall for its buttons.
    QGroupBox* items = group(w, QStringLiteral("Menu Items and Ingrediants "), 0, 1080, 4);
    element(items, 0, QStringLiteral("Menu Items Sales by Month and Year"), 4);
    Command12 = button(items, 1, QStringLiteral("Menu Item Sales by Date"), "Command12");
    Command9 = button(items, 2, QStringLiteral("Ingrediant(Stock)  Sales"), "Command9");
    element(items, 3, QStringLiteral("Inventory of Ingridients"), 7);

    QGroupBox* till = group(w, QStringLiteral("Cash Drawer/Till"), 0, 5520, 2);
    Command6 = button(till, 0, QStringLiteral("Cash Drawer Log"), "Command6");
    Command1 = button(till, 1, QStringLiteral("End of Service Till count history"), "Command1");

    QGroupBox* journals = group(w, QStringLiteral("Transaction Journals"), 0, 8040, 1);
    element(journals, 0, QStringLiteral("Sales Recorded"), 8);

    QGroupBox* staff = group(w, QStringLiteral("Staff/Employees"), 1, 1080, 6);
    element(staff, 0, QStringLiteral("Employee Performance Sales History  (Month,Year)"), 3);
    Command13 = button(staff, 1, QStringLiteral("Employee Sales for Current Shift"), "Command13");
    Command10 = button(staff, 2, QStringLiteral("Employee Shifts Sales History "), "Command10");
    element(staff, 3, QStringLiteral("Current Employee  Hours"), 5);
    Command8 = button(staff, 4, QStringLiteral("Past Employee Hours History Log"), "Command8");
    Command7 = button(staff, 5, QStringLiteral("Staff Details"), "Command7");

    QGroupBox* contacts =
        group(w, QStringLiteral("Customers/Loyalty and Vendors/ Suppliers"), 1, 7560, 2);
    element(contacts, 0, QStringLiteral("Customers"), 1);
    element(contacts, 1, QStringLiteral("Vendor/Supplier"), 0);

    QGroupBox* cashFlow = group(w, QStringLiteral("Cash Flow"), 2, 1080, 3);
    Command3 = button(cashFlow, 0, QStringLiteral("Profit and Loss"), "Command3");
    element(cashFlow, 1, QStringLiteral("Cash Expenses"), 2);
    Command11 = button(cashFlow, 2, QStringLiteral("Expenses Entry Form"), "Command11");

    QGroupBox* tax = group(w, QStringLiteral("Tax"), 2, 4560, 1);
    Command5 = button(tax, 0, QStringLiteral("TAX collected from Sales "), "Command5");

    forms::build(w, exitControls(), *this);

    connect(Command1, &QPushButton::clicked, this, &reportform::Command1_Click);
    // Index 6 is never filled and stays null, hence the test before connecting. The lambda copies
    // index; a reference would outlive the loop variable.
    for (int index = 0; index < int(Command2.size()); ++index)
        if (Command2[index])
            connect(Command2[index], &QPushButton::clicked, this,
                    [this, index] { Command2_Click(index); });
    connect(Command3, &QPushButton::clicked, this, &reportform::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &reportform::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &reportform::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &reportform::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &reportform::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &reportform::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &reportform::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &reportform::Command10_Click);
    connect(Command11, &QPushButton::clicked, this, &reportform::Command11_Click);
    connect(Command12, &QPushButton::clicked, this, &reportform::Command12_Click);
    connect(Command13, &QPushButton::clicked, this, &reportform::Command13_Click);
}

void reportform::Command1_Click() {
    open<reports::zreadtrace>();
}

// The cases follow the indexes given in createControls, not the order on screen: Customers stands
// above Vendor/Supplier but is 1, and the vendor button is 0.
void reportform::Command2_Click(int index) {
    switch (index) {
        case 0:
            open<stock::vendcardform>();
            break;
        case 1:
            open<customers::custform>();
            break;
        case 2:
            open<stock::expensejournal>();
            break;
        case 3:
            open<staff::staffsalesform>();
            break;
        case 4:
            open<reports::stockperform>();
            break;
        case 5:
            open<staff::clockform>();
            break;
        case 7:
            open<stock::inventoryform>();
            break;
        case 8:
            open<reports::savedbills>();
            break;
        default:
            break;  // no button of its index
    }
}

void reportform::Command3_Click() {
    open<reports::profitform>();
}

// The menu goes before the start screen appears, so it is not left loaded beneath it as it is
// under the report screens.
void reportform::Command4_Click() {
    unload();
    // Loading prepares the start screen anew, roll-over included.
    forms::loaded<splash>().show();
}

void reportform::Command5_Click() {
    open<reports::taxjournalform>();
}

void reportform::Command6_Click() {
    open<reports::drawlogform>();
}

void reportform::Command7_Click() {
    open<staff::staffform>();
}

void reportform::Command8_Click() {
    open<staff::staffhourshist>();
}

void reportform::Command9_Click() {
    open<reports::ingrediant>();
}

void reportform::Command10_Click() {
    open<staff::staffshifthistory>();
}

// Opens the form for entering expenses; the journal that lists them is index 2 of Command2.
void reportform::Command11_Click() {
    open<stock::expenseentry>();
}

// Leads to the sales by date; those by month and year are index 4 of Command2 and open
// stockperform.
void reportform::Command12_Click() {
    open<reports::stockvalue>();
}

void reportform::Command13_Click() {
    // From here the manager picks whose shift to see.
    forms::instance<staff::staffshiftsales>().fromform = true;
    // The flag must be set before the screen is shown, and this relies on forms::instance giving
    // the same object both times.
    open<staff::staffshiftsales>();
}

}  // namespace tillora::startup
