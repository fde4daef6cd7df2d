/*
 * Configures the journal base class to list the money counts of a period and to colour the total
 * of their balances by its sign. It replaces the base's handling of the two date boxes and
 * calendars: a click stores the day with its text, hides the calendar and reads the list again.
 * Each read's total is shown through showtotal, and printing goes through the base's printperiod.
 */
#include "reports/zreadtrace.h"

#include "common/clock/clock.h"
#include "common/format/format.h"
#include "common/format/number.h"

namespace tillora::reports {

const QString zreadtrace::kFormat = QStringLiteral(
    "<Workstation         |<Date                  |<Time            |<Done by (Staffname)        "
    "      |>Balance +/- (Cash Counted)                 ");
const QString zreadtrace::kQuestion =
    QStringLiteral("Are you sure you want to print the ZREAD Report");

zreadtrace::zreadtrace() : journal(QStringLiteral("zreadtrace")) {}

const JournalLayout& zreadtrace::journalLayout() const {
    using Show = JournalColumn::Show;
    // The total format has no currency sign, unlike the balance column, because showtotal turns
    // the formatted text back into a number.
    static const JournalLayout kSpec{
        .heading = "End of Service Money Count History",
        .source = {.table = QStringLiteral("zread"),
                   .dateField = QStringLiteral("ldate"),
                   .columns = {{QStringLiteral("workstationid"), Show::AsStored},
                               {QStringLiteral("ldate"), Show::MediumDate},
                               {QStringLiteral("timedone"), Show::Time},
                               {QStringLiteral("staffdone"), Show::AsStored},
                               {QStringLiteral("balance"), Show::Currency}},
                   .totalField = QStringLiteral("balance"),
                   .storedOrder = true},
        .openingFormat = kFormat,
        .totalCaption =
            "Total of Cash Balances for the Selected Period ( MINUS BALANCE = CASH "
            "MISSING/PLUS BALANCE = SURPLUS OF CASH",
        .totalFormat = QStringLiteral("####0.00"),
    };
    return kSpec;
}

forms::Table zreadtrace::controls() {
    using forms::slot;
    static constexpr forms::Control kControls[] = {
        button("Command1", "Create Report", 0, slot<&zreadtrace::Command1>),
        exitButton("Command3", 1, slot<&zreadtrace::Command3>),
    };
    return kControls;
}

void zreadtrace::createButtons(QWidget* w) {
    forms::build(w, controls(), *this);
    connect(Command1, &QPushButton::clicked, this, &zreadtrace::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &zreadtrace::exitjournal);
}

// Without a start day the box keeps the text it has.
void zreadtrace::sdate_Change() {
    if (startday()) sdate->setText(startform(*startday()));
}

void zreadtrace::fdate_Change() {
    if (finishday()) fdate->setText(startform(*finishday()));
}

// The start is stored before datecheck and readdata run, so both work with the new day.
void zreadtrace::sMonthView_DateClick(const QDate& day) {
    setStart(day, startform(day));
    sMonthView->setVisible(false);
    datecheck();
    readdata();
}

void zreadtrace::fMonthView_DateClick(const QDate& day) {
    setFinish(day, startform(day));
    fMonthView->setVisible(false);
    // A finish picked first makes today the start, and the comparison below needs both days set.
    // With today 10 March and a finish of 5 March, the start becomes 10 March and the finish is
    // then moved to 10 March as well.
    if (!startday()) setStart(clock::today());
    // A finish before the start takes the start's day.
    if (*finishday() < *startday()) setFinish(startday(), sdate->text());
    readdata();
}

void zreadtrace::showtotal(const std::optional<double>& total) {
    if (!total) {
        // The colours of the read before stay.
        texpense->setText(QStringLiteral("0"));
        return;
    }
    const QString shown = format::format(*total, journalLayout().totalFormat);
    texpense->setText(shown);
    // The sign is judged on the rounded text, so the colour agrees with the figure on the screen:
    // a total of -0.004 shows no cents and counts as not missing. Zero is green too.
    const bool missing = format::val(shown) < 0;
    // The palette is copied, changed in two roles and set back, which leaves the label's other
    // colours alone.
    QPalette colours = texpense->palette();
    colours.setColor(QPalette::Window, missing ? Qt::red : Qt::green);
    colours.setColor(QPalette::WindowText, missing ? Qt::white : Qt::black);
    texpense->setPalette(colours);
}

void zreadtrace::Command1_Click() {
    printperiod(QStringLiteral("zread.rpt"), QStringLiteral("{zread.ldate}"), kQuestion);
}

}  // namespace tillora::reports
