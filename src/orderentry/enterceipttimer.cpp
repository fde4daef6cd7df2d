// The order entry screen's 200 ms pass: the table and take-away buttons show what every
// workstation has done to the open bills, and the clock, the roll-over and the function check
// move on.
// A button's back colour is its palette's button colour, also kept as its "backcolor" property;
// the serve-me picture is its icon, with the property "picture" saying whether it shows.
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QSet>
#include <array>
#include <functional>
#include <optional>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/locale/locale.h"
#include "common/paths/paths.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "startup/welcomeform.h"
#include "tables/rules/planrules.h"

namespace tillora::orderentry {

namespace {

constexpr int kTableButtons = 48;  // 48 and 49 are the quick sale and the take out

const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kCyan(0, 255, 255);
const QColor kRed(255, 0, 0);

const QString kCashSale = QStringLiteral("Cash Sale");

using app::sharedDatabase;
// Runs one step of the pass. A failure is reported and the pass goes on with the next step; a
// busy database (already waited for) ends the pass without a word: false. The next pass
// reads everything again.
template <class Work, class Report>
bool attempt(Work&& work, Report&& report) {
    try {
        work();
    } catch (const db::DbError& e) {
        if (e.number() == db::err::kLocked) return false;
        report(e.description());
    } catch (const devices::DeviceError& e) {
        report(e.description());
    } catch (const std::exception& e) {
        report(QString::fromLocal8Bit(e.what()));
    }
    return true;
}

// The time of day of a stored time or date and time; invalid when the field holds none.
QTime timeOfDay(const QString& stored) {
    return tables::storedTimeOfDay(stored);
}

// The open bills, read once a pass (tables/rules/planrules.h).
using Bills = tables::PlanBills;
using Bill = tables::PlanBills::Bill;
Bills readBills(const db::Database& shared) {
    return Bills::read(shared);
}

// The line of a customer put on a bill, and the name it holds.
struct CustomerLine {
    QString itemname;
    QString name;  // between the marks; a line too short to hold both marks has none
};

// Table id (exact) -> the last customer line of that table.
QHash<QString, CustomerLine> readCustomerLines(const db::Database& shared) {
    QHash<QString, CustomerLine> lines;
    for (db::ForwardSet rs(shared,
                           QStringLiteral("SELECT itemname, TableId FROM tablecontent WHERE "
                                          "substr(itemname, 1, 4) = ? ORDER BY rowid"),
                           {QStringLiteral("####")});
         !rs.eof(); rs.moveNext()) {
        if (rs.isNull(QStringLiteral("TableId"))) continue;
        const QString item = rs.text(QStringLiteral("itemname"));
        const QString name = item.size() >= 8 ? item.mid(4, item.size() - 8) : QString();
        lines.insert(rs.text(QStringLiteral("TableId")), {item, name});
    }
    return lines;
}

// Table ids (exact) of the served tables among `tags` whose last service is longer ago than the
// interval, counted in minute boundaries between the times of day. Only the tables the buttons
// show are read: the served tables grow with every take-away order of the shift.
QSet<QString> readOverdue(const db::Database& shared, const QStringList& tags, double interval,
                          int now) {
    static const QString sql = [] {
        QStringList marks;
        for (int i = 0; i < kTableButtons; ++i) marks << QStringLiteral("?");
        return QStringLiteral("SELECT \"table\", lastserviced FROM active WHERE \"table\" IN (") +
               marks.join(QLatin1Char(',')) + QStringLiteral(") ORDER BY rowid");
    }();
    QVariantList values;
    for (const QString& tag : tags) values << tag;
    values.resize(kTableButtons);  // no table matches the rest
    QSet<QString> overdue;
    for (db::ForwardSet rs(shared, sql, values); !rs.eof(); rs.moveNext()) {
        if (rs.isNull(QStringLiteral("table"))) continue;
        const QTime served = timeOfDay(rs.text(QStringLiteral("lastserviced")));
        if (served.isValid() && now - clock::minutesOf(served) > interval)
            overdue.insert(rs.text(QStringLiteral("table")));
    }
    return overdue;
}

// The serve-me picture, read at most once a pass; a missing or unreadable file is no picture.
class ServeMe {
  public:
    const QIcon& icon() {
        if (!icon_) icon_ = QIcon(QPixmap(paths::inProduct(QStringLiteral("serveme.GIF"))));
        return *icon_;
    }

  private:
    std::optional<QIcon> icon_;
};

QColor backColor(const QPushButton* b) {
    return b->property("backcolor").value<QColor>();
}

// Buttons are written only when they change: the pass runs five times a second.
void setBackColor(QPushButton* b, const QColor& colour) {
    if (backColor(b) == colour) return;
    QPalette p = b->palette();
    p.setColor(QPalette::Button, colour);
    b->setPalette(p);
    b->setProperty("backcolor", colour);
}

void setPicture(QPushButton* b, bool wanted, ServeMe& serveme) {
    const QVariant was = b->property("picture");
    if (was.isValid() && was.toBool() == wanted) return;
    const QIcon icon = wanted ? serveme.icon() : QIcon();
    b->setIcon(icon);
    b->setProperty("picture", !icon.isNull());
}

void setFontIf(QPushButton* b, const std::function<void(QFont&)>& change) {
    QFont f = b->font();
    change(f);
    if (f != b->font()) b->setFont(f);
}

// The function check's flag ("n" armed, "y" done) moved on for the time of day; true when the
// check is due in this pass. The flag is armed from the lunch start to midnight and at 17:00;
// the check runs once each time it finds the flag armed after the lunch-start minute, after
// 17:00, and in the small hours.
bool functionCheckDue(QLineEdit& ftext, const QString& lunchstart, const QTime& now) {
    const int m = clock::minutesOf(now);
    const auto since = [m](int hour) { return m - hour * 60; };
    const auto fire = [&ftext] {
        if (ftext.text() != QLatin1String("n")) return false;
        ftext.setText(QStringLiteral("y"));
        return true;
    };
    const auto arm = [&ftext] { ftext.setText(QStringLiteral("n")); };
    bool due = false;
    // A lunch start that is no whole hour of the day leaves the lunch window out.
    bool ok = false;
    const double lunch = lunchstart.trimmed().toDouble(&ok);
    if (ok && lunch >= 0 && lunch < 24 && lunch == int(lunch)) {
        if (since(int(lunch)) >= 0) arm();
        if (since(int(lunch)) > 0 && since(17) < 0 && fire()) due = true;
    }
    if (since(17) == 0) arm();
    if (since(5) < 0 && since(5) > -301) {  // 00:00 to 04:59
        if (since(17) < 1 && fire()) due = true;
        return due;
    }
    if (since(5) == 720) arm();
    if (since(17) > 0 && since(5) < 1140 && fire()) due = true;
    return due;
}

}  // namespace

void enterceipt::Timer1_Timer() {
    // A box of the pass runs its own event loop, in which the timer fires on: no pass starts
    // inside another.
    if (ticking || !isLoaded()) return;
    ticking = true;
    struct PassEnd {
        bool& ticking;
        bool& boxShown;
        ~PassEnd() { ticking = boxShown = false; }
    } end{ticking, timerBoxOpen};

    if (!passallowed()) return;
    // A procedure in the middle of a unit of work owns the database and its print document
    // until it ends: only the clock moves on.
    const bool working = db::unitOfWorkOpen();
    if (!working && !(tableButtonsPass() && rolloverpass())) return;
    const QTime now = showclock();
    if (working) return;
    if (functionCheckDue(*ftext, business().lunchstart, now))
        attempt([this] { funccheck(); },
                [this](const QString& description) { timerError(description); });
}

bool enterceipt::passallowed() {
    if (forms::instance<payment::cashform>().isVisible()) return false;
    if (forms::instance<startup::welcomeform>().isVisible()) {
        hide();
        return false;
    }
    return !timerhold;
}

bool enterceipt::rolloverpass() {
    const auto report = [this](const QString& description) { timerError(description); };
    if (!attempt([this] { datechange(); }, report)) return false;
    // What a printing step left open is sent.
    attempt([] { devices::printers().endDoc(); }, report);
    return true;
}

QTime enterceipt::showclock() {
    const QTime now = clock::time();
    const QString time = locale::timeText(now);
    if (lbltime->text() != time) lbltime->setText(time);
    const QString date = locale::shortDate(clock::today());
    if (lbldate->text() != date) lbldate->setText(date);
    return now;
}

// What a pass reads of the open bills before any button changes.
struct TablesSeen {
    QStringList tags;  // each table button's, read once a pass
    QHash<QString, CustomerLine> customers;
    std::optional<Bills> bills;  // none when the shared database cannot be read
    QSet<QString> overdue;
};

bool enterceipt::tableButtonsPass() {
    const double serviceMinutes = servicemins_;
    const int now = clock::minutesOf(clock::time());
    TablesSeen seen;
    if (!readtables(seen, serviceMinutes, now)) return false;
    showcustomernames(seen);
    painttables(seen, serviceMinutes, now);
    painttakeaways(seen);
    return true;
}

bool enterceipt::readtables(TablesSeen& seen, double serviceMinutes, int now) {
    // Everything is read before a button changes, so that a busy database leaves the buttons
    // as the last pass left them, and each button is written once with its final look. The
    // served tables are read with the bills, so the overdue red is painted with the other
    // colours instead of after the roll-over. A database that cannot be read leaves the
    // buttons white.
    for (int i = 0; i < kTableButtons; ++i) seen.tags << Command1[i]->property("tag").toString();
    const auto report = [this](const QString& description) { timerError(description); };
    std::optional<db::Database> shared;
    if (!attempt([&] { shared = sharedDatabase(); }, report)) return false;
    if (!shared) return true;
    if (!attempt([&] { seen.customers = readCustomerLines(*shared); }, report)) return false;
    if (!attempt([&] { seen.bills = readBills(*shared); }, report)) return false;
    return attempt([&] { seen.overdue = readOverdue(*shared, seen.tags, serviceMinutes, now); },
                   report);
}

void enterceipt::showcustomernames(const TablesSeen& seen) {
    // The plain caption comes back when the screen is next shown.
    for (int i = 0; i < kTableButtons; ++i) {
        QPushButton* b = Command1[i];
        setFontIf(b, [](QFont& f) { f.setUnderline(false); });
        const QString& tag = seen.tags[i];
        const auto line = seen.customers.constFind(tag);
        const QString tooltip = line == seen.customers.constEnd() ? QString() : line->itemname;
        if (b->toolTip() != tooltip) b->setToolTip(tooltip);
        if (line == seen.customers.constEnd()) continue;
        const QString caption = tag + QStringLiteral("  ") + line->name;
        if (b->text() != caption) b->setText(caption);
        setFontIf(b, [](QFont& f) {
            f.setPointSize(8);
            f.setBold(false);
        });
    }
}

void enterceipt::painttables(const TablesSeen& seen, double serviceMinutes, int now) {
    // Every button white without a picture, unless its bill says more.
    struct Look {
        QColor colour = kWhite;
        bool picture = false;
    };
    std::array<Look, kTableButtons> looks{};

    // A button the server filter hides stays hidden until the screen is next shown.
    const QString allowed = serverallowed->text().trimmed();
    for (int i = 0; seen.bills && i < kTableButtons; ++i) {
        QPushButton* b = Command1[i];
        if (b->isHidden()) continue;
        const QString& tag = seen.tags[i];
        const Bill* found = seen.bills->find(tag.trimmed());
        if (!found) continue;
        const QString server = found->server.trimmed();
        if (tag == tag.trimmed()) {
            const bool cashSale = server == kCashSale;
            // The serve-me minutes count within the day: a bill saved before midnight shows
            // no picture after it.
            const bool due = !cashSale && !found->paid && found->saved.isValid() &&
                             now - clock::minutesOf(found->saved) >= serviceMinutes;
            if (found->paid)
                looks[i] = {kGreen, false};
            else if (found->printed && !cashSale)
                looks[i] = {kYellow, due};
            else if (!server.isEmpty())
                looks[i] = {kCyan, due};
        }
        if (!allowed.isEmpty() && allowed != QLatin1String("all") && !server.isEmpty() &&
            server != allowed)
            b->setVisible(false);
    }

    // Service overdue: only a served table (cyan) turns red.
    for (int i = 0; i < kTableButtons; ++i)
        if (looks[i].colour == kCyan && seen.overdue.contains(seen.tags[i])) looks[i].colour = kRed;

    ServeMe serveme;
    for (int i = 0; i < kTableButtons; ++i) {
        setBackColor(Command1[i], looks[i].colour);
        setPicture(Command1[i], looks[i].picture, serveme);
    }
}

void enterceipt::painttakeaways(const TablesSeen& seen) {
    // Printed yellow, paid green; a bill gone keeps its colour.
    for (const QPointer<QPushButton>& b : takebutt) {
        if (!seen.bills || b->isHidden()) continue;
        const Bill* found = seen.bills->find(b->property("tag").toString());
        if (!found) continue;
        if (found->paid)
            setBackColor(b, kGreen);
        else if (found->printed)
            setBackColor(b, kYellow);
    }
}

void enterceipt::timerError(const QString& description) {
    // One box a pass: the failures after the first are most often the same one again, and the
    // next pass tells it again.
    if (timerBoxOpen) return;
    timerBoxOpen = true;
    dialogs::msgBox(format::lines({description.toUpper(),
                                   QStringLiteral("An Error has occured, please check all "
                                                  "Network connections, and try again")}),
                    dialogs::Icon::Critical);
}

}  // namespace tillora::orderentry
