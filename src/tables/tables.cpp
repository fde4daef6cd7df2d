// The table plan designer: the stored plan over the floor's picture, tables added, moved with
// the pointer and renamed, the picture chosen or drawn, and the plan saved in one unit of work.
#include "tables/tables.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <cmath>
#include <optional>

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "common/shell/shell.h"
#include "orderentry/productform.h"
#include "preferences/rules/snapshot.h"
#include "preferences/setupform.h"
#include "tables/planpicture.h"
#include "tables/rules/tablelock.h"
#include "tables/seltable.h"

namespace tillora::tables {

namespace {

using orderentry::pad::setBackColor;

constexpr forms::Twips kPanel{600, 9360, 14415, 1695};
// Shared by the hidden template and showTable(), so that every table has the same size; the stored
// plan supplies only position and caption here.
constexpr int kTableWidth = 855;
constexpr int kTableHeight = 735;
// A command on the panel, `left` twips in and `width` wide.
constexpr forms::Twips commandAt(int left, int width) {
    // The commands are children of Frame1, so their places count from the panel's corner: `left`
    // 720 and top 600 lie at 1320 and 9960 on the screen, the panel itself starting at 600 and
    // 9360.
    return {left, 600, width, 975};
}

// The built-in floor: a plain blue picture of 1024 x 768 pixels, lighter towards the foot.
QPixmap defaultFloor() {
    QPixmap picture(1024, 768);
    QPainter painter(&picture);
    // The shade runs down the full height, so halfway, at 384, the colour is (30, 80, 160).
    QLinearGradient shade(0, 0, 0, 768);
    shade.setColorAt(0, QColor(0, 40, 120));
    shade.setColorAt(1, QColor(60, 120, 200));
    painter.fillRect(picture.rect(), shade);
    return picture;
}

}  // namespace

tables::tables() : forms::Form(QStringLiteral("tables")) {}

// The screen's controls, in the order they are made: the floor, the hidden table that the
// tables are made like, and the blue panel across the bottom with the commands.
forms::Table tables::controls() {
    using forms::bold;
    using forms::Kind;
    using forms::pt;
    using forms::rgb;
    using forms::slot;
    constexpr forms::Colour kBlue = rgb(0, 0, 255);
    constexpr forms::Colour kRed = rgb(255, 0, 0);
    constexpr forms::Colour kWhite = rgb(255, 255, 255);
    // The floor has to stay the first row: Qt stacks later siblings above earlier ones, and the
    // panel must lie over the picture.
    static constexpr forms::Control kControls[] = {
        floorRow(slot<&tables::floor_>),
        {.kind = Kind::PlainButton,
         .name = "Command2_0",
         .rect = {960, 9960, kTableWidth, kTableHeight},
         .flags = forms::Exact | forms::Hidden},
        {.kind = Kind::Frame,
         .name = "Frame1",
         .rect = kPanel,
         .flags = forms::Exact | forms::Boxed,
         .back = kBlue,
         .fore = kRed,
         .slot = slot<&tables::Frame1>},
        {.kind = Kind::Label,
         .name = "Label1",
         .rect = {240, 120, 13935, 375},
         .caption = "To Move theTables, click on the required Table once, and then move the mouse "
                    "(DO NOT HOLD DOWN MOUSE BUTTON TO MOVE TABLE)",
         .font = bold(8.25),
         .flags = forms::Exact | forms::Wrap,
         .back = kRed,
         .fore = kWhite,
         .align = Qt::AlignCenter,
         .parent = "Frame1",
         .slot = slot<&tables::Label1>},
        {.kind = Kind::Button,
         .name = "Command1",
         .rect = commandAt(720, 1095),
         .caption = "New Table",
         .font = bold(9.75),
         .flags = forms::Exact,
         .parent = "Frame1",
         .slot = slot<&tables::Command1>},
        {.kind = Kind::Button,
         .name = "Command3",
         .rect = commandAt(1920, 2775),
         .caption = "Load Background Image from File",
         .font = bold(9.75),
         .flags = forms::Exact,
         .parent = "Frame1",
         .slot = slot<&tables::Command3>},
        {.kind = Kind::Button,
         .name = "Command4",
         .rect = commandAt(4800, 1815),
         .caption = "Background Desigh",
         .font = bold(9.75),
         .flags = forms::Exact,
         .parent = "Frame1",
         .slot = slot<&tables::Command4>},
        {.kind = Kind::PlainButton,
         .name = "Command5",
         .rect = commandAt(6720, 1455),
         .flags = forms::Exact,
         .parent = "Frame1",
         .slot = slot<&tables::Command5>},
        {.kind = Kind::Button,
         .name = "Command6",
         .rect = commandAt(8280, 1695),
         .caption = "Save and EXIT",
         .font = bold(9.75),
         .flags = forms::Exact,
         .parent = "Frame1",
         .slot = slot<&tables::Command6>},
        {.kind = Kind::Label,
         .name = "Label2",
         .rect = {10200, 600, 3975, 345},
         .caption = "TABLE SETUP SCREEN",
         .font = bold(9.75),
         .flags = forms::Exact | forms::Wrap,
         .fore = rgb(255, 255, 0),
         .parent = "Frame1",
         .slot = slot<&tables::Label2>},
        {.kind = Kind::Label,
         .name = "Label3",
         .rect = {10200, 960, 3975, 660},
         .caption = "To create Quick Sale Tables begin each table with CS (CS1, CS2, CSBAR etc)",
         .font = pt(8.25),
         .flags = forms::Exact | forms::Wrap,
         .fore = kWhite,
         .parent = "Frame1",
         .slot = slot<&tables::Label3>},
    };
    return kControls;
}

void tables::createControls(QWidget* w) {
    forms::setDesignFont(w, forms::pt(8.25));
    // Without tracking Qt reports moves only while a mouse button is held, and a table is carried
    // with none held.
    w->setMouseTracking(true);
    w->installEventFilter(this);
    forms::build(w, controls(), *this);
    layFloor(floor_);
    // The built-in picture is laid at once; formLoad() replaces it only when the settings name
    // another.
    setFloor(floor_, defaultFloor());
    // Starts the list with the template alone. As it takes index 0, table i of the design belongs
    // to Command2[i + 1] throughout.
    Command2 = {w->findChild<QPushButton*>(QStringLiteral("Command2_0"))};
    Frame1->setLineWidth(2);
    Command5->setIcon(QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Command5->setIconSize(QSize(32, 32));

    connect(Command1, &QPushButton::clicked, this, &tables::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &tables::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &tables::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &tables::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &tables::Command6_Click);
}

void tables::formLoad() {
    // Edits left from an earlier showing are dropped here, together with the picture's path and
    // the failure mark.
    design_ = PlanDesign();
    backgroundpath.clear();
    loadFailed_ = false;
    try {
        db::Database shared = app::sharedDatabase();
        design_.load(readTableNames(shared));
        // The tables are shown before the settings are read, so they appear even when that second
        // read fails.
        for (qsizetype i = 0; i < design_.count(); ++i) showTable(i);
        const preferences::RowRead s = preferences::settings().reloadBusiness(shared);
        // Without a settings row, or without a stored layout below, the load still counts as good:
        // the built-in floor stays and the path is empty.
        if (!s.found) return;
        s.require({"layoutimage"});
        const std::optional<QString>& layout = preferences::settings().business().layoutimage;
        if (!layout) return;
        // A picture that cannot be read leaves the built-in one, and no path to keep.
        const QString image = *layout;
        const QPixmap picture = floorPicture(image);
        // An empty stored path is accepted whatever floorPicture() returns for it; any other path
        // needs a picture that could be read.
        if (image.isEmpty() || !picture.isNull()) {
            setFloor(floor_, picture);
            backgroundpath = image;
        }
    } catch (const db::DbError& e) {
        // Saving a plan that was never read would wipe the stored one.
        loadFailed_ = true;
        dialogs::unableToComplete(e.description());
    }
}

// Takes the design's index, counted from 0, and makes buttons until that one exists. With three
// tables shown the list holds four entries; i = 3 gives index 4, so one button, Command2_4, is
// added. Buttons are kept for reuse and the list does not shrink here.
QPushButton* tables::tableButton(qsizetype i) {
    const int index = int(i) + 1;
    while (int(Command2.size()) <= index) {
        const int n = int(Command2.size());
        auto* b = new forms::WrapButton(window());
        b->setObjectName(QStringLiteral("Command2_%1").arg(n));
        b->installEventFilter(this);
        forms::setDesignFont(b, forms::pt(8.25));
        setBackColor(b, Qt::white);
        // The number is captured by value, so each button goes on reporting its own place while
        // the list grows.
        connect(b, &QPushButton::clicked, this, [this, n] { Command2_Click(n); });
        Command2.push_back(b);
    }
    return Command2[index];
}

// The one way from the design to the screen: loading, adding, moving and renaming all change
// design_ first and then call this for the table concerned. It can be repeated freely, since it
// only sets caption and place again.
void tables::showTable(qsizetype i) {
    const PlanDesign::Table& t = design_.tables()[i];
    QPushButton* b = tableButton(i);
    b->setText(t.caption);
    forms::placeExact(b, {t.left, t.top, kTableWidth, kTableHeight});
    // isHidden() tells whether the button itself was left hidden, not whether its window is on
    // show. Raising it only at its first showing keeps the stacking order unchanged while tables
    // are moved.
    if (b->isHidden()) {
        b->setVisible(true);
        b->raise();
    }
}

// Scales window pixels to the design's units, so a table keeps its place at whatever size the
// window has. With a design 15360 wide in a window of 1024 pixels, x = 512 gives 7680. The window
// must have a size, as its width and height are divisors.
QPoint tables::twipsOf(QPoint pixels) {
    QWidget* w = window();
    const QSize design = forms::canvasDesign(w);
    return {int(std::lround(pixels.x() * double(design.width()) / w->width())),
            int(std::lround(pixels.y() * double(design.height()) / w->height()))};
}

bool tables::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    QWidget* w = window();
    if (watched == w) {
        // Over the floor only, not over the panel; a touch there is the pointer arriving
        // there, as a move is.
        const QPoint at = mouse->position().toPoint();
        // childAt() finds nothing only where no child takes the pointer, which keeps a carried
        // table from following it across the panel. The position is in the window's own pixels, as
        // twipsOf() expects.
        if (type != QEvent::MouseButtonRelease && !w->childAt(at)) Form_MouseMove(at);
        return false;
    }
    // Starts at 1, as the template at 0 is not a table.
    for (int n = 1; n < int(Command2.size()); ++n) {
        if (watched != Command2[n]) continue;
        // QPushButton clicks with the left button only, so the right one is free for renaming and
        // does not pick the table up or put it down. The other events go on to the button, whose
        // clicked signal leads to Command2_Click().
        if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::RightButton) {
            Command2_Rename(n);
            return true;
        }
        return false;
    }
    return false;
}

void tables::Form_MouseMove(QPoint at) {
    // The design knows which table is being carried, if any; a negative result means nothing moved
    // and nothing needs drawing.
    const qsizetype moved = design_.pointerMoved(twipsOf(at));
    if (moved >= 0) showTable(moved);
}

void tables::Command1_Click() {
    design_.newTable();
    // The new table is the last one: if three become four, index 3 is shown, on button Command2_4.
    showTable(design_.count() - 1);
}

void tables::Command2_Click(int index) {
    // Buttons can outnumber the tables, because a reload replaces the design but keeps the list; a
    // number beyond the design is ignored.
    if (index < 1 || index > design_.count()) return;
    // design_ keeps track of the carrying between clicks, and Form_MouseMove() then moves the
    // table it names.
    design_.tableClicked(index - 1);
    showTable(index - 1);
}

void tables::Command2_Rename(int index) {
    if (index < 1 || index > design_.count()) return;
    const QString answer =
        dialogs::inputBox(QStringLiteral("Please Enter the new ID of the Table"));
    // The design judges the answer itself, and only an accepted new name calls for a redraw. An
    // unchanged one ends without a message.
    switch (design_.rename(index - 1, answer)) {
        case PlanDesign::Rename::Renamed:
            showTable(index - 1);
            break;
        case PlanDesign::Rename::Refused:
            dialogs::msgBox(badIdMessage(), dialogs::Icon::Critical);
            break;
        case PlanDesign::Rename::TooLong:
            dialogs::msgBox(nameFaultMessage(NameFault::TooLong), dialogs::Icon::Critical);
            break;
        case PlanDesign::Rename::Unchanged:
            break;
    }
}

void tables::Command3_Click() {
    const std::optional<QString> chosen = dialogs::chooseFile(
        QStringLiteral("Picture format (*.bmp, *.gif, *.jpeg, *.jpg)|*.bmp;*.gif;*.jpeg;*.jpg|"));
    // No choice leaves both the floor and the path as they were.
    if (!chosen) return;
    // The path counts from now on, even when the picture cannot be shown.
    backgroundpath = *chosen;
    const QPixmap picture = floorPicture(*chosen);
    if (!picture.isNull()) setFloor(floor_, picture);
}

void tables::Command4_Click() {
    // Only starts the editor; a picture drawn there reaches the plan when it is saved to a file
    // and loaded through Command3_Click().
    if (!shell::startProgram(shell::Program::Paint, shell::Window::NormalFocus))
        dialogs::msgBox(QStringLiteral("The picture editor could not be started"),
                        dialogs::Icon::Exclamation);
}

void tables::Command5_Click() {
    dialogs::msgBox(format::lines(
        {QStringLiteral("Table Setup"), QString(31, QLatin1Char('=')),
         QStringLiteral("1 - Background Image- Load any image you like, the background images "
                        "size has to be 1024 x 768 pixels"),
         QStringLiteral("    You also can use Windows Paint- create your image and save it, when "
                        "returning to Tillora load it from the saved location"),
         QString(),
         QStringLiteral("2 - Creating Table- Simply click on the create table button and move "
                        "the table to your desired location, click again to leave it there and "
                        "click again to move"),
         QString(),
         QStringLiteral("3 - Renaming Tables - Right Click on the required table and enter the "
                        "required ID")}));
}

void tables::Command6_Click() {
    if (!loadFailed_) {
        // The names are checked before anything is written, and 0 is a valid index, so only a
        // negative result lets the save go on. The fault is worked out again from the caption to
        // pick the message that fits it.
        if (const qsizetype bad = design_.firstRefusedName(); bad >= 0) {
            dialogs::msgBox(nameFaultMessage(tableNameFault(design_.tables()[bad].caption)),
                            dialogs::Icon::Critical);
            return;
        }
        try {
            // Tables and picture path are handed over in one call, so that the stored plan and its
            // background stay together.
            savePlan(app::sharedDatabase(), design_.rows(), backgroundpath);
        } catch (const db::DbError& e) {
            // Nothing was stored: the plan stays on the screen to be saved again.
            dialogs::unableToComplete(e.description());
            return;
        }
    }
    // Also reached after a failed load, when nothing was stored. No member is used after this
    // call; the next screen is found through forms::instance().
    unload();
    seltable& plan = forms::instance<seltable>();
    // A plan still on show is where the user goes back to; otherwise it is the setup screen.
    if (plan.isVisible())
        plan.show();
    else
        forms::instance<preferences::setupform>().show();
}

}  // namespace tillora::tables
