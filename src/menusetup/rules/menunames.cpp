/*
 * Moves the menu names and the per-service menu choices between the shared `setup` row and a
 * MenuSettings value, reading each name through menuCaption, so that a fallback caption read for a
 * name without a value is stored as a real name when the same settings are saved again.
 */
#include "menusetup/rules/menunames.h"

#include "common/db/recordset.h"

namespace tillora::menusetup {

namespace {
// Indexed by menu number in the same order as kMenuLetters; menuCaption uses its index unchecked,
// so it must be 0 to 2.
constexpr std::array<const char*, 3> kNameFields = {"maname", "mbname", "mcname"};
}

QString menuCaption(const db::Recordset& setup, int menu) {
    const QString field = QString::fromLatin1(kNameFields[menu]);
    if (setup.isNull(field)) return QStringLiteral("MENU ") + QLatin1String(kMenuLetters[menu]);
    return setup.text(field);
}

MenuSettings readMenus(const db::Database& shared) {
    const db::Recordset setup = db::Recordset::table(shared, QStringLiteral("setup"));
    MenuSettings s;
    for (int m = 0; m < 3; ++m) s.names[m] = menuCaption(setup, m);
    s.dimenu = setup.text(QStringLiteral("dimenu"));
    s.tamenu = setup.text(QStringLiteral("tamenu"));
    s.hdmenu = setup.text(QStringLiteral("hdmenu"));
    return s;
}

void saveMenus(const db::Database& shared, const MenuSettings& settings) {
    db::Recordset setup = db::Recordset::table(shared, QStringLiteral("setup"));
    setup.edit();
    setup.setValue(QStringLiteral("dimenu"), settings.dimenu);
    setup.setValue(QStringLiteral("tamenu"), settings.tamenu);
    setup.setValue(QStringLiteral("hdmenu"), settings.hdmenu);
    for (int m = 0; m < 3; ++m)
        setup.setValue(QString::fromLatin1(kNameFields[m]), settings.names[m]);
    setup.update();
}

}  // namespace tillora::menusetup
