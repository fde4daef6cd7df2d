#include "orderentry/enterceipt.h"

#include <QEvent>
#include <QHeaderView>
#include <algorithm>
#include <tuple>

#include "common/format/number.h"
#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "startup/splash.h"

namespace tillora::orderentry {

namespace {
template <class W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

using forms::Twips;

// The screen in twips of 15360 x 11520: on the left the table buttons, where the item pad
// opens over them; in the middle the bill, with the tools beneath it; on the right the clock,
// the menus and the departments, with the commands that end a sale beneath them.
constexpr Twips kWholeScreen{0, 0, forms::kScreenTwipsWide, forms::kScreenTwipsHigh};
constexpr int kMiddleLeft = 5100;
constexpr int kMiddleWidth = 5520;
// Frame2 holds the bill: its controls are given on the screen and placed inside it.
constexpr Twips kBillFrame{5040, 60, 5640, 8040};
constexpr Twips inBill(Twips r) {
    return {r.left - kBillFrame.left, r.top - kBillFrame.top, r.width, r.height};
}
// The take-away frame: the bill buttons in their three columns and, in a strip on their
// right, the frame's own commands.
constexpr Twips kTakeFrame{3480, 0, 7215, 11520};

// The tables, six across in eight rows, no wider than the item pad that opens over them; the quick
// sale and take out side by side beneath.
Twips tablePlace(int i) {
    if (i >= 48) return {60 + 2430 * (i - 48), 6900, 2370, 960};
    return {60 + 810 * (i % 6), 120 + 840 * (i / 6), 750, 780};
}

// The tools under the bill, five across in four rows.
Twips toolPlace(int column, int row) {
    return {kMiddleLeft + 1116 * column, 8160 + 840 * row, 1056, 780};
}

// The departments, seven rows of three; the menu buttons between the third and fourth row.
constexpr int kDepartmentLeft[] = {10800, 12240, 13680};
constexpr int kDepartmentTop[] = {1200, 2160, 3120, 5880, 6840, 7920, 9000};
constexpr Twips kMenuPlaces[] = {
    {10680, 4200, 1575, 615}, {12240, 4200, 1455, 615}, {13680, 4200, 1575, 615}};
Twips departmentPlace(int n) {
    const int row = n / 3;
    return {kDepartmentLeft[n % 3], kDepartmentTop[row], 1455, row < 4 ? 975 : 1095};
}

// The open take-away bills, three across in seventeen rows, inside the take-away frame.
Twips takeawayPlace(int n) {
    return {240 + 2040 * (n % 3), 600 + 600 * (n / 3), 1815, 615};
}

// The guest keys as a keypad: 1 to 9, then 0 and CLEAR, then OK and Cancel.
Twips guestKeyPlace(int key) {
    const auto at = [](int column, int row, int columns) {
        return Twips{120 + 1080 * column, 120 + 900 * row, 1020 + 1080 * (columns - 1), 840};
    };
    if (key >= 1 && key <= 9) return at((key - 1) % 3, (key - 1) / 3, 1);
    switch (key) {
        case 0:
            return at(0, 3, 1);
        case 11:
            return at(1, 3, 2);  // CLEAR
        case 10:
            return at(0, 4, 2);  // OK
        default:
            return at(2, 4, 1);  // Cancel
    }
}

// The controls' shared look: Arial at design size.
void font(QWidget* c, double points, bool bold = false) {
    forms::setDesignFont(c, QStringLiteral("Arial"), points, bold);
}

forms::WrapButton* button(QWidget* parent, const QString& name, const QString& caption,
                          Twips place) {
    auto* b = named(new forms::WrapButton(caption, parent), name);
    forms::place(b, place);
    font(b, 10, true);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, Twips place,
              const QString& caption = QString()) {
    return forms::placed(named(new QLabel(caption, parent), name), place);
}

forms::Label* caption(QWidget* parent, const QString& name, Twips place) {
    return forms::placed(named(new forms::Label(parent), name), place);
}

QLineEdit* box(QWidget* parent, const QString& name, Twips place) {
    return forms::placed(named(new QLineEdit(parent), name), place);
}

QLineEdit* hidden(QWidget* parent, const QString& name) {
    auto* e = named(new QLineEdit(parent), name);
    e->setVisible(false);
    return e;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& title, Twips place) {
    auto* f = forms::placed(named(new QGroupBox(title, parent), name), place);
    forms::setDesignFont(f, QStringLiteral("Arial"), 11, true);
    return f;
}

// A panel opens over the screen: on top of what it covers, which stays as it was beneath.
void panel(QWidget* f) {
    f->setAutoFillBackground(true);
    f->setVisible(false);
    f->raise();
}

QFrame* shape(QWidget* parent, const QString& name, Twips place) {
    auto* f = forms::placed(named(new QFrame(parent), name), place);
    f->setFrameShape(QFrame::Box);
    f->setAttribute(Qt::WA_TransparentForMouseEvents);  // a drawing: touches go through
    return f;
}

}  // namespace

enterceipt::enterceipt() : forms::Form(QStringLiteral("enterceipt")) {}

void enterceipt::createControls(QWidget* w) {
    createBackgrounds(w);
    // The middle: the bill, its totals and the split bill over it, the tools beneath.
    createBill(w);
    createTotals();
    createTools(w);
    createSplitPanel(w);
    createTableButtons(w);
    createMenusAndDepartments(w);
    createHiddenBoxes(w);
    // Panels over the screen, each over the part it serves.
    createStaffList(w);
    createGuestKeys(w);
    createPincodePad(w);
    createDeletePanel(w);
    createCheckPanel(w);
    createTakeawayPanel(w);
    createSplitBillsPanel(w);
    connectControls();
    createTicketControls(w);
    createTakeawayControls(w);
    createBillCommands(w);
    // "Table away" is one of the tools beneath the bill, which the split bill open covers; the
    // bill's commands under the table buttons lie under the take-away frame and, above it, the
    // split bills' list.
    relbutt->stackUnder(tbframe);
    for (QWidget* under : {static_cast<QWidget*>(cleartablecomm), static_cast<QWidget*>(resbill),
                           static_cast<QWidget*>(Command8), static_cast<QWidget*>(Command4)})
        under->stackUnder(takeframe);
    createTimer(w);
    emptyheader();
    roundingcents_ = 0;
    servicemins_ = 0;
}

void enterceipt::createBackgrounds(QWidget* w) {
    // The backgrounds of menus A, B and C, behind everything.
    greenback = label(w, QStringLiteral("greenback"), kWholeScreen);
    yellowback = label(w, QStringLiteral("yellowback"), kWholeScreen);
    blueback = label(w, QStringLiteral("blueback"), kWholeScreen);
    greenback->setStyleSheet(QStringLiteral("background-color: rgb(0, 160, 0);"));
    yellowback->setStyleSheet(QStringLiteral("background-color: rgb(230, 210, 0);"));
    blueback->setStyleSheet(QStringLiteral("background-color: rgb(0, 90, 200);"));
    for (QLabel* l : {greenback.data(), yellowback.data(), blueback.data()}) {
        forms::placeExact(l, kWholeScreen);
        l->lower();
    }
    yellowback->setVisible(false);
    blueback->setVisible(false);
}

void enterceipt::createBill(QWidget* w) {
    Frame2 = forms::placed(named(new QFrame(w), QStringLiteral("Frame2")), kBillFrame);
    QWidget* f2 = Frame2;
    closebutt = button(w, QStringLiteral("closebutt"), QStringLiteral("X"), {5100, 120, 780, 720});
    font(closebutt, 16, true);
    closebutt->setVisible(false);
    table = caption(f2, QStringLiteral("table"), inBill({5940, 120, 2640, 720}));
    font(table, 28, true);
    service = caption(f2, QStringLiteral("service"), inBill({8640, 120, 1440, 720}));
    font(service, 12, true);
    Image3 = label(f2, QStringLiteral("Image3"), inBill({10200, 120, 420, 720}));
    people = caption(f2, QStringLiteral("people"), inBill({5100, 900, 1080, 480}));
    font(people, 12, true);
    starttime = caption(f2, QStringLiteral("starttime"), inBill({6240, 900, 1560, 480}));
    billno = box(f2, QStringLiteral("billno"), inBill({7860, 900, 1260, 480}));
    custno = box(f2, QStringLiteral("custno"), inBill({9180, 900, 960, 480}));
    Image6 = label(f2, QStringLiteral("Image6"), inBill({10200, 900, 420, 480}));
    Image8 = label(f2, QStringLiteral("Image8"), inBill({10200, 900, 420, 480}));
    for (QWidget* c : {static_cast<QWidget*>(starttime.data()),
                       static_cast<QWidget*>(billno.data()), static_cast<QWidget*>(custno.data())})
        font(c, 10);
    // The boxes the bill keeps out of sight.
    const std::pair<QPointer<QLineEdit>*, const char*> billBoxes[] = {
        {&datetext, "datetext"}, {&printedtext, "printedtext"}, {&paidtext, "paidtext"},
        {&percent, "percent"},   {&userperc, "userperc"},       {&rowdiv, "rowdiv"},
        {&perpeop, "perpeop"}};
    for (const auto& [slot, name] : billBoxes) *slot = hidden(w, QString::fromLatin1(name));
    // The typed table name or note, in a row of its own above the bill.
    comframe = frame(f2, QStringLiteral("comframe"), QStringLiteral("Keyboard"),
                     inBill({kMiddleLeft, 1440, kMiddleWidth, 780}));
    commtext = box(comframe, QStringLiteral("commtext"), {120, 300, kMiddleWidth - 240, 420});
    font(commtext, 11);
    comframe->setVisible(false);
    // The bill keeps its rectangle: its lines scroll inside it.
    bill[0] = forms::placed(named(new forms::Grid(f2), QStringLiteral("bill_0")),
                            inBill({kMiddleLeft, 2280, kMiddleWidth, 4080}));
    forms::setDesignFont(bill[0]->horizontalHeader(), QStringLiteral("Arial"), 9, true);
    // A waiter sees what was ordered, what went to the kitchen, the price, the quantity and the
    // line total; the other columns hold the line's details unseen.
    bill[0]->setShownColumns(5);
}

void enterceipt::createTotals() {
    QWidget* f2 = Frame2;
    // The totals: four rows of captions and figures, the bill total beneath them.
    Shape22 = shape(f2, QStringLiteral("Shape22"), inBill({5070, 6405, 5580, 1230}));
    Shape20 = shape(f2, QStringLiteral("Shape20"), inBill({5085, 7005, 1830, 330}));
    Shape11 = shape(f2, QStringLiteral("Shape11"), inBill({5085, 7305, 3670, 330}));
    Shape4 = shape(f2, QStringLiteral("Shape4"), inBill({7305, 7635, 1950, 465}));
    Line8 = shape(f2, QStringLiteral("Line8"), inBill({kMiddleLeft, 6375, kMiddleWidth, 30}));
    const auto totalsRow = [](int row) { return 6420 + 300 * row; };
    // A caption and its figure, three pairs to a row.
    const auto pair = [&]<class Figure>(QPointer<QLabel>& name, const char* objectName,
                                        const QString& text, QPointer<Figure>& value,
                                        const char* valueName, int column, int row) {
        const int left = kMiddleLeft + 1840 * column;
        name = label(f2, QString::fromLatin1(objectName), inBill({left, totalsRow(row), 1100, 300}),
                     text);
        font(name, 9);
        value = forms::placed(named(new Figure(f2), QString::fromLatin1(valueName)),
                              inBill({left + 1100, totalsRow(row), 700, 300}));
        font(value, 9, true);
    };
    pair(Label2, "Label2", QStringLiteral("Sub "), subtotal1, "subtotal1", 0, 0);
    pair(Label5, "Label5", QStringLiteral("Tax 1"), subtax1, "subtax1", 1, 0);
    pair(Label13, "Label13", QStringLiteral("Sub"), subtotal, "subtotal", 2, 0);
    pair(Label14, "Label14", QStringLiteral("Tax 2"), subtax, "subtax", 0, 1);
    pair(Label26, "Label26", QStringLiteral("Tax 4"), tax4, "tax4", 1, 1);
    pair(Label7, "Label7", QStringLiteral("%  Discount"), disc, "disc", 2, 1);
    pair(Label16, "Label16", QString(), drinktotal, "drinktotal", 0, 2);
    pair(Labeltotal[0], "Labeltotal_0", QString(), drcount, "drcount", 1, 2);
    pair(Label8, "Label8", QStringLiteral("SPLIT"), loyalr, "loyalr", 2, 2);
    font(Label8, 9, true);
    // "rounded to nereast <coin> smallest coin piece" reads as one line.
    Label3 = label(f2, QStringLiteral("Label3"), inBill({kMiddleLeft, totalsRow(3), 1740, 300}),
                   QStringLiteral("rounded to nereast"));
    rounded = label(f2, QStringLiteral("rounded"), inBill({6840, totalsRow(3), 600, 300}));
    Label10 = label(f2, QStringLiteral("Label10"), inBill({7440, totalsRow(3), 1800, 300}),
                    QStringLiteral("smallest coin piece"));
    font(Label3, 9);
    font(rounded, 9, true);
    font(Label10, 9);
    custbal = label(f2, QStringLiteral("custbal"), inBill({9300, totalsRow(3), 1320, 300}));
    font(custbal, 9, true);
    Labeltotal[1] =
        label(f2, QStringLiteral("Labeltotal_1"), inBill({kMiddleLeft, 7650, 2160, 450}),
              QStringLiteral("TOTAL (Inc Taxes)"));
    font(Labeltotal[1], 10, true);
    Label27 = label(f2, QStringLiteral("Label27"), inBill({7320, 7650, 420, 450}));
    font(Label27, 14, true);
    billtotal = caption(f2, QStringLiteral("billtotal"), inBill({7740, 7650, 1500, 450}));
    font(billtotal, 17, true);
    Label19 = label(f2, QStringLiteral("Label19"), inBill({9360, 7650, 1260, 450}),
                    QStringLiteral("Click to Convert"));
    font(Label19, 8);
}

void enterceipt::createTools(QWidget* w) {
    // The tools under the bill.
    struct Tool {
        QPointer<QPushButton>* slot;
        const char* name;
        const char* caption;
    };
    // The line at hand, then the bill's waiter and guests, its price, and the drawer and shift.
    const Tool tools[4][5] = {{{&modbutt, "modbutt", "Modify"},
                               {&hidebutt, "hidebutt", "QTY"},
                               {&delbillitem, "delbillitem", "Delete Item"},
                               {&ncbutt, "ncbutt", "No Charge"},
                               {&divbutt, "divbutt", " Customer or Course seperator"}},
                              {{&swait, "swait", "Server/waiter"},
                               {&qtyguest, "qtyguest", "Guest Qty"},
                               {&messbutt[0], "messbutt_0", "Message to Kitchen/Bar"},
                               {&Command16, "Command16", "Order Hist"},
                               {&Command5, "Command5", " Misc Sale"}},
                              {{&holdbutt, "holdbutt", "Apply Discount"},
                               {&splitbutt, "splitbutt", "Split Bill"},
                               {&vouchbutt, "vouchbutt", "Sell Gift Card/Vouch."},
                               {&voidbutt, "voidbutt", "VOID"},
                               {&keybutt, "keybutt", "Keyboard"}},
                              {{&drawcomm, "drawcomm", "Cashdrawer Access"},
                               {&Command6, "Command6", " Trading Balance"},
                               {&finshiftcomm, "finshiftcomm", "Z or X Read finish Shift"},
                               {&infobutt, "infobutt", "?"},
                               {}}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column) {
            const Tool& t = tools[row][column];
            if (t.slot)
                *t.slot = button(w, QString::fromLatin1(t.name), QString::fromLatin1(t.caption),
                                 toolPlace(column, row));
        }
    voidbutt->setVisible(false);  // shown by the totals for a bill that can be voided
    font(infobutt, 16, true);
}

void enterceipt::createSplitPanel(QWidget* w) {
    // The split bill open, over the lower part of the bill it is split from and the tools
    // beneath: the bill's lines stay in view above it, to be touched onto the split bill.
    tbframe = frame(w, QStringLiteral("tbframe"), QStringLiteral("Bill splitting"),
                    {kMiddleLeft, 5340, kMiddleWidth, 6120});
    panel(tbframe);
    filltbframe();
}

void enterceipt::createTableButtons(QWidget* w) {
    // The left: the table buttons, six across, the quick sale and take out beneath.
    for (int i = 0; i < 50; ++i) {
        Command1[i] = button(w, QStringLiteral("Command1_%1").arg(i), QString(), tablePlace(i));
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Command1[48]->setText(QStringLiteral("Quick (Cash) Sale"));
    Command1[49]->setText(QStringLiteral("Take Out (Away)"));
    tabbutty = button(w, QStringLiteral("tabbutty"),
                      QStringLiteral("SHOW TABLEPLAN (Switch tableplan view off in Basic Setup and "
                                     "Preferences)"),
                      {60, 7980, 4800, 1080});
    tabbutty->setVisible(false);
    autodep = named(new QCheckBox(QStringLiteral("AUTO OPEN LAST DEPARTMENT"), w),
                    QStringLiteral("autodep"));
    forms::place(autodep, {60, 9180, 4800, 720});
    font(autodep, 10, true);
}

void enterceipt::createMenusAndDepartments(QWidget* w) {
    // The right: the clock and this workstation, the menus and departments, the pricing
    // and state labels between them, and the commands that end a sale beneath.
    lbltime = label(w, QStringLiteral("lbltime"), {10680, 120, 1500, 960});
    lbldate = label(w, QStringLiteral("lbldate"), {12240, 120, 1380, 960});
    pcid = label(w, QStringLiteral("pcid"), {13680, 120, 1575, 960});
    for (QLabel* l : {lbltime.data(), lbldate.data(), pcid.data()}) {
        font(l, 12, true);
        l->setAlignment(Qt::AlignCenter);
    }
    const auto menu = [&](QPointer<QPushButton>& slot, const char* name, const char* text,
                          int index) {
        slot =
            named(new forms::WrapButton(QString::fromLatin1(text), w), QString::fromLatin1(name));
        forms::placeExact(slot, kMenuPlaces[index]);
        font(slot, 12);
    };
    menu(Command11, "Command11", "MENU A", 0);
    menu(Command12, "Command12", "MENU B", 1);
    menu(Command13, "Command13", "MENU C", 2);
    for (int i = 0; i < 21; ++i) {
        catbutt[i] = named(new forms::WrapButton(w), QStringLiteral("catbutt_%1").arg(i));
        forms::placeExact(catbutt[i], departmentPlace(i));
        font(catbutt[i], 12, true);
    }
    globmenu = hidden(w, QStringLiteral("globmenu"));
    globmenu->setText(QStringLiteral("A"));
    pricealter = box(w, QStringLiteral("pricealter"), {10680, 4920, 1800, 420});
    catalter = box(w, QStringLiteral("catalter"), {12540, 4920, 2715, 420});
    pricealter->setReadOnly(true);
    catalter->setReadOnly(true);
    stocklabel = label(w, QStringLiteral("stocklabel"), {10680, 5400, 2220, 420});
    stafflabel = label(w, QStringLiteral("stafflabel"), {12960, 5400, 2295, 420});
    for (QWidget* c :
         {static_cast<QWidget*>(pricealter.data()), static_cast<QWidget*>(catalter.data()),
          static_cast<QWidget*>(stocklabel.data()), static_cast<QWidget*>(stafflabel.data())})
        font(c, 9, true);
    Command2[1] = button(w, QStringLiteral("Command2_1"), QStringLiteral("Print Tickets/Order"),
                         {10800, 10200, 1380, 1200});
    openbutt =
        button(w, QStringLiteral("openbutt"), QStringLiteral("PAY "), {12240, 10200, 1380, 1200});
    exbutt =
        button(w, QStringLiteral("exbutt"), QStringLiteral("EXIT"), {13680, 10200, 1455, 1200});
    font(openbutt, 14, true);
    font(exbutt, 14, true);
}

void enterceipt::createHiddenBoxes(QWidget* w) {
    // The screen's boxes out of sight.
    const std::pair<QPointer<QLineEdit>*, const char*> screenBoxes[] = {
        {&servint, "servint"},
        {&ftext, "ftext"},
        {&serverallowed, "serverallowed"},
        {&staffpin, "staffpin"},
        {&interval, "interval"},
        {&Text1, "Text1"},
        {&globcat, "globcat"},
        {&frmstaffname, "frmstaffname"}};
    for (const auto& [slot, name] : screenBoxes) *slot = hidden(w, QString::fromLatin1(name));
    globcat->setText(QStringLiteral("0"));
    catindex_ = 0;
}

void enterceipt::createStaffList(QWidget* w) {
    // The waiter list, under the waiter's name, over the bill.
    stafflist = forms::placed(named(new QListWidget(w), QStringLiteral("stafflist")),
                              {7560, 1440, 3060, 4920});
    font(stafflist, 16, true);
    panel(stafflist);
}

void enterceipt::createGuestKeys(QWidget* w) {
    // The guest keys, under the guest count, over the bill.
    guestframe = forms::placed(named(new QFrame(w), QStringLiteral("guestframe")),
                               {kMiddleLeft, 1440, 3420, 4680});
    guestframe->setFrameShape(QFrame::Box);
    panel(guestframe);
    for (int i = 0; i < 13; ++i) {
        const QString key = i < 10    ? QString::number(i)
                            : i == 10 ? QStringLiteral("OK")
                            : i == 11 ? QStringLiteral("CLEAR")
                                      : QStringLiteral("Cancel");
        numkeys[i] = button(guestframe, QStringLiteral("numkeys_%1").arg(i), key, guestKeyPlace(i));
        font(numkeys[i], i < 10 ? 16 : 11, true);
        numkeys[i]->setVisible(false);
        numkeys[i]->installEventFilter(this);  // the panel is shown while its keys are
    }
}

void enterceipt::createPincodePad(QWidget* w) {
    // The pincode pad, over the bill and its tools.
    passframe = frame(w, QStringLiteral("passframe"), QString(), {5340, 1440, 5040, 7500});
    panel(passframe);
    passlabel = label(passframe, QStringLiteral("passlabel"), {240, 360, 4560, 420},
                      QStringLiteral("Enter your Pincode below"));
    Label6 = label(passframe, QStringLiteral("Label6"), {240, 780, 4560, 420},
                   QStringLiteral("Use your Keyboard or the On Screen Keypad"));
    font(passlabel, 11, true);
    font(Label6, 9);
    passtext = box(passframe, QStringLiteral("passtext"), {240, 1260, 4560, 600});
    font(passtext, 16, true);
    passtext->setEchoMode(QLineEdit::Password);  // a pincode is never shown on screen
    for (int i = 0; i < 12; ++i) {
        if (i == 1) continue;
        const QString key = i == 0    ? QStringLiteral("1")
                            : i == 10 ? QStringLiteral("0")
                            : i == 11 ? QStringLiteral("CLEAR")
                                      : QString::number(i);
        const int at = i == 0 ? 0 : i - 1;  // "1" to "9", then "0" and "CLEAR"
        Command2[i] = button(passframe, QStringLiteral("Command2_%1").arg(i), key,
                             {240 + 1560 * (at % 3), 1980 + 1080 * (at / 3), 1440, 960});
        font(Command2[i], i == 11 ? 11 : 16, true);
    }
    okbutt =
        button(passframe, QStringLiteral("okbutt"), QStringLiteral("OK"), {240, 6300, 3000, 960});
    cancomm = button(passframe, QStringLiteral("cancomm"), QStringLiteral("Cancel"),
                     {3360, 6300, 1440, 960});
    font(okbutt, 14, true);
    destext = named(new QLabel(w), QStringLiteral("destext"));
    destext->setVisible(false);
}

void enterceipt::createDeletePanel(QWidget* w) {
    // The delete panel, over the tools: the bill stays in view to choose the line.
    delframe = frame(w, QStringLiteral("delframe"), QStringLiteral("DELETING AN ITEM OF THE BILL"),
                     {kMiddleLeft, 8160, kMiddleWidth, 3300});
    panel(delframe);
    itemtodelete = label(delframe, QStringLiteral("itemtodelete"), {240, 300, 5040, 420});
    font(itemtodelete, 12, true);
    const std::pair<QPointer<QPushButton>*, std::tuple<const char*, const char*, Twips>>
        removers[] = {{&deleteone, {"deleteone", "Delete One of QTY", {240, 780, 1680, 1080}}},
                      {&delone, {"delone", "2", {1980, 780, 1020, 1080}}},
                      {&deltwo, {"deltwo", "3", {3060, 780, 1020, 1080}}},
                      {&delthree, {"delthree", "4", {4140, 780, 1140, 1080}}},
                      {&deleteall, {"deleteall", "Delete all QTY", {240, 1980, 2460, 1080}}},
                      {&cendelbutt, {"cendelbutt", "CLOSE", {2820, 1980, 2460, 1080}}}};
    for (const auto& [control, design] : removers) {
        const auto& [name, text, place] = design;
        *control = button(delframe, QString::fromLatin1(name), QString::fromLatin1(text), place);
        font(*control, 12, true);
    }
}

void enterceipt::createCheckPanel(QWidget* w) {
    // The check of every table before the shift ends, over the bill.
    checkframe = frame(w, QStringLiteral("checkframe"), QStringLiteral("Checking all Tables"),
                       {5460, 3600, 4800, 1440});
    panel(checkframe);
    Progress = forms::placed(named(new QProgressBar(checkframe), QStringLiteral("Progress")),
                             {240, 480, 4320, 600});
}

void enterceipt::createTakeawayPanel(QWidget* w) {
    // The open take-away and delivery bills, over the bill; the frame's own commands stand in
    // the strip right of the bill buttons.
    takeframe = frame(w, QStringLiteral("takeframe"), QString(), kTakeFrame);
    {
        QPalette orange = takeframe->palette();
        orange.setColor(QPalette::Window, QColor(255, 128, 0));
        takeframe->setPalette(orange);
    }
    panel(takeframe);
    Label18 = named(new QLabel(takeframe), QStringLiteral("Label18"));
    forms::placeExact(Label18, {240, 120, 4335, 375});
    font(Label18, 12, true);
    {
        QPalette white = Label18->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        Label18->setPalette(white);
    }
    for (int i = 0; i < 51; ++i) {
        takebutt[i] = named(new forms::WrapButton(takeframe), QStringLiteral("takebutt_%1").arg(i));
        forms::placeExact(takebutt[i], takeawayPlace(i));
        font(takebutt[i], 9, true);
        QPalette white = takebutt[i]->palette();
        white.setColor(QPalette::Button, Qt::white);
        takebutt[i]->setPalette(white);
        takebutt[i]->setVisible(false);
    }
    Command14 = button(takeframe, QStringLiteral("Command14"), QStringLiteral("On screen Keyboard"),
                       {6255, 600, 840, 1815});
    // The delivery customer panel lies inside the take-away frame, over its bill buttons.
    hdframe = frame(takeframe, QStringLiteral("hdframe"), QString(), {240, 600, 5895, 10215});
    panel(hdframe);
    Command7 = button(hdframe, QStringLiteral("Command7"), QStringLiteral("On Screen Keyboard"),
                      {3840, 9015, 1815, 960});
}

void enterceipt::createSplitBillsPanel(QWidget* w) {
    // The split bills of the bill, over the table buttons.
    sbframe =
        frame(w, QStringLiteral("sbframe"), QStringLiteral("SPLIT BILLS "), {60, 60, 4800, 11400});
    panel(sbframe);
    fillsbframe();
}

void enterceipt::connectControls() {
    connect(table, &forms::Label::changed, this, &enterceipt::table_Change);
    table->installEventFilter(this);  // a touch on the table label puts the table away
    connect(billtotal, &forms::Label::changed, this, &enterceipt::billtotal_Change);
    billtotal->installEventFilter(this);  // a touch on the total converts it
    connect(paidtext, &QLineEdit::textChanged, this, &enterceipt::paidtext_Change);
    connect(tabbutty, &QPushButton::clicked, this, &enterceipt::tabbutty_Click);
    connect(exbutt, &QPushButton::clicked, this, &enterceipt::exbutt_Click);

    // The pincode pad, the waiter, the guests and the tools.
    for (int i = 0; i < 12; ++i)
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    connect(okbutt, &QPushButton::clicked, this, &enterceipt::okbutt_Click);
    connect(cancomm, &QPushButton::clicked, this, &enterceipt::cancomm_Click);
    connect(passtext, &QLineEdit::returnPressed, this, &enterceipt::distribute);
    for (int i = 0; i < 13; ++i)
        connect(numkeys[i], &QPushButton::clicked, this, [this, i] { numkeys_Click(i); });
    connect(service, &forms::Label::changed, this, &enterceipt::service_Change);
    connect(people, &forms::Label::changed, this, &enterceipt::people_Change);
    // What the member types into the bill's number or customer box is the header's.
    connect(billno, &QLineEdit::textEdited, this, [this](const QString& typed) {
        editheader([&](bill::Header& h) { h.billno = typed; });
    });
    connect(custno, &QLineEdit::textEdited, this, [this](const QString& typed) {
        editheader([&](bill::Header& h) { h.customernr = format::val(typed); });
    });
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
    connect(Command11, &QPushButton::clicked, this, &enterceipt::Command11_Click);
    connect(Command12, &QPushButton::clicked, this, &enterceipt::Command12_Click);
    connect(Command13, &QPushButton::clicked, this, &enterceipt::Command13_Click);
    for (int i = 0; i < 21; ++i)
        connect(catbutt[i], &QPushButton::clicked, this, [this, i] { catbutt_Click(i); });

    // Line removal, the quantity keypad, no charge, discounts and the touch on a line.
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
    connect(divbutt, &QPushButton::clicked, this, &enterceipt::divbutt_Click);
}

// >>> moving, paying, clearing and voiding the bill
void enterceipt::createBillCommands(QWidget* w) {
    // Under the table buttons they work with, side by side as the quick sale and take out.
    cleartablecomm = button(w, QStringLiteral("cleartablecomm"), QStringLiteral("SWAP Table"),
                            {60, 10020, 2370, 1080});
    font(cleartablecomm, 12, true);
    resbill = button(w, QStringLiteral("resbill"), QStringLiteral("Clear Check/Table"),
                     {2490, 10020, 2370, 1080});
    font(resbill, 12, true);
    connect(cleartablecomm, &QPushButton::clicked, this, &enterceipt::cleartablecomm_Click);
    connect(openbutt, &QPushButton::clicked, this, &enterceipt::openbutt_Click);
    connect(resbill, &QPushButton::clicked, this, &enterceipt::resbill_Click);
    connect(voidbutt, &QPushButton::clicked, this, &enterceipt::voidbutt_Click);
}
// <<< moving, paying, clearing and voiding the bill

void enterceipt::createTimer(QWidget* w) {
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
    // The guest keys are shown and hidden together; their panel follows them.
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) &&
        guestframe && watched->parent() == guestframe) {
        const bool open = std::any_of(numkeys.begin(), numkeys.end(),
                                      [](const auto& key) { return key && !key->isHidden(); });
        guestframe->setVisible(open);
    }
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
