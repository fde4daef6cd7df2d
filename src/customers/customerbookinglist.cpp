// The booking screen's list: its fill, the searches of the search frame, the loading of a
// booking into the entry frame, the choice lists, and the booking reports.
#include <QSignalBlocker>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/locale/locale.h"
#include "customers/customerbooking.h"
#include "customers/rules/dates.h"
#include "reports/runreport.h"
#include "tables/rules/tablenames.h"

namespace tillora::customers {

namespace {

// The first five columns' headings; the sixth keeps the name of the field it shows.
const QString kHeading = QStringLiteral(
    "Date           |Time             |Name                    |Guests|Phone                "
    "|reference");

// The most table ids the table list takes.
constexpr int kMostTables = 501;

// Speaks up for the Failed outcome alone; any other outcome of a report ends here without a
// message.
void tellfailure(const reports::Result& r) {
    if (r.outcome == reports::Outcome::Failed) dialogs::unableToComplete(r.description);
}

}  // namespace

// The rows are fetched before the grid is touched, so a failed read shows its message and leaves
// the previous list standing.
void customerbooking::readdata(BookingSearch search, const QString& typed, const QDate& day) {
    QList<QStringList> rows;
    try {
        rows = bookingList(app::sharedDatabase(), search, typed, day);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    custgrid->setFormatString(kHeading);
    // The reference must stay in the sixth column, index 5, because custgrid_Click reads it there
    // to find the booking.
    custgrid->setRows(rows);
    // A long date or name shows whole, each column inside the list where the room allows.
    custgrid->fitColumnsToCells();
}

// Appends to the three lists without emptying them first, so a second call would show each entry
// twice. A failed read of the tables still leaves the hours and minutes filled.
void customerbooking::moveinfo() {
    try {
        int read = 0;
        for (const tables::TableNameRow& row : tables::readTableNames(app::sharedDatabase())) {
            // Rows with a blank id count towards the limit too: the 502nd row read ends the loop,
            // however many were added.
            if (++read > kMostTables) break;
            if (!row.tableId.trimmed().isEmpty()) booktable->addItem(row.tableId);
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    // Hours carry no leading zero while minutes do, so code that looks for an entry compares
    // numbers and not texts.
    for (int hour = 0; hour < 24; ++hour) bookhour->addItem(QString::number(hour));
    for (const char* minute : {"00", "15", "30", "45"})
        bookminute->addItem(QString::fromLatin1(minute));
}

void customerbooking::custgrid_Click(int row) {
    // Rows count from 1, so row 0 is turned away and a row equal to rowCount() is still a booking.
    if (row < 1 || row > custgrid->rowCount()) return;
    const QString reference = custgrid->textMatrix(row, 5);
    std::optional<Booking> b;
    try {
        // The booking is read again by its reference, since the list holds six columns and may be
        // older than the database.
        b = bookingByReference(app::sharedDatabase(), reference);
    } catch (const db::DbError&) {
        // A failed read is treated like a booking that is no longer there: both end in the message
        // below, with the entry frame untouched.
        b.reset();
    }
    if (!b) {
        dialogs::msgBox(QStringLiteral("Sorry, but Tillora was unable to access the database, "
                                       "please check all connections and try again"),
                        dialogs::Icon::Critical);
        return;
    }
    // From here writedata looks up the stored booking and offers to update it instead of adding
    // one.
    isnew_ = false;
    booking->setText(b->reference);
    custpref->setText(b->custpref);
    custbirthday->setText(b->custbirthday);
    custid->setText(format::cstr(b->custid));
    custname->setText(b->bname);
    bookdate->setText(b->bdate.isValid() ? locale::shortDate(b->bdate) : QString());
    if (const std::optional<QTime> at = readTime(b->btime)) {
        // Entries are matched by their number, so minute 0 finds "00" and hour 9 finds "9".
        const auto select = [](QComboBox* box, int value) {
            for (int i = 0; i < box->count(); ++i)
                if (int(format::val(box->itemText(i))) == value) {
                    box->setCurrentIndex(i);
                    return;
                }
        };
        select(bookhour, at->hour());
        select(bookminute, at->minute());
    }
    // The text is set rather than an index, so a table id that is not in the list still shows.
    booktable->setEditText(b->btable);
    bookguests->setText(format::cstr(b->guests));
    bookphone->setText(b->phone);
    staff->setText(b->staff);
    accdate->setText(b->datebooked.isValid() ? locale::shortDate(b->datebooked) : QString());
    acctime->setText(b->timebooked.isValid() ? locale::timeText(b->timebooked) : QString());
    // A long text shows from its start.
    for (QLineEdit* box : custframe->findChildren<QLineEdit*>()) box->setCursorPosition(0);
    changedate->setVisible(true);
    searchframe->setVisible(false);
    custframe->setVisible(true);
    Command7->setVisible(true);
    // This button's visibility also decides what a pincode is for: while it shows, checkpincode
    // takes the arrival path.
    Command11->setVisible(true);
}

void customerbooking::Command4_Click() {
    searchframe->setVisible(true);
    custframe->setVisible(false);
}

void customerbooking::Command12_Click() {
    searchframe->setVisible(false);
}

void customerbooking::Command13_Click() {
    readdata(BookingSearch::All);
    for (QLineEdit* box : {sphone.data(), scustomer.data(), sreference.data()}) {
        // Emptying a box that holds text would signal a change and start a search of its own,
        // replacing the full list just read.
        const QSignalBlocker quiet(box);
        box->clear();
    }
}

void customerbooking::Command14_Click() {
    sdateview->setVisible(true);
    sdateview->raise();
}

void customerbooking::sdateview_DateClick(const QDate& day) {
    sdateview->setVisible(false);
    for (QLineEdit* box : {scustomer.data(), sreference.data(), sphone.data()}) {
        const QSignalBlocker quiet(box);
        box->clear();
    }
    // Runs after the boxes are emptied, so none of them shows a text that the listed day was not
    // searched by.
    readdata(BookingSearch::Day, {}, day);
}

// Typing into one search box empties the other two and lists by what it holds.
void customerbooking::searchby(QLineEdit* typedin, BookingSearch search) {
    for (QLineEdit* box : {scustomer.data(), sphone.data(), sreference.data()}) {
        // The box being typed in is skipped, as its text is still needed for the search below.
        if (box == typedin) continue;
        const QSignalBlocker quiet(box);
        box->clear();
    }
    readdata(search, typedin->text());
}

void customerbooking::scustomer_Change() {
    searchby(scustomer, BookingSearch::Name);
}

void customerbooking::sphone_Change() {
    searchby(sphone, BookingSearch::Phone);
}

void customerbooking::sreference_Change() {
    searchby(sreference, BookingSearch::Reference);
}

void customerbooking::Command1_Click() {
    custframe->setVisible(false);
    searchframe->setVisible(false);
    tellfailure(reports::runreport(
        {QStringLiteral("bookingname.rpt"), reports::Selection::all(), QString()}));
}

void customerbooking::Command3_Click() {
    custframe->setVisible(false);
    searchframe->setVisible(false);
    tellfailure(reports::runreport(
        {QStringLiteral("bookingtable.rpt"), reports::Selection::all(), QString()}));
}

// Prepares the date report without running it; prtdatesel_DateClick does that once a day is
// clicked. The calendar opens on today and is raised so that the frames don't cover it.
void customerbooking::Command2_Click() {
    clrall();
    prtdatesel->setSelectedDate(clock::today());
    prtdatesel->setVisible(true);
    prtdatesel->raise();
}

void customerbooking::prtdatesel_DateClick(const QDate& day) {
    prtdatesel->setVisible(false);
    custframe->setVisible(false);
    searchframe->setVisible(false);
    // The clicked day is given as both ends of the range, which narrows the report to that single
    // day.
    tellfailure(reports::runreport({QStringLiteral("bookingdate.rpt"),
                                    reports::Selection::days(QStringLiteral("bdate"), day, day),
                                    QString()}));
}

}  // namespace tillora::customers
