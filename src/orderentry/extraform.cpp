/*
 * Offers the modifiers of one bill item as buttons and stores each press, or a typed note, as a
 * further bill line numbered under that item. On activation readdata fills the buttons through
 * showModifiers, which also keeps each modifier's ingredient and taxes in details. A press records
 * its name, price and position, then writebill stores any waiting note and after it the modifier,
 * both through storeline and each in its own transaction. The item is the one named in productext,
 * its line number is in dtloc and its table in tbid, so these must hold the item's values before a
 * press. On leaving, the order screen's modbutt and extraori decide which screen comes next.
 */
#include "orderentry/extraform.h"

#include <QEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "bill/amounts.h"
#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/forms/build.h"
#include "common/forms/fonts.h"
#include "common/money/money.h"
#include "common/shell/shell.h"
#include "orderentry/enterceipt.h"
#include "orderentry/orderrows.h"
#include "orderentry/productform.h"
#include "printing/messform.h"

namespace tillora::orderentry {

namespace {

using app::sharedDatabase;
enterceipt& orderScreen() {
    return forms::loaded<enterceipt>();
}

// Asks whether the control is hidden within its own window, so the answer stays the same while
// that window itself is not on screen. A null control counts as not shown.
bool shown(QWidget* control) {
    return control && control->isVisibleTo(control->window());
}

void setWhite(QPushButton* button) {
    QPalette p = button->palette();
    p.setColor(QPalette::Button, Qt::white);
    button->setPalette(p);
}

// The fields of tax t (0 to 3) of a bill line.
QStringList taxFields(int t) {
    // The first tax has no number and the others count from 2: t = 0 gives itemtaxname, t = 1
    // gives itemtaxname2, t = 3 gives itemtaxname4.
    const QString suffix = t == 0 ? QString() : QString::number(t + 1);
    return {QStringLiteral("itemtaxname") + suffix, QStringLiteral("itemtaxperc") + suffix,
            QStringLiteral("itemtaxvalue") + suffix};
}

// Shown when storeline returns false, for a note as well as for a modifier, since both take their
// number from the same nine tenths.
const QString kTooMany =
    QStringLiteral("This item has 9 modifiers already, no more modifiers can be added to it");

}  // namespace

extraform::extraform() : forms::Form(QStringLiteral("extraform")) {}

QSize extraform::designSize() const {
    return {kPadWidth, forms::kScreenTwipsHigh};
}

std::optional<QPoint> extraform::designPosition() const {
    // On the right, over the departments: the bill's descriptions stay in view beside it.
    return QPoint(forms::kScreenTwipsWide - kPadWidth, 0);
}

namespace {

// A row of `count` buttons across the pad.
constexpr forms::Twips across(int index, int count, int top, int height) {
    // The 240 is a margin of 120 on each side and the 60 a gap between neighbours. The division
    // drops its remainder, so a row may end a few twips short of the right margin.
    const int width = (extraform::kPadWidth - 240 - 60 * (count - 1)) / count;
    return {120 + (width + 60) * index, top, width, height};
}
// The modifier buttons, seven across in five rows, each with its price beneath it, every one a
// finger's target.
constexpr forms::Twips modifierPlace(int i) {
    // Button 8 is the second in the second row: column 8 % 7 = 1, top 345 + 1350 = 1695. The last
    // row starts at 5745, and with its prices ends at 7065, just above the Command6 row at 7095.
    return across(i % 7, 7, 345 + 1350 * (i / 7), 720);
}
// Takes its place from the button, so the two move together. Button and price are 720 + 600 = 1320
// high, which leaves 30 of the 1350 between rows; a taller price box would run into the next row.
constexpr forms::Twips pricePlace(int i) {
    const forms::Twips cell = modifierPlace(i);
    return {cell.left, cell.bottom(), cell.width, 600};
}

using rows::button;

}  // namespace

// The pad's controls, in the order they are made.
forms::Table extraform::controls() {
    using forms::bold;
    using forms::Kind;
    using forms::slot;
    using X = extraform;
    static constexpr forms::Control kControls[] = {
        rows::control(Kind::Label, "Label2", {120, 30, kPadWidth - 240, 300}, bold(10),
                      slot<&X::Label2>, nullptr, "Right Mouse Button to EDIT"),
        {.kind = Kind::Button,
         .name = "Command5",
         .font = bold(10),
         .slot = slot<&X::Command5>,
         .count = kButtons,
         .at = modifierPlace},
        {.kind = Kind::Box,
         .name = "mprice",
         .font = forms::pt(9),
         .flags = forms::Hidden,
         .align = Qt::AlignCenter,
         .slot = slot<&X::mprice>,
         .count = kButtons,
         .at = pricePlace},
        button("Command6", "Item Modifiers", across(0, 2, 7095, 720), slot<&X::Command6>),
        button("Command3", "Department Modifiers", across(1, 2, 7095, 720), slot<&X::Command3>),
        rows::control(Kind::Label, "Label1", {120, 7830, kPadWidth - 240, 300}, bold(10),
                      slot<&X::Label1>, nullptr, "Type your Message to the Kitchen below"),
        {.kind = Kind::Box,
         .name = "messtext",
         .rect = {120, 8130, kPadWidth - 240, 615},
         .font = forms::pt(12),
         .slot = slot<&X::messtext>},
        button("nobutt", "NO......", across(0, 5, 8775, 720), slot<&X::nobutt>),
        button("littlebutt", "a little.....", across(1, 5, 8775, 720), slot<&X::littlebutt>),
        button("lotbutt", "A LOT......", across(2, 5, 8775, 720), slot<&X::lotbutt>),
        button("yesbutt", "EXTRA", across(3, 5, 8775, 720), slot<&X::yesbutt>),
        button("resbutt", "RESET", across(4, 5, 8775, 720), slot<&X::resbutt>),
        button("Command2", "On Screen Keyboard", across(0, 4, 9525, 960), slot<&X::Command2>),
        button("Command4", "Message to Kitchen or Bar", across(1, 4, 9525, 960),
               slot<&X::Command4>),
        button("gobutt", "OK", across(2, 4, 9525, 960), slot<&X::gobutt>, 14),
        button("Command1", "CANCEL", across(3, 4, 9525, 960), slot<&X::Command1>),
        {.kind = Kind::Hidden, .name = "modprice", .slot = slot<&X::modprice>},
        {.kind = Kind::Hidden, .name = "productext", .slot = slot<&X::productext>},
        {.kind = Kind::Hidden, .name = "temptext", .slot = slot<&X::temptext>},
        {.kind = Kind::Hidden, .name = "dtloc", .slot = slot<&X::dtloc>},
        {.kind = Kind::Hidden, .name = "tbid", .slot = slot<&X::tbid>},
        {.kind = Kind::Hidden, .name = "loctable", .slot = slot<&X::loctable>},
    };
    return kControls;
}

void extraform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("EXTRA"));
    // Must come first: the tab order, the event filter and the connections below all use the
    // control members that the table's slots name.
    forms::build(w, controls(), *this);
    for (int i = 0; i < kButtons; ++i) {
        // Each price takes the focus after its button, beneath which it stands.
        QWidget::setTabOrder(Command5[i], mprice[i]);
        Command5[i]->installEventFilter(this);  // the right button edits the modifier
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        connect(Command5[i], &QPushButton::clicked, this, [this, i] { Command5_Click(i); });
    }
    connect(Command6, &QPushButton::clicked, this, &extraform::Command6_Click);
    connect(Command3, &QPushButton::clicked, this, &extraform::Command3_Click);
    connect(nobutt, &QPushButton::clicked, this, &extraform::nobutt_Click);
    connect(littlebutt, &QPushButton::clicked, this, &extraform::littlebutt_Click);
    connect(lotbutt, &QPushButton::clicked, this, &extraform::lotbutt_Click);
    connect(yesbutt, &QPushButton::clicked, this, &extraform::yesbutt_Click);
    connect(resbutt, &QPushButton::clicked, this, &extraform::resbutt_Click);
    connect(Command2, &QPushButton::clicked, this, &extraform::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &extraform::Command4_Click);
    connect(gobutt, &QPushButton::clicked, this, &extraform::gobutt_Click);
    connect(Command1, &QPushButton::clicked, this, &extraform::Command1_Click);
}

// Turns a right button release on a modifier button into an edit and consumes it. The type is
// tested before the cast, because only a mouse event may be read as one; everything else goes on
// to the base form.
bool extraform::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // The position in Command5 is the modifier's index, the same one used for mprice, details
        // and the mpos column.
        const auto hit = std::find(Command5.begin(), Command5.end(), watched);
        if (hit != Command5.end()) {
            Command5_MouseUp(int(hit - Command5.begin()), true);
            return true;
        }
    }
    return forms::Form::eventFilter(watched, event);
}

void extraform::formActivate() {
    messtext->clear();
    messtext->setFocus();
    orderScreen().closebutt->setVisible(true);
    for (int i = 0; i < kButtons; ++i) {
        QFont f = Command5[i]->font();
        f.setFamily(forms::face());
        f.setPointSize(10);
        f.setBold(false);
        Command5[i]->setFont(f);
        // Command5_Click charges the text of this box, so typing in it would change the price of
        // the modifier.
        mprice[i]->setReadOnly(true);
    }
    readdata();
}

// Lays the matching rows over the pad, each at the button its mpos names. Buttons without a row
// are left as they are, so the callers settle colours and price visibility themselves. When two
// rows share an mpos, the one read later wins. Database errors pass to the caller.
void extraform::showModifiers(const QString& where, const QVariantList& values) {
    for (db::ForwardSet rs(sharedDatabase(), db::tableRows(QStringLiteral("modifiers"), where),
                           values);
         !rs.eof(); rs.moveNext()) {
        const qlonglong p = rs.integer(QStringLiteral("mpos"));
        // Checked before p indexes three arrays; a row placed outside the pad is skipped and the
        // rest are still shown.
        if (p < 0 || p >= kButtons) continue;
        Command5[p]->setText(rs.text(QStringLiteral("moname")));
        Command5[p]->setVisible(true);
        mprice[p]->setText(
            format::format(rs.number(QStringLiteral("mprice")), QStringLiteral("###0.00")));
        mprice[p]->setVisible(true);
        // Kept for the press: writebill hands details[lastpos] to storeline, which needs the
        // ingredient and taxes without reading the modifier again.
        Detail& d = details[p];
        d.ing = rs.text(QStringLiteral("ing"));
        d.ingqty = rs.number(QStringLiteral("ingqty"));
        for (int t = 0; t < 4; ++t) {
            // The modifiers table numbers its taxes from 1, so t = 0 reads taxname1, unlike the
            // bill line, whose first tax field has no number.
            d.taxname[t] = rs.text(QStringLiteral("taxname%1").arg(t + 1));
            d.taxper[t] = format::val(rs.text(QStringLiteral("taxper%1").arg(t + 1)));
        }
    }
}

void extraform::readdata() {
    try {
        for (int i = 0; i < kButtons; ++i) {
            setWhite(Command5[i]);
            // Prices are hidden before the read, because showModifiers brings back only those that
            // have a row for this item.
            mprice[i]->setVisible(false);
        }
        showModifiers(QStringLiteral("mitem = ?"), {productext->text()});
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void extraform::Command6_Click() {
    readdata();
}

void extraform::Command3_Click() {
    try {
        // Department modifiers live in the same table as those of items: mitem then holds the
        // department from globcat, and mname must also match the menu named on the order screen.
        showModifiers(QStringLiteral("mitem = ? AND mname = ?"),
                      {globcat, orderScreen().globmenu->text()});
        for (int i = 0; i < kButtons; ++i) {
            setWhite(Command5[i]);
            if (Command5[i]->text().trimmed().isEmpty()) mprice[i]->setVisible(false);
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// Prepares what writebill reads, namely lastpos, modname and modprice, and then stores the
// modifier. A button without a caption stores nothing. Database errors from the whole chain of
// calls end here in one message.
void extraform::Command5_Click(int index) {
    if (index < 0 || index >= kButtons) return;
    lastpos = index;
    if (Command5[index]->text().trimmed().isEmpty()) return;
    modname = Command5[index]->text();
    // After NO the modifier is stored at price 0 whatever its price box shows.
    modprice->setText(nomark ? QStringLiteral("0") : mprice[index]->text());
    // An item number that reads as 0 becomes 1, so that storeline has a whole number to count
    // tenths from.
    if (format::val(dtloc->text()) == 0) dtloc->setText(QStringLiteral("1"));
    try {
        writebill();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// Adds one line under the item, for a modifier or a note, and returns false when the item's nine
// tenths are used up. The lines it writes and the item's counter share one transaction, so they
// are committed together. Database errors are left to the caller.
bool extraform::storeline(const QString& name, const Money& price, const Detail& detail,
                          bool modifier) {
    enterceipt& screen = orderScreen();
    const QString item = productext->text();
    const double itemno = format::val(dtloc->text());
    db::Database shared = sharedDatabase();
    db::Transaction unit(shared);
    db::Recordset line =
        db::Recordset::first(shared, QStringLiteral("tablecontent"),
                             QStringLiteral("TableId = ? AND itemname = ? AND recordid = ?"),
                             {tbid->text(), item, itemno});
    const bool found = !line.isEmpty();
    // The item's line remembers the last number given out under it; 0 means none yet, and counting
    // then starts from the item's own number.
    const double last = found ? line.number(QStringLiteral("lastid")) : 0;
    // Modifiers take the next tenths of their item's number, rounded to 15 digits so that the
    // steps stay exact tenths. A tenth modifier would take the next item line's number.
    const double n = format::cstr((last == 0 ? itemno : last) + 0.1).toDouble();
    // For item 3 the first line gets 3.1 and the next 3.2. Once lastid is 3.9, n becomes 4, the
    // whole parts differ and the line is refused. Nothing has been written at this point.
    if (std::floor(n) != std::floor(itemno)) return false;

    // Only a modifier leaves an ingredient record; a note has no ingredient to count. Here id is
    // the item's whole number, not the new tenth.
    if (modifier)
        shared.execute(QStringLiteral("INSERT INTO modifierdetail (TableId, modname, itemname, id, "
                                      "ing, ingqty) VALUES (?, ?, ?, ?, ?, ?)"),
                       {tbid->text(), name, item, itemno, detail.ing, format::cstr(detail.ingqty)});
    // The subquery limits the mark to the lowest rowid, should the same table, item and number
    // occur more than once.
    shared.execute(
        QStringLiteral("UPDATE tablecontent SET modified = 1 WHERE rowid = (SELECT rowid FROM "
                       "tablecontent WHERE TableId = ? AND itemname = ? AND recordid = ? "
                       "ORDER BY rowid LIMIT 1)"),
        {screen.session().table().id.trimmed(), item, itemno});
    // Saved in the same transaction as the new line, so that the next call continues from this
    // number.
    if (found) {
        line.edit();
        line.setValue(QStringLiteral("lastid"), n);
        line.update();
    }

    const Money linetotal = bill::lineTotal(price, 1);
    // Names and values are matched by position: a field added here needs its value at the same
    // place in the list below.
    QStringList fields{
        QStringLiteral("recordid"),      QStringLiteral("TableId"), QStringLiteral("itemname"),
        QStringLiteral("itemsaleprice"), QStringLiteral("itemqty"), QStringLiteral("itemordered"),
        QStringLiteral("linetotal"),     QStringLiteral("origin"),  QStringLiteral("category")};
    QVariantList values{n,
                        tbid->text(),
                        QStringLiteral("[") + name + QStringLiteral("]"),
                        price.toDouble(),
                        1,
                        0,
                        linetotal.toDouble(),
                        globorigin,
                        globcat + screen.globmenu->text()};
    // No printers: the order tickets route the line by its department.
    const auto taxes = bill::lineTaxes(linetotal, detail.taxper,
                                       bill::taxMode(business().incltax, business().taxcasc));
    // A tax without a value adds no fields, so its columns are not named in the insert at all.
    for (int t = 0; t < 4; ++t) {
        if (!taxes[t]) continue;
        fields << taxFields(t);
        values << detail.taxname[t] << detail.taxper[t] << taxes[t]->toDouble();
    }
    // The marks are counted from the final list: nine without tax, twelve with one, twenty-one
    // with all four.
    QStringList marks;
    for (int i = 0; i < fields.size(); ++i) marks << QStringLiteral("?");
    shared.execute(QStringLiteral("INSERT INTO tablecontent (%1) VALUES (%2)")
                       .arg(fields.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   values);
    unit.commit();
    return true;
}

// True means the caller may go on, either because the note was stored or because there was none,
// or no item to put it under. False means the user has been told and the caller must stop. The
// note goes in without price, taxes or ingredient.
bool extraform::writenote() {
    const QString note = messtext->text().trimmed();
    if (note.isEmpty() || productext->text().isEmpty()) return true;
    if (format::val(dtloc->text()) == 0) dtloc->setText(QStringLiteral("1"));
    try {
        if (!storeline(note, Money(), Detail{}, false)) {
            dialogs::msgBox(kTooMany, dialogs::Icon::Information);
            return false;
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return false;
    }
    // Cleared only once stored, so a refused or failed note stays in the box and can be tried
    // again.
    messtext->clear();
    return true;
}

void extraform::writebill() {
    // A note typed before the modifier was pressed goes first, under the item.
    if (!writenote()) return;
    // The note is already committed here. If it took 3.9, the modifier is refused while the note
    // stays on the bill.
    if (!storeline(modname, Money::fromDouble(format::val(modprice->text())), details[lastpos],
                   true)) {
        dialogs::msgBox(kTooMany, dialogs::Icon::Information);
        return;
    }
    // Reset only after the modifier is stored, so a press that failed is still free when repeated.
    nomark = false;
    enterceipt& screen = orderScreen();
    screen.readbill(screen.session().table().id);
    modname.clear();
    screen.printcheck();
    messtext->clear();
    // Asked before the next line hides modbutt, which would make the answer false.
    if (shown(screen.modbutt)) screen.closebutt->setVisible(false);
    screen.modbutt->setVisible(false);
}

// Names the modifier at this button for the current item, renaming its row or adding one. A blank
// answer changes nothing.
void extraform::Command5_MouseUp(int index, bool rightButton) {
    // A left release is the button's click, nothing more.
    if (!rightButton || index < 0 || index >= kButtons) return;
    const QString answer = dialogs::inputBox(QStringLiteral("Enter the name of the new Modifier"));
    if (answer.trimmed().isEmpty()) return;
    const QString caption = Command5[index]->text().trimmed();
    try {
        db::Database shared = sharedDatabase();
        db::Transaction unit(shared);
        // Only this item's own modifier is renamed; the same name on another item or on a
        // department stays as it is.
        const QVariant row =
            caption.isEmpty()
                ? QVariant()
                : shared.scalar(QStringLiteral("SELECT rowid FROM modifiers WHERE mitem = ? AND "
                                               "moname = ? ORDER BY rowid LIMIT 1"),
                                {productext->text(), caption});
        // No row is found for an empty button, nor for a caption that belongs to a department
        // rather than this item. Both get a new row at this position, holding only position, name
        // and item.
        if (row.isNull())
            shared.execute(
                QStringLiteral("INSERT INTO modifiers (mpos, moname, mitem) VALUES (?, ?, ?)"),
                {index, answer, productext->text()});
        else
            shared.execute(QStringLiteral("UPDATE modifiers SET mpos = ?, moname = ?, mitem = ? "
                                          "WHERE rowid = ?"),
                           {index, answer, productext->text(), row});
        unit.commit();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // Reads the item's modifiers again, so that the buttons and details follow the stored rows.
    readdata();
}

// Adds to what the box already holds, then returns the focus that the pressed button took, so
// typing continues behind it: "-NO " and then "onion" gives "-NO onion".
void extraform::addPrefix(const QString& text) {
    messtext->setText(messtext->text() + text);
    messtext->setFocus();
}

void extraform::nobutt_Click() {
    addPrefix(QStringLiteral("-NO "));
    // The next modifier costs nothing. For item 3 without earlier lines, NO and then a modifier
    // stores "[-NO]" as 3.1 and the modifier as 3.2 at price 0.
    nomark = true;
}

void extraform::littlebutt_Click() {
    addPrefix(QStringLiteral("-A LITTLE BIT OF "));
}

void extraform::lotbutt_Click() {
    addPrefix(QStringLiteral("-A LOT OF "));
}

void extraform::yesbutt_Click() {
    addPrefix(QStringLiteral("-XTRA "));
}

void extraform::resbutt_Click() {
    // The note box alone: a "NO" pressed before still makes the next modifier free.
    messtext->clear();
    messtext->setFocus();
}

void extraform::Command2_Click() {
    shell::startProgram(shell::Program::OnScreenKeyboard, shell::Window::NormalFocus);
}

void extraform::Command4_Click() {
    forms::instance<printing::messform>().show();
}

void extraform::gobutt_Click() {
    // Must run while productext still names the item, which is cleared below. If the note cannot
    // be stored, the pad stays open with its text.
    if (!writenote()) return;
    try {
        enterceipt& screen = orderScreen();
        screen.readbill(screen.session().table().id);
        productext->clear();
        modname.clear();
        screen.printcheck();
        hide();
        // The pad decides here where control goes; it does not also run its deactivation, so
        // a pad opened from the bill returns to the order entry screen alone.
        if (shown(screen.modbutt)) {
            screen.modbutt->setVisible(false);
            screen.closebutt->setVisible(false);
        } else {
            screen.modbutt->setVisible(false);
            // The order screen tests this word in resumework and brings the item pad up again when
            // it finds it.
            screen.extraori = QStringLiteral("extra");
            forms::instance<productform>().show();
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // Reached only when the steps above succeeded; a database error returns before it and leaves
    // the pad loaded.
    unload();
}

// Drops only the note still in the box. Modifiers already pressed were committed one by one and
// stay on the bill.
void extraform::Command1_Click() {
    productext->clear();
    temptext->clear();
    messtext->clear();
    // The pad stops being the screen worked in before the screen beneath takes over.
    Form_Deactivate();
    hide();
}

// Hands control on according to modbutt. If it is shown, it is hidden and extraori emptied, so
// resumework does not raise the item pad; otherwise extraori is set and the item pad comes up,
// unless it is already visible.
void extraform::Form_Deactivate() {
    enterceipt& screen = orderScreen();
    if (shown(screen.modbutt)) {
        screen.modbutt->setVisible(false);
        screen.extraori.clear();
        return;
    }
    screen.extraori = QStringLiteral("extra");
    productform& itempad = forms::instance<productform>();
    if (!itempad.isVisible()) itempad.show();
}

}  // namespace tillora::orderentry
