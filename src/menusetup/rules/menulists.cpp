/*
 * Prints two lists from the shared database: the stock report with prices and ingredients, and the
 * price list of one menu by department. Both write through Document, which abandons a job left
 * open when an error cuts the list short. printStockList switches to the report printer and back
 * again, while printMenu uses whichever printer is current.
 */
#include "menusetup/rules/menulists.h"

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/devices/printers.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/locale/locale.h"
#include "menusetup/rules/menunames.h"
#include "menusetup/rules/stockitems.h"

namespace tillora::menusetup {

namespace {

// Two decimals even for whole amounts: 4.5 prints as 4.50.
const QString kAmount = QStringLiteral("###0.00");

// Of a record set or of a forward set.
template <class Set>
QString amount(const Set& rs, const char* field) {
    return format::format(rs.number(QString::fromLatin1(field)), kAmount);
}

// Ends the document however the printing ends, so that no half list waits for the next one.
class Document {
  public:
    explicit Document(devices::Printers& p) : p_(p) {}
    ~Document() {
        // Still open here means that end() was not reached, as when a database read throws
        // halfway.
        if (p_.documentOpen()) p_.abandonDoc();
    }
    void line(const QList<devices::PrintItem>& items = {}) { p_.print(items); }
    void end() { p_.endDoc(); }

  private:
    devices::Printers& p_;
};

void heading(Document& d, const QString& title) {
    d.line({title});
    // The underline is as long as the title: 12 signs for "STOCK REPORT".
    d.line({QString(title.size(), QLatin1Char('='))});
    d.line({locale::shortDate(clock::today())});
    d.line();
}

void stockLines(const db::Database& shared, Document& d) {
    heading(d, QStringLiteral("STOCK REPORT"));
    d.line({QStringLiteral("Item"), devices::tab(32), QStringLiteral("Menu"), devices::tab(38),
            QStringLiteral("Department"), devices::tab(60), QStringLiteral("Price"),
            devices::tab(70), QStringLiteral("Cost"), devices::tab(80), QStringLiteral("Profit")});
    // The last column starts at 80 and its title has 6 letters, hence 86.
    d.line({QString(86, QLatin1Char('-'))});
    // rowid settles the order of items that share a button position.
    for (db::ForwardSet rs(
             shared, QStringLiteral("SELECT * FROM stock ORDER BY menu, catindex, buttloc, rowid"));
         !rs.eof(); rs.moveNext()) {
        // The tab stops must equal those of the title line, or the columns drift apart.
        d.line({rs.text(QStringLiteral("productname")), devices::tab(32),
                rs.text(QStringLiteral("menu")), devices::tab(38),
                rs.text(QStringLiteral("catname")), devices::tab(60), amount(rs, "saleprice"),
                devices::tab(70), amount(rs, "costprice"), devices::tab(80), amount(rs, "profit")});
        // The ingredients up to the end of the list.
        for (int k = 1; k <= kIngredientSlots; ++k) {
            // The first empty slot ends the list: with ing1 filled, ing2 empty and ing3 filled,
            // just ing1 is printed.
            const QString name = rs.text(QStringLiteral("ing") + QString::number(k));
            if (name.isEmpty() || name == QLatin1String(kEndOfIngredients)) break;
            d.line({devices::tab(5), name, devices::tab(32),
                    format::cstr(rs.number(QStringLiteral("qty") + QString::number(k)))});
        }
    }
}

}  // namespace

void printStockList(const db::Database& shared, const QString& reportprinter) {
    devices::Printers& p = devices::printers();
    // The name must be taken before findprinter changes the current printer.
    const QString before = p.current().deviceName;
    devices::findprinter(reportprinter, devices::Match::Exact);
    // The current printer is the one it was, however the list ends.
    struct Restore {
        QString name;
        ~Restore() { devices::findprinter(name, devices::Match::Exact); }
    } restore{before};
    // Declared after restore and so destroyed before it: an unfinished job is abandoned while the
    // report printer is still current.
    Document d(p);
    stockLines(shared, d);
    d.end();
}

void printMenu(const db::Database& shared, const QString& menu) {
    const MenuSettings names = readMenus(shared);
    // A letter not among kMenuLetters leaves 0, so the index stays within 0 to 2.
    int index = 0;
    for (int m = 0; m < 3; ++m)
        if (menu == QLatin1String(kMenuLetters[m])) index = m;
    Document d(devices::printers());
    heading(d, QStringLiteral("MENU ") + menu + QStringLiteral(" - ") + names.names[index]);
    for (db::ForwardSet dep(
             shared,
             db::tableRows(QStringLiteral("categories"), QStringLiteral("catmenu = ?"),
                           QStringLiteral("buttindex, rowid")),
             {menu});
         !dep.eof(); dep.moveNext()) {
        // Kept as stored for the item query; just the printed title is in capitals.
        const QString name = dep.text(QStringLiteral("catname"));
        d.line({name.toUpper()});
        // An item must match in position, menu and department name to be listed. A department
        // without items prints its title alone.
        for (db::ForwardSet rs(
                 shared,
                 db::tableRows(QStringLiteral("stock"),
                               QStringLiteral("catindex = ? AND menu = ? AND catname = ?"),
                               QStringLiteral("buttloc, rowid")),
                 {dep.value(QStringLiteral("buttindex")), menu, name});
             !rs.eof(); rs.moveNext())
            d.line({devices::tab(3), rs.text(QStringLiteral("productname")), devices::tab(40),
                    amount(rs, "saleprice")});
        d.line();
    }
    d.end();
}

}  // namespace tillora::menusetup
