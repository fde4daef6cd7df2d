/*
 * Sells gift vouchers, takes them back when their bill line goes unpaid, and lists the open ones.
 * A sale turns the keyed pincode, id and value into checked values, then writes a row to
 * `voucherlog` and one to `unredvoucher` in one transaction. Taking back starts from the bill's
 * voucher lines, compares them before and after a removal the caller supplies, and closes the
 * vouchers that lost their line. Both paths find a voucher by its numeric id, while the log keeps
 * the id as text. The listing and the total only read `unredvoucher`.
 */
#include "recording/rules/vouchers.h"

#include <QRegularExpression>

#include "common/db/database.h"
#include "common/db/dberror.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/db/writehooks.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/locale/locale.h"
#include "common/money/typedamount.h"
#include "staff/rules/pincode.h"

namespace tillora::recording {

namespace {

// The most digits the stored id (a double) keeps exactly.
constexpr int kLongestId = 15;

using Outcome = SaleResult::Outcome;

// Judges the value in the two-decimal form the box shows, so "0.001", shown as "0.00", counts as
// no value. `Sold` here means only that no fault was found. `value` is set before the range check,
// so it is to be used only when `Sold` comes back.
Outcome valuefault(const QString& shown, Money& value) {
    const TypedAmount amount = readTypedAmount(shown);
    switch (amount.kind) {
        case TypedAmount::Kind::Empty:
        case TypedAmount::Kind::NotANumber:
        case TypedAmount::Kind::Zero:
            return Outcome::NoValue;
        case TypedAmount::Kind::Negative:
        case TypedAmount::Kind::TooLarge:
            return Outcome::OutOfRange;
        case TypedAmount::Kind::Amount:
            break;
    }
    value = amount.value;
    return value < kLeastVoucher || value > kMostVoucher ? Outcome::OutOfRange : Outcome::Sold;
}

// Starts from an empty result, so a refusal carries its reason and none of the name, id or value
// gathered before it.
SaleResult refused(Outcome why) {
    SaleResult r;
    r.outcome = why;
    return r;
}

bool voucheropen(const db::Database& shared, qlonglong id) {
    return !db::Recordset::select(shared,
                                  QStringLiteral("SELECT 1 FROM unredvoucher WHERE voucherid = ? "
                                                 "LIMIT 1"),
                                  {id})
                .isEmpty();
}

}  // namespace

// The pattern takes "5", "5." and ".5", with or without a minus, and "5" becomes "5.00". Text such
// as "1,000" or "$5" doesn't match and comes back unchanged. The minus is let through so that the
// sale can refuse a negative amount as out of range.
QString shownvouchervalue(const QString& typed) {
    static const QRegularExpression number(
        QStringLiteral("^\\s*-?([0-9]+\\.?[0-9]*|\\.[0-9]+)\\s*$"));
    if (!number.match(typed).hasMatch()) return typed;
    return format::format(format::val(typed), QStringLiteral("###0.00"));
}

// One digit is kept when zeros are stripped, so "000" is voucher 0 and not an empty id. The length
// is measured after stripping, and 15 digits fit a qlonglong, so the conversion cannot overflow.
std::optional<qlonglong> voucherid(const QString& typed) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    QString id = typed.trimmed();
    if (!digits.match(id).hasMatch()) return std::nullopt;
    while (id.size() > 1 && id.startsWith(QLatin1Char('0'))) id.remove(0, 1);
    if (id.size() > kLongestId) return std::nullopt;
    return id.toLongLong();
}

SaleResult sellvoucher(db::Database& shared, const VoucherSale& sale) {
    SaleResult r;
    const std::optional<db::Recordset> member = staff::memberByPincode(shared, sale.pincode);
    if (!member) return refused(Outcome::NoStaff);
    r.staffname = member->text("staffname");
    // The id has two forms from here on: this text, leading zeros included, goes into the log and
    // the result, while the number read from it is what `unredvoucher` stores and is searched by.
    r.id = sale.id.trimmed();
    if (r.id.isEmpty()) return refused(Outcome::NoId);
    const std::optional<qlonglong> id = voucherid(r.id);
    if (!id) return refused(Outcome::NotNumericId);
    if (voucheropen(shared, *id)) return refused(Outcome::IdExists);
    const QString shown = shownvouchervalue(sale.value);
    if (const Outcome fault = valuefault(shown, r.value); fault != Outcome::Sold)
        return refused(fault);

    // The id is looked at again under the write lock: another workstation may have sold it
    // since, and the unique index on the id refuses a second open voucher all the same.
    db::Transaction unit(shared);
    if (voucheropen(shared, *id)) return refused(Outcome::IdExists);
    const QDate day = sale.now.date();
    const QTime time = sale.now.time();
    // Written before the open voucher but in the same transaction, so a failure of the second
    // insert leaves no "Issued" row behind.
    shared.execute(QStringLiteral("INSERT INTO voucherlog (voucherid, voucherdate, vouchertime, "
                                  "voucherstaff, comment, voucherval) VALUES (?, ?, ?, ?, ?, ?)"),
                   {r.id, day, time, r.staffname, QStringLiteral("Issued"), r.value.toDouble()});
    try {
        shared.execute(QStringLiteral("INSERT INTO unredvoucher (voucherdate, vouchertime, "
                                      "voucherid, vouchervalue, voucherstaff) VALUES (?, ?, ?, ?, "
                                      "?)"),
                       {day, time, *id, r.value.toDouble(), r.staffname});
    } catch (const db::DbError& e) {
        // A duplicate key alone does not prove that this id is taken, so the table is asked again.
        // Any other failure goes on to the caller.
        if (e.number() == db::err::kDuplicateKey && voucheropen(shared, *id))
            return refused(Outcome::IdExists);
        throw;
    }
    unit.commit();
    return r;
}

namespace {

// A voucher line of a bill: the id as the line names it and the value it charges.
struct BillVoucher {
    QString id;
    Money value;
    // Compares id and value together; `removeunpaid` relies on it to pair the lines from before
    // and after the removal.
    bool operator==(const BillVoucher&) const = default;
};

const QString kVoucherLine = QStringLiteral("#Gift Voucher#");

// Gives one entry per voucher line, duplicates included. The line's start is compared as plain
// text, and what follows the marker is the id: "#Gift Voucher#0012" gives "0012".
QList<BillVoucher> vouchersonbill(const db::Database& shared, const QString& tableId) {
    QList<BillVoucher> out;
    for (db::Recordset r = db::Recordset::select(
             shared,
             QStringLiteral("SELECT itemname, linetotal FROM tablecontent WHERE TableId = ? AND "
                            "substr(itemname, 1, ?) = ? ORDER BY rowid"),
             {tableId, kVoucherLine.size(), kVoucherLine});
         !r.eof(); r.moveNext())
        out << BillVoucher{r.text("itemname").mid(kVoucherLine.size()),
                           Money::fromDouble(r.number("linetotal"))};
    return out;
}

// Takes the voucher back when it still holds all its line charged; false when it was used.
bool takeback(db::Database& shared, const BillVoucher& v, const QString& billno,
              const QString& staff, const QDateTime& now) {
    const std::optional<qlonglong> id = voucherid(v.id);
    // A line whose id is no number matches no open voucher, so it is reported with the used ones.
    if (!id) return false;
    const db::Recordset open = db::Recordset::select(
        shared,
        QStringLiteral("SELECT rowid AS rid, vouchervalue FROM unredvoucher WHERE voucherid = ? "
                       "ORDER BY rowid LIMIT 1"),
        {*id});
    // The values are compared as Money, not as raw doubles. A voucher sold for 50.00 with 30.00
    // left differs from its line and stays open.
    if (open.isEmpty() || Money::fromDouble(open.number("vouchervalue")) != v.value) return false;
    shared.execute(QStringLiteral("DELETE FROM unredvoucher WHERE rowid = ?"),
                   {open.integer("rid")});
    // The negative value offsets the "Issued" row: 50.00 at the sale and -50.00 here add up to
    // nothing.
    shared.execute(
        QStringLiteral("INSERT INTO voucherlog (voucherid, voucherdate, vouchertime, "
                       "voucherstaff, comment, voucherval) VALUES (?, ?, ?, ?, ?, ?)"),
        {v.id, now.date(), now.time(), staff,
         QStringLiteral("taken back with bill # ") + billno.trimmed(), (-v.value).toDouble()});
    return true;
}

}  // namespace

std::optional<TakenBack> removeunpaid(db::Database& shared, const QString& tableId,
                                      const QString& billno, const QString& staff,
                                      const QDateTime& now, const std::function<bool()>& removal) {
    // Opened before the first reading, so both readings of the bill, the removal and the voucher
    // changes belong to one unit.
    db::Transaction unit(shared);
    const QList<BillVoucher> before = vouchersonbill(shared, tableId);
    // Leaves without a commit, so nothing of this unit is kept.
    if (!removal()) return std::nullopt;
    db::writehooks::point(QStringLiteral("bill-lines-removed"));
    QList<BillVoucher> left = vouchersonbill(shared, tableId);
    TakenBack r;
    for (const BillVoucher& v : before) {
        // Each match is struck off `left`, so equal lines are counted and not merely found. With
        // two lines of voucher 12 at 50.00 before and one after, the first is matched and the
        // second goes to `takeback`.
        if (left.removeOne(v)) continue;  // its line is still on the bill
        if (takeback(shared, v, billno, staff, now)) {
            r.takenback << v.id;
            db::writehooks::point(QStringLiteral("voucher-taken-back"));
        } else {
            // A used voucher does not stop the removal: its line still goes with the commit, and
            // the id is handed back so that the member can be told.
            r.used << v.id;
        }
    }
    db::writehooks::point(QStringLiteral("before-commit"));
    unit.commit();
    return r;
}

QString usedvouchermessage(const QString& id) {
    return QStringLiteral("The Gift Voucher ") + id +
           QStringLiteral(
               " has been used since it was sold: it is not taken back with its "
               "unpaid line");
}

// Has no default case, so a compiler that checks enum switches can point out an outcome added
// without a message. `Sold` gives an empty string.
QString refusalmessage(Outcome outcome) {
    switch (outcome) {
        case Outcome::NoStaff:
            return QStringLiteral(
                "No Staff member with this pincode can be located, please "
                "check your pincode and try again");
        case Outcome::NoId:
            return QStringLiteral("You must enter an ID for the Voucher");
        case Outcome::NotNumericId:
            return QStringLiteral("Please use a  Numeric Gift Voucher ID ");
        case Outcome::IdExists:
            return QStringLiteral(
                "A Gift Voucher with this ID exists already, please check the "
                "ID and try again");
        case Outcome::NoValue:
            return QStringLiteral("You must enter a dollar value for the Voucher");
        case Outcome::OutOfRange:
            return QStringLiteral("The Gift Voucher Value has to be less then $1000.00");
        case Outcome::Sold:
            break;
    }
    return QString();
}

// Formats the amount without its sign and shows the sign as brackets: with "$" as the symbol,
// -1234.50 reads "($1,234.50)". An amount whose digits come out as "0.00" gets no brackets.
QString currencytext(Money amount) {
    const QString digits =
        (amount.isNegative() ? -amount : amount).format(QStringLiteral("###,###,###,##0.00"));
    const QString text = locale::currencySymbol() + digits;
    return amount.isNegative() && digits != QLatin1String("0.00")
               ? QLatin1Char('(') + text + QLatin1Char(')')
               : text;
}

QVector<QStringList> openvouchers(const db::Database& shared) {
    QVector<QStringList> rows;
    for (db::ForwardSet r(
             shared, QStringLiteral("SELECT voucherid, vouchervalue, voucherdate, voucherstaff, "
                                    "vouchertime FROM unredvoucher"));
         !r.eof(); r.moveNext()) {
        const QString stored = r.text("voucherdate");
        const QDate day =
            QDateTime::fromString(stored, QStringLiteral("yyyy-MM-dd HH:mm:ss")).date();
        // The order of these cells is the column order of the list. A null id or value gives an
        // empty cell instead of a zero, and a date that doesn't parse is shown as stored.
        rows << QStringList{
            r.isNull("voucherid") ? QString() : format::cstr(r.number("voucherid")),
            r.isNull("vouchervalue") ? QString()
                                     : currencytext(Money::fromDouble(r.number("vouchervalue"))),
            day.isValid() ? locale::longDate(day) : stored,
            r.text("voucherstaff"),
            locale::storedText(r.value("vouchertime")),
        };
    }
    return rows;
}

Money openvouchertotal(db::Database shared) {
    return Money::fromDouble(
        shared.scalar(QStringLiteral("SELECT SUM (vouchervalue) AS vouchtotal FROM unredvoucher"))
            .toDouble());
}

}  // namespace tillora::recording
