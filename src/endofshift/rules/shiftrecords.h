#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "common/db/database.h"
#include "common/money/money.h"
#include "endofshift/rules/zreadrecords.h"

// What the end-of-shift report reads of the shift's records: this workstation's settings,
// voucher totals, cash movements, deletions and taxes, and the items sold and the tips of
// every workstation. Database failures are db::DbError.
namespace tillora::endofshift {

// A movement of cash outside a sale (shiftaddexp).
struct CashMovement {
    QString staffname;
    Money cashadded;  // 0 when the row holds none
    Money expenses;
    QString reason;  // empty when the row holds none
};

// An item sold (shiftstocksales).
struct ItemSale {
    QString item;
    double qty = 0;
    QString unit;
    Money sval;
};

// The five groups of items sold, in the report's order: the `ori` value of each.
inline constexpr std::array<const char*, 5> kSalesGroups{"MEALS SOLD", "DRINKS SOLD", "BEER SOLD",
                                                         "WINE SOLD", "MIXED SOLD"};

// A bill item a staff member deleted (staffdel); the moment as the workstation writes it.
struct Deletion {
    QString staffname;
    QString deltime;
    QString delitem;
};

// A tax collected in the shift (shifttax): the value as stored, printed as a plain number.
struct TaxCollected {
    QString taxname;
    double taxvalue = 0;
};

// A tip (tips): in cash and on a card.
struct Tip {
    QString staff;
    Money cash;
    Money card;
};

struct ShiftRecords {
    // This workstation's: the start of the reported period, its settings and voucher totals.
    LastZread lastzread;
    // Before the first completion: the drawer's first entry of this workstation, when the
    // first shift began (as stored, in the same forms as a completion's moment).
    std::optional<LastZread> firstshift;
    QString workstationid;
    QString drawprinter;
    bool fullcut = false;
    bool partcut = false;
    std::array<QString, 3> vouchernames;  // "Name me" or nothing: a kind not in use
    std::array<Money, 3> vouchertotals;   // 0 without a totals row
    // The guests of the shift as stored, as text; none without a takings row.
    std::optional<QString> guests;
    QList<CashMovement> movements;
    QList<Deletion> deletions;
    QList<TaxCollected> taxes;
    // Every workstation's: the items sold, by group, and the tips.
    std::array<QList<ItemSale>, kSalesGroups.size()> itemsales;
    QList<Tip> tips;
};

// Each list in table order. This workstation's records come from `local`, the items sold and
// the tips from `shared`.
ShiftRecords readshiftrecords(db::Database& local, db::Database& shared);

}  // namespace tillora::endofshift
