#include "startup/reportform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "common/forms/wrapbutton.h"
#include "customers/standins.h"
#include "reports/standins.h"
#include "staff/standins.h"
#include "startup/splash.h"
#include "stock/standins.h"

namespace tillora::startup {

reportform::reportform() : forms::Form(QStringLiteral("reportform")) {}

namespace {
// A touch target with room for the long captions on two lines.
QPushButton* touchButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new forms::WrapButton(caption, parent);
    button->setObjectName(name);
    button->setMinimumSize(220, 64);
    return button;
}

QGroupBox* heading(const QString& text, QWidget* parent) {
    auto* box = new QGroupBox(text, parent);
    new QVBoxLayout(box);
    return box;
}

template <class T>
void open() {
    forms::instance<T>().show();
}
}  // namespace

void reportform::createControls(QWidget* w) {
    w->setStyleSheet(
        QStringLiteral("QWidget { font-family: Arial; font-size: 12pt; } "
                       "QGroupBox { font-weight: bold; }"));
    auto* layout = new QVBoxLayout(w);
    auto* note = new QLabel(QStringLiteral("To View Reports correctly you are required to assign "
                                           "an A4 office printer in Setup and Preferences"),
                            w);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);

    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    auto group = [&](const QString& text, int row, int column) {
        QGroupBox* box = heading(text, w);
        grid->addWidget(box, row, column, Qt::AlignTop);
        return box;
    };
    auto add = [](QGroupBox* box, QPushButton* button) {
        box->layout()->addWidget(button);
        return button;
    };
    auto button = [&](QGroupBox* box, const QString& caption, const char* name) {
        return add(box, touchButton(caption, QString::fromLatin1(name), box));
    };
    auto element = [&](QGroupBox* box, const QString& caption, int index) {
        Command2[index] = add(box, touchButton(caption, QStringLiteral("Command2"), box));
    };

    QGroupBox* items = group(QStringLiteral("Menu Items and Ingrediants "), 0, 0);
    element(items, QStringLiteral("Menu Items Sales by Month and Year"), 4);
    Command12 = button(items, QStringLiteral("Menu Item Sales by Date"), "Command12");
    Command9 = button(items, QStringLiteral("Ingrediant(Stock)  Sales"), "Command9");
    element(items, QStringLiteral("Inventory of Ingridients"), 7);

    QGroupBox* staff = group(QStringLiteral("Staff/Employees"), 0, 1);
    element(staff, QStringLiteral("Employee Performance Sales History  (Month,Year)"), 3);
    Command13 = button(staff, QStringLiteral("Employee Sales for Current Shift"), "Command13");
    Command10 = button(staff, QStringLiteral("Employee Shifts Sales History "), "Command10");
    element(staff, QStringLiteral("Current Employee  Hours"), 5);
    Command8 = button(staff, QStringLiteral("Past Employee Hours History Log"), "Command8");
    Command7 = button(staff, QStringLiteral("Staff Details"), "Command7");

    QGroupBox* cashFlow = group(QStringLiteral("Cash Flow"), 0, 2);
    Command3 = button(cashFlow, QStringLiteral("Profit and Loss"), "Command3");
    element(cashFlow, QStringLiteral("Cash Expenses"), 2);
    Command11 = button(cashFlow, QStringLiteral("Expenses Entry Form"), "Command11");

    QGroupBox* tax = group(QStringLiteral("Tax"), 1, 2);
    Command5 = button(tax, QStringLiteral("TAX collected from Sales "), "Command5");

    QGroupBox* till = group(QStringLiteral("Cash Drawer/Till"), 1, 0);
    Command6 = button(till, QStringLiteral("Cash Drawer Log"), "Command6");
    Command1 = button(till, QStringLiteral("End of Service Till count history"), "Command1");

    QGroupBox* contacts = group(QStringLiteral("Customers/Loyalty and Vendors/ Suppliers"), 1, 1);
    element(contacts, QStringLiteral("Customers"), 1);
    element(contacts, QStringLiteral("Vendor/Supplier"), 0);

    QGroupBox* journals = group(QStringLiteral("Transaction Journals"), 2, 0);
    element(journals, QStringLiteral("Sales Recorded"), 8);

    Command4 = touchButton(QStringLiteral("EXIT"), QStringLiteral("Command4"), w);
    grid->addWidget(Command4, 2, 2, Qt::AlignBottom);
    layout->addStretch();

    connect(Command1, &QPushButton::clicked, this, &reportform::Command1_Click);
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

void reportform::Command11_Click() {
    open<stock::expenseentry>();
}

void reportform::Command12_Click() {
    open<reports::stockvalue>();
}

void reportform::Command13_Click() {
    // From here the manager picks whose shift to see.
    forms::instance<staff::staffshiftsales>().fromform = true;
    open<staff::staffshiftsales>();
}

}  // namespace tillora::startup
