// The table label of the order entry screen and the table plan button beside it.
#include "bill/tableref.h"
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/database.h"
#include "common/dialogs/dialogs.h"
#include "common/locale/locale.h"
#include "orderentry/enterceipt.h"
#include "tables/seltable.h"

namespace tillora::orderentry {

namespace {

// The label's type by the length of the id, blanks counted, so that long take-away and
// delivery ids still fit; the lengths between the ranges take the smaller size.
int fontSizeFor(qsizetype length) {
    if (length <= 4) return 32;
    if (length <= 9) return 16;
    if (length <= 14) return 10;
    return 8;
}

}  // namespace

void enterceipt::table_Change() {
    const QString id = table->text();
    if (id.trimmed().isEmpty()) return;
    try {
        // The customer's pole display back to its greeting.
        const QString blanks(22, QLatin1Char(' '));
        writePole({blanks, QStringLiteral("\r"), blanks,
                   QString(41, QLatin1Char(' ')) + locale::shortDate(clock::today()),
                   business().header1});
        Command6->setVisible(true);
        if (business().tableplan) printcheck();
        QFont f = table->font();
        f.setPointSize(fontSizeFor(id.size()));
        table->setFont(f);

        // The check of all tables before a shift ends leaves the menu alone.
        if (checkframe->isVisibleTo(window())) return;

        // The menu the settings give for this kind of bill.
        const bill::TableRef ref = bill::TableRef::of(id);
        const QString& name = ref.delivery()   ? business().hdmenu
                              : ref.takeaway() ? business().tamenu
                                               : business().dimenu;
        if (name.isEmpty()) return;
        QString letter;
        QPushButton* chosen = nullptr;
        for (const auto& [button, menu] :
             {std::pair{Command11.data(), "A"}, {Command12.data(), "B"}, {Command13.data(), "C"}}) {
            if (button->text() == name) {
                letter = QString::fromLatin1(menu);
                chosen = button;
            }
        }
        if (!chosen || globmenu->text() == letter) return;
        globmenu->setText(letter);
        currmenu = chosen->text();
        greenback->setVisible(letter == QLatin1String("A"));
        yellowback->setVisible(letter == QLatin1String("B"));
        blueback->setVisible(letter == QLatin1String("C"));
        retrievecat();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void enterceipt::table_Click() {
    const QString id = table->text();
    table->setText(QString());
    passframe->setVisible(false);
    try {
        db::Database shared = db::Database::open(app::glopath());
        shared.execute(QStringLiteral("UPDATE tables SET inuse = 0, inuseid = '0' "
                                      "WHERE inuse <> 0 AND inuseid = ?"),
                       {pcid->text()});
        writesurcharge();
        clrall();
        unlocktable(id);
        if (business().tableplan) forms::instance<tables::seltable>().show();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void enterceipt::tabbutty_Click() {
    forms::instance<tables::seltable>().show();
}

}  // namespace tillora::orderentry
