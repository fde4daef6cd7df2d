/*
 * Keeps the state of split mode in memory and leaves storage to SplitBill. A session runs from
 * enter() through relist() to create() or open(), which fill current_; moves, totals and marks
 * then work on that one. totals() leaves its figure in due_, which save() and markPaid() read, so
 * it must run again after the lines change.
 */
#include "bill/splitsession.h"

#include "bill/amounts.h"
#include "common/clock/clock.h"
#include "common/locale/locale.h"

namespace tillora::bill {

namespace {

// A split bill nobody named is named by the time.
QString nameOrTime(const QString& name) {
    return name.trimmed().isEmpty() ? locale::timeText(clock::time()) : name;
}

}  // namespace

const SplitEntry* SplitSession::entry(int index) const {
    // The pointer leads into entries_ and holds only until relist() replaces the list.
    return index >= 0 && index < entries_.size() ? &entries_[index] : nullptr;
}

SplitStart SplitSession::enter(const QString& tableId, const QString& billno, Money mainDue,
                               bool mainPaid) {
    deleteArmed_ = false;
    if (!(mainDue > Money())) return SplitStart::NothingToSplit;
    if (mainPaid) return SplitStart::BillPaid;
    // entries_ still holds the list read before; relist() must follow, since full() and entry() go
    // by it.
    active_ = true;
    tableId_ = tableId;
    billno_ = billno;
    return SplitStart::Started;
}

void SplitSession::relist(const db::Database& shared) {
    deleteArmed_ = false;
    entries_ = SplitBill::list(shared, billno_);
}

NewSplit SplitSession::create(const db::Database& shared, const AskName& ask) {
    // Counts the list as last read: with 21 listed one more is made, with 22 nobody is asked for a
    // name.
    if (full()) return {true, {}};
    const QString number = SplitBill::nextNumber(shared, billno_);
    const QString name = nameOrTime(ask());
    current_ = SplitBill(tableId_, number, name);
    picked_.reset();
    due_ = Money();
    return {false, name};
}

bool SplitSession::open(const db::Database& shared, int index) {
    const SplitEntry* e = entry(index);
    if (!e) return false;
    current_ = SplitBill::open(shared, tableId_, e->number, e->name);
    picked_.reset();
    due_ = Money();
    return true;
}

DeleteResult SplitSession::remove(db::Database& shared, int index) {
    const SplitEntry* e = entry(index);
    if (!e) return DeleteResult::None;
    // A split bill listed as paid is not even looked for; one paid since stays as well.
    if (e->paid || !SplitBill(tableId_, e->number, e->name).remove(shared))
        return DeleteResult::Paid;
    // The deleted entry stays in entries_ until relist().
    return DeleteResult::Deleted;
}

void SplitSession::name(const AskName& ask) {
    if (current_.name().isEmpty()) current_.setName(nameOrTime(ask().trimmed()));
}

MoveResult SplitSession::moveUnit(db::Database& shared, const OpenBill& main,
                                  const SplitSettings& settings, Money mainDue) {
    if (current_.paid()) return MoveResult::Paid;
    if (!picked_) return MoveResult::Ignored;
    // picked_ stays set, so a further call moves another unit of the same line.
    return current_.moveUnit(shared, main, *picked_, settings, mainDue);
}

bool SplitSession::takeUnitBack(db::Database& shared, int index, const SplitSettings& settings) {
    return current_.takeUnitBack(shared, index, settings);
}

SplitTotals SplitSession::totals(const SplitSettings& settings) {
    SplitTotals t = current_.totals(settings);
    due_ = t.total;
    return t;
}

bool SplitSession::save(db::Database& shared) {
    // Just after open() due_ is zero, so without totals() nothing is stored.
    if (due_.isZero()) return false;
    current_.save(shared, due_);
    return true;
}

void SplitSession::markPrinted() {
    current_.setPrinted(true);
}

bool SplitSession::markPaid(Money mainDue) {
    current_.setPaid(true);
    // The mark is set either way: with 20.00 left, a due_ of 5.00 is paid but gives false.
    return toCents(mainDue) == toCents(due_);
}

bool SplitSession::settled(const db::Database& shared, Money mainDue) const {
    // Counts stored split bills, so one just marked paid must be saved first.
    return SplitBill::unpaidCount(shared, billno_) == 0 && !(toCents(mainDue) > Money());
}

void SplitSession::leave() {
    active_ = false;
    current_ = SplitBill();
    deleteArmed_ = false;
    picked_.reset();
    due_ = Money();
}

}  // namespace tillora::bill
