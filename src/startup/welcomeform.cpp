/*
 * Shows eight buttons that lead to the set-up screens, start normal work or end the program.
 * controls describes the buttons as a constant table, createControls has them built from it into
 * the Command members and then wires each click to its handler, and the handlers reach the other
 * screens through open.
 */
#include "startup/welcomeform.h"

#include "common/shell/shell.h"
#include "menusetup/editmenues.h"
#include "menusetup/setupcategories.h"
#include "menusetup/stocksetupform.h"
#include "orderentry/enterceipt.h"
#include "preferences/printsel.h"
#include "preferences/setupform.h"
#include "startup/splash.h"
#include "tables/tableform.h"

namespace tillora::startup {

welcomeform::welcomeform() : forms::Form(QStringLiteral("welcomeform")) {}

namespace {
// Takes the screen from forms::instance and shows it. This screen is left as it is, unless the
// handler unloads it as Command7_Click does.
template <class T>
void open() {
    forms::instance<T>().show();
}

// The button at `place`, in two columns read row by row.
constexpr forms::Twips buttonAt(int place) {
    // Even places fall in the left column and odd ones in the right, while the whole-number half
    // gives the row: place 5 is column 1, row 2, so left 8160 and top 6240.
    return {1920 + (place % 2) * 6240, 1440 + (place / 2) * 2400, 5280, 1680};
}
}  // namespace

// The screen's controls: two columns of four buttons, read row by row.
forms::Table welcomeform::controls() {
    using forms::Kind;
    using forms::pt;
    using forms::slot;
    // Static storage keeps the entries alive after the return. Each slot names the member that
    // receives the finished button, so an entry and its connect in createControls must speak of
    // the same member.
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Button,
         .name = "Command1",
         .rect = buttonAt(0),
         .caption = "Setup my Bill,cash drawer and Report Printers",
         .font = pt(12),
         .slot = slot<&welcomeform::Command1>},
        {.kind = Kind::Button,
         .name = "Command2",
         .rect = buttonAt(1),
         .caption = "Setup my Menu items I sell",
         .font = pt(12),
         .slot = slot<&welcomeform::Command2>},
        {.kind = Kind::Button,
         .name = "Command3",
         .rect = buttonAt(2),
         .caption = "Setup my departments and its target printers",
         .font = pt(12),
         .slot = slot<&welcomeform::Command3>},
        {.kind = Kind::Button,
         .name = "Command4",
         .rect = buttonAt(3),
         .caption = "Seup Bill/checks/Table names",
         .font = pt(12),
         .slot = slot<&welcomeform::Command4>},
        {.kind = Kind::Button,
         .name = "Command5",
         .rect = buttonAt(4),
         .caption = "Setup Menu Names",
         .font = pt(12),
         .slot = slot<&welcomeform::Command5>},
        {.kind = Kind::Button,
         .name = "Command6",
         .rect = buttonAt(5),
         .caption = "Setup and Preferences",
         .font = pt(12),
         .slot = slot<&welcomeform::Command6>},
        {.kind = Kind::Button,
         .name = "Command7",
         .rect = buttonAt(6),
         .caption = "Start Tillora",
         .font = pt(12),
         .slot = slot<&welcomeform::Command7>},
        {.kind = Kind::Button,
         .name = "Command8",
         .rect = buttonAt(7),
         .caption = "Exit",
         .font = pt(12),
         .slot = slot<&welcomeform::Command8>},
    };
    return kControls;
}

void welcomeform::createControls(QWidget* w) {
    // The build comes first because it fills the Command pointers; a connect made before it would
    // have a null sender, and no click would arrive.
    forms::build(w, controls(), *this);
    connect(Command1, &QPushButton::clicked, this, &welcomeform::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &welcomeform::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &welcomeform::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &welcomeform::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &welcomeform::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &welcomeform::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &welcomeform::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &welcomeform::Command8_Click);
}

void welcomeform::Command1_Click() {
    open<preferences::printsel>();
}

void welcomeform::Command2_Click() {
    open<menusetup::stocksetupform>();
}

void welcomeform::Command3_Click() {
    open<menusetup::setupcategories>();
}

void welcomeform::Command4_Click() {
    open<tables::tableform>();
}

void welcomeform::Command5_Click() {
    open<menusetup::editmenues>();
}

void welcomeform::Command6_Click() {
    open<preferences::setupform>();
}

// Unloads this screen, then loads the order entry screen but hides it, and shows the splash last,
// so that of the three the splash is the one on view.
void welcomeform::Command7_Click() {
    unload();
    forms::loaded<orderentry::enterceipt>().hide();
    open<splash>();
}

// Ends the whole program with exit code 0, not just this screen.
void welcomeform::Command8_Click() {
    shell::endProgram(0);
}

}  // namespace tillora::startup
