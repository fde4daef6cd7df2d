/*
 * Lists the raw products in stock and holds two panels in one place under the list, one for the
 * details of a product and one for a delivery; whether the delivery panel is open decides what a
 * click on the list fills. Typing in the barcode or name box reads a filtered list through lists,
 * while Enter in the barcode box runs finditem, which shows the stored fields under their own
 * names. filled_ keeps the values last taken from the list beside the editable boxes, so the two
 * are set and cleared together.
 */
#include "stock/inventoryform.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "common/app/openers.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/format/messagetext.h"
#include "common/format/typed.h"
#include "preferences/screenrows.h"
#include "stock/screenparts.h"
#include "stock/vendcardform.h"

namespace tillora::stock {

namespace {

namespace rows = preferences::parts;
using forms::Kind;
using forms::slot;
using forms::slotAt;

// The list's headings: the blanks give each column its width.
const QString kFormat = QStringLiteral(
    "Raw Product Name         |>Qty on Hand| Unit  |>Last cost      |>Reorder Level|Vendor "
    "Supplier                            |>Barcode                   ");

// Yellow marks the barcode box, grey the quantity, unit and price while they are locked, and green
// the delivery fields that are not typed in.
constexpr forms::Colour kYellow = forms::rgb(255, 255, 0);
constexpr forms::Colour kGreen = forms::rgb(0, 255, 0);
constexpr forms::Colour kGrey = forms::rgb(192, 192, 192);

// The column of buttons at the right, two a row.
constexpr int kRight = 10560;
// Two halves and the gap of 120 make 4560, the width of the boxes above, so both end at 15120.
constexpr int kHalf = 2220;
// Row 4, column 1 gives left 12900 and top 5760. Row 0 would start at 1920 and overlap the name
// box, which covers 2100 to 2820, so the buttons begin at row 1.
constexpr forms::Twips sideButton(int row, int column) {
    return {kRight + column * (kHalf + 120), 1920 + row * 960, kHalf, 840};
}

// The panels under the list.
constexpr forms::Twips kPanel = {240, 6000, 10080, 5280};

// The details panel: two columns of a label and its box.
constexpr forms::Twips detailLabelAt(int column, int row) {
    // A label ends 60 before its box: in column 0 it runs from 120 to 2280 and the box starts at
    // 2340. Labels and boxes must keep the same column step of 4980 and row step of 720 to stay
    // side by side.
    return {120 + column * 4980, 420 + row * 720, 2160, 600};
}
constexpr forms::Twips detailBoxAt(int column, int row) {
    // Column 1, row 2 gives left 7320 and top 1860; the box ends at 9840, inside the panel's width
    // of 10080.
    return {2340 + column * 4980, 420 + row * 720, 2520, 600};
}

// Wrap lets a long caption use two lines within the height of 600 instead of running into its box.
constexpr forms::Control detailLabel(const char* name, const char* text, int column, int row,
                                     forms::Fill fill) {
    return {.kind = Kind::Label,
            .name = name,
            .rect = detailLabelAt(column, row),
            .caption = text,
            .font = forms::bold(10),
            .flags = forms::Wrap,
            .align = Qt::AlignRight | Qt::AlignVCenter,
            .parent = "detailframe",
            .slot = fill};
}

// Flags and colour default to an ordinary box for typing; a caller passes ReadOnly for a value
// that is shown but not typed.
constexpr forms::Control detailBox(const char* name, int column, int row, forms::Fill fill,
                                   unsigned flags = 0, forms::Colour back = {}) {
    return {.kind = Kind::Box,
            .name = name,
            .rect = detailBoxAt(column, row),
            .font = forms::pt(12),
            .flags = flags,
            .back = back,
            .parent = "detailframe",
            .slot = fill};
}

// Editable lets the box show a text that is not in its list, such as the name of a supplier since
// removed. Disabled keeps it locked until a handler such as newproduct_Click opens it.
constexpr forms::Control detailCombo(const char* name, int column, int row, forms::Fill fill,
                                     forms::Colour back = {}) {
    return {.kind = Kind::Combo,
            .name = name,
            .rect = detailBoxAt(column, row),
            .font = forms::pt(12),
            .flags = forms::Editable | forms::Disabled,
            .back = back,
            .parent = "detailframe",
            .slot = fill};
}

// The delivery panel: a label and its box a row, the buttons at the right.
constexpr forms::Control deliveryLabel(const char* name, const char* text, int row,
                                       forms::Fill fill) {
    return {.kind = Kind::Label,
            .name = name,
            .rect = {120, 420 + row * 660, 2880, 600},
            .caption = text,
            .font = forms::bold(10),
            .flags = forms::Wrap,
            .align = Qt::AlignRight | Qt::AlignVCenter,
            .parent = "addframe_0",
            .slot = fill};
}

// Also used directly by the panel's two combo boxes. Row 6 starts at 4380 and ends at 4980, within
// the panel's height of 5280; a row 7 would end at 5640 and be cut off.
constexpr forms::Twips deliveryBoxAt(int row) {
    return {3120, 420 + row * 660, 3720, 600};
}

constexpr forms::Control deliveryBox(const char* name, int row, forms::Fill fill,
                                     unsigned flags = 0, forms::Colour back = {}, int align = 0) {
    return {.kind = Kind::Box,
            .name = name,
            .rect = deliveryBoxAt(row),
            .font = forms::pt(12),
            .flags = flags,
            .back = back,
            .align = align,
            .parent = "addframe_0",
            .slot = fill};
}

// buttonRow is given no parent, so the parent is set on the entry it returns before that goes into
// the table.
constexpr forms::Control panelButton(const char* name, const char* text, forms::Twips rect,
                                     const char* parent, forms::Fill fill) {
    forms::Control row = rows::buttonRow(name, text, rect, fill, 11);
    row.parent = parent;
    return row;
}

// The back colour of a box or list; a locked list still shows its text in black.
void paintBack(QWidget* w, forms::Colour colour) {
    // Changes a copy of the palette and sets it back, so the roles not named here keep their
    // colours.
    QPalette p = w->palette();
    // Base colours a text area and Button the face of a combo box, so one function serves both
    // kinds of box.
    p.setColor(QPalette::Base, QColor::fromRgb(colour.rgb));
    p.setColor(QPalette::Button, QColor::fromRgb(colour.rgb));
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, Qt::black);
    w->setPalette(p);
}

}  // namespace

inventoryform::inventoryform() : forms::Form(QStringLiteral("inventoryform")) {}

// A name ending in an underscore and a digit is an array element, and slotAt gives its index. The
// indices do not follow the rows on screen: product_4 stands in row 5 and product_2 in row 6. No
// entry fills Text1[2], which is why the loops over Text1 list their indices one by one. The short
// box Text1_1 ends at 3840 so that the bar fits from 3900 to 4860, the right edge of the other
// boxes in its column.
forms::Table inventoryform::controls() {
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Label,
         .name = "Label1",
         .rect = {240, 120, 10080, 540},
         .caption = "STOCK/INVENTORY CONTROL",
         .font = forms::bold(16),
         .align = Qt::AlignCenter,
         .slot = slot<&inventoryform::Label1>},
        {.kind = Kind::Grid,
         .name = "stockgrid",
         .rect = {240, 720, 10080, 5160},
         .font = forms::pt(11),
         .slot = slot<&inventoryform::stockgrid>},
        {.kind = Kind::Label,
         .name = "idlabel",
         .rect = {kRight, 120, 4560, 420},
         .caption = "Enter Product Barcode ",
         .font = forms::bold(11),
         .slot = slot<&inventoryform::idlabel>},
        {.kind = Kind::Box,
         .name = "outerid",
         .rect = {kRight, 540, 4560, 720},
         .font = forms::bold(14),
         .back = kYellow,
         .slot = slot<&inventoryform::outerid>},
        rows::buttonRow("Command9", "Click for Barcode", {kRight, 1320, kHalf, 720},
                        slot<&inventoryform::Command9>, 11),
        {.kind = Kind::Label,
         .name = "namelabel",
         .rect = {kRight + kHalf + 120, 1320, kHalf, 720},
         .caption = "Search via  Product Name",
         .font = forms::bold(11),
         .flags = forms::Wrap,
         .align = Qt::AlignLeft | Qt::AlignBottom,
         .slot = slot<&inventoryform::namelabel>},
        {.kind = Kind::Box,
         .name = "prodname",
         .rect = {kRight, 2100, 4560, 720},
         .font = forms::pt(14),
         .slot = slot<&inventoryform::prodname>},
        rows::buttonRow("Command10", "Display all Stock", sideButton(1, 0),
                        slot<&inventoryform::Command10>, 11),
        rows::buttonRow("Command4", "Refresh", sideButton(1, 1), slot<&inventoryform::Command4>,
                        11),
        rows::buttonRow("newproduct", "Add New Product", sideButton(2, 0),
                        slot<&inventoryform::newproduct>, 11),
        rows::buttonRow("Command1", "Delivery Entry", sideButton(2, 1),
                        slot<&inventoryform::Command1>, 11),
        rows::buttonRow("Command12", "Create Inventory Report", sideButton(3, 0),
                        slot<&inventoryform::Command12>, 11),
        rows::buttonRow("outstockbutt", "Out of Stock Report", sideButton(3, 1),
                        slot<&inventoryform::outstockbutt>, 11),
        rows::buttonRow("Command13", "Vendor/Suppliers", sideButton(4, 0),
                        slot<&inventoryform::Command13>, 11),
        rows::buttonRow("Command15", "More Info", sideButton(4, 1), slot<&inventoryform::Command15>,
                        11),
        rows::buttonRow("hlpcmd", "Support: support@tillora.example  Phone 1300 845 672",
                        {kRight, 7920, 4560, 960}, slot<&inventoryform::hlpcmd>, 10),
        rows::buttonRow("Command2", "EXIT", {kRight, 10200, 4560, 1080},
                        slot<&inventoryform::Command2>, 14),

        // The details panel.
        {.kind = Kind::Section,
         .name = "detailframe",
         .rect = kPanel,
         .caption = "Raw Product Details",
         .font = forms::bold(11),
         .flags = forms::Hidden,
         .slot = slot<&inventoryform::detailframe>},
        detailLabel("Label2_0", " Name of Raw product", 0, 0, slotAt<&inventoryform::Label2, 0>),
        detailBox("Text1_0", 0, 0, slotAt<&inventoryform::Text1, 0>, forms::ReadOnly),
        detailLabel("Label2_1", "Stock Qty in Units", 0, 1, slotAt<&inventoryform::Label2, 1>),
        {.kind = Kind::Box,
         .name = "Text1_1",
         .rect = {2340, 1140, 1500, 600},
         .font = forms::pt(12),
         .flags = forms::ReadOnly,
         .back = kGrey,
         .parent = "detailframe",
         .slot = slotAt<&inventoryform::Text1, 1>},
        {.kind = Kind::Progress,
         .name = "ProgressBar1_1",
         .rect = {3900, 1260, 960, 360},
         .parent = "detailframe",
         .slot = slotAt<&inventoryform::ProgressBar1, 1>},
        detailLabel("unitlabel", " Unit of Qty", 0, 2, slot<&inventoryform::unitlabel>),
        detailCombo("unit1combo", 0, 2, slot<&inventoryform::unit1combo>, kGrey),
        detailLabel("Label2_3", " Costprice per Qty unit", 0, 3, slotAt<&inventoryform::Label2, 3>),
        detailBox("Text1_3", 0, 3, slotAt<&inventoryform::Text1, 3>, forms::ReadOnly, kGrey),
        detailLabel("vendlabel", " Supplier /Vendor Name", 1, 0, slot<&inventoryform::vendlabel>),
        detailCombo("vendcombo", 1, 0, slot<&inventoryform::vendcombo>),
        detailLabel("Label2_5", " Reorder Level in Units", 1, 1, slotAt<&inventoryform::Label2, 5>),
        detailBox("Text1_5", 1, 1, slotAt<&inventoryform::Text1, 5>),
        detailLabel("Label2_4", " Product ID or Barcode", 1, 2, slotAt<&inventoryform::Label2, 4>),
        detailBox("Text1_4", 1, 2, slotAt<&inventoryform::Text1, 4>, forms::ReadOnly),
        {.kind = Kind::Label,
         .name = "desc",
         .rect = {5100, 2580, 4860, 1320},
         .font = forms::bold(10),
         .flags = forms::Wrap,
         .fore = forms::rgb(0, 0, 160),
         .parent = "detailframe",
         .slot = slot<&inventoryform::desc>},
        panelButton("Command7", "RECORD", {120, 4080, 2340, 1020}, "detailframe",
                    slot<&inventoryform::Command7>),
        panelButton("Command6", "HIDE", {2580, 4080, 2340, 1020}, "detailframe",
                    slot<&inventoryform::Command6>),
        panelButton("delbutt", "Delete Ingrediant", {5040, 4080, 2340, 1020}, "detailframe",
                    slot<&inventoryform::delbutt>),
        panelButton("Command3", "Create  History Report", {7500, 4080, 2460, 1020}, "detailframe",
                    slot<&inventoryform::Command3>),

        // The delivery panel.
        {.kind = Kind::Section,
         .name = "addframe_0",
         .rect = kPanel,
         .caption = "Enter Delivery of Raw Products Received",
         .font = forms::bold(11),
         .flags = forms::Hidden,
         .slot = slotAt<&inventoryform::addframe, 0>},
        deliveryLabel("Label3_0", " Raw Product Name", 0, slotAt<&inventoryform::Label3, 0>),
        deliveryBox("product_0", 0, slotAt<&inventoryform::product, 0>, forms::ReadOnly, kGreen,
                    Qt::AlignCenter),
        deliveryLabel("Label3_1", "  Qty Received in Units", 1, slotAt<&inventoryform::Label3, 1>),
        deliveryBox("product_1", 1, slotAt<&inventoryform::product, 1>),
        deliveryLabel("unitlabel0", " Unit of Measurement", 2, slot<&inventoryform::unitlabel0>),
        {.kind = Kind::Combo,
         .name = "unitcombo_0",
         .rect = deliveryBoxAt(2),
         .font = forms::pt(12),
         .flags = forms::Editable | forms::Disabled,
         .back = kGreen,
         .parent = "addframe_0",
         .slot = slotAt<&inventoryform::unitcombo, 0>},
        deliveryLabel("Label3_3", " Invoice Total", 3, slotAt<&inventoryform::Label3, 3>),
        deliveryBox("product_3", 3, slotAt<&inventoryform::product, 3>),
        deliveryLabel("supplabel", " Vendor/Supplier Name", 4, slot<&inventoryform::supplabel>),
        {.kind = Kind::Combo,
         .name = "suppcombo_0",
         .rect = deliveryBoxAt(4),
         .font = forms::pt(12),
         .flags = forms::Editable,
         .parent = "addframe_0",
         .slot = slotAt<&inventoryform::suppcombo, 0>},
        deliveryLabel("Label3_4", " Barcode / Item ID", 5, slotAt<&inventoryform::Label3, 4>),
        deliveryBox("product_4", 5, slotAt<&inventoryform::product, 4>),
        deliveryLabel("Label3_2", " Reorder Level in units", 6, slotAt<&inventoryform::Label3, 2>),
        deliveryBox("product_2", 6, slotAt<&inventoryform::product, 2>),
        panelButton("Command11_0", "Record ", {7080, 420, 2760, 1200}, "addframe_0",
                    slotAt<&inventoryform::Command11, 0>),
        panelButton("Command11_1", "Reset info", {7080, 1800, 2760, 1200}, "addframe_0",
                    slotAt<&inventoryform::Command11, 1>),
        panelButton("Command11_2", "Hide", {7080, 3180, 2760, 1200}, "addframe_0",
                    slotAt<&inventoryform::Command11, 2>),
    };
    return kControls;
}

void inventoryform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("Stock Inventory Control"));
    // The lines below use the pointers this call fills, so no use of a control may move above it.
    forms::build(w, controls(), *this);
    stockgrid->setFormatString(kFormat);
    // The same 0 to 100 that Text1_Change clamps the quantity to.
    ProgressBar1[1]->setRange(0, 100);
    ProgressBar1[1]->setTextVisible(false);
    // These words stand in the edit line without being entries of the lists, so chosen does not
    // accept them unless a list holds the same text.
    vendcombo->setEditText(QStringLiteral("Vendor"));
    suppcombo[0]->setEditText(QStringLiteral("Vendor/Supplier"));
    paintBack(unit1combo, kGrey);
    paintBack(unitcombo[0], kGreen);
    paintBack(vendcombo, forms::rgb(255, 255, 255));
    // The window is watched for a scanner's keys and the barcode box for Enter; eventFilter tells
    // them apart by the watched object.
    w->installEventFilter(this);
    outerid->installEventFilter(this);

    // Qt counts the rows from 0, while the handler and textMatrix have the headings as row 0, so
    // the first product arrives as 1.
    connect(stockgrid, &QTableWidget::cellClicked, this,
            [this](int row, int) { stockgrid_Click(row + 1); });
    connect(outerid, &QLineEdit::textChanged, this, &inventoryform::outerid_Change);
    connect(prodname, &QLineEdit::textChanged, this, &inventoryform::prodname_Change);
    // The quantity alone drives the progress bar, so the other boxes of the array are not
    // connected.
    connect(Text1[1], &QLineEdit::textChanged, this, [this] { Text1_Change(1); });
    // The pairs copy the button pointers at this moment, so the list has to stay after the build.
    // A new button without an index needs one line here.
    const std::pair<QPushButton*, void (inventoryform::*)()> buttons[] = {
        {Command9, &inventoryform::Command9_Click},
        {Command10, &inventoryform::Command10_Click},
        {Command4, &inventoryform::Command4_Click},
        {newproduct, &inventoryform::newproduct_Click},
        {Command1, &inventoryform::Command1_Click},
        {Command12, &inventoryform::Command12_Click},
        {outstockbutt, &inventoryform::outstockbutt_Click},
        {Command13, &inventoryform::Command13_Click},
        {Command15, &inventoryform::Command15_Click},
        {Command2, &inventoryform::Command2_Click},
        {Command7, &inventoryform::Command7_Click},
        {Command6, &inventoryform::Command6_Click},
        {delbutt, &inventoryform::delbutt_Click},
        {Command3, &inventoryform::Command3_Click},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, handler);
    // One handler serves Record, Reset and Hide by the index 0, 1 or 2. The index is captured by
    // value; by reference, a later click would read a loop variable that is gone.
    for (int i = 0; i < int(Command11.size()); ++i)
        connect(Command11[size_t(i)], &QPushButton::clicked, this,
                [this, i] { Command11_Click(i); });
}

void inventoryform::formLoad() {
    for (const QString& unit : units()) {
        unitcombo[0]->addItem(unit);
        unit1combo->addItem(unit);
    }
    // The first unit added became the current one. Setting -1 undoes that, and then the word Unit
    // can stand in the edit line without a unit being chosen.
    unitcombo[0]->setCurrentIndex(-1);
    unit1combo->setCurrentIndex(-1);
    unitcombo[0]->setEditText(QStringLiteral("Unit"));
    unit1combo->setEditText(QStringLiteral("Unit"));
    readall();
}

// Reads the suppliers again at each activation, so names added on another screen appear on return.
// The full stock list comes back as well, in place of a filtered one.
void inventoryform::formActivate() {
    QStringList suppliers;
    try {
        suppliers = supplierNames(app::sharedDatabase());
    } catch (const db::DbError&) {
        suppliers.clear();  // the lists stay empty; the failure is in the error log
    }
    // Each list offers every supplier once; what it showed stays shown.
    for (QComboBox* box : {vendcombo.data(), suppcombo[0].data()}) {
        // Taken before clear, which empties the edit line together with the list.
        const QString shown = box->currentText();
        box->clear();
        box->addItems(suppliers);
        // indexOf gives -1 for a name that is not listed. The edit text is set after the index,
        // because a change of index rewrites the edit line.
        box->setCurrentIndex(int(suppliers.indexOf(shown)));
        box->setEditText(shown);
    }
    outerid->setFocus();
    readall();
}

// Returning true ends the event here; whatever is not handled goes on to the base class.
bool inventoryform::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key and Key_Enter the one on the number pad; both start the
        // search.
        if (watched == outerid && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            outerid_Enter();
            return true;
        }
        // A scanner's keys reach the id box while the screen itself holds the focus.
        const QWidget* focus = window()->focusWidget();
        // Keys typed while a box holds the focus are left to that box. The test for a printable
        // character drops Return, whose text is a control character, and the test for an empty
        // text drops Shift.
        if (watched == window() && (!focus || focus == window()) && !key->text().isEmpty() &&
            key->text().at(0).isPrint()) {
            // The new text also runs outerid_Change, so the list narrows as if the code were typed
            // in the box. The focus does not move, so the scanner's next keys take the same way.
            outerid->setText(outerid->text() + key->text());
            return true;
        }
    }
    return forms::Form::eventFilter(watched, event);
}

// The headings are set each time because finditem may have replaced them with the stored field
// names.
void inventoryform::readdata(const StockList& list) {
    stockgrid->setFormatString(kFormat);
    stockgrid->setRows(list.rows);
}

// Takes the query as a function, so that the full list and both searches share one rule for
// errors. A query that throws does so before readdata touches the list.
void inventoryform::lists(const std::function<StockList(const db::Database&)>& read) {
    try {
        readdata(read(app::sharedDatabase()));
    } catch (const db::DbError&) {
        // The list stays as it was; the failure is in the error log.
    }
}

void inventoryform::readall() {
    lists(listAll);
}

// Runs at each change of the text, also when code sets it. The lambda holds the typed text by
// reference, which works because lists calls it before returning.
void inventoryform::outerid_Change() {
    const QString typed = outerid->text();
    lists([&](const db::Database& shared) { return listByBarcode(shared, typed); });
}

// The name and barcode texts are not combined: the box changed last decides the list.
void inventoryform::prodname_Change() {
    const QString typed = prodname->text();
    lists([&](const db::Database& shared) { return listByName(shared, typed); });
}

// The blanks are trimmed for this test alone; finditem searches with the text as it stands in the
// box.
void inventoryform::outerid_Enter() {
    if (format::trimBlanks(outerid->text()).isEmpty()) {
        dialogs::msgBox(
            QStringLiteral(
                "Please enter an ITEM ID you wish to locate or to create, and try again"),
            dialogs::Icon::Critical);
        return;
    }
    finditem();
}

// Unlike lists, this shows a database error in a message, and the list then stays as it was.
void inventoryform::finditem() {
    StockList found;
    try {
        found = listFound(app::sharedDatabase(), outerid->text());
    } catch (const db::DbError& e) {
        dialogs::msgBox(e.description(), dialogs::Icon::None);
        return;
    }
    // The fields as stored, under their own names.
    stockgrid->setFormatString(found.fields.join(QLatin1Char('|')));
    // The columns are set before the rows that go into them. Fields a, b and c give the format
    // a|b|c and so three columns; the next readdata brings the usual headings back.
    stockgrid->setRows(found.rows);
}

// Emptying a filled Text1[1] also runs Text1_Change, which sets the bar back. filled_ is emptied
// with the boxes, so no old value passes for what the list last gave. The unit and supplier boxes
// keep their texts.
void inventoryform::clearall() {
    for (int i : {0, 1, 3, 4, 5}) Text1[size_t(i)]->clear();
    filled_ = {};
    detailframe->setVisible(false);
}

// Unlocks and clears nothing itself; newproduct_Click has done that before calling it.
void inventoryform::newentry() {
    detailframe->setVisible(true);
    Text1[0]->setFocus();
    desc->setText(QStringLiteral(
        "Creating a New Product - use DELIVERY ENTRY to enter or increase stocklevels"));
}

// Closes the details and puts the focus in the barcode box for the next scan; a text already in
// that box stays.
void inventoryform::Command9_Click() {
    clearall();
    outerid->setFocus();
    paintBack(outerid, kYellow);
}

// Does the same as Refresh below: the full list is read, and the texts in the two search boxes are
// left alone.
void inventoryform::Command10_Click() {
    readall();
}

void inventoryform::Command4_Click() {
    readall();
}

// Boxes 1 and 3 are the quantity and the cost price. Lock and colour change together, so that grey
// keeps meaning locked.
void inventoryform::amountsEditable(bool editable) {
    for (int i : {1, 3}) {
        Text1[size_t(i)]->setReadOnly(!editable);
        paintBack(Text1[size_t(i)], editable ? forms::rgb(255, 255, 255) : kGrey);
    }
}

// clearall hides the details panel and newentry shows it again at the end, so their order matters:
// with clearall last, the panel just opened would close. Quantity and price are locked, because a
// new product gets its stock by a delivery entry.
void inventoryform::newproduct_Click() {
    clearall();
    // Both panels occupy the same place, so the delivery has to go before the details open.
    addframe[0]->setVisible(false);
    amountsEditable(false);
    // The name and barcode boxes are built read-only; a new product needs both typed in, together
    // with the reorder level.
    for (int i : {4, 5, 0}) {
        Text1[size_t(i)]->setReadOnly(false);
        Text1[size_t(i)]->clear();
    }
    unit1combo->setEnabled(true);
    paintBack(unit1combo, forms::rgb(255, 255, 255));
    vendcombo->setEnabled(true);
    newentry();
}

// Empties the details, then swaps the panels. From here on a click on the list goes to the
// delivery, since stockgrid_Click asks whether this panel is visible.
void inventoryform::Command1_Click() {
    for (int i : {0, 1, 3, 4, 5}) Text1[size_t(i)]->clear();
    filled_ = {};
    // This concerns the details panel, not the delivery. stockgrid_Click leaves these locks as it
    // finds them, so quantity and price are open when a product is next shown there, unless
    // another handler locks them first.
    amountsEditable(true);
    unit1combo->setEnabled(false);
    paintBack(unit1combo, kGrey);
    addframe[0]->setVisible(true);
    detailframe->setVisible(false);
    outerid->setFocus();
}

void inventoryform::stockgrid_Click(int row) {
    // Row 0 is the headings. With 20 products, rows 1 to 20 pass, while 0 and 21 return.
    if (row < 1 || row > stockgrid->rowCount()) return;
    QStringList cells;
    // The seven columns in the order of kFormat: name, quantity, unit, cost, reorder level,
    // supplier, barcode. The cell numbers below count along this order.
    for (int c = 0; c < 7; ++c) cells << stockgrid->textMatrix(row, c);
    // While a delivery is being entered the row goes there, and this method leaves the details and
    // filled_ alone.
    if (addframe[0]->isVisible()) {
        fillDelivery(cells);
        return;
    }
    addframe[0]->setVisible(false);
    // Pairs of box and cell, as the two count differently: the reorder level is cell 4 but box 5,
    // and the barcode is cell 6 but box 4. Filling box 1 moves the progress bar too.
    const std::pair<int, int> boxes[] = {{0, 0}, {3, 3}, {5, 4}, {1, 1}, {4, 6}};
    for (const auto& [box, cell] : boxes) {
        Text1[size_t(box)]->setText(cells.value(cell));
        // The same value goes into the box and into filled_, so an edited box can be told from an
        // untouched one by comparing the two.
        filled_[size_t(box)] = cells.value(cell);
    }
    // The supplier and the unit are combo boxes and take no part in filled_.
    showIn(vendcombo, cells.value(5));
    showIn(unit1combo, cells.value(2));
    detailframe->setVisible(true);
    desc->setText(QStringLiteral("To Increase Stock Levels use DELIVERY ENTRY "));
}

void inventoryform::Text1_Change(int index) {
    if (index != 1) return;
    // A text that is no plain number shows an empty bar, as no quantity.
    const std::optional<format::PlainNumber> qty = format::plainNumber(Text1[1]->text());
    // Clamped before the conversion to int, so a huge quantity cannot overflow it: 250 shows a
    // full bar and 37.9 shows 37.
    ProgressBar1[1]->setValue(int(std::clamp(qty ? qty->value() : 0.0, 0.0, 100.0)));
}

// Hides the panel by way of clearall, so whatever was typed in its text boxes is dropped without a
// question.
void inventoryform::Command6_Click() {
    clearall();
    paintBack(outerid, kYellow);
}

// Names changed on the cards reach the two supplier lists when this screen is activated again and
// formActivate reads them anew.
void inventoryform::Command13_Click() {
    forms::instance<vendcardform>().show();
}

void inventoryform::Command15_Click() {
    parts::inform(format::lines(
        {QStringLiteral("Stock Inventory Control"), QStringLiteral("============================="),
         QStringLiteral("The Stock (raw materials) you are stocking up upon are the "
                        "ingrediants of the items you sell"),
         QStringLiteral("Each Item you sell, can have up 7 Ingrediants assigned to it"),
         QStringLiteral("When items are sold, the qty of the ingrediants will be reduced"),
         QStringLiteral("A report can be printed with an accurate trading log of each product "
                        "at any time"),
         QStringLiteral("To add a new product(ingrediant) simply scan the barcode label or "
                        "enter the required id, if a product cannot be located, then you can "
                        "add a new Product"),
         QStringLiteral("Example: Coke 250ml is an ingrediant for Coke,Bourbon and Coke etc.")}));
}

// Hides the screen instead of unloading it, so the boxes keep their contents; formActivate reads
// the stock and the suppliers again on the next visit.
void inventoryform::Command2_Click() {
    hide();
}

// Selects the matching entry if there is one. Otherwise the index is -1 and the value is shown all
// the same, so a unit or supplier missing from the list stays readable. The text has to be set
// second, because a change to -1 empties the edit line.
void inventoryform::showIn(QComboBox* box, const QString& value) {
    box->setCurrentIndex(box->findText(value, Qt::MatchExactly));
    box->setEditText(value);
    // Brings the start of a long text into view, as setting it leaves the cursor at its end. A
    // combo box that is not editable has no line edit, hence the test.
    if (box->lineEdit()) box->lineEdit()->setCursorPosition(0);
}

// Typing in an editable combo box need not move its index, so the text itself is looked up. A text
// that matches no whole entry gives no value, which lets a caller tell a choice from the list from
// a name typed freely.
std::optional<QString> inventoryform::chosen(const QComboBox* box) {
    const int index = box->findText(box->currentText(), Qt::MatchExactly);
    if (index < 0) return std::nullopt;
    return box->itemText(index);
}

}  // namespace tillora::stock
