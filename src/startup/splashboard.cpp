// The start screen's board of clocked-in staff, its clock and the clock buttons.
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/devices/deviceerror.h"
#include "common/devices/rawport.h"
#include "common/dialogs/dialogs.h"
#include "common/locale/locale.h"
#include "common/shell/shell.h"
#include "staff/clockin.h"
#include "staff/clockout.h"
#include "staff/staffscreens.h"
#include "startup/splash.h"

namespace tillora::startup {

namespace {
constexpr int kPlaces = 36;

// A place that shows a member: white on grey in a black box.
QString placeStyle() {
    return QStringLiteral(
        "background-color: rgb(128, 128, 128); color: white; border: 1px solid black;");
}

// Shows a box from the board's refresh unless one is open already: the refresh runs every
// second, and a box must never stack on a box.
class OneBox {
  public:
    explicit OneBox(bool& open) : open_(open) {}
    bool show(const QString& text) {
        if (open_) return false;
        open_ = true;
        try {
            dialogs::msgBox(text, dialogs::Icon::Critical);
        } catch (...) {
            open_ = false;
            throw;
        }
        open_ = false;
        return true;
    }

  private:
    bool& open_;
};
}  // namespace

void splash::disclockin() {
    Label1->setVisible(false);
    for (auto& place : Label3) {
        place->setVisible(false);
        place->setAlignment(Qt::AlignCenter);
        place->setText(QString());
    }
    try {
        db::Database shared = db::Database::open(app::glopath());
        const db::Recordset rows = db::Recordset::select(
            shared, QStringLiteral("SELECT * FROM timesheet WHERE datein <>'0' and dateout='0' "
                                   "ORDER BY rowid"));
        int n = 0;
        for (db::Recordset rs = rows; !rs.eof(); rs.moveNext()) {
            if (rs.text(QStringLiteral("timeout")) != QLatin1String("0")) continue;
            if (n >= kPlaces) {
                // The first overflow is told once; it is told again only after it has cleared.
                if (!overflowShown &&
                    OneBox(messageOpen)
                        .show(
                            QStringLiteral("Only 35 Staffmembers can clocked it at any one time")))
                    overflowShown = true;
                return;
            }
            Label1->setVisible(true);
            // A place takes its style when it first shows a member: one never shown needs none.
            if (Label3[n]->styleSheet().isEmpty()) Label3[n]->setStyleSheet(placeStyle());
            Label3[n]->setVisible(true);
            Label3[n]->setProperty("tag", rs.text(QStringLiteral("datein")) +
                                              QStringLiteral(".....") +
                                              rs.text(QStringLiteral("timein")));
            Label3[n]->setText(rs.text(QStringLiteral("staffname")));
            ++n;
        }
        overflowShown = false;
    } catch (const db::DbError& e) {
        // Another workstation writing holds the file a moment: the next second tries again.
        if (e.number() == db::err::kLocked) return;
        if (OneBox(messageOpen)
                .show(e.description().toUpper() +
                      QStringLiteral("\r.....Tillora is unable to Connect to the Host computer, "
                                     "please check the network connections and try again")))
            shell::endProgram(0);
    }
}

void splash::Timer1_Timer() {
    if (ticking || !isLoaded()) return;
    ticking = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{ticking};

    if (polefound) {
        try {
            devices::writeLines(
                poleport, {locale::dateTimeText(clock::now()), QStringLiteral("\r"), poleheader});
        } catch (const devices::DeviceError&) {
            // The pole display is written again at the next tick.
        }
    }
    const QString now = locale::timeText(clock::time());
    if (lbltime->text() != now) lbltime->setText(now);
    lbldate->setText(locale::longDate(clock::today()));
    // Work in progress on this workstation's databases is never read half-done.
    if (db::unitOfWorkOpen()) return;
    disclockin();
}

void splash::Label3_MouseMove(int index) {
    QLabel* place = Label3[index];
    place->setToolTip(place->text() + QStringLiteral(" (was) clocked in at: ") +
                      place->property("tag").toString());
}

void splash::Command3_Click() {
    int shown = 0;
    for (const auto& place : Label3)
        if (!place->isHidden()) ++shown;
    if (shown >= 35) {
        dialogs::msgBox(
            format::lines({QStringLiteral("Important"), QStringLiteral("======================="),
                           QStringLiteral("Only 35 staffmembers are allowed to be "
                                          "clocked in at any one time")}),
            dialogs::Icon::Critical);
        return;
    }
    try {
        db::Database::open(app::glopath());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    forms::instance<staff::clockin>().show();
}

void splash::Command4_Click() {
    staff::clockout& out = forms::loaded<staff::clockout>();
    out.stafflist->clear();
    try {
        db::Database shared = db::Database::open(app::glopath());
        for (db::Recordset rs = db::Recordset::table(shared, QStringLiteral("timesheet"));
             !rs.eof(); rs.moveNext()) {
            if (rs.text(QStringLiteral("dateout")).size() == 1)
                out.stafflist->addItem(rs.text(QStringLiteral("staffname")));
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    if (out.stafflist->count() == 0) {
        dialogs::msgBox(format::lines({QStringLiteral("PLEASE NOTE:"),
                                       QStringLiteral("Everyone has clocked out")}),
                        dialogs::Icon::Information);
        return;
    }
    out.show();
}

}  // namespace tillora::startup
