// The department buttons of menus A, B and C, and the menu buttons that choose them.
#include <QFile>
#include <QIcon>
#include <QPixmap>

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/fonts.h"
#include "common/paths/paths.h"
#include "orderentry/enterceipt.h"
#include "orderentry/productform.h"

namespace tillora::orderentry {

namespace {

// Positions run from 0 to 20; the button lookup in retrievecat() checks this bound before it
// indexes catbutt.
constexpr int kDepartments = 21;
// The printer lists have their own bound, one higher: a row at position 21 fails the steps that
// touch a button, yet its printers are still stored.
constexpr int kPrinterPositions = 22;

const QColor kWhite(255, 255, 255);

// One step of the fill that cannot be done; the fill tells it and goes on with the next step.
struct StepFailed {
    QString description;
};

void report(const QString& description) {
    dialogs::msgBox(
        QStringLiteral("Tillora was unable to complete the task due to the following reason:\r\r") +
            description +
            QStringLiteral("\r\rIf the Error persists go to SETUP AND PREFERENCES and select "
                           "COMPACT AND REPAIR DATABASE- On the Host/Server machine only"),
        dialogs::Icon::Critical);
}

// Only StepFailed is caught here. A DbError raised inside a step passes through to retrievecat()
// and ends the whole fill.
template <class Work>
void step(Work&& work) {
    try {
        work();
    } catch (const StepFailed& e) {
        report(e.description);
    }
}

// A number the menu set-up stored as text; anything else cannot be used.
double storedNumber(const QString& text) {
    // Blank text fails the conversion too, so callers test for an empty value first and treat it
    // as not set.
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    if (!ok) throw StepFailed{QStringLiteral("Type mismatch")};
    return n;
}

// The letter must be in globmenu before retrievecat() runs, because the fill takes its menu from
// that box. One background shows at a time: "B" shows yellowback and hides the other two.
void chooseMenu(enterceipt& s, QString& menutitle, const QString& letter, QPushButton* pressed) {
    s.globmenu->setText(letter);
    menutitle = pressed->text();
    s.greenback->setVisible(letter == QLatin1String("A"));
    s.yellowback->setVisible(letter == QLatin1String("B"));
    s.blueback->setVisible(letter == QLatin1String("C"));
    s.retrievecat();
}

}  // namespace

void enterceipt::Command11_Click() {
    chooseMenu(*this, menutitle, QStringLiteral("A"), Command11);
}

void enterceipt::Command12_Click() {
    chooseMenu(*this, menutitle, QStringLiteral("B"), Command12);
}

void enterceipt::Command13_Click() {
    chooseMenu(*this, menutitle, QStringLiteral("C"), Command13);
}

// Resets every button and printer entry, then applies the chosen menu's rows one by one. Each row
// is split into steps so that, for example, a bad picture still leaves the department its name,
// colour, font and printers. If the database fails midway, the buttons already filled stay filled.
void enterceipt::retrievecat() {
    for (const auto& b : catbutt) {
        b->setText(QString());
        b->setProperty("tag", QString());
        b->setIcon(QIcon());
        b->setStyleSheet(QString());  // the colour is the palette's from here on
        pad::setBackColor(b, kWhite);
        QFont f = b->font();  // bold and italic stay as the last fill left them
        f.setFamily(forms::face());
        f.setPointSize(14);
        b->setFont(f);
    }
    // A department without printers of its own never keeps those of the department that stood
    // on its button before.
    buttprinter.fill(QString());
    buttprinter2.fill(QString());
    buttprinterfont.fill(QString());

    const QString menu = globmenu->text();
    try {
        db::Database shared = db::Database::open(app::glopath());
        const db::Recordset departments = db::Recordset::where(
            shared, QStringLiteral("categories"), QStringLiteral("catmenu = ?"), {menu});
        for (db::Recordset rs = departments; !rs.eof(); rs.moveNext()) {
            // A department with no position becomes -1, which fails the range check instead of
            // landing on button 0.
            const bool placed = !rs.isNull(QStringLiteral("buttindex"));
            const qlonglong n = placed ? rs.integer(QStringLiteral("buttindex")) : -1;
            // The lookup is deferred so that a bad position throws inside the step that needs the
            // button. Call it only within step(): the outer catch takes DbError alone, and a
            // StepFailed would escape it.
            const auto button = [&]() -> QPushButton* {
                if (n < 0 || n >= kDepartments)
                    throw StepFailed{
                        QStringLiteral("Control array element '%1' doesn't exist").arg(n)};
                return catbutt[n];
            };
            const QString name = rs.text(QStringLiteral("catname"));

            step([&] {
                button()->setText(name);
                button()->setProperty("tag", rs.text(QStringLiteral("cattype")));
            });
            step([&] {
                const QString picture = rs.text(QStringLiteral("cPicture"));
                // Both an empty value and "0" mean no picture, leaving the icon cleared above.
                if (picture.isEmpty() || picture == QLatin1String("0")) return;
                const QString file = paths::toLocal(picture);
                if (!QFile::exists(file)) return;  // a picture that is gone is no fault
                const QPixmap pixmap(file);
                if (pixmap.isNull()) throw StepFailed{QStringLiteral("Invalid picture")};
                button()->setIcon(QIcon(pixmap));
            });
            step([&] {
                const QString colour = rs.text(QStringLiteral("ccolour"));
                if (colour.isEmpty()) return;
                // The cast drops any fraction, so "255.7" is used as 255.
                const QColor c = pad::fromStored(qint64(storedNumber(colour)));
                pad::setBackColor(button(), c);
            });
            step([&] {
                const QString family = rs.text(QStringLiteral("cfontname"));
                if (!family.isEmpty()) {
                    // Each font change starts from the button's current font, so it adds to the
                    // earlier ones. With an unusable size such as "abc", the new family stays and
                    // the size remains 14.
                    QFont f = button()->font();
                    f.setFamily(family);
                    button()->setFont(f);
                }
                const QString size = rs.text(QStringLiteral("cfontsize"));
                if (!size.isEmpty()) {
                    const double points = storedNumber(size);
                    if (points <= 0) throw StepFailed{QStringLiteral("Invalid property value")};
                    QFont f = button()->font();
                    f.setPointSizeF(points);
                    button()->setFont(f);
                }
            });
            step([&] {
                QFont f = button()->font();
                f.setBold(rs.flag(QStringLiteral("cfontbold")));
                f.setItalic(rs.flag(QStringLiteral("cfontitalic")));
                button()->setFont(f);
            });
            step([&] {
                // Printers are matched by menu and department name, not by position, so the name
                // in localprinters must match catname.
                const db::Recordset printers = db::Recordset::where(
                    shared, QStringLiteral("localprinters"),
                    QStringLiteral("catmenu = ? AND category = ?"), {menu, name});
                const QString font = rs.text(QStringLiteral("printerfont"));
                // With several rows the last printername wins, but an empty printer2 does not
                // erase an earlier one: rows P1 with X, then P2 with none, end as P2 with X.
                for (db::Recordset p = printers; !p.eof(); p.moveNext()) {
                    if (n < 0 || n >= kPrinterPositions)
                        throw StepFailed{QStringLiteral("Subscript out of range")};
                    buttprinter[n] = p.text(QStringLiteral("printername"));
                    const QString second = p.text(QStringLiteral("printer2"));
                    if (!second.isEmpty()) buttprinter2[n] = second;
                    buttprinterfont[n] = font.isEmpty() ? QStringLiteral("12") : font;
                }
            });
        }
    } catch (const db::DbError& e) {
        // Departments or printers that cannot be read at all end the fill.
        report(e.description());
    }
}

}  // namespace tillora::orderentry
