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
#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "menusetup/backtosetup.h"
#include "menusetup/departmentlook.h"
#include "menusetup/editmenues.h"
#include "menusetup/modifiersetup.h"
#include "menusetup/recipe.h"
#include "menusetup/rules/menunames.h"
#include "menusetup/rules/taxcodes.h"
#include "menusetup/screenparts.h"
#include "menusetup/setupcategories.h"
#include "preferences/rules/settings.h"
#include "stock/stockscreens.h"

namespace tillora::menusetup {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const std::array<QColor, 3> kMenuColours = {QColor(0, 255, 0), QColor(255, 255, 0),
                                            QColor(0, 255, 255)};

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
    return {};
}

// The department buttons: three columns, seven rows, under the three menu buttons.
constexpr int kColumnStep = 1440;
constexpr int kButtonWide = 1320;

template <class W>
W* named(W* control, const QString& name, forms::Twips rect, double points = 10,
         bool bold = false) {
    control->setObjectName(name);
    forms::place(control, rect);
    forms::setDesignFont(control, QStringLiteral("Arial"), points, bold);
    return control;
}

QPushButton* button(QWidget* parent, const QString& caption, const QString& name, forms::Twips rect,
                    double points = 10) {
    return named(new forms::WrapButton(caption, parent), name, rect, points, true);
}

void setFrameColour(QWidget* frame, const QColor& colour) {
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, colour);
    frame->setPalette(p);
    frame->setAutoFillBackground(true);
}

QComboBox* comboBox(QWidget* parent, const QString& name, forms::Twips rect, bool editable) {
    auto* box = named(new QComboBox(parent), name, rect, 11);
    box->setEditable(editable);
    if (editable) {
        box->setInsertPolicy(QComboBox::NoInsert);
        forms::setDesignFont(box->lineEdit(), QStringLiteral("Arial"), 11);
    }
    forms::setDesignFont(box->view(), QStringLiteral("Arial"), 12);
    return box;
}

QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}

}  // namespace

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

void stocksetupform::createControls(QWidget* w) {
    createMenuArea(w);
    createItemArea(w);
    createDetailFrame(w);
    connectFields();
}

void stocksetupform::createMenuArea(QWidget* w) {
    stockgrid = named(new QFrame(w), QStringLiteral("stockgrid_1"), {120, 120, 4440, 7380});
    for (int m = 0; m < 3; ++m) {
        auto* b = button(stockgrid, QStringLiteral("MENU ") + QLatin1String(kMenuLetters[m]),
                         QStringLiteral("Command2_%1").arg(m),
                         {120 + m * kColumnStep, 120, kButtonWide, 780});
        setButtonColour(b, kMenuColours[m]);
        Command2[m] = b;
        connect(b, &QPushButton::clicked, this, [this, m] { Command2_Click(m); });
    }
    for (int p = 0; p < kDepartmentButtons; ++p) {
        auto* b = button(stockgrid, QString(), QStringLiteral("catbutt_%1").arg(p),
                         {120 + (p % 3) * kColumnStep, 1020 + (p / 3) * 900, kButtonWide, 840}, 12);
        setButtonColour(b, kWhite);
        catbutt[p] = b;
        connect(b, &QPushButton::clicked, this, [this, p] { catbutt_Click(p); });
    }

    buttframe = named(new QFrame(w), QStringLiteral("buttframe_0"), {120, 7620, 4440, 3720});
    buttframe->setFrameShape(QFrame::Box);
    auto strip = [&](const QString& caption, const char* name, int place) {
        return button(buttframe, caption, QString::fromLatin1(name),
                      {120 + (place % 2) * 2160, 120 + (place / 2) * 1200, 2040, 1080}, 11);
    };
    Command7 = strip(QStringLiteral("Edit Menu Names"), "Command7", 0);
    rawbutt = strip(QStringLiteral("Raw Stock Setup and Info"), "rawbutt", 1);
    Command5 = strip(QStringLiteral("Create Stock Report"), "Command5", 2);
    printmenu = strip(QStringLiteral("Create active menu"), "printmenu", 3);
    Command3 = strip(QStringLiteral("Debartments"), "Command3", 4);
    exbutt = strip(QStringLiteral("EXIT"), "exbutt", 5);
    forms::setDesignFont(exbutt, QStringLiteral("Arial"), 14, true);
    globcatind = new QLineEdit(w);
    globcatind->setObjectName(QStringLiteral("globcatind"));
    globcatind->setVisible(false);

    connect(Command7, &QPushButton::clicked, this, &stocksetupform::Command7_Click);
    connect(rawbutt, &QPushButton::clicked, this, &stocksetupform::rawbutt_Click);
    connect(Command5, &QPushButton::clicked, this, &stocksetupform::Command5_Click);
    connect(printmenu, &QPushButton::clicked, this, &stocksetupform::printmenu_Click);
    connect(Command3, &QPushButton::clicked, this, &stocksetupform::Command3_Click);
    connect(exbutt, &QPushButton::clicked, this, &stocksetupform::exbutt_Click);
}

void stocksetupform::createItemArea(QWidget* w) {
    productframe = named(new QFrame(w), QStringLiteral("productframe"), {4680, 120, 4980, 11280});
    productframe->setFrameShape(QFrame::Box);
    // Five places a row, nine rows, the unused 45th last.
    for (int n = 0; n <= kPlaces; ++n) {
        auto* b = named(new forms::WrapButton(QStringLiteral(" "), productframe),
                        QStringLiteral("prodbutt_%1").arg(n),
                        {120 + (n % 5) * 960, 120 + (n / 5) * 1080, 900, 1020}, 9);
        prodbutt[n] = b;
        if (n == kPlaces) {
            setButtonColour(b, Qt::black);
            b->setEnabled(false);
            continue;
        }
        connect(b, &QPushButton::clicked, this, [this, n] { prodbutt_Click(n); });
    }
    itmeinfo = parts::label(productframe, QString(), {120, 9900, 4740, 420}, 10, true);
    itmeinfo->setObjectName(QStringLiteral("itmeinfo"));
    itmeinfo->setAlignment(Qt::AlignCenter);
    QPalette hint = itmeinfo->palette();
    hint.setColor(QPalette::Window, kRed);
    hint.setColor(QPalette::WindowText, kWhite);
    itmeinfo->setPalette(hint);
    itmeinfo->setAutoFillBackground(true);
    Command1 = button(productframe, QStringLiteral("Department Modifiers"),
                      QStringLiteral("Command1"), {120, 10380, 3720, 780}, 11);
    infobutt =
        named(new QPushButton(productframe), QStringLiteral("infobutt"), {3960, 10380, 900, 780});
    infobutt->setIcon(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation));
    infobutt->setIconSize({forms::pixelsAcross(540), forms::pixelsDown(540)});
    connect(Command1, &QPushButton::clicked, this, &stocksetupform::Command1_Click);
    connect(infobutt, &QPushButton::clicked, this, &stocksetupform::infobutt_Click);
}

void stocksetupform::createDetailFrame(QWidget* w) {
    detailframe = named(new QFrame(w), QStringLiteral("detailframe"), {9780, 120, 5460, 11340});
    detailframe->setFrameShape(QFrame::Box);
    QWidget* f = detailframe;
    menu = named(new QLabel(f), QStringLiteral("menu"), {120, 60, 600, 480}, 12, true);
    menu->setAlignment(Qt::AlignCenter);
    menu->setFrameShape(QFrame::Box);
    category = named(new QLabel(f), QStringLiteral("category"), {780, 60, 4560, 480}, 12, true);
    category->setFrameShape(QFrame::Box);
    Label1 = parts::label(f, QStringLiteral("Item Name"), {120, 600, 1200, 540}, 10, true);
    itemname = named(new QLineEdit(f), QStringLiteral("itemname"), {1320, 600, 4020, 540}, 12);
    itemidd = new QLineEdit(f);
    itemidd->setObjectName(QStringLiteral("itemidd"));
    itemidd->setVisible(false);
    createFigures(f);
    createTaxes(f);
    createChoices(f);
    createIngredients(f);
    createFrameButtons(f);
    detailframe->setVisible(false);
}

void stocksetupform::createFigures(QWidget* f) {
    auto figure = [&](const QString& caption, forms::Twips rect) {
        return parts::label(f, caption, rect, 9, true);
    };
    auto box = [&](const char* name, forms::Twips rect) {
        return named(new QLineEdit(f), QString::fromLatin1(name), rect, 12);
    };
    auto shown = [&](const char* name, forms::Twips rect) {
        auto* l = named(new QLabel(f), QString::fromLatin1(name), rect, 12, true);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        return l;
    };
    Label3 = figure(QStringLiteral("Price per Serve"), {120, 1200, 1320, 480});
    salep = box("salep", {1440, 1200, 1140, 480});
    Label14 = figure(QStringLiteral("Cost per serve in $"), {2700, 1200, 1440, 480});
    costp = box("costp", {4200, 1200, 1140, 480});
    Label5 = figure(QStringLiteral("Profit$/Serve"), {120, 1740, 1320, 480});
    prof = shown("prof", {1440, 1740, 1140, 480});
    Label9 = figure(QStringLiteral("Profit in Margin %"), {2700, 1740, 1440, 480});
    perprof = shown("perprof", {4200, 1740, 1140, 480});
    ssize = new QLineEdit(f);
    ssize->setObjectName(QStringLiteral("ssize"));
    ssize->setVisible(false);
    Label6 = new QLabel(QStringLiteral("Serving Size"), f);
    Label6->setObjectName(QStringLiteral("Label6_0"));
    Label6->setVisible(false);
}

void stocksetupform::createTaxes(QWidget* f) {
    Label12 = parts::label(f, QStringLiteral("Tax included"), {120, 2280, 5220, 360}, 10, true);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setAlignment(Qt::AlignCenter);
    for (int t = 0; t < 4; ++t) {
        const int left = 120 + (t % 2) * 2640;
        const int top = 2700 + (t / 2) * 600;
        taxcombo[t] =
            comboBox(f, QStringLiteral("taxcombo_%1").arg(t), {left, top, 1800, 540}, true);
        forms::setDesignFont(taxcombo[t]->lineEdit(), QStringLiteral("Arial"), 10);
        taxcombo[t]->setEditText(QStringLiteral("Select from List"));
        taxcombo[t]->lineEdit()->setCursorPosition(0);
        taxperc[t] = named(new QLineEdit(f), QStringLiteral("taxperc_%1").arg(t),
                           {left + 1860, top, 540, 540}, 11);
        Label16[t] = parts::label(f, QStringLiteral("%"), {left + 2400, top, 180, 540}, 10, true);
        Label16[t]->setObjectName(QStringLiteral("Label16_%1").arg(t));
        // Taxes 2 to 4 show once the lists are built.
        if (t > 0)
            for (QWidget* c :
                 {static_cast<QWidget*>(taxcombo[t]), static_cast<QWidget*>(taxperc[t]),
                  static_cast<QWidget*>(Label16[t])})
                c->setVisible(false);
    }
}

void stocksetupform::createChoices(QWidget* f) {
    // Each pair under its caption.
    Label10 = parts::label(f, QStringLiteral("Available"), {120, 3900, 2520, 300}, 9, true);
    avy = named(new QCheckBox(QStringLiteral("YES"), f), QStringLiteral("avy"),
                {120, 4200, 1200, 720}, 10, true);
    avn = named(new QCheckBox(QStringLiteral("NO"), f), QStringLiteral("avn"),
                {1380, 4200, 1200, 720}, 10, true);
    Label17 = parts::label(f, QStringLiteral("Sold By weight"), {2760, 3900, 2580, 300}, 9, true);
    weightyes = named(new QRadioButton(QStringLiteral("YES"), f), QStringLiteral("weightyes"),
                      {2760, 4200, 1260, 720}, 10, true);
    weightno = named(new QRadioButton(QStringLiteral("NO"), f), QStringLiteral("weightno"),
                     {4080, 4200, 1260, 720}, 10, true);
    auto* pair = new QButtonGroup(f);
    pair->addButton(weightyes);
    pair->addButton(weightno);
    weightno->setChecked(true);

    Frame2 = named(new QFrame(f), QStringLiteral("Frame2"), {120, 4980, 5220, 690});
    Frame2->setFrameShape(QFrame::Box);
    Label18 = parts::label(Frame2, QStringLiteral("Unit of Measure "), {60, 45, 1020, 600}, 9);
    sunitcombo = comboBox(Frame2, QStringLiteral("sunitcombo"), {1080, 45, 1080, 600}, false);
    sunitcombo->setPlaceholderText(QStringLiteral("Units"));
    Label13 = parts::label(Frame2, QStringLiteral("You charge the above price for the qty of"),
                           {2220, 45, 2100, 600}, 9);
    sellweight =
        named(new QLineEdit(Frame2), QStringLiteral("sellweight"), {4380, 45, 780, 600}, 12);
    unit = new QLineEdit(Frame2);
    unit->setObjectName(QStringLiteral("unit"));
    unit->setVisible(false);
    Frame2->setVisible(false);
}

void stocksetupform::createIngredients(QWidget* f) {
    parts::label(f, QStringLiteral("Ingredients of one serve"), {120, 5700, 3180, 270}, 9, true);
    Label4 = parts::label(f, QStringLiteral(" Unit"), {4800, 5700, 540, 270}, 9, true);
    for (int i = 0; i < kRows; ++i) {
        const int top = 5970 + i * 540;
        const QString n = QString::number(i + 1);
        parts::label(f, QStringLiteral("Ingredient ") + n, {120, top, 1020, 480}, 9);
        Combo1[i] = comboBox(f, QStringLiteral("Combo1_%1").arg(i), {1200, top, 2100, 480}, true);
        Combo1[i]->lineEdit()->setPlaceholderText(QStringLiteral("Select ") + n);
        parts::label(f, QStringLiteral("Qty ") + n, {3360, top, 540, 480}, 9);
        Text2[i] = named(new QLineEdit(QStringLiteral(" "), f), QStringLiteral("Text2_%1").arg(i),
                         {3960, top, 780, 480}, 11);
        Text3[i] =
            named(new QLineEdit(f), QStringLiteral("Text3_%1").arg(i), {4800, top, 540, 480}, 10);
        Text3[i]->setReadOnly(true);
    }
    Text1 = button(f, QStringLiteral("Enter all Ingrediants by clicking here"),
                   QStringLiteral("Text1"), {120, 5700, 5220, 4020}, 14);
    setButtonColour(Text1, kWhite);
    Text1->setVisible(false);
}

void stocksetupform::createFrameButtons(QWidget* f) {
    spricecheck = named(new QCheckBox(QStringLiteral("Show Price"), f),
                        QStringLiteral("spricecheck"), {120, 9780, 1680, 720}, 10, true);
    recibutt = button(f, QStringLiteral("Iten Recipe"), QStringLiteral("recibutt"),
                      {1860, 9780, 1680, 720});
    colbutt = button(f, QStringLiteral("Personal Button Face"), QStringLiteral("colbutt"),
                     {3600, 9780, 1740, 720});
    forms::setDesignFont(colbutt, QStringLiteral("Arial"), 10);
    setButtonColour(colbutt, buttonFace());
    recbutt = button(f, QStringLiteral("Record/Update Item Info"), QStringLiteral("recbutt"),
                     {120, 10560, 1680, 720});
    delbutt = button(f, QStringLiteral("Delete Item"), QStringLiteral("delbutt"),
                     {1860, 10560, 1680, 720});
    moddtemp = parts::label(f, QStringLiteral("Record Item first and modify after"),
                            {3600, 10560, 1740, 720}, 9);
    moddtemp->setObjectName(QStringLiteral("moddtemp"));
    moddtemp->setAlignment(Qt::AlignCenter);
    moddtemp->setFrameShape(QFrame::Box);
    modbutt = button(f, QStringLiteral("Item Modifiers"), QStringLiteral("modbutt"),
                     {3600, 10560, 1740, 720});
    modbutt->raise();
    rawpro = new QCheckBox(QStringLiteral("Rawproduct too"), f);
    rawpro->setObjectName(QStringLiteral("rawpro"));
    rawpro->setVisible(false);
    Label8 = new QLabel(QStringLiteral("Rawproduct too"), f);
    Label8->setObjectName(QStringLiteral("Label8_0"));
    Label8->setVisible(false);
    for (QWidget* hidden : {static_cast<QWidget*>(recbutt), static_cast<QWidget*>(modbutt),
                            static_cast<QWidget*>(recibutt)})
        hidden->setVisible(false);

    connect(recbutt, &QPushButton::clicked, this, &stocksetupform::recbutt_Click);
    connect(delbutt, &QPushButton::clicked, this, &stocksetupform::delbutt_Click);
    connect(modbutt, &QPushButton::clicked, this, &stocksetupform::modbutt_Click);
    connect(recibutt, &QPushButton::clicked, this, &stocksetupform::recibutt_Click);
    connect(colbutt, &QPushButton::clicked, this, &stocksetupform::colbutt_Click);
}

void stocksetupform::failed(const QString& description) {
    dialogs::unableToComplete(description);
}

void stocksetupform::formLoad() {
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
    for (QPushButton* b : catbutt) forms::setDesignFont(b, QStringLiteral("Arial"), 12, true);
    menu->setText(QStringLiteral("A"));
    setFrameColour(stockgrid, kMenuColours[0]);
    catload();
}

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
            const qlonglong p = rs.isNull(QStringLiteral("buttindex"))
                                    ? -1
                                    : rs.integer(QStringLiteral("buttindex"));
            // A row that cannot be shown ends the building; the buttons stay as far as built.
            if (p < 0 || p >= kDepartmentButtons) return;
            catbutt[p]->setProperty("tag", departmentTag(rs.text(QStringLiteral("cattype"))));
            showDepartmentRow(catbutt[p], rs);
        }
    } catch (const LookError&) {
        return;
    } catch (const db::DbError& e) {
        failed(e.description());
        return;
    }
    for (QPushButton* b : catbutt) b->setEnabled(true);
}

void stocksetupform::Command2_Click(int index) {
    chooseMenu(index);
}

void stocksetupform::chooseMenu(int index) {
    detailframe->setVisible(false);
    productframe->setVisible(false);
    clearall();
    menu->setText(QString::fromLatin1(kMenuLetters[index]));
    setFrameColour(stockgrid, kMenuColours[index]);
    catload();
}

void stocksetupform::catbutt_Click(int index) {
    QPushButton* b = catbutt[index];
    if (b->text().isEmpty()) return;
    if (!globcatind->text().isEmpty()) {
        const int shown = globcatind->text().toInt();
        if (shown >= 0 && shown < kDepartmentButtons) setButtonColour(catbutt[shown], buttonFace());
    }
    selcatname = b->text();
    category->setText(b->text());
    globcatind->setText(QString::number(index));
    if (lastcatcolour.size() > 1)
        setButtonColour(catbutt[lastcatind], numberColour(lastcatcolour.toLongLong()));
    lastcatcolour = QString::number(colourNumber(buttonColour(b)));
    lastcatind = index;
    setButtonColour(b, kYellow);
    itmeinfo->setText(b->property("tag").toString().toUpper() + QStringLiteral(" only"));
    readproduct();
    detailframe->setVisible(false);
}

void stocksetupform::readproduct() {
    for (int n = 0; n < kPlaces; ++n) {
        QPushButton* b = prodbutt[n];
        b->setText(QString());
        QFont font = forms::designFont(b);
        font.setBold(false);
        forms::setDesignFont(b, font);
        setButtonColour(b, buttonFace());
    }
    productframe->setVisible(true);
    try {
        const QList<ItemButton> items =
            departmentItems(app::sharedDatabase(), menu->text(), globcatind->text().toLongLong());
        for (const ItemButton& item : items) {
            // An item at no place of the department cannot be shown.
            if (item.buttloc < 0 || item.buttloc >= kPlaces) continue;
            QPushButton* b = prodbutt[item.buttloc];
            b->setText(item.productname);
            if (item.colour.isEmpty()) continue;
            setButtonColour(b, numberColour(item.colour.toLongLong()));
            if (!item.font.fname.isEmpty())
                forms::setDesignFont(b, withItemFont(forms::designFont(b), item.font));
        }
    } catch (const db::DbError& e) {
        failed(e.description());
    }
}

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
    sunitcombo->clear();
    loadmessure();
    for (int i = 0; i < kRows; ++i) {
        Text2[i]->clear();
        Text3[i]->clear();
        const QSignalBlocker quiet(Combo1[i]);
        Combo1[i]->setCurrentIndex(-1);
        Combo1[i]->setEditText(QString());
    }
}

void stocksetupform::loadmessure() {
    for (const char* u : kUnits) sunitcombo->addItem(QString::fromLatin1(u));
    sunitcombo->setCurrentIndex(-1);
}

void stocksetupform::taxload() {
    try {
        db::Database shared = app::sharedDatabase();
        const preferences::SettingsRow setup = preferences::SettingsRow::read(shared);
        const bool included =
            setup.isNull(QStringLiteral("incltax")) || setup.flag(QStringLiteral("incltax"));
        Label12->setText(included ? QStringLiteral("INC TAX") : QStringLiteral("PLUS TAX"));
        QStringList names{QStringLiteral("NO TAX")};
        for (const TaxCode& code : taxCodes(shared)) names << code.name;
        for (int t = 0; t < 4; ++t) {
            taxcombo[t]->setVisible(true);
            taxperc[t]->setVisible(true);
            Label16[t]->setVisible(true);
            const QSignalBlocker quiet(taxcombo[t]);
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

void stocksetupform::exbutt_Click() {
    hide();
    unload();
    backToSetup();
}

void stocksetupform::Command1_Click() {
    showModifiers(QStringLiteral("ALL"));
}

void stocksetupform::showModifiers(const QString& item) {
    modifiersetup& modifiers = forms::loaded<modifiersetup>();
    modifiers.menulabel->setText(selmenu);
    modifiers.deplabel->setText(selcatname);
    modifiers.itemlabel->setText(item);
    modifiers.show();
}

void stocksetupform::Command3_Click() {
    productframe->setVisible(false);
    detailframe->setVisible(false);
    forms::instance<setupcategories>().show();
}

void stocksetupform::Command7_Click() {
    forms::loaded<editmenues>().show();
}

void stocksetupform::rawbutt_Click() {
    forms::instance<stock::inventoryform>().show();
}

void stocksetupform::recibutt_Click() {
    forms::instance<recipe>().show();
}

}  // namespace tillora::menusetup
