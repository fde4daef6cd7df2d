#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/money/money.h"

namespace tillora::db {
class Database;
}

namespace tillora::staff {

// A member of the staff list (the shared `stafflist`), its fields as stored.
struct StaffMember {
    QString staffname;
    std::optional<qlonglong> pincode;
    QString accesscode;
    std::optional<double> ratesalary;
    std::optional<double> totalhoursworked;
    QString salary;
    QDate datecommenced;

    // The seven cells of the member's row in the staff list, in the table's order, the date in
    // the workstation's short form.
    QStringList cells() const;
};

// Every member, in table order.
QList<StaffMember> staffList(const db::Database& shared);

// The most members the staff list takes: no new member is recorded while it shows as many.
inline constexpr qsizetype kMostStaff = 498;
inline bool staffListFull(qsizetype shown) {
    return shown >= kMostStaff;
}

// A member's details as the staff screen's boxes hold them.
struct StaffDetails {
    QString staffname;
    QString pincode;
    QString accesscode;
    QString payrate;
    std::optional<bool> salary;  // YES ticked: true, NO: false, neither: none
};

enum class DetailsRefusal {
    None,
    Name,                // no name
    NameControl,         // a name holding a control character
    Pincode,             // not a pincode of 1 or more
    Accesscode,          // not one of the codes 1 to 4
    Payrate,             // no pay rate, or one below kLeastPayrate
    PayrateNotAnAmount,  // no amount of money, or one beyond the most an amount can be
    Salary,              // neither YES nor NO
};

// The least pay rate.
inline const Money kLeastPayrate = Money::fromCents(100);

// The checks of the details, in the order the member is told of them.
DetailsRefusal checkDetails(const StaffDetails& details);

// An access code that checkDetails passed as it is stored: the code it is ("4" for " 4" or
// "04").
QString storedAccesscode(const QString& typed);

// The pay rate of details that checkDetails passed.
double payrateOf(const QString& text);
// The access code a box holds: one of the codes 1 to 4 typed as a whole number alone; none for
// any other text.
std::optional<int> typedAccesscode(const QString& text);
// The access code's value as a stored code gives it: the number its text begins with ("4 " is
// 4), as every reader of the staff list takes it.
int accesscodeOf(const QString& text);

// The manager rule: at least one member keeps the access code "4". A change to the member
// whose access code box holds `boxcode` (the stored code of the member selected last being
// `lastcode`) may go ahead unless that member is the last one coded "4".
bool managerRemains(const db::Database& shared, int boxcode, int lastcode);

// How a change of the staff list ended.
struct StaffChange {
    enum class Outcome {
        Done,
        NameTaken,     // another member has the name (letter case aside)
        PincodeTaken,  // another member has the pincode: `holder`
        Manager,       // the manager rule refused it
        Gone,          // the member is no longer in the list
    };
    Outcome outcome = Outcome::Done;
    QString holder;
};

// Each change is one unit of work on the shared database: its checks and its writes see the
// list as no other workstation changes it in between, and nothing is half-written. The
// details are checked (checkDetails) by the caller first. Throws db::DbError.

// A new member, recorded on `today` with no hours worked.
StaffChange recordMember(db::Database shared, const StaffDetails& details, const QDate& today);

// The member named by the details gets their access code, pay rate and pay basis; the name,
// the pincode, the hours worked and the start date stay. A code other than 4 meets the manager
// rule.
StaffChange replaceMember(db::Database shared, const StaffDetails& details, int lastcode);

// The first member whose name is `name` without its blanks around goes, after the manager
// rule; the deletion is written to the deletion record (`staffdel`) at `moment`. Done also when
// there was no such member, and then nothing is written.
StaffChange deleteMember(db::Database shared, const QString& name, int boxcode, int lastcode,
                         const QDateTime& moment);

// What the deletion record says was deleted when a member goes.
inline constexpr const char* kDeletedMember = "Staffmember deleted";

}  // namespace tillora::staff
