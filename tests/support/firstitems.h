#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QString>
#include <cstddef>
#include <tuple>

#include "menusetup/setupcategories.h"
#include "menusetup/stocksetupform.h"

namespace tillora::test {

// A new owner's first two departments, entered on the departments screen: "Meals" of the first
// group and "Drinks" of the second. `confirm` answers yes to the question each save asks.
template <class Press, class Confirm>
void enterFirstDepartments(menusetup::setupcategories& departments, Press press, Confirm confirm) {
    for (const auto& [position, name, group] :
         {std::tuple{0, "Meals", 0}, std::tuple{1, "Drinks", 1}}) {
        press(departments.catbutt[std::size_t(position)]);
        departments.cname->setText(QString::fromLatin1(name));
        departments.mcombo->setCurrentIndex(group);
        confirm();
        press(departments.savebutt);
    }
}

// A new owner's first four items, entered on the items screen as a member enters them: a
// Burger at 12.50 and Fish at 16 in the first department, a Cola at 3 and a Lemonade at 4.50
// in the second, each under the tax "Sales Tax". `press` presses a button as the caller's
// member does; `choose` picks an entry of a drop-down list by its exact text.
template <class Press, class Choose>
void enterFirstItems(menusetup::stocksetupform& items, Press press, Choose choose) {
    const struct {
        int department, cell;
        const char* name;
        const char* price;
    } menu[] = {{0, 0, "Burger", "12.50"},
                {0, 1, "Fish", "16"},
                {1, 0, "Cola", "3"},
                {1, 1, "Lemonade", "4.50"}};
    for (const auto& m : menu) {
        press(items.catbutt[std::size_t(m.department)]);
        press(items.prodbutt[std::size_t(m.cell)]);
        items.itemname->setText(QString::fromLatin1(m.name));
        items.salep->setText(QString::fromLatin1(m.price));
        choose(items.taxcombo[0], QStringLiteral("Sales Tax"));
        press(items.recbutt);
    }
}

}  // namespace tillora::test
