// The devices screen's controls on the design canvas: the printers and the copies of the tickets
// down the left with the cash drawer beneath them; the pole display, the paper cut, the notices
// and the buttons that lead on down the right.
#include "preferences/printsel.h"

#include "common/forms/build.h"
#include "preferences/screenrows.h"

namespace tillora::preferences {

namespace {

using forms::Kind;

// The default size of the captions here; kNotice, a point smaller, is for the longer notes.
constexpr double kText = 11;
constexpr double kNotice = 10;
// The printer rows at 960, 1800 and 2640 are 840 apart, so this height leaves 120 between them.
constexpr int kHigh = 720;
constexpr int kLeft = 240;       // the left column
constexpr int kLeftList = 3720;  // its lists
// The left column ends at 3720 + 3840 = 7560, which leaves a gap of 480 before the right one.
constexpr int kListWide = 3840;
constexpr int kRight = 8040;  // the right column
// 8040 + 7080 = 15120, the same right edge as the title's 240 + 14880.
constexpr int kRightWide = 7080;

using parts::buttonRow;
using parts::titleRow;

// A caption, wrapping onto more lines where it needs them.
constexpr forms::Control captionRow(const char* text, forms::Twips rect, double points = kText) {
    // Fixes the alignment to the left and the vertical centre. The parts:: prefix is needed, since
    // the plain name means this local function.
    return parts::captionRow(text, rect, forms::pt(points), Qt::AlignLeft | Qt::AlignVCenter);
}

// A list of the installed printers; a name typed in it is no new entry.
constexpr forms::Control printerRow(const char* name, forms::Twips rect, forms::Fill fill,
                                    unsigned flags = 0) {
    // Editable is combined with the caller's flags, so prselcombo, which passes Hidden, is both.
    // Being editable is also why these lists need the NoInsert policy set in createControls.
    return {.kind = Kind::Combo,
            .name = name,
            .rect = rect,
            .font = forms::pt(kText),
            .flags = forms::Editable | flags,
            .slot = fill};
}

constexpr forms::Control tickRow(const char* name, const char* text, forms::Twips rect,
                                 forms::Fill fill) {
    return {.kind = Kind::Check,
            .name = name,
            .rect = rect,
            .caption = text,
            .font = forms::bold(kText),
            .slot = fill};
}

// A list of the printer models, beside its caption in the right column.
constexpr forms::Control modelRow(const char* name, int top, forms::Fill fill) {
    // Unlike the printer lists, these are not marked Editable. The list ends at 11100 + 4020 =
    // 15120, the right edge of the column.
    return {.kind = Kind::Combo,
            .name = name,
            .rect = {11100, top, 4020, kHigh},
            .font = forms::pt(kText),
            .slot = fill};
}

// The copies of a ticket.
constexpr forms::Control copiesRow(const char* name, int top, forms::Fill fill) {
    // Fits between the "Copies" caption, which ends at 3720 + 1200 = 4920, and the "+" button at
    // 6120: the box runs from 4980 to 6060, with 60 free on either side.
    return parts::boxRow(name, {4980, top, 1080, kHigh}, fill, kText);
}

}  // namespace

printsel::printsel() : forms::Form(QStringLiteral("printsel")) {}

// The screen's controls, in the order they are made.
forms::Table printsel::controls() {
    using forms::slot;
    // Placement tells which buttons belong to which box: Command4 and Command5 stand beside
    // kitchencopies, Command6 and Command7 beside barcopies. prsellabel and prselcombo are made
    // hidden but keep their place between the drawer tick and the departments' row, so a control
    // moved there would collide with them once they are shown.
    static constexpr forms::Control kControls[] = {
        titleRow("DEFAULT PRINTER SETUP", {kLeft, 120, 14880, 600}, 18),

        // The printers and the copies of the tickets.
        captionRow("Print this computer's Bills to:", {kLeft, 960, 3360, kHigh}),
        printerRow("billnamelist", {kLeftList, 960, kListWide, kHigh},
                   slot<&printsel::billnamelist>),
        captionRow("Print all Reports to", {kLeft, 1800, 3360, kHigh}),
        printerRow("repnamelist", {kLeftList, 1800, kListWide, kHigh},
                   slot<&printsel::repnamelist>),
        captionRow("Set the Kitchen Default printer to:", {kLeft, 2640, 3360, kHigh}),
        printerRow("foodcombo", {kLeftList, 2640, kListWide, kHigh}, slot<&printsel::foodcombo>),
        captionRow("Copies", {kLeftList, 3420, 1200, kHigh}),
        copiesRow("kitchencopies", 3420, slot<&printsel::kitchencopies>),
        buttonRow("Command4", "+", {6120, 3420, 720, kHigh}, slot<&printsel::Command4>, 14),
        buttonRow("Command5", "-", {6840, 3420, 720, kHigh}, slot<&printsel::Command5>, 14),
        captionRow("Set the Bar default printer to:", {kLeft, 4320, 3360, kHigh}),
        printerRow("drinkcombo", {kLeftList, 4320, kListWide, kHigh}, slot<&printsel::drinkcombo>),
        captionRow("Copies", {kLeftList, 5100, 1200, kHigh}),
        copiesRow("barcopies", 5100, slot<&printsel::barcopies>),
        buttonRow("Command6", "+", {6120, 5100, 720, kHigh}, slot<&printsel::Command6>, 14),
        buttonRow("Command7", "-", {6840, 5100, 720, kHigh}, slot<&printsel::Command7>, 14),

        // The cash drawer, and the departments' printers.
        captionRow("Select the Printer where the Cashdrawer is attchached to",
                   {kLeft, 6000, 3360, 960}),
        printerRow("drawselcombo", {kLeftList, 6120, kListWide, kHigh},
                   slot<&printsel::drawselcombo>),
        tickRow("drawer", "Cashdrawer attached to Billprinter", {kLeft, 7080, 7320, kHigh},
                slot<&printsel::drawer>),
        {.kind = Kind::Label,
         .rect = {kLeft, 7920, 3360, 1200},
         .caption = "To allow for the correct cash drawer opening codes, select the Make and "
                    "Model of your printer",
         .font = forms::pt(kNotice),
         .flags = forms::Wrap | forms::Hidden,
         .align = Qt::AlignLeft | Qt::AlignVCenter,
         .slot = slot<&printsel::prsellabel>},
        printerRow("prselcombo", {kLeftList, 8160, kListWide, kHigh}, slot<&printsel::prselcombo>,
                   forms::Hidden),
        captionRow("Assigning Printers to each Menu Department", {kLeft, 9360, 3360, 960}),
        buttonRow("Command2", "Click here to continue", {kLeftList, 9360, kListWide, 960},
                  slot<&printsel::Command2>),
        captionRow("You must assign a printer to each Menu Department (ie. Mains,Dessert, "
                   "Softdrink etc) .All Items within their Departments will be printed to the "
                   "assigned Department Printer",
                   {kLeft, 10380, 7320, 960}, kNotice),

        // The pole display and the paper cut, and the buttons that lead on.
        captionRow("Customer Display (must ESC/POS compatible)", {kRight, 960, kRightWide, kHigh}),
        printerRow("polecombo", {kRight, 1740, 3960, kHigh}, slot<&printsel::polecombo>),
        buttonRow("polbutt", "No Display Pole", {12120, 1740, 3000, kHigh},
                  slot<&printsel::polbutt>),
        captionRow("Please ensure your Customer Display is ESC/POS compatible.Install your "
                   "customer display under Windows in printers and faxes. Only then, will it be "
                   "available for selection on this Screen.",
                   {kRight, 2580, kRightWide, 960}, kNotice),
        captionRow("Partial Cut at end of Bill printing", {kRight, 3720, 4680, kHigh}),
        tickRow("partcut", "YES", {12840, 3720, 2280, kHigh}, slot<&printsel::partcut>),
        captionRow("Full Cut at the end of Bill printing", {kRight, 4560, 4680, kHigh}),
        tickRow("fullcut", "YES", {12840, 4560, 2280, kHigh}, slot<&printsel::fullcut>),
        captionRow("For parital or fullcut to work, a printer must be ESC/POS compatible and "
                   "installed as generic Text only Printer.",
                   {kRight, 5400, kRightWide, 960}, kNotice),
        buttonRow("Command8", "Printer installation Info", {kRight, 6720, 3420, 960},
                  slot<&printsel::Command8>),
        buttonRow("Command3", "Install  Epson Drivers", {11700, 6720, 3420, 960},
                  slot<&printsel::Command3>),
        // The receipt printers' models, for the letters they print in.
        captionRow("Model of the Kitchen printer", {kRight, 7800, 3000, kHigh}),
        modelRow("foodmodel", 7800, slot<&printsel::foodmodel>),
        captionRow("Model of the Bar printer", {kRight, 8640, 3000, kHigh}),
        modelRow("drinkmodel", 8640, slot<&printsel::drinkmodel>),
        buttonRow("Command1", "Save and Exit", {kRight, 9600, kRightWide, 1320},
                  slot<&printsel::Command1>, 16),
    };
    return kControls;
}

void printsel::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("KEL-PRINTER SELECTION FORM"));
    // Has to come before the rest of this method, which reaches the controls through the members
    // that the table's slots fill.
    forms::build(w, controls(), *this);
    // By default an editable QComboBox adds the typed text as a new entry when Enter is pressed;
    // NoInsert keeps the list to the entries it was filled with.
    for (QComboBox* list : printerlists()) list->setInsertPolicy(QComboBox::NoInsert);
    // Built editable like the printer lists, so it needs the same policy.
    prselcombo->setInsertPolicy(QComboBox::NoInsert);

    // textChanged is sent for setText as well as for typing. A handler that corrects its own box
    // is therefore run again, and has to arrive at a text it leaves alone; setting the same text
    // again sends nothing.
    connect(kitchencopies, &QLineEdit::textChanged, this, &printsel::kitchencopies_Change);
    connect(barcopies, &QLineEdit::textChanged, this, &printsel::barcopies_Change);
    connect(Command4, &QPushButton::clicked, this, &printsel::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &printsel::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &printsel::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &printsel::Command7_Click);
    // The boxes' handlers run whenever their value changes, by a touch or from code.
    connect(drawer, &QCheckBox::toggled, this, &printsel::drawer_Click);
    // toggled is sent when the state changes, so setChecked with the state a box already has runs
    // no handler. If one cut's handler clears the other box, that box's handler runs too, nested
    // inside the first.
    connect(partcut, &QCheckBox::toggled, this, &printsel::partcut_Click);
    connect(fullcut, &QCheckBox::toggled, this, &printsel::fullcut_Click);
    connect(polbutt, &QPushButton::clicked, this, &printsel::polbutt_Click);
    // One handler serves all these lists; the lambda carries the list so that printerchosen can
    // tell which one changed. The index is -1 when a list is left with no current entry. The
    // signal is also sent for changes made from code: the first entries added to an empty list
    // make one current, which is why fillList blocks signals while it fills.
    for (QComboBox* list : printerlists())
        connect(list, &QComboBox::currentIndexChanged, this,
                [this, list](int index) { printerchosen(list, index); });
    // The numbers do not follow the screen: Command1 is "Save and Exit", Command2 leads on to the
    // departments, Command8 is the installation info and Command3 the drivers.
    connect(Command1, &QPushButton::clicked, this, &printsel::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &printsel::Command2_Click);
    connect(Command8, &QPushButton::clicked, this, &printsel::Command8_Click);
    connect(Command3, &QPushButton::clicked, this, &printsel::Command3_Click);
}

// --- the help

printerhelp::printerhelp() : forms::Form(QStringLiteral("printerhelp")) {}

namespace {

// A paragraph of advice, one under the other.
constexpr forms::Control adviceRow(int paragraph, const char* text) {
    // Paragraphs are 1200 apart and 1080 high, which leaves 120 between them. The last, number 6,
    // runs from 1200 + 6 * 1200 = 8400 to 9480, above the button at 9960; a number 7 would run
    // from 9600 to 10680 and cover it.
    return captionRow(text, {960, 1200 + paragraph * 1200, 13440, 1080}, 12);
}

}  // namespace

forms::Table printerhelp::controls() {
    // The title and the advice rows name no slot, since nothing needs to reach them once they are
    // built; the closing button is the one control kept in a member.
    static constexpr forms::Control kControls[] = {
        titleRow("Printer Setup Help  Form", {240, 120, 14880, 720}, 20),
        adviceRow(0,
                  "Kitchen and bar tickets: install each receipt printer as a print queue with "
                  "its maker's driver, and give it a name you will recognise on the printer "
                  "lists."),
        adviceRow(1,
                  "Bills: install the bill printer a second time as a raw (generic text only) "
                  "queue. The paper cut and the cash drawer work only through such a queue, and "
                  "the printer must be ESC/POS compatible."),
        adviceRow(2,
                  "Sharing: a printer cabled to another computer is shared from that computer's "
                  "print system and installed here as a queue of that computer."),
        adviceRow(3,
                  "Paper: set a generic printer's paper source to the roll, not to a tray, and "
                  "its paper size to the width of the roll."),
        adviceRow(4,
                  "Cabling: a parallel or a USB cable, or a serial cable set to hardware flow "
                  "control (RTS/CTS) at the speed the printer is set to."),
        adviceRow(5, "Reports: an A4 printer with its maker's driver."),
        adviceRow(6,
                  "Cash drawer: cable the drawer to the bill printer, tick \"Cashdrawer attached "
                  "to Billprinter\" and choose the make and model of that printer, so that the "
                  "drawer is opened with the codes of that model."),
        buttonRow("Command1", "CLOSE", {5640, 9960, 4080, 1080},
                  forms::slot<&printerhelp::Command1>, 16),
    };
    return kControls;
}

void printerhelp::createControls(QWidget* w) {
    // Sets Command1, which the next line connects.
    forms::build(w, controls(), *this);
    // Closing unloads the help and shows no other screen in its place. With the form as the
    // connection's context, the lambda can not run after the form is gone.
    connect(Command1, &QPushButton::clicked, this, [this] { unload(); });
}

}  // namespace tillora::preferences
