#include "menusetup/editmenues.h"

#include <QLabel>

#include "common/app/openers.h"
#include "common/db/database.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "menusetup/backtosetup.h"
#include "menusetup/rules/menunames.h"

namespace tillora::menusetup {

namespace {

// Three columns, one a menu; the service boxes in three rows under the menu buttons.
constexpr int kColumnLeft = 960;
constexpr int kColumnStep = 4800;
constexpr int kColumnWidth = 4080;
constexpr int kBoxTop = 6600;
constexpr int kBoxStep = 960;

const std::array<QColor, 3> kMenuColours = {QColor(0, 255, 0), QColor(255, 255, 0),
                                            QColor(0, 255, 255)};
const std::array<QString, 3> kServiceCaptions = {
    QStringLiteral("Dine in"), QStringLiteral("Take out/Away"), QStringLiteral("Home Delivery")};

// The menu of the first checked box of a service, or the service's own default menu.
QString serviceMenu(const editmenues& s, int service, int defaultMenu) {
    for (int m = 0; m < 3; ++m)
        if (s.Dinecheck[service * 3 + m]->isChecked()) return s.Command1[m]->text();
    return s.Command1[defaultMenu]->text();
}

QLabel* note(QWidget* w, const QString& text, forms::Twips rect, double points) {
    auto* label = forms::placed(new QLabel(text, w), rect);
    forms::setDesignFont(label, QStringLiteral("Arial"), points);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

editmenues::editmenues() : forms::Form(QStringLiteral("editmenues")) {}

void editmenues::createControls(QWidget* w) {
    auto* title =
        note(w, QStringLiteral(" Menu Names and Autoswitch Setup"), {240, 240, 14880, 720}, 20);
    forms::setDesignFont(title, QStringLiteral("Arial"), 20, true);
    note(w,
         QStringLiteral("Below you have the option of three coloured Menu buttons, each housing "
                        "21 Departments.The names can be changed by typing in the text below and "
                        "clicking on any of the three buttons "),
         {960, 1080, 13440, 960}, 12);
    menuname = forms::placed(new QLineEdit(w), {4680, 2160, 6000, 720});
    menuname->setObjectName(QStringLiteral("menuname"));
    menuname->setAlignment(Qt::AlignCenter);
    forms::setDesignFont(menuname, QStringLiteral("Arial"), 14);
    note(w,
         QStringLiteral("Example: Wedding Menu, Take out, Home Delivery, Dine in, Sunday Menu etc"),
         {960, 2940, 13440, 480}, 11);
    for (int m = 0; m < 3; ++m) {
        auto* b =
            new forms::WrapButton(QStringLiteral("MENU ") + QLatin1String(kMenuLetters[m]), w);
        b->setObjectName(QStringLiteral("Command1_%1").arg(m));
        forms::place(b, {kColumnLeft + m * kColumnStep, 3600, kColumnWidth, 1440});
        forms::setDesignFont(b, QStringLiteral("Arial"), 12, true);
        QPalette p = b->palette();
        p.setColor(QPalette::Button, kMenuColours[m]);
        b->setPalette(p);
        b->setAutoFillBackground(true);
        Command1[m] = b;
        connect(b, &QPushButton::clicked, this, [this, m] { Command1_Click(m); });
    }
    note(w,
         QStringLiteral("An additional option for each menu , is to be auto selected by tillora "
                        "when providing the below listed services.  For example: if take out is "
                        "selected for the blue menu, then the blue menu will be switched to by "
                        "tillora (in the main pos area) when take out service is provided to "
                        "customers"),
         {960, 5280, 13440, 1200}, 11);
    for (int k = 0; k < 9; ++k) {
        auto* box = new QCheckBox(kServiceCaptions[k / 3], w);
        box->setObjectName(QStringLiteral("Dinecheck_%1").arg(k));
        forms::place(box, {kColumnLeft + (k % 3) * kColumnStep + 960, kBoxTop + (k / 3) * kBoxStep,
                           kColumnWidth - 960, 720});
        forms::setDesignFont(box, QStringLiteral("Arial"), 12);
        Dinecheck[k] = box;
        // A box set by the activation counts as a click, as the system's boxes always did.
        connect(box, &QCheckBox::toggled, this, [this, k] { Dinecheck_Click(k); });
    }
    exbutt = forms::placed(new forms::WrapButton(QStringLiteral("Save and Exit"), w),
                           {5640, 9720, 4080, 1080});
    exbutt->setObjectName(QStringLiteral("exbutt"));
    forms::setDesignFont(exbutt, QStringLiteral("Arial"), 14, true);
    connect(exbutt, &QPushButton::clicked, this, &editmenues::exbutt_Click);
}

void editmenues::formLoad() {
    try {
        const MenuSettings stored = readMenus(db::Database::open(app::glopath()));
        for (int m = 0; m < 3; ++m) Command1[m]->setText(stored.names[m]);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void editmenues::formActivate() {
    try {
        const MenuSettings stored = readMenus(db::Database::open(app::glopath()));
        const std::array<QString, 3> settings = {stored.dimenu, stored.tamenu, stored.hdmenu};
        // The settings are compared with the captions as they stand, before the stored names
        // replace them.
        for (int service = 0; service < 3; ++service)
            for (int m = 0; m < 3; ++m)
                if (Command1[m]->text() == settings[service]) {
                    Dinecheck[service * 3 + m]->setChecked(true);
                    break;
                }
        for (int m = 0; m < 3; ++m) Command1[m]->setText(stored.names[m]);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void editmenues::Command1_Click(int index) {
    if (menuname->text().trimmed().isEmpty()) return;
    Command1[index]->setText(menuname->text());
    menuname->clear();
}

void editmenues::Dinecheck_Click(int index) {
    if (checking_) return;
    checking_ = true;
    const int row = index / 3 * 3;
    for (int k = row; k < row + 3; ++k)
        if (k != index) Dinecheck[k]->setChecked(false);
    checking_ = false;
}

void editmenues::exbutt_Click() {
    MenuSettings settings;
    for (int m = 0; m < 3; ++m) settings.names[m] = Command1[m]->text();
    // A service without a chosen menu: dine in takes menu A, take out menu C, delivery menu B.
    settings.dimenu = serviceMenu(*this, 0, 0);
    settings.tamenu = serviceMenu(*this, 1, 2);
    settings.hdmenu = serviceMenu(*this, 2, 1);
    try {
        saveMenus(db::Database::open(app::glopath()), settings);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    unload();
    backToSetup();
}

}  // namespace tillora::menusetup
