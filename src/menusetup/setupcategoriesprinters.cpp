// The default printer of a department and the two buttons that point whole groups of
// departments at this workstation's default printers.
#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "menusetup/screenparts.h"
#include "menusetup/setupcategories.h"

namespace tillora::menusetup {

// Looks for the default printer's name in the first list by exact text and selects the first
// match. If the list holds no such name, the selection stays as it was and nothing is reported.
void setupcategories::fillprinter() {
    // Meals print in the kitchen, everything else at the bar.
    const QString group = mcombo->currentText();
    // The text "Meals" counts as a meal group whatever isMealGroup answers for it.
    const bool meals = group == QLatin1String("Meals") || isMealGroup(group);
    const QString wanted = meals ? deffoodprinter : defdrinkprinter;
    for (int i = 0; i < printercombo[0]->count(); ++i)
        if (printercombo[0]->itemText(i) == wanted) {
            printercombo[0]->setCurrentIndex(i);
            return;
        }
}

// Does the work of both "Set all" buttons; the group passed in picks the question, the departments
// changed and the warning. A refused question leaves the editor open. Once confirmed, the editor
// is hidden before the write and stays hidden even when the write fails.
void setupcategories::setAll(Groups groups) {
    const bool meals = groups == Groups::Meals;
    const QString question =
        meals ? QStringLiteral(
                    "Are you sure you want to print all Meals to the Default printer, "
                    "which has been setup in PRINTERS/CASHDRAWER")
              : QStringLiteral(
                    "Are you sure you want to print all items ordered from the drink "
                    "Departments, to be printed to the drink default printer");
    if (!parts::confirmed(question)) return;
    detailframe->setVisible(false);
    try {
        // A false result is reported as a missing default printer, while a database error goes to
        // failed() instead.
        if (!setAllPrinters(db::Database::open(app::glopath()), *localdb, groups))
            dialogs::msgBox(
                meals ? QStringLiteral("No default Meals printer has been setup on this Computer, "
                                       "please set it up in PRINTERS/CASHDRAWER first")
                      : QStringLiteral("No default Drinks printer has been setup on this "
                                       "Computer, please set it up in PRINTERS/CASHDRAWER first"),
                dialogs::Icon::Exclamation);
    } catch (const db::DbError& e) {
        failed(e.description());
    }
}

void setupcategories::Command5_Click() {
    setAll(Groups::Drinks);
}

void setupcategories::Command6_Click() {
    setAll(Groups::Meals);
}

}  // namespace tillora::menusetup
