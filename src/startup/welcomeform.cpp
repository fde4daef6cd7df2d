#include "startup/welcomeform.h"

#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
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
template <class T>
void open() {
    forms::instance<T>().show();
}
}  // namespace

void welcomeform::createControls(QWidget* w) {
    // Two columns of four buttons, read row by row.
    int place = 0;
    auto button = [&](const QString& caption, const char* name) {
        auto* b = new forms::WrapButton(caption, w);
        b->setObjectName(QString::fromLatin1(name));
        forms::place(b, {1920 + (place % 2) * 6240, 1440 + (place / 2) * 2400, 5280, 1680});
        forms::setDesignFont(b, QStringLiteral("Arial"), 12);
        ++place;
        return b;
    };
    Command1 = button(QStringLiteral("Setup my Bill,cash drawer and Report Printers"), "Command1");
    Command2 = button(QStringLiteral("Setup my Menu items I sell"), "Command2");
    Command3 = button(QStringLiteral("Setup my departments and its target printers"), "Command3");
    Command4 = button(QStringLiteral("Seup Bill/checks/Table names"), "Command4");
    Command5 = button(QStringLiteral("Setup Menu Names"), "Command5");
    Command6 = button(QStringLiteral("Setup and Preferences"), "Command6");
    Command7 = button(QStringLiteral("Start Tillora"), "Command7");
    Command8 = button(QStringLiteral("Exit"), "Command8");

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

void welcomeform::Command7_Click() {
    unload();
    forms::loaded<orderentry::enterceipt>().hide();
    open<splash>();
}

void welcomeform::Command8_Click() {
    shell::endProgram(0);
}

}  // namespace tillora::startup
