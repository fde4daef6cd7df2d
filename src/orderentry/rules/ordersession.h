#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <functional>
#include <optional>

#include "bill/openbill.h"
#include "bill/splitsession.h"
#include "bill/tableref.h"
#include "common/money/money.h"
#include "payment/rules/paymentrequest.h"
#include "preferences/rules/snapshot.h"
#include "tables/rules/tablelock.h"

namespace tillora::db {
class Database;
}

namespace tillora::orderentry {

// The id of this workstation's quick-sale bill: "CS-" and the workstation id, so that two
// tills selling at once never share a bill.
QString quickSaleId(const QString& workstation);

// What a bill's header takes when its table is opened on the order screen.
struct OpenedHeader {
    // A quick sale: served as "Cash Sale", for one guest, and counted as printed.
    bool cashsale = false;
    std::optional<QTime> starttime;  // when the bill had none
    std::optional<QString> server;   // who serves it, over "Cash Sale" too
};

// A half-and-half pizza being ordered: the next two items touched are its halves.
struct PizzaHalves {
    bool on = false;  // "Half Pizza" was touched and the pizza is not complete
    int half = 0;     // 0: the next item is the first half; 1: the second
    Money previous;   // the price of the half before, which the second half's price follows
};

// The bill's figures as its last totalling gave them; the boxes of the bill only show them.
struct BillFigures {
    Money due;       // the bill's total to pay
    Money drinks;    // its drinks
    Money discount;  // what its discount takes off
    Money subtotal;  // its subtotal after the discount
    QDate date;      // the bill's date as shown; invalid when none is shown
};

// An "On Bill" surcharge line: its marker and its amount.
struct Surcharge {
    QString marker;
    double amount = 0;
};

// Whether the table on screen takes orders.
enum class Orders {
    Taken,
    NeedsTable,  // a table, its guests and its waiter are to be given first
};

// What PAY adds to the session's bill when it asks for the payment.
struct PayAsk {
    QString staff;           // the member taking the payment
    bool splitpart = false;  // the split bill open is paid, not the whole bill
    QString workstation;
    bill::Header header;  // the header as the order screen holds it now
};

// The order on the order screen, without the screen: the bill of the table on screen with its
// table reference, its figures and its split mode, the table opened last and the rules of
// opening one, the half-and-half pizza being ordered, and the member who passed the pincode
// pad. Its decisions return results that the order screen turns into controls and messages;
// nothing here shows or asks anything.
class OrderSession {
  public:
    // The bill of the table on screen.
    bill::OpenBill& bill() { return bill_; }
    const bill::OpenBill& bill() const { return bill_; }
    // The table on screen, as its id was last shown.
    const bill::TableRef& table() const { return table_; }
    void settable(const QString& id) { table_ = bill::TableRef::of(id); }
    BillFigures& figures() { return figures_; }
    const BillFigures& figures() const { return figures_; }
    bill::SplitSession& split() { return split_; }
    const bill::SplitSession& split() const { return split_; }
    PizzaHalves& pizza() { return pizza_; }
    const PizzaHalves& pizza() const { return pizza_; }

    // The pincode pad passed with `pincode`, as keyed; empty once the pad is cleared for a
    // command that takes over the member in charge.
    void passed(const QString& pincode) { pincode_ = pincode; }
    const QString& pincode() const { return pincode_; }

    // The table on screen takes orders once it has its waiter and its guests; a quick sale needs
    // its waiter, a take-away or delivery order neither.
    Orders takesorders() const;

    // The "On Bill" surcharges the bill on screen takes on a day of `weekday` (Qt's numbering):
    // one for the kind of bill (delivery, take-away, else dine-in), one for a Saturday or a
    // Sunday, each only when switched on with an amount above nothing.
    QList<Surcharge> surchargesdue(const preferences::BusinessSettings& b, int weekday) const;

    // What the payment screen is handed for the bill on screen, or for its split bill open, in
    // the name of the member who passed the pad.
    payment::PaymentRequest paymentrequest(const PayAsk& ask,
                                           const preferences::BusinessSettings& business) const;

    // --- Opening a table.
    // The table opened last ("" before the first).
    const QString& held() const { return held_; }
    // Opening `tableid` at workstation `me`: its lock, taken now or held here already (an
    // empty left-over file or this workstation's own), or refused because another workstation
    // holds it or the id names no lock.
    static tables::LockCheck take(const QString& sharedFolder, const QString& tableid,
                                  const QString& me);
    // `tableid` is now the table opened: the table opened before, when it was another one
    // (table ids are one bill whatever their case), is the one to let go.
    std::optional<QString> moveto(const QString& tableid);
    // Lets go of `tableid`: its in-use marks and the lock of workstation `me`.
    static void release(db::Database& shared, const QString& sharedFolder, const QString& tableid,
                        const QString& me);

    // The number of a bill opened: a bill without lines gets the next bill number of the
    // shared database (opened only then), one with lines keeps `shown`; a number that reads as
    // nothing is "1". Throws db::DbError.
    static QString billnumber(bool haslines, const QString& shown,
                              const std::function<db::Database()>& shared);

    // The header of a bill opened on `tableid`: a quick sale is a cash sale for one, counted
    // as printed; a bill without a start time starts `now`; the member who entered the screen
    // (`serverallowed`, unless "all") serves every bill opened.
    static OpenedHeader completeheader(const QString& tableid, bool hasstarttime,
                                       const QString& serverallowed, const QTime& now);

    // Two table ids name one bill, and one lock, whatever their case and surrounding blanks.
    static bool sametable(const QString& a, const QString& b);

  private:
    bill::OpenBill bill_;
    bill::TableRef table_;
    BillFigures figures_;
    bill::SplitSession split_;
    PizzaHalves pizza_;
    QString pincode_;
    QString held_;
};

}  // namespace tillora::orderentry
