#pragma once

#include <QDir>
#include <QFile>
#include <QTest>

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/forms/form.h"
#include "preferences/setupform.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora::test {

// Brings the page or the frame that holds a control to the front, as a user would.
inline void reveal(QWidget* control) {
    preferences::setupform& s = forms::instance<preferences::setupform>();
    for (QWidget* w = control; w; w = w->parentWidget()) {
        for (int i = 0; i < 4; ++i)
            if (w == s.page[i]) s.pagebutt[i]->click();
        if (w == s.conframe) {
            s.pagebutt[1]->click();
            s.Command29->click();
        }
        if (w == s.dedoframe[1]) {
            s.pagebutt[1]->click();
            s.dedobutt->click();
        }
    }
}
// Types over a box's text as a user does: all of it selected, then the keys.
inline void type(QLineEdit* box, const QString& text) {
    reveal(box);
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}
// A workstation whose preferences screen a manager opens; its start screen, shown after a
// save, has nothing to roll over.
class PreferencesTest : public WorkstationTest {
  protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        local().execute("UPDATE security SET cldate = ?", {QDate(2026, 12, 1)});
    }

    static preferences::setupform& screen() { return forms::instance<preferences::setupform>(); }
    // The screen as a manager finds it after the pincode.
    static preferences::setupform& open() {
        preferences::setupform& s = screen();
        s.managerchecked = true;
        s.show();
        return s;
    }
    // The first row's field of a table.
    static QVariant first(db::Database db, const QString& table, const QString& field) {
        return db.scalar("SELECT " + db::quoteName(field) + " FROM " + db::quoteName(table) +
                         " ORDER BY rowid LIMIT 1");
    }
    // Every field of a table's rows, to see that nothing changed.
    static QStringList rows(db::Database db, const QString& table) {
        QStringList out;
        const db::Recordset all = db::Recordset::table(db, table);
        for (db::Recordset rs = all; !rs.eof(); rs.moveNext()) {
            QStringList fields;
            for (const QString& f : rs.fieldNames()) fields << f + "=" + rs.text(f);
            out << fields.join("|");
        }
        return out;
    }
    // The one box a step showed, with its icon; taken, so that the next step's boxes follow.
    std::pair<QString, dialogs::Icon> onebox() {
        const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        EXPECT_EQ(shown.size(), 1);
        return shown.isEmpty() ? std::pair{QString(), dialogs::Icon::None}
                               : std::pair{shown[0].box.text, shown[0].box.icon};
    }
    void department(const QString& name, const QString& menu = "A", const QString& type = "c",
                    int index = 0) {
        shared().execute(
            "INSERT INTO categories (catname, catmenu, cattype, buttindex) VALUES (?, ?, ?, ?)",
            {name, menu, type, index});
    }
};

}  // namespace tillora::test
