#pragma once

#include <QString>

namespace tillora::db {
class Database;
}

namespace tillora::menusetup {

// The two lists the items screen prints from the shared database. Printer failures throw
// devices::DeviceError, database failures db::DbError; the document is ended either way.

// Every item of every menu with its price, cost, profit and ingredients, on the printer named
// `reportprinter` (the current printer when none has that name); the current printer stays
// the one it was.
void printStockList(const db::Database& shared, const QString& reportprinter);

// The departments of menu `menu` ("A", "B" or "C") in button order, each with its items as the
// order pad places them, on the current printer.
void printMenu(const db::Database& shared, const QString& menu);

}  // namespace tillora::menusetup
