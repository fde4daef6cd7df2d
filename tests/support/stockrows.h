#pragma once

#include <QStringList>

#include "common/db/database.h"

namespace tillora::test {

// Stock control on, with the recipes of a small menu: a steak takes 0.25 kg of beef, a glass
// of wine 0.15 l of red wine; the raw stock holds 10 kg of beef, 1 kg of pepper (for the steak's
// modifier) and 20 l of red wine.
inline void stockedmenu(db::Database shared) {
    shared.execute("UPDATE setup SET stockcontrolactive = 1");
    shared.execute(
        "INSERT INTO stock (productname, ing1, qty1) VALUES ('Steak', 'Beef', 0.25), "
        "('Wine', 'Red wine', 0.15)");
    shared.execute(
        "INSERT INTO bulkstock (stockname, qty, unit) VALUES ('Beef', 10, 'kg'), "
        "('Pepper', 1, 'kg'), ('Red wine', 20, 'l')");
}

// The stock as the menu above started it: nothing sold, the raw stock full.
inline void restock(db::Database shared) {
    for (const char* table : {"shiftstocksales", "stocksales1", "stocksales2", "rawlog"})
        shared.execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    shared.execute(
        "UPDATE bulkstock SET qty = CASE stockname WHEN 'Beef' THEN 10 WHEN 'Pepper' THEN 1 "
        "ELSE 20 END");
}
inline constexpr const char* kNothingSold = "- | - | - | Beef=10 Pepper=1 Red wine=20 | -";

// What the sales took of the stock, in one line: the shift's item sales (quantity, value,
// sales group), the first and the second cycle year's (December and the year's total), the
// raw stock left and the day's log of its use.
inline QString stockrows(db::Database shared) {
    const auto text = [&](const char* sql) {
        return shared.scalar(QString::fromUtf8(sql)).toString();
    };
    return QStringList{
        text("SELECT ifnull(group_concat(item || '=' || printf('%g/%g/', qty, sval) || ori, ' '), "
             "'-') FROM (SELECT * FROM shiftstocksales ORDER BY rowid)"),
        text("SELECT ifnull(group_concat(ProductName || '=' || printf('%g/%g', \"dec\", "
             "soldtotal), ' '), '-') FROM (SELECT * FROM stocksales1 ORDER BY rowid)"),
        text("SELECT ifnull(group_concat(ProductName || '=' || printf('%g/%g', \"dec\", "
             "soldtotal), ' '), '-') FROM (SELECT * FROM stocksales2 ORDER BY rowid)"),
        text("SELECT group_concat(stockname || '=' || printf('%g', qty), ' ') FROM (SELECT * "
             "FROM bulkstock ORDER BY rowid)"),
        text("SELECT ifnull(group_concat(ProductName || '=' || printf('%g', remqty) || ' ' || "
             "unit || ' ' || comment, ', '), '-') FROM (SELECT * FROM rawlog ORDER BY id)"),
    }
        .join(QStringLiteral(" | "));
}

}  // namespace tillora::test
