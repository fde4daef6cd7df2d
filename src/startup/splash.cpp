/*
 * Runs the start screen: it lays out the board of clocked-in staff, the clock and the menu, and
 * readies the workstation for use. createControls builds the widgets from a table and connects
 * them; formLoad, which needs those widgets, goes through the start steps in prepare; formActivate
 * rereads the printer settings whenever it is called. A database error that leaves a start step
 * leads to askToChangePath, which either lets the next step run or replaces this form with
 * drivesel. The pincode pad is built later, by buildPad, and its members are unset until then.
 */
#include "startup/splash.h"

#include <QEvent>

#include "common/app/openers.h"
#include "common/db/locations.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/devices/rawport.h"
#include "common/diag/diag.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/forms/controls.h"
#include "common/locale/locale.h"
#include "common/registry/registry.h"
#include "payment/rules/processing.h"
#include "startup/drivesel.h"
#include "startup/getid.h"
#include "startup/rules/rollover.h"

namespace tillora::startup {

namespace {

// The start screen's canvas: the board of clocked-in staff and the clock on the left, the menu
// in a column on the right; the pincode pad opens over the board.
constexpr int kBoardLeft = 240;
constexpr int kBoardTop = 2160;
constexpr int kBoardColumns = 4;
constexpr int kPlaceWidth = 2160;
constexpr int kPlaceHeight = 600;
constexpr int kPlaceGap = 120;  // between columns
constexpr int kRowGap = 60;
// 4 x 2160 + 3 x 120 = 9000, so the board ends at 240 + 9000 = 9240 and leaves 600 before the menu
// at 9840. A wider place or a fifth column has to be weighed against kMenuLeft.
constexpr int kBoardWidth = kBoardColumns * kPlaceWidth + (kBoardColumns - 1) * kPlaceGap;
// The pincode pad covers the two middle columns of the board.
constexpr int kPadLeft = kBoardLeft + kPlaceWidth + kPlaceGap / 2;
// Starting at 240 + 2160 + 60 = 2460 and 4560 wide, the pad ends at 7020. The two middle columns
// run from 2520 to 6960, so it reaches half a gap past them on each side and stops 60 short of the
// outer columns.
constexpr int kPadWidth = 2 * kPlaceWidth + 2 * kPlaceGap;
constexpr int kMenuLeft = 9840;
constexpr int kMenuWidth = 5280;
constexpr int kMenuRow = 1080;  // a button and the gap below it
constexpr int kMenuButtonHigh = 960;

// Place i of the board, row by row.
constexpr forms::Twips boardPlace(int i) {
    // Place 35, the last of the 36, falls in column 3 and row 8: left 240 + 3 x 2280 = 7080, top
    // 2160 + 8 x 660 = 7440. It ends at 8040, above the clock at 8400 and level with the foot of
    // the pincode pad.
    const int column = i % kBoardColumns;
    const int row = i / kBoardColumns;
    return {kBoardLeft + column * (kPlaceWidth + kPlaceGap),
            kBoardTop + row * (kPlaceHeight + kRowGap), kPlaceWidth, kPlaceHeight};
}
// A key of the pincode pad, in its column and row.
constexpr forms::Twips padKey(int column, int row) {
    // Counted from the corner of the pad, not of the window. Column 2 starts at 3060 and ends at
    // 4380, in line with the right edge of the box above (180 + 4200); row 3 ends at 6150, 120
    // above the Cancel button.
    return {180 + column * 1440, 1950 + row * 1080, 1320, 960};
}
// Indexed by the key's place and not by its digit: key 0 shows 1, and key 9 shows 0, which i % 3
// and i / 3 put in column 0 of the fourth row, left of CLEAR.
constexpr const char* kPadDigits[10] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
constexpr forms::Twips menuRow(int row) {
    return {kMenuLeft, 240 + row * kMenuRow, kMenuWidth, kMenuButtonHigh};
}

// "Has a value": neither null nor empty.
bool hasValue(const db::Recordset& rs, const QString& field) {
    return !rs.isNull(field) && !rs.text(field).isEmpty();
}

}  // namespace

splash::splash() : forms::Form(QStringLiteral("splash")) {}

// The start screen's controls, in the order they are made: the practice banner, the product
// banner and the board's heading; the board's 36 places; the clock and the clock buttons under
// the board; the menu column. The pincode pad comes when it is first opened (padControls).
forms::Table splash::controls() {
    using forms::bold;
    using forms::Kind;
    using forms::pt;
    using forms::slot;
    // Static, so the array outlives the call for whoever holds the returned table. Each slot names
    // the member that receives the finished widget, and a row with a count makes that many, such
    // as Label3 0 to 35, placed by its `at` function.
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Label,
         .name = "traininglabel",
         .rect = {kBoardLeft, 120, kBoardWidth, 480},
         .caption = "Tillora is currently using the practice Database for Staff training purposes",
         .font = bold(10),
         .flags = forms::Hidden,
         .fore = forms::rgb(255, 0, 0),
         .align = Qt::AlignCenter,
         .slot = slot<&splash::traininglabel>},
        // The banner and the heading stand over the middle of the board, where the pad covers
        // them.
        {.kind = Kind::Label,
         .name = "Label1",
         .rect = {kPadLeft, 720, kPadWidth, 780},
         .caption = "Tillora",
         .font = bold(20),
         .flags = forms::Hidden,
         .align = Qt::AlignCenter,
         .slot = slot<&splash::Label1>},
        {.kind = Kind::Label,
         .name = "Label2",
         .rect = {kPadLeft, 1500, kPadWidth, 540},
         .caption = "STAFF CURRENTLY CLOCKED IN",
         .font = bold(13),
         .align = Qt::AlignCenter,
         .slot = slot<&splash::Label2>},
        {.kind = Kind::Label,
         .name = "Label3",
         .font = bold(10),
         .flags = forms::Hidden,
         .slot = slot<&splash::Label3>,
         .count = 36,
         .at = boardPlace},

        // The clock and the clock buttons under the board.
        {.kind = Kind::Label,
         .name = "lbltime",
         .rect = {kBoardLeft, 8400, 4560, 1080},
         .font = pt(17),
         .slot = slot<&splash::lbltime>},
        {.kind = Kind::Label,
         .name = "lbldate",
         .rect = {kBoardLeft, 9720, kBoardWidth, 720},
         .font = pt(17),
         .slot = slot<&splash::lbldate>},
        {.kind = Kind::Label,
         .name = "vers",
         .rect = {kBoardLeft, 10920, 4560, 420},
         .font = pt(9),
         .slot = slot<&splash::vers>},
        {.kind = Kind::Button,
         .name = "Command3",
         .rect = {4920, 8400, 2040, 1080},
         .caption = "Clock in",
         .font = bold(12),
         .slot = slot<&splash::Command3>},
        {.kind = Kind::Button,
         .name = "Command4",
         .rect = {7200, 8400, 2040, 1080},
         .caption = "Clock out",
         .font = bold(12),
         .slot = slot<&splash::Command4>},

        {.kind = Kind::Label,
         .name = "destext",
         .flags = forms::Unplaced | forms::Hidden,
         .slot = slot<&splash::destext>},

        // The menu.
        {.kind = Kind::Button,
         .name = "Command1",
         .rect = menuRow(0),
         .caption = "POS Main Working Area",
         .font = bold(14),
         .slot = slot<&splash::Command1>},
        {.kind = Kind::Button,
         .name = "Command6",
         .rect = menuRow(1),
         .caption = "Reports and Transaction Journals",
         .font = bold(12),
         .slot = slot<&splash::Command6>},
        {.kind = Kind::Button,
         .name = "Command8",
         .rect = menuRow(2),
         .caption = "Setup and Preferences",
         .font = bold(12),
         .slot = slot<&splash::Command8>},
        {.kind = Kind::Button,
         .name = "shiftreport",
         .rect = menuRow(3),
         .caption = "Server/Staff/Waiter Shift Report",
         .font = bold(12),
         .slot = slot<&splash::shiftreport>},
        {.kind = Kind::Button,
         .name = "Command5",
         .rect = menuRow(4),
         .caption = "XOPL (Automated Group Booking/Set Cost per Head System)",
         .font = bold(12),
         .slot = slot<&splash::Command5>},
        {.kind = Kind::Button,
         .name = "Command7",
         .rect = menuRow(5),
         .caption = "Coupons/Giftcards Log",
         .font = bold(12),
         .slot = slot<&splash::Command7>},
        {.kind = Kind::Button,
         .name = "Command9",
         .rect = menuRow(6),
         .caption = "Customer Booking Form",
         .font = bold(12),
         .slot = slot<&splash::Command9>},
        {.kind = Kind::Button,
         .name = "custbutt_1",
         .rect = menuRow(7),
         .caption = "Customers/Members List",
         .font = bold(12),
         .slot = forms::slotAt<&splash::custbutt, 1>},
        {.kind = Kind::Button,
         .name = "suppbutt",
         .rect = menuRow(8),
         .caption = "Support /Sales Info",
         .font = bold(12),
         .slot = slot<&splash::suppbutt>},
        {.kind = Kind::Button,
         .name = "endbutt",
         .rect = menuRow(9),
         .caption = "EXIT",
         .font = bold(14),
         .slot = slot<&splash::endbutt>},
    };
    return kControls;
}

// The pincode pad, made when a protected choice first opens it over the middle of the board;
// the outer columns stay in sight beside it, the board never shows through it.
forms::Table splash::padControls() {
    using forms::bold;
    using forms::Kind;
    using forms::pt;
    using forms::slot;
    // Every row after the first names passframe as its parent, so the keys show and hide with it.
    // CLEAR is a row of its own but fills element 10 of Command2, behind the ten digits.
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Section,
         .name = "passframe",
         .rect = {kPadLeft, 720, kPadWidth, 7320},
         .font = bold(12),
         .flags = forms::Hidden,
         .back = forms::rgb(200, 212, 230),
         .slot = slot<&splash::passframe>},
        {.kind = Kind::Label,
         .name = "passlabel",
         .rect = {180, 330, 4200, 420},
         .caption = "Enter your Pincode below",
         .font = bold(12),
         .parent = "passframe",
         .slot = slot<&splash::passlabel>},
        {.kind = Kind::Label,
         .name = "Label9",
         .rect = {180, 750, 4200, 360},
         .caption = "Use your Keyboard or On Screen Keypad",
         .font = pt(9),
         .parent = "passframe",
         .slot = slot<&splash::Label9>},
        // A pincode is never shown on screen.
        {.kind = Kind::Box,
         .name = "passtext",
         .rect = {180, 1170, 4200, 660},
         .font = bold(16),
         .flags = forms::Password,
         .parent = "passframe",
         .slot = slot<&splash::passtext>},
        // Keys 1 to 9 in three rows, then 0, CLEAR and OK; Cancel across the foot of the pad.
        {.kind = Kind::Button,
         .name = "Command2",
         .font = bold(16),
         .parent = "passframe",
         .slot = slot<&splash::Command2>,
         .count = 10,
         .at = [](int i) { return padKey(i % 3, i / 3); },
         .captionOf = [](int i) { return kPadDigits[i]; }},
        {.kind = Kind::Button,
         .name = "Command2_10",
         .rect = padKey(1, 3),
         .caption = "CLEAR",
         .font = bold(11),
         .parent = "passframe",
         .slot = forms::slotAt<&splash::Command2, 10>},
        {.kind = Kind::Button,
         .name = "okbutt",
         .rect = padKey(2, 3),
         .caption = "OK",
         .font = bold(12),
         .parent = "passframe",
         .slot = slot<&splash::okbutt>},
        {.kind = Kind::Button,
         .name = "cancomm",
         .rect = {180, 6270, 4200, 900},
         .caption = "Cancel",
         .font = bold(12),
         .parent = "passframe",
         .slot = slot<&splash::cancomm>},
    };
    return kControls;
}

void splash::createControls(QWidget* w) {
    forms::build(w, controls(), *this);
    for (QLabel* place : Label3) {
        // Without mouse tracking Qt reports movement only while a button is held, and the filter
        // would miss the pointer moving over a place.
        place->setMouseTracking(true);
        place->installEventFilter(this);
    }
    connectControls();
    createTimer(w);
}

// Makes the pad once. Code that touches passtext, Command2 or another pad member has to call this
// first. The test on passframe also keeps a second call from connecting the signals again, which
// would run each handler twice per press.
void splash::buildPad() {
    if (passframe) return;
    forms::build(window(), padControls(), *this);
    // In the focus order where the pad always stood: after the clock buttons, before the menu.
    QWidget* previous = Command4;
    // setTabOrder puts the second widget right after the first, so `previous` has to move along;
    // with Command4 each time the keys would end up in reverse. The labels take no focus and are
    // passed over.
    for (QWidget* key : passframe->findChildren<QWidget*>()) {
        if (key->focusPolicy() == Qt::NoFocus) continue;
        QWidget::setTabOrder(previous, key);
        previous = key;
    }
    // Eleven, not ten: 0 to 9 are the digit keys and 10 is CLEAR. The index is captured by value,
    // as the loop variable is gone when a key is pressed.
    for (int i = 0; i < 11; ++i)
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    connect(passtext, &QLineEdit::returnPressed, this, &splash::distribute);
    connect(okbutt, &QPushButton::clicked, this, &splash::okbutt_Click);
    connect(cancomm, &QPushButton::clicked, this, &splash::cancomm_Click);
}

void splash::connectControls() {
    connect(Command1, &QPushButton::clicked, this, &splash::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &splash::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &splash::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &splash::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &splash::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &splash::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &splash::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &splash::Command9_Click);
    connect(custbutt[1], &QPushButton::clicked, this, [this] { custbutt_Click(1); });
    connect(shiftreport, &QPushButton::clicked, this, &splash::shiftreport_Click);
    connect(suppbutt, &QPushButton::clicked, this, &splash::suppbutt_Click);
    connect(endbutt, &QPushButton::clicked, this, &splash::endbutt_Click);
}

// The timer is a child of w and is deleted with it. Its ticks arrive through the event loop, the
// first a second after the start.
void splash::createTimer(QWidget* w) {
    Timer1 = new QTimer(w);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &splash::Timer1_Timer);
    Timer1->start();
}

// Stopped here so that no tick reaches an unloaded form while the timer still exists. The test
// covers an unload before createTimer has run.
void splash::formUnload() {
    if (Timer1) Timer1->stop();
}

// Finds the place whose label got the event and passes on its index, 0 to 35. Entering counts as
// well as moving, so a place reacts as soon as the pointer is on it. The event is only watched;
// the base class decides whether it goes further.
bool splash::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        for (int i = 0; i < 36; ++i)
            if (forms::isControl(watched, Label3[i])) Label3_MouseMove(i);
    }
    return forms::Form::eventFilter(watched, event);
}

QString splash::readcomputername() {
    return registry::readComputerName();
}

// True means the user chose to change the path: drivesel is shown and both this form and getid are
// unloaded, so the caller must stop using the form. False means carry on in spite of the error.
bool splash::askToChangePath(const db::DbError& e) {
    const QString text =
        format::str(e.number()) + QLatin1Char(' ') + e.description() + QLatin1Char('\r') +
        app::glopath() +
        QStringLiteral(" Can not be accessed, would you like to change the path  ?");
    if (dialogs::msgBox(text, dialogs::Icon::Critical, dialogs::Buttons::YesNo) !=
        dialogs::Answer::Yes)
        return false;
    drivesel& hostSelection = forms::loaded<drivesel>();
    hostSelection.show();
    hide();
    unload();
    forms::instance<getid>().unload();
    return true;
}

void splash::formLoad() {
    prepare();
}

// Runs the start steps in a fixed order, timing and logging each. A DbError ends only the step it
// came from: if the user keeps the path, the next step runs. Exceptions of other kinds are not
// caught here.
void splash::prepare() {
    // The first steps have no question of their own: a failure there is asked about as later.
    const auto step = [this](const char* name, const std::function<void()>& work) {
        // A step can open a dialog or swap this form for drivesel, so loading is tested before the
        // work and again after it; no later step may touch the controls once the form is unloaded.
        if (!isLoaded()) return false;
        const diag::Stopwatch took;
        try {
            work();
            qCInfo(diag::start).noquote() << "step" << name << "took" << took.ms() << "ms";
        } catch (const db::DbError& e) {
            qCWarning(diag::start).noquote()
                << "step" << name << "failed after" << took.ms() << "ms: error" << e.number();
            if (askToChangePath(e)) return false;
        }
        return isLoaded();
    };

    struct Step {
        const char* name;
        std::function<void()> work;
    };
    // Opening the shared database comes first, so an unreachable host raises its question before
    // any record is touched. The last step takes the hourglass away, and a run cut short never
    // gets to it.
    const Step steps[] = {
        {"shared-database", [] { app::sharedDatabase(); }},
        {"workstation-setup", [this] { readworkstationsetup(); }},
        // Payments whose local part a stop between the two commits left owing.
        {"roll-forward",
         [] {
             try {
                 payment::rollforwardpayments(db::openShared(), db::openLocal());
             } catch (const db::DbError&) {
                 // A host out of reach is asked about by the steps that need it.
             }
         }},
        {"options-row", [this] { checkoptionsrow(); }},
        {"board", [this] { clearboard(); }},
        {"roll-over", [this] { rollover(); }},
        {"version", [this] { showversion(); }},
        {"shared-again",
         [] {
             app::sharedDatabase();
             app::sharedDatabase();
         }},
        {"time-sheet", [this] { warnlongtimesheet(); }},
        {"regional-defaults", [this] { setunitedstatesdefaults(); }},
        {"local-printers", [this] { fillLocalPrinters(); }},
        {"bill-printer", [this] { choosebillprinter(); }},
        {"clock-buttons", [this] { showClockButtons(); }},
        {"clock-in", [this] { disclockin(); }},
        {"ready", [] { forms::setHourglass(false); }},
    };
    const diag::Stopwatch all;
    for (const Step& s : steps)
        if (!step(s.name, s.work)) return;
    qCInfo(diag::start) << "start screen ready after" << all.ms() << "ms";
}

// Takes the pole header from the local setup row, brings the stored workstation id in line with
// this computer and looks up the pole display. polefound is cleared first because findPole only
// ever sets it to true.
void splash::readworkstationsetup() {
    db::Database local = app::localDatabase();
    db::Recordset setup = db::Recordset::table(local, QStringLiteral("setup"));
    polefound = false;
    poleheader = setup.text(QStringLiteral("header1"));
    const QString computer = readcomputername();
    // A workstation id without a value counts as the same and is left alone.
    if (!setup.isNull(QStringLiteral("workstationid")) &&
        setup.text(QStringLiteral("workstationid")) != computer) {
        // The comparison heeds case: a stored "bar2" on a computer called "BAR2" is rewritten.
        // When the two agree the row is not written at all.
        setup.edit();
        setup.setValue(QStringLiteral("workstationid"), computer);
        setup.update();
    }
    findPole(setup);
}

void splash::checkoptionsrow() {
    db::Database options = app::sharedDatabase();
    db::Recordset intranet = db::Recordset::table(options, QStringLiteral("intranet"));
    // Starts as true so that a read that throws still leads to writing. A Text of "0" gives 0 < 1
    // and is set to "1"; at the next start 1 < 1 is false and nothing is written.
    bool low = true;
    try {
        low = format::val(intranet.text(QStringLiteral("Text"))) < 1;
    } catch (const db::DbError&) {
        // An options row that cannot be read is written anew.
    }
    if (!low) return;
    if (intranet.isEmpty())
        intranet.addNew();
    else
        intranet.edit();
    intranet.setValue(QStringLiteral("Text"), QStringLiteral("1"));
    intranet.update();
}

void splash::clearboard() {
    traininglabel->setVisible(app::glopath() == QLatin1String(db::kPracticeDatabase));
    for (auto& place : Label3) place->setVisible(false);
}

// Only a fault of the record is handled here, and the step then counts as done. Any other DbError
// goes on to prepare and its question about the path, which would mislead for a damaged record, as
// the database was reached.
void splash::rollover() {
    try {
        datechange();
    } catch (const RolloverRecordError& e) {
        dialogs::msgBox(
            format::lines({QStringLiteral("The monthly roll-over was not done."), e.description(),
                           QStringLiteral("This workstation's security record needs to be "
                                          "repaired; the database itself can be reached.")}),
            dialogs::Icon::Critical);
    }
}

void splash::showversion() {
    vers->setText(QStringLiteral(" %1. %2. %3")
                      .arg(TILLORA_VERSION_MAJOR)
                      .arg(TILLORA_VERSION_MINOR)
                      .arg(TILLORA_VERSION_PATCH));
}

void splash::warnlongtimesheet() {
    // COUNT(staffname) leaves out rows whose staffname is null. Exactly 500 entries pass in
    // silence and 501 bring the warning, at every start until the sheet is shorter; nothing is
    // deleted here.
    const int entries =
        app::localDatabase()
            .scalar(QStringLiteral("SELECT COUNT(staffname) as loccount from timesheet"))
            .toInt();
    if (entries > 500)
        dialogs::msgBox(
            format::lines({QStringLiteral("WARNING!"),
                           QStringLiteral("The Staff time sheet contains over 500 entries."),
                           QStringLiteral("You must print a wage report and reset the timesheet"),
                           QStringLiteral("Failing to do so, will result in slowing down the "
                                          "Tillora software")}),
            dialogs::Icon::Critical);
}

// Runs at every start, so with the United States locale a change made to these fields elsewhere
// lasts only until the next one. Other locales leave the row alone. formActivate reads wcc from
// the same row, so the true written here enables shiftreport.
void splash::setunitedstatesdefaults() {
    if (locale::lcid() != locale::kUnitedStates) return;
    db::Recordset setup = db::Recordset::table(app::localDatabase(), QStringLiteral("setup"));
    setup.edit();
    setup.setValue(QStringLiteral("currsymbol"), locale::currencySymbol());
    setup.setValue(QStringLiteral("incltax"), false);
    setup.setValue(QStringLiteral("taxcasc"), false);
    setup.setValue(QStringLiteral("csreceipt"), 1);
    setup.setValue(QStringLiteral("domistring"), QStringLiteral("1011011111111100"));
    setup.setValue(QStringLiteral("bcc"), false);
    setup.setValue(QStringLiteral("wcc"), true);
    setup.update();
}

void splash::choosebillprinter() {
    const db::Recordset setup = db::Recordset::table(app::localDatabase(), QStringLiteral("setup"));
    devices::findprinter(setup.text(QStringLiteral("billprinter")), devices::Match::Exact);
}

// Gives an empty localprinters one row per category, with the kitchen or the bar printer. A table
// with even one row is left as it is, so categories added later get no row from here.
void splash::fillLocalPrinters() {
    db::Database local = app::localDatabase();
    const db::Recordset setup = db::Recordset::table(local, QStringLiteral("setup"));
    QString kitchen;
    QString bar;
    // A "0" in any of the four fields leaves both names empty: with foodprinter "K1", drinkprinter
    // "B1" and reportprinter "0", rows are still made, but without a printer name.
    const bool anyOff = [&] {
        for (const char* field : {"billprinter", "reportprinter", "foodprinter", "drinkprinter"})
            if (setup.text(QString::fromLatin1(field)) == QLatin1String("0")) return true;
        return false;
    }();
    if (!anyOff) {
        kitchen = setup.text(QStringLiteral("foodprinter"));
        bar = setup.text(QStringLiteral("drinkprinter"));
    }
    db::Recordset printers = db::Recordset::table(local, QStringLiteral("localprinters"));
    if (!printers.isEmpty()) return;
    db::Recordset d = db::Recordset::table(app::sharedDatabase(), QStringLiteral("categories"));
    // All rows or none. A half-filled table would no longer be empty, and the next start would
    // return above without adding the rest.
    db::Transaction unit(local);
    for (; !d.eof(); d.moveNext()) {
        // Lower case first, so "C" and "M" count like "c" and "m". Every other type goes to the
        // bar printer.
        const QString type = d.text(QStringLiteral("cattype")).toLower();
        const bool meals = type == QLatin1String("c") || type == QLatin1String("m");
        printers.addNew();
        printers.setValue(QStringLiteral("printername"), meals ? kitchen : bar);
        printers.setValue(QStringLiteral("fontsize"), 12);
        printers.setValue(QStringLiteral("category"), d.value(QStringLiteral("catname")));
        printers.setValue(QStringLiteral("catmenu"), d.value(QStringLiteral("catmenu")));
        printers.setValue(QStringLiteral("buttindex"), d.value(QStringLiteral("buttindex")));
        printers.update();
    }
    unit.commit();
}

// Sets poleport and polefound when the printer named in the row is found and otherwise leaves both
// as they were, so the caller clears polefound beforehand.
bool splash::findPole(const db::Recordset& setup) {
    if (!hasValue(setup, QStringLiteral("poleprinter"))) return false;
    // "na" is no pole display and matches no printer: no need to read the printer queues.
    if (setup.text(QStringLiteral("poleprinter")) == QLatin1String("na")) return false;
    const devices::Found pole =
        devices::findprinter(setup.text(QStringLiteral("poleprinter")), devices::Match::Exact);
    if (!pole.found) return false;
    poleport = pole.port;
    polefound = true;
    return true;
}

// Reads the setup row of the shared database, not the local one that holds the printer settings.
// prepare and formActivate both call it, so a changed setting shows when the screen is next
// activated.
void splash::showClockButtons() {
    const db::Recordset setup =
        db::Recordset::table(app::sharedDatabase(), QStringLiteral("setup"));
    // Clocking with wages is on when Nodes is 0; a Nodes without a value hides the buttons.
    const bool clocking =
        !setup.isNull(QStringLiteral("Nodes")) && setup.number(QStringLiteral("Nodes")) == 0;
    Command3->setVisible(clocking);
    Command4->setVisible(clocking);
}

// Opening the shared database first means that with the host out of reach nothing below is
// changed. Unlike in the start steps, a DbError here brings a plain message and no question about
// the path.
void splash::formActivate() {
    try {
        app::sharedDatabase();
        const db::Recordset setup =
            db::Recordset::table(app::localDatabase(), QStringLiteral("setup"));
        shiftreport->setVisible(true);
        shiftreport->setEnabled(setup.flag(QStringLiteral("wcc")));
        polefound = false;
        poleheader = setup.text(QStringLiteral("header1"));
        fullcut = setup.number(QStringLiteral("fullcut")) != 0;
        partcut = setup.number(QStringLiteral("partcut")) != 0;
        const devices::Found bill =
            devices::findprinter(setup.text(QStringLiteral("billprinter")), devices::Match::Exact);
        if (bill.found) cutport = bill.port;
        if (findPole(setup)) {
            const QString blanks(38, QLatin1Char(' '));
            try {
                // Overwrites what the display shows with two runs of 38 blanks, each closed by a
                // carriage return.
                devices::writeLines(poleport,
                                    {blanks, QStringLiteral("\r"), blanks, QStringLiteral("\r")});
            } catch (const devices::DeviceError&) {
                // A pole display that cannot be written to is no reason to stop here.
            }
        }
        showClockButtons();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

}  // namespace tillora::startup
