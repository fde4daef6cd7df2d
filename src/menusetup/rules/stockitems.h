#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "common/money/money.h"

namespace tillora::db {
class Database;
}

namespace tillora::menusetup {

// A menu item is a row of the shared `stock`: the button at place `buttloc` (0 to 43) of the
// department whose button is `catindex` (0 to 20) on menu A, B or C. Its name is unique in the
// whole table, letter case aside: bill lines, the stock check, the modifiers and the recipe find
// the item by it. `productid` is the database's own id of the row.
inline constexpr int kItemPlaces = 44;
inline constexpr int kIngredientSlots = 7;

// The name of the slot that ends an item's ingredients.
inline constexpr const char* kEndOfIngredients = "0";

// One ingredient slot: the raw stock's name and the quantity one serve uses.
struct IngredientSlot {
    QString name;
    double qty = 0;
};

// The font of an item's button as stored; an empty name stores none.
struct ItemFont {
    QString fname;
    QString fsize;  // a number as text
    bool fbold = false;
    bool fitalic = false;
    bool funderline = false;
};

// An item as it is stored; an empty text is a field without a value.
struct StoredItem {
    qint64 productid = 0;
    QString productname;
    double saleprice = 0;
    double costprice = 0;
    double profit = 0;
    QString servingsize;
    std::array<QString, 4> taxname;
    std::array<double, 4> taxperc{};
    std::array<IngredientSlot, kIngredientSlots> ingredients;
    QString available;
    bool sprice = false;
    QString colour;  // a colour number as text
    ItemFont font;
    bool weightsell = false;
    double sellweight = 0;
    QString sunit;
    double servesonhand = 0;
    bool rawproduct = false;
};

// The first item, in stored order, named `name` (as the database compares names) whose
// department button is `catindex`.
std::optional<StoredItem> findItem(const db::Database& shared, const QString& name,
                                   qlonglong catindex);

// What an item button of a department shows, in stored order.
struct ItemButton {
    qlonglong buttloc = 0;
    QString productname;
    QString colour;
    ItemFont font;
};
QList<ItemButton> departmentItems(const db::Database& shared, const QString& menu,
                                  qlonglong catindex);

// An item as the items screen records it.
struct ItemEntry {
    QString productname;  // trimmed, checked
    QString menu;
    QString catname;
    qlonglong catindex = 0;
    qlonglong buttloc = 0;
    Money saleprice;
    Money costprice;
    QString servingsize;
    std::array<QString, 4> taxname;
    std::array<double, 4> taxperc{};
    // From slot 1 on, up to the first slot left without a raw-stock name.
    QList<IngredientSlot> ingredients;
    bool available = true;
    bool sprice = false;
    qint64 colour = 0;  // the button's back colour as a colour number
    QString fname;
    double fsize = 10;
    bool fbold = false;
    bool fitalic = false;
    bool funderline = false;
    bool weightsell = false;
    double sellweight = 0;
    QString sunit;  // "na" for none
    bool rawproduct = false;
};

// What one serve earns: the sale price less the cost.
Money itemProfit(Money saleprice, Money costprice);
// The cost of an ingredient in one serve: the quantity at the raw stock's last purchase price,
// rounded once to the cent.
Money ingredientCost(double qty, double lastpurchprice);
// The profit as a percentage of the sale price; 0 for a sale price of 0.
double itemMargin(double profit, double saleprice);

struct Recorded {
    enum class Kind { Added, Replaced, NameInUse };
    Kind kind = Kind::Added;
    qint64 productid = 0;  // the row added or replaced
    QString catname;       // NameInUse: the department and menu of the item holding the name
    QString menu;
};

// Records the item in one unit of work, so that no other workstation gives the name away
// between the check and the write:
// - an item loaded into the screen (`loaded`, its id) is replaced by its id, also when it was
//   renamed, unless another item holds the new name;
// - otherwise the item of the same name is replaced when it stands at the entry's menu,
//   department and place, and refused as a name in use anywhere else; no such item: added.
// Every field but the id is written; the ingredient slots after the last one given hold the
// end marker and then nothing, so that no removed ingredient stays behind.
Recorded recordItem(db::Database shared, const ItemEntry& entry, std::optional<qint64> loaded);

// Deletes the item and its recipe in one unit of work; false, with nothing deleted, when the
// item is gone.
bool deleteItem(db::Database shared, qint64 productid);

// The percentage of the first tax code of the name; none for a name that is no tax code.
std::optional<double> taxPercent(const db::Database& shared, const QString& name);

// A price, cost or weight as it is typed: a plain number (format/typed.h), the minus sign
// before it read; nothing typed is 0. Anything else is no number.
struct ItemNumber {
    enum class Kind { Number, NotANumber, Negative, TooLarge };
    Kind kind = Kind::Number;
    double value = 0;
};
ItemNumber readItemNumber(const QString& text);
// The refusal of a typed price, cost, weight, quantity or (`percentage`) tax percentage of an
// item or a modifier, the field named; none for a number the field takes: 0 or more, and for a
// percentage at most 100.
std::optional<QString> refusedItemNumber(const QString& field, const QString& text,
                                         bool percentage = false);

// The first character an item name may not hold, met from the left: "'" or "|".
std::optional<QChar> forbiddenCharacter(const QString& name);

}  // namespace tillora::menusetup
