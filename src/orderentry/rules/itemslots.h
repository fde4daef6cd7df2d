#pragma once

#include <QString>
#include <array>

#include "bill/tableref.h"
#include "common/money/money.h"

namespace tillora::orderentry {

// Everything the bill line of one item needs, written as the item pad places the item on its
// cell, so that a touch hands the order no more than the cell's number.
struct ItemSlot {
    qint64 id = 0;   // stock.productid; ids of any size
    QString name;    // stock.productname
    Money price;     // the price the item goes on the bill at, as the cell's price box shows it
    QString origin;  // the department's kind letter
    std::array<QString, 4> taxname;
    std::array<double, 4> taxperc{};
    QString printer;   // the department's first ticket printer
    QString printer2;  // its second
    QString printerfont;
    bool weightsell = false;
    double weight = 0;  // the weight the price is for
    QString unit;       // "-" when the item has none
    double servesonhand = 0;
};

// The order screen's 46 item slots: 0 to 43 belong to the item cells of the pad, 44 (the
// Modify cell) is never written, 45 carries the special lines the order builds itself.
class ItemSlots {
  public:
    static constexpr int kCount = 46;
    static constexpr int kItemCells = 44;
    static constexpr int kSpecial = 45;

    ItemSlot& operator[](int n) { return slots_.at(n); }
    const ItemSlot& operator[](int n) const { return slots_.at(n); }
    // Every slot empty, as a new load of the order screen starts.
    void clear() { slots_.fill(ItemSlot{}); }

  private:
    std::array<ItemSlot, kCount> slots_;
};

// The "On Item" surcharges and where the price change applies, as one load of the item pad
// found them.
struct ItemPricing {
    bill::TableRef table;
    bool pizza = false;  // the department sells pizzas
    int weekday = 0;     // Qt's numbering
    bool taitem = false, hditem = false, dinitem = false, satitem = false, sunitem = false;
    double tasurcharge = 0, hdsurcharge = 0, dinesurcharge = 0, satsurcharge = 0, sunsurcharge = 0;
    double pizzata = 0, pizzahd = 0, pizzadi = 0;  // half-and-half, while the mode is on
    double checkprice = 0;
    bool checkpriceall = false, checkpricedrink = false;
    bool drinks = false;      // the department sells drinks
    bool department = false;  // the department is the one the price change names
    bool menu = false;        // the menu shown is the one the price change names
};

// The price of an item on its cell: what the bill takes, and its box's text.
struct ItemPrice {
    Money price;
    QString shown;
};

// The sale price with the surcharges the bill's kind and the day add on the item, and the
// price change where it applies: a change of all prices is made on the sale price alone; a
// changed price is shown, and taken, to the cent.
ItemPrice itemprice(double saleprice, const ItemPricing& p);

}  // namespace tillora::orderentry
