// The preferences screen's controls on the design canvas: a title and the launcher of the other
// set-up screens down the left, the options on four pages to the right, the pricing and the
// denomination frames and the manager's pincode opening over them.
#include "preferences/setupform.h"

#include <QEvent>

#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"

namespace tillora::preferences {

namespace {

constexpr double kText = 10;     // points of captions, options and boxes
constexpr double kSmall = 9;     // points of frame titles and help buttons
constexpr int kRow = 780;        // a finger-sized row and the gap below it
constexpr int kHigh = 720;       // a finger-sized control
constexpr int kColumnB = 5820;   // the second column of a page
constexpr int kColumn = 5580;    // a page column's width
constexpr int kHelpLeft = 4200;  // help buttons stand at the right of a column's frame
constexpr int kHelpWide = 1260;

template <class W>
W* named(W* widget, const QString& name, forms::Twips rect, double points = kText) {
    widget->setObjectName(name);
    forms::place(widget, rect);
    forms::setDesignFont(widget, QStringLiteral("Arial"), points);
    return widget;
}

QLabel* caption(QWidget* parent, const QString& text, forms::Twips rect, double points = kText) {
    auto* l = named(new QLabel(text, parent), QString(), rect, points);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& title, forms::Twips rect) {
    return named(new QGroupBox(title, parent), name, rect, kSmall);
}

// Option buttons are one group per container: a pair that excludes only each other has one.
QWidget* pair(QWidget* parent, forms::Twips rect) {
    auto* w = new QWidget(parent);
    forms::place(w, rect);
    return w;
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& text, forms::Twips rect) {
    return named(new QRadioButton(text, parent), name, rect);
}

QCheckBox* check(QWidget* parent, const QString& name, const QString& text, forms::Twips rect) {
    return named(new QCheckBox(text, parent), name, rect);
}

QLineEdit* box(QWidget* parent, const QString& name, forms::Twips rect) {
    return named(new QLineEdit(parent), name, rect);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, forms::Twips rect,
                    double points = kText) {
    return named(new forms::WrapButton(text, parent), name, rect, points);
}

// A help button at the right of a frame, on the given row's top.
QPushButton* help(QWidget* parent, const QString& name, const QString& text, int top) {
    return button(parent, name, text, {kHelpLeft, top, kHelpWide, kHigh}, kSmall);
}

QSlider* slider(QWidget* parent, const QString& name, int lowest, int highest, forms::Twips rect) {
    auto* s = named(new QSlider(Qt::Horizontal, parent), name, rect);
    s->setRange(lowest, highest);
    s->setSingleStep(1);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(1);
    return s;
}

// A frame that opens over the page: it hides what lies beneath it.
void panel(QWidget* frame) {
    frame->setAutoFillBackground(true);
    QPalette look = frame->palette();
    look.setColor(QPalette::Window, QColor(214, 224, 236));
    frame->setPalette(look);
}

QComboBox* list(QWidget* parent, const QString& name, forms::Twips rect) {
    return named(new QComboBox(parent), name, rect);
}

}  // namespace

setupform::setupform() : forms::Form(QStringLiteral("setupform")) {}

void setupform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("KEL-SETUP FORM"));
    Label1 = named(new QLabel(QStringLiteral("Setup and Preferences"), w), QStringLiteral("Label1"),
                   {120, 60, 3480, kHigh}, 15);
    forms::setDesignFont(Label1, QStringLiteral("Arial"), 15, true);
    Label1->setWordWrap(true);

    const QString pages[] = {
        QStringLiteral("Bills and Service"), QStringLiteral("Pricing and Money"),
        QStringLiteral("Shift, Stock and Drawer"), QStringLiteral("Data and Network")};
    for (int i = 0; i < 4; ++i) {
        pagebutt[i] = button(w, QStringLiteral("pagebutt_%1").arg(i), pages[i],
                             {3840 + i * 2880, 60, 2760, kHigh}, 11);
        pagebutt[i]->setCheckable(true);
        page[i] = new QWidget(w);
        page[i]->setObjectName(QStringLiteral("page_%1").arg(i));
        forms::place(page[i], {3840, 960, 11400, 10440});
    }
    createBills(page[0]);
    createPricing(page[1]);
    createShift(page[2]);
    createData(page[3]);
    createLauncher(w);
    createPricingFrame(w);
    createDenominations(w);
    createPincode(w);
    connectHandlers();
    // The choices a control shows until a setting says otherwise.
    for (QRadioButton* o : {halfsplit.data(), tabill.data(), hdbill.data(), dinebill.data(),
                            satbill.data(), sunbill.data(), cashsecure.data()})
        o->setChecked(true);
    for (const auto& used : Check1) used->setChecked(true);
    showpage(0);
}

void setupform::createBills(QWidget* p) {
    itemdel1 = frame(p, QStringLiteral("itemdel1"),
                     QStringLiteral("Delting Item off bill/check access code required"),
                     {0, 0, kColumn, 1260});
    delaccess = box(itemdel1, QStringLiteral("delaccess"), {120, 420, 900, kHigh});
    caption(itemdel1, QStringLiteral("1,2,3 or 4"), {1140, 420, 1800, kHigh});
    delinfobutt = help(itemdel1, QStringLiteral("delinfobutt"), QStringLiteral("More Info"), 420);

    tipcheck = check(p, QStringLiteral("tipcheck"), QStringLiteral("Print tipline"),
                     {120, 1320, kColumn - 120, kHigh});
    clearcheck = check(p, QStringLiteral("clearcheck"),
                       QStringLiteral("Auto Clear Bills in Delivery and Take out"),
                       {120, 2100, 5460, kHigh});
    csreceipt = check(p, QStringLiteral("csreceipt"),
                      QStringLiteral("Print payment receipt after Quick (CS) sale"),
                      {120, 2880, 5460, kHigh});
    autoclock = check(p, QStringLiteral("autoclock"),
                      QStringLiteral("Clock in Waiter automaticaly when opens first table"),
                      {120, 3660, 5460, kHigh});
    forms::setDesignFont(autoclock, QStringLiteral("Arial"), kSmall);

    QGroupBox* plan =
        frame(p, QStringLiteral("tableplanframe"),
              QStringLiteral("Unlimited Tables with Table Plan"), {0, 4500, kColumn, 1260});
    tablecheck =
        check(plan, QStringLiteral("tablecheck"), QStringLiteral("YES"), {120, 420, 1800, kHigh});
    Command26 = help(plan, QStringLiteral("Command26"), QStringLiteral("Info"), 420);

    QGroupBox* tickets =
        frame(p, QStringLiteral("ticketsframe"),
              QStringLiteral("Print Kitchen/Bar tickets before bill/check can be issued"),
              {0, 5820, kColumn, 1260});
    Option3 =
        option(tickets, QStringLiteral("Option3"), QStringLiteral("YES"), {120, 420, 1800, kHigh});
    Option4 =
        option(tickets, QStringLiteral("Option4"), QStringLiteral("NO"), {2040, 420, 1800, kHigh});

    QGroupBox* billFirst =
        frame(p, QStringLiteral("billframe"),
              QStringLiteral("Print Bill before payment can be received from customer"),
              {0, 7140, kColumn, 1260});
    Option5 = option(billFirst, QStringLiteral("Option5"), QStringLiteral("YES"),
                     {120, 420, 1800, kHigh});
    Option6 = option(billFirst, QStringLiteral("Option6"), QStringLiteral("NO"),
                     {2040, 420, 1800, kHigh});

    QGroupBox* interval =
        frame(p, QStringLiteral("serviceframe"), QStringLiteral("Service Intervals in Minutes"),
              {kColumnB, 0, kColumn, 1260});
    service = box(interval, QStringLiteral("service"), {120, 420, 1500, kHigh});
    Command16 = help(interval, QStringLiteral("Command16"), QStringLiteral("More info"), 420);

    QGroupBox* waiters =
        frame(p, QStringLiteral("waiterframe"), QString(), {kColumnB, 1320, kColumn, 1800});
    Option13 = option(waiters, QStringLiteral("Option13"), QStringLiteral("Table Service List"),
                      {120, 240, 3960, kHigh});
    Option14 = option(waiters, QStringLiteral("Option14"), QStringLiteral("Table Service Pincode"),
                      {120, 1020, 3960, kHigh});
    infobutt = help(waiters, QStringLiteral("infobutt"), QStringLiteral("Info"), 240);

    QGroupBox* tips =
        frame(p, QStringLiteral("gratitudeframe"), QString(), {kColumnB, 3180, kColumn, 960});
    caption(tips, QStringLiteral("Gratitude"), {120, 120, 2040, kHigh});
    gratitude = box(tips, QStringLiteral("gratitude"), {2280, 120, 1500, kHigh});
    caption(tips, QStringLiteral("%"), {3900, 120, 300, kHigh});

    QGroupBox* popular = frame(p, QStringLiteral("itemhighframe"),
                               QStringLiteral("Number of popular Menu Items highlighted "),
                               {kColumnB, 4200, kColumn, 1260});
    itemhigh = box(popular, QStringLiteral("itemhigh"), {120, 420, 1500, kHigh});
    Command25 = help(popular, QStringLiteral("Command25"), QStringLiteral("Info"), 420);

    QGroupBox* lunch =
        frame(p, QStringLiteral("lunchframe"), QString(), {kColumnB, 5520, kColumn, 960});
    caption(lunch, QStringLiteral("Enter Hour only(5 - 11)"), {120, 120, 2400, kHigh});
    lunchstart = box(lunch, QStringLiteral("lunchstart"), {2580, 120, 1500, kHigh});
    Command22 = help(lunch, QStringLiteral("Command22"), QStringLiteral("Info"), 120);
    lunchstart->installEventFilter(this);

    QGroupBox* clocking =
        frame(p, QStringLiteral("clockframe"), QString(), {kColumnB, 6540, kColumn, 1800});
    Option15[1] = option(clocking, QStringLiteral("Option15_1"),
                         QStringLiteral("Clock in/out (wages) ON"), {120, 240, 3960, kHigh});
    Option16[2] = option(clocking, QStringLiteral("Option16_2"),
                         QStringLiteral("Clock in/out Wages  OFF"), {120, 1020, 3960, kHigh});
    Command23 = help(clocking, QStringLiteral("Command23"), QStringLiteral("Info"), 240);
}

void setupform::createPricing(QWidget* p) {
    QGroupBox* change =
        frame(p, QStringLiteral("priceframe"),
              QStringLiteral("Increase or Decrease Item pricing in %"), {0, 0, kColumn, 3840});
    Slider1 = slider(change, QStringLiteral("Slider1"), -50, 50, {120, 420, 3000, kHigh});
    Slider1->setPageStep(5);
    // The change follows the slider when it is let go; the label follows it while it moves.
    Slider1->setTracking(false);
    perc = named(new QLabel(QStringLiteral("0 %"), change), QStringLiteral("perc"),
                 {3180, 420, 960, kHigh});
    perc->setAlignment(Qt::AlignCenter);
    Command1 = help(change, QStringLiteral("Command1"), QStringLiteral("More Info"), 420);
    QWidget* scope = pair(change, {120, 1200, 5340, kHigh});
    allprice = option(scope, QStringLiteral("allprice"), QStringLiteral("Apply to all Items"),
                      {0, 0, 2610, kHigh});
    drinkprice = option(scope, QStringLiteral("drinkprice"), QStringLiteral("Drinks Only"),
                        {2730, 0, 2610, kHigh});
    catprice = list(change, QStringLiteral("catprice"), {120, 2040, 5340, kHigh});
    catprice->setPlaceholderText(QStringLiteral("one Department"));
    menuprice = list(change, QStringLiteral("menuprice"), {120, 2880, 5340, kHigh});
    // The menu box shows a menu's name or one of the texts that stand for no menu.
    menuprice->setEditable(true);
    menuprice->lineEdit()->setReadOnly(true);
    menuprice->setInsertPolicy(QComboBox::NoInsert);
    menuprice->setEditText(QStringLiteral("One Complete Menu"));

    Command29 = button(p, QStringLiteral("Command29"), QStringLiteral("Set Pricing Levels"),
                       {0, 3960, 2700, kHigh});
    dedobutt = button(p, QStringLiteral("dedobutt"), QStringLiteral("Local Money "),
                      {2880, 3960, 2700, kHigh});

    QGroupBox* money =
        frame(p, QStringLiteral("currencyframe"), QString(), {0, 4800, kColumn, 2520});
    caption(money, QStringLiteral("Local curr Symbol"), {120, 120, 2400, kHigh});
    currsymbol = box(money, QStringLiteral("currsymbol"), {2580, 120, 1200, kHigh});
    caption(money, QStringLiteral("2nd curr. symbol"), {120, 900, 2400, kHigh});
    xsymbol = box(money, QStringLiteral("xsymbol"), {2580, 900, 1200, kHigh});
    Command27 = help(money, QStringLiteral("Command27"), QStringLiteral(" Info"), 900);
    currlabel = named(new QLabel(money), QStringLiteral("currlabel"), {120, 1680, 360, kHigh});
    caption(money, QStringLiteral("exchange rate"), {540, 1680, 1980, kHigh});
    xrate = box(money, QStringLiteral("xrate"), {2580, 1680, 1500, kHigh});

    QGroupBox* coins = frame(p, QStringLiteral("roundframe"),
                             QStringLiteral("Rounding to the smallest coin piece (ie. 5 cents)"),
                             {0, 7380, kColumn, 1260});
    round = box(coins, QStringLiteral("round"), {120, 420, 1500, kHigh});

    Frame1[4] = frame(p, QStringLiteral("Frame1_4"), QStringLiteral("Loyalty Customer"),
                      {kColumnB, 0, kColumn, 2040});
    QWidget* loyalty = pair(Frame1[4], {120, 420, 3960, kHigh});
    clon = option(loyalty, QStringLiteral("clon"), QStringLiteral("ON"), {0, 0, 1800, kHigh});
    cloff = option(loyalty, QStringLiteral("cloff"), QStringLiteral("OFF"), {1920, 0, 1800, kHigh});
    Command20 = help(Frame1[4], QStringLiteral("Command20"), QStringLiteral("More info"), 420);
    caption(Frame1[4], QStringLiteral("Discount in %"), {120, 1200, 2400, kHigh});
    disctext = box(Frame1[4], QStringLiteral("disctext"), {2580, 1200, 1500, kHigh});

    QGroupBox* discount =
        frame(p, QStringLiteral("discountframe"), QString(), {kColumnB, 2100, kColumn, 3000});
    caption(discount,
            QStringLiteral("Customer Discount Current % Settings  Enter ZERO(0) to allow for "
                           "flexibile Discounting"),
            {120, 120, 5340, 660}, kSmall);
    percsett = box(discount, QStringLiteral("percsett"), {120, 840, 1500, kHigh});
    Command18 = help(discount, QStringLiteral("Command18"), QStringLiteral("More info"), 840);
    caption(discount, QStringLiteral("Customer Discount Access Code required (1-4)"),
            {120, 1620, 5340, 540}, kSmall);
    perccode = box(discount, QStringLiteral("perccode"), {120, 2160, 1500, kHigh});

    QGroupBox* vouchers =
        frame(p, QStringLiteral("voucherframe"), QString(), {kColumnB, 5160, kColumn, 2520});
    const QString names[] = {QStringLiteral("Voucher 1"), QStringLiteral("Voucher 2"),
                             QStringLiteral("Voucher 3")};
    QPointer<QLineEdit>* boxes[] = {&v1, &v2, &v3};
    for (int i = 0; i < 3; ++i) {
        caption(vouchers, names[i], {120, 120 + i * kRow, 1500, kHigh});
        *boxes[i] =
            box(vouchers, QStringLiteral("v%1").arg(i + 1), {1680, 120 + i * kRow, 2400, kHigh});
    }
    Command15 = help(vouchers, QStringLiteral("Command15"), QStringLiteral("More Info"), 120);
}

void setupform::createShift(QWidget* p) {
    // The two modes across the page: their captions are long.
    QGroupBox* modes = frame(p, QStringLiteral("modeframe"), QString(), {0, 0, 11400, 1800});
    bcc =
        option(modes, QStringLiteral("bcc"),
               QStringLiteral("Open POS no waiters end of shift report"), {120, 240, 9600, kHigh});
    wcc = option(modes, QStringLiteral("wcc"),
                 QStringLiteral("Secure POS with waiters end of shift report"),
                 {120, 1020, 9600, kHigh});
    Command13 = button(modes, QStringLiteral("Command13"), QStringLiteral("More Info"),
                       {10020, 240, kHelpWide, kHigh}, kSmall);
    Command14 = button(modes, QStringLiteral("Command14"), QStringLiteral("More info"),
                       {10020, 1020, kHelpWide, kHigh}, kSmall);

    constexpr int below = 1860;
    QGroupBox* warning = frame(p, QStringLiteral("warningframe"),
                               QStringLiteral("Warning system is - "), {0, below, kColumn, 2640});
    QWidget* onOff = pair(warning, {120, 420, 3960, kHigh});
    Option7 = option(onOff, QStringLiteral("Option7"), QStringLiteral("ON"), {0, 0, 1800, kHigh});
    Option8[0] =
        option(onOff, QStringLiteral("Option8_0"), QStringLiteral("OFF"), {1920, 0, 1800, kHigh});
    caption(warning, QStringLiteral("Deviation from the average cost per head (%)"),
            {120, 1200, 5340, 480}, kSmall);
    Slider = slider(warning, QStringLiteral("Slider"), 0, 10, {120, 1740, 4080, kHigh});
    Slider->setPageStep(1);
    Label7 = named(new QLabel(warning), QStringLiteral("Label7"), {4320, 1740, 1140, kHigh});
    Label7->setAlignment(Qt::AlignCenter);

    QGroupBox* sales = frame(p, QStringLiteral("staffsalesframe"),
                             QStringLiteral("Staff  Performance (Sales Value) System"),
                             {0, below + 2700, kColumn, 1260});
    QWidget* salesPair = pair(sales, {120, 420, 3960, kHigh});
    Option11 =
        option(salesPair, QStringLiteral("Option11"), QStringLiteral("ON"), {0, 0, 1800, kHigh});
    Option12 = option(salesPair, QStringLiteral("Option12"), QStringLiteral("OFF"),
                      {1920, 0, 1800, kHigh});
    Command19 = help(sales, QStringLiteral("Command19"), QStringLiteral("More info"), 420);

    // The stock-control modes are one group: all items, drinks only, specials only, or off.
    Frame1[1] = frame(p, QStringLiteral("Frame1_1"),
                      QStringLiteral("Stock control System ( requires dedicated stocktaking)"),
                      {kColumnB, below, kColumn, 2820});
    Option9 =
        option(Frame1[1], QStringLiteral("Option9"), QStringLiteral("ON"), {120, 420, 1800, kHigh});
    Option10 = option(Frame1[1], QStringLiteral("Option10"), QStringLiteral("OFF"),
                      {2040, 420, 1800, kHigh});
    stockinfo = help(Frame1[1], QStringLiteral("stockinfo"), QStringLiteral("INFO"), 420);
    Option1 = option(Frame1[1], QStringLiteral("Option1"), QStringLiteral("Drinks only"),
                     {120, 1200, 2520, kHigh});
    Option2 = option(Frame1[1], QStringLiteral("Option2"), QStringLiteral("Specials Only"),
                     {2760, 1200, 2700, kHigh});
    Label28 = named(new QLabel(QStringLiteral("Specials Category"), Frame1[1]),
                    QStringLiteral("Label28"), {120, 1980, 1980, kHigh});
    spcombo = list(Frame1[1], QStringLiteral("spcombo"), {2160, 1980, 3300, kHigh});

    Frame1[6] =
        frame(p, QStringLiteral("Frame1_6"), QString(), {kColumnB, below + 2880, kColumn, 3780});
    QWidget* drawer = pair(Frame1[6], {120, 120, 3960, kHigh});
    cashlive =
        option(drawer, QStringLiteral("cashlive"), QStringLiteral("Open "), {0, 0, 1800, kHigh});
    cashsecure = option(drawer, QStringLiteral("cashsecure"), QStringLiteral("Secure"),
                        {1920, 0, 1800, kHigh});
    Command17 = help(Frame1[6], QStringLiteral("Command17"), QStringLiteral("More Info"), 120);
    caption(Frame1[6], QStringLiteral("Cash Drawer min. access Key (1,2,3,4)"),
            {120, 900, 3960, kHigh});
    liveaccess = box(Frame1[6], QStringLiteral("liveaccess"), {4200, 900, 1260, kHigh});
    caption(Frame1[6], QStringLiteral("Currently in Charge of Drawer (if in open mode)"),
            {120, 1680, 5340, 480}, kSmall);
    staffcharge = box(Frame1[6], QStringLiteral("staffcharge"), {120, 2160, 5340, kHigh});
    caption(Frame1[6], QStringLiteral("Cash Drawer Cash content"), {120, 2940, 3000, kHigh});
    cashtext = box(Frame1[6], QStringLiteral("cashtext"), {3180, 2940, 2280, kHigh});
}

void setupform::createData(QWidget* p) {
    // A folder's box across a frame, with its "Browse" and help buttons.
    const auto folder = [p](const char* frameName, const QString& title, int top,
                            const char* boxName, const char* browseName, const char* helpName,
                            const QString& helpText, QPointer<QPushButton>& browse,
                            QPointer<QPushButton>& helpButton) {
        QGroupBox* f = frame(p, QString::fromLatin1(frameName), title, {0, top, 11400, 1260});
        browse = button(f, QString::fromLatin1(browseName), QStringLiteral("Browse"),
                        {8040, 420, 1560, kHigh});
        helpButton =
            button(f, QString::fromLatin1(helpName), helpText, {9720, 420, 1560, kHigh}, kSmall);
        return box(f, QString::fromLatin1(boxName), {120, 420, 7800, kHigh});
    };
    btext = folder("backupframe", QStringLiteral("Backup Drive and Directory"), 0, "btext",
                   "browsbutt", "Command21", QStringLiteral("More Info"), browsbutt, Command21);
    severdir =
        folder("networkframe", QStringLiteral(" Location of Main Database on the Network"), 1320,
               "severdir", "Command11", "Command24", QStringLiteral("Info"), Command11, Command24);

    restorebutt = button(p, QStringLiteral("restorebutt"), QStringLiteral("Restore Data"),
                         {0, 2880, 3600, 960});
    Command10 =
        button(p, QStringLiteral("Command10"),
               QStringLiteral("Repair Database and Compact Database"), {3900, 2880, 3600, 960});
    unlockbutt = button(p, QStringLiteral("unlockbutt"), QStringLiteral("Unlock System"),
                        {7800, 2880, 3600, 960});
    Command5 = button(p, QStringLiteral("Command5"), QStringLiteral("Sold Business Reset Data"),
                      {0, 4080, 3600, 960});
}

void setupform::createLauncher(QWidget* w) {
    struct Entry {
        QPointer<QPushButton>* member;
        const char* name;
        const char* caption;
    };
    const Entry entries[] = {
        {&Command2[0], "Command2_0", "Menu Departments"},
        {&Command9, "Command9", "Menu Items"},
        {&emn, "emn", "Menus"},
        {&Command4, "Command4", "Taxes Setup"},
        {&invbutt[7], "invbutt_7", "Inventory of  Ingredients (Stock control)"},
        {&tabbutt, "tabbutt", " Table Names and Location"},
        {&staffbutt, "staffbutt", "Employee Details"},
        {&Command12, "Command12", "Printers /Cashdrawers"},
        {&headerbutt, "headerbutt", "Setup Bill Heading"},
        {&Command7, "Command7", "Setup Bill Footenote"},
        {&Command28, "Command28", "Credit/Debit Card Processing"},
        {&keyonoff, "keyonoff", "Show on screen Keyboard"},
    };
    int top = 960;
    for (const Entry& e : entries) {
        *e.member = button(w, QString::fromLatin1(e.name), QString::fromLatin1(e.caption),
                           {120, top, 3480, kHigh});
        top += 810;
    }
    Command3 = button(w, QStringLiteral("Command3"), QStringLiteral("Save and Exit"),
                      {120, 10680, 3480, kHigh}, 12);
    forms::setDesignFont(Command3, QStringLiteral("Arial"), 12, true);
}

void setupform::createPricingFrame(QWidget* w) {
    conframe = frame(w, QStringLiteral("conframe"), QStringLiteral("Configure Pricing"),
                     {4080, 1200, 10920, 8880});
    forms::setDesignFont(conframe, QStringLiteral("Arial"), 11, true);
    QGroupBox* pizza = frame(conframe, QStringLiteral("pizzaframe"),
                             QStringLiteral("Half Half Pizza Pricing"), {120, 420, 10680, 2160});
    halfsplit = option(pizza, QStringLiteral("halfsplit"),
                       QStringLiteral("Split each Pizza price in half"), {120, 420, 5100, kHigh});
    halfhigh = option(pizza, QStringLiteral("halfhigh"),
                      QStringLiteral("Use Price of highest price pizza selected"),
                      {5340, 420, 5220, kHigh});
    const QString pizzaCaptions[] = {QStringLiteral("Take out Surcharge"),
                                     QStringLiteral("Home Delivery Surcharge"),
                                     QStringLiteral("Dine In Surcharge")};
    QPointer<QLineEdit>* pizzaBoxes[] = {&pizzata, &pizzahd, &pizzadi};
    const char* pizzaNames[] = {"pizzata", "pizzahd", "pizzadi"};
    for (int i = 0; i < 3; ++i) {
        const int left = 120 + i * 3540;
        caption(pizza, pizzaCaptions[i], {left, 1260, 2040, kHigh}, kSmall);
        *pizzaBoxes[i] =
            box(pizza, QString::fromLatin1(pizzaNames[i]), {left + 2100, 1260, 1320, kHigh});
    }

    struct Surcharge {
        const char* caption;
        QPointer<QLineEdit>* amount;
        const char* name;
        QPointer<QRadioButton>* item;
        const char* itemName;
        QPointer<QRadioButton>* bill;
        const char* billName;
    };
    const Surcharge rows[] = {
        {"Take(Out)  Away Surcharge", &tasurcharge, "tasurcharge", &taitem[0], "taitem_0", &tabill,
         "tabill"},
        {"Home Delivery Surcharge", &hdsurcharge, "hdsurcharge", &hditem, "hditem", &hdbill,
         "hdbill"},
        {"Dine In Surcharge", &dinesurcharge, "dinesurcharge", &dineitem, "dineitem", &dinebill,
         "dinebill"},
        {"Saturday Surcharge", &satsurcharge, "satsurcharge", &satitem, "satitem", &satbill,
         "satbill"},
        {"Sunday Surcharge", &sunsurcharge, "sunsurcharge", &sunitem, "sunitem", &sunbill,
         "sunbill"},
    };
    for (int i = 0; i < 5; ++i) {
        const Surcharge& r = rows[i];
        const int top = 2760 + i * 900;
        caption(conframe, QString::fromLatin1(r.caption), {240, top, 3480, kHigh});
        curr[i] =
            named(new QLabel(conframe), QStringLiteral("curr_%1").arg(i), {3780, top, 600, kHigh});
        curr[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *r.amount = box(conframe, QString::fromLatin1(r.name), {4440, top, 1500, kHigh});
        QWidget* where = pair(conframe, {6180, top, 4560, kHigh});
        *r.item = option(where, QString::fromLatin1(r.itemName), QStringLiteral("On Item"),
                         {0, 0, 2220, kHigh});
        *r.bill = option(where, QString::fromLatin1(r.billName), QStringLiteral("On Bill"),
                         {2340, 0, 2220, kHigh});
    }
    okbutt = button(conframe, QStringLiteral("okbutt"), QStringLiteral("OK"),
                    {8880, 7380, 1860, 1080}, 12);
    panel(conframe);
    conframe->setVisible(false);
}

void setupform::createDenominations(QWidget* w) {
    dedoframe[1] = frame(w, QStringLiteral("dedoframe_1"), QStringLiteral("Denomination Setup"),
                         {6000, 960, 7080, 10200});
    forms::setDesignFont(dedoframe[1], QStringLiteral("Arial"), 11, true);
    QGroupBox* d = dedoframe[1];
    caption(d,
            QStringLiteral("Select the Notes or Coins you wish to see when collecting Cash or "
                           "when counting the Cash at the End of a Shif (Zread)"),
            {240, 420, 6600, 960}, kSmall);
    const char* values[] = {"0.01", "0.02", "0.05", "0.10", "0.20", "0.25", "0.50", "1",
                            "2",    "5",    "10",   "20",   "50",   "100",  "200",  "500"};
    // Notes down the left, "500" at the top; coins down the right, "0.50" at the top.
    for (int i = 0; i < 16; ++i) {
        const bool note = i >= 7;
        const int row = note ? 15 - i : 6 - i;
        const int left = note ? 240 : 3720;
        const int top = 1500 + row * kRow;
        fifbutt[i] = button(d, QStringLiteral("fifbutt_%1").arg(i), QString::fromLatin1(values[i]),
                            {left, top, 1800, kHigh}, 12);
        Check1[i] =
            check(d, QStringLiteral("Check1_%1").arg(i), QString(), {left + 1920, top, 840, kHigh});
    }
    Command30 =
        button(d, QStringLiteral("Command30"), QStringLiteral("OK"), {4800, 8700, 1920, 1080}, 12);
    panel(dedoframe[1]);
    dedoframe[1]->setVisible(false);
}

void setupform::createPincode(QWidget* w) {
    passframe = new QFrame(w);
    passframe->setObjectName(QStringLiteral("passframe"));
    forms::place(passframe, {0, 0, forms::kScreenTwipsWide, forms::kScreenTwipsHigh});
    passframe->setAutoFillBackground(true);
    auto* heading = named(new QLabel(QStringLiteral("Setup and Preferences"), passframe), QString(),
                          {5280, 600, 4800, kHigh}, 15);
    forms::setDesignFont(heading, QStringLiteral("Arial"), 15, true);
    heading->setAlignment(Qt::AlignCenter);
    passlabel = named(new QLabel(QStringLiteral("Enter your Pincode below"), passframe),
                      QStringLiteral("passlabel"), {5280, 1440, 4800, kHigh}, 14);
    passlabel->setAlignment(Qt::AlignCenter);
    passtext = box(passframe, QStringLiteral("passtext"), {5280, 2280, 4800, 840});
    forms::setDesignFont(passtext, QStringLiteral("Arial"), 16);
    passtext->setEchoMode(QLineEdit::Password);  // a pincode is never shown on screen
    for (int i = 0; i < 11; ++i) {
        const QString text = i < 9 ? QString::number(i + 1)
                                   : (i == 9 ? QStringLiteral("0") : QStringLiteral("CLEAR"));
        const int row = i / 3;
        const int column = i % 3;
        pinpad[i] = button(passframe, QStringLiteral("pinpad_%1").arg(i), text,
                           {5280 + column * 1680, 3360 + row * 1080, 1440, 960}, 16);
    }
    pinok = button(passframe, QStringLiteral("pinok"), QStringLiteral("OK"),
                   {8640, 6600, 1440, 960}, 16);
    pincancel = button(passframe, QStringLiteral("pincancel"), QStringLiteral("Cancel"),
                       {5280, 7800, 4800, 960}, 14);
    passframe->setVisible(false);
}

void setupform::showpage(int index) {
    for (int i = 0; i < 4; ++i) {
        page[i]->setVisible(i == index);
        pagebutt[i]->setChecked(i == index);
    }
}

bool setupform::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lunchstart && event->type() == QEvent::FocusOut) lunchstart_LostFocus();
    return forms::Form::eventFilter(watched, event);
}

}  // namespace tillora::preferences
