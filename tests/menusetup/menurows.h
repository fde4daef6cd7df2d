#pragma once

#include <QStringList>

#include "common/db/recordset.h"

namespace tillora::test {

// An item of the menu at a department position, carrying a department name.
inline void addItem(db::Database shared, const QString& name, const QString& menu, int position,
                    const QString& department) {
    shared.execute("INSERT INTO stock (productname, menu, catindex, catname) VALUES (?, ?, ?, ?)",
                   {name, menu, position, department});
}

// The printer rows of a database, one "category|catmenu|printer|printer2|fontsize|buttindex"
// a row, in table order.
inline QStringList printerRows(const db::Database& db) {
    QStringList out;
    const db::Recordset rs = db::Recordset::table(db, "localprinters");
    for (db::Recordset r = rs; !r.eof(); r.moveNext())
        out << QStringList{r.text("category"), r.text("catmenu"),  r.text("printername"),
                           r.text("printer2"), r.text("fontsize"), r.text("buttindex")}
                   .join("|");
    return out;
}

}  // namespace tillora::test
