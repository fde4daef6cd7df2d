/*
 * Fills the journal frame with the log of ingredients used and adds three buttons: print, show all
 * and exit. The base class reads and lists the rows; after each date pick or "Show all" this class
 * goes over the list once more to format the quantities and widen the columns.
 */
#include "reports/ingrediant.h"

#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/format/messagetext.h"
#include "reports/gridfit.h"
#include "reports/rules/salesjournals.h"
#include "reports/salesparts.h"

namespace tillora::reports {

const QString ingrediant::kFormat = QStringLiteral(
    "<Barcode(ID)           |>Date sold         |>Time Sold           |>Productname |>Qty sold");
const QString ingrediant::kQuestion =
    QStringLiteral("Are you sure you want to print the Ingrediant Sales Report");

ingrediant::ingrediant() : journal(QStringLiteral("ingrediant")) {}

// The layout is built at the first call and kept, so the base class can hold the returned
// reference.
const JournalLayout& ingrediant::journalLayout() const {
    static const JournalLayout kSpec = [] {
        JournalLayout j;
        j.heading = "Ingrediants Sales History";
        j.source = ingredientSource();
        j.openingFormat = kFormat;
        return j;
    }();
    return kSpec;
}

forms::Table ingrediant::controls() {
    using forms::slot;
    using parts::journalButton;
    static constexpr forms::Control kControls[] = {
        journalButton("Command1", "Create Sales Report", 0, slot<&ingrediant::Command1>),
        journalButton("Command2", "Show all", 1, slot<&ingrediant::Command2>, 14),
        journalButton("Command3", "EXIT", 2, slot<&ingrediant::Command3>, 14),
    };
    return kControls;
}

// Called by journal::createControls() once the frame's own controls are built.
void ingrediant::createButtons(QWidget* w) {
    forms::build(w, controls(), *this);
    connect(Command1, &QPushButton::clicked, this, &ingrediant::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ingrediant::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &ingrediant::exitjournal);
}

// The base method has to run first: it reads the rows, which showquantities() then rewrites in the
// grid.
void ingrediant::sMonthView_DateClick(const QDate& day) {
    journal::sMonthView_DateClick(day);
    showquantities();
}

void ingrediant::fMonthView_DateClick(const QDate& day) {
    journal::fMonthView_DateClick(day);
    showquantities();
}

void ingrediant::Command2_Click() {
    showall();
    showquantities();
}

void ingrediant::showquantities() {
    constexpr int kQuantity = 4;
    // A copy, so the formatted texts go to the grid while the journal keeps the rows as read.
    QList<QStringList> rows = listed().rows;
    for (int r = 0; r < rows.size(); ++r) {
        QString& quantity = rows[r][kQuantity];
        // A delivery's row has no quantity used: its cell stays empty.
        if (quantity.isEmpty()) continue;
        // 2.5 becomes 2.50.
        quantity = format::format(quantity.toDouble(), QStringLiteral("###0.00"));
        // Row 0 of the grid is the heading, hence r + 1.
        vengrid->setTextMatrix(r + 1, kQuantity, quantity);
    }
    // Comes after the loop so that it measures the formatted texts.
    fitcolumns(*vengrid, rows);
}

void ingrediant::Command1_Click() {
    // Without a chosen day there is no formula, and the empty text asks for the report unfiltered.
    const Result r = runreport({QStringLiteral("ingrediantqty.rpt"), {}, kQuestion},
                               periodformula(QStringLiteral("{rawlog.ldate}")).value_or(QString()));
    parts::tellunprinted(r, QStringLiteral("There is Nothing to print or a temporarily Error has "
                                           "occured, Please try again"));
}

}  // namespace tillora::reports
