#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/format/typed.h"
#include "common/money/money.h"

namespace tillora::db {
class Database;
}

// The loyalty members (`loyalty` of the shared database) as the member screen lists, finds,
// records and deletes them, with the account each one runs in `custtrans`. A member's account
// balance has one sign everywhere: a debt is positive (the charges less the payments). Nothing
// here shows or asks anything; database failures are db::DbError.
namespace tillora::customers {

// A list of members: the heading a column, and each row's cells as the list shows them (a
// number in its shortest form, a date in the workstation's short form, nothing for no value).
struct MemberList {
    QStringList fields;
    QList<QStringList> rows;
};

// Every field of every member, in the table's field order and its order.
MemberList fullList(const db::Database& shared);
// Every member's number, name, street address, suburb, postcode and both phones.
MemberList shortList(const db::Database& shared);

// The boxes of the member screen that filter the list while it searches.
enum class FilterBox { Id, Name, Suburb, Postcode, Phone, Phone2, Rate, Limit };

// The short list of the members that the text typed into `box` selects: a text box those whose
// field begins with the typed text (in any letter case; an empty text: every member with a
// value there), the discount rate box those with that rate, the credit limit box those whose
// limit is at most the typed amount. None, and the list stays as it is, for a number box
// holding a text that is no number.
std::optional<MemberList> filteredList(const db::Database& shared, FilterBox box,
                                       const QString& typed);

// A member as stored; the texts and numbers a row leaves without a value are none.
struct Member {
    qlonglong id = 0;
    QString cname, address, suburb, postcode, phone, phone2, state, lasttable, comment, email;
    QString birthdate, lastvisit;  // as stored
    std::optional<double> balancespent, percentdiscount, lastspend, people, balance, limit;
};

std::optional<Member> memberNumbered(const db::Database& shared, qlonglong id);

// What a member's account journal holds: the sums of its charges and of its payments, none
// when the member has no journal rows.
struct Account {
    double charged = 0;
    double paid = 0;
    Money owed() const { return Money::fromDouble(charged) - Money::fromDouble(paid); }
};
std::optional<Account> accountOf(const db::Database& shared, qlonglong id);

// The largest member number a member may be recorded under.
inline constexpr double kLargestMemberId = 21474800;

// A member's details as the member screen's boxes hold them.
struct MemberDetails {
    QString id, name, address, suburb, postcode, phone, phone2, rate, comment, email, limit;
    QString birthdate;  // as typed; empty leaves the stored birth date
};

// The member numbers the id box takes: whole numbers up to the largest. An empty box is 0, no
// member yet.
inline constexpr format::NumberRange kMemberIdRange{
    .least = 0, .most = kLargestMemberId, .whole = true};
// The number an id box or a list cell holds: a plain whole number of kMemberIdRange, 0 for an
// empty text; none for any other text (a number beyond the largest among them), which names no
// member.
std::optional<qlonglong> memberNumberIn(const QString& text);

// The discount rates a member takes, in per cent; an empty box is no discount.
inline constexpr format::NumberRange kRateRange{.least = 0, .most = 100};
// The least credit limit a member is recorded with.
inline const Money kLeastLimit = Money::fromCents(100);

// Why the typed figures of a member cannot be recorded, in the order they are checked.
enum class FigureRefusal {
    None,
    Limit,             // no limit typed, or one below kLeastLimit
    LimitNotAnAmount,  // no amount of money, or one beyond the most an amount can be
    Rate,              // no number of kRateRange
};
FigureRefusal checkFigures(const MemberDetails& details);

// True when storing `details` changes what a manager decides: the credit limit or the discount
// rate of `stored` (a new member has neither yet).
bool changesCredit(const std::optional<Member>& stored, const MemberDetails& details);

// How a member screen's Record ended.
struct RecordResult {
    enum class Outcome { Recorded, Gone };  // Gone: the member changed was deleted meanwhile
    Outcome outcome = Outcome::Recorded;
    qlonglong id = 0;  // the member's number (a new member's as the database gave it)
};

// What an empty box stores: "na" (or `empty`); any other text as it stands.
QString orNa(const QString& box, const QString& empty = QStringLiteral("na"));

// Records the details in one unit of work on the shared database: a new member when `existing`
// is none (the database gives its number, its totals start at 0), else the member of that
// number, looked up again, whose total spent, last spend, guests and last table stay as stored.
// Either way the account balance is the member's charges less payments, the last visit
// `today`, and the birth date `birthdate` when given. Throws db::DbError.
RecordResult recordMember(db::Database shared, const MemberDetails& details,
                          std::optional<qlonglong> existing, std::optional<QDate> birthdate,
                          const QDate& today);

// Deletes the member of that number; false when there is none. The member's account journal
// stays. Throws db::DbError.
bool deleteMember(db::Database shared, qlonglong id);

// True when the pincode typed is a manager's (a staff member coded 4). Throws db::DbError.
bool isManagerPincode(const db::Database& shared, const QString& typed);

// Adds the indexes the member and booking lists need, to a database made before they were
// part of it. Throws db::DbError.
void ensureListIndexes(db::Database shared);

}  // namespace tillora::customers
