/*
 * Lays out and runs the items screen: a menu is chosen, then a department, then an item. A
 * constant table describes the controls; createControls() builds them and joins the buttons to
 * their handlers. chooseMenu() writes the menu letter to the menu label, catload() reads the
 * departments by it, catbutt_Click() notes the department in globcatind, and readproduct() reads
 * the items by both. These labels are the shared state, so each has to be written before the
 * method that reads it is called. Further buttons open the modifier, department, menu name, stock
 * and recipe screens.
 */
#include "menusetup/stocksetupform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QIcon>
#include <QStyle>

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/build.h"
#include "common/forms/canvas.h"
#include "menusetup/backtosetup.h"
#include "menusetup/departmentlook.h"
#include "menusetup/editmenues.h"
#include "menusetup/modifiersetup.h"
#include "menusetup/recipe.h"
#include "menusetup/rules/menunames.h"
#include "menusetup/rules/taxcodes.h"
#include "menusetup/setupcategories.h"
#include "menusetup/setuprows.h"
#include "preferences/rules/settings.h"
#include "stock/stockscreens.h"

namespace tillora::menusetup {

namespace {

// The face catload() gives a department button before its row, if there is one, is shown on it.
const QColor kWhite(255, 255, 255);
// Marks the chosen department; its real colour is kept in lastcatcolour meanwhile.
const QColor kYellow(255, 255, 0);

// The units an item sold by weight is sold in.
const std::array<const char*, 12> kUnits = {"Lb", "oz", "doz", "Bbl", "ml", "kg",
                                            "g",  "mg", "L",   "no",  "Pt", "Gal"};

// The text its department button keeps for each kind of department.
QString departmentTag(const QString& type) {
    if (type == QLatin1String("c")) return QStringLiteral("Meals/Food");
    if (type == QLatin1String("d")) return QStringLiteral("Non Alcoholic Beverages");
    if (type == QLatin1String("w")) return QStringLiteral("Wine Beverages");
    if (type == QLatin1String("r")) return QStringLiteral("Beer Beverages");
    if (type == QLatin1String("x"))
        return QStringLiteral("Liquor Beverages(incl.mixed and Cocktails) ");
    // An unknown letter gives an empty text, which catload() stores like the others.
    return {};
}

// The department buttons: three columns, seven rows, under the three menu buttons.
constexpr int kColumnStep = 1440;
// 120 less than the column step, which leaves the gap between two columns.
constexpr int kButtonWide = 1320;

// The third button, m = 2, starts at 120 + 2 * 1440 = 3000 and ends at 4320, inside the 4440 wide
// frame.
constexpr forms::Twips menuAt(int m) {
    return {120 + m * kColumnStep, 120, kButtonWide, 780};
}
// Places run left to right, then down: p = 5 is column 2 of row 1, so left 3000 and top 1920. The
// seventh row starts at 6420 and ends at 7260, inside the 7380 high frame.
constexpr forms::Twips departmentAt(int p) {
    return {120 + (p % 3) * kColumnStep, 1020 + (p / 3) * 900, kButtonWide, 840};
}
// The strip of roads: two a row.
constexpr forms::Twips roadAt(int place) {
    // Place 5 is the right one of the third row: left 2280, top 2520, ending at 3600 in a frame
    // 3720 high.
    return {120 + (place % 2) * 2160, 120 + (place / 2) * 1200, 2040, 1080};
}
// The item places: five a row, nine rows, the unused 45th last.
constexpr forms::Twips placeAt(int n) {
    // The place number is also the item's stored buttloc, so a change of this order moves the
    // items on screen. Place 7 is column 2 of row 1: left 2040, top 1200.
    return {120 + (n % 5) * 960, 120 + (n / 5) * 1080, 900, 1020};
}
// The detail frame's rows down, each box, list and button a finger's target: the taxes two a
// row, each a list, its percentage and the sign; the ingredients one a row.
constexpr int kFingerHigh = 615;
// Each tax takes 2610 across: its list, its percentage 1800 further on and the sign at 2430. For t
// = 3 that is 2730, 4530 and 5160, and the sign ends at 5340, inside the 5460 wide frame.
constexpr int taxLeft(int t) {
    return 120 + (t % 2) * 2610;
}
// Taxes 0 and 1 share the first row and 2 and 3 the second, which starts at 3015 and ends at 3630,
// just above the captions at 3645.
constexpr int taxTop(int t) {
    return 2385 + (t / 2) * 630;
}
// The rows touch, with no gap between them. Seven of them end at 5595 + 7 * 615 = 9900, the most
// that fits above kLastRows.
constexpr int ingredientTop(int i) {
    return 5595 + i * kFingerHigh;
}
constexpr int kButtonHigh = 720;  // the checks and buttons, as every screen's
// The second row of buttons starts 735 lower, at 10650, and ends at 11370. The detail frame is
// 11430 high, so moving this down by more than 60 pushes that row out of it.
constexpr int kLastRows = 9915;   // "Show Price" and its row; the record buttons under it

// Read from the palette at each call and not kept in a constant like the two colours above,
// because the palette belongs to the running application.
QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}

}  // namespace

// Lays an item's stored font over the button's own. A size that is no number, or not above zero,
// leaves the size of base: "9.75" is taken, an empty text is not. Bold, italic and underline are
// taken over in both directions, so they can also switch off what base had. The family is set
// unchecked; readproduct() calls this only when there is a name.
QFont withItemFont(QFont base, const ItemFont& font) {
    base.setFamily(font.fname);
    bool sized = false;
    const double points = font.fsize.toDouble(&sized);
    if (sized && points > 0) base.setPointSizeF(points);
    base.setBold(font.fbold);
    base.setItalic(font.fitalic);
    base.setUnderline(font.funderline);
    return base;
}

stocksetupform::stocksetupform() : forms::Form(QStringLiteral("stocksetupform")) {}

// The screen's controls, in the order they are made.
forms::Table stocksetupform::controls() {
    using forms::bold;
    using forms::Kind;
    using forms::pt;
    using forms::slot;
    using forms::slotAt;
    using parts::boxRow;
    using parts::buttonRow;
    using parts::keptRow;
    using parts::labelRow;
    using parts::listRow;
    using parts::textRow;
    using S = stocksetupform;
    // Controls name their parent by this text, so it has to be the very name the detail frame's
    // own row is given in kFigures.
    static constexpr const char* kDetail = "detailframe";
    // Boxed unless told otherwise; stockgrid_1 passes 0 to go without the box, and the detail
    // frame adds Hidden.
    constexpr auto frameRow = [](const char* name, forms::Twips rect, forms::Fill fill,
                                 unsigned flags = forms::Boxed) {
        return forms::Control{.kind = Kind::Frame,
                              .name = name,
                              .rect = rect,
                              .font = pt(10),
                              .flags = flags,
                              .slot = fill};
    };
    // A figure shown in a box, centred.
    constexpr auto shownRow = [](const char* name, forms::Twips rect, forms::Fill fill) {
        return forms::Control{.kind = Kind::Label,
                              .name = name,
                              .rect = rect,
                              .font = bold(12),
                              .flags = forms::Boxed,
                              .align = Qt::AlignCenter,
                              .parent = kDetail,
                              .slot = fill};
    };
    // The menus and their departments; the roads beneath them.
    constexpr std::array kMenus = {
        frameRow("stockgrid_1", {120, 120, 4440, 7380}, slot<&S::stockgrid>, 0),
        parts::menuButtonsRow(Kind::Button, "Command2", "stockgrid_1", slot<&S::Command2>, menuAt),
        parts::departmentButtonsRow("", "stockgrid_1", slot<&S::catbutt>, departmentAt),
        frameRow("buttframe_0", {120, 7620, 4440, 3720}, slot<&S::buttframe>),
        buttonRow("Command7", "Edit Menu Names", roadAt(0), "buttframe_0", slot<&S::Command7>, 11),
        buttonRow("rawbutt", "Raw Stock Setup and Info", roadAt(1), "buttframe_0",
                  slot<&S::rawbutt>, 11),
        buttonRow("Command5", "Create Stock Report", roadAt(2), "buttframe_0", slot<&S::Command5>,
                  11),
        buttonRow("printmenu", "Create active menu", roadAt(3), "buttframe_0", slot<&S::printmenu>,
                  11),
        buttonRow("Command3", "Debartments", roadAt(4), "buttframe_0", slot<&S::Command3>, 11),
        buttonRow("exbutt", "EXIT", roadAt(5), "buttframe_0", slot<&S::exbutt>, 14),
        keptRow("globcatind", nullptr, slot<&S::globcatind>),
    };
    // The item places; the last is never used.
    constexpr std::array kItems = {
        frameRow("productframe", {4680, 120, 4980, 11280}, slot<&S::productframe>),
        forms::Control{.kind = Kind::Button,
                       .name = "prodbutt",
                       .caption = " ",
                       .font = pt(9),
                       .parent = "productframe",
                       .slot = slot<&S::prodbutt>,
                       .count = kPlaces,
                       .at = placeAt},
        forms::Control{.kind = Kind::Button,
                       .name = "prodbutt_44",
                       .rect = placeAt(kPlaces),
                       .caption = " ",
                       .font = pt(9),
                       .flags = forms::Disabled,
                       .back = forms::rgb(0, 0, 0),
                       .parent = "productframe",
                       .slot = slotAt<&S::prodbutt, kPlaces>},
        forms::Control{.kind = Kind::Label,
                       .name = "itmeinfo",
                       .rect = {120, 9900, 4740, 420},
                       .font = bold(10),
                       .flags = forms::Wrap,
                       .back = forms::rgb(255, 0, 0),
                       .fore = parts::kWhite,
                       .align = Qt::AlignCenter,
                       .parent = "productframe",
                       .slot = slot<&S::itmeinfo>},
        buttonRow("Command1", "Department Modifiers", {120, 10380, 3720, 780}, "productframe",
                  slot<&S::Command1>, 11),
        parts::controlRow(Kind::PlainButton, "infobutt", "", {3960, 10380, 900, 780},
                          "productframe", slot<&S::infobutt>, pt(10)),
    };
    // The detail frame: the item's name and figures.
    constexpr std::array kFigures = {
        frameRow(kDetail, {9780, 60, 5460, 11430}, slot<&S::detailframe>,
                 forms::Boxed | forms::Hidden),
        shownRow("menu", {120, 30, 600, 390}, slot<&S::menu>),
        parts::controlRow(Kind::Label, "category", "", {780, 30, 4560, 390}, kDetail,
                          slot<&S::category>, bold(12), forms::Boxed),
        textRow("Item Name", {120, 435, 1200, kFingerHigh}, kDetail, bold(10), slot<&S::Label1>),
        boxRow("itemname", {1320, 435, 4020, kFingerHigh}, kDetail, slot<&S::itemname>, 12),
        keptRow("itemidd", kDetail, slot<&S::itemidd>),
        textRow("Price per Serve", {120, 1065, 1320, kFingerHigh}, kDetail, bold(9),
                slot<&S::Label3>),
        boxRow("salep", {1440, 1065, 1140, kFingerHigh}, kDetail, slot<&S::salep>, 12),
        textRow("Cost per serve in $", {2700, 1065, 1440, kFingerHigh}, kDetail, bold(9),
                slot<&S::Label14>),
        boxRow("costp", {4200, 1065, 1140, kFingerHigh}, kDetail, slot<&S::costp>, 12),
        textRow("Profit$/Serve", {120, 1695, 1320, 420}, kDetail, bold(9), slot<&S::Label5>),
        shownRow("prof", {1440, 1695, 1140, 420}, slot<&S::prof>),
        textRow("Profit in Margin %", {2700, 1695, 1440, 420}, kDetail, bold(9), slot<&S::Label9>),
        shownRow("perprof", {4200, 1695, 1140, 420}, slot<&S::perprof>),
        keptRow("ssize", kDetail, slot<&S::ssize>),
        keptRow("Label6_0", kDetail, slot<&S::Label6>, Kind::Label, "Serving Size"),
        forms::Control{.kind = Kind::Label,
                       .name = "Label12",
                       .rect = {120, 2115, 5220, 255},
                       .caption = "Tax included",
                       .font = bold(10),
                       .flags = forms::Wrap,
                       .align = Qt::AlignCenter,
                       .parent = kDetail,
                       .slot = slot<&S::Label12>},
    };
    // Taxes 2 to 4 show once the lists are built.
    constexpr auto kTaxes = parts::repeated<4>([]<int t>() {
        // The index counts from 0, so only tax 0 is made visible. The other three get Hidden on
        // their list, percentage and sign alike, and taxload() shows all three parts together.
        constexpr unsigned shown = t > 0 ? unsigned(forms::Hidden) : 0u;
        return std::array{
            listRow(parts::numbered<"taxcombo_", t>, {taxLeft(t), taxTop(t), 1770, kFingerHigh},
                    kDetail, slotAt<&S::taxcombo, t>, 11, forms::Editable | shown),
            boxRow(parts::numbered<"taxperc_", t>,
                   {taxLeft(t) + 1800, taxTop(t), kFingerHigh, kFingerHigh}, kDetail,
                   slotAt<&S::taxperc, t>, 11, shown),
            forms::Control{.kind = Kind::Label,
                           .name = parts::numbered<"Label16_", t>,
                           .rect = {taxLeft(t) + 2430, taxTop(t), 180, kFingerHigh},
                           .caption = "%",
                           .font = bold(10),
                           .flags = forms::Wrap | shown,
                           .parent = kDetail,
                           .slot = slotAt<&S::Label16, t>},
        };
    });
    // Each pair of choices under its caption; the weight fields beneath them.
    constexpr std::array kChoices = {
        textRow("Available", {120, 3645, 2520, 255}, kDetail, bold(9), slot<&S::Label10>),
        parts::controlRow(Kind::Check, "avy", "YES", {120, 3900, 1200, kButtonHigh}, kDetail,
                          slot<&S::avy>, bold(10)),
        parts::controlRow(Kind::Check, "avn", "NO", {1380, 3900, 1200, kButtonHigh}, kDetail,
                          slot<&S::avn>, bold(10)),
        textRow("Sold By weight", {2760, 3645, 2580, 255}, kDetail, bold(9), slot<&S::Label17>),
        parts::controlRow(Kind::Option, "weightyes", "YES", {2760, 3900, 1260, kButtonHigh},
                          kDetail, slot<&S::weightyes>, bold(10)),
        parts::controlRow(Kind::Option, "weightno", "NO", {4080, 3900, 1260, kButtonHigh}, kDetail,
                          slot<&S::weightno>, bold(10)),
        parts::controlRow(Kind::Frame, "Frame2", "", {120, 4635, 5220, 690}, kDetail,
                          slot<&S::Frame2>, pt(10), forms::Boxed | forms::Hidden),
        textRow("Unit of Measure ", {60, 45, 1020, 600}, "Frame2", pt(9), slot<&S::Label18>),
        listRow("sunitcombo", {1080, 45, 1080, 600}, "Frame2", slot<&S::sunitcombo>, 11, 0),
        textRow("You charge the above price for the qty of", {2220, 45, 2100, 600}, "Frame2", pt(9),
                slot<&S::Label13>),
        boxRow("sellweight", {4380, 45, 780, 600}, "Frame2", slot<&S::sellweight>, 12),
        keptRow("unit", "Frame2", slot<&S::unit>),
        labelRow("Ingredients of one serve", {120, 5340, 3180, 255}, kDetail, bold(9)),
        textRow(" Unit", {4710, 5340, 630, 255}, kDetail, bold(9), slot<&S::Label4>),
    };
    // The ingredient rows, each a name, its quantity and its unit.
    constexpr auto kIngredients = parts::repeated<kRows>([]<int i>() {
        // Control names count from 0 and captions from 1. For i = 2 the row sits at 6825 and holds
        // Combo1_2, Text2_2 and Text3_2 beside the captions "Ingredient 3" and "Qty 3".
        constexpr int top = ingredientTop(i);
        return std::array{
            labelRow(parts::numbered<"Ingredient ", i + 1>, {120, top, 1020, kFingerHigh}, kDetail,
                     pt(9)),
            listRow(parts::numbered<"Combo1_", i>, {1170, top, 1950, kFingerHigh}, kDetail,
                    slotAt<&S::Combo1, i>, 11),
            labelRow(parts::numbered<"Qty ", i + 1>, {3150, top, 540, kFingerHigh}, kDetail, pt(9)),
            boxRow(parts::numbered<"Text2_", i>, {3720, top, 960, kFingerHigh}, kDetail,
                   slotAt<&S::Text2, i>, 11, 0, " "),
            boxRow(parts::numbered<"Text3_", i>, {4710, top, 630, kFingerHigh}, kDetail,
                   slotAt<&S::Text3, i>, 10, forms::ReadOnly),
        };
    });
    // The cover over the ingredient rows, the record buttons and what is never shown.
    constexpr std::array kButtons = {
        forms::Control{.kind = Kind::Button,
                       .name = "Text1",
                       .rect = {120, 5340, 5220, ingredientTop(kRows - 1) + kFingerHigh - 5340},
                       .caption = "Enter all Ingrediants by clicking here",
                       .font = bold(14),
                       .flags = forms::Hidden,
                       .back = parts::kWhite,
                       .parent = kDetail,
                       .slot = slot<&S::Text1>},
        parts::controlRow(Kind::Check, "spricecheck", "Show Price",
                          {120, kLastRows, 1890, kButtonHigh}, kDetail, slot<&S::spricecheck>,
                          bold(10)),
        buttonRow("recibutt", "Iten Recipe", {2040, kLastRows, 1590, kButtonHigh}, kDetail,
                  slot<&S::recibutt>, 10, forms::Hidden),
        parts::controlRow(Kind::Button, "colbutt", "Personal Button Face",
                          {3660, kLastRows, 1680, kButtonHigh}, kDetail, slot<&S::colbutt>, pt(10)),
        buttonRow("recbutt", "Record/Update Item Info", {120, kLastRows + 735, 1890, kButtonHigh},
                  kDetail, slot<&S::recbutt>, 10, forms::Hidden),
        buttonRow("delbutt", "Delete Item", {2040, kLastRows + 735, 1590, kButtonHigh}, kDetail,
                  slot<&S::delbutt>),
        forms::Control{.kind = Kind::Label,
                       .name = "moddtemp",
                       .rect = {3660, kLastRows + 735, 1680, kButtonHigh},
                       .caption = "Record Item first and modify after",
                       .font = pt(9),
                       .flags = forms::Wrap | forms::Boxed,
                       .align = Qt::AlignCenter,
                       .parent = kDetail,
                       .slot = slot<&S::moddtemp>},
        buttonRow("modbutt", "Item Modifiers", {3660, kLastRows + 735, 1680, kButtonHigh}, kDetail,
                  slot<&S::modbutt>, 10, forms::Hidden),
        keptRow("rawpro", kDetail, slot<&S::rawpro>, Kind::Check, "Rawproduct too"),
        keptRow("Label8_0", kDetail, slot<&S::Label8>, Kind::Label, "Rawproduct too"),
    };
    // The order of the joined parts is the order of making. Each frame stands before the controls
    // that name it as parent, and the cover Text1 comes after the ingredient rows, so it lies on
    // top of them. Static storage keeps the rows alive after the call.
    static constexpr auto kControls =
        parts::join(kMenus, kItems, kFigures, kTaxes, kChoices, kIngredients, kButtons);
    return kControls;
}

// Builds the table first, since the rest works through the member pointers that it fills. The
// starting texts and choices are set next, and connectFields() is called last, when they are
// already in place.
void stocksetupform::createControls(QWidget* w) {
    forms::build(w, controls(), *this);
    // The three buttons share one handler, so each connection captures its own index by value; the
    // loop variable is gone by the time of a click.
    for (int m = 0; m < 3; ++m)
        connect(Command2[m], &QPushButton::clicked, this, [this, m] { Command2_Click(m); });
    for (int p = 0; p < kDepartmentButtons; ++p)
        connect(catbutt[p], &QPushButton::clicked, this, [this, p] { catbutt_Click(p); });
    // Stops at kPlaces: the extra button after these places is disabled and gets no handler.
    for (int n = 0; n < kPlaces; ++n)
        connect(prodbutt[n], &QPushButton::clicked, this, [this, n] { prodbutt_Click(n); });
    infobutt->setIcon(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation));
    infobutt->setIconSize({forms::pixelsAcross(540), forms::pixelsDown(540)});
    // The look of an item's button starts at the platform's button face.
    setButtonColour(colbutt, buttonFace());

    // Lists written as the boxes, their entries larger.
    for (QComboBox* box : taxcombo) {
        // Without this, pressing Enter in an editable list would add the typed text to it as a new
        // entry.
        box->setInsertPolicy(QComboBox::NoInsert);
        forms::setDesignFont(box->lineEdit(), forms::pt(10));
        forms::setDesignFont(box->view(), forms::pt(12));
        // Not an entry of the list but plain text in its edit line. taxload() takes care to keep
        // it when it fills the list.
        box->setEditText(QStringLiteral("Select from List"));
        box->lineEdit()->setCursorPosition(0);
    }
    forms::setDesignFont(sunitcombo->view(), forms::pt(12));
    // Shows while no unit is chosen, that is at index -1, where loadmessure() leaves the list.
    sunitcombo->setPlaceholderText(QStringLiteral("Units"));
    for (int i = 0; i < kRows; ++i) {
        QComboBox* box = Combo1[i];
        box->setInsertPolicy(QComboBox::NoInsert);
        forms::setDesignFont(box->lineEdit(), forms::pt(11));
        forms::setDesignFont(box->view(), forms::pt(12));
        box->lineEdit()->setPlaceholderText(QStringLiteral("Select ") + QString::number(i + 1));
    }
    // The group makes the pair exclusive: checking one clears the other. It belongs to detailframe
    // and is deleted with it. The avy and avn checks are in no such group, so clearall() sets both
    // of them.
    auto* pair = new QButtonGroup(detailframe);
    pair->addButton(weightyes);
    pair->addButton(weightno);
    weightno->setChecked(true);

    connect(Command7, &QPushButton::clicked, this, &stocksetupform::Command7_Click);
    connect(rawbutt, &QPushButton::clicked, this, &stocksetupform::rawbutt_Click);
    connect(Command5, &QPushButton::clicked, this, &stocksetupform::Command5_Click);
    connect(printmenu, &QPushButton::clicked, this, &stocksetupform::printmenu_Click);
    connect(Command3, &QPushButton::clicked, this, &stocksetupform::Command3_Click);
    connect(exbutt, &QPushButton::clicked, this, &stocksetupform::exbutt_Click);
    connect(Command1, &QPushButton::clicked, this, &stocksetupform::Command1_Click);
    connect(infobutt, &QPushButton::clicked, this, &stocksetupform::infobutt_Click);
    connect(recbutt, &QPushButton::clicked, this, &stocksetupform::recbutt_Click);
    connect(delbutt, &QPushButton::clicked, this, &stocksetupform::delbutt_Click);
    connect(modbutt, &QPushButton::clicked, this, &stocksetupform::modbutt_Click);
    connect(recibutt, &QPushButton::clicked, this, &stocksetupform::recibutt_Click);
    connect(colbutt, &QPushButton::clicked, this, &stocksetupform::colbutt_Click);
    connectFields();
}

// The database errors caught below are told through here. The catching method does not pass them
// on, so the screen stays open with whatever was shown up to then.
void stocksetupform::failed(const QString& description) {
    dialogs::unableToComplete(description);
}

// Forgets the choices of an earlier showing, then fills the screen. The menu label has to hold its
// letter before catload() runs, because that is where catload() takes the menu from.
void stocksetupform::formLoad() {
    framed_.reset();
    selmenu.clear();
    selcatname.clear();
    selbutt.clear();
    selprodid.clear();
    lastcatind = 0;
    lastcatcolour.clear();
    lastbuttcolour.clear();
    // The colour dialog starts at black until a colour is chosen in it.
    chosenColour_ = QColor(0, 0, 0);
    taxload();
    for (QPushButton* b : catbutt) forms::setDesignFont(b, forms::bold(12));
    menu->setText(QStringLiteral("A"));
    parts::showMenuColour(stockgrid, 0);
    catload();
}

// Reads the departments and the menu captions again at each activation, so that changes made on
// the screens opened from here show on return. The two reads fail separately: catload() handles
// its own errors, and the captions are still tried after it.
void stocksetupform::formActivate() {
    catload();
    try {
        const db::Recordset setup =
            db::Recordset::table(app::sharedDatabase(), QStringLiteral("setup"));
        for (int m = 0; m < 3; ++m) Command2[m]->setText(menuCaption(setup, m));
    } catch (const db::DbError& e) {
        failed(e.description());
    }
}

// Rebuilds the department buttons for the menu in the menu label, and notes that menu in selmenu,
// which showModifiers() passes on. The buttons are blanked before the read, so places without a
// row, or a failed read, show no department of the previous menu.
void stocksetupform::catload() {
    selmenu = menu->text();
    for (QPushButton* b : Command2) b->setVisible(true);
    for (QPushButton* b : catbutt) {
        b->setIcon(QIcon());
        setButtonColour(b, kWhite);
        b->setText(QString());
    }
    try {
        const db::Recordset rows =
            db::Recordset::where(app::sharedDatabase(), QStringLiteral("categories"),
                                 QStringLiteral("catmenu = ?"), {selmenu});
        for (db::Recordset rs = rows; !rs.eof(); rs.moveNext()) {
            // A missing place becomes -1, which the range check below turns away along with
            // numbers that are too high.
            const qlonglong p = rs.isNull(QStringLiteral("buttindex"))
                                    ? -1
                                    : rs.integer(QStringLiteral("buttindex"));
            // A row that cannot be shown ends the building; the buttons stay as far as built.
            if (p < 0 || p >= kDepartmentButtons) return;
            // Kept on the button for the heading that catbutt_Click() writes. Blanking does not
            // remove it, but catbutt_Click() stops at an empty caption before it would read the
            // tag of an unused button.
            catbutt[p]->setProperty("tag", departmentTag(rs.text(QStringLiteral("cattype"))));
            showDepartmentRow(catbutt[p], rs);
        }
    } catch (const LookError&) {
        // Ends the building without a message, unlike a database error.
        return;
    } catch (const db::DbError& e) {
        failed(e.description());
        return;
    }
    // Reached only when all rows could be shown; the returns above leave the buttons enabled or
    // disabled as they were. With places 0, null and 3 in the rows, button 0 is built and the
    // method ends at the second row.
    for (QPushButton* b : catbutt) b->setEnabled(true);
}

void stocksetupform::Command2_Click(int index) {
    chooseMenu(index);
}

// Switches to another menu, unless mayleaveframe() says no; then this returns before it touches
// anything. The details and items shown belong to the old menu, so both frames are hidden and the
// fields cleared before the new departments are read. The index is 0 to 2, from the connections in
// createControls().
void stocksetupform::chooseMenu(int index) {
    if (!mayleaveframe()) return;
    framed_.reset();
    detailframe->setVisible(false);
    productframe->setVisible(false);
    clearall();
    // Has to come before catload(), which reads the letter back from this label; readproduct()
    // uses it later too.
    menu->setText(QString::fromLatin1(kMenuLetters[index]));
    parts::showMenuColour(stockgrid, index);
    catload();
}

// Chooses a department, marks it yellow and shows its items. An unused button, known by its empty
// caption, does nothing. The order of the colour steps matters: the button chosen before gets its
// colour back first, and only then is the new button's colour noted and painted over.
void stocksetupform::catbutt_Click(int index) {
    QPushButton* b = catbutt[index];
    if (b->text().isEmpty()) return;
    if (!mayleaveframe()) return;
    framed_.reset();
    if (!globcatind->text().isEmpty()) {
        // The text is turned into an array index here, so it is checked against the number of
        // buttons first.
        const int shown = globcatind->text().toInt();
        if (shown >= 0 && shown < kDepartmentButtons) setButtonColour(catbutt[shown], buttonFace());
    }
    selcatname = b->text();
    category->setText(b->text());
    globcatind->setText(QString::number(index));
    // Empty until a department has been chosen, so the first click restores nothing. Afterwards
    // this undoes the yellow of the last choice and replaces the plain face set just above.
    if (lastcatcolour.size() > 1)
        setButtonColour(catbutt[lastcatind], numberColour(lastcatcolour.toLongLong()));
    // Read after the restoring step: when the same department is pressed twice, its own colour is
    // back by now, and so yellow is not noted as its colour.
    lastcatcolour = QString::number(colourNumber(buttonColour(b)));
    lastcatind = index;
    setButtonColour(b, kYellow);
    // For a department of kind "w" the heading reads "WINE BEVERAGES only".
    itmeinfo->setText(b->property("tag").toString().toUpper() + QStringLiteral(" only"));
    readproduct();
    // No item of the new department is chosen yet, so there are no details to show.
    detailframe->setVisible(false);
}

// Shows the items of the department in globcatind under the menu in the menu label; both have to
// be set before the call. All places are blanked first, because only those with an item are
// written afterwards.
void stocksetupform::readproduct() {
    for (int n = 0; n < kPlaces; ++n) {
        QPushButton* b = prodbutt[n];
        b->setText(QString());
        QFont font = forms::designFont(b);
        font.setBold(false);
        forms::setDesignFont(b, font);
        setButtonColour(b, buttonFace());
    }
    // Shown before the read, so after a database error the frame is there with whatever places
    // were filled by then.
    productframe->setVisible(true);
    try {
        const QList<ItemButton> items =
            departmentItems(app::sharedDatabase(), menu->text(), globcatind->text().toLongLong());
        for (const ItemButton& item : items) {
            // An item at no place of the department cannot be shown.
            if (item.buttloc < 0 || item.buttloc >= kPlaces) continue;
            QPushButton* b = prodbutt[item.buttloc];
            b->setText(item.productname);
            // Without a colour the item keeps the plain button face, and its stored font is passed
            // over as well.
            if (item.colour.isEmpty()) continue;
            setButtonColour(b, numberColour(item.colour.toLongLong()));
            if (!item.font.fname.isEmpty())
                forms::setDesignFont(b, withItemFont(forms::designFont(b), item.font));
        }
    } catch (const db::DbError& e) {
        failed(e.description());
    }
}

// Empties the detail fields for another item and sets it as available. The tax lists are not
// touched here.
void stocksetupform::clearall() {
    Frame2->setVisible(false);
    sellweight->setText(QStringLiteral("0"));
    unit->setText(QStringLiteral("-"));
    for (QLineEdit* box :
         {itemidd.data(), itemname.data(), salep.data(), costp.data(), ssize.data()})
        box->clear();
    prof->clear();
    perprof->clear();
    avn->setChecked(false);
    avy->setChecked(true);
    Text1->setVisible(false);
    // Emptied first because loadmessure() only adds; otherwise each call would list the units once
    // more.
    sunitcombo->clear();
    loadmessure();
    for (int i = 0; i < kRows; ++i) {
        Text2[i]->clear();
        Text3[i]->clear();
        // Keeps the list's own change signals from reaching handlers while the program, not the
        // user, clears it.
        const QSignalBlocker quiet(Combo1[i]);
        // The index and the text are both reset, so that neither a chosen entry nor a typed name
        // stays behind.
        Combo1[i]->setCurrentIndex(-1);
        Combo1[i]->setEditText(QString());
    }
}

// Adds the units to the end of the list and leaves none chosen, so the placeholder shows.
void stocksetupform::loadmessure() {
    for (const char* u : kUnits) sunitcombo->addItem(QString::fromLatin1(u));
    sunitcombo->setCurrentIndex(-1);
}

// Sets the tax caption and fills the four tax lists. The names are added to what a list already
// holds, so it counts on lists that are still empty.
void stocksetupform::taxload() {
    try {
        db::Database shared = app::sharedDatabase();
        const preferences::SettingsRow setup = preferences::SettingsRow::read(shared);
        // A setting that was never stored counts as prices with tax included.
        const bool included =
            setup.isNull(QStringLiteral("incltax")) || setup.flag(QStringLiteral("incltax"));
        Label12->setText(included ? QStringLiteral("INC TAX") : QStringLiteral("PLUS TAX"));
        // Always the first entry, so the codes are shifted by one: with two codes the list holds
        // "NO TAX" at 0 and the codes at 1 and 2.
        QStringList names{QStringLiteral("NO TAX")};
        for (const TaxCode& code : taxCodes(shared)) names << code.name;
        // Both reads are done by now. Had one failed, this loop would be skipped and taxes 2 to 4
        // would stay hidden.
        for (int t = 0; t < 4; ++t) {
            taxcombo[t]->setVisible(true);
            taxperc[t]->setVisible(true);
            Label16[t]->setVisible(true);
            const QSignalBlocker quiet(taxcombo[t]);
            // Filling an empty editable list can select its first entry and write that in the edit
            // line. The text is therefore noted here and put back after the index is cleared, so
            // "Select from List" does not turn into "NO TAX".
            const QString shown = taxcombo[t]->currentText();
            taxcombo[t]->addItems(names);
            taxcombo[t]->setCurrentIndex(-1);
            taxcombo[t]->setEditText(shown);
            taxcombo[t]->lineEdit()->setCursorPosition(0);
        }
    } catch (const db::DbError& e) {
        failed(e.description());
    }
}

// Nothing of this screen is used after unload(); backToSetup() needs none of its members.
void stocksetupform::exbutt_Click() {
    hide();
    unload();
    backToSetup();
}

// "ALL" takes the place of an item name, so the modifier screen opens for the whole department.
void stocksetupform::Command1_Click() {
    showModifiers(QStringLiteral("ALL"));
}

// The labels of the modifier screen carry the choice over and are filled before it is shown.
// selmenu comes from catload() and selcatname from catbutt_Click(), so the department is empty
// until one has been pressed.
void stocksetupform::showModifiers(const QString& item) {
    modifiersetup& modifiers = forms::loaded<modifiersetup>();
    modifiers.menulabel->setText(selmenu);
    modifiers.deplabel->setText(selcatname);
    modifiers.itemlabel->setText(item);
    modifiers.show();
}

// Hides the items and details first, since the departments they belong to may change on the next
// screen. Back here, formActivate() rebuilds the buttons, and pressing one shows the items again.
void stocksetupform::Command3_Click() {
    productframe->setVisible(false);
    detailframe->setVisible(false);
    forms::instance<setupcategories>().show();
}

// New names reach the three menu buttons through formActivate(), which reads them from the setup
// table.
void stocksetupform::Command7_Click() {
    forms::loaded<editmenues>().show();
}

void stocksetupform::rawbutt_Click() {
    forms::instance<stock::inventoryform>().show();
}

// Hands nothing over, unlike showModifiers(), which fills the labels of the screen it opens.
void stocksetupform::recibutt_Click() {
    forms::instance<recipe>().show();
}

}  // namespace tillora::menusetup
