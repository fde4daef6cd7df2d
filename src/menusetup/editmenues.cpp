/*
 * Lays out and runs the screen that names three menus and ties each of three services to one of
 * them. formLoad() puts the stored names on the buttons, and formActivate() then ticks boxes by
 * comparing the stored service settings with those captions, so it relies on the captions being
 * filled first. Button captions and ticks hold the choices while the screen is open;
 * exbutt_Click() gathers both into one MenuSettings and saves it. A database error is told to the
 * user and leaves the screen open.
 */
#include "menusetup/editmenues.h"

#include "common/app/openers.h"
#include "common/db/database.h"
#include "common/dialogs/dialogs.h"
#include "menusetup/backtosetup.h"
#include "menusetup/rules/menunames.h"
#include "menusetup/tablerows.h"

namespace tillora::menusetup {

namespace {

using forms::Kind;

// Three columns, one a menu; the service boxes in three rows under the menu buttons.
constexpr int kColumnLeft = 960;
constexpr int kColumnStep = 4800;
constexpr int kColumnWidth = 4080;
constexpr int kBoxTop = 6600;
constexpr int kBoxStep = 960;

// The buttons are built with these captions; formLoad() replaces them by the stored names, so they
// stay in view when that read fails.
constexpr const char* kMenuCaptions[3] = {"MENU A", "MENU B", "MENU C"};
constexpr forms::Colour kMenuColours[3] = {forms::rgb(0, 255, 0), forms::rgb(255, 255, 0),
                                           forms::rgb(0, 255, 255)};
constexpr const char* kServiceCaptions[3] = {"Dine in", "Take out/Away", "Home Delivery"};

constexpr forms::Twips menuAt(int m) {
    return {kColumnLeft + m * kColumnStep, 3600, kColumnWidth, 1440};
}
// Box k: service k / 3 across the row of menu k % 3.
constexpr forms::Twips serviceAt(int k) {
    // Box 5 is service 1 under menu 2: left 960 + 2 x 4800 + 960 = 11520, top 6600 + 960 = 7560.
    // The 960 added on the left comes off the width, so a box ends flush with its menu button.
    return {kColumnLeft + (k % 3) * kColumnStep + 960, kBoxTop + (k / 3) * kBoxStep,
            kColumnWidth - 960, 720};
}

// A note across the screen, centred on its lines.
constexpr forms::Control noteRow(const char* text, forms::Twips rect, forms::Font font) {
    forms::Control row = parts::labelRow(text, rect, nullptr, font);
    row.align = Qt::AlignCenter;
    return row;
}

// The menu of the first checked box of a service, or the service's own default menu.
QString serviceMenu(const editmenues& s, int service, int defaultMenu) {
    // The result is the caption as it stands, so a menu renamed on this screen is stored for the
    // service under its new name.
    for (int m = 0; m < 3; ++m)
        if (s.Dinecheck[service * 3 + m]->isChecked()) return s.Command1[m]->text();
    return s.Command1[defaultMenu]->text();
}

}  // namespace

editmenues::editmenues() : forms::Form(QStringLiteral("editmenues")) {}

forms::Table editmenues::controls() {
    using forms::bold;
    using forms::pt;
    using forms::slot;
    static constexpr forms::Control kControls[] = {
        noteRow(" Menu Names and Autoswitch Setup", {240, 240, 14880, 720}, bold(20)),
        noteRow("Below you have the option of three coloured Menu buttons, each housing 21 "
                "Departments.The names can be changed by typing in the text below and clicking "
                "on any of the three buttons ",
                {960, 1080, 13440, 960}, pt(12)),
        {.kind = Kind::Box,
         .name = "menuname",
         .rect = {4680, 2160, 6000, 720},
         .font = pt(14),
         .align = Qt::AlignCenter,
         .slot = slot<&editmenues::menuname>},
        noteRow("Example: Wedding Menu, Take out, Home Delivery, Dine in, Sunday Menu etc",
                {960, 2940, 13440, 480}, pt(11)),
        {.kind = Kind::Button,
         .name = "Command1",
         .font = bold(12),
         .flags = forms::Face | forms::AutoFill,
         .slot = slot<&editmenues::Command1>,
         .count = 3,
         .at = menuAt,
         .captionOf = [](int m) { return kMenuCaptions[m]; },
         .backOf = [](int m) { return kMenuColours[m]; }},
        noteRow("An additional option for each menu , is to be auto selected by tillora when "
                "providing the below listed services.  For example: if take out is selected for "
                "the blue menu, then the blue menu will be switched to by tillora (in the main "
                "pos area) when take out service is provided to customers",
                {960, 5280, 13440, 1200}, pt(11)),
        {.kind = Kind::Check,
         .name = "Dinecheck",
         .font = pt(12),
         .slot = slot<&editmenues::Dinecheck>,
         .count = 9,
         .at = serviceAt,
         .captionOf = [](int k) { return kServiceCaptions[k / 3]; }},
        parts::buttonRow("exbutt", "Save and Exit", {5640, 9720, 4080, 1080}, nullptr,
                         slot<&editmenues::exbutt>, 14),
    };
    return kControls;
}

void editmenues::createControls(QWidget* w) {
    forms::build(w, controls(), *this);
    for (int m = 0; m < 3; ++m)
        connect(Command1[m], &QPushButton::clicked, this, [this, m] { Command1_Click(m); });
    for (int k = 0; k < 9; ++k)
        // A box set by the activation counts as a click, as the system's boxes always did.
        connect(Dinecheck[k], &QCheckBox::toggled, this, [this, k] { Dinecheck_Click(k); });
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
                    // Ticking an empty box runs Dinecheck_Click(), which clears the other two of
                    // the service. The break keeps the first match when two menus bear the same
                    // name; without it a later match would take the tick over. A setting that
                    // matches no caption leaves its row as it was.
                    Dinecheck[service * 3 + m]->setChecked(true);
                    break;
                }
        for (int m = 0; m < 3; ++m) Command1[m]->setText(stored.names[m]);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void editmenues::Command1_Click(int index) {
    // Blank text is ignored, so a stray click cannot leave a menu nameless; any other text is
    // taken untrimmed.
    if (menuname->text().trimmed().isEmpty()) return;
    Command1[index]->setText(menuname->text());
    menuname->clear();
}

void editmenues::Dinecheck_Click(int index) {
    // Unchecking a neighbour makes it emit toggled and come back here; without the guard that
    // nested call would uncheck the box just ticked.
    if (checking_) return;
    checking_ = true;
    // Integer division finds the first box of the service: index 5 gives 5 / 3 * 3 = 3, so boxes 3
    // to 5 are visited. Unticking a box passes here too and leaves the service without one, which
    // exbutt_Click() answers with the default menu.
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
    // A failed save has returned above, with names and ticks still on the screen to try again.
    unload();
    backToSetup();
}

}  // namespace tillora::menusetup
