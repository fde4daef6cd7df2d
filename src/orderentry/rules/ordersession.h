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
#include "bill/weight.h"
#include "common/db/locations.h"
#include "common/money/money.h"
#include "orderentry/rules/itemslots.h"
#include "payment/rules/paymentrequest.h"
#include "preferences/rules/snapshot.h"
#include "recording/rules/vouchers.h"
#include "tables/rules/billmove.h"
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
    // The half-and-half surcharges the item pad prices pizzas with: take-away, home delivery,
    // dine-in; nothing once the pizza is complete.
    double takeaway = 0, delivery = 0, dinein = 0;
};

// Units asked off a line of the bill.
enum class UnitsOff {
    Allowed,
    Few,           // the line holds fewer, and some
    Nothing,       // the line holds none: it cannot be deleted
    NeedsPincode,  // sent in full, and no pincode was given for this very line
};

// Where a touch on the item pad stands with a half-and-half pizza.
enum class PizzaStep {
    Item,        // no pizza in halves: the item itself
    FirstHalf,   // the pizza's heading, its separator and its first half
    SecondHalf,  // its second half and the closing separator: the pizza is complete
};

// A line a touch adds: the product and the id it hands in, and the item slot.
struct Touch {
    QString product;
    QString id;
    int slot = 0;
};

// The department shown when an item is touched, as the order screen shows it.
struct ShownDepartment {
    bool shown = false;  // a department of the order screen was touched
    QString name;        // its caption
    QString printer;     // its first ticket printer
    QString menu;        // the menu shown: "A", "B" or "C"
};

// The line an item slot describes.
struct SlotLine {
    bill::NewLine line;
    bool needsweight = false;  // sold by weight: weighed() prices it for the weight given
};

// A line stored on the bill.
struct StoredLine {
    bill::AddedLine added;
    bool saveheader = false;  // a quick sale: its header is stored with each line
};

// The amount typed for a misc sale.
struct MiscAmount {
    enum class Kind {
        None,      // nothing typed: no sale
        TooLarge,  // beyond 999.99: no sale
        Refused,   // not an amount: `refusal` says why, and it is asked again
        Amount,    // to the cent; 0 is asked again
    };
    Kind kind = Kind::None;
    Money amount;
    QString refusal;
};

// How the stock control watches the ingredients of what is ordered (its label shows it).
enum class StockControl { Off, On, Drinks, Specials };

// An ingredient left at nothing or below its reorder level by one more of an item.
struct LowStock {
    QString name;  // as the raw stock names it
    double remaining = 0;
    QString unit;
};

// The ingredients of an item about to be ordered, against the raw stock.
struct StockCheck {
    QList<LowStock> low;            // to be told, in the recipe's order
    std::optional<QString> usedup;  // the ingredient used up, as the recipe names it: refused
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

// How a bill's printed or paid mark came about: not given on a bill just opened, read with a
// stored header, or set on the order screen.
enum class Mark { Unset, Stored, Set };

// The printed and paid marks of the bill on screen: the header holds them as bool, and here
// is how each came about.
struct Marks {
    Mark printed = Mark::Unset;
    Mark paid = Mark::Unset;
};

// What "Clear Check/Table" does with the bill on screen.
enum class Clear {
    Paid,      // paid: its rows go and its table is released
    Empty,     // nothing to pay and not paid: its rows go as an unpaid bill's do
    Unpaid,    // marked unpaid: refused, it has not paid yet; the screen leaves the table
    Unmarked,  // neither paid nor marked unpaid: the bill stays; the screen leaves the table
};
struct Clearing {
    Clear clear = Clear::Unmarked;
    bool markpaid = false;  // nothing to pay: the bill is marked paid first, paid or not
};

// How the rows of the bill on screen go.
enum class Removal {
    Paid,   // a bill done with: its header, lines, delivery record and split bills
    Empty,  // a bill with nothing to pay that no one paid: as Paid, its vouchers taken back
    Void,   // an unpaid bill voided: refused once a payment is recorded against it
};

// VOID on the bill on screen.
enum class Voiding {
    Allowed,
    Paid,  // only unpaid bills are voided
    Sent,  // something went to kitchen or bar: a manager's pincode decides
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
    // The item slots the item pad filled last, and the special slot.
    ItemSlots& itemslots() { return slots_; }
    const ItemSlots& itemslots() const { return slots_; }
    // A function's deposit is among the lines of the bill last read.
    bool deposit() const { return deposit_; }
    void setdeposit(bool held) { deposit_ = held; }

    // The stock control the business settings set, as its label shows it.
    StockControl stockcontrol() const { return stockcontrol_; }
    void setstockcontrol(StockControl mode) { stockcontrol_ = mode; }

    // The pincode pad passed with `pincode`, as keyed; empty once the pad is cleared for a
    // command that takes over the member in charge.
    void passed(const QString& pincode) { pincode_ = pincode; }

    // The table on screen takes orders once it has its waiter and its guests; a quick sale needs
    // its waiter, a take-away or delivery order neither.
    Orders takesorders() const;

    // --- Ordering a line.
    // The half-and-half surcharges kept for the item pad while a pizza is being ordered in
    // halves; none otherwise.
    void keeppizzasurcharges(const preferences::BusinessSettings& b);
    void clearpizzasurcharges();
    // A touch on the item in `slot`, captioned `caption` with `tag`: the step of the pizza in
    // halves it is, and the lines it adds in their order. The first half starts the pizza's
    // pricing afresh.
    PizzaStep pizzastep() const;
    QList<Touch> touched(const QString& caption, const QString& tag, int slot);
    // The lines of the step are on the bill: the next touch is the second half, or the pizza
    // is complete and its surcharges are let go.
    void stepped(PizzaStep step);
    // The ingredients of the item in `slot`, touched as `product` with `id`, under stock
    // control `mode`: the lines no item button describes and the misc sale are never checked,
    // nor an item that is a special ("#" first). The shared database is opened only for a
    // check. An item of the special department counts as a special once it passes. Throws
    // db::DbError.
    StockCheck checkstock(const QString& product, const QString& id, int slot, StockControl mode,
                          bool specialdepartment, const std::function<db::Database()>& shared);
    // A special line (`product` and `id` as a touch hands them in: "GV", "tempcust", "NC",
    // "SB", "div", "halfpizza1", "halfpizza2", "np") written into the special slot; false when
    // they name an item. A gift voucher is sold for `voucher`; a pizza half is priced from the
    // pizza's own `slot`, the dearer half setting the price when `halfhigh`.
    bool putspecial(const QString& product, const QString& id, int slot, Money voucher,
                    bool halfhigh);
    // The misc sale's amount as typed: read as a tender is, to the cent.
    static MiscAmount miscamount(const QString& answer);
    // The line of `slot`, under the department shown: a special line takes the department's
    // first printer; an item sold by weight is its own line and needs its weight.
    SlotLine lineofslot(int slot, const ShownDepartment& department) const;
    // The line of an item sold by weight, priced for the weight given.
    bill::NewLine weighed(int slot, bill::NewLine line, const bill::WeightAnswer& typed) const;
    // The line onto the bill, as one more unit of its line after the last divider where it
    // can be. Throws db::DbError.
    StoredLine storeline(db::Database& shared, const bill::NewLine& line, bill::TaxMode mode);

    // --- Moving a bill.
    // A move of the bill of `tableid` waits for the table touched next.
    void startmove(const QString& tableid);
    bool moving() const { return moving_; }
    // The table whose bill the move takes, without blanks around it.
    QString movesource() const { return movefrom_.trimmed(); }
    // The bill moved, with its lock, onto `target` at workstation `me`, or refused; the move
    // ends either way, before the shared database is found (`where`) and opened. Throws
    // db::DbError.
    tables::MoveOutcome move(const std::function<db::SharedLocation()>& where,
                             const QString& target, const QString& me);

    // --- No charge.
    // A line at no charge already ("NC" first) is given free no more.
    static bool atnocharge(const QString& line) { return line.startsWith(QLatin1String("NC")); }
    // One unit of the line written as `line` given free: the unit taken off it and its free
    // line ("NC-" and the text) written into the special slot, to be added; none when the bill
    // holds no such line. Throws db::DbError.
    std::optional<QString> nocharge(db::Database& shared, const QString& line, bill::TaxMode mode);

    // --- Removing lines.
    // Taking `units` off `line` of the table `tableid` (its id without blanks around): enough
    // units must be on it, and a line sent in full to kitchen or bar comes off only after a
    // pincode given for that very line (allowremoval).
    UnitsOff unitsoff(const bill::Line& line, qlonglong units, const QString& tableid) const;
    // A pincode was given for the line `recordid` of `tableid`, sent in full or not.
    void allowremoval(const QString& tableid, double recordid);

    // --- The printed and paid marks.
    Marks& marks() { return marks_; }
    const Marks& marks() const { return marks_; }
    bool printed() const { return bill_.header().printed; }
    bool paid() const { return bill_.header().paid; }
    // The bill is marked as not printed, or not paid: a bill just opened is neither.
    bool markedunprinted() const { return !printed() && marks_.printed != Mark::Unset; }
    bool markedunpaid() const { return !paid() && marks_.paid != Mark::Unset; }

    // --- Clearing and voiding.
    // What clearing the bill on screen does, by its marks and its figures.
    Clearing clearing() const;
    // The rows of the bill on screen taken off the shared database as `how` says, and the
    // vouchers that went with them (`staff` names who took them back, at `now`); none when
    // nothing was removed: a table without a header, or a void refused. Throws db::DbError,
    // nothing written.
    std::optional<recording::TakenBack> removebill(db::Database& shared, Removal how,
                                                   const QString& staff, const QDateTime& now);
    // Lines taken off the unpaid bill on screen with `removal` (false: it removed nothing), and
    // in the same step the vouchers sold onto the lines that went taken back. None when nothing
    // was removed. Throws db::DbError, nothing removed.
    std::optional<recording::TakenBack> removeunpaid(db::Database& shared, const QString& staff,
                                                     const QDateTime& now,
                                                     const std::function<bool()>& removal);
    // VOID asked: refused on a paid bill.
    Voiding voidasked() const;
    // VOID confirmed: a bill with anything sent to kitchen or bar takes a manager's pincode.
    // Throws db::DbError.
    Voiding voidconfirmed(const db::Database& shared) const;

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
    ItemSlots slots_;
    Marks marks_;
    bool deposit_ = false;
    StockControl stockcontrol_ = StockControl::Off;
    bool moving_ = false;
    QString movefrom_;
    // The one line whose removal a pincode has allowed although it was sent in full.
    QString removaltable_;
    double removalline_ = -1;
    QString pincode_;
    QString held_;
};

}  // namespace tillora::orderentry
