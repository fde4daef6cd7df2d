#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

#include "common/money/money.h"

namespace tillora::db {
class Database;
}

// Gift vouchers: the sale that records one as open (`unredvoucher`) and logs it as issued
// (`voucherlog`), and the open vouchers as the voucher list shows them. Both tables are in the
// shared database.
namespace tillora::recording {

// The most and the least a voucher can be sold for.
inline const Money kMostVoucher = Money::fromCents(99999);
inline const Money kLeastVoucher = Money::fromCents(1);

// The value box as it reads once it has lost focus: a number rewritten "###0.00"; any other
// text as it stands, for the sale to refuse.
QString shownvouchervalue(const QString& typed);

// A voucher id as keyed: digits only (blanks around them taken off), at most 15 of them
// besides leading zeros, which count for nothing ("0012" is voucher 12).
std::optional<qlonglong> voucherid(const QString& typed);

struct VoucherSale {
    QString pincode;  // the seller's, as keyed
    QString id;       // as keyed
    QString value;    // as the value box shows it
    QDateTime now;
};

struct SaleResult {
    enum class Outcome {
        Sold,
        NoStaff,       // no member has the pincode
        NoId,          // nothing keyed as the id
        NotNumericId,  // an id that is no whole number
        IdExists,      // an open voucher has the id
        NoValue,       // no value, 0, or no number
        OutOfRange,    // below 0.01 or above 999.99
    };
    Outcome outcome = Outcome::Sold;
    QString staffname;
    QString id;  // as it goes onto the bill and into the log: the keyed id without its blanks
    Money value;
};

// Checks the sale in the order the seller is told of its faults, then writes the log row and
// the open voucher in one unit of work; nothing is written unless the sale is Sold. The
// voucher's id is unique among the open vouchers: one another workstation records at the same
// moment makes this sale IdExists. Throws db::DbError.
SaleResult sellvoucher(db::Database& shared, const VoucherSale& sale);

// The message that tells the seller why a sale was refused.
QString refusalmessage(SaleResult::Outcome outcome);

// What became of the vouchers whose lines went from a bill that no one paid for, by their ids
// as the lines name them.
struct TakenBack {
    QStringList takenback;  // no longer open: no one paid for them
    QStringList used;       // used since their sale, in part or whole: left as they are
};

// Takes lines off the unpaid bill of table `tableId` (bill `billno`) with `removal`, which
// returns false when it removed nothing, and in the same unit of work takes back each voucher
// sold onto a line that went: its open row goes and one log row says so ("taken back with
// bill # " and the bill number, the value as a negative amount, `staff`). A voucher used since
// its sale holds less than its line charged, or is gone: it stays as it is, named in `used`.
// None, and nothing written, when `removal` removed nothing. Throws db::DbError, nothing
// written.
std::optional<TakenBack> removeunpaid(db::Database& shared, const QString& tableId,
                                      const QString& billno, const QString& staff,
                                      const QDateTime& now, const std::function<bool()>& removal);

// What the member is told of a voucher used since its sale, whose line went unpaid.
QString usedvouchermessage(const QString& id);

// The open vouchers as the list shows them: the id, the value in the currency form, the day
// of the sale in the long date form, the seller and the time of the sale; in table order.
QVector<QStringList> openvouchers(const db::Database& shared);
// The value left on every open voucher.
Money openvouchertotal(db::Database shared);

// The currency form of an amount: the workstation's symbol, thousands grouped, two decimals,
// a negative amount in brackets.
QString currencytext(Money amount);

}  // namespace tillora::recording
