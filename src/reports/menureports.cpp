#include "menusetup/rules/stockitems.h"
#include "reports/catalogue.h"

namespace tillora::reports {

using Kind = Column::Kind;

namespace {

using menusetup::kEndOfIngredients;
using menusetup::kIngredientSlots;

// The rows of the stock list: one an item, then one for each of its ingredients up to the
// first empty slot or the end of its list, each ingredient under its item.
QString stockListQuery() {
    QString query = QStringLiteral(
        "SELECT rowid AS item, 0 AS slot, menu AS itemmenu, catindex, buttloc, productname, "
        "menu, catname, saleprice, costprice, profit, NULL AS ingredient, NULL AS qty FROM "
        "stock");
    for (int k = 1; k <= kIngredientSlots; ++k) {
        QStringList listed;
        for (int j = 1; j <= k; ++j)
            listed << QStringLiteral("ifnull(ing%1, '') NOT IN ('', '%2')")
                          .arg(j)
                          .arg(QLatin1String(kEndOfIngredients));
        query += QStringLiteral(
                     " UNION ALL SELECT rowid, %1, menu, catindex, buttloc, NULL, NULL, NULL, "
                     "NULL, NULL, NULL, ing%1, qty%1 FROM stock WHERE ")
                     .arg(k) +
                 listed.join(QStringLiteral(" AND "));
    }
    return query;
}

}  // namespace

Definition inentory() {
    Definition d;
    d.file = QStringLiteral("inentory.rpt");
    d.title = QStringLiteral("Stock Report");
    d.query = stockListQuery();
    d.order = QStringLiteral("itemmenu, catindex, buttloc, item, slot");
    d.orientation = QPageLayout::Landscape;
    d.columns = {
        {QStringLiteral("Item"), QStringLiteral("productname"), Kind::Text, 24},
        {QStringLiteral("Menu"), QStringLiteral("menu"), Kind::Text, 6},
        {QStringLiteral("Department"), QStringLiteral("catname"), Kind::Text, 16},
        {QStringLiteral("Price"), QStringLiteral("saleprice"), Kind::Money, 9},
        {QStringLiteral("Cost"), QStringLiteral("costprice"), Kind::Money, 9},
        {QStringLiteral("Profit"), QStringLiteral("profit"), Kind::Money, 9},
        {QStringLiteral("Ingredient"), QStringLiteral("ingredient"), Kind::Text, 20},
        {QStringLiteral("Qty"), QStringLiteral("qty"), Kind::Number, 7},
    };
    return d;
}

Definition menues() {
    Definition d;
    d.file = QStringLiteral("menues.rpt");
    d.title = QStringLiteral("Menu");
    // Every department of the menu in button order, each with its items as the order pad
    // places them; a department without items shows its heading alone.
    d.query = QStringLiteral(
        "SELECT categories.catmenu AS catmenu, categories.buttindex AS buttindex, "
        "categories.rowid AS department, upper(categories.catname) AS depname, stock.buttloc AS "
        "buttloc, stock.rowid AS item, stock.productname AS productname, stock.saleprice AS "
        "saleprice FROM categories LEFT JOIN stock ON stock.catindex = "
        "categories.buttindex AND stock.menu = categories.catmenu AND stock.catname = "
        "categories.catname");
    d.order = QStringLiteral("buttindex, department, buttloc, item");
    d.groupField = QStringLiteral("depname");
    d.selectable = {QStringLiteral("catmenu")};
    d.columns = {
        {QStringLiteral("Item"), QStringLiteral("productname"), Kind::Text, 40},
        {QStringLiteral("Price"), QStringLiteral("saleprice"), Kind::Money, 12},
    };
    return d;
}

}  // namespace tillora::reports
