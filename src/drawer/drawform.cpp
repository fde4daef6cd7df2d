/*
 * Builds the drawer screen's controls and wires their signals to the handlers. Small helpers
 * create a widget under its parent, place it, name it and set its font; createControls uses them
 * for the reason buttons, then has createFrames, createAccountFrame and createCardFrames fill the
 * panels on the right, which start hidden. Connections are made last, because they need the
 * buttons of those panels to exist. Qt's parent links own the widgets, while the form's members
 * are guarded pointers that turn null when a widget is destroyed.
 */
#include "drawer/drawform.h"

#include <QPalette>

#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"

namespace tillora::drawer {

drawform::drawform() : forms::Form(QStringLiteral("drawform")) {}

namespace {

// The screen's canvas: the reasons as two columns of buttons on the left, the frame of the
// reason chosen opening on the right.
constexpr int kButtonLeft[] = {240, 3420};
// The columns run from 240 to 3180 and from 3420 to 6360, so a wider button would eat into the 240
// gap before the next column and before the frames at 6600.
constexpr int kButtonWidth = 2940;
constexpr int kButtonHigh = 1200;
constexpr int kButtonTop = 1440;
// Distance from one button's top to the next, so it must stay above kButtonHigh: 1380 - 1200
// leaves a gap of 180.
constexpr int kButtonRow = 1380;
// Left, top, width and height. The frames take the first three from here and bring their own
// height, for which 9840 is the room available; createAccountFrame uses all of it.
constexpr forms::Twips kFrameArea{6600, 1440, 8520, 9840};
// Inside a frame: a title, then rows of a caption and its box.
constexpr int kInnerLeft = 240;
constexpr int kInnerWidth = 8040;
constexpr int kCaptionWidth = 3960;
constexpr int kValueLeft = 4320;
constexpr int kValueWidth = 3960;
constexpr int kFirstRow = 960;
constexpr int kRow = 780;
constexpr int kRowHigh = 720;

// Returns the widget with its own type, so creating, placing and naming nest in one expression and
// the result can go straight into a typed member.
template <class W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, forms::Twips rect,
                    double points = 11) {
    auto* b = named(forms::placed(new forms::WrapButton(caption, parent), rect), name);
    forms::setDesignFont(b, QStringLiteral("Arial"), points, true);
    return b;
}

// The row-th button of the reasons.
QPushButton* reason(QWidget* w, const char* name, const QString& caption, int row, int column) {
    // Row and column count from 0, and column indexes the two entries of kButtonLeft, so only 0
    // and 1 are valid. Row 1, column 1 lands at left 3420, top 1440 + 1380 = 2820.
    return button(w, name, caption,
                  {kButtonLeft[column], kButtonTop + row * kButtonRow, kButtonWidth, kButtonHigh});
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, forms::Twips rect,
              double points = 10, bool bold = false) {
    auto* l = named(forms::placed(new QLabel(caption, parent), rect), name);
    forms::setDesignFont(l, QStringLiteral("Arial"), points, bold);
    l->setWordWrap(true);
    return l;
}

QLineEdit* box(QWidget* parent, const char* name, forms::Twips rect) {
    auto* e = named(forms::placed(new QLineEdit(parent), rect), name);
    forms::setDesignFont(e, QStringLiteral("Arial"), 12);
    return e;
}

// Frames differ in height but share one corner and width, so two shown together would overlap, the
// one made later in front unless the other is raised.
QGroupBox* frame(QWidget* w, const char* name, const QString& title, int height) {
    auto* f = named(new QGroupBox(title, w), name);
    forms::place(f, {kFrameArea.left, kFrameArea.top, kFrameArea.width, height});
    forms::setDesignFont(f, QStringLiteral("Arial"), 11, true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, QColor(230, 238, 246));
    f->setPalette(p);
    f->setAutoFillBackground(true);  // the frame's own colour: nothing shows through it
    // Hidden explicitly, so showing the window does not bring the frame up with it; code has to
    // show the frame itself.
    f->setVisible(false);
    return f;
}

forms::Twips rowCaption(int row) {
    return {kInnerLeft, kFirstRow + row * kRow, kCaptionWidth, kRowHigh};
}
// Uses the same top and height as rowCaption, so a caption and its value line up. A smaller width
// leaves room for a second control in the row, as the voucher row needs.
forms::Twips rowValue(int row, int width = kValueWidth) {
    return {kValueLeft, kFirstRow + row * kRow, width, kRowHigh};
}

// A row of a frame: its caption and, beside it, the value shown.
QLabel* shown(QWidget* f, const char* name, const QString& caption, int row) {
    label(f, "", caption, rowCaption(row));
    auto* value = label(f, name, QString(), rowValue(row), 12, true);
    value->setWordWrap(false);
    return value;
}

// A row of a frame: its caption and, beside it, the box to type into.
QLineEdit* typed(QWidget* f, const char* name, const QString& caption, int row,
                 int width = kValueWidth) {
    label(f, "", caption, rowCaption(row));
    return box(f, name, rowValue(row, width));
}

}  // namespace

void drawform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("KEL-DRAWER ACCESS FORM"));
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(176, 196, 222));
    w->setPalette(p);
    w->setAutoFillBackground(true);

    Label1 = label(w, "Label1", QStringLiteral("SELECT A REASON FOR OPENING THE CASH DRAWER"),
                   {240, 120, 14880, 600}, 16, true);
    Label1->setAlignment(Qt::AlignCenter);
    usertext = label(w, "usertext", QString(), {240, 780, 6120, 540}, 14, true);
    accesstext = named(new QLineEdit(w), "accesstext");
    sectext = named(new QLineEdit(w), "sectext");  // the load writes the mark
    ccashtext = named(new QLineEdit(w), "ccashtext");
    for (QWidget* hidden : {accesstext.data(), sectext.data(), ccashtext.data()})
        hidden->setVisible(false);

    addbutt = reason(w, "addbutt", QStringLiteral("Add Cash"), 0, 0);
    addcashtips = reason(w, "addcashtips", QStringLiteral("Add Cash Tips"), 0, 1);
    floatbutt = reason(w, "floatbutt", QStringLiteral("ADD Starting Cash (Float)"), 1, 0);
    paybutt = reason(w, "paybutt", QStringLiteral("Cash Payments or Removing Cash"), 1, 1);
    staffbutt = reason(w, "staffbutt", QStringLiteral("PAY CASH WAGES"), 2, 0);
    countbutt = reason(w, "countbutt", QStringLiteral("Count Cash"), 2, 1);
    changebutt = reason(w, "changebutt", QStringLiteral("Open Draw for other reason"), 3, 0);
    custpay = reason(w, "custpay", QStringLiteral("Customer Account  Payments"), 3, 1);
    dcreturn = reason(w, "dcreturn", QStringLiteral("CREDIT CARD or DEBIT CARD Refunds"), 4, 0);
    dctips = reason(w, "dctips", QStringLiteral("Add Tips to a CREDIT CARD Transaction"), 4, 1);
    Command5 = reason(w, "Command5", QStringLiteral("Ingrediant Delivery"), 5, 0);
    Command6 = reason(w, "Command6", QStringLiteral("On screen Keyboard"), 5, 1);
    // Calls button directly because reason offers no font size. The place still follows the grid,
    // row 6, column 1: top 1440 + 6 * 1380 = 9720.
    canbutt = button(w, "canbutt", QStringLiteral("EXIT"),
                     {kButtonLeft[1], kButtonTop + 6 * kButtonRow, kButtonWidth, kButtonHigh}, 14);
    // Stays hidden until code shows it. The other buttons have fixed places and do not close up,
    // so row 2, column 0 remains empty meanwhile.
    staffbutt->setVisible(false);

    createFrames(w);
    createAccountFrame(w);
    createCardFrames(w);

    // Takes handlers without parameters; the checked flag that clicked sends is dropped. A null
    // sender would only log a warning and leave its button dead, so a new button has to be created
    // above before it is wired here.
    const auto on = [this](QPushButton* b, void (drawform::*handler)()) {
        connect(b, &QPushButton::clicked, this, handler);
    };
    on(addbutt, &drawform::addbutt_Click);
    on(addcashtips, &drawform::addcashtips_Click);
    on(floatbutt, &drawform::floatbutt_Click);
    on(paybutt, &drawform::paybutt_Click);
    on(staffbutt, &drawform::staffbutt_Click);
    on(countbutt, &drawform::countbutt_Click);
    on(changebutt, &drawform::changebutt_Click);
    on(custpay, &drawform::custpay_Click);
    on(dcreturn, &drawform::dcreturn_Click);
    on(dctips, &drawform::dctips_Click);
    on(Command5, &drawform::Command5_Click);
    on(Command6, &drawform::Command6_Click);
    on(canbutt, &drawform::canbutt_Click);
    on(ok1butt, &drawform::ok1butt_Click);
    on(Command2, &drawform::Command2_Click);
    connect(floattext, &QLineEdit::returnPressed, this, &drawform::processfloat);
    on(okobutt, &drawform::okobutt_Click);
    on(Command1, &drawform::Command1_Click);
    on(suppbutt, &drawform::suppbutt_Click);
    on(ok2butt, &drawform::ok2butt_Click);
    on(clcbutt, &drawform::clcbutt_Click);
    on(okbutt, &drawform::okbutt_Click);
    on(resbutt, &drawform::resbutt_Click);
    on(cancbutt, &drawform::cancbutt_Click);
    on(vouchbutt, &drawform::vouchbutt_Click);
    // textChanged also fires when code sets the text, not just when the member types, so a handler
    // that clears or fills these boxes runs amounts_Change for each box whose text really changes.
    for (QLineEdit* paid :
         {cashpaid.data(), cardpaid.data(), chequepaid.data(), voucherpaid.data()})
        connect(paid, &QLineEdit::textChanged, this, &drawform::amounts_Change);
    on(cbutt, &drawform::cbutt_Click);
    on(exbutt, &drawform::exbutt_Click);
    on(Command3, &drawform::Command3_Click);
    on(Command4, &drawform::Command4_Click);
}

void drawform::createFrames(QWidget* w) {
    Frame2 = frame(w, "Frame2", QString(), 2880);
    // This frame has no title line, so its one row starts at 540 instead of kFirstRow. The row
    // ends at 1260 and the buttons at 2640, which leaves 240 of the height 2880.
    Label7 = label(Frame2, "Label7", QStringLiteral("Type the Amount of Float "),
                   {kInnerLeft, 540, kCaptionWidth, kRowHigh}, 12, true);
    floattext = box(Frame2, "floattext", {kValueLeft, 540, kValueWidth, kRowHigh});
    ok1butt = button(Frame2, "ok1butt", QStringLiteral("OK"), {kInnerLeft, 1560, 3900, 1080}, 14);
    Command2 =
        button(Frame2, "Command2", QStringLiteral("CANCEL"), {kValueLeft, 1560, 3960, 1080}, 14);

    Frame1 = frame(w, "Frame1", QString(), 7680);
    // Captions stand above their fields here: a caption ends where its field begins (360 + 420 =
    // 780), and the next caption follows 120 below that field (780 + 720 + 120 = 1620). Changing
    // one height means moving everything under it.
    Label9 = label(Frame1, "Label9", QStringLiteral("Receiver of Cash"),
                   {kInnerLeft, 360, kInnerWidth, 420}, 11, true);
    vendlist = named(forms::placed(new QComboBox(Frame1), {kInnerLeft, 780, kInnerWidth, 720}),
                     "vendlist");
    // Set while the list is empty, so filling it later does not select the first entry by itself.
    // The prompt shows until an entry is picked, and code reading the list has to expect no
    // selection.
    vendlist->setPlaceholderText(QStringLiteral("Select from List"));
    forms::setDesignFont(vendlist, QStringLiteral("Arial"), 12);
    Label5 = label(Frame1, "Label5",
                   QStringLiteral("Reason for taking Cash out of  Drawer (important for "
                                  "Reporting)"),
                   {kInnerLeft, 1620, kInnerWidth, 420}, 11, true);
    payreason = box(Frame1, "payreason", {kInnerLeft, 2040, kInnerWidth, 720});
    Label6 = label(Frame1, "Label6", QStringLiteral("Amount of Cash taken"),
                   {kInnerLeft, 2880, kInnerWidth, 420}, 11, true);
    payamount = box(Frame1, "payamount", {kInnerLeft, 3300, kCaptionWidth, 720});
    okobutt = button(Frame1, "okobutt", QStringLiteral("OK"), {kInnerLeft, 4260, 2520, 1080}, 14);
    Command1 = button(Frame1, "Command1", QStringLiteral("Cancel"), {2880, 4260, 2520, 1080}, 14);
    suppbutt =
        button(Frame1, "suppbutt", QStringLiteral("Create new Account"), {5520, 4260, 2760, 1080});
    Label10 = label(Frame1, "Label10",
                    QStringLiteral("To ensure accurate record keeping and security, you can only "
                                   "pay cash, using Vendor/suppliers/Expense Accounts previously "
                                   "created in Reports/Vendors Suppliers"),
                    {kInnerLeft, 5520, kInnerWidth, 1920}, 11);
    // A child hidden explicitly stays hidden when its frame is shown, so code that opens Frame1
    // gets only the receiver list, the notice and the buttons until it shows the reason and amount
    // controls too. The casts give the braced list a single element type.
    for (QWidget* c :
         {static_cast<QWidget*>(Label5.data()), static_cast<QWidget*>(Label6.data()),
          static_cast<QWidget*>(payreason.data()), static_cast<QWidget*>(payamount.data())})
        c->setVisible(false);

    staffframe = frame(w, "staffframe", QString(), 6000);
    Label8 = label(staffframe, "Label8", QStringLiteral("Select the Staffmember from list below"),
                   {kInnerLeft, 360, kInnerWidth, 420}, 11, true);
    staffcombo =
        named(forms::placed(new QComboBox(staffframe), {kInnerLeft, 780, kInnerWidth, 720}),
              "staffcombo");
    staffcombo->setPlaceholderText(QStringLiteral("Staff Names"));
    forms::setDesignFont(staffcombo, QStringLiteral("Arial"), 12);
    Label11 = label(staffframe, "Label11", QStringLiteral("Enter the Amount Below"),
                    {kInnerLeft, 1620, kInnerWidth, 420}, 11, true);
    cashwages = box(staffframe, "cashwages", {kInnerLeft, 2040, kCaptionWidth, 720});
    Label12 = label(staffframe, "Label12",
                    QStringLiteral("This will not be recorded as an Expense. The Wages will be "
                                   "recorded as an expense when the report is printed and reset"),
                    {kInnerLeft, 2940, kInnerWidth, 1200}, 11);
    ok2butt =
        button(staffframe, "ok2butt", QStringLiteral("OK"), {kInnerLeft, 4560, 3900, 1080}, 14);
    clcbutt =
        button(staffframe, "clcbutt", QStringLiteral("CANCEL"), {kValueLeft, 4560, 3960, 1080}, 14);
    // Label7 and ok1butt belong to Frame2, so this loop needs that frame built first. Showing
    // Frame2 alone then brings up just floattext and Command2, and showing staffframe alone leaves
    // out the staff list, its caption and OK; the hidden controls have to be shown one by one.
    for (QWidget* c :
         {static_cast<QWidget*>(Label8.data()), static_cast<QWidget*>(staffcombo.data()),
          static_cast<QWidget*>(ok2butt.data()), static_cast<QWidget*>(Label7.data()),
          static_cast<QWidget*>(ok1butt.data())})
        c->setVisible(false);
}

void drawform::createAccountFrame(QWidget* w) {
    // Takes the whole height: ten rows from 960 end at 8700, and the buttons fill 8760 to 9720 of
    // 9840. One more row would push the buttons out of the frame.
    payframe = frame(w, "payframe", QString(), kFrameArea.height);
    Label13 = label(payframe, "Label13", QStringLiteral("Receiving a Customers Account payment"),
                    {kInnerLeft, 300, kInnerWidth, 540}, 13, true);
    custname = shown(payframe, "custname", QStringLiteral("Customer Name"), 0);
    custid = shown(payframe, "custid", QStringLiteral("Customer ID"), 1);
    oldbalance = shown(payframe, "oldbalance", QStringLiteral("Current Account  Balance"), 2);
    cashpaid = typed(payframe, "cashpaid", QStringLiteral("Amount paid in Cash"), 3);
    cardpaid = typed(payframe, "cardpaid", QStringLiteral("Amount paid with Card(s)"), 4);
    voucherpaid =
        typed(payframe, "voucherpaid", QStringLiteral("Amount paid using a Voucher"), 5, 1920);
    // Shares row 5 with the voucher box: the box is cut to 1920 and ends at 6240, and the button
    // runs from 6360 to 8280. The factor 5 has to follow the row number given to voucherpaid
    // above.
    vouchbutt = button(payframe, "vouchbutt", QStringLiteral("Click/Touch here"),
                       {kValueLeft + 2040, kFirstRow + 5 * kRow, 1920, kRowHigh}, 9);
    chequepaid = typed(payframe, "chequepaid", QStringLiteral("Amount paid by Cheque"), 6);
    totalpayments = shown(payframe, "totalpayments", QStringLiteral("Less Total Payments"), 7);
    newbalance = shown(payframe, "newbalance", QStringLiteral("New Account Balance"), 8);
    payproc = shown(payframe, "payproc", QStringLiteral("Payment processed by:"), 9);
    const int buttons = kFirstRow + 10 * kRow;
    okbutt = button(payframe, "okbutt", QStringLiteral("Process Payement"),
                    {kInnerLeft, buttons, 2520, 960}, 12);
    resbutt = button(payframe, "resbutt", QStringLiteral("RESET"), {2880, buttons, 2520, 960}, 12);
    cancbutt =
        button(payframe, "cancbutt", QStringLiteral("Cancel"), {5520, buttons, 2760, 960}, 12);
}

void drawform::createCardFrames(QWidget* w) {
    returnframe = frame(w, "returnframe", QString(), 6360);
    label(returnframe, "Label24", QStringLiteral("Debit / Credit Transaction Refunds"),
          {kInnerLeft, 300, kInnerWidth, 540}, 13, true);
    transref = typed(returnframe, "transref", QStringLiteral(" Transaction Aproval No"), 0);
    amount = typed(returnframe, "amount", QStringLiteral("Amount"), 1);
    cashier = typed(returnframe, "cashier", QStringLiteral("Cashier/Staff Name"), 2);
    untrans = typed(returnframe, "untrans", QStringLiteral("Transaction Unique Reference"), 3);
    label(returnframe, "Label29", QStringLiteral("Card Type"), rowCaption(4));
    const int typeRow = kFirstRow + 4 * kRow;
    // Radio buttons with the same parent exclude each other, so these two need no button group.
    // Neither is checked here, so code reading them must allow for no card type chosen.
    Option1 = named(forms::placed(new QRadioButton(QStringLiteral("Credit Card"), returnframe),
                                  {kValueLeft, typeRow, 1920, kRowHigh}),
                    "Option1");
    Option2 = named(forms::placed(new QRadioButton(QStringLiteral("Debit Card"), returnframe),
                                  {kValueLeft + 2040, typeRow, 1920, kRowHigh}),
                    "Option2");
    for (QRadioButton* option : {Option1.data(), Option2.data()})
        forms::setDesignFont(option, QStringLiteral("Arial"), 11, true);
    cbutt = button(returnframe, "cbutt", QStringLiteral("Process Refund"),
                   {kInnerLeft, 5040, 3900, 1080}, 13);
    exbutt =
        button(returnframe, "exbutt", QStringLiteral("Cancel"), {kValueLeft, 5040, 3960, 1080}, 13);

    tipframe = frame(w, "tipframe", QStringLiteral("Add Tips to a Credit Card Transaction"), 4800);
    label(tipframe, "Label30", QStringLiteral("Adding Tips to a Credit Card Transaction"),
          {kInnerLeft, 300, kInnerWidth, 540}, 13, true);
    transid = typed(tipframe, "transid", QStringLiteral("Transaction ID"), 0);
    tipamount = typed(tipframe, "tipamount", QStringLiteral("Tip Amount"), 1);
    totalamount = typed(tipframe, "totalamount", QStringLiteral("New Total Amount"), 2);
    // Rows 0 to 2 end at 3240; the buttons start at 3480 and end at 4560 of the frame's 4800, so
    // another row here means moving them down and raising the height.
    Command3 =
        button(tipframe, "Command3", QStringLiteral("Process"), {kInnerLeft, 3480, 3900, 1080}, 13);
    Command4 =
        button(tipframe, "Command4", QStringLiteral("Cancel"), {kValueLeft, 3480, 3960, 1080}, 13);
}

}  // namespace tillora::drawer
