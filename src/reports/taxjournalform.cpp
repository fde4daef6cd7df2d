/*
 * Configures the journal base class to list the collected taxes of a period with their total, and
 * offers the same period as a detailed or a summary report. The layout tells the base which table,
 * columns and total to read. Both print buttons end in printreport, which picks the report file
 * and the question and leaves the period to the base's printperiod.
 */
#include "reports/taxjournalform.h"

namespace tillora::reports {

const QString taxjournalform::kOpeningFormat = QStringLiteral(
    "<Date                  |<Billnumber                                  |<taxname              "
    "|>Tax Value   ");
// Differs from the opening format in the second heading alone. Both have four columns, one for
// each entry in the layout's column list, and must keep that number and order.
const QString taxjournalform::kReadFormat = QStringLiteral(
    "<Date                  |<Last #                                  |<taxname              "
    "|>Tax Value   ");
const QString taxjournalform::kDetailedQuestion =
    QStringLiteral("Are you sure you want to print a Detailed Tax Report");
const QString taxjournalform::kSummaryQuestion =
    QStringLiteral("Are you sure you want to print a Tax Summary Report");

taxjournalform::taxjournalform() : journal(QStringLiteral("taxjournalform")) {}

const JournalLayout& taxjournalform::journalLayout() const {
    using Show = JournalColumn::Show;
    // Being local, the layout is built on the first call rather than at program start, when the
    // format strings it copies might not be initialised yet. The total is taken from Value, the
    // same field as the last column, so it is the sum of what that column lists.
    static const JournalLayout kSpec{
        .heading = "Collected Tax Journal",
        .source = {.table = QStringLiteral("taxcollected"),
                   .dateField = QStringLiteral("datecollected"),
                   .columns = {{QStringLiteral("datecollected"), Show::MediumDate},
                               {QStringLiteral("billnumber"), Show::AsStored},
                               {QStringLiteral("taxname"), Show::AsStored},
                               {QStringLiteral("Value"), Show::Currency}},
                   .totalField = QStringLiteral("Value")},
        .openingFormat = kOpeningFormat,
        .readFormat = kReadFormat,
        .totalCaption = "Total Tax Collect for the selected Period",
        .totalFormat = QStringLiteral("$###0.00"),
    };
    return kSpec;
}

forms::Table taxjournalform::controls() {
    using forms::slot;
    static constexpr forms::Control kControls[] = {
        button("Command4", "Create Tax Summary Report", 0, slot<&taxjournalform::Command4>),
        button("Command1", "Create Detailed Report", 1, slot<&taxjournalform::Command1>),
        exitButton("Command3", 2, slot<&taxjournalform::Command3>),
    };
    return kControls;
}

// The two print buttons go through lambdas because clicked carries a bool, the button's checked
// state. Connected directly, printreport would take that state for its detailed argument.
void taxjournalform::createButtons(QWidget* w) {
    forms::build(w, controls(), *this);
    connect(Command4, &QPushButton::clicked, this, [this] { printreport(false); });
    connect(Command1, &QPushButton::clicked, this, [this] { printreport(true); });
    connect(Command3, &QPushButton::clicked, this, &taxjournalform::exitjournal);
}

// The date field is the same for both reports; only the file and the question depend on the
// argument.
void taxjournalform::printreport(bool detailed) {
    printperiod(
        detailed ? QStringLiteral("taxcollected.rpt") : QStringLiteral("taxcollectedshort.rpt"),
        QStringLiteral("{taxcollected.datecollected}"),
        detailed ? kDetailedQuestion : kSummaryQuestion);
}

}  // namespace tillora::reports
