#pragma once

#include <tuple>

#include "common/db/database.h"

namespace tillora::test {

// A small business ready to sell: Sam (pincode 12) waits on the tables, clocked in today; the
// department Mains of menu A goes to the kitchen printer and sells a Burger at 12.50 (cell 0)
// and Chips at 4.00 (cell 1).
inline void sellingmenu(db::Database shared) {
    shared.execute(
        "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Sam', 12, '2')");
    shared.execute(
        "INSERT INTO timesheet (staffid, staffname, datein, dateout) "
        "VALUES (12, 'Sam', '12/15/2026', '0')");
    shared.execute(
        "INSERT INTO categories (catmenu, buttindex, catname, cattype) "
        "VALUES ('A', 0, 'Mains', 'c')");
    shared.execute(
        "INSERT INTO localprinters (catmenu, category, printername) "
        "VALUES ('A', 'Mains', 'kitchen')");
    for (const auto& [cell, name, price] : {std::tuple{0, "Burger", 12.5}, {1, "Chips", 4.0}})
        shared.execute(
            "INSERT INTO stock (menu, catindex, catname, buttloc, productname, saleprice, "
            "available, sprice) VALUES ('A', 0, 'Mains', ?, ?, ?, 'yes', 1)",
            {cell, name, price});
}

}  // namespace tillora::test
