#pragma once

#include <QObject>
#include <QString>
#include <array>

namespace tillora::orderentry {

// Everything the bill line of one item needs, written by the item pad as it places the item on
// its cell, so that a touch hands billupdate no more than the cell's number.
struct ItemSlot {
    qint64 id = 0;   // stock.productid; ids of any size
    QString name;    // stock.productname
    QString price;   // the price text, as the cell's price box shows it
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

// The order entry screen's 46 item slots: 0 to 43 belong to the item cells of the pad, 44 (the
// Modify cell) is never written, 45 carries the special lines billupdate builds itself. The
// table belongs to the screen's window, so it lives as long as the screen is loaded.
class ItemSlots : public QObject {
  public:
    static constexpr int kCount = 46;
    static constexpr int kItemCells = 44;
    static constexpr int kSpecial = 45;

    explicit ItemSlots(QObject* parent) : QObject(parent) {}
    ItemSlot& operator[](int n) { return slots_.at(n); }
    const ItemSlot& operator[](int n) const { return slots_.at(n); }

  private:
    std::array<ItemSlot, kCount> slots_;
};

}  // namespace tillora::orderentry
