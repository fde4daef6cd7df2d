// The day's group functions become open bills on their tables once their meal has begun. A
// function whose table is taken asks for another; a question answered with Cancel leaves the
// function for later, and it is not asked again in that meal.
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/database.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "customers/funcform.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "tables/rules/functions.h"

namespace tillora::orderentry {

namespace {

QString question(const tables::DayFunction& f, const QString& table) {
    return QStringLiteral("Function ") + f.cname + QStringLiteral(" coming for ") + f.bookingtime +
           QStringLiteral(" with ") + format::str(f.people) +
           QStringLiteral(
               " guests, have not been assigned a Table number yet,or the requested "
               "Table ") +
           table + QStringLiteral(" is unavailable, please enter the Table Number...");
}

// A function and the meal it was due for, as the declined ones are remembered.
QString mealOf(const tables::DayFunction& f, const QDate& today, tables::MealWindow window) {
    return QStringLiteral("%1/%2/%3")
        .arg(f.rowid)
        .arg(today.toString(Qt::ISODate))
        .arg(int(window));
}

}  // namespace

void enterceipt::funccheck() {
    // One run at a time: a run waiting at its question is not joined by the next tick's.
    if (funcchecking) return;
    const customers::funcform& functions = forms::instance<customers::funcform>();
    if (functions.isLoaded() && functions.doingdeposit &&
        functions.doingdeposit->text() == QLatin1String("true"))
        return;
    if (forms::instance<payment::cashform>().isVisible()) return;
    funcchecking = true;
    struct RunEnd {
        bool& running;
        ~RunEnd() { running = false; }
    } end{funcchecking};

    db::Database shared = app::sharedDatabase();
    // The table this screen shows is in use here, whatever its bill.
    const tables::Placer placer{app::sharedlocation().folder, pcid->text(), table->text()};
    const std::optional<int> lunch = tables::lunchHour(
        shared.scalar(QStringLiteral("SELECT lunchstart FROM setup ORDER BY rowid LIMIT 1"))
            .toString());
    const QDate today = clock::today();
    const QTime now = clock::time();
    // A lunch start that is no hour of the day counts as 5, as the preferences store it.
    const int lunchstart = lunch.value_or(5);
    bool morning = false;
    for (const tables::DayFunction& f : tables::functionsOf(shared, today)) {
        const tables::MealWindow window =
            tables::dueWindow(f.bookingtime, lunchstart, now, morning);
        if (window == tables::MealWindow::None) continue;
        const QString meal = mealOf(f, today, window);
        if (declinedfunctions.contains(meal)) continue;
        QString tableId = f.table;
        for (;;) {
            const tables::Placement placed =
                tables::placeFunction(shared, placer, f.rowid, tableId);
            if (placed != tables::Placement::TableTaken) break;
            // Another table for it, one listed in the table names; Cancel leaves it for later.
            std::optional<QString> listed;
            while (!listed) {
                const QString answer = dialogs::inputBox(question(f, tableId));
                if (answer.trimmed().isEmpty()) break;
                tableId = answer.trimmed();
                listed = tables::listedTable(shared, tableId);
            }
            if (!listed) {
                declinedfunctions.insert(meal);
                break;
            }
            tableId = *listed;
        }
    }
}

}  // namespace tillora::orderentry
