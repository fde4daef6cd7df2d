/*
 * Lists the expenses of a period with their total and offers to print the period or delete an
 * entry. The base class does the common work from the layout given here, while this class adds its
 * own buttons and note and handles the click in the list. A click enables Delete Entry, the
 * deletion uses the key that listed() holds for the row, and readdata then fills the list anew.
 */
#include "stock/expensejournal.h"

#include "common/app/openers.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "stock/rules/expenses.h"

namespace tillora::stock {

// Five headings in the order of the layout's columns; a column added there needs its heading here.
const QString expensejournal::kFormat = QStringLiteral(
    "<Date                  |<Name of Receipient                                  |<Reason for "
    "Payment              |>Amount   |>Payment Method                        ");
const QString expensejournal::kQuestion =
    QStringLiteral("Are you sure you want to print the Expense Report for this period");

expensejournal::expensejournal() : reports::journal(QStringLiteral("expensejournal")) {}

const reports::JournalLayout& expensejournal::journalLayout() const {
    using Show = reports::JournalColumn::Show;
    // Returned by reference, so it has to outlive the call. Column 1 must remain the receiver,
    // because the click and the deletion question both read the name there.
    static const reports::JournalLayout kSpec{
        .heading = "EXPENSE JOURNAL",
        .source = {.table = QStringLiteral("expenserecords"),
                   .dateField = QStringLiteral("ldate"),
                   .columns = {{QStringLiteral("ldate"), Show::MediumDate},
                               {QStringLiteral("rname"), Show::AsStored},
                               {QStringLiteral("reason"), Show::AsStored},
                               {QStringLiteral("amount"), Show::Currency},
                               {QStringLiteral("method"), Show::AsStored}},
                   .totalField = QStringLiteral("amount")},
        .openingFormat = kFormat,
        .totalCaption = "Total Expenses for the selected period",
        .totalFormat = QStringLiteral("$###0.00"),
        .boxesToday = true,
    };
    return kSpec;
}

forms::Table expensejournal::controls() {
    using forms::bold;
    using forms::slot;
    static constexpr forms::Control kControls[] = {
        button("Command1", "Create Report", 0, slot<&expensejournal::Command1>),
        button("Command3", "Delete Entry", 1, slot<&expensejournal::Command3>, forms::Disabled),
        exitButton("exbutt", 2, slot<&expensejournal::exbutt>),
        {.kind = forms::Kind::Label,
         .name = "Text1",
         .rect = kUnderTotal,
         .caption = "Please Note:\nWages will be recorded as a Total Sum, \nafter the Wages Report "
                    "has been printed and reset.\nWages paid can be viewed in the Staff History "
                    "report and Profit and Loss report",
         .font = bold(9),
         .flags = forms::Wrap | forms::AutoFill,
         .back = forms::rgb(255, 0, 0),
         .fore = forms::rgb(255, 255, 255),
         .align = Qt::AlignCenter,
         .slot = slot<&expensejournal::Text1>},
    };
    return kControls;
}

void expensejournal::createButtons(QWidget* w) {
    forms::build(w, controls(), *this);
    connect(Command1, &QPushButton::clicked, this, &expensejournal::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &expensejournal::Command3_Click);
    connect(exbutt, &QPushButton::clicked, this, &expensejournal::exitjournal);
}

// The row counts the headings as row 0. A line without a receiver leaves the button disabled.
void expensejournal::vengrid_Click(int row) {
    Command3->setEnabled(!vengrid->textMatrix(row, 1).isEmpty());
}

void expensejournal::Command3_Click() {
    const int row = vengrid->currentRow();
    // A current row of -1 means that no cell is current, and lines beyond the keys belong to no
    // entry.
    if (row < 0 || row >= listed().keys.size()) return;
    const qlonglong id = listed().keys[row];
    // The keys count from 0, but textMatrix has the headings as row 0: the first entry is keys[0]
    // and text row 1.
    const QString receiver = vengrid->textMatrix(row + 1, 1);
    const bool yes =
        dialogs::msgBox(QStringLiteral("Are you sure you want to delete the Expense Entry .. ") +
                            receiver.toUpper() + QStringLiteral("... ? "),
                        dialogs::Icon::Information,
                        dialogs::Buttons::YesNo) == dialogs::Answer::Yes;
    // Disabled after either answer, so a further deletion needs a new click on a row.
    Command3->setEnabled(false);
    if (!yes) return;
    try {
        // The entry by its number: one deleted meanwhile elsewhere is simply not found.
        removeexpense(app::sharedDatabase(), id);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    readdata();
}

void expensejournal::Command1_Click() {
    // The date field is spelled here as table and column, so renaming either in the layout's
    // source means changing this text too.
    printperiod(QStringLiteral("expense.rpt"), QStringLiteral("{expenserecords.ldate}"), kQuestion);
}

}  // namespace tillora::stock
