#pragma once

#include <QString>

// The origin letters that tell the kinds of bill line apart and order the bill. A menu item
// carries the product type of its department; the other kinds have letters of their own.
// The letters are the system's own and compare exactly: the department set-up writes them in
// small letters, and "D" is no drink.
namespace tillora::bill::origin {

inline const QString kMeal = QStringLiteral("c");  // also dividers and half-and-half pizzas
inline const QString kSoftDrink = QStringLiteral("d");
inline const QString kWine = QStringLiteral("w");
inline const QString kBeer = QStringLiteral("r");
inline const QString kLiquor = QStringLiteral("x");
inline const QString kBeverages = QStringLiteral("ca");  // the header over the first drink
inline const QString kMisc = QStringLiteral("m");      // misc sales, vouchers, no charge, payments
inline const QString kCustomer = QStringLiteral("a");  // the customer's name, delivery header
inline const QString kSurcharge = QStringLiteral("ab");  // the "On Bill" surcharges
inline const QString kSpecial = QStringLiteral("s");     // the special department's items
inline const QString kDeposit = QStringLiteral("y");     // the deposit paid on a function

// Non-alcoholic, wine, beer or liquor: the lines of the drinks total and of the beverages
// header.
bool isDrink(const QString& origin);
// Wine, beer or liquor: a line that keeps a meal from being tax-free.
bool isAlcohol(const QString& origin);
bool isMeal(const QString& origin);
bool isSoftDrink(const QString& origin);

}  // namespace tillora::bill::origin
