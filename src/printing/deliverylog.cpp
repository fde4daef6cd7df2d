#include "printing/deliverylog.h"

#include "common/app/openers.h"
#include "common/db/dberror.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/canvas.h"
#include "common/shell/shell.h"
#include "preferences/rules/settings.h"
#include "printing/printout.h"
#include "printing/rules/deliveries.h"
#include "printing/rules/printerrors.h"
#include "printing/screenparts.h"
#include "reports/runreport.h"

namespace tillora::printing {

using parts::button;
using parts::label;
using parts::named;

const QString deliverylog::kHeader = QStringLiteral(
    "Time               |Customer                 |Address                                       "
    "|Suburb                          |Phone                         |Payment                "
    "|Driver                             ");

deliverylog::deliverylog() : forms::Form(QStringLiteral("deliverylog")) {}

void deliverylog::createControls(QWidget* w) {
    Label1[0] = label(w, QStringLiteral("Home Delivery Log"), QStringLiteral("Label1_0"),
                      {240, 120, 9000, 720}, 20, true);
    Label1[1] =
        label(w, QStringLiteral("Click or Touch the order you wish to reprint or View a Map"),
              QStringLiteral("Label1_1"), {240, 840, 9000, 480}, 12);
    Label1[2] = label(w,
                      QStringLiteral("To view further order options (ie. assigning driver) select "
                                     "the order first"),
                      QStringLiteral("Label1_2"), {240, 1320, 9000, 480}, 10);
    ordergrid = parts::list(w, {240, 1920, 14880, 6600}, kHeader,
                            [this](int row) { ordergrid_Click(row); });

    // The business's place, at the top right.
    Label1[3] = label(w, QStringLiteral("Country "), QStringLiteral("Label1_3"),
                      {9480, 120, 1440, 720}, 12);
    country = named(new QLineEdit(w), QStringLiteral("country"));
    forms::place(country, {10920, 120, 4200, 720});
    Label1[4] =
        label(w, QStringLiteral("Town"), QStringLiteral("Label1_4"), {9480, 900, 1440, 720}, 12);
    town = named(new QLineEdit(w), QStringLiteral("town"));
    forms::place(town, {10920, 900, 4200, 720});
    for (QLineEdit* e : {country.data(), town.data()})
        forms::setDesignFont(e, QStringLiteral("Arial"), 12);
    Label1[5] = label(w,
                      QStringLiteral("Enter the name of the Country and Town the Business is "
                                     "located in"),
                      QStringLiteral("Label1_5"), {9480, 1620, 5640, 300}, 8);

    // The actions on the selected delivery, then those that are always there.
    Command3 = button(w, QStringLiteral("Print Delivery Details"), QStringLiteral("Command3"),
                      {240, 8760, 4800, 1080});
    Command4 = button(w, QStringLiteral("Assign /Change Driver"), QStringLiteral("Command4"),
                      {5280, 8760, 4800, 1080});
    Command6 = button(w, QStringLiteral("Google Map"), QStringLiteral("Command6"),
                      {10320, 8760, 4800, 1080});
    Command2 = button(w, QStringLiteral("Createl A4 Report"), QStringLiteral("Command2"),
                      {240, 10080, 3540, 1080});
    previewreport = button(w, QStringLiteral("Preview A4 Report"), QStringLiteral("previewreport"),
                           {4020, 10080, 3540, 1080});
    Command5 = button(w, QStringLiteral("On Screen Keyboard"), QStringLiteral("Command5"),
                      {7800, 10080, 3540, 1080});
    Command1 =
        button(w, QStringLiteral("EXIT"), QStringLiteral("Command1"), {11580, 10080, 3540, 1080});
    for (QPushButton* b : {Command3.data(), Command4.data(), Command6.data()}) b->setVisible(false);
    connect(Command3, &QPushButton::clicked, this, &deliverylog::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &deliverylog::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &deliverylog::Command6_Click);
    connect(Command2, &QPushButton::clicked, this, &deliverylog::Command2_Click);
    connect(previewreport, &QPushButton::clicked, this, &deliverylog::previewreport_Click);
    connect(Command5, &QPushButton::clicked, this, &deliverylog::Command5_Click);
    connect(Command1, &QPushButton::clicked, this, &deliverylog::Command1_Click);
}

void deliverylog::formActivate() {
    fillList();
    try {
        const preferences::SettingsRow setup =
            preferences::SettingsRow::read(app::sharedDatabase());
        const QString c = setup.text(QStringLiteral("country"));
        const QString t = setup.text(QStringLiteral("town"));
        country->setText(c.isEmpty() ? QStringLiteral("Australia") : c);
        town->setText(t.isEmpty() ? QStringLiteral("Melbourne") : t);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void deliverylog::fillList() {
    ordergrid->setRowsWithHeader(1);
    try {
        for (const QStringList& row : deliveryRows(app::sharedDatabase())) ordergrid->addRow(row);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    ordergrid->setFormatString(kHeader);
}

void deliverylog::ordergrid_Click(int row) {
    if (row == 0) return;
    selcust = ordergrid->textMatrix(row, 1);
    for (QPushButton* b : {Command3.data(), Command4.data(), Command6.data()}) b->setVisible(true);
}

void deliverylog::Command3_Click() {
    if (dialogs::msgBox(QStringLiteral("Are you sure you want to reprint the Delivery Details "
                                       "for the Delivery: ") +
                            selcust.toUpper(),
                        dialogs::Icon::Question, dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    Command3->setVisible(false);
    try {
        const QString printer = preferences::SettingsRow::read(app::localDatabase())
                                    .text(QStringLiteral("billprinter"));
        devices::findprinter(printer, devices::Match::Exact, true);
        const std::optional<DeliveryDocket> docket = findDelivery(app::sharedDatabase(), selcust);
        if (!docket) return;
        printDocket(*docket);
    } catch (const db::DbError& e) {
        dialogs::msgBox(errorOccured(e.description(), e.number()), dialogs::Icon::Critical);
    } catch (const devices::DeviceError& e) {
        dialogs::msgBox(errorOccured(e.description(), e.number()), dialogs::Icon::Critical);
    }
}

void deliverylog::Command4_Click() {
    const QString driver = dialogs::inputBox(QStringLiteral("Please enter the new Driver"));
    if (!driver.isEmpty()) {
        try {
            assignDriver(app::sharedDatabase(), selcust, driver);
        } catch (const db::DbError& e) {
            dialogs::msgBox(errorOccured(e.description(), e.number()), dialogs::Icon::Critical);
        }
        fillList();
    }
    Command4->setVisible(false);
}

void deliverylog::Command6_Click() {
    const QString failed = QStringLiteral(
        "Either Tillora was Unable to connect to the Internet or the Address is "
        "invalid");
    try {
        const std::optional<DeliveryDocket> docket = findDelivery(app::sharedDatabase(), selcust);
        // A delivery gone since the list was read has no address to look for.
        const QString page =
            docket ? mapSearchPage(*docket, town->text(), country->text()) : QString();
        if (page.isEmpty() || !shell::openWebPage(page))
            dialogs::msgBox(failed, dialogs::Icon::Critical);
    } catch (const db::DbError&) {
        dialogs::msgBox(failed, dialogs::Icon::Critical);
    }
}

reports::Request deliverylog::a4report() {
    return {QStringLiteral("delivery.rpt"), reports::Selection::all(),
            QStringLiteral("Are you sure you want to Print a Delivery Report")};
}

void deliverylog::Command2_Click() {
    tellreport(reports::runreport(a4report()));
}

void deliverylog::previewreport_Click() {
    reports::preview(a4report(), tellreport);
}

void deliverylog::Command5_Click() {
    if (!shell::startProgram(shell::Program::OnScreenKeyboard, shell::Window::NormalFocus))
        dialogs::msgBox(QStringLiteral("The On Screen Keyboard could not be started"),
                        dialogs::Icon::Information);
}

void deliverylog::Command1_Click() {
    try {
        preferences::writeFirstRow(
            app::sharedDatabase(), QStringLiteral("setup"),
            {{QStringLiteral("town"), town->text()}, {QStringLiteral("country"), country->text()}},
            preferences::Missing::Skip);
    } catch (const db::DbError& e) {
        dialogs::msgBox(errorOccured(e.description(), e.number()), dialogs::Icon::Critical);
        return;
    }
    unload();
}

}  // namespace tillora::printing
