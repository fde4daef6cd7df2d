// Under stock control an item goes on a bill only while its raw ingredients last; an
// ingredient at or below its reorder level is told about. Stock is only read here: it is
// booked out when the bill is paid.
#include "common/app/openers.h"
#include "common/db/database.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"

namespace tillora::orderentry {

bool enterceipt::ingredientcheck(const QString& product, const QString& id, int locindex) {
    const int shown = catindex_;
    const bool specialDepartment = shown >= 0 && shown < int(catbutt.size()) &&
                                   catbutt[shown]->text() == business().specialcat;
    const StockCheck check =
        session_.checkstock(product, id, locindex, session_.stockcontrol(), specialDepartment,
                            [] { return db::Database::open(app::glopath()); });
    for (const LowStock& low : check.low)
        dialogs::msgBox(QStringLiteral("The Stock level of one of Ingrediant [") +
                            low.name.toUpper() + QStringLiteral("] is currently ") +
                            format::cstr(low.remaining) + QLatin1Char(' ') + low.unit +
                            QStringLiteral("\rCheck your Stock !!!"),
                        dialogs::Icon::Exclamation);
    if (!check.usedup) return true;
    dialogs::msgBox(QStringLiteral("STOCK CONTROL INFO\r===================\rThe Ingrediant ") +
                        check.usedup->toUpper() +
                        QStringLiteral(" has been used up, this item cannot be ordered"),
                    dialogs::Icon::Critical);
    return false;
}

}  // namespace tillora::orderentry
