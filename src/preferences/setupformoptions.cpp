// The preferences screen while it is open: the launcher of the other set-up screens, the two
// frames, the options that show and hide others, the live checks of typed fields, the table
// checks and the help texts. Nothing here stores a setting; "Save and Exit" does.
#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "common/shell/shell.h"
#include "menusetup/editmenues.h"
#include "menusetup/setupcategories.h"
#include "menusetup/setuptax.h"
#include "menusetup/stocksetupform.h"
#include "preferences/billhead.h"
#include "preferences/commentform.h"
#include "preferences/credirservice.h"
#include "preferences/printsel.h"
#include "preferences/setupform.h"
#include "staff/staffscreens.h"
#include "startup/drivesel.h"
#include "stock/stockscreens.h"
#include "tables/tableform.h"
#include "tables/tables.h"

namespace tillora::preferences {

namespace {

template <class T>
void open() {
    forms::instance<T>().show();
}

// The clicked signal comes from a press by the user and not from setChecked, so this suits push
// buttons, while options go through onChosen. The signal's bool argument is dropped, as the
// handlers take none.
template <class Button>
void onClick(Button* b, setupform* screen, void (setupform::*handler)()) {
    QObject::connect(b, &QAbstractButton::clicked, screen, handler);
}

// An option chosen, by the user or by code, runs its click handler, as it always has.
void onChosen(QAbstractButton* b, setupform* screen, void (setupform::*handler)()) {
    // The screen is the context object of the connection, so the link ends with the screen and the
    // lambda cannot run on a destroyed one.
    QObject::connect(b, &QAbstractButton::toggled, screen, [screen, handler](bool on) {
        // Only switching on counts. The handlers switch other options off, and without this test
        // those changes would run handlers as well.
        if (on) (screen->*handler)();
    });
}

}  // namespace

// Links the controls to their handlers, so the controls must exist before it runs. Buttons react
// to clicks, options to being switched on and typed fields to a change of text. A handler that
// writes into its own field raises the signal again, so it has to end on a text it leaves alone.
void setupform::connectHandlers() {
    for (int i = 0; i < 4; ++i)
        connect(pagebutt[i], &QPushButton::clicked, this, [this, i] { showpage(i); });

    connect(Command2[0], &QPushButton::clicked, this, [this] { Command2_Click(0); });
    onClick(Command4.data(), this, &setupform::Command4_Click);
    onClick(emn.data(), this, &setupform::emn_Click);
    onClick(Command9.data(), this, &setupform::Command9_Click);
    connect(invbutt[7], &QPushButton::clicked, this, [this] { invbutt_Click(7); });
    onClick(tabbutt.data(), this, &setupform::tabbutt_Click);
    onClick(staffbutt.data(), this, &setupform::staffbutt_Click);
    onClick(Command12.data(), this, &setupform::Command12_Click);
    onClick(headerbutt.data(), this, &setupform::headerbutt_Click);
    onClick(Command7.data(), this, &setupform::Command7_Click);
    onClick(Command28.data(), this, &setupform::Command28_Click);
    onClick(Command11.data(), this, &setupform::Command11_Click);
    onClick(keyonoff.data(), this, &setupform::keyonoff_Click);
    onClick(Command3.data(), this, &setupform::Command3_Click);
    onClick(browsbutt.data(), this, &setupform::browsbutt_Click);
    onClick(restorebutt.data(), this, &setupform::restorebutt_Click);
    onClick(Command10.data(), this, &setupform::Command10_Click);
    onClick(unlockbutt.data(), this, &setupform::unlockbutt_Click);
    onClick(Command5.data(), this, &setupform::Command5_Click);

    onClick(Command29.data(), this, &setupform::Command29_Click);
    onClick(okbutt.data(), this, &setupform::okbutt_Click);
    onClick(dedobutt.data(), this, &setupform::dedobutt_Click);
    onClick(Command30.data(), this, &setupform::Command30_Click);
    onChosen(cashlive, this, &setupform::cashlive_Click);
    onChosen(cashsecure, this, &setupform::cashsecure_Click);
    onChosen(Option2, this, &setupform::Option2_Click);
    for (QRadioButton* o : {Option9.data(), Option10.data(), Option1.data()})
        onChosen(o, this, &setupform::stockoptions_Click);
    connect(tablecheck, &QCheckBox::toggled, this, &setupform::tablecheck_Click);

    connect(delaccess, &QLineEdit::textChanged, this, &setupform::delaccess_Change);
    connect(itemhigh, &QLineEdit::textChanged, this, &setupform::itemhigh_Change);
    connect(gratitude, &QLineEdit::textChanged, this, &setupform::gratitude_Change);
    connect(lunchstart, &QLineEdit::textChanged, this, &setupform::lunchstart_Change);

    // Slider1 has two links: sliderMoved shows the position during a drag, while valueChanged
    // shows the value reached and also picks all items when no scope is set.
    connect(Slider1, &QSlider::sliderMoved, this, &setupform::Slider1_Scroll);
    connect(Slider1, &QSlider::valueChanged, this, &setupform::Slider1_Change);
    onChosen(allprice, this, &setupform::allprice_Click);
    onChosen(drinkprice, this, &setupform::drinkprice_Click);
    // Clearing the box gives index -1, which is no choice. Without the test, choosing a menu would
    // clear the department, run catprice_Click and so lose the menu just chosen.
    connect(catprice, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) catprice_Click();
    });
    // The same guard the other way round: catprice_Click clears the menu, and that must not switch
    // the department off again.
    connect(menuprice, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) menuprice_Click();
    });
    connect(Slider, &QSlider::valueChanged, this, &setupform::Slider_Change);

    // These buttons share one lambda and are told apart by object name, which showinfo hands to
    // infotext. A button's name is therefore part of the lookup and cannot be changed on its own.
    for (QPushButton* b :
         {Command1.data(), Command13.data(), Command14.data(), Command15.data(), Command16.data(),
          Command17.data(), Command18.data(), Command19.data(), Command20.data(), Command21.data(),
          Command22.data(), Command23.data(), Command24.data(), Command25.data(), Command26.data(),
          Command27.data(), infobutt.data(), delinfobutt.data(), stockinfo.data()})
        connect(b, &QPushButton::clicked, this, [this, b] { showinfo(b->objectName()); });

    // Each lambda keeps its own copy of i, so pinpad_Click gets the index of the key pressed, 0 to
    // 10.
    for (int i = 0; i < 11; ++i)
        connect(pinpad[i], &QPushButton::clicked, this, [this, i] { pinpad_Click(i); });
    onClick(pinok.data(), this, &setupform::pinok_Click);
    onClick(pincancel.data(), this, &setupform::pincancel_Click);
    connect(passtext, &QLineEdit::returnPressed, this, &setupform::pinok_Click);
}

// --- the launcher

void setupform::Command2_Click(int) {
    open<menusetup::setupcategories>();
}

// The tax screen opens only when checktables returns true. On false the user has already been told
// the reason, so nothing more is said here.
void setupform::Command4_Click() {
    if (checktables()) open<menusetup::setuptax>();
}

void setupform::emn_Click() {
    forms::loaded<menusetup::editmenues>().show();
}

void setupform::Command9_Click() {
    open<menusetup::stocksetupform>();
}

void setupform::invbutt_Click(int) {
    open<stock::inventoryform>();
}

void setupform::staffbutt_Click() {
    open<staff::staffform>();
}

void setupform::Command12_Click() {
    open<printsel>();
}

void setupform::headerbutt_Click() {
    open<billhead>();
}

void setupform::Command7_Click() {
    open<commentform>();
}

void setupform::Command28_Click() {
    open<credirservice>();
}

void setupform::Command11_Click() {
    open<startup::drivesel>();
}

void setupform::keyonoff_Click() {
    if (!shell::startProgram(shell::Program::OnScreenKeyboard, shell::Window::NormalFocus))
        dialogs::msgBox(QStringLiteral("The On Screen Keyboard could not be started"),
                        dialogs::Icon::Exclamation);
}

// --- the table checks

int setupform::countlines() {
    // Take-away and delivery bills are told by their ids, letter case included.
    return db::Database::open(app::glopath())
        .scalar(QStringLiteral("SELECT count(*) FROM tablecontent WHERE TableId IS NOT NULL "
                               "AND substr(TableId, 1, 8) COLLATE BINARY "
                               "NOT IN ('Take Out', 'Delivery')"))
        .toInt();
}

// Runs on each change of the box. A box switched off, or set by code while the screen is not
// visible, ends at the first line without asking the database.
void setupform::tablecheck_Click() {
    if (!tablecheck->isChecked() || !isVisible()) return;
    int lines = 0;
    try {
        // The count leaves out rows with no TableId and those whose first eight characters are
        // Take Out or Delivery. A line on "Delivery 12" does not stand in the way of the table
        // plan, one on "Table 12" does.
        lines = countlines();
    } catch (const db::DbError& e) {
        // Unchecked tables are no empty tables: the box goes back as for a refusal.
        dialogs::unableToComplete(e.description());
        // This raises toggled again. The second run finds the box unticked and returns at once, so
        // there is no second count or message.
        tablecheck->setChecked(false);
        return;
    }
    if (lines == 0) return;
    dialogs::msgBox(QStringLiteral("Important\r==============================\rA Table Plan can "
                                   "only be activated or de-activated when all tables empty"),
                    dialogs::Icon::Critical);
    tablecheck->setChecked(false);
}

// The count is taken at the moment of the click, and a count that fails is treated like a refusal:
// neither screen opens.
void setupform::tabbutt_Click() {
    try {
        if (countlines() > 0) {
            dialogs::msgBox(QStringLiteral("Table Names or Layout can only be altered when all "
                                           "tables are empty"),
                            dialogs::Icon::Critical);
            return;
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // The box as it stands on the screen decides which of the two opens, whether or not it has
    // been saved yet.
    if (tablecheck->isChecked())
        open<tables::tables>();
    else
        open<tables::tableform>();
}

// Returns true only after the whole table was read without meeting an unpaid bill. A failed read
// shows its message and gives false, so an unknown state blocks the change of tax system too.
bool setupform::checktables() {
    try {
        const db::Recordset bills =
            db::Recordset::table(db::Database::open(app::glopath()), QStringLiteral("tables"));
        for (db::Recordset rs = bills; !rs.eof(); rs.moveNext()) {
            // Nulls are passed over before the two fields are read as text and flag, so a row
            // lacking either one does not count as an open bill.
            if (rs.isNull(QStringLiteral("billpaid")) || rs.isNull(QStringLiteral("TableId")))
                continue;
            const QString id = rs.text(QStringLiteral("TableId"));
            // With billpaid false, a TableId of "T4" stops the check, while an empty TableId does
            // not. With billpaid true neither does.
            if (rs.flag(QStringLiteral("billpaid")) || id.isEmpty()) continue;
            // Only the first open bill is named. Once it is cleared, the next attempt names the
            // next one, if there is one.
            dialogs::msgBox(QStringLiteral("IMPORTANT\r=============================\r") +
                                id.toUpper() + QStringLiteral(" must be cleared (ie.") + id +
                                QStringLiteral(") in the Main Working Area, before a new Tax "
                                               "system can be adopted"),
                            dialogs::Icon::Critical);
            return false;
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return false;
    }
    return true;
}

// --- the frames and the options

void setupform::Command29_Click() {
    // conframe and dedoframe[1] take turns: the button that opens one hides the other first, and
    // raise then puts the opened frame above its sibling controls.
    dedoframe[1]->setVisible(false);
    conframe->setVisible(true);
    conframe->raise();
}

void setupform::okbutt_Click() {
    conframe->setVisible(false);
}

void setupform::dedobutt_Click() {
    conframe->setVisible(false);
    dedoframe[1]->setVisible(true);
    dedoframe[1]->raise();
}

void setupform::Command30_Click() {
    dedoframe[1]->setVisible(false);
}

void setupform::cashlive_Click() {
    // Switching the other option off raises toggled with false, which onChosen drops, so these two
    // handlers do not set each other off.
    cashsecure->setChecked(false);
}

void setupform::cashsecure_Click() {
    cashlive->setChecked(false);
}

// Command3_Click refuses to save Option2 with an empty spcombo, so the list has to be in view as
// soon as this option is chosen.
void setupform::Option2_Click() {
    spcombo->setVisible(true);
    Label28->setVisible(true);
}

// Serves Option9, Option10 and Option1. It hides the list but leaves its text alone, so the
// category is still there if Option2 is chosen again.
void setupform::stockoptions_Click() {
    spcombo->setVisible(false);
    Label28->setVisible(false);
}

// --- the live checks

// Only a number typed whole is corrected; any other text stays as typed, and Save and Exit refuses
// it, naming its field.

void setupform::delaccess_Change() {
    // Holds the code to one digit from 1 to 4 while it is typed: 0 or an emptied box becomes 1, 7
    // becomes 4, and 23 becomes 4 because it is longer than one character. setText runs this
    // handler again, but 1 and 4 both pass unchanged, so it ends there.
    const QString text = delaccess->text();
    const std::optional<format::PlainNumber> typed = format::plainNumber(text);
    if (!typed && !format::isBlank(text)) return;
    const double value = typed ? typed->value() : 0;
    if (value < 1)
        delaccess->setText(QStringLiteral("1"));
    else if (value > 4 || text.size() > 1)
        delaccess->setText(QStringLiteral("4"));
}

void setupform::itemhigh_Change() {
    const std::optional<format::PlainNumber> typed = format::plainNumber(itemhigh->text());
    // Only the upper end is corrected here, so 25 becomes 20 at once. An empty box stays empty,
    // which collect passes on as not set.
    if (typed && typed->value() > 20) itemhigh->setText(QStringLiteral("20"));
}

void setupform::gratitude_Change() {
    // Left as typed: a shortest form written while typing would turn "7.5" into 75.
}

void setupform::lunchstart_Change() {
    // Left as typed, as the gratitude is.
}

// Kept apart from lunchstart_Change because a half typed hour would be corrected too early: 10
// begins with 1, which is below 5. An hour outside 5 to 11 becomes 5 on either side, so 12 gives 5
// and not 11.
void setupform::lunchstart_LostFocus() {
    const std::optional<format::PlainNumber> typed = format::plainNumber(lunchstart->text());
    if (!typed) return;
    const double hour = typed->value();
    if (hour < 5 || hour > 11) lunchstart->setText(QStringLiteral("5"));
}

// The slider counts in tens, so position 3 reads 30. collect stores the same product, and the two
// must change together.
void setupform::Slider_Change() {
    Label7->setText(QString::number(Slider->value() * 10));
}

// --- help

void setupform::showinfo(const QString& button) {
    dialogs::msgBox(infotext(button), dialogs::Icon::Information);
}

}  // namespace tillora::preferences
