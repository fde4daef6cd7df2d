#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

#include "common/format/typed.h"

namespace tillora::db {
class Database;
}

// The table bookings (`bookings` of the shared database) as the booking screen lists, checks,
// records and deletes them, and the customers it takes into a booking. A booking is found by its
// reference, a number of the shared bill-number counter. Nothing here shows or asks anything;
// database failures are db::DbError.
namespace tillora::customers {

// A booking as stored.
struct Booking {
    QString bname, reference, btime, btable, phone, staff, custpref, custbirthday;
    QDate bdate, datebooked;
    QTime timebooked;
    double guests = 0;
    double custid = 0;  // the loyalty member's number; 0: none
};

// The number a text starts with, blanks in it not counting: "12 people" is 12, letters 0. Only
// to tell whether a text looked up may be a member's number; no typed figure is read so.
double startingNumber(const QString& text);

// The guests a booking or a function takes: whole numbers from 1, fewer than 30000.
inline constexpr format::NumberRange kGuestsRange{.least = 1, .most = 29999, .whole = true};
// The guests a box holds, when it holds a number of kGuestsRange; 0 otherwise.
double guestsIn(const QString& typed);

// A booking time as it is stored: the hour and minute as a time of day in the workstation's
// time form ("7:45:00 PM").
QString storedTime(int hour, int minute);

// The reference a new booking shows when it is started: the bill-number counter plus one. The
// number is not taken here: the save takes it (saveNew).
QString startedReference(const db::Database& shared);

// The bookings a list shows, ordered by date and then by the time's text.
enum class BookingSearch {
    All,
    Name,       // the name begins with the text, in any letter case
    Phone,      // the phone begins with the text
    Reference,  // the reference begins with the text
    Day,        // the bookings of one day
};
// Each booking's date (short form), time, name, guests, phone and reference. The text is taken
// without its blanks around; an empty one lists every booking with a value in that field.
QList<QStringList> bookingList(const db::Database& shared, BookingSearch search,
                               const QString& typed = {}, const QDate& day = {});

// The first booking of that reference (compared as the lists compare texts).
std::optional<Booking> bookingByReference(const db::Database& shared, const QString& reference);

// The booking as the entry frame holds it, for the checks of Record.
struct BookingEntry {
    QString date;             // the date box
    bool selecthere = false;  // "Select here" shows: no date picked
    QString name, table, guests, phone;
    std::optional<int> hour, minute;  // the list entries chosen; none when only typed
};

enum class EntryRefusal {
    None,
    Date,           // no booking date (or one that is no date)
    Name,           // no customer name
    Table,          // no table chosen
    Hour,           // no hour chosen
    Minute,         // no minutes chosen
    NameControl,    // a name holding a control character
    NoGuests,       // no guests typed, or fewer than 1
    BadGuests,      // guests that are no whole number
    TooManyGuests,  // 30000 guests or more
    Phone,          // no phone
    PhoneControl,   // a phone holding a control character
};
// The first check that fails, in the order the member is told of them. The name and the phone
// are taken without the blanks at both ends.
EntryRefusal checkEntry(const BookingEntry& entry);
// The check of the guests alone: None, NoGuests, BadGuests or TooManyGuests.
EntryRefusal checkGuests(const QString& typed);

// The other bookings of a table on the booking's day, against a booking of `name` at `time`.
struct TableCheck {
    // The first booking of another name (capitals count) whose time lies less than 30 minutes
    // from `time`: its name; none when there is no such booking.
    std::optional<QString> clashwith;
    // The bookings of exactly that table text on that day in the same clock hour as `time`, the
    // booking being changed among them when its stored time lies in that hour.
    int samehour = 0;
};
TableCheck checkTable(const db::Database& shared, const QString& table, const QDate& day,
                      const QTime& time, const QString& name);

struct SaveResult {
    enum class Outcome {
        Saved,
        NameTaken,  // another booking holds the name (letter case aside): nothing saved
        Gone,       // the booking changed is no longer there: nothing saved
    };
    Outcome outcome = Outcome::Saved;
    QString reference;  // the reference saved under
};

// A new booking, in one unit of work on the shared database: refused when any booking holds
// its name; saved under the reference it shows when the bill-number counter has not given that
// number out yet (the counter then moves up to it) and no booking holds it, else under the
// counter's next number. The counter never goes back.
SaveResult saveNew(db::Database shared, Booking booking);
// The booking of the same reference, every field written anew; the counter stays.
SaveResult saveChange(db::Database shared, const Booking& booking);
// Deletes the first booking of the reference; false when there is none.
bool deleteBooking(db::Database shared, const QString& reference);

// A loyalty member as a booking takes its details.
struct BookingCustomer {
    qlonglong id = 0;
    QString cname, comment, phone;
    QString birthdate;  // in the workstation's short date form; empty when none
};
// The first member whose number is the text (when all of it is a whole number) or whose phone
// is the text as typed.
std::optional<BookingCustomer> findCustomer(const db::Database& shared, const QString& typed);

}  // namespace tillora::customers
