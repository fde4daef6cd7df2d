// The table plan screen: its buttons built from the stored plan at every activation, the
// 100 ms refresh, opening a table and the command bar.
#include "tables/seltable.h"

#include <QIcon>
#include <QPalette>
#include <QPixmap>

#include "bill/tableref.h"
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "common/paths/paths.h"
#include "orderentry/enterceipt.h"
#include "preferences/rules/snapshot.h"
#include "startup/splash.h"
#include "tables/padform.h"
#include "tables/planpicture.h"
#include "tables/rules/billmove.h"
#include "tables/rules/planrules.h"
#include "tables/rules/tablelock.h"

namespace tillora::tables {

namespace {

using orderentry::enterceipt;

constexpr QSize kDesign{15360, 11520};
// Left, top, width and height in twips. The plan's buttons take just the width 855 and height 735
// from here; their places come from the stored plan.
constexpr forms::Twips kTemplate{480, 8880, 855, 735};

const QColor kWhite(255, 255, 255);
const QColor kCyan(0, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kGrey(128, 128, 128);

const QString kAskMove =
    QStringLiteral("Are you sure you want to move this customer  to another Table ?");

enterceipt& orderscreen() {
    return forms::loaded<enterceipt>();
}

QString sharedFolder() {
    return app::sharedlocation().folder;
}

QColor backColor(const QWidget* b) {
    return b->palette().color(QPalette::Button);
}

void setBackColor(QWidget* b, const QColor& colour) {
    // The refresh comes here for the plan's buttons every 100 ms, so an unchanged colour must not
    // cause a new palette and a repaint. The fill flag is tested too, because a new button's
    // default palette may already hold the colour without the button being filled with it.
    if (backColor(b) == colour && b->autoFillBackground()) return;
    QPalette p = b->palette();
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::Window, colour);
    b->setPalette(p);
    b->setAutoFillBackground(true);
}

// The service reminder picture; a file that is missing shows as no picture. `shown` keeps
// whether the button has it, as its "picture" property says.
void setReminder(QPushButton* b, bool wanted, char& shown) {
    // Without this test the picture would be loaded from disk again at each pass, ten times a
    // second for every table with a reminder.
    if (bool(shown) == wanted) return;
    b->setIcon(wanted ? QIcon(QPixmap(paths::inProduct(QStringLiteral("serveme.GIF")))) : QIcon());
    b->setProperty("picture", wanted);
    shown = wanted;
}

QColor colourOf(BillState state) {
    switch (state) {
        case BillState::Open:
            return kCyan;
        case BillState::Printed:
            return kYellow;
        case BillState::Paid:
            return kGreen;
        case BillState::Free:
        // Unserved shares white with Free, so the colour does not tell them apart; the reminder
        // picture is set separately, from TableLook::reminder.
        case BillState::Unserved:
            break;
    }
    return kWhite;
}

}  // namespace

seltable::seltable() : forms::Form(QStringLiteral("seltable")) {}

QSize seltable::designSize() const {
    return kDesign;
}

// The screen's controls, in the order they are made: the floor, the hidden table that the
// tables are made like, and the command bar. The bar ends at the display's edge, its two
// right-hand commands moved in by the 255 twips it reached past it, so EXIT is whole on the
// display.
forms::Table seltable::controls() {
    using forms::Kind;
    using forms::pt;
    using forms::rgb;
    using forms::slot;
    // Hides the QColor of the same name inside this function: the constexpr control table needs a
    // forms::Colour.
    constexpr forms::Colour kWhite = rgb(255, 255, 255);
    static constexpr forms::Control kControls[] = {
        floorRow(slot<&seltable::floor_>),
        {.kind = Kind::PlainButton,
         .name = "Command2_0",
         .rect = kTemplate,
         .flags = forms::Exact | forms::Hidden},
        {.kind = Kind::Frame,
         .name = "Frame1",
         .rect = {1080, 9960, 14280, 1575},
         .flags = forms::Exact,
         .back = rgb(128, 128, 128),
         .slot = slot<&seltable::Frame1>},
        // The command at the left stands on the bar's place, in front of it.
        {.kind = Kind::Button,
         .name = "Command5",
         .rect = {1080, 9960, 1695, 1575},
         .caption = "Main POS Area",
         .font = pt(9.75),
         .flags = forms::Exact,
         .back = kWhite,
         .slot = slot<&seltable::Command5>},
        {.kind = Kind::Button,
         .name = "Command4",
         .rect = {1680, 0, 1695, 1575},
         .caption = "Swap/Switch Tables",
         .font = pt(9.75),
         .flags = forms::Exact,
         .back = kWhite,
         .parent = "Frame1",
         .slot = slot<&seltable::Command4>},
        {.kind = Kind::Button,
         .name = "Command1",
         .rect = {10425, 0, 1935, 1575},
         .caption = "Table Setup",
         .font = pt(9.75),
         .flags = forms::Exact,
         .back = kWhite,
         .parent = "Frame1",
         .slot = slot<&seltable::Command1>},
        {.kind = Kind::Button,
         .name = "Command3",
         .rect = {12345, 0, 1935, 1575},
         .caption = "EXIT",
         .font = pt(9.75),
         .flags = forms::Exact,
         .back = kWhite,
         .parent = "Frame1",
         .slot = slot<&seltable::Command3>},
        {.kind = Kind::Label,
         .name = "Label1",
         .rect = {4560, 120, 4335, 495},
         .caption = "Select the required Table, which then will give you further options for "
                    "that table",
         .font = pt(9.75),
         .flags = forms::Exact | forms::Wrap,
         .fore = kWhite,
         .align = Qt::AlignCenter,
         .parent = "Frame1",
         .slot = slot<&seltable::Label1>},
        {.kind = Kind::Label,
         .name = "Label2",
         .rect = {3480, 720, 7095, 855},
         .flags = forms::Exact | forms::Wrap,
         .fore = kWhite,
         .align = Qt::AlignCenter,
         .parent = "Frame1",
         .slot = slot<&seltable::Label2>},
        {.kind = Kind::Frame,
         .name = "Line1",
         .rect = {3480, 600, 6960, 15},
         .flags = forms::Exact,
         .back = kWhite,
         .parent = "Frame1",
         .slot = slot<&seltable::Line1>},
    };
    return kControls;
}

void seltable::createControls(QWidget* w) {
    forms::setDesignFont(w, forms::pt(8.25));
    forms::build(w, controls(), *this);
    layFloor(floor_);
    // Index 0 is the hidden template, so the plan's tables stand at 1..globcount. tags_ and
    // reminded_ use the same indexes and are sized along with Command2 later.
    Command2 = {w->findChild<QPushButton*>(QStringLiteral("Command2_0"))};
    tags_.clear();
    reminded_.clear();
    Command5->raise();

    connect(Command5, &QPushButton::clicked, this, &seltable::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &seltable::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &seltable::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &seltable::Command3_Click);

    // Made here but not started: formLoad starts it and formUnload stops it, so passes go on
    // between activations too.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &seltable::Timer1_Timer);
}

// Lays the stored plan out on the buttons, reusing those of earlier activations and making new
// ones when the plan has grown. Returns false when the plan could not be read; globcount is then
// 0, and the caller must not take that for an empty plan. An error while reading the settings does
// not change the result.
bool seltable::buildtables() {
    QList<PlanTable> plan;
    bool read = true;
    try {
        plan = planTables(readTableNames(app::sharedDatabase()));
    } catch (const db::DbError&) {
        plan.clear();
        read = false;
    }
    QWidget* w = window();
    globcount = 0;
    for (const PlanTable& t : plan) {
        ++globcount;
        // With just the template present the size is 1, so the first table (globcount 1) makes
        // Command2[1]. With 12 tables already made the size is 13, and a plan of 15 makes buttons
        // 13, 14 and 15.
        if (int(Command2.size()) <= globcount) {
            const int index = globcount;
            auto* b = new forms::WrapButton(w);
            b->setObjectName(QStringLiteral("Command2_%1").arg(index));
            // The index is captured by value, so the button keeps its own number after globcount
            // moves on.
            connect(b, &QPushButton::clicked, this, [this, index] { Command2_Click(index); });
            Command2.push_back(b);
        }
        QPushButton* b = Command2[globcount];
        // The tag is kept twice: clicks and formActivate read the property, while the timer pass
        // reads tags_ by index. Both must be set together, or a button would show the state of one
        // table and open another.
        b->setProperty("tag", t.tag);
        tags_.resize(Command2.size());
        tags_[globcount] = t.tag;
        b->setText(t.caption);
        forms::placeExact(b, {t.left, t.top, kTemplate.width, kTemplate.height});
        forms::setDesignFont(b, forms::pt(8.25));
        // A timer pass may have hidden this button, and no pass shows it again. Each rebuild does,
        // and the next pass decides afresh.
        b->setVisible(true);
        b->raise();
    }
    // Each table button was raised above its siblings, so the bar has to come forward after them,
    // and Command5 last because it covers the bar's left end.
    Frame1->raise();
    Command5->raise();
    // The floor's picture behind the buttons, from the top left at its own size.
    try {
        // A database error in this block is dropped: the tables are already in place, and whatever
        // was not yet assigned, the interval or the floor picture, stays as it was.
        const preferences::RowRead s =
            preferences::settings().reloadBusiness(app::sharedDatabase());
        s.requireRow();
        s.require({"layoutimage", "serviceinterval"});
        const preferences::BusinessSettings& setup = preferences::settings().business();
        const QString image = setup.layoutimage.value_or(QString());
        // The minutes as a number: text that is no number reads 0.
        serviceinterval = int(setup.serviceinterval.trimmed().toDouble());
        const QPixmap picture = floorPicture(image);
        if (!picture.isNull()) setFloor(floor_, picture);
    } catch (const db::DbError&) {
    }
    orderscreen().tabcount = globcount;
    return read;
}

void seltable::formLoad() {
    Timer1->start();
}

void seltable::formUnload() {
    Timer1->stop();
}

// Rebuilds the plan, drops a table move that was under way, fills in the names and stores the list
// with the places as shown. The list is taken from the buttons and not from the database, because
// buildtables may have placed tables that have no stored place.
void seltable::formActivate() {
    const bool read = buildtables();
    swapfrom = false;
    swapto = false;
    // A plan that could not be read is never written back over the stored one.
    if (!read) return;
    try {
        db::Database shared = app::sharedDatabase();
        QList<PlanTable> plan;
        for (int i = 1; i <= globcount; ++i) {
            // placeOf can be dereferenced because buildtables placed each button up to globcount.
            // Button i becomes plan[i - 1], which the loop after nameTables relies on.
            const forms::Twips at = *forms::placeOf(Command2[i]);
            plan.append({Command2[i]->property("tag").toString(),
                         Command2[i]->text(),
                         {},
                         false,
                         at.left,
                         at.top});
        }
        nameTables(plan, shared);
        for (int i = 1; i <= globcount; ++i) {
            // Tables that nameTables leaves unnamed keep the caption and font that buildtables
            // gave them.
            if (!plan[i - 1].named) continue;
            QPushButton* b = Command2[i];
            b->setToolTip(plan[i - 1].tooltip);
            b->setText(plan[i - 1].caption);
            forms::setDesignFont(b, forms::pt(8));
        }
        // Places drawn for tables never placed stay from now on.
        rewriteTableNames(shared, planRows(plan));
    } catch (const db::DbError&) {
    }
}

void seltable::Timer1_Timer() {
    if (ticking_ || boxOpen_) return;  // a pass never runs inside another
    ticking_ = true;
    // While a table is being chosen for a move the colours stand still, so the red mark on it is
    // not painted over. The reminder pictures still follow the bills, except after a database
    // error.
    const bool frozen = swapfrom || swapto;
    // Every table not shown otherwise is white without the reminder. Each button is painted
    // once a pass, with its final look: painting it white first would repaint it twice.
    reminded_.resize(Command2.size());
    const auto clear = [&](int i) {
        if (frozen) return;
        setBackColor(Command2[i], kWhite);
        setReminder(Command2[i], false, reminded_[i]);
    };
    try {
        // One read serves the whole pass: all buttons are judged by the same bills and the same
        // time, and the database is not asked once per table.
        const PlanBills bills = PlanBills::read(app::sharedDatabase());
        enterceipt& s = orderscreen();
        const QTime now = clock::time();
        const QString allowed = s.serverallowed->text();
        for (int i = 1; i <= globcount; ++i) {
            QPushButton* b = Command2[i];
            // isHidden() is true for a button hidden on its own account. isVisible() would also be
            // false for every button while the window itself is not shown.
            if (b->isHidden()) {
                clear(i);
                continue;
            }
            const TableLook look = lookOf(bills, tags_[i], now, serviceinterval, allowed);
            setReminder(b, look.reminder, reminded_[i]);
            if (!frozen) setBackColor(b, colourOf(look.state));
            if (look.hide) b->setVisible(false);
        }
        // Inside the try, so a db::DbError from the function check ends in the same message as one
        // from reading the bills.
        if (functionsDue(now, int(format::val(preferences::settings().business().lunchstart))))
            s.funccheck();
    } catch (const db::DbError& e) {
        for (int i = 1; i <= globcount; ++i) clear(i);
        timerError(e.description());
    }
    // Reached after a database error as well, once its box is closed; if the flag stayed set
    // there, one failed read would end the refresh for good.
    ticking_ = false;
}

void seltable::timerError(const QString& description) {
    // One box at a time: the passes wait while it is open, and the next one tries again.
    boxOpen_ = true;
    dialogs::msgBox(format::lines({description.toUpper(),
                                   QStringLiteral("An Error has occured, please check all "
                                                  "Network connections, and try again")}),
                    dialogs::Icon::Critical);
    boxOpen_ = false;
}

// A touch first takes the table's lock file, unless the tag is a takeaway one, and then does one
// of four things: opens the "TAKE AWAY" caption, marks the table to move, moves the marked bill
// here, or opens the table. opentable names the table this screen holds; the marking and opening
// branches release it before another takes its place.
void seltable::Command2_Click(int index) {
    // Index 0 is the template, and an index above globcount stands for no table of the current
    // plan.
    if (index < 1 || index > globcount) return;
    QPushButton* touched = Command2[index];
    const QString tag = touched->property("tag").toString();
    const QString caption = touched->text();
    enterceipt& s = orderscreen();
    const QString me = s.pcid->text();
    const QString folder = sharedFolder();
    if (!bill::TableRef::of(tag).takeaway()) {
        const LockCheck check = openingCheck(folder, tag, me);
        switch (check.result) {
            case LockResult::Taken:
            // Touching a table that this workstation already holds goes on as if it had just been
            // taken.
            case LockResult::AlreadyMine:
                break;
            case LockResult::HeldElsewhere:
                dialogs::msgBox(heldMessage(check.holder), dialogs::Icon::Exclamation);
                return;
            case LockResult::BadId:
            case LockResult::FileError:
                dialogs::msgBox(badIdMessage(), dialogs::Icon::Critical);
                return;
        }
    }
    // Compares as the lock file names do, without blanks and case. Were "a1" and " A1 " taken as
    // different, releasing the former table would delete the lock just confirmed for the touched
    // one, as both share one file.
    const auto sameTable = [](const QString& a, const QString& b) {
        return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
    };
    // "TAKE AWAY" works on the bill the order entry screen has: that table stays held.
    if (caption == QLatin1String("TAKE AWAY") && !swapfrom && !swapto) {
        // Undoes the lock taken a few lines above. It calls releaseLockFile and not unlocktable,
        // so the in-use fields of the bill are left alone.
        if (!sameTable(tag, opentable)) releaseLockFile(folder, tag, me);
        s.openplantable(*touched, tag, caption, globcount);
        return;
    }
    // Choosing the table to move. The timer leaves colours alone in this state, so the former red
    // mark has to be cleared here. Touching 3 and then 5 turns 3 white, releases it, and leaves 5
    // red, held and in opentable.
    if (swapfrom) {
        // The mark follows the touch, so the table marked is the one that moves; it stays
        // held while it waits for the move.
        for (int i = 1; i <= globcount; ++i)
            if (i != index && backColor(Command2[i]) == kRed) setBackColor(Command2[i], kWhite);
        setBackColor(touched, kRed);
        if (!opentable.isEmpty() && !sameTable(opentable, tag)) {
            try {
                unlocktable(app::sharedDatabase(), folder, opentable, me);
            } catch (const db::DbError&) {
            }
        }
        opentable = tag;
        return;
    }
    if (swapto) {
        // Cleared before the move, so one choice of target allows one attempt: after a refusal the
        // next touch opens a table in the usual way, and the move has to be started again from
        // Command4. It also lets the timer colour the plan again.
        swapto = false;
        // The bill to move stays held until it is under the target's id.
        try {
            const MoveOutcome outcome = movebill(app::sharedDatabase(), folder, fromtable, tag, me);
            switch (outcome.result) {
                // A successful move alone changes opentable. After a refusal it still names the
                // table the bill came from, so that one is released later.
                case MoveResult::Moved:
                    opentable = tag;
                    break;
                case MoveResult::TargetInUse:
                    dialogs::msgBox(QStringLiteral("Sorry, this table is in use, to transfer "
                                                   "items to this table you must add them "
                                                   "manualy"),
                                    dialogs::Icon::Exclamation);
                    break;
                case MoveResult::TargetHeld:
                    dialogs::msgBox(heldMessage(outcome.holder), dialogs::Icon::Exclamation);
                    break;
                case MoveResult::BadId:
                case MoveResult::FileError:
                    dialogs::msgBox(badIdMessage(), dialogs::Icon::Critical);
                    break;
            }
        } catch (const db::DbError&) {
            dialogs::msgBox(badIdMessage(), dialogs::Icon::Critical);
        }
        return;
    }
    // The former table is let go after the new one's lock is secured. A touch that is refused
    // returns further up, and the former table stays held.
    if (!opentable.isEmpty() && !sameTable(opentable, tag)) {
        try {
            unlocktable(app::sharedDatabase(), folder, opentable, me);
        } catch (const db::DbError&) {
        }
    }
    opentable = tag;
    s.openplantable(*touched, tag, caption, globcount);
}

void seltable::Command1_Click() {
    padform& pad = forms::instance<padform>();
    pad.ortext->setText(QStringLiteral("tables"));
    pad.show();
    // Keeps the tables from being touched while the pad is in use.
    window()->setEnabled(false);
}

void seltable::Command3_Click() {
    // The member leaves the working area: the table opened last is let go.
    if (!opentable.isEmpty()) {
        try {
            // Fetched once, so the database and the lock folder come from the same location.
            const db::SharedLocation shared = app::sharedlocation();
            unlocktable(db::Database::open(shared.path), shared.folder, opentable,
                        orderscreen().pcid->text());
        } catch (const db::DbError&) {
        }
    }
    // The calls after this one use no member of this form. A database error above does not keep
    // the member from leaving.
    unload();
    forms::instance<enterceipt>().hide();
    forms::instance<startup::splash>().show();
}

// A move takes two presses with a touch after each. Press, touch 3: 3 is marked red and held.
// Press again, touch 7: fromtable is 3, and the bill moves from 3 to 7. swapfrom and swapto tell
// Command2_Click which touch it is dealing with.
void seltable::Command4_Click() {
    if (dialogs::msgBox(kAskMove, dialogs::Icon::Exclamation, dialogs::Buttons::YesNo) !=
        dialogs::Answer::Yes)
        return;
    if (swapfrom) {
        dialogs::msgBox(QStringLiteral("SELECT <OK> AND SELECT YOUR NEW TABLE NUMBER"),
                        dialogs::Icon::Exclamation);
        swapfrom = false;
        swapto = true;
        // Command2_Click put the marked table into opentable, so this is the bill's present table;
        // movebill gets it as the source.
        fromtable = opentable;
        return;
    }
    dialogs::msgBox(QStringLiteral("Please select the table you like to move the customers from "
                                   "first and then select SWAP/SWITCH TABLE AGAIN"),
                    dialogs::Icon::Information);
    swapfrom = true;
}

// Unlike Command3_Click, this neither calls unlocktable nor unloads the plan, so opentable keeps
// its value here and the timer is not stopped.
void seltable::Command5_Click() {
    enterceipt& s = orderscreen();
    s.tempclr();
    s.show();
}

}  // namespace tillora::tables
