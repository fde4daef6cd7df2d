#include "startup/splash.h"

#include <QEvent>
#include <QPalette>

#include "common/app/openers.h"
#include "common/db/locations.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/devices/rawport.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "common/locale/locale.h"
#include "common/registry/registry.h"
#include "payment/rules/processing.h"
#include "startup/drivesel.h"
#include "startup/getid.h"
#include "startup/rules/rollover.h"

namespace tillora::startup {

namespace {

template <class W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// The start screen's canvas: the board of clocked-in staff and the clock on the left, the menu
// in a column on the right; the pincode pad opens over the board.
constexpr int kBoardLeft = 240;
constexpr int kBoardTop = 2160;
constexpr int kBoardColumns = 4;
constexpr int kPlaceWidth = 2160;
constexpr int kPlaceHeight = 600;
constexpr int kPlaceGap = 120;  // between columns
constexpr int kRowGap = 60;
constexpr int kBoardWidth = kBoardColumns * kPlaceWidth + (kBoardColumns - 1) * kPlaceGap;
// The pincode pad covers the two middle columns of the board.
constexpr int kPadLeft = kBoardLeft + kPlaceWidth + kPlaceGap / 2;
constexpr int kPadWidth = 2 * kPlaceWidth + 2 * kPlaceGap;
constexpr int kMenuLeft = 9840;
constexpr int kMenuWidth = 5280;
constexpr int kMenuRow = 1080;  // a button and the gap below it
constexpr int kMenuButtonHigh = 960;

QPushButton* menuButton(QWidget* parent, const char* name, const QString& caption,
                        forms::Twips rect) {
    auto* b = named(forms::placed(new forms::WrapButton(caption, parent), rect),
                    QString::fromLatin1(name));
    forms::setDesignFont(b, QStringLiteral("Arial"), 12, true);
    return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, forms::Twips rect,
              double points, bool bold = false) {
    auto* l = named(forms::placed(new QLabel(caption, parent), rect), QString::fromLatin1(name));
    forms::setDesignFont(l, QStringLiteral("Arial"), points, bold);
    return l;
}

// "Has a value": neither null nor empty.
bool hasValue(const db::Recordset& rs, const QString& field) {
    return !rs.isNull(field) && !rs.text(field).isEmpty();
}

}  // namespace

splash::splash() : forms::Form(QStringLiteral("splash")) {}

void splash::createControls(QWidget* w) {
    createBanners(w);
    createBoard(w);
    createClock(w);
    createPincodePad(w);
    createMenu(w);
    connectControls();
    createTimer(w);
}

void splash::createBanners(QWidget* w) {
    traininglabel = label(w, "traininglabel",
                          QStringLiteral("Tillora is currently using the practice Database for "
                                         "Staff training purposes"),
                          {kBoardLeft, 120, kBoardWidth, 480}, 10, true);
    QPalette red = traininglabel->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    traininglabel->setPalette(red);
    traininglabel->setAlignment(Qt::AlignCenter);
    traininglabel->setVisible(false);
    // The banner and the heading stand over the middle of the board, where the pad covers them.
    Label1 =
        label(w, "Label1", QStringLiteral("Tillora"), {kPadLeft, 720, kPadWidth, 780}, 20, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setVisible(false);
    Label2 = label(w, "Label2", QStringLiteral("STAFF CURRENTLY CLOCKED IN"),
                   {kPadLeft, 1500, kPadWidth, 540}, 13, true);
    Label2->setAlignment(Qt::AlignCenter);
}

void splash::createBoard(QWidget* w) {
    for (int i = 0; i < 36; ++i) {
        const int column = i % kBoardColumns;
        const int row = i / kBoardColumns;
        Label3[i] = label(w, "", QString(),
                          {kBoardLeft + column * (kPlaceWidth + kPlaceGap),
                           kBoardTop + row * (kPlaceHeight + kRowGap), kPlaceWidth, kPlaceHeight},
                          10, true);
        Label3[i]->setObjectName(QStringLiteral("Label3_%1").arg(i));
        Label3[i]->setVisible(false);
        Label3[i]->setMouseTracking(true);
        Label3[i]->installEventFilter(this);
    }
}

void splash::createClock(QWidget* w) {
    // The clock and the clock buttons under the board.
    lbltime = label(w, "lbltime", QString(), {kBoardLeft, 8400, 4560, 1080}, 17);
    lbldate = label(w, "lbldate", QString(), {kBoardLeft, 9720, kBoardWidth, 720}, 17);
    vers = label(w, "vers", QString(), {kBoardLeft, 10920, 4560, 420}, 9);
    Command3 = menuButton(w, "Command3", QStringLiteral("Clock in"), {4920, 8400, 2040, 1080});
    Command4 = menuButton(w, "Command4", QStringLiteral("Clock out"), {7200, 8400, 2040, 1080});
}

void splash::createPincodePad(QWidget* w) {
    // The pincode pad, hidden until a protected choice opens it over the middle of the board;
    // the outer columns stay in sight beside it.
    passframe = named(forms::placed(new QGroupBox(w), {kPadLeft, 720, kPadWidth, 7320}),
                      QStringLiteral("passframe"));
    QPalette pad = passframe->palette();
    pad.setColor(QPalette::Window, QColor(200, 212, 230));
    passframe->setPalette(pad);
    passframe->setAutoFillBackground(true);  // the board never shows through it
    forms::setDesignFont(passframe, QStringLiteral("Arial"), 12, true);
    passlabel = label(passframe, "passlabel", QStringLiteral("Enter your Pincode below"),
                      {180, 330, 4200, 420}, 12, true);
    Label9 = label(passframe, "Label9", QStringLiteral("Use your Keyboard or On Screen Keypad"),
                   {180, 750, 4200, 360}, 9);
    passtext = named(forms::placed(new QLineEdit(passframe), {180, 1170, 4200, 660}),
                     QStringLiteral("passtext"));
    forms::setDesignFont(passtext, QStringLiteral("Arial"), 16, true);
    passtext->setEchoMode(QLineEdit::Password);  // a pincode is never shown on screen
    // Keys 1 to 9 in three rows, then 0, CLEAR and OK; Cancel across the foot of the pad.
    const auto key = [](int column, int row) -> forms::Twips {
        return {180 + column * 1440, 1950 + row * 1080, 1320, 960};
    };
    for (int i = 0; i < 11; ++i) {
        const QString caption = i < 9 ? QString::number(i + 1)
                                      : (i == 9 ? QStringLiteral("0") : QStringLiteral("CLEAR"));
        Command2[i] = menuButton(passframe, "", caption, key(i % 3, i / 3));
        Command2[i]->setObjectName(QStringLiteral("Command2_%1").arg(i));
        forms::setDesignFont(Command2[i], QStringLiteral("Arial"), i < 10 ? 16 : 11, true);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    okbutt = menuButton(passframe, "okbutt", QStringLiteral("OK"), key(2, 3));
    cancomm = menuButton(passframe, "cancomm", QStringLiteral("Cancel"), {180, 6270, 4200, 900});
    passframe->setVisible(false);
    destext = named(new QLabel(w), QStringLiteral("destext"));
    destext->setVisible(false);
}

void splash::createMenu(QWidget* w) {
    const auto menuRow = [](int row) -> forms::Twips {
        return {kMenuLeft, 240 + row * kMenuRow, kMenuWidth, kMenuButtonHigh};
    };
    Command1 = menuButton(w, "Command1", QStringLiteral("POS Main Working Area"), menuRow(0));
    forms::setDesignFont(Command1, QStringLiteral("Arial"), 14, true);
    Command6 =
        menuButton(w, "Command6", QStringLiteral("Reports and Transaction Journals"), menuRow(1));
    Command8 = menuButton(w, "Command8", QStringLiteral("Setup and Preferences"), menuRow(2));
    shiftreport = menuButton(w, "shiftreport", QStringLiteral("Server/Staff/Waiter Shift Report"),
                             menuRow(3));
    Command5 = menuButton(w, "Command5",
                          QStringLiteral("XOPL (Automated Group Booking/Set Cost "
                                         "per Head System)"),
                          menuRow(4));
    Command7 = menuButton(w, "Command7", QStringLiteral("Coupons/Giftcards Log"), menuRow(5));
    Command9 = menuButton(w, "Command9", QStringLiteral("Customer Booking Form"), menuRow(6));
    custbutt[1] = menuButton(w, "custbutt_1", QStringLiteral("Customers/Members List"), menuRow(7));
    suppbutt = menuButton(w, "suppbutt", QStringLiteral("Support /Sales Info"), menuRow(8));
    endbutt = menuButton(w, "endbutt", QStringLiteral("EXIT"), menuRow(9));
    forms::setDesignFont(endbutt, QStringLiteral("Arial"), 14, true);
}

void splash::connectControls() {
    connect(passtext, &QLineEdit::returnPressed, this, &splash::distribute);
    connect(okbutt, &QPushButton::clicked, this, &splash::okbutt_Click);
    connect(cancomm, &QPushButton::clicked, this, &splash::cancomm_Click);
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

void splash::createTimer(QWidget* w) {
    Timer1 = new QTimer(w);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &splash::Timer1_Timer);
    Timer1->start();
}

void splash::formUnload() {
    if (Timer1) Timer1->stop();
}

bool splash::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        for (int i = 0; i < 36; ++i)
            if (watched == Label3[i]) Label3_MouseMove(i);
    }
    return forms::Form::eventFilter(watched, event);
}

QString splash::readcomputername() {
    return registry::readComputerName();
}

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

void splash::prepare() {
    // The first steps have no question of their own: a failure there is asked about as later.
    const auto step = [this](const std::function<void()>& work) {
        if (!isLoaded()) return false;
        try {
            work();
        } catch (const db::DbError& e) {
            if (askToChangePath(e)) return false;
        }
        return isLoaded();
    };

    const std::function<void()> steps[] = {
        [] { app::sharedDatabase(); },
        [this] { readworkstationsetup(); },
        // Payments whose local part a stop between the two commits left owing.
        [] {
            try {
                payment::rollforwardpayments(db::openShared(), db::openLocal());
            } catch (const db::DbError&) {
                // A host out of reach is asked about by the steps that need it.
            }
        },
        [this] { checkoptionsrow(); },
        [this] { clearboard(); },
        [this] { rollover(); },
        [this] { showversion(); },
        [] {
            app::sharedDatabase();
            app::sharedDatabase();
        },
        [this] { warnlongtimesheet(); },
        [this] { setunitedstatesdefaults(); },
        [this] { fillLocalPrinters(); },
        [this] { choosebillprinter(); },
        [this] { showClockButtons(); },
        [this] { disclockin(); },
        [] { forms::setHourglass(false); },
    };
    for (const std::function<void()>& work : steps)
        if (!step(work)) return;
}

void splash::readworkstationsetup() {
    db::Database local = app::localDatabase();
    db::Recordset setup = db::Recordset::table(local, QStringLiteral("setup"));
    polefound = false;
    poleheader = setup.text(QStringLiteral("header1"));
    const QString computer = readcomputername();
    // A workstation id without a value counts as the same and is left alone.
    if (!setup.isNull(QStringLiteral("workstationid")) &&
        setup.text(QStringLiteral("workstationid")) != computer) {
        setup.edit();
        setup.setValue(QStringLiteral("workstationid"), computer);
        setup.update();
    }
    findPole(setup);
}

void splash::checkoptionsrow() {
    db::Database options = app::sharedDatabase();
    db::Recordset intranet = db::Recordset::table(options, QStringLiteral("intranet"));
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

void splash::fillLocalPrinters() {
    db::Database local = app::localDatabase();
    const db::Recordset setup = db::Recordset::table(local, QStringLiteral("setup"));
    QString kitchen;
    QString bar;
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
    db::Transaction unit(local);
    for (; !d.eof(); d.moveNext()) {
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

void splash::showClockButtons() {
    const db::Recordset setup =
        db::Recordset::table(app::sharedDatabase(), QStringLiteral("setup"));
    // Clocking with wages is on when Nodes is 0; a Nodes without a value hides the buttons.
    const bool clocking =
        !setup.isNull(QStringLiteral("Nodes")) && setup.number(QStringLiteral("Nodes")) == 0;
    Command3->setVisible(clocking);
    Command4->setVisible(clocking);
}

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
