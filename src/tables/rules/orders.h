#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>
#include <optional>

#include "bill/tableref.h"
#include "common/db/database.h"
#include "common/money/money.h"

// Orders without a table (take-away and home delivery) and the loyalty members they are made
// for, in the shared database. Nothing here shows or asks anything: the screens turn the
// results into their messages. Database failures are db::DbError.
namespace tillora::tables {

// The first eight characters of an order's table id tell its kind.
using bill::kDeliveryKind;
using bill::kTakeOutKind;

QString takeAwayId(qlonglong billno);  // "Take Out-205"
QString deliveryId(qlonglong billno);  // "Delivery207", no dash

// The server a take-away or delivery order is given ("Take Out-", "Delivery-"): the kind of the
// order, no member; what is printed for the member serving it is the member taking it.
bool servedbynomember(const QString& server);

// A number as the screens read it from a typed or shown text: blanks, tabs and line feeds
// anywhere in it do not count, a full stop is the decimal point and reading stops at the
// first character that cannot continue the number; no leading number reads as 0. So
// "0412 345 678" reads as 412345678 and "12 Smith" as 12.
double readNumber(const QString& text);

// A hidden box of the screen that says yes: "true" in any letter case.
bool readsTrue(const QString& text);

// The customer name a name line ("####SMITH####") carries: from its fifth character up to the
// first "#" at or after it, or to the end when there is none.
QString nameOfLine(const QString& itemname);

// A date as stored ("2024-05-17 00:00:00") or as the workstation writes dates; invalid when
// the text holds none.
QDate storedDate(const QString& text);

// One name line of an open order: the name it carries and the order's table id.
struct OpenOrder {
    QString name;
    QString tableId;
};

// The name lines of the open orders of `kind` (kTakeOutKind or kDeliveryKind, in any letter
// case), in table order.
QVector<OpenOrder> openOrders(const db::Database& shared, const QString& kind);

// A loyalty member as the orders and the bill use one. The texts a row may leave empty are
// nothing when it does.
struct Member {
    qlonglong id = 0;
    QString cname;
    std::optional<QString> address, suburb, phone, comment;
    QString birthdate;  // as stored; empty when the member has none
    double percentdiscount = 0;
    Money balance;  // what the member owes on the account: a charge raises it
    Money limit;    // the credit limit, a positive amount
};

// The first member whose id is the key (when the key, without surrounding blanks, is a whole
// number) or whose phone or second phone is the key without surrounding blanks.
std::optional<Member> findMember(const db::Database& shared, const QString& key);
// The first member of that name, and the member of that number.
std::optional<Member> findMemberNamed(const db::Database& shared, const QString& name);
std::optional<Member> memberNumbered(const db::Database& shared, qlonglong id);
// Every member's name, in the order of the names.
QStringList memberNames(const db::Database& shared);

// A customer the delivery panel adds to the loyalty members.
struct NewMember {
    QString cname, address, suburb, phone, comment;
    QDate today;
};

// Adds the member unless one of that name (in any letter case) is there already, in one unit
// of work, so two workstations never add one name twice. The number the database gave the new
// row, or nothing when the name is taken.
std::optional<qlonglong> addMember(db::Database shared, const NewMember& member);

// A delivery order as the panel takes it.
struct DeliveryOrder {
    QString cname, address, suburb, phone;
    bool paidByCard = false;
    QString callerId;  // the caller's phone number or a member's number; empty when none
    QString comment;   // the note for the driver, kept only without a caller id
    QTime taken;
};

// Records the order in `deliveries` unless an order of that name (in any letter case) is
// there, and draws the number of its bill, in one unit of work: two orders never share a name,
// and the row holds the number its bill is given. That number, or nothing when the name is
// taken.
std::optional<qlonglong> placeDelivery(db::Database shared, const DeliveryOrder& order);

}  // namespace tillora::tables
