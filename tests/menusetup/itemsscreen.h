#pragma once

#include <QApplication>

#include "common/db/recordset.h"
#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "menusetup/departmentlook.h"
#include "menusetup/stocksetupform.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora::test {

// The items screen on a workstation whose shared database has departments Mains (button 4,
// meals) and Wine (button 7) on menu A and Grill (button 4) on menu B, raw stock and tax codes.
class ItemsScreenTest : public OrderEntryTest {
  protected:
    void SetUp() override {
        OrderEntryTest::SetUp();
        shared().execute("UPDATE setup SET maname = 'Lunch', mbname = 'Dinner', mcname = 'Kids'");
        department("A", 4, "Mains", "c");
        department("A", 7, "Wine", "w");
        department("B", 4, "Grill", "c");
        shared().execute(
            "INSERT INTO bulkstock (stockname, unit, lastpurchprice, qty) VALUES "
            "('Beef', 'kg', 1.2, 50), ('Bun', 'pcs', 0.333, 100), ('Cheese', 'kg', 9.5, 10)");
        shared().execute(
            "INSERT INTO taxdetails (taxname, taxpercent) VALUES ('GST', 5), ('PST', 7.5), "
            "('Liquor', 10)");
    }
    void department(const QString& menu, int position, const QString& name, const QString& type) {
        shared().execute(
            "INSERT INTO categories (catmenu, buttindex, catname, cattype) VALUES (?, ?, ?, ?)",
            {menu, position, name, type});
    }
    // An item stored as the screen records it, at a place of menu A's Mains.
    qint64 item(const QString& name, int place, const QString& more = {}) {
        shared().execute(
            "INSERT INTO stock (productname, menu, catindex, catname, buttloc, saleprice, "
            "costprice, profit, servingsize, taxname, taxperc, taxname2, taxperc2, available, "
            "sprice, weightsell, sellweight, sunit, servesonhand, rawproduct) VALUES (?, 'A', 4, "
            "'Mains', ?, 12.5, 4, 8.5, '0', 'GST', 5, 'NO TAX', 0, 'yes', 1, 0, 0, 'na', 0, 0)",
            {name, place});
        const qint64 id = shared().scalar("SELECT max(productid) FROM stock").toLongLong();
        if (!more.isEmpty())
            shared().execute("UPDATE stock SET " + more + " WHERE productid = ?", {id});
        return id;
    }
    static menusetup::stocksetupform& items() {
        return forms::instance<menusetup::stocksetupform>();
    }
    // The screen as the preferences open it, on Mains of menu A.
    static menusetup::stocksetupform& open(int department = 4) {
        menusetup::stocksetupform& s = items();
        s.show();
        s.catbutt[department]->click();
        return s;
    }
    // The user picks an entry of a list.
    static void choose(QComboBox* box, const QString& entry) {
        const int at = box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(at, 0) << entry.toStdString();
        box->setCurrentIndex(at);
    }
    // One stored field of every item, in stored order.
    QStringList stored(const QString& field) {
        QStringList out;
        const db::Recordset rs = db::Recordset::table(shared(), "stock");
        for (db::Recordset r = rs; !r.eof(); r.moveNext())
            out << (r.isNull(field) ? QStringLiteral("null") : r.text(field));
        return out;
    }
    static QColor colourOf(const QPushButton* b) { return menusetup::buttonColour(b); }
    static QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }
    static bool shown(const QWidget* w) { return w->isVisibleTo(w->window()); }
};

}  // namespace tillora::test
