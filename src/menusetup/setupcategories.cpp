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
#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "menusetup/backtosetup.h"
#include "menusetup/editmenues.h"
#include "menusetup/rules/menunames.h"
#include "menusetup/screenparts.h"

namespace tillora::menusetup {

namespace {

// The department buttons: three columns, seven rows, the menu buttons between the third row
// and the fourth; positions run left to right, top to bottom.
constexpr std::array<int, 3> kColumns = {120, 1560, 3000};
constexpr std::array<int, 7> kRowTops = {720, 1680, 2640, 4800, 5760, 6720, 7680};
constexpr int kButtonWide = 1455;
constexpr int kButtonHigh = 975;
constexpr int kMenuTop = 3840;
constexpr int kMenuHigh = 735;

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const std::array<QColor, 3> kMenuColours = {QColor(0, 255, 0), QColor(255, 255, 0),
                                            QColor(0, 255, 255)};

const QString kPictureFilter = QStringLiteral("Picture format (*.bmp, *.gif)|*.bmp;*.gif|");

QString& driversPage() {
    static QString address = QStringLiteral("https://tillora.example/drivers");
    return address;
}

using parts::label;

template <class W>
W* named(W* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

QPushButton* button(QWidget* parent, const QString& caption, const char* name, forms::Twips rect,
                    double points = 10) {
    auto* b = named(new forms::WrapButton(caption, parent), QString::fromLatin1(name));
    forms::place(b, rect);
    forms::setDesignFont(b, QStringLiteral("Arial"), points, true);
    return b;
}

QComboBox* comboBox(QWidget* parent, const QString& name, forms::Twips rect) {
    auto* box = named(new QComboBox(parent), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    forms::place(box, rect);
    // The typed text and the list are written as large as the box itself.
    for (QWidget* part : {static_cast<QWidget*>(box), static_cast<QWidget*>(box->lineEdit()),
                          static_cast<QWidget*>(box->view())})
        forms::setDesignFont(part, QStringLiteral("Arial"), 12);
    return box;
}

void setFrameColour(QFrame* frame, const QColor& colour) {
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, colour);
    frame->setPalette(p);
    frame->setAutoFillBackground(true);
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

void setDriversAddress(const QString& address) {
    driversPage() = address;
}

setupcategories::setupcategories() : forms::Form(QStringLiteral("setupcategories")) {}

void setupcategories::createControls(QWidget* w) {
    Label7 = label(w, QStringLiteral("MENU DEPARTMENT SETUP"), {240, 120, 9960, 600}, 16, true);
    menu = named(label(w, QString(), {10440, 120, 4575, 600}, 13, true), QStringLiteral("menu"));
    menu->setAlignment(Qt::AlignCenter);

    buttframe = named(new QFrame(w), QStringLiteral("buttframe"));
    forms::place(buttframe, {10440, 720, 4575, 8775});
    for (int m = 0; m < 3; ++m) {
        auto* b = named(
            new QPushButton(QStringLiteral("MENU ") + QLatin1String(kMenuLetters[m]), buttframe),
            QStringLiteral("Command3_%1").arg(m));
        forms::placeExact(b, {kColumns[m], kMenuTop, kButtonWide, kMenuHigh});
        forms::setDesignFont(b, QStringLiteral("Arial"), 10, true);
        setButtonColour(b, kMenuColours[m]);
        Command3[m] = b;
        connect(b, &QPushButton::clicked, this, [this, m] { Command3_Click(m); });
    }
    for (int p = 0; p < kDepartmentButtons; ++p) {
        auto* b = named(new forms::WrapButton(QStringLiteral(" "), buttframe),
                        QStringLiteral("catbutt_%1").arg(p));
        forms::placeExact(b, {kColumns[p % 3], kRowTops[p / 3], kButtonWide, kButtonHigh});
        forms::setDesignFont(b, QStringLiteral("Arial"), 12, true);
        setButtonColour(b, kWhite);
        b->installEventFilter(this);
        catbutt[p] = b;
        connect(b, &QPushButton::clicked, this, [this, p] { catbutt_Click(p); });
    }
    Label8 = label(w,
                   QStringLiteral("To enable Half/Half  Pizza use the beginning Letters  pizza... "
                                  "in any Department you wish to use for pizzas"),
                   {10440, 9540, 4575, 720}, 9);

    detailframe = named(new QFrame(w), QStringLiteral("detailframe"));
    detailframe->setFrameShape(QFrame::Box);
    forms::place(detailframe, {240, 720, 9960, 9240});
    createEditor(detailframe);
    detailframe->setVisible(false);

    Command6 = button(w, QStringLiteral("Set all Meals to Meal Default  Printer"), "Command6",
                      {240, 10320, 2400, 1080});
    Command5 = button(w, QStringLiteral("Set all Drinks to Drinks Default Printer"), "Command5",
                      {2760, 10320, 2400, 1080});
    Command4 = button(w, QStringLiteral("REFRESH"), "Command4", {5280, 10320, 2400, 1080}, 12);
    Command7 = button(w, QStringLiteral("Edit Menu Names"), "Command7", {7800, 10320, 2400, 1080});
    moreinfo = button(w, QStringLiteral("Information"), "moreinfo", {10320, 10320, 2400, 1080});
    Command1 = button(w, QStringLiteral("EXIT"), "Command1", {12840, 10320, 2280, 1080}, 14);

    tempnum = named(new QLineEdit(w), QStringLiteral("tempnum"));
    tempstr = named(new QLineEdit(w), QStringLiteral("tempstr"));
    tempnum->setVisible(false);
    tempstr->setVisible(false);

    connect(Command6, &QPushButton::clicked, this, &setupcategories::Command6_Click);
    connect(Command5, &QPushButton::clicked, this, &setupcategories::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &setupcategories::Command4_Click);
    connect(Command7, &QPushButton::clicked, this, &setupcategories::Command7_Click);
    connect(moreinfo, &QPushButton::clicked, this, &setupcategories::moreinfo_Click);
    connect(Command1, &QPushButton::clicked, this, &setupcategories::Command1_Click);
}

void setupcategories::createEditor(QWidget* f) {
    // The department's fields on the left, the button's look and the record buttons on the
    // right.
    label(f, QStringLiteral("Menu (A,B,C)"), {120, 120, 2400, 600}, 11, true);
    menutext = named(new QLineEdit(f), QStringLiteral("menutext"));
    forms::place(menutext, {2640, 120, 960, 600});
    forms::setDesignFont(menutext, QStringLiteral("Arial"), 12, true);
    // The menu is the one chosen with the menu buttons.
    menutext->setReadOnly(true);
    id = named(new QLabel(f), QStringLiteral("id"));
    id->setVisible(false);

    label(f, QStringLiteral("Enter the Department Name"), {120, 840, 5160, 360}, 11, true);
    cname = named(new QLineEdit(f), QStringLiteral("cname"));
    forms::place(cname, {120, 1200, 5160, 600});
    forms::setDesignFont(cname, QStringLiteral("Arial"), 12);

    label(f,
          QStringLiteral("You must select the correct item group which will reside whithin this "
                         "Department/Category. It is vital or reporting and taxreasons"),
          {120, 1920, 5160, 780}, 9);
    for (int g = 0; g < int(kItemGroups.size()); ++g)
        label(f, QString::fromLatin1(kItemGroups[g].legend), {120, 2760 + g * 300, 5160, 300}, 9);
    mcombo = comboBox(f, QStringLiteral("mcombo"), {120, 4320, 5160, 720});
    for (const ItemGroup& g : kItemGroups) mcombo->addItem(QString::fromLatin1(g.text));
    mcombo->setCurrentIndex(-1);
    mcombo->setEditText(QString::fromLatin1(kGroupPrompt));

    Label4[0] = label(f,
                      QStringLiteral("Select the printer 1  where orders from this Department "
                                     "will be printed to"),
                      {120, 5160, 5160, 480}, 9);
    printercombo[0] = comboBox(f, QStringLiteral("printercombo_0"), {120, 5640, 5160, 720});
    label(f, QStringLiteral("Fontsize(if Window printer driver in use)"), {120, 6480, 3600, 600},
          9);
    // A ticket size is always on offer: the size readers take when none is stored.
    prfont = named(new QLineEdit(QStringLiteral("12"), f), QStringLiteral("prfont"));
    forms::place(prfont, {3840, 6480, 1440, 600});
    forms::setDesignFont(prfont, QStringLiteral("Arial"), 12);

    Label4[1] = label(f, QStringLiteral("Select second printer for Dual printing"),
                      {120, 7200, 5160, 480}, 9);
    printercombo[1] = comboBox(f, QStringLiteral("printercombo_1"), {120, 7680, 3000, 720});
    Command13 = button(f, QStringLiteral("Switch off Second printer"), "Command13",
                       {3240, 7680, 2040, 720}, 9);
    prinerbutt =
        button(f, QStringLiteral("Second Printer"), "prinerbutt", {120, 7200, 5160, 1200}, 11);
    for (QComboBox* box : printercombo)
        box->lineEdit()->setPlaceholderText(QStringLiteral("Select a Printer"));
    label(f,
          QStringLiteral("The Selected PRINTER is not available on this Computer, please select "
                         "another printer"),
          {120, 8520, 5160, 600}, 9);

    Command8 = named(new QPushButton(f), QStringLiteral("Command8"));
    forms::placeExact(Command8, {5520 + (4320 - kButtonWide) / 2, 120, kButtonWide, kButtonHigh});
    setButtonColour(Command8, kWhite);
    forms::setDesignFont(Command8, QStringLiteral("Arial"), 10);
    auto* actual = label(f, QStringLiteral("Actual Size"), {5520, 1140, 4320, 360}, 9);
    actual->setAlignment(Qt::AlignCenter);
    Command9 = button(f, QStringLiteral("Select your Background colour"), "Command9",
                      {5520, 1620, 4320, 720});
    Command10 =
        button(f, QStringLiteral("Select your Image"), "Command10", {5520, 2460, 4320, 720});
    Command12 = button(f, QStringLiteral("Remove Image"), "Command12", {5520, 3300, 4320, 720});
    Command11 = button(f, QStringLiteral("Select your Font"), "Command11", {5520, 4140, 4320, 720});
    auto* fontLabel =
        label(f, QStringLiteral("Select the required Font size when orders are printed"),
              {5520, 4980, 3000, 600}, 9);
    fontLabel->setObjectName(QStringLiteral("Label5"));
    fontLabel->setVisible(false);
    fsize = named(new QLineEdit(QStringLiteral("12"), f), QStringLiteral("fsize"));
    forms::place(fsize, {8640, 4980, 1200, 600});
    fsize->setVisible(false);

    savebutt =
        button(f, QStringLiteral("Record Department"), "savebutt", {5520, 5640, 2100, 840}, 11);
    editbutt =
        button(f, QStringLiteral("Update Department "), "editbutt", {7740, 5640, 2100, 840}, 11);
    edbutt = button(f, QStringLiteral("Edit this Entry"), "edbutt", {5520, 6600, 2100, 840}, 11);
    delbutt =
        button(f, QStringLiteral("Delete Debartment"), "delbutt", {7740, 6600, 2100, 840}, 11);
    Command2 = button(f, QStringLiteral("HIDE"), "Command2", {5520, 7560, 4320, 840}, 12);

    coverSecondPrinter(true);

    connect(mcombo, &QComboBox::editTextChanged, this, &setupcategories::mcombo_Change);
    connect(mcombo, &QComboBox::activated, this, &setupcategories::mcombo_Change);
    connect(cname, &QLineEdit::textChanged, this, &setupcategories::cname_Change);
    connect(prfont, &QLineEdit::textChanged, this, &setupcategories::prfont_Change);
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
}

bool setupcategories::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // A box opening over the screen is no move elsewhere.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            for (int p = 0; p < kDepartmentButtons; ++p)
                if (watched == catbutt[p]) catbutt_LostFocus(p);
    }
    return false;
}

void setupcategories::failed(const QString& description) {
    dialogs::msgBox(QStringLiteral("Tillora has encountered the following Error\r") + description,
                    dialogs::Icon::Critical);
}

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
            forms::setDesignFont(b, QStringLiteral("Arial"), 12, true);
            setButtonColour(b, kWhite);
        }
        fillPrinterLists();
        menu->setText(QStringLiteral("Please selcet a Menu"));
        localdb = db::Database::open(QString::fromLatin1(db::kLocalDatabase));
        const db::Recordset setup = db::Recordset::table(*localdb, QStringLiteral("setup"));
        if (setup.isEmpty()) return;
        deffoodprinter = setup.text(QStringLiteral("foodprinter"));
        defdrinkprinter = setup.text(QStringLiteral("drinkprinter"));
        menu->setText(QStringLiteral("MENU A"));
        selmenu = QStringLiteral("A");
        setFrameColour(buttframe, kMenuColours[0]);
        menutext->setText(selmenu);
    } catch (const db::DbError& e) {
        failed(e.description());
        return;
    }
    catload();
}

void setupcategories::formActivate() {
    try {
        showMenuNames();
    } catch (const db::DbError& e) {
        failed(e.description());
    }
}

void setupcategories::formUnload() {
    localdb.reset();
}

void setupcategories::showMenuNames() {
    const MenuSettings names = readMenus(db::Database::open(app::glopath()));
    for (int m = 0; m < 3; ++m) Command3[m]->setText(names.names[m]);
}

void setupcategories::fillPrinterLists() {
    const QList<devices::PrinterInfo> installed = devices::printers().installed();
    for (QComboBox* box : printercombo) {
        const QSignalBlocker quiet(box);
        box->clear();
        for (const devices::PrinterInfo& p : installed) box->addItem(p.deviceName);
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
}

void setupcategories::Command3_Click(int index) {
    menu->setText(Command3[index]->text());
    selmenu = QString::fromLatin1(kMenuLetters[index]);
    setFrameColour(buttframe, kMenuColours[index]);
    menutext->setText(selmenu);
    catload();
}

void setupcategories::enableButtons(bool on) {
    for (QPushButton* b : catbutt) b->setEnabled(on);
}

void setupcategories::catload() {
    if (selmenu.isEmpty()) {
        dialogs::msgBox(QStringLiteral("You must select a Menu (A,B,C) first"),
                        dialogs::Icon::Exclamation);
        return;
    }
    detailframe->setVisible(false);
    for (QPushButton* b : Command3) b->setVisible(true);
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
            const qlonglong p = rs.isNull(QStringLiteral("buttindex"))
                                    ? -1
                                    : rs.integer(QStringLiteral("buttindex"));
            if (p < 0 || p >= kDepartmentButtons)
                throw LookError{QStringLiteral("Control array element '%1' doesn't exist").arg(p)};
            butlook[p] = showDepartmentRow(catbutt[p], rs);
        }
        enableButtons(true);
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
    const QSignalBlocker quiet(mcombo);
    mcombo->clear();
    for (const ItemGroup& g : kItemGroups) mcombo->addItem(QString::fromLatin1(g.text));
    mcombo->setCurrentIndex(-1);
    mcombo->setEditText(QString::fromLatin1(kGroupChoose));
}

void setupcategories::coverSecondPrinter(bool covered) {
    prinerbutt->setVisible(covered);
    Label4[1]->setVisible(!covered);
    Command13->setVisible(!covered);
    printercombo[1]->setVisible(!covered);
}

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
    setButtonColour(b, kYellow);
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
    if (b->text() == QLatin1String(" ") || b->text().isEmpty()) {
        mcombo->setEnabled(true);
        detailframe->setVisible(true);
        editorButtons(true, false, false, false);
        cname->setEnabled(true);
        printercombo[0]->setEnabled(true);
        cname->clear();
        cname->setFocus();
        catbutt_LostFocus(index);
        // A new department is recorded or given up before another position is chosen.
        enableButtons(false);
        fillprinter();
        return;
    }
    showDepartment(index);
}

void setupcategories::showDepartment(int index) {
    editorButtons(false, false, true, true);
    cname->setEnabled(true);
    printercombo[0]->setEnabled(true);
    try {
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
        cname->setText(rows.text(QStringLiteral("catname")));
        const QString type = rows.text(QStringLiteral("cattype"));
        const QString text = groupText(type);
        mcombo->setEditText(text.isEmpty() ? type : text);
        detailframe->setVisible(true);

        const PrinterRow row = printerRow(*localdb, cname->text(), menutext->text());
        bool available = false;
        if (row.found) {
            fsize->setText(row.fontSize);
            fillPrinterLists();
            if (!row.printer2.isEmpty()) printercombo[1]->setEditText(row.printer2);
            coverSecondPrinter(row.printer2.trimmed().isEmpty());
            for (const devices::PrinterInfo& p : devices::printers().installed())
                if (p.deviceName == row.printer) available = true;
        }
        const ButtonLook& look = butlook[index];
        if (look.picture.isEmpty()) {
            Command8->setIcon(QIcon());
        } else {
            // A picture that is gone leaves the preview as it was.
            const QPixmap pixmap = departmentPicture(look.picture);
            if (!pixmap.isNull()) Command8->setIcon(QIcon(pixmap));
        }
        picturefile = look.picture;
        showLook(Command8, look, 14);
        if (available) {
            fillprinter();
            selectEntry(printercombo[0], row.printer);
        }
        editorButtons(false, true, true, false);
    } catch (const LookError& e) {
        failed(e.description);
    } catch (const db::DbError& e) {
        failed(e.description());
    }
}

// The look of the look tables on a button; what is not stored is white, Arial, `defaultSize`.
void setupcategories::showLook(QPushButton* b, const ButtonLook& look, double defaultSize) {
    QFont font = forms::designFont(b);
    font.setPointSizeF(look.fontSize.isEmpty() ? defaultSize : storedNumber(look.fontSize));
    setButtonColour(
        b, look.colour.isEmpty() ? kWhite : numberColour(qint64(storedNumber(look.colour))));
    font.setFamily(look.fontName.isEmpty() ? QStringLiteral("Arial") : look.fontName);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    forms::setDesignFont(b, font);
}

void setupcategories::catbutt_LostFocus(int index) {
    try {
        showLook(catbutt[index], butlook[index], 14);
    } catch (const LookError& e) {
        failed(e.description);
    }
}

void setupcategories::mcombo_Change() {
    const QString letter = groupLetter(mcombo->currentText());
    if (letter.isEmpty()) return;
    seltype = letter;
    // A new department's group decides its default printer.
    if (!detailframe->isHidden() && !savebutt->isHidden()) fillprinter();
}

void setupcategories::cname_Change() {
    Command8->setText(cname->text());
}

void setupcategories::prfont_Change() {
    const QString number = format::cstr(format::val(prfont->text()));
    if (number != prfont->text()) prfont->setText(number);
}

void setupcategories::Command9_Click() {
    const std::optional<QColor> colour = dialogs::chooseColour(buttonColour(Command8));
    if (colour) setButtonColour(Command8, *colour);
}

void setupcategories::Command10_Click() {
    const std::optional<QString> file = dialogs::chooseFile(kPictureFilter);
    if (!file) return;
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
    QFont font = forms::designFont(Command8);
    font.setFamily(chosen->family());
    font.setPointSizeF(chosen->pointSizeF());
    font.setBold(chosen->bold());
    font.setItalic(chosen->italic());
    forms::setDesignFont(Command8, font);
}

void setupcategories::Command12_Click() {
    Command8->setIcon(QIcon());
    picturefile.clear();
}

void setupcategories::prinerbutt_Click() {
    coverSecondPrinter(false);
}

void setupcategories::Command13_Click() {
    printercombo[1]->setCurrentIndex(-1);
    printercombo[1]->setEditText(QString());
    coverSecondPrinter(true);
}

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
    if (!parts::confirmed(QStringLiteral("Are you sure you want to EXIT"))) return;
    hide();
    unload();
    backToSetup();
}

QString setupcategories::selectedPrinter() const {
    const QComboBox* box = printercombo[0];
    const int at = box->currentIndex();
    return at >= 0 && box->currentText() == box->itemText(at) ? box->itemText(at) : QString();
}

QString setupcategories::secondPrinter() const {
    return prinerbutt->isHidden() ? printercombo[1]->currentText() : QString();
}

}  // namespace tillora::menusetup
