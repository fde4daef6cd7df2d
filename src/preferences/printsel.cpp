// The devices screen's controls on the design canvas: the printers and the copies of the tickets
// down the left with the cash drawer beneath them; the pole display, the paper cut, the notices
// and the buttons that lead on down the right.
#include "preferences/printsel.h"

#include "common/forms/canvas.h"
#include "preferences/screenparts.h"

namespace tillora::preferences {

namespace {

constexpr double kText = 11;
constexpr double kNotice = 10;
constexpr int kHigh = 720;
constexpr int kLeft = 240;       // the left column
constexpr int kLeftList = 3720;  // its lists
constexpr int kListWide = 3840;
constexpr int kRight = 8040;  // the right column
constexpr int kRightWide = 7080;

QComboBox* printerlist(QWidget* parent, const char* name, forms::Twips rect) {
    auto* list = parts::named(new QComboBox(parent), name, rect, kText);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}

QLabel* caption(QWidget* parent, const QString& text, forms::Twips rect, double points = kText) {
    QLabel* l = parts::caption(parent, text, rect, points);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QPushButton* step(QWidget* parent, const char* name, const QString& text, forms::Twips rect) {
    return parts::button(parent, name, text, rect, 14);
}

}  // namespace

printsel::printsel() : forms::Form(QStringLiteral("printsel")) {}

void printsel::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("KEL-PRINTER SELECTION FORM"));
    auto* title = parts::caption(w, QStringLiteral("DEFAULT PRINTER SETUP"),
                                 {kLeft, 120, 14880, 600}, 18, true);
    title->setAlignment(Qt::AlignCenter);
    createPrinters(w);
    createDrawer(w);
    createPoleAndCut(w);

    connect(kitchencopies, &QLineEdit::textChanged, this, &printsel::kitchencopies_Change);
    connect(barcopies, &QLineEdit::textChanged, this, &printsel::barcopies_Change);
    connect(Command4, &QPushButton::clicked, this, &printsel::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &printsel::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &printsel::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &printsel::Command7_Click);
    // The boxes' handlers run whenever their value changes, by a touch or from code.
    connect(drawer, &QCheckBox::toggled, this, &printsel::drawer_Click);
    connect(partcut, &QCheckBox::toggled, this, &printsel::partcut_Click);
    connect(fullcut, &QCheckBox::toggled, this, &printsel::fullcut_Click);
    connect(polbutt, &QPushButton::clicked, this, &printsel::polbutt_Click);
    for (QComboBox* list : printerlists())
        connect(list, &QComboBox::currentIndexChanged, this,
                [this, list](int index) { printerchosen(list, index); });
    connect(Command1, &QPushButton::clicked, this, &printsel::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &printsel::Command2_Click);
    connect(Command8, &QPushButton::clicked, this, &printsel::Command8_Click);
    connect(Command3, &QPushButton::clicked, this, &printsel::Command3_Click);
}

void printsel::createPrinters(QWidget* w) {
    caption(w, QStringLiteral("Print this computer's Bills to:"), {kLeft, 960, 3360, kHigh});
    billnamelist = printerlist(w, "billnamelist", {kLeftList, 960, kListWide, kHigh});
    caption(w, QStringLiteral("Print all Reports to"), {kLeft, 1800, 3360, kHigh});
    repnamelist = printerlist(w, "repnamelist", {kLeftList, 1800, kListWide, kHigh});

    const auto copies = [w](int top, const char* box, const char* more, const char* less,
                            QPointer<QLineEdit>& count, QPointer<QPushButton>& up,
                            QPointer<QPushButton>& down) {
        caption(w, QStringLiteral("Copies"), {kLeftList, top, 1200, kHigh});
        count = parts::box(w, box, {4980, top, 1080, kHigh}, kText);
        up = step(w, more, QStringLiteral("+"), {6120, top, 720, kHigh});
        down = step(w, less, QStringLiteral("-"), {6840, top, 720, kHigh});
    };
    caption(w, QStringLiteral("Set the Kitchen Default printer to:"), {kLeft, 2640, 3360, kHigh});
    foodcombo = printerlist(w, "foodcombo", {kLeftList, 2640, kListWide, kHigh});
    copies(3420, "kitchencopies", "Command4", "Command5", kitchencopies, Command4, Command5);
    caption(w, QStringLiteral("Set the Bar default printer to:"), {kLeft, 4320, 3360, kHigh});
    drinkcombo = printerlist(w, "drinkcombo", {kLeftList, 4320, kListWide, kHigh});
    copies(5100, "barcopies", "Command6", "Command7", barcopies, Command6, Command7);
}

void printsel::createDrawer(QWidget* w) {
    caption(w, QStringLiteral("Select the Printer where the Cashdrawer is attchached to"),
            {kLeft, 6000, 3360, 960});
    drawselcombo = printerlist(w, "drawselcombo", {kLeftList, 6120, kListWide, kHigh});
    drawer = parts::named(new QCheckBox(QStringLiteral("Cashdrawer attached to Billprinter"), w),
                          "drawer", {kLeft, 7080, 7320, kHigh}, kText, true);
    prsellabel =
        caption(w,
                QStringLiteral("To allow for the correct cash drawer opening codes, select "
                               "the Make and Model of your printer"),
                {kLeft, 7920, 3360, 1200}, kNotice);
    prselcombo = printerlist(w, "prselcombo", {kLeftList, 8160, kListWide, kHigh});
    prsellabel->setVisible(false);
    prselcombo->setVisible(false);

    caption(w, QStringLiteral("Assigning Printers to each Menu Department"),
            {kLeft, 9360, 3360, 960});
    Command2 = parts::button(w, "Command2", QStringLiteral("Click here to continue"),
                             {kLeftList, 9360, kListWide, 960});
    caption(w,
            QStringLiteral("You must assign a printer to each Menu Department (ie. Mains,Dessert, "
                           "Softdrink etc) .All Items within their Departments will be printed to "
                           "the assigned Department Printer"),
            {kLeft, 10380, 7320, 960}, kNotice);
}

void printsel::createPoleAndCut(QWidget* w) {
    caption(w, QStringLiteral("Customer Display (must ESC/POS compatible)"),
            {kRight, 960, kRightWide, kHigh});
    polecombo = printerlist(w, "polecombo", {kRight, 1740, 3960, kHigh});
    polbutt =
        parts::button(w, "polbutt", QStringLiteral("No Display Pole"), {12120, 1740, 3000, kHigh});
    caption(w,
            QStringLiteral("Please ensure your Customer Display is ESC/POS compatible.Install your "
                           "customer display under Windows in printers and faxes. Only then, will "
                           "it be available for selection on this Screen."),
            {kRight, 2580, kRightWide, 960}, kNotice);

    caption(w, QStringLiteral("Partial Cut at end of Bill printing"), {kRight, 3720, 4680, kHigh});
    partcut = parts::named(new QCheckBox(QStringLiteral("YES"), w), "partcut",
                           {12840, 3720, 2280, kHigh}, kText, true);
    caption(w, QStringLiteral("Full Cut at the end of Bill printing"), {kRight, 4560, 4680, kHigh});
    fullcut = parts::named(new QCheckBox(QStringLiteral("YES"), w), "fullcut",
                           {12840, 4560, 2280, kHigh}, kText, true);
    caption(w,
            QStringLiteral("For parital or fullcut to work, a printer must be ESC/POS compatible "
                           "and installed as generic Text only Printer."),
            {kRight, 5400, kRightWide, 960}, kNotice);

    Command8 = parts::button(w, "Command8", QStringLiteral("Printer installation Info"),
                             {kRight, 6720, 3420, 960});
    Command3 = parts::button(w, "Command3", QStringLiteral("Install  Epson Drivers"),
                             {11700, 6720, 3420, 960});
    Command1 = parts::button(w, "Command1", QStringLiteral("Save and Exit"),
                             {kRight, 9600, kRightWide, 1320}, 16);
}

// --- the help

printerhelp::printerhelp() : forms::Form(QStringLiteral("printerhelp")) {}

void printerhelp::createControls(QWidget* w) {
    auto* title = parts::caption(w, QStringLiteral("Printer Setup Help  Form"),
                                 {240, 120, 14880, 720}, 20, true);
    title->setAlignment(Qt::AlignCenter);
    const QString advice[] = {
        QStringLiteral("Kitchen and bar tickets: install each receipt printer as a print queue "
                       "with its maker's driver, and give it a name you will recognise on the "
                       "printer lists."),
        QStringLiteral("Bills: install the bill printer a second time as a raw (generic text "
                       "only) queue. The paper cut and the cash drawer work only through such a "
                       "queue, and the printer must be ESC/POS compatible."),
        QStringLiteral("Sharing: a printer cabled to another computer is shared from that "
                       "computer's print system and installed here as a queue of that computer."),
        QStringLiteral("Paper: set a generic printer's paper source to the roll, not to a tray, "
                       "and its paper size to the width of the roll."),
        QStringLiteral("Cabling: a parallel or a USB cable, or a serial cable set to hardware "
                       "flow control (RTS/CTS) at the speed the printer is set to."),
        QStringLiteral("Reports: an A4 printer with its maker's driver."),
        QStringLiteral("Cash drawer: cable the drawer to the bill printer, tick \"Cashdrawer "
                       "attached to Billprinter\" and choose the make and model of that printer, "
                       "so that the drawer is opened with the codes of that model."),
    };
    int top = 1200;
    for (const QString& text : advice) {
        caption(w, text, {960, top, 13440, 1080}, 12);
        top += 1200;
    }
    Command1 = parts::button(w, "Command1", QStringLiteral("CLOSE"), {5640, 9960, 4080, 1080}, 16);
    connect(Command1, &QPushButton::clicked, this, [this] { unload(); });
}

}  // namespace tillora::preferences
