/*
 * Runs the tax screen: a list of tax codes that can be added, replaced or deleted, beside the
 * general tax mode and three tax-free amounts. Code changes are written at once through store(),
 * which then rereads the list, while the mode and the amounts are written only by the exit button.
 * The grid and codes_ run in step, grid row n showing codes_[n - 1]. The flag checking_ marks
 * texts set by the program and a table check in progress, so that the change and focus handlers do
 * not answer them. Entering or changing a tax-free amount first looks for an unpaid table.
 */
#include "menusetup/setuptax.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "common/forms/controls.h"
#include "common/money/typedamount.h"
#include "menusetup/screenparts.h"
#include "menusetup/tablerows.h"

namespace tillora::menusetup {

namespace {

using forms::Kind;
using parts::confirmed;
using parts::labelRow;

// The codes on the left, their details under them; the tax mode on the right.
constexpr forms::Control frameRow(const char* name, const char* title, forms::Twips rect,
                                  forms::Fill fill) {
    // A null parent puts the section directly on the window, so its rectangle is measured from
    // there, while the rows inside it are measured from the section.
    return parts::controlRow(Kind::Section, name, title, rect, nullptr, fill, forms::bold(11));
}

constexpr forms::Control buttonRow(const char* name, const char* text, forms::Twips rect,
                                   const char* parent, forms::Fill fill) {
    return parts::buttonRow(name, text, rect, parent, fill, 11);
}

constexpr forms::Control boxRow(const char* name, forms::Twips rect, const char* parent,
                                forms::Fill fill) {
    return parts::controlRow(Kind::Box, name, "", rect, parent, fill, forms::pt(12));
}

constexpr forms::Control headingRow(const char* text, forms::Twips rect, const char* parent,
                                    double points = 10) {
    return labelRow(text, rect, parent, forms::bold(points));
}

// One line of a calculation's formula under its title, its terms side by side.
template <std::size_t N>
constexpr std::array<forms::Control, N + 1> formulaRows(const char* title,
                                                        const char* const (&terms)[N], int top) {
    // Lays out one title and N terms, hence N + 1 rows. The title stands at `top` and the terms
    // 360 lower, each starting where the one before it ends.
    std::array<forms::Control, N + 1> rows{};
    rows[0] = headingRow(title, {120, top, 6960, 360}, "canframe");
    int left = 120;
    for (std::size_t i = 0; i < N; ++i) {
        // A term of two or more characters gets 1020, a single sign 300. The parallel formula has
        // four words and three signs: 4 * 1020 + 3 * 300 = 4980, so it runs from 120 to 5100. The
        // cascading one has five and four, 6300, and ends at 6420, inside the frame's 7200. Longer
        // formulas must be added up the same way. The first character is tested before the second
        // so that an empty term is not read past its end.
        const int wide = terms[i][0] != '\0' && terms[i][1] != '\0' ? 1020 : 300;
        rows[i + 1] = labelRow(terms[i], {left, top + 360, wide, 360}, "canframe");
        rows[i + 1].align = Qt::AlignCenter;
        left += wide;
    }
    return rows;
}

constexpr const char* kParallel[] = {"Subtotal", "+", "Tax 1", "+", "Tax 2", "=", "Total"};
constexpr const char* kCascading[] = {"Subtotal", "+",     "Tax 1", "=",    "Subtotal",
                                      "+",        "Tax 2", "=",     "Total"};

// Gives a stored amount as text for its box: null becomes 0.00, and 2.5 becomes 2.50.
QString amountText(const db::Recordset& setup, const char* field) {
    const QString name = QString::fromLatin1(field);
    return setup.isNull(name) ? QStringLiteral("0.00")
                              : format::format(setup.number(name), QStringLiteral("###0.00"));
}

// Shared by the check on entry and by the final save, so both name the table in the same words.
QString openBillMessage(const QString& table) {
    return QStringLiteral("All Tables ") + QStringLiteral(" must be cleared (ie.") + table +
           QStringLiteral(
               ") in the Main Working Area, before a new Tax system can be adopted, Tax "
               "Codes can be updated at any time");
}

}  // namespace

setuptax::setuptax() : forms::Form(QStringLiteral("setuptax")) {}

forms::Table setuptax::controls() {
    using forms::slot;
    // The rows up to the Canadian frame. They are split from kFree because the two formulas, which
    // are computed, belong between them.
    static constexpr forms::Control kCodes[] = {
        headingRow("TAX CODES", {240, 120, 7440, 600}, nullptr, 16),
        frameRow("Frame2", "SET UP TAX CODES", {240, 840, 7440, 6120}, slot<&setuptax::Frame2>),
        parts::controlRow(Kind::Grid, "taxgrid", "", {120, 360, 7200, 4440}, "Frame2",
                          slot<&setuptax::taxgrid>, forms::pt(12)),
        buttonRow("addbutt", "ADD new Taxcode", {120, 4920, 3480, 840}, "Frame2",
                  slot<&setuptax::addbutt>),
        labelRow("If your Taxcode is listed with but you would like to change the rate, the "
                 "click on the taxcode and change the details below",
                 {240, 7080, 7440, 600}, nullptr),
        labelRow("If your Tax code is not listed, the create your own, by selecting ADD NEW "
                 "TAXCODE.",
                 {240, 7680, 7440, 360}, nullptr),
        labelRow("The Tax Codes can be assigned to individual items when setting up the Items "
                 "you sell",
                 {240, 8040, 7440, 360}, nullptr),

        // The details of the code being added, replaced or deleted.
        {.kind = Kind::Frame,
         .name = "detailframe",
         .rect = {240, 8520, 7440, 2880},
         .font = forms::pt(11),
         .flags = forms::Boxed | forms::Hidden,
         .slot = slot<&setuptax::detailframe>},
        headingRow("Enter the Taxname", {120, 120, 2400, 600}, "detailframe", 11),
        boxRow("taxn", {2640, 120, 3000, 600}, "detailframe", slot<&setuptax::taxn>),
        parts::controlRow(Kind::Label, "id", "", {5760, 120, 1560, 600}, "detailframe",
                          slot<&setuptax::id>, forms::pt(10)),
        headingRow("Enter the Percentage", {120, 840, 2400, 600}, "detailframe", 11),
        boxRow("percent", {2640, 840, 1680, 600}, "detailframe", slot<&setuptax::percent>),
        buttonRow("savebutt", "Record Taxcode", {120, 1680, 1740, 840}, "detailframe",
                  slot<&setuptax::savebutt>),
        buttonRow("editbutt", "Replace Taxcode", {1980, 1680, 1740, 840}, "detailframe",
                  slot<&setuptax::editbutt>),
        buttonRow("delbutt", "Delete Taxcode", {3840, 1680, 1740, 840}, "detailframe",
                  slot<&setuptax::delbutt>),
        buttonRow("Command2", "Cancel", {5700, 1680, 1620, 840}, "detailframe",
                  slot<&setuptax::Command2>),

        // The tax mode.
        frameRow("Frame1", "General Tax Setup", {7920, 840, 7200, 2160}, slot<&setuptax::Frame1>),
        headingRow("All Items", {120, 360, 1800, 420}, "Frame1"),
        parts::controlRow(Kind::Check, "Check1", "Sell Products with Tax included",
                          {120, 780, 6960, 720}, "Frame1", slot<&setuptax::Check1>,
                          forms::bold(12)),
        labelRow("Left Unticked, Tillora will calculate the tax and add it to the selling price "
                 "of the product/item",
                 {120, 1500, 6960, 600}, "Frame1", forms::pt(9)),
        frameRow("canframe", "Canadian Tax Setup", {7920, 3120, 7200, 3240},
                 slot<&setuptax::canframe>),
        parts::controlRow(Kind::Check, "cascheck", "Use Cascading Tax Calculations",
                          {120, 360, 6960, 720}, "canframe", slot<&setuptax::cascheck>,
                          forms::pt(11)),
        parts::controlRow(Kind::Check, "parcheck", "Use Parallel Tax Calcuation",
                          {120, 1080, 6960, 720}, "canframe", slot<&setuptax::parcheck>,
                          forms::pt(11)),
    };
    static constexpr forms::Control kFree[] = {
        frameRow("Frame3", "", {7920, 6480, 7200, 3000}, slot<&setuptax::Frame3>),
        headingRow("Tax free Amount for Meals", {120, 240, 4800, 600}, "Frame3"),
        boxRow("mtaxfree", {5040, 240, 2040, 600}, "Frame3", slot<&setuptax::mtaxfree>),
        headingRow(" Tax free Amount for Non Alcoholic Beverages if served with a Meal",
                   {120, 960, 4800, 840}, "Frame3"),
        boxRow("nataxfree", {5040, 1080, 2040, 600}, "Frame3", slot<&setuptax::nataxfree>),
        headingRow("General Tax Free Amount", {120, 2040, 4800, 600}, "Frame3"),
        boxRow("gentaxfree", {5040, 2040, 2040, 600}, "Frame3", slot<&setuptax::gentaxfree>),
        buttonRow("Command1", "Exit and save Settings", {10320, 9960, 4800, 1200}, nullptr,
                  slot<&setuptax::Command1>),
    };
    // Each formula is 720 high, a title and a line of terms at 360 each. The first starts at 1800,
    // so the second starts at 2520 and ends at 3240, exactly the height of canframe; a third would
    // need a taller frame.
    static constexpr auto kControls = parts::join(
        std::to_array(kCodes), formulaRows("Parrallel Tax Calculations", kParallel, 1800),
        formulaRows("CascadingTax Calculations", kCascading, 2520), std::to_array(kFree));
    return kControls;
}

// The controls must be built first, because everything after that uses the members that build()
// fills. The signals are connected before formLoad puts in the stored amounts, which is why the
// load has to set checking_.
void setuptax::createControls(QWidget* w) {
    forms::build(w, controls(), *this);
    // The three columns must keep the order in which readList adds its values: id, name,
    // percentage.
    taxgrid->setFormatString(QStringLiteral("id    |taxname|>taxpercent  "));
    // The name takes the room the id and the percentage leave.
    QHeaderView* header = taxgrid->horizontalHeader();
    forms::setDesignFont(header, forms::bold(11));
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    percent->installEventFilter(this);

    // The signal counts the codes from 0, but taxgrid_Click counts the header as row 0. A click on
    // the top code arrives as 0, is passed on as 1 and finds codes_[0].
    connect(taxgrid, &QTableWidget::cellClicked, this,
            [this](int row, int) { taxgrid_Click(row + 1); });
    connect(addbutt, &QPushButton::clicked, this, &setuptax::addbutt_Click);
    connect(savebutt, &QPushButton::clicked, this, &setuptax::savebutt_Click);
    connect(editbutt, &QPushButton::clicked, this, &setuptax::editbutt_Click);
    connect(delbutt, &QPushButton::clicked, this, &setuptax::delbutt_Click);
    connect(Command2, &QPushButton::clicked, this, &setuptax::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &setuptax::Command1_Click);
    // The check boxes use clicked, which setChecked does not emit. The handlers can therefore
    // untick each other without calling each other, and loading the stored mode runs none of them.
    connect(Check1, &QCheckBox::clicked, this, &setuptax::Check1_Click);
    connect(cascheck, &QCheckBox::clicked, this, &setuptax::cascheck_Click);
    connect(parcheck, &QCheckBox::clicked, this, &setuptax::parcheck_Click);
    // Unlike clicked, textChanged is also emitted when the program sets the text, so each setText
    // on these boxes outside a user's entry needs checking_ around it.
    for (QLineEdit* box : {gentaxfree.data(), mtaxfree.data(), nataxfree.data()}) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, box] { taxfree_Change(box); });
    }
}

// Watches the percentage box for losing the focus and the three amount boxes for gaining it. It
// returns false throughout, so the boxes still handle their own focus events.
bool setuptax::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && forms::isControl(watched, percent)) {
        percent_LostFocus();
    } else if (event->type() == QEvent::FocusIn && !forms::isControl(watched, percent)) {
        // The focus coming back when a box closes is no new entry into the amount.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The message box in checktables takes the focus and gives it back on closing. Counted as
        // an entry, that return could bring the same message up again.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            taxfree_GotFocus();
    }
    return false;
}

void setuptax::failed(const QString& description) {
    dialogs::unableToComplete(description);
}

// Fills the screen from the database. The settings and the code list are read separately, so a
// failure in the first is reported and the list is still tried. codes_ is emptied beforehand, so a
// failed read leaves no codes from an earlier load.
void setuptax::formLoad() {
    codes_.clear();
    try {
        const db::Database shared = db::Database::open(app::glopath());
        const db::Recordset setup = db::Recordset::table(shared, QStringLiteral("setup"));
        const TaxMode mode = readTaxMode(shared);
        showIncluded(mode.incltax);
        // The stored flag sets both boxes, so exactly one of them is ticked after a load.
        cascheck->setChecked(mode.taxcasc);
        parcheck->setChecked(!mode.taxcasc);
        checking_ = true;  // the stored amounts are no entry
        // Without the flag, each setText would run taxfree_Change, which would check the tables
        // and could put an amount set a moment earlier back to 0.00.
        gentaxfree->setText(amountText(setup, "gentaxfree"));
        nataxfree->setText(amountText(setup, "nataxfree"));
        mtaxfree->setText(amountText(setup, "mtaxfree"));
        checking_ = false;
    } catch (const db::DbError& e) {
        // The flag is cleared on this path too; left set, it would switch off the table check and
        // the resetting of the other amounts.
        checking_ = false;
        failed(e.description());
    }
    readList();
}

// Sets the box and the Canadian frame together. The frame must be switched here because setChecked
// does not run Check1_Click.
void setuptax::showIncluded(bool included) {
    Check1->setChecked(included);
    canframe->setVisible(!included);
}

// Rereads the codes and rebuilds the grid. codes_ is assigned only if the read succeeds, and a
// failure returns before the grid is touched, so the two still match.
void setuptax::readList() {
    try {
        codes_ = taxCodes(db::Database::open(app::glopath()));
    } catch (const db::DbError& e) {
        failed(e.description());
        return;
    }
    // The header counts as a row, so 1 removes the old codes and keeps the titles.
    taxgrid->setRowsWithHeader(1);
    for (const TaxCode& code : codes_)
        taxgrid->addRow({QString::number(code.id), code.name, format::cstr(code.percent)});
}

// Brings back the add button as well, since opening a listed code hides it.
void setuptax::closeDetails() {
    detailframe->setVisible(false);
    addbutt->setVisible(true);
}

// Opens the details of the code in grid row `row`, counted from 1. The header and rows past the
// list are ignored: with three codes, rows 1 to 3 are accepted.
void setuptax::taxgrid_Click(int row) {
    if (row < 1 || row > codes_.size()) return;
    const TaxCode& code = codes_[row - 1];
    savebutt->setVisible(false);
    addbutt->setVisible(false);
    delbutt->setVisible(true);
    editbutt->setVisible(true);
    // Replacing and deleting read the number back from this label, so it must belong to the code
    // whose name and percentage are shown.
    id->setText(QString::number(code.id));
    taxn->setText(code.name);
    percent->setText(format::cstr(code.percent));
    detailframe->setVisible(true);
}

// Opens the details for a new code, with only the record button offered. The limit is tested
// before anything is shown, so a full list gives the message and leaves the screen unchanged.
void setuptax::addbutt_Click() {
    if (codes_.size() >= kMostTaxCodes) {
        refused(TaxRefusal::Full);
        return;
    }
    detailframe->setVisible(true);
    savebutt->setVisible(true);
    delbutt->setVisible(false);
    editbutt->setVisible(false);
    // A code being added has no number yet, so the one of a code shown earlier is removed.
    id->clear();
}

// Shows the message for a refusal and tells whether there was one, so that callers can return on
// true. None gives false without a box.
bool setuptax::refused(TaxRefusal refusal) {
    QString text;
    switch (refusal) {
        case TaxRefusal::None:
            return false;
        case TaxRefusal::Duplicate:
            text = QStringLiteral("The Tax Name ") + taxn->text() +
                   QStringLiteral(" exists already, please enter another Taxname");
            break;
        case TaxRefusal::EmptyName:
            text = QStringLiteral(
                " The Taxname Name must be longer then one character, please try again");
            break;
        case TaxRefusal::BelowMinimum:
            text =
                QStringLiteral("The Tax percentage must be greater then 0.01 % ,please try again");
            break;
        case TaxRefusal::AboveHundred:
            text = QStringLiteral(
                "The Tax percentage must not be greater then 100 % ,please try "
                "again");
            break;
        case TaxRefusal::NotANumber:
            text = format::numberRefusal(QStringLiteral("Tax percentage"), kTaxCodePercent);
            break;
        case TaxRefusal::Full:
            text = QStringLiteral(
                       "No more Tax Codes can be added, The maximum amount of Tax codes "
                       "is %1")
                       .arg(kMostTaxCodes);
            break;
    }
    dialogs::msgBox(text, dialogs::Icon::Critical);
    return true;
}

// Confirms, checks and then records. The check compares against codes_, the list as last read, not
// against a fresh read.
void setuptax::savebutt_Click() {
    if (!confirmed(QStringLiteral("Are you sure you want to add another Taxcode"),
                   dialogs::Icon::Question))
        return;
    if (refused(checkNewCode(codes_, taxn->text(), percent->text()))) return;
    store([this](db::Database shared) {
        // percentOf runs only on a text that checkNewCode has already accepted.
        addTaxCode(shared, taxn->text(), percentOf(percent->text()));
        return true;
    });
}

// The common path of add, replace and delete: opens the database, runs the change and, if it
// returns true, refreshes the list and closes the details. On false or a database error the
// details stay open with their texts.
void setuptax::store(const std::function<bool(db::Database)>& change) {
    try {
        // A code gone since the list was read: nothing changes, the details stay as they are.
        if (!change(db::Database::open(app::glopath()))) return;
    } catch (const db::DbError& e) {
        failed(e.description());
        return;
    }
    // readList reports its own database errors, so the details close after a completed change even
    // if the list cannot be reread.
    readList();
    closeDetails();
}

void setuptax::editbutt_Click() {
    if (!confirmed(QStringLiteral("Are you sure you want to replace this Taxcode"),
                   dialogs::Icon::Question))
        return;
    // This check gets only the name and the percentage, not the list, so a code may keep its own
    // name when just its rate changes.
    if (refused(checkReplacedCode(taxn->text(), percent->text()))) return;
    store([this](db::Database shared) {
        return replaceTaxCode(shared, id->text().toLongLong(), taxn->text(),
                              percentOf(percent->text()));
    });
}

void setuptax::delbutt_Click() {
    if (!confirmed(QStringLiteral("Are you sure you want to delete this Taxcode"),
                   dialogs::Icon::Critical))
        return;
    // If the delete does not go through, the button stays hidden beside the open details until
    // they are closed, for instance with Cancel.
    addbutt->setVisible(false);
    store([this](db::Database shared) { return deleteTaxCode(shared, id->text().toLongLong()); });
}

void setuptax::Command2_Click() {
    closeDetails();
}

void setuptax::percent_LostFocus() {
    // A plain number is shown in its shortest form; anything else stays as typed, for the
    // recording to refuse.
    const std::optional<format::PlainNumber> typed = format::plainNumber(percent->text());
    if (!typed) return;
    const QString number = format::cstr(typed->value());
    // For example, 5.50 becomes 5.5. The text is replaced only if it differs and if the short form
    // is itself a plain number, so that leaving the box never turns an acceptable entry into one
    // the check would refuse.
    if (number != percent->text() && format::plainNumber(number)) percent->setText(number);
}

// Changes only what is shown; the setting is stored by the exit button.
void setuptax::Check1_Click() {
    canframe->setVisible(!Check1->isChecked());
}

// Only this box is read on saving. If a second click unticks it, both boxes are empty and the mode
// is saved as not cascading, which the next load shows as parallel.
void setuptax::cascheck_Click() {
    parcheck->setChecked(false);
}

void setuptax::parcheck_Click() {
    cascheck->setChecked(false);
}

// Looks for a table with an unpaid bill and, if there is one, names it and puts the tax-included
// box back to its stored state. The message box lets focus events through while it is open, so
// checking_ stays set until the end and stops the check from starting inside itself.
void setuptax::checktables() {
    if (checking_) return;
    checking_ = true;
    try {
        const db::Database shared = db::Database::open(app::glopath());
        if (const std::optional<QString> table = unpaidTable(shared)) {
            dialogs::msgBox(openBillMessage(*table), dialogs::Icon::Critical);
            showIncluded(readTaxMode(shared).incltax);
        }
    } catch (const db::DbError& e) {
        failed(e.description());
    }
    checking_ = false;
}

void setuptax::taxfree_GotFocus() {
    checktables();
}

// Runs on each change of an amount's text. The tables are checked first, then the other two boxes
// are set to 0.00, but only once the text reads as an amount; a half-typed entry leaves them
// alone. With 5.00 as the general amount, typing 3 for meals turns the general one into 0.00.
void setuptax::taxfree_Change(QLineEdit* box) {
    if (checking_) return;
    checktables();
    if (!readTypedAmount(box->text()).isAmount()) return;
    // At most one tax-free amount is in force.
    checking_ = true;
    // checking_ is set during this loop because each setText would otherwise call this method for
    // the other box, which could then reset the one being typed in.
    for (QLineEdit* other : {gentaxfree.data(), mtaxfree.data(), nataxfree.data()})
        if (other != box) other->setText(QStringLiteral("0.00"));
    checking_ = false;
}

// Reads the whole mode from the screen, saves it and closes. A refused amount or a database error
// returns before the closing, so the entries are still there to correct.
void setuptax::Command1_Click() {
    TaxMode mode;
    mode.incltax = Check1->isChecked();
    mode.taxcasc = cascheck->isChecked();
    // A tax-free amount is an amount of money or nothing, which is none; anything else is
    // refused, naming the box, and the screen stays with it.
    const struct {
        // Each entry ties a box to the field of `mode` it fills and to the caption used in its
        // refusal, so a further amount needs only one more entry here.
        QLineEdit* box;
        double* amount;
        const char* caption;
    } amounts[] = {
        {mtaxfree, &mode.mtaxfree, "Tax free Amount for Meals"},
        {nataxfree, &mode.nataxfree,
         "Tax free Amount for Non Alcoholic Beverages if served with a Meal"},
        {gentaxfree, &mode.gentaxfree, "General Tax Free Amount"},
    };
    for (const auto& a : amounts) {
        const TypedAmount typed = readTypedAmount(a.box->text());
        // The boxes are tested in the order listed and the first bad one ends the click. Nothing
        // has been written by then, since `mode` is still only a local value.
        if (typed.kind != TypedAmount::Kind::Empty && !typed.isZeroOrMore()) {
            dialogs::msgBox(amountRefusal(QString::fromLatin1(a.caption), Money()),
                            dialogs::Icon::Critical);
            return;
        }
        *a.amount = typed.value.toDouble();
    }
    // saveTaxMode returns a table when an open bill stands in the way, and nothing when it does
    // not. The table is named in a message and the screen then closes as usual; only a database
    // error keeps it open.
    try {
        // A bill opened meanwhile keeps the tax system it was opened under.
        if (const std::optional<QString> table =
                saveTaxMode(db::Database::open(app::glopath()), mode))
            dialogs::msgBox(openBillMessage(*table), dialogs::Icon::Critical);
    } catch (const db::DbError& e) {
        failed(e.description());
        return;
    }
    hide();
    unload();
}

}  // namespace tillora::menusetup
