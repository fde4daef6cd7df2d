/*
 * Shows the recorded payments in a list and lets the user add one through a panel or delete the
 * one selected. formLoad fills the two choices and calls readlist, which keeps rows_ and the list
 * in step; recording and deleting go to the database and then call readlist again. Deleting
 * depends on that step, as it takes the selected row's number as an index into rows_. The New
 * Entry and Record Entry buttons replace each other as the panel opens and closes.
 */
#include "stock/expenseentry.h"

#include <QEvent>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/format/typed.h"
#include "common/money/typedamount.h"
#include "customers/rules/dates.h"
#include "stock/stockscreens.h"

namespace tillora::stock {

// The headings stand in the order of the cells in ExpenseRow. Command1_Click relies on the same
// order when it takes cell 0 as the entry's number and cell 2 as the receiver, so a column cannot
// be moved here alone.
const QString expenseentry::kFormat = QStringLiteral(
    "<ID          |<Date                  |<Name of Receipient                                  "
    "|<Reason for Payment              |>Amount         |>Payment Method                        ");

expenseentry::expenseentry() : forms::Form(QStringLiteral("expenseentry")) {}

namespace {

using forms::bold;
using forms::Kind;
using forms::pt;
using forms::slot;

constexpr int kButtonLeft = 11880;
constexpr int kButtonWide = 3240;

// The buttons at the right share their left edge, width and height, so a caller gives just the
// top. Tops 1080 apart leave 120 between two buttons of height 960.
constexpr forms::Control button(const char* name, const char* caption, int top, forms::Fill fill,
                                unsigned flags = 0) {
    return {.kind = Kind::Button,
            .name = name,
            .rect = {kButtonLeft, top, kButtonWide, 960},
            .caption = caption,
            .font = bold(12),
            .flags = flags,
            .slot = fill};
}

// An entry field's caption in the frame, at the left of its field.
constexpr forms::Control caption(const char* name, const char* text, forms::Twips rect,
                                 forms::Fill fill) {
    return {.kind = Kind::Label,
            .name = name,
            .rect = rect,
            .caption = text,
            .font = bold(12),
            .align = Qt::AlignRight | Qt::AlignVCenter,
            .parent = "detailframe",
            .slot = fill};
}

// The parent is given by name, so renaming detailframe means changing it here, in caption and in
// the entry of Command4.
constexpr forms::Control field(Kind kind, const char* name, forms::Twips rect, forms::Fill fill) {
    return {.kind = kind,
            .name = name,
            .rect = rect,
            .font = pt(12),
            .parent = "detailframe",
            .slot = fill};
}

// Turns the reason for a refused entry into the text shown. The switch has no default, so a
// compiler that checks enum switches can point out a reason added without a text.
QString refusal(ExpenseRefusal r) {
    switch (r) {
        // The example in the text is today's date in the same format that transdate_LostFocus
        // writes into the box.
        case ExpenseRefusal::NoDate:
            return QStringLiteral(
                       "The Date you have entered is no date, please enter a date such "
                       "as ") +
                   format::date(clock::today()) + QStringLiteral(" and try again");
        case ExpenseRefusal::NoReceiver:
            return QStringLiteral("You must select a Name for the Recepient, please try again");
        case ExpenseRefusal::NoMethod:
            return QStringLiteral("You must select a Method of Payment, please try again");
        case ExpenseRefusal::NoReason:
            return QStringLiteral("You must give a Reason for this Payment, please try again");
        case ExpenseRefusal::TooSmall:
            return QStringLiteral(
                "You must enter the amount which has to be payed, please try again");
        case ExpenseRefusal::NotAnAmount:
            return amountRefusal(QStringLiteral("Amount"), kLeastExpense);
    }
    // Reached only for a value outside the cases above; it keeps every path returning a string.
    return {};
}

}  // namespace

// detailframe stands before the controls that name it as parent, and it starts hidden, which hides
// what it holds. Command4 is hidden on its own as well, so opening the panel has to show both.
forms::Table expenseentry::controls() {
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Label,
         .name = "Label1",
         .rect = {240, 120, 11400, 720},
         .caption = "EXPENSE JOURNAL ENTRY",
         .font = bold(18),
         .slot = slot<&expenseentry::Label1>},
        {.kind = Kind::Grid,
         .name = "vengrid",
         .rect = {240, 960, 11400, 6240},
         .font = pt(11),
         .slot = slot<&expenseentry::vengrid>},
        button("Command3", "New Entry", 960, slot<&expenseentry::Command3>),
        button("Command1", "Delete Entry", 2040, slot<&expenseentry::Command1>, forms::Hidden),
        button("Command5", "Vendor/Suppliers", 3120, slot<&expenseentry::Command5>),
        button("Command2", "Expense Journal", 4200, slot<&expenseentry::Command2>),
        button("exbutt", "Exit", 6240, slot<&expenseentry::exbutt>),
        {.kind = Kind::Frame,
         .name = "detailframe",
         .rect = {240, 7440, 14880, 3840},
         .flags = forms::Hidden | forms::Boxed,
         .slot = slot<&expenseentry::detailframe>},
        caption("datelabel", " Date", {120, 240, 2640, 720}, slot<&expenseentry::datelabel>),
        field(Kind::Box, "transdate", {2880, 240, 3000, 720}, slot<&expenseentry::transdate>),
        caption("namelabel", "  Name of Receipient", {6120, 240, 2880, 720},
                slot<&expenseentry::namelabel>),
        field(Kind::Combo, "namecombo", {9120, 240, 5520, 720}, slot<&expenseentry::namecombo>),
        caption("reasonlabel", " Reason for Payment", {120, 1200, 2640, 720},
                slot<&expenseentry::reasonlabel>),
        field(Kind::Box, "reasontext", {2880, 1200, 11760, 720}, slot<&expenseentry::reasontext>),
        caption("amountlabel", " Amount ", {120, 2160, 2640, 720},
                slot<&expenseentry::amountlabel>),
        field(Kind::Box, "amounttext", {2880, 2160, 3000, 720}, slot<&expenseentry::amounttext>),
        caption("methodlabel", " Payment Method", {6120, 2160, 2880, 720},
                slot<&expenseentry::methodlabel>),
        field(Kind::Combo, "methodcombo", {9120, 2160, 2400, 720},
              slot<&expenseentry::methodcombo>),
        {.kind = Kind::Button,
         .name = "Command4",
         .rect = {11760, 2040, 2880, 960},
         .caption = "Record Entry",
         .font = bold(12),
         .flags = forms::Hidden,
         .parent = "detailframe",
         .slot = slot<&expenseentry::Command4>},
    };
    return kControls;
}

void expenseentry::createControls(QWidget* w) {
    forms::build(w, controls(), *this);
    // Whole rows are selected and typing in the list is off: the list only shows what was read,
    // and its current row stands for one entry.
    vengrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    vengrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The loss of focus is taken from the event itself, in eventFilter, so the box has to be
    // watched.
    transdate->installEventFilter(this);
    connect(Command3, &QPushButton::clicked, this, &expenseentry::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &expenseentry::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &expenseentry::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &expenseentry::Command5_Click);
    connect(Command2, &QPushButton::clicked, this, &expenseentry::Command2_Click);
    connect(exbutt, &QPushButton::clicked, this, &expenseentry::exbutt_Click);
    // cellClicked sends a row and a column; the slot takes neither, which Qt allows.
    connect(vengrid, &QTableWidget::cellClicked, this, &expenseentry::vengrid_Click);
}

void expenseentry::formLoad() {
    namecombo->clear();
    methodcombo->clear();
    // A failed read leaves the receivers empty after its notice, but the methods and the list are
    // still filled.
    try {
        // The receivers as the suppliers stand now: one recorded later is offered at the
        // screen's next opening.
        namecombo->addItems(suppliernames(app::sharedDatabase()));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    // An empty combo box takes the first item added as its choice. Setting -1 leaves nothing
    // chosen, so the user has to pick a receiver instead of getting the first one by oversight;
    // the methods are treated the same way below.
    namecombo->setCurrentIndex(-1);
    methodcombo->addItems(paymentmethods());
    methodcombo->setCurrentIndex(-1);
    readlist();
}

// The event is handed on to the base class in either case, so the box still does its own work on
// losing the focus.
bool expenseentry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && forms::isControl(watched, transdate))
        transdate_LostFocus();
    return forms::Form::eventFilter(watched, event);
}

// On a failed read both rows_ and the list keep their old content, so they still match each other
// row by row.
void expenseentry::readlist() {
    try {
        rows_ = expenselist(app::sharedDatabase());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    QList<QStringList> cells;
    cells.reserve(rows_.size());
    for (const ExpenseRow& r : rows_) cells << r.cells;
    // The columns first, for the rows' cells to go into.
    vengrid->setFormatString(kFormat);
    vengrid->setRows(cells);
    vengrid->setFormatString(kFormat);
    // Every amount and method whole, each column inside the list where the room allows.
    vengrid->fitColumnsToCells();
}

// The date starts as today, and reason and amount start empty; receiver and method keep whatever
// was chosen last.
void expenseentry::Command3_Click() {
    transdate->setText(format::date(clock::today()));
    reasontext->clear();
    amounttext->clear();
    detailframe->setVisible(true);
    Command4->setVisible(true);
    Command3->setVisible(false);
}

void expenseentry::transdate_LostFocus() {
    // An empty box is today; a text that is no date stays as typed, for Record Entry to refuse
    // rather than to record the payment under a day no one typed.
    if (format::isBlank(transdate->text())) {
        transdate->setText(format::date(clock::today()));
        return;
    }
    // A readable date is written back in the program's format, so the user sees which day was
    // understood before recording it.
    if (const std::optional<QDate> day = customers::readDate(transdate->text()))
        transdate->setText(format::date(*day));
}

// Settles the date, checks, writes, tells the result, closes the panel and reads the list again,
// in that order. A refusal or a database error returns early with the panel open and the typed
// texts in place, so the user can correct them and repeat.
void expenseentry::Command4_Click() {
    // Run here too, because a click need not be preceded by a loss of focus; an empty date becomes
    // today before the check.
    transdate_LostFocus();
    // A text that is no date becomes a null QDate, which carries the failure into the check.
    const ExpenseEntry entry{customers::readDate(transdate->text()).value_or(QDate()),
                             namecombo->currentText(), reasontext->text(), amounttext->text(),
                             methodcombo->currentText()};
    if (const auto refused = checkexpense(entry)) {
        dialogs::msgBox(refusal(*refused), dialogs::Icon::Exclamation);
        if (*refused == ExpenseRefusal::NoDate) transdate->setFocus();
        return;
    }
    ExpenseRecorded recorded;
    try {
        recorded = recordexpense(app::sharedDatabase(), entry, clock::today());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // Both messages mean that the entry is stored; they differ in whether a supplier's balance
    // rose with it.
    dialogs::msgBox(recorded == ExpenseRecorded::BalanceRaised
                        ? QStringLiteral("The new Entry was recorded, and the Vendor Balance was "
                                         "updated successfully")
                        : QStringLiteral("The new Entry was recorded, but no Vendor/Supplier of "
                                         "this name was found: no Vendor Balance was changed"),
                    dialogs::Icon::Information);
    reasontext->clear();
    amounttext->clear();
    detailframe->setVisible(false);
    Command4->setVisible(false);
    Command3->setVisible(true);
    readlist();
}

void expenseentry::vengrid_Click() {
    Command1->setVisible(true);
}

void expenseentry::Command1_Click() {
    const int row = vengrid->currentRow();
    // The current row is -1 while no cell is current, and the button can stay visible after the
    // list has been read again, so the index is tested before use.
    if (row < 0 || row >= rows_.size()) return;
    // A copy, because readlist replaces rows_; the question and the deletion then speak of the
    // same entry.
    const ExpenseRow entry = rows_[row];
    if (dialogs::msgBox(QStringLiteral("Are you sure you want to delete Entry Number #") +
                            entry.cells[0] + QStringLiteral("--") + entry.cells[2],
                        dialogs::Icon::Question, dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    try {
        deleteexpense(app::sharedDatabase(), entry.id, clock::today());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    // Read again after a failure as well, so the list follows what the database holds now.
    readlist();
}

void expenseentry::Command5_Click() {
    forms::instance<vendcardform>().show();
}

// The journal is shown before this screen is unloaded, so one of the two is on view throughout.
void expenseentry::Command2_Click() {
    forms::instance<expensejournal>().show();
    unload();
}

void expenseentry::exbutt_Click() {
    unload();
}

}  // namespace tillora::stock
