#pragma once

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

#include "bill/splitbill.h"
#include "common/money/money.h"

namespace tillora::db {
class Database;
}

namespace tillora::bill {

class OpenBill;

// A name asked of the member for a split bill: what they typed, blank for none.
using AskName = std::function<QString()>;

// What "Split Bill" found on the table's bill.
enum class SplitStart {
    Started,
    NothingToSplit,  // nothing left to pay on the bill
    BillPaid,        // the bill is marked paid
};

// A new split bill: refused when the bill has as many as it takes, else named as the member
// typed it, or the time for a blank.
struct NewSplit {
    bool full = false;
    QString name;
};

// What became of a split bill chosen to be deleted.
enum class DeleteResult {
    Deleted,
    Paid,  // listed or stored as paid: nothing is deleted
    None,  // no split bill listed there
};

// Split mode of a table's bill (the main bill): the list of its split bills, the one open
// with its printed and paid marks and its total to pay, a deletion armed for the next split
// bill chosen, and the main bill's line picked last to move onto it. Each step the screen
// takes is one call here; it shows nothing and asks nothing (a name comes from the AskName
// handed in), and database failures are db::DbError, as in SplitBill.
class SplitSession {
  public:
    // A bill is split into at most this many split bills.
    static constexpr int kMost = 22;

    bool active() const { return active_; }
    const QString& tableId() const { return tableId_; }
    const QString& billno() const { return billno_; }
    const QVector<SplitEntry>& entries() const { return entries_; }
    const SplitEntry* entry(int index) const;
    bool full() const { return entries_.size() >= kMost; }
    const SplitBill& current() const { return current_; }
    bool deleteArmed() const { return deleteArmed_; }
    // The place on the main bill of the line picked last to move onto the split bill open.
    std::optional<int> picked() const { return picked_; }
    // The split bill open's total to pay, as its totals last gave it.
    Money due() const { return due_; }

    // Split mode of bill `billno` of table `tableId`, whose total to pay is `mainDue`: none
    // when there is nothing to pay or the bill is marked paid. No deletion is armed.
    SplitStart enter(const QString& tableId, const QString& billno, Money mainDue, bool mainPaid);
    // The bill's split bills read again; an armed deletion is let go.
    void relist(const db::Database& shared);

    // A new split bill, numbered after the bill's others and named by `ask` (asked once the
    // number is found), open with nothing on it. Nothing is stored until it has something.
    NewSplit create(const db::Database& shared, const AskName& ask);
    // The split bill listed at `index` open as it is stored, with nothing due until its
    // totals are taken. False when none is listed there.
    bool open(const db::Database& shared, int index);
    // The next split bill chosen is deleted, once the member agrees.
    void armDelete() { deleteArmed_ = true; }
    void disarm() { deleteArmed_ = false; }
    // Deletes the split bill listed at `index`, giving its units back to the main bill.
    DeleteResult remove(db::Database& shared, int index);

    // The split bill open keeps its name, or takes the one `ask` gives, or the time.
    void name(const AskName& ask);
    // The main bill's line at `index` picked to move onto the split bill open.
    void pick(int index) { picked_ = index; }
    // One unit of the line picked onto the split bill open; `mainDue` is what the main bill
    // has to pay. A paid split bill takes nothing.
    MoveResult moveUnit(db::Database& shared, const OpenBill& main, const SplitSettings& settings,
                        Money mainDue);
    // One unit of the split bill's line at `index` back to the main bill.
    bool takeUnitBack(db::Database& shared, int index, const SplitSettings& settings);
    // The split bill open's figures; its total is what it has to pay from now on.
    SplitTotals totals(const SplitSettings& settings);

    // Stores the split bill open once it has something to pay. False when it had nothing to
    // pay and nothing was stored.
    bool save(db::Database& shared);
    // The split bill open printed; it is stored with the mark when saved next.
    void markPrinted();
    // The split bill open paid; it is stored with the mark when saved next. True when it
    // pays all that is left of the main bill, `mainDue`.
    bool markPaid(Money mainDue);
    // The main bill settled by its split bills: none of them unpaid and nothing left of
    // `mainDue` to pay.
    bool settled(const db::Database& shared, Money mainDue) const;

    // Split mode over: no split bill open, nothing due; the list stays as read.
    void leave();

  private:
    bool active_ = false;
    QString tableId_;
    QString billno_;
    QVector<SplitEntry> entries_;
    SplitBill current_;
    bool deleteArmed_ = false;
    std::optional<int> picked_;
    Money due_;
};

}  // namespace tillora::bill
