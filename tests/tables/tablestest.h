#pragma once

#include <QDir>
#include <QFile>

#include "common/db/database.h"
#include "orderentry/enterceipt.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora::test {

// The order entry screen of workstation TILL1 with the tables T1 to T8 on its buttons 0 to 7,
// open to every waiter; the bill counter stands at 41.
class TablesTest : public OrderEntryTest {
  protected:
    // The host's share as the workstations name it.
    static inline const QString kShare = QStringLiteral("\\\\HOST\\Tillora");

    void SetUp() override {
        OrderEntryTest::SetUp();
        shared().execute("UPDATE setup SET billno = 41");
        for (int i = 0; i < 8; ++i)
            shared().execute("INSERT INTO tablenames (id, TableId) VALUES (?, ?)",
                             {i, QStringLiteral("T%1").arg(i + 1)});
        screen().serverallowed->setText("all");
    }

    // Touches the button of table T<n> and gives its bill a waiter and guests.
    orderentry::enterceipt& open(int n, const QString& waiter = "Sam") {
        orderentry::enterceipt& s = screen();
        s.Command1_Click(n - 1);
        s.setserver(waiter);
        s.setguests(2);
        s.savebill();
        return s;
    }
    // A line of `qty` at `price` on the bill of `id`, `sent` of it gone to the kitchen.
    void addLine(const QString& id, double recordid, const QString& name, double price,
                 double qty = 1, double sent = 0) {
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, origin, itemqty, itemordered, "
            "itemsaleprice, linetotal) VALUES (?, ?, ?, 'c', ?, ?, ?, ?)",
            {id, recordid, name, qty, sent, price, price * qty});
    }

    // The lock files of the share, each with its content.
    QStringList locks() const {
        QStringList out;
        for (const QString& name : QDir(sharedFile("")).entryList({"*.txt"}, QDir::Files)) {
            QFile f(sharedFile(name));
            f.open(QIODevice::ReadOnly);
            out << name + "=" + QString::fromUtf8(f.readAll()).trimmed();
        }
        return out;
    }
    // The bills stored: each header with its number, and each table's lines, in table order.
    QString bills() {
        return shared()
                   .scalar(
                       "SELECT group_concat(TableId || '#' || billno, ' ') FROM "
                       "(SELECT * FROM tables ORDER BY TableId)")
                   .toString() +
               " | " +
               shared()
                   .scalar(
                       "SELECT group_concat(TableId || ':' || itemname, ' ') FROM "
                       "(SELECT * FROM tablecontent ORDER BY TableId, rowid)")
                   .toString();
    }
    qlonglong counter() { return shared().scalar("SELECT billno FROM setup").toLongLong(); }
    static bool shown(QWidget* control) { return !control->isHidden(); }
};

}  // namespace tillora::test
