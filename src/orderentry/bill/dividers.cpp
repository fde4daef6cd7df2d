// Course and customer dividers: a divider line on the bill, and the bill remembering its last
// divider, after which an item pressed again starts a line of its own.
#include "common/app/openers.h"
#include "common/db/database.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"

namespace tillora::orderentry {

void enterceipt::divbutt_Click() {
    if (!bill[0]->isVisibleTo(window())) return;
    if (!tableready()) return;
    ncbutt->setEnabled(false);
    const int rows = bill[0]->rowsWithHeader();
    setfigure(&bill::Header::rowdiv, rows);
    // No divider on a bill without lines.
    if (rows < 2) return;
    try {
        billupdate(QStringLiteral("div"), QStringLiteral("div"), ItemSlots::kSpecial);
        findlastrowdivider();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void enterceipt::findlastrowdivider() {
    db::Database shared = db::Database::open(app::glopath());
    syncheader();
    setfigure(&bill::Header::rowdiv, session_.bill().markLastDivider(shared));
}

}  // namespace tillora::orderentry
