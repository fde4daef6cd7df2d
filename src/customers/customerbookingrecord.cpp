// The booking screen's Record and Delete, its pincode frame, and the arrival of a booking's
// guests at their table.
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/format/messagetext.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "common/registry/registry.h"
#include "customers/customerbooking.h"
#include "customers/rules/arrival.h"
#include "customers/rules/dates.h"
#include "staff/rules/pincode.h"
#include "tables/rules/tablelock.h"

namespace tillora::customers {

namespace {

// Any answer other than Yes counts as a refusal.
bool confirmed(const QString& question) {
    return dialogs::msgBox(question, dialogs::Icon::Question, dialogs::Buttons::YesNo) ==
           dialogs::Answer::Yes;
}

void refuse(const QString& text) {
    dialogs::msgBox(text, dialogs::Icon::Critical);
}

// An empty comment or birthday is stored, and shown, as "na".
void naWhenBlank(QLineEdit* box) {
    // Text of blanks alone counts as empty; any other text stays exactly as typed.
    if (box->text().trimmed().isEmpty()) box->setText(QStringLiteral("na"));
}

}  // namespace

// Collects what the frame shows without judging it, so that checkEntry can name what is missing.
// Only the hour and minute are turned into numbers here.
BookingEntry customerbooking::entry() const {
    BookingEntry e;
    e.date = bookdate->text();
    // isHidden asks about the button's own state, so the answer does not depend on whether the
    // frame around it is showing.
    e.selecthere = !datbutt->isHidden();
    e.name = custname->text();
    e.table = booktable->currentText();
    e.guests = bookguests->text();
    e.phone = bookphone->text();
    // Without a chosen entry the hour stays unset, which is different from a chosen 0: midnight is
    // a valid hour, a merely typed text is not. The minute works the same way.
    if (const std::optional<int> i = chosen(bookhour)) e.hour = bookhour->itemText(*i).toInt();
    if (const std::optional<int> i = chosen(bookminute))
        e.minute = bookminute->itemText(*i).toInt();
    return e;
}

// Builds the booking that writedata saves, after Command6_Click has checked the entry. The
// fallbacks, an invalid date and 0 for hour or minute, keep this method from reading an empty
// optional; they do not replace that check.
Booking customerbooking::shownbooking() const {
    const BookingEntry e = entry();
    Booking b;
    b.reference = booking->text();
    b.bname = format::trimBlanks(custname->text());
    b.bdate = readDate(bookdate->text()).value_or(QDate());
    b.btime = storedTime(e.hour.value_or(0), e.minute.value_or(0));
    b.btable = booktable->currentText();
    b.guests = guestsIn(bookguests->text());
    b.phone = format::trimBlanks(bookphone->text());
    // checkpincode puts the name found for the pincode into this box just before writedata, so the
    // booking carries whoever is recording it now.
    b.staff = staff->text();
    // The stamp is the moment of this call, not the date and time that accdate and acctime show
    // from the last recording.
    b.datebooked = clock::today();
    b.timebooked = clock::time();
    b.custpref = custpref->text();
    b.custbirthday = custbirthday->text();
    // The member's number as the customer search wrote it; no member for any other text.
    const std::optional<format::PlainNumber> member = format::plainNumber(custid->text());
    b.custid = member ? member->value() : 0;
    return b;
}

void customerbooking::refusal(EntryRefusal refusal) {
    switch (refusal) {
        // An accepted entry shows nothing, so passing None here is harmless.
        case EntryRefusal::None:
            return;
        case EntryRefusal::Date:
            return refuse(QStringLiteral("You must enter a bookingdate, please try again"));
        case EntryRefusal::Name:
            return refuse(QStringLiteral("You must enter a customer name, please try again"));
        case EntryRefusal::Table:
            return refuse(
                QStringLiteral("Please select a Table to seat the Customer(s) and try again"));
        case EntryRefusal::Hour:
            return refuse(QStringLiteral("You must enter a booking Hour, please try again"));
        case EntryRefusal::Minute:
            return refuse(QStringLiteral("You must enter booking Minutes, please try again"));
        case EntryRefusal::NameControl:
            return refuse(format::controlCharactersRefusal(QStringLiteral("Customer Name")));
        case EntryRefusal::NoGuests:
            return refuse(
                QStringLiteral("You must the Amount of guests visiting, please try again"));
        case EntryRefusal::BadGuests:
            return refuse(format::numberRefusal(QStringLiteral("Amount of Guests"), kGuestsRange));
        case EntryRefusal::TooManyGuests:
            return refuse(
                QStringLiteral("The Amount of guests visiting, must be less than 30,000"));
        case EntryRefusal::Phone:
            return refuse(
                QStringLiteral("You must enter a customer phone number, please try again"));
        case EntryRefusal::PhoneControl:
            return refuse(format::controlCharactersRefusal(QStringLiteral("Contact Phone")));
    }
}

// Checks the booking in stages and ends by asking for a pincode; nothing is saved here. The saving
// is done by writedata, which checkpincode calls once the pincode is known.
void customerbooking::Command6_Click() {
    // Hiding the arrival button is what tells checkpincode that the coming pincode is for
    // recording and not for moving guests to a table.
    Command11->setVisible(false);
    if (!confirmed(QStringLiteral(
            "Are you sure you want to record a Booking using this customers details Y/N"))) {
        Command11->setVisible(true);
        return;
    }
    const BookingEntry e = entry();
    if (const EntryRefusal r = checkEntry(e); r != EntryRefusal::None) {
        refusal(r);
        return;
    }
    // Reading the date, hour and minute without a test relies on checkEntry having accepted them.
    // Moved above that check, these lines could read empty optionals.
    const QDate day = *readDate(e.date);
    TableCheck check;
    try {
        check = checkTable(app::sharedDatabase(), e.table, day, QTime(*e.hour, *e.minute), e.name);
    } catch (const db::DbError& err) {
        dialogs::unableToComplete(err.description());
        return;
    }
    // A clash ends the recording before a pincode is asked for, and the entry stays as typed so
    // that the table or date can be changed.
    if (check.clashwith) {
        refuse(format::lines({QStringLiteral("INFORMATION"), QString(28, QLatin1Char('=')),
                              QStringLiteral("The Table you have selected, has been booked for "
                                             "this Date and within 30 minutes within the booking "
                                             "time, for the customer ") +
                                  check.clashwith->toUpper(),
                              QString(),
                              QStringLiteral("Please select a different table or Change the "
                                             "Booking to a different Date")}));
        return;
    }
    // Other bookings on the same table are mentioned for information only; unlike a clash they
    // don't stop the recording.
    if (check.samehour > 0)
        dialogs::msgBox(
            format::lines({QStringLiteral("INFORMATION"), QString(30, QLatin1Char('=')),
                           QStringLiteral("There are currently ") + format::str(check.samehour) +
                               QStringLiteral(" Booking(s) placed on table ") + e.table +
                               QStringLiteral(" for ") + bookdate->text()}),
            dialogs::Icon::Information);
    askpincode();
}

// The focus is set last, because locking disables the button that was just clicked and Qt may move
// the focus away from it. The box is emptied first so that no earlier pincode is left in it.
void customerbooking::askpincode() {
    pincode->clear();
    secframe->setVisible(true);
    lockentry(true);
    pincode->setFocus();
}

// Leaves the typed pincode in its box; callers that want it gone clear it themselves, and
// askpincode clears it at the next opening.
void customerbooking::closepincode() {
    secframe->setVisible(false);
    lockentry(false);
}

void customerbooking::lockentry(bool locked) {
    // Only direct children are switched, since a disabled parent disables what it contains. A
    // search through all levels would also reach the pincode box and its buttons inside secframe
    // and lock the user out of them.
    for (QWidget* w : custframe->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != secframe) w->setEnabled(!locked);
    // These controls lie outside the entry frame and could load, replace or clear the booking
    // while the pincode is awaited. The exit button is not among them and stays enabled.
    const QList<QWidget*> outside{custgrid, Command5, Command4, Command1, Command2, Command3};
    for (QWidget* w : outside) w->setEnabled(!locked);
}

void customerbooking::Command11_Click() {
    // The arrival button is left showing, and by that checkpincode later knows to call
    // movetotable.
    askpincode();
}

void customerbooking::okbutt_Click() {
    checkpincode(false);
}

void customerbooking::pincode_Enter() {
    checkpincode(true);
}

// Gives the entry back for editing with its contents unchanged; the booking is neither saved nor
// moved.
void customerbooking::canbutt_Click() {
    closepincode();
    pincode->clear();
}

// Runs in three steps: the text must be a number, the number must belong to a staff member, and
// then the pending action is carried out. Which action is pending is read from the arrival button,
// not from an argument.
void customerbooking::checkpincode(bool enter) {
    const auto again = [this] {
        pincode->clear();
        pincode->setFocus();
    };
    // A pincode is the whole number typed, never the number it starts with.
    const qlonglong number = staff::pincodeOf(pincode->text()).value_or(0);
    // Zero stands for empty or unusable text, so 0 itself can't serve as a pincode.
    if (number == 0) {
        refuse(QStringLiteral("You must enter a valid pincode, please try again"));
        again();
        return;
    }
    QString member;
    try {
        // Should two staff members share a pincode, the row with the lowest rowid is taken, so the
        // same name is found at each try.
        const db::Recordset found =
            db::Recordset::select(app::sharedDatabase(),
                                  QStringLiteral("SELECT staffname FROM stafflist WHERE pincode = "
                                                 "? ORDER BY rowid LIMIT 1"),
                                  {number});
        if (found.isEmpty()) {
            refuse(QStringLiteral("Sorry, But the pincode you have entered is invalid"));
            // After OK the box is emptied and focused for another try; after Enter the typed text
            // stays.
            if (!enter) again();
            return;
        }
        member = found.text(QStringLiteral("staffname"));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // An arrival leaves the staff box alone, so movetotable passes on the name already shown
    // there. The found name is used for recording.
    if (!Command11->isHidden()) {
        movetotable();
        return;
    }
    // Must come before writedata, which takes the recorder's name from this box.
    staff->setText(member);
    writedata();
}

void customerbooking::writedata() {
    // Both boxes are filled before shownbooking reads them; in the other order the booking would
    // be saved with empty texts.
    naWhenBlank(custpref);
    naWhenBlank(custbirthday);
    const Booking shown = shownbooking();
    SaveResult saved;
    try {
        // A booking loaded from the list is changed; a new one is added under a number of its own.
        std::optional<Booking> stored;
        // A new booking is not looked up, so one whose reference was taken meanwhile is never
        // mistaken for a change to that other booking. When a loaded booking is no longer found,
        // it goes the way of a new one.
        if (!isnew_) stored = bookingByReference(app::sharedDatabase(), shown.reference);
        if (stored) {
            // Declining saves nothing and keeps the entry. The arrival button returns because the
            // booking shown is a stored one.
            if (!confirmed(QStringLiteral("Would you like to update the existing booking ?"))) {
                closepincode();
                Command11->setVisible(true);
                return;
            }
            saved = saveChange(app::sharedDatabase(), shown);
        } else {
            saved = saveNew(app::sharedDatabase(), shown);
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    switch (saved.outcome) {
        // This outcome and Gone return before the clean-up below, so the entry frame stays open
        // with what was typed.
        case SaveResult::Outcome::NameTaken:
            refuse(format::lines({QStringLiteral("WARNING"), QString(31, QLatin1Char('=')),
                                  QStringLiteral("A Booking with Customer Name ") +
                                      custname->text().toUpper() +
                                      QStringLiteral(" does exist already, this Booking cannot be "
                                                     "recorded")}));
            closepincode();
            return;
        case SaveResult::Outcome::Gone:
            refuse(QStringLiteral("The Booking cannot be located"));
            closepincode();
            return;
        case SaveResult::Outcome::Saved:
            break;
    }
    // The saved reference can differ from the one shown. The user is told both, since the old one
    // may already have been noted down or given to the customer.
    if (saved.reference != shown.reference) {
        booking->setText(saved.reference);
        dialogs::msgBox(
            QStringLiteral("The Booking Reference ") + shown.reference +
                QStringLiteral(" has been given to another bill meanwhile: this "
                               "Booking has been recorded with the Booking Reference ") +
                saved.reference,
            dialogs::Icon::Information);
    }
    isnew_ = false;
    pincode->clear();
    closepincode();
    clrall();
    custframe->setVisible(false);
    // The whole list is read again, whatever search was showing before, so the change just saved
    // appears in it.
    readdata(BookingSearch::All);
}

void customerbooking::Command7_Click() {
    Command11->setVisible(false);
    if (!confirmed(QStringLiteral("Are you sure you want to delete this Booking"))) return;
    try {
        // A false result means that no such booking was found; the entry then stays on screen and
        // the list is not reread.
        if (!deleteBooking(app::sharedDatabase(), booking->text())) {
            refuse(QStringLiteral("The Booking cannot be located"));
            return;
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    clrall();
    custframe->setVisible(false);
    dialogs::msgBox(QStringLiteral("The Booking has been deleted successfully"),
                    dialogs::Icon::Information);
    readdata(BookingSearch::All);
}

// Runs while the pincode frame is still open. Declining, a blank table, refused guests or a
// database error return with that frame open and the entry locked; Cancel on the frame unlocks it
// for changes.
void customerbooking::movetotable() {
    if (!confirmed(QStringLiteral(
            "Are you sure you want to move the customer from the booking form to their table")))
        return;
    if (booktable->currentText().trimmed().isEmpty()) {
        refuse(
            QStringLiteral("Please select a Table where you wish to accomodate the customer, "
                           "and try again"));
        return;
    }
    // The bill opens with the guests the frame shows, checked as Record checks them.
    if (const EntryRefusal guests = checkGuests(bookguests->text()); guests != EntryRefusal::None) {
        refusal(guests);
        return;
    }
    // The values come from the frame as it stands, so edits not yet recorded go onto the bill as
    // well. They are handed over by position and must keep the order of Arrival's fields.
    const Arrival arrival{booktable->currentText(), booking->text(),     staff->text(),
                          bookguests->text(),       custid->text(),      custname->text(),
                          custpref->text(),         custbirthday->text()};
    ArrivalResult moved;
    try {
        moved = moveToTable(app::sharedDatabase(), app::sharedlocation().folder,
                            registry::readComputerName(), arrival, clock::now());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // The shared ending of a refused move: the message comes first, then the entry is unlocked so
    // that another table can be chosen.
    const auto refused = [this](const QString& text) {
        refuse(text);
        pincode->clear();
        closepincode();
    };
    switch (moved.outcome) {
        case ArrivalResult::Outcome::InUse:
            return refused(
                QStringLiteral("The Table you have selected is in use or haven't been marked as "
                               "paid yet, please select another table and try again"));
        case ArrivalResult::Outcome::Held:
            return refused(tables::heldMessage(moved.holder));
        case ArrivalResult::Outcome::BadId:
            return refused(tables::badIdMessage());
        case ArrivalResult::Outcome::LockFailed:
            // Here the frame is closed before the message, but the result is the same: the entry
            // stays and can be edited again.
            pincode->clear();
            closepincode();
            dialogs::unableToComplete(moved.error);
            return;
        case ArrivalResult::Outcome::Moved:
            break;
    }
    closepincode();
    clrall();
    custframe->setVisible(false);
    // The list is reread only when the move took the booking out of it; otherwise the rows shown
    // are left as they are.
    if (moved.bookingremoved) readdata(BookingSearch::All);
}

}  // namespace tillora::customers
