/*
 * Tells drinks, alcohol, meals and soft drinks apart by exact, case-sensitive comparison of the
 * origin text; isDrink joins the two drink tests.
 */
#include "bill/origin.h"

namespace tillora::bill::origin {

bool isDrink(const QString& origin) {
    return isSoftDrink(origin) || isAlcohol(origin);
}

bool isAlcohol(const QString& origin) {
    return origin == kWine || origin == kBeer || origin == kLiquor;
}

bool isMeal(const QString& origin) {
    return origin == kMeal;
}

bool isSoftDrink(const QString& origin) {
    return origin == kSoftDrink;
}

}  // namespace tillora::bill::origin
