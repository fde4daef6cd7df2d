#include "orderentry/enterceipt.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/format/number.h"
#include "startup/splash.h"
#include "tables/standins.h"

namespace tillora::orderentry {

namespace {
template <class W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}
}  // namespace

QString quickSaleId(const QString& workstation) {
    return QStringLiteral("CS-") + workstation;
}

enterceipt::enterceipt() : forms::Form(QStringLiteral("enterceipt")) {}

void enterceipt::createControls(QWidget* w) {
    const auto button = [w](const QString& name, const QString& caption) {
        auto* b = named(new QPushButton(caption, w), name);
        b->setMinimumHeight(44);
        return b;
    };
    const auto label = [w](const QString& name, const QString& caption = QString()) {
        return named(new QLabel(caption, w), name);
    };
    const auto caption = [w](const QString& name) { return named(new forms::Label(w), name); };
    const auto box = [w](const QString& name, bool visible = true) {
        auto* e = named(new QLineEdit(w), name);
        e->setVisible(visible);
        return e;
    };
    const auto frame = [w](const QString& name, const QString& title) {
        return named(new QGroupBox(title, w), name);
    };
    const auto shape = [w](const QString& name) {
        auto* f = named(new QFrame(w), name);
        f->setFrameShape(QFrame::Box);
        return f;
    };

    auto* outer = new QHBoxLayout(w);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    outer->addLayout(left, 2);
    outer->addLayout(middle, 3);
    outer->addLayout(right, 3);

    // Menus and departments.
    Command11 = button(QStringLiteral("Command11"), QStringLiteral("MENU A"));
    Command12 = button(QStringLiteral("Command12"), QStringLiteral("MENU B"));
    Command13 = button(QStringLiteral("Command13"), QStringLiteral("MENU C"));
    auto* menus = new QHBoxLayout;
    for (QPushButton* b : {Command11.data(), Command12.data(), Command13.data()})
        menus->addWidget(b);
    left->addLayout(menus);
    auto* departments = new QGridLayout;
    for (int i = 0; i < 21; ++i) {
        catbutt[i] = button(QStringLiteral("catbutt_%1").arg(i), QString());
        departments->addWidget(catbutt[i], i / 3, i % 3);
    }
    left->addLayout(departments);
    globmenu = box(QStringLiteral("globmenu"), false);
    globmenu->setText(QStringLiteral("A"));
    greenback = label(QStringLiteral("greenback"));
    yellowback = label(QStringLiteral("yellowback"));
    blueback = label(QStringLiteral("blueback"));
    greenback->setStyleSheet(QStringLiteral("background-color: rgb(0, 160, 0);"));
    yellowback->setStyleSheet(QStringLiteral("background-color: rgb(230, 210, 0);"));
    blueback->setStyleSheet(QStringLiteral("background-color: rgb(0, 90, 200);"));
    yellowback->setVisible(false);
    blueback->setVisible(false);
    for (QLabel* l : {greenback.data(), yellowback.data(), blueback.data()}) {
        l->setFixedHeight(8);
        left->addWidget(l);
    }
    pricealter = box(QStringLiteral("pricealter"));
    catalter = box(QStringLiteral("catalter"));
    pricealter->setReadOnly(true);
    catalter->setReadOnly(true);
    left->addWidget(pricealter);
    left->addWidget(catalter);
    stocklabel = label(QStringLiteral("stocklabel"));
    stafflabel = label(QStringLiteral("stafflabel"));
    left->addWidget(stocklabel);
    left->addWidget(stafflabel);
    left->addStretch();

    // The bill.
    Frame2 = named(new QFrame(w), QStringLiteral("Frame2"));
    auto* billArea = new QVBoxLayout(Frame2);
    table = caption(QStringLiteral("table"));
    service = caption(QStringLiteral("service"));
    people = caption(QStringLiteral("people"));
    starttime = caption(QStringLiteral("starttime"));
    billno = box(QStringLiteral("billno"));
    auto* head = new QHBoxLayout;
    for (QWidget* c :
         {static_cast<QWidget*>(table.data()), static_cast<QWidget*>(service.data()),
          static_cast<QWidget*>(people.data()), static_cast<QWidget*>(starttime.data()),
          static_cast<QWidget*>(billno.data())})
        head->addWidget(c);
    billArea->addLayout(head);
    datetext = box(QStringLiteral("datetext"), false);
    printedtext = box(QStringLiteral("printedtext"), false);
    paidtext = box(QStringLiteral("paidtext"), false);
    percent = box(QStringLiteral("percent"), false);
    userperc = box(QStringLiteral("userperc"), false);
    rowdiv = box(QStringLiteral("rowdiv"), false);
    perpeop = box(QStringLiteral("perpeop"), false);
    custno = box(QStringLiteral("custno"));
    billArea->addWidget(custno);
    comframe = frame(QStringLiteral("comframe"), QStringLiteral("Keyboard"));
    commtext = named(new QLineEdit(comframe), QStringLiteral("commtext"));
    (new QVBoxLayout(comframe))->addWidget(commtext);
    comframe->setVisible(false);
    billArea->addWidget(comframe);
    bill[0] = named(new forms::Grid(w), QStringLiteral("bill_0"));
    billArea->addWidget(bill[0], 1);
    auto* totals = new QGridLayout;
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("Sub "));
    Label5 = label(QStringLiteral("Label5"), QStringLiteral("Tax 1"));
    Label13 = label(QStringLiteral("Label13"), QStringLiteral("Sub"));
    Label14 = label(QStringLiteral("Label14"), QStringLiteral("Tax 2"));
    Label26 = label(QStringLiteral("Label26"), QStringLiteral("Tax 4"));
    Label8 = label(QStringLiteral("Label8"), QStringLiteral("SPLIT"));
    subtotal1 = box(QStringLiteral("subtotal1"));
    subtax1 = box(QStringLiteral("subtax1"));
    subtax = box(QStringLiteral("subtax"));
    subtotal = box(QStringLiteral("subtotal"));
    tax4 = box(QStringLiteral("tax4"));
    Label7 = label(QStringLiteral("Label7"), QStringLiteral("%  Discount"));
    disc = label(QStringLiteral("disc"));
    Label16 = label(QStringLiteral("Label16"));
    drinktotal = caption(QStringLiteral("drinktotal"));
    Labeltotal[0] = label(QStringLiteral("Labeltotal_0"));
    Labeltotal[1] = label(QStringLiteral("Labeltotal_1"), QStringLiteral("TOTAL (Inc Taxes)"));
    Label27 = label(QStringLiteral("Label27"));
    billtotal = caption(QStringLiteral("billtotal"));
    billtotal->setStyleSheet(
        QStringLiteral("font-family: Arial; font-size: 17pt; font-weight: bold;"));
    Label19 = label(QStringLiteral("Label19"), QStringLiteral("Click to Convert"));
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("rounded to nereast"));
    rounded = label(QStringLiteral("rounded"));
    Label10 = label(QStringLiteral("Label10"), QStringLiteral("smallest coin piece"));
    custbal = label(QStringLiteral("custbal"));
    loyalr = label(QStringLiteral("loyalr"));
    drcount = label(QStringLiteral("drcount"));
    int row = 0;
    for (const auto& [l, v] :
         std::initializer_list<std::pair<QWidget*, QWidget*>>{{Label2, subtotal1},
                                                              {Label5, subtax1},
                                                              {Label13, subtotal},
                                                              {Label14, subtax},
                                                              {Label26, tax4},
                                                              {Label7, disc},
                                                              {Label16, drinktotal},
                                                              {Labeltotal[1], billtotal},
                                                              {Label27, Label8},
                                                              {Label3, rounded},
                                                              {Label10, custbal},
                                                              {Label19, loyalr}}) {
        totals->addWidget(l, row, 0);
        totals->addWidget(v, row, 1);
        ++row;
    }
    totals->addWidget(Labeltotal[0], row, 0);
    totals->addWidget(drcount, row, 1);
    billArea->addLayout(totals);
    Image3 = label(QStringLiteral("Image3"));
    Image6 = label(QStringLiteral("Image6"));
    Image8 = label(QStringLiteral("Image8"));
    Shape4 = shape(QStringLiteral("Shape4"));
    Shape11 = shape(QStringLiteral("Shape11"));
    Shape20 = shape(QStringLiteral("Shape20"));
    Shape22 = shape(QStringLiteral("Shape22"));
    Line8 = shape(QStringLiteral("Line8"));
    for (QWidget* s :
         {static_cast<QWidget*>(Image3.data()), static_cast<QWidget*>(Image6.data()),
          static_cast<QWidget*>(Image8.data()), static_cast<QWidget*>(Shape4.data()),
          static_cast<QWidget*>(Shape11.data()), static_cast<QWidget*>(Shape20.data()),
          static_cast<QWidget*>(Shape22.data()), static_cast<QWidget*>(Line8.data())}) {
        s->setFixedHeight(2);
        billArea->addWidget(s);
    }
    tbframe = frame(QStringLiteral("tbframe"), QStringLiteral("Bill splitting"));
    sbframe = frame(QStringLiteral("sbframe"), QStringLiteral("SPLIT BILLS "));
    hdframe = frame(QStringLiteral("hdframe"), QString());
    for (QGroupBox* f : {tbframe.data(), sbframe.data(), hdframe.data()}) {
        f->setVisible(false);
        billArea->addWidget(f);
    }
    middle->addWidget(Frame2, 1);

    // Tools.
    auto* tools = new QGridLayout;
    Command5 = button(QStringLiteral("Command5"), QStringLiteral(" Misc Sale"));
    Command6 = button(QStringLiteral("Command6"), QStringLiteral(" Trading Balance"));
    modbutt = button(QStringLiteral("modbutt"), QStringLiteral("Modify"));
    qtyguest = button(QStringLiteral("qtyguest"), QStringLiteral("Guest Qty"));
    swait = button(QStringLiteral("swait"), QStringLiteral("Server/waiter"));
    messbutt[0] = button(QStringLiteral("messbutt_0"), QStringLiteral("Message to Kitchen/Bar"));
    splitbutt = button(QStringLiteral("splitbutt"), QStringLiteral("Split Bill"));
    vouchbutt = button(QStringLiteral("vouchbutt"), QStringLiteral("Sell Gift Card/Vouch."));
    ncbutt = button(QStringLiteral("ncbutt"), QStringLiteral("No Charge"));
    openbutt = button(QStringLiteral("openbutt"), QStringLiteral("PAY "));
    voidbutt = button(QStringLiteral("voidbutt"), QStringLiteral("VOID"));
    voidbutt->setVisible(false);  // shown by the totals for a bill that can be voided
    drawcomm = button(QStringLiteral("drawcomm"), QStringLiteral("Cashdrawer Access"));
    exbutt = button(QStringLiteral("exbutt"), QStringLiteral("EXIT"));
    int t = 0;
    for (QPushButton* b :
         {Command5.data(), Command6.data(), modbutt.data(), qtyguest.data(), swait.data(),
          messbutt[0].data(), splitbutt.data(), vouchbutt.data(), ncbutt.data(), openbutt.data(),
          voidbutt.data(), drawcomm.data(), exbutt.data()}) {
        tools->addWidget(b, t / 3, t % 3);
        ++t;
    }
    middle->addLayout(tools);
    delframe = frame(QStringLiteral("delframe"), QStringLiteral("DELETING AN ITEM OF THE BILL"));
    itemtodelete = named(new QLabel(delframe), QStringLiteral("itemtodelete"));
    (new QVBoxLayout(delframe))->addWidget(itemtodelete);
    checkframe = frame(QStringLiteral("checkframe"), QStringLiteral("Checking all Tables"));
    Progress = named(new QProgressBar(checkframe), QStringLiteral("Progress"));
    (new QVBoxLayout(checkframe))->addWidget(Progress);
    passframe = frame(QStringLiteral("passframe"), QString());
    for (QGroupBox* f : {delframe.data(), checkframe.data(), passframe.data()}) {
        f->setVisible(false);
        middle->addWidget(f);
    }
    destext = label(QStringLiteral("destext"));
    destext->setVisible(false);
    stafflist = named(new QListWidget(w), QStringLiteral("stafflist"));
    stafflist->setVisible(false);
    middle->addWidget(stafflist);

    // Table buttons and the take-away bills.
    tabbutty = button(QStringLiteral("tabbutty"),
                      QStringLiteral("SHOW TABLEPLAN (Switch tableplan view off in Basic Setup and "
                                     "Preferences)"));
    tabbutty->setVisible(false);
    right->addWidget(tabbutty);
    auto* tables = new QGridLayout;
    for (int i = 0; i < 50; ++i) {
        Command1[i] = button(QStringLiteral("Command1_%1").arg(i), QString());
        tables->addWidget(Command1[i], i / 5, i % 5);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Command1[48]->setText(QStringLiteral("Quick (Cash) Sale"));
    Command1[49]->setText(QStringLiteral("Take Out (Away)"));
    right->addLayout(tables);
    takeframe = frame(QStringLiteral("takeframe"), QString());
    auto* takes = new QGridLayout(takeframe);
    Label18 = named(new QLabel(takeframe), QStringLiteral("Label18"));
    takes->addWidget(Label18, 0, 0, 1, 6);
    for (int i = 0; i < 51; ++i) {
        takebutt[i] = named(new QPushButton(takeframe), QStringLiteral("takebutt_%1").arg(i));
        takebutt[i]->setVisible(false);
        takes->addWidget(takebutt[i], 1 + i / 6, i % 6);
    }
    takeframe->setVisible(false);
    right->addWidget(takeframe);
    autodep = named(new QCheckBox(QStringLiteral("AUTO OPEN LAST DEPARTMENT"), w),
                    QStringLiteral("autodep"));
    right->addWidget(autodep);
    pcid = label(QStringLiteral("pcid"));
    lbltime = label(QStringLiteral("lbltime"));
    lbldate = label(QStringLiteral("lbldate"));
    for (QLabel* l : {pcid.data(), lbltime.data(), lbldate.data()}) right->addWidget(l);
    right->addStretch();

    servint = box(QStringLiteral("servint"), false);
    ftext = box(QStringLiteral("ftext"), false);
    serverallowed = box(QStringLiteral("serverallowed"), false);
    staffpin = box(QStringLiteral("staffpin"), false);
    interval = box(QStringLiteral("interval"), false);

    connect(table, &forms::Label::changed, this, &enterceipt::table_Change);
    table->installEventFilter(this);  // a touch on the table label puts the table away
    connect(billtotal, &forms::Label::changed, this, &enterceipt::billtotal_Change);
    billtotal->installEventFilter(this);  // a touch on the total converts it
    connect(paidtext, &QLineEdit::textChanged, this, &enterceipt::paidtext_Change);
    connect(tabbutty, &QPushButton::clicked, this, &enterceipt::tabbutty_Click);
    connect(exbutt, &QPushButton::clicked, this, &enterceipt::exbutt_Click);

    // The pincode pad.
    auto* pad = new QGridLayout(passframe);
    passlabel = named(new QLabel(QStringLiteral("Enter your Pincode below"), passframe),
                      QStringLiteral("passlabel"));
    Label6 =
        named(new QLabel(QStringLiteral("Use your Keyboard or the On Screen Keypad"), passframe),
              QStringLiteral("Label6"));
    passtext = named(new QLineEdit(passframe), QStringLiteral("passtext"));
    passtext->setEchoMode(QLineEdit::Password);  // a pincode is never shown on screen
    pad->addWidget(passlabel, 0, 0, 1, 3);
    pad->addWidget(Label6, 1, 0, 1, 3);
    pad->addWidget(passtext, 2, 0, 1, 3);
    for (int i = 0; i < 12; ++i) {
        if (i == 1) continue;
        const QString key = i == 0    ? QStringLiteral("1")
                            : i == 10 ? QStringLiteral("0")
                            : i == 11 ? QStringLiteral("CLEAR")
                                      : QString::number(i);
        Command2[i] = named(new QPushButton(key, passframe), QStringLiteral("Command2_%1").arg(i));
        Command2[i]->setMinimumHeight(44);
        const int place = i == 0 ? 0 : i - 1;  // "1" to "9", then "0" and "CLEAR"
        pad->addWidget(Command2[i], 3 + place / 3, place % 3);
    }
    okbutt = named(new QPushButton(QStringLiteral("OK"), passframe), QStringLiteral("okbutt"));
    cancomm =
        named(new QPushButton(QStringLiteral("Cancel"), passframe), QStringLiteral("cancomm"));
    pad->addWidget(okbutt, 7, 0, 1, 2);
    pad->addWidget(cancomm, 7, 2);

    // The guest keys, hidden until the guest count is touched.
    auto* guests = new QGridLayout;
    for (int i = 0; i < 13; ++i) {
        const QString key = i < 10    ? QString::number(i)
                            : i == 10 ? QStringLiteral("OK")
                            : i == 11 ? QStringLiteral("CLEAR")
                                      : QStringLiteral("Cancel");
        numkeys[i] = button(QStringLiteral("numkeys_%1").arg(i), key);
        numkeys[i]->setVisible(false);
        guests->addWidget(numkeys[i], i / 5, i % 5);
    }
    middle->addLayout(guests);
    Text1 = box(QStringLiteral("Text1"), false);

    // The tools of the working area.
    Command2[1] = button(QStringLiteral("Command2_1"), QStringLiteral("Print Tickets/Order"));
    finshiftcomm =
        button(QStringLiteral("finshiftcomm"), QStringLiteral("Z or X Read finish Shift"));
    Command16 = button(QStringLiteral("Command16"), QStringLiteral("Order Hist"));
    keybutt = button(QStringLiteral("keybutt"), QStringLiteral("Keyboard"));
    infobutt = button(QStringLiteral("infobutt"), QStringLiteral("?"));
    for (QPushButton* b : {Command2[1].data(), finshiftcomm.data(), Command16.data(),
                           keybutt.data(), infobutt.data()}) {
        tools->addWidget(b, t / 3, t % 3);
        ++t;
    }
    closebutt = button(QStringLiteral("closebutt"), QStringLiteral("X"));
    closebutt->setVisible(false);
    right->insertWidget(0, closebutt);
    cendelbutt =
        named(new QPushButton(QStringLiteral("CLOSE"), delframe), QStringLiteral("cendelbutt"));
    delframe->layout()->addWidget(cendelbutt);
    if (!hdframe->layout()) new QVBoxLayout(hdframe);
    Command7 = named(new QPushButton(QStringLiteral("On Screen Keyboard"), hdframe),
                     QStringLiteral("Command7"));
    hdframe->layout()->addWidget(Command7);
    Command14 = named(new QPushButton(QStringLiteral("On screen Keyboard"), takeframe),
                      QStringLiteral("Command14"));
    takeframe->layout()->addWidget(Command14);

    for (int i = 0; i < 12; ++i)
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    connect(okbutt, &QPushButton::clicked, this, &enterceipt::okbutt_Click);
    connect(cancomm, &QPushButton::clicked, this, &enterceipt::cancomm_Click);
    connect(passtext, &QLineEdit::returnPressed, this, &enterceipt::distribute);
    for (int i = 0; i < 13; ++i)
        connect(numkeys[i], &QPushButton::clicked, this, [this, i] { numkeys_Click(i); });
    connect(service, &forms::Label::changed, this, &enterceipt::service_Change);
    connect(people, &forms::Label::changed, this, &enterceipt::people_Change);
    connect(swait, &QPushButton::clicked, this, &enterceipt::swait_Click);
    connect(qtyguest, &QPushButton::clicked, this, &enterceipt::qtyguest_Click);
    connect(stafflist, &QListWidget::itemClicked, this, &enterceipt::stafflist_Click);
    connect(drawcomm, &QPushButton::clicked, this, &enterceipt::drawcomm_Click);
    connect(Command6, &QPushButton::clicked, this, &enterceipt::Command6_Click);
    connect(finshiftcomm, &QPushButton::clicked, this, &enterceipt::finshiftcomm_Click);
    connect(Command5, &QPushButton::clicked, this, &enterceipt::Command5_Click);
    connect(Command16, &QPushButton::clicked, this, &enterceipt::Command16_Click);
    connect(messbutt[0], &QPushButton::clicked, this, [this] { messbutt_Click(0); });
    connect(modbutt, &QPushButton::clicked, this, &enterceipt::modbutt_Click);
    connect(keybutt, &QPushButton::clicked, this, &enterceipt::keybutt_Click);
    connect(Command7, &QPushButton::clicked, this, &enterceipt::Command7_Click);
    connect(Command14, &QPushButton::clicked, this, &enterceipt::Command14_Click);
    connect(infobutt, &QPushButton::clicked, this, &enterceipt::infobutt_Click);
    connect(closebutt, &QPushButton::clicked, this, &enterceipt::closebutt_Click);
    connect(cendelbutt, &QPushButton::clicked, this, &enterceipt::cendelbutt_Click);
    connect(vouchbutt, &QPushButton::clicked, this, &enterceipt::vouchbutt_Click);
    watchclicks();  // service, people and the "SPLIT" label answer a touch

    // Departments, item pad and bill lines.
    globcat = box(QStringLiteral("globcat"), false);
    globcat->setText(QStringLiteral("0"));
    connect(Command11, &QPushButton::clicked, this, &enterceipt::Command11_Click);
    connect(Command12, &QPushButton::clicked, this, &enterceipt::Command12_Click);
    connect(Command13, &QPushButton::clicked, this, &enterceipt::Command13_Click);
    for (int i = 0; i < 21; ++i)
        connect(catbutt[i], &QPushButton::clicked, this, [this, i] { catbutt_Click(i); });

    // Line removal, the quantity keypad, no charge, discounts and the touch on a line.
    delbillitem = button(QStringLiteral("delbillitem"), QStringLiteral("Delete Item"));
    hidebutt = button(QStringLiteral("hidebutt"), QStringLiteral("QTY"));
    holdbutt = button(QStringLiteral("holdbutt"), QStringLiteral("Apply Discount"));
    for (QPushButton* b : {delbillitem.data(), hidebutt.data(), holdbutt.data()}) {
        tools->addWidget(b, t / 3, t % 3);
        ++t;
    }
    const std::pair<QPointer<QPushButton>*, std::pair<const char*, const char*>> removers[] = {
        {&deleteone, {"deleteone", "Delete One of QTY"}},
        {&delone, {"delone", "2"}},
        {&deltwo, {"deltwo", "3"}},
        {&delthree, {"delthree", "4"}},
        {&deleteall, {"deleteall", "Delete all QTY"}}};
    for (const auto& [control, names] : removers) {
        *control = named(new QPushButton(QString::fromLatin1(names.second), delframe),
                         QString::fromLatin1(names.first));
        delframe->layout()->addWidget(*control);
    }
    frmstaffname = box(QStringLiteral("frmstaffname"), false);
    connect(delbillitem, &QPushButton::clicked, this, &enterceipt::delbillitem_Click);
    connect(hidebutt, &QPushButton::clicked, this, &enterceipt::hidebutt_Click);
    connect(holdbutt, &QPushButton::clicked, this, &enterceipt::holdbutt_Click);
    connect(ncbutt, &QPushButton::clicked, this, &enterceipt::ncbutt_Click);
    // "2" to "4" take off the number they show.
    connect(deleteone, &QPushButton::clicked, this, [this] { removeitem(1); });
    connect(delone, &QPushButton::clicked, this, [this] { removeitem(2); });
    connect(deltwo, &QPushButton::clicked, this, [this] { removeitem(3); });
    connect(delthree, &QPushButton::clicked, this, [this] { removeitem(4); });
    connect(deleteall, &QPushButton::clicked, this,
            [this] { removeitem(qRound64(format::val(bill[0]->textMatrix(billrowsel(), 3)))); });
    connect(bill[0], &QTableWidget::cellClicked, this, [this] { bill_Click(0); });

    // Bill lines and surcharges.
    divbutt = button(QStringLiteral("divbutt"), QStringLiteral(" Customer or Course seperator"));
    tools->addWidget(divbutt, tools->rowCount(), 0, 1, 3);
    connect(divbutt, &QPushButton::clicked, this, &enterceipt::divbutt_Click);
    splitbilltotal = label(QStringLiteral("splitbilltotal"));
    splitbilltotal->setVisible(false);

    createTicketControls(w);

    Timer1 = new QTimer(w);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &enterceipt::Timer1_Timer);
    Timer1->start();
}

void enterceipt::formUnload() {
    if (Timer1) Timer1->stop();
}

bool enterceipt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table && event->type() == QEvent::MouseButtonRelease) table_Click();
    if (watched == billtotal && event->type() == QEvent::MouseButtonRelease) billtotal_Click();
    return forms::Form::eventFilter(watched, event);
}

void enterceipt::exbutt_Click() {
    // Leaving the working area releases the table of the bill on screen and closes the pads
    // over the screen with it (commands.cpp).
    leaveworkingarea();
}

}  // namespace tillora::orderentry
