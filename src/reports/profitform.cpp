/*
 * Supplies the journal frame with what the profit and loss screen needs: a layout over the
 * profitloss table, two buttons and the print action. The frame makes its own controls first and
 * then calls createButtons(); reading and listing the period stay with it.
 */
#include "reports/profitform.h"

namespace tillora::reports {

const QString profitform::kFormat = QStringLiteral(
    "<Date                  |>Sales                                 |>Expense Receipts     "
    "|>Wages        ");
const QString profitform::kQuestion =
    QStringLiteral("Are you sure you want to print the Profit and Loss Report");

profitform::profitform() : journal(QStringLiteral("profitform")) {}

const JournalLayout& profitform::journalLayout() const {
    using Show = JournalColumn::Show;
    // Static because the caller gets a reference. With no total caption the journal shows no
    // total, and with no read format the opening header stays after each read.
    static const JournalLayout kSpec{
        .heading = "Profit and Loss Reporting",
        .source = {.table = QStringLiteral("profitloss"),
                   .dateField = QStringLiteral("ldate"),
                   .columns = {{QStringLiteral("ldate"), Show::MediumDate},
                               {QStringLiteral("totalsales"), Show::Currency},
                               {QStringLiteral("expensespaid"), Show::Currency},
                               {QStringLiteral("wagespaid"), Show::Currency}}},
        .openingFormat = kFormat,
    };
    return kSpec;
}

forms::Table profitform::controls() {
    using forms::slot;
    // Index 0 stands at 1200 twips and index 1 at 2400; each is 1080 high, which leaves a gap of
    // 120.
    static constexpr forms::Control kControls[] = {
        button("Command1", "Create Detailed Report", 0, slot<&profitform::Command1>),
        exitButton("Command3", 1, slot<&profitform::Command3>),
    };
    return kControls;
}

void profitform::createButtons(QWidget* w) {
    // Must run before the connects, since it fills the button pointers through their slots.
    forms::build(w, controls(), *this);
    connect(Command1, &QPushButton::clicked, this, &profitform::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &profitform::exitjournal);
}

void profitform::Command1_Click() {
    // The result can be dropped: printperiod() shows a failure itself.
    printperiod(QStringLiteral("profitloss.rpt"), QStringLiteral("{profitloss.ldate}"), kQuestion);
}

}  // namespace tillora::reports
