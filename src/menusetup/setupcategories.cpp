/*
 * Runs the screen on which the departments of menus A, B and C are laid out on a grid of buttons
 * and edited. Choosing a menu fills the grid from the shared database and keeps what is stored of
 * each button's look in butlook. Clicking a button opens the detail frame, either blank for a free
 * position or filled from the stored department, with its printers read through the local
 * database. Command8 previews the look while it is edited. The local database is opened on loading
 * and must be open before the grid is filled.
 */
#include "menusetup/setupcategories.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFocusEvent>
#include <QIcon>

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/forms/build.h"
#include "common/forms/canvas.h"
#include "common/forms/controls.h"
#include "menusetup/backtosetup.h"
#include "menusetup/editmenues.h"
#include "menusetup/rules/menunames.h"
#include "menusetup/screenparts.h"
#include "menusetup/setuprows.h"

namespace tillora::menusetup {

namespace {

// The department buttons: three columns, seven rows, the menu buttons between the third row
// and the fourth; positions run left to right, top to bottom.
constexpr std::array<int, 3> kColumns = {120, 1560, 3000};
// The jump after the third row leaves room for the menu buttons: that row ends at 2640 + 975 =
// 3615, the menu buttons reach from 3840 to 4575, and the fourth row starts at 4800. Changing a
// height or a top means checking these gaps again.
constexpr std::array<int, 7> kRowTops = {720, 1680, 2640, 4800, 5760, 6720, 7680};
constexpr int kButtonWide = 1455;
constexpr int kButtonHigh = 975;
constexpr int kMenuTop = 3840;
constexpr int kMenuHigh = 735;

constexpr forms::Twips menuAt(int m) {
    return {kColumns[std::size_t(m)], kMenuTop, kButtonWide, kMenuHigh};
}
// Takes positions 0 to 20, the 21 places of the grid. Position 10 gives column 10 % 3 = 1 and row
// 10 / 3 = 3, so its corner is at 1560, 4800.
constexpr forms::Twips departmentAt(int p) {
    return {kColumns[std::size_t(p % 3)], kRowTops[std::size_t(p / 3)], kButtonWide, kButtonHigh};
}

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

const QString kPictureFilter = QStringLiteral("Picture format (*.bmp, *.gif)|*.bmp;*.gif|");

// Hands out a reference to one string that lives as long as the program, so what setDriversAddress
// assigns is what later readers get. It is made on first use, which avoids depending on the order
// in which globals are set up.
QString& driversPage() {
    static QString address = QStringLiteral("https://tillora.example/drivers");
    return address;
}

// Selects the entry equal to `name`, compared exactly; no such entry keeps the selection.
void selectEntry(QComboBox* box, const QString& name) {
    const int at = box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at >= 0) box->setCurrentIndex(at);
}

}  // namespace

QString driversAddress() {
    return driversPage();
}

// The information box puts its text together at each click, so a new address shows the next time
// it is opened.
void setDriversAddress(const QString& address) {
    driversPage() = address;
}

setupcategories::setupcategories() : forms::Form(QStringLiteral("setupcategories")) {}

// The screen's controls, in the order they are made.
forms::Table setupcategories::controls() {
    using forms::bold;
    using forms::Kind;
    using forms::pt;
    using forms::slot;
    using parts::boxRow;
    using parts::buttonRow;
    using parts::labelRow;
    using parts::listRow;
    using parts::textRow;
    // Rows name their parent by this text, so it has to match the name in the frame's own row,
    // which comes ahead of the rows placed inside it.
    constexpr const char* kFrame = "detailframe";
    constexpr std::array kButtons = {
        textRow("MENU DEPARTMENT SETUP", {240, 120, 9960, 600}, nullptr, bold(16),
                slot<&setupcategories::Label7>),
        forms::Control{.kind = Kind::Label,
                       .name = "menu",
                       .rect = {10440, 120, 4575, 600},
                       .font = bold(13),
                       .flags = forms::Wrap,
                       .align = Qt::AlignCenter,
                       .slot = slot<&setupcategories::menu>},
        forms::Control{.kind = Kind::Frame,
                       .name = "buttframe",
                       .rect = {10440, 720, 4575, 8775},
                       .slot = slot<&setupcategories::buttframe>},
        parts::menuButtonsRow(Kind::PlainButton, "Command3", "buttframe",
                              slot<&setupcategories::Command3>, menuAt, forms::Exact),
        parts::departmentButtonsRow(" ", "buttframe", slot<&setupcategories::catbutt>, departmentAt,
                                    forms::Exact),
        labelRow("To enable Half/Half  Pizza use the beginning Letters  pizza... in any "
                 "Department you wish to use for pizzas",
                 {10440, 9540, 4575, 720}, nullptr, pt(9)),
    };
    // The department's fields on the left.
    constexpr std::array kFields = {
        forms::Control{.kind = Kind::Frame,
                       .name = kFrame,
                       .rect = {240, 720, 9960, 9240},
                       .flags = forms::Boxed | forms::Hidden,
                       .slot = slot<&setupcategories::detailframe>},
        labelRow("Menu (A,B,C)", {120, 120, 2400, 600}, kFrame, bold(11)),
        // The menu is the one chosen with the menu buttons.
        parts::controlRow(Kind::Box, "menutext", "", {2640, 120, 960, 600}, kFrame,
                          slot<&setupcategories::menutext>, bold(12), forms::ReadOnly),
        parts::keptRow("id", kFrame, slot<&setupcategories::id>, Kind::Label),
        labelRow("Enter the Department Name", {120, 840, 5160, 360}, kFrame, bold(11)),
        boxRow("cname", {120, 1200, 5160, 600}, kFrame, slot<&setupcategories::cname>, 12),
        labelRow("You must select the correct item group which will reside whithin this "
                 "Department/Category. It is vital or reporting and taxreasons",
                 {120, 1920, 5160, 780}, kFrame, pt(9)),
    };
    // The item groups' legends, one under the other, above their box.
    constexpr auto kLegends = parts::repeated<int(kItemGroups.size())>([]<int g>() {
        // Legends are 300 high and stacked without gaps: legend 2 starts at 2760 + 2 * 300 = 3360.
        // Five of them end at 4260, just above the group box at 4320; a sixth would run into it.
        return std::array{labelRow(kItemGroups[std::size_t(g)].legend,
                                   {120, 2760 + g * 300, 5160, 300}, kFrame, pt(9))};
    });
    // The button prinerbutt lies over the same area as the second printer's label, list and
    // switch-off button, from 7200 to 8400. The two sets are therefore shown in turn by
    // coverSecondPrinter and not together.
    constexpr std::array kPrinters = {
        listRow("mcombo", {120, 4320, 5160, 720}, kFrame, slot<&setupcategories::mcombo>, 12),
        textRow("Select the printer 1  where orders from this Department will be printed to",
                {120, 5160, 5160, 480}, kFrame, pt(9), forms::slotAt<&setupcategories::Label4, 0>),
        listRow("printercombo_0", {120, 5640, 5160, 720}, kFrame,
                forms::slotAt<&setupcategories::printercombo, 0>, 12),
        labelRow("Fontsize(if Window printer driver in use)", {120, 6480, 3600, 600}, kFrame,
                 pt(9)),
        // A ticket size is always on offer: the size readers take when none is stored.
        boxRow("prfont", {3840, 6480, 1440, 600}, kFrame, slot<&setupcategories::prfont>, 12, 0,
               "12"),
        textRow("Select second printer for Dual printing", {120, 7200, 5160, 480}, kFrame, pt(9),
                forms::slotAt<&setupcategories::Label4, 1>),
        listRow("printercombo_1", {120, 7680, 3000, 720}, kFrame,
                forms::slotAt<&setupcategories::printercombo, 1>, 12),
        buttonRow("Command13", "Switch off Second printer", {3240, 7680, 2040, 720}, kFrame,
                  slot<&setupcategories::Command13>, 9),
        buttonRow("prinerbutt", "Second Printer", {120, 7200, 5160, 1200}, kFrame,
                  slot<&setupcategories::prinerbutt>, 11),
        forms::Control{.kind = Kind::Label,
                       .name = "Label6",
                       .rect = {120, 8520, 5160, 600},
                       .caption = "The Selected PRINTER is not available on this Computer, "
                                  "please select another printer",
                       .font = pt(9),
                       .flags = forms::Wrap | forms::Hidden,
                       .parent = kFrame,
                       .slot = slot<&setupcategories::Label6>},
    };
    // The button's look and the record buttons on the right.
    constexpr std::array kLook = {
        forms::Control{.kind = Kind::PlainButton,
                       .name = "Command8",
                       .rect = {5520 + (4320 - kButtonWide) / 2, 120, kButtonWide, kButtonHigh},
                       .font = pt(10),
                       .flags = forms::Exact,
                       .back = parts::kWhite,
                       .parent = kFrame,
                       .slot = slot<&setupcategories::Command8>},
        textRow("Actual Size", {5520, 1140, 4320, 360}, kFrame, pt(9), nullptr, Qt::AlignCenter),
        buttonRow("Command9", "Select your Background colour", {5520, 1620, 4320, 720}, kFrame,
                  slot<&setupcategories::Command9>),
        buttonRow("Command10", "Select your Image", {5520, 2460, 4320, 720}, kFrame,
                  slot<&setupcategories::Command10>),
        buttonRow("Command12", "Remove Image", {5520, 3300, 4320, 720}, kFrame,
                  slot<&setupcategories::Command12>),
        buttonRow("Command11", "Select your Font", {5520, 4140, 4320, 720}, kFrame,
                  slot<&setupcategories::Command11>),
        forms::Control{.kind = Kind::Label,
                       .name = "Label5",
                       .rect = {5520, 4980, 3000, 600},
                       .caption = "Select the required Font size when orders are printed",
                       .font = pt(9),
                       .flags = forms::Wrap | forms::Hidden,
                       .parent = kFrame},
        parts::controlRow(Kind::Box, "fsize", "12", {8640, 4980, 1200, 600}, kFrame,
                          slot<&setupcategories::fsize>, {}, forms::Hidden),
        buttonRow("savebutt", "Record Department", {5520, 5640, 2100, 840}, kFrame,
                  slot<&setupcategories::savebutt>, 11),
        buttonRow("editbutt", "Update Department ", {7740, 5640, 2100, 840}, kFrame,
                  slot<&setupcategories::editbutt>, 11),
        buttonRow("edbutt", "Edit this Entry", {5520, 6600, 2100, 840}, kFrame,
                  slot<&setupcategories::edbutt>, 11),
        buttonRow("delbutt", "Delete Debartment", {7740, 6600, 2100, 840}, kFrame,
                  slot<&setupcategories::delbutt>, 11),
        buttonRow("Command2", "HIDE", {5520, 7560, 4320, 840}, kFrame,
                  slot<&setupcategories::Command2>, 12),
    };
    // Along the bottom; the chosen position and caption out of sight.
    constexpr std::array kBottom = {
        buttonRow("Command6", "Set all Meals to Meal Default  Printer", {240, 10320, 2400, 1080},
                  nullptr, slot<&setupcategories::Command6>),
        buttonRow("Command5", "Set all Drinks to Drinks Default Printer", {2760, 10320, 2400, 1080},
                  nullptr, slot<&setupcategories::Command5>),
        buttonRow("Command4", "REFRESH", {5280, 10320, 2400, 1080}, nullptr,
                  slot<&setupcategories::Command4>, 12),
        buttonRow("Command7", "Edit Menu Names", {7800, 10320, 2400, 1080}, nullptr,
                  slot<&setupcategories::Command7>),
        buttonRow("moreinfo", "Information", {10320, 10320, 2400, 1080}, nullptr,
                  slot<&setupcategories::moreinfo>),
        buttonRow("Command1", "EXIT", {12840, 10320, 2280, 1080}, nullptr,
                  slot<&setupcategories::Command1>, 14),
        parts::keptRow("tempnum", nullptr, slot<&setupcategories::tempnum>),
        parts::keptRow("tempstr", nullptr, slot<&setupcategories::tempstr>),
    };
    // Static storage keeps the joined rows alive after the function returns. The order of the
    // parts here is the order in which the controls are made.
    static constexpr auto kControls =
        parts::join(kButtons, kFields, kLegends, kPrinters, kLook, kBottom);
    return kControls;
}

// Building comes first because it fills the control pointers that everything below uses. The boxes
// get their starting contents before most of the signals are connected, so that filling them does
// not run the handlers.
void setupcategories::createControls(QWidget* w) {
    forms::build(w, controls(), *this);
    for (int m = 0; m < 3; ++m)
        connect(Command3[m], &QPushButton::clicked, this, [this, m] { Command3_Click(m); });
    for (int p = 0; p < kDepartmentButtons; ++p) {
        // The buttons have no signal for losing focus, so the form watches their events and passes
        // the loss on to catbutt_LostFocus.
        catbutt[p]->installEventFilter(this);
        connect(catbutt[p], &QPushButton::clicked, this, [this, p] { catbutt_Click(p); });
    }
    // The typed text and the lists are written as large as the boxes themselves.
    for (QComboBox* box : {mcombo.data(), printercombo[0].data(), printercombo[1].data()}) {
        // Without this, pressing Enter in an editable box would add the typed text to its list,
        // and a mistyped printer would then look like an installed one.
        box->setInsertPolicy(QComboBox::NoInsert);
        forms::setDesignFont(box->lineEdit(), forms::pt(12));
        forms::setDesignFont(box->view(), forms::pt(12));
    }
    for (const ItemGroup& g : kItemGroups) mcombo->addItem(QString::fromLatin1(g.text));
    // Qt chooses the first entry added to an empty box. Clearing the choice lets the prompt stand
    // there instead of a group nobody picked.
    mcombo->setCurrentIndex(-1);
    mcombo->setEditText(QString::fromLatin1(kGroupPrompt));
    for (QComboBox* box : printercombo) {
        box->lineEdit()->setPlaceholderText(QStringLiteral("Select a Printer"));
        connect(box, &QComboBox::currentTextChanged, this, &setupcategories::showprinternotice);
    }
    // The screen starts with the second printer put away; this also sets the printer notice for
    // the first time.
    coverSecondPrinter(true);

    connect(mcombo, &QComboBox::editTextChanged, this, &setupcategories::mcombo_Change);
    // Picking the entry whose text is already shown changes no text, so the pick itself is
    // connected as well.
    connect(mcombo, &QComboBox::activated, this, &setupcategories::mcombo_Change);
    connect(cname, &QLineEdit::textChanged, this, &setupcategories::cname_Change);
    connect(Command9, &QPushButton::clicked, this, &setupcategories::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &setupcategories::Command10_Click);
    connect(Command11, &QPushButton::clicked, this, &setupcategories::Command11_Click);
    connect(Command12, &QPushButton::clicked, this, &setupcategories::Command12_Click);
    connect(prinerbutt, &QPushButton::clicked, this, &setupcategories::prinerbutt_Click);
    connect(Command13, &QPushButton::clicked, this, &setupcategories::Command13_Click);
    connect(Command2, &QPushButton::clicked, this, &setupcategories::Command2_Click);
    connect(savebutt, &QPushButton::clicked, this, &setupcategories::savebutt_Click);
    connect(edbutt, &QPushButton::clicked, this, &setupcategories::edbutt_Click);
    connect(editbutt, &QPushButton::clicked, this, &setupcategories::editbutt_Click);
    connect(delbutt, &QPushButton::clicked, this, &setupcategories::delbutt_Click);
    connect(Command6, &QPushButton::clicked, this, &setupcategories::Command6_Click);
    connect(Command5, &QPushButton::clicked, this, &setupcategories::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &setupcategories::Command4_Click);
    connect(Command7, &QPushButton::clicked, this, &setupcategories::Command7_Click);
    connect(moreinfo, &QPushButton::clicked, this, &setupcategories::moreinfo_Click);
    connect(Command1, &QPushButton::clicked, this, &setupcategories::Command1_Click);
}

// Turns a department button's loss of focus into a call with its position, which takes the yellow
// mark off again.
bool setupcategories::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // A box opening over the screen is no move elsewhere.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            for (int p = 0; p < kDepartmentButtons; ++p)
                if (forms::isControl(watched, catbutt[p])) catbutt_LostFocus(p);
    }
    // False lets the event go on to the button, which still needs it for its own focus handling.
    return false;
}

// Only reports the error and returns, so a caller that must not go on has to leave by itself.
void setupcategories::failed(const QString& description) {
    dialogs::msgBox(QStringLiteral("Tillora has encountered the following Error\r") + description,
                    dialogs::Icon::Critical);
}

// Brings the form back to a blank state before anything is read, so that a reload does not show a
// menu, printer or look from the last time. If the set-up row is missing or a database error
// occurs, the buttons are not filled.
void setupcategories::formLoad() {
    selmenu.clear();
    seltype.clear();
    selindex = 0;
    oldcatname.clear();
    picturefile.clear();
    deffoodprinter.clear();
    defdrinkprinter.clear();
    butlook.fill(ButtonLook{});
    try {
        printercombo[0]->clear();
        showMenuNames();
        forms::instance<editmenues>().unload();
        for (QPushButton* b : catbutt) {
            forms::setDesignFont(b, forms::bold(12));
            setButtonColour(b, kWhite);
        }
        fillPrinterLists();
        menu->setText(QStringLiteral("Please selcet a Menu"));
        // Kept open for as long as the form is loaded, since catload and showDepartment use it
        // without testing whether it is there.
        localdb = db::Database::open(QString::fromLatin1(db::kLocalDatabase));
        const db::Recordset setup = db::Recordset::table(*localdb, QStringLiteral("setup"));
        // Without a set-up row no menu is chosen: selmenu stays empty and the label goes on asking
        // for one.
        if (setup.isEmpty()) return;
        deffoodprinter = setup.text(QStringLiteral("foodprinter"));
        defdrinkprinter = setup.text(QStringLiteral("drinkprinter"));
        menu->setText(QStringLiteral("MENU A"));
        // Menu A is preselected. The letter has to be in both selmenu and menutext before catload
        // runs, because the departments are found by the first and the printers by the second.
        selmenu = QStringLiteral("A");
        parts::showMenuColour(buttframe, 0);
        menutext->setText(selmenu);
    } catch (const db::DbError& e) {
        failed(e.description());
        return;
    }
    // Stands outside the try block because catload reports its own errors.
    catload();
}

// Reads the names again on activation, so that names changed in the form opened by Command7_Click
// appear on return.
void setupcategories::formActivate() {
    try {
        showMenuNames();
    } catch (const db::DbError& e) {
        failed(e.description());
    }
}

// Gives up the local database; formLoad opens it again, and the buttons cannot be filled in
// between.
void setupcategories::formUnload() {
    localdb.reset();
}

// Leaves database errors to the caller: formLoad gives up loading on one, while formActivate
// reports it and keeps the captions as they were.
void setupcategories::showMenuNames() {
    const MenuSettings names = readMenus(db::Database::open(app::glopath()));
    for (int m = 0; m < 3; ++m) Command3[m]->setText(names.names[m]);
}

// Refills both lists with the printers installed now and leaves both boxes blank. A caller that
// wants a printer shown has to set it afterwards.
void setupcategories::fillPrinterLists() {
    const QList<devices::PrinterInfo> installed = devices::printers().installed();
    for (QComboBox* box : printercombo) {
        // Holds back the text changes of the refill, which would otherwise work out the printer
        // notice from half-filled lists. The caller brings the notice up to date.
        const QSignalBlocker quiet(box);
        box->clear();
        for (const devices::PrinterInfo& p : installed) box->addItem(p.deviceName);
        // Undoes Qt's choice of the first entry added, or the first installed printer would look
        // like the department's own.
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
}

// The index 0, 1 or 2 picks both the caption and the menu letter. selmenu and menutext are changed
// together, since catload reads both.
void setupcategories::Command3_Click(int index) {
    menu->setText(Command3[index]->text());
    selmenu = QString::fromLatin1(kMenuLetters[index]);
    parts::showMenuColour(buttframe, index);
    menutext->setText(selmenu);
    catload();
}

// Locks the grid while a new department is being entered; catload and Command2_Click release it.
void setupcategories::enableButtons(bool on) {
    for (QPushButton* b : catbutt) b->setEnabled(on);
}

// Empties the grid and fills it again for the chosen menu, closing the detail frame, so entries
// not yet recorded are given up. Rows are placed by their stored position and not by the order in
// which they are read.
void setupcategories::catload() {
    if (selmenu.isEmpty()) {
        dialogs::msgBox(QStringLiteral("You must select a Menu (A,B,C) first"),
                        dialogs::Icon::Exclamation);
        return;
    }
    detailframe->setVisible(false);
    for (QPushButton* b : Command3) b->setVisible(true);
    // Every position is cleared first, because only positions with a row are written below; the
    // others would keep the caption and look of the menu shown before.
    for (int p = 0; p < kDepartmentButtons; ++p) {
        catbutt[p]->setIcon(QIcon());
        setButtonColour(catbutt[p], kWhite);
        catbutt[p]->setText(QString());
        butlook[p] = ButtonLook{};
    }
    try {
        const db::Recordset rows =
            db::Recordset::where(db::Database::open(app::glopath()), QStringLiteral("categories"),
                                 QStringLiteral("catmenu = ?"), {selmenu});
        for (db::Recordset rs = rows; !rs.eof(); rs.moveNext()) {
            // A missing position becomes -1, so it fails the range test below instead of being
            // taken for a real position.
            const qlonglong p = rs.isNull(QStringLiteral("buttindex"))
                                    ? -1
                                    : rs.integer(QStringLiteral("buttindex"));
            // Tested before the number is used as an index. The first bad row ends the filling
            // with a message, and departments placed before it stay on their buttons.
            if (p < 0 || p >= kDepartmentButtons)
                throw LookError{QStringLiteral("Control array element '%1' doesn't exist").arg(p)};
            // The row is shown and its look kept in one step, so that catbutt_LostFocus and
            // showDepartment can bring the look back without reading the database.
            butlook[p] = showDepartmentRow(catbutt[p], rs);
        }
        enableButtons(true);
        // Looks up the printers for the name still held in the name box, together with the menu
        // now chosen. If there is no such row, the printer boxes are left alone.
        const PrinterRow row = printerRow(*localdb, cname->text(), menutext->text());
        if (!row.found) return;
        selectEntry(printercombo[0], row.printer);
        selectEntry(printercombo[1], row.printer2);
    } catch (const LookError& e) {
        failed(e.description);
    } catch (const db::DbError& e) {
        failed(e.description());
    }
}

void setupcategories::resetGroupBox() {
    // Keeps mcombo_Change from running during the refill, when the first entry added would briefly
    // count as the chosen group and overwrite seltype.
    const QSignalBlocker quiet(mcombo);
    mcombo->clear();
    for (const ItemGroup& g : kItemGroups) mcombo->addItem(QString::fromLatin1(g.text));
    mcombo->setCurrentIndex(-1);
    mcombo->setEditText(QString::fromLatin1(kGroupChoose));
}

// Swaps the covering button with the controls beneath it. The state of the cover is also data:
// secondPrinter gives no printer while it is on, whatever the box below still holds.
void setupcategories::coverSecondPrinter(bool covered) {
    prinerbutt->setVisible(covered);
    Label4[1]->setVisible(!covered);
    Command13->setVisible(!covered);
    printercombo[1]->setVisible(!covered);
    // The notice ignores a second printer that is put away, so it has to be worked out again after
    // each swap.
    showprinternotice();
}

void setupcategories::showprinternotice() {
    // A printer is missing when the box holds text that no list entry matches. An empty box is not
    // missing, only not chosen yet.
    const auto missing = [](const QComboBox* box) {
        const QString name = box->currentText().trimmed();
        return !name.isEmpty() && box->findText(name, Qt::MatchExactly) < 0;
    };
    // A stored printer this workstation lacks shows no entry until another is chosen.
    const bool storedmissing = missingprinter_ && printercombo[0]->currentIndex() < 0;
    // isHidden is asked because it gives the box's own state; isVisible would also be false
    // whenever the surrounding frame is hidden.
    Label6->setVisible(storedmissing || missing(printercombo[0]) ||
                       (!printercombo[1]->isHidden() && missing(printercombo[1])));
}

// Record is offered for a new department, and update with delete for a stored one. Other code
// relies on this: mcombo_Change takes a visible savebutt as the sign of a new department.
void setupcategories::editorButtons(bool record, bool update, bool remove, bool editEntry) {
    savebutt->setVisible(record);
    editbutt->setVisible(update);
    delbutt->setVisible(remove);
    edbutt->setVisible(editEntry);
}

void setupcategories::catbutt_Click(int index) {
    coverSecondPrinter(true);
    resetGroupBox();
    QPushButton* b = catbutt[index];
    // Marks the clicked button until it loses the focus or its stored look is put back.
    setButtonColour(b, kYellow);
    // Keeps the caption from before any editing, since the name box may be changed afterwards.
    oldcatname = b->text();
    if (selmenu.isEmpty()) {
        dialogs::msgBox(QStringLiteral("Please select a Menu and try again"),
                        dialogs::Icon::Information);
        return;
    }
    selindex = index;
    tempnum->setText(QString::number(index));
    tempstr->setText(b->text());
    Command8->setText(tempstr->text());
    // Both captions mean a free position: the buttons are built with a single space, and catload
    // sets an empty text.
    if (b->text() == QLatin1String(" ") || b->text().isEmpty()) {
        mcombo->setEnabled(true);
        detailframe->setVisible(true);
        editorButtons(true, false, false, false);
        cname->setEnabled(true);
        printercombo[0]->setEnabled(true);
        cname->clear();
        // The frame is shown and the box enabled before this, because a hidden or disabled box
        // cannot take the focus.
        cname->setFocus();
        // Puts the look back directly, so the yellow mark goes even if the button never had the
        // focus to lose.
        catbutt_LostFocus(index);
        // A new department is recorded or given up before another position is chosen.
        enableButtons(false);
        fillprinter();
        return;
    }
    showDepartment(index);
}

// Fills the detail frame for the department on this button. The name and menu boxes are set before
// the printers are looked up by them, and the update button comes last, once everything has
// loaded.
void setupcategories::showDepartment(int index) {
    // Hides the record button before the group text is set below, so that mcombo_Change does not
    // take this for a new department and put in a default printer.
    editorButtons(false, false, true, true);
    cname->setEnabled(true);
    printercombo[0]->setEnabled(true);
    try {
        // A department is found by its name within its menu, so the same name in menus A and B
        // stays apart.
        const db::Recordset rows =
            db::Recordset::where(db::Database::open(app::glopath()), QStringLiteral("categories"),
                                 QStringLiteral("catname = ? AND catmenu = ?"),
                                 {catbutt[index]->text(), menutext->text()});
        if (rows.isEmpty()) {
            // The department was changed or deleted elsewhere since the buttons were filled:
            // the buttons are filled again, so that nothing acts on what is gone.
            catload();
            return;
        }
        id->setText(rows.text(QStringLiteral("id")));
        const QString font = rows.text(QStringLiteral("printerfont"));
        prfont->setText(font.isEmpty() ? QStringLiteral("12") : font);
        menutext->setText(rows.text(QStringLiteral("catmenu")));
        // Setting the name also runs cname_Change, which writes it on the preview button.
        cname->setText(rows.text(QStringLiteral("catname")));
        const QString type = rows.text(QStringLiteral("cattype"));
        const QString text = groupText(type);
        // A stored type without a group text is shown as it is stored. Setting the text runs
        // mcombo_Change, which takes over the group letter if the text has one.
        mcombo->setEditText(text.isEmpty() ? type : text);
        detailframe->setVisible(true);

        const PrinterRow row = printerRow(*localdb, cname->text(), menutext->text());
        bool available = false;
        // Cleared for each department, or a missing printer of the one shown before would keep the
        // notice up.
        missingprinter_ = false;
        if (row.found) {
            fsize->setText(row.fontSize);
            // Comes before the second printer is set, because the refill blanks both boxes.
            fillPrinterLists();
            // Written as text and not chosen from the list, so a second printer that is not
            // installed still shows its name and can raise the notice.
            if (!row.printer2.isEmpty()) printercombo[1]->setEditText(row.printer2);
            coverSecondPrinter(row.printer2.trimmed().isEmpty());
            for (const devices::PrinterInfo& p : devices::printers().installed())
                if (p.deviceName == row.printer) available = true;
            // A blank stored name means that no printer was set, which is not the same as a
            // missing one.
            missingprinter_ = !available && !row.printer.trimmed().isEmpty();
        }
        showprinternotice();
        const ButtonLook& look = butlook[index];
        if (look.picture.isEmpty()) {
            Command8->setIcon(QIcon());
        } else {
            // A picture that is gone leaves the preview as it was.
            const QPixmap pixmap = departmentPicture(look.picture);
            if (!pixmap.isNull()) Command8->setIcon(QIcon(pixmap));
        }
        // The stored picture name is kept even when the file could not be loaded, so it is not
        // lost merely by opening the department.
        picturefile = look.picture;
        showLook(Command8, look, 14);
        if (available) {
            fillprinter();
            // Chosen after fillprinter, so that the stored printer is the one left selected.
            selectEntry(printercombo[0], row.printer);
        }
        // Reached only when nothing above failed; after an error the buttons set at the start
        // stay.
        editorButtons(false, true, true, false);
    } catch (const LookError& e) {
        failed(e.description);
    } catch (const db::DbError& e) {
        failed(e.description());
    }
}

// The look of the look tables on a button; what is not stored is white, the program's face,
// `defaultSize`.
void setupcategories::showLook(QPushButton* b, const ButtonLook& look, double defaultSize) {
    // Starts from the button's present font, so properties not set below stay as they are. An
    // empty size with a default of 14 gives 14 points. A stored value that cannot be used ends in
    // a LookError, which the callers report.
    QFont font = forms::designFont(b);
    font.setPointSizeF(look.fontSize.isEmpty() ? defaultSize : storedNumber(look.fontSize));
    setButtonColour(
        b, look.colour.isEmpty() ? kWhite : numberColour(qint64(storedNumber(look.colour))));
    font.setFamily(look.fontName.isEmpty() ? forms::face() : look.fontName);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    forms::setDesignFont(b, font);
}

// Shows the look from butlook again in place of the yellow mark. A free position has an empty look
// and so turns white.
void setupcategories::catbutt_LostFocus(int index) {
    try {
        showLook(catbutt[index], butlook[index], 14);
    } catch (const LookError& e) {
        failed(e.description);
    }
}

void setupcategories::mcombo_Change() {
    // Text that stands for no group, such as a prompt or a half-typed word, leaves the last group
    // letter in place.
    const QString letter = groupLetter(mcombo->currentText());
    if (letter.isEmpty()) return;
    seltype = letter;
    // A new department's group decides its default printer.
    if (!detailframe->isHidden() && !savebutt->isHidden()) fillprinter();
}

void setupcategories::cname_Change() {
    Command8->setText(cname->text());
}

// The dialog starts from the preview's colour, and cancelling changes nothing. A new colour goes
// on the preview alone; butlook and the department's own button keep the old one.
void setupcategories::Command9_Click() {
    const std::optional<QColor> colour = dialogs::chooseColour(buttonColour(Command8));
    if (colour) setButtonColour(Command8, *colour);
}

void setupcategories::Command10_Click() {
    const std::optional<QString> file = dialogs::chooseFile(kPictureFilter);
    if (!file) return;
    // The picture is loaded before anything is changed, so a file that cannot be read leaves both
    // the preview and picturefile as they were.
    const QPixmap pixmap = departmentPicture(*file);
    if (pixmap.isNull()) {
        failed(QStringLiteral("Invalid picture"));
        return;
    }
    Command8->setIcon(QIcon(pixmap));
    picturefile = *file;
}

void setupcategories::Command11_Click() {
    const std::optional<QFont> chosen = dialogs::chooseFont(forms::designFont(Command8));
    if (!chosen) return;
    // Only family, size, bold and italic are taken from the dialog, the same four properties that
    // showLook sets. Anything else chosen there, such as underlining, is dropped.
    QFont font = forms::designFont(Command8);
    font.setFamily(chosen->family());
    font.setPointSizeF(chosen->pointSizeF());
    font.setBold(chosen->bold());
    font.setItalic(chosen->italic());
    forms::setDesignFont(Command8, font);
}

// The icon and the file name are cleared together, so that the preview and the remembered picture
// agree.
void setupcategories::Command12_Click() {
    Command8->setIcon(QIcon());
    picturefile.clear();
}

void setupcategories::prinerbutt_Click() {
    coverSecondPrinter(false);
}

// Empties the box before covering it; otherwise the old printer would be back when the cover is
// next taken off.
void setupcategories::Command13_Click() {
    printercombo[1]->setCurrentIndex(-1);
    printercombo[1]->setEditText(QString());
    coverSecondPrinter(true);
}

// Closes the details without recording them and releases the grid, which catbutt_Click locks for a
// new department.
void setupcategories::Command2_Click() {
    detailframe->setVisible(false);
    for (QPushButton* b : Command3) b->setVisible(true);
    enableButtons(true);
}

void setupcategories::Command4_Click() {
    catload();
}

void setupcategories::Command7_Click() {
    forms::loaded<editmenues>().show();
}

void setupcategories::moreinfo_Click() {
    dialogs::msgBox(
        format::lines(
            {QStringLiteral("SETUP MENU DEPARTMENTS"),
             QStringLiteral("==========================="),
             QStringLiteral("Select if this Department is part of Menu A, B ,C. You can switch "
                            "between menues in the main working area, by the click of a button"),
             QStringLiteral("Enter your prefered Name of the Department ie. Mains, Dessert, "
                            "Pizza, Soups"),
             QStringLiteral("Let Tillora know if it is a Drink (d) or a Meal (m), it allows "
                            "tillora to seperate them for totals and printing"),
             QStringLiteral("Either Select the printer or Screen where your orders will appear "
                            "for all orders in this department"),
             QStringLiteral("If you want all drink department orders printed to one of the "
                            "default printers previously set up in Toolbox area, then select ALL "
                            "DRINKS TO DRINK PRINTER and the same for all meals"),
             QStringLiteral("All orders to Kitchen and Bar carry the Table number in large 48 "
                            "point Font size, however you require the Windows driver of your "
                            "Printer to be installed.") +
                 QStringLiteral("Epson Window drivers can be downloaded from ") +
                 driversAddress()}),
        dialogs::Icon::Information);
}

void setupcategories::Command1_Click() {
    // Any answer but Yes keeps the screen open with its entries untouched.
    if (!parts::confirmed(QStringLiteral("Are you sure you want to EXIT"))) return;
    hide();
    unload();
    backToSetup();
}

// An editable box can keep its index while other text is typed over the entry. With "Bar" chosen
// and "Bar2" typed, the two differ and the result is empty, so only a name from the list is given.
QString setupcategories::selectedPrinter() const {
    const QComboBox* box = printercombo[0];
    const int at = box->currentIndex();
    return at >= 0 && box->currentText() == box->itemText(at) ? box->itemText(at) : QString();
}

// A hidden cover means that the second printer is in use. Unlike the first printer, the text is
// given even without a matching entry, so the stored name of a printer not installed here is kept.
QString setupcategories::secondPrinter() const {
    return prinerbutt->isHidden() ? printercombo[1]->currentText() : QString();
}

}  // namespace tillora::menusetup
