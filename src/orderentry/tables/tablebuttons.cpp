// The table buttons of the order entry screen and its table locks.
#include <QColor>
#include <QPalette>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/database.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/locale/locale.h"
#include "orderentry/enterceipt.h"
#include "orderentry/productform.h"
#include "orderentry/tables/lockrefusal.h"
#include "tables/rules/billnumber.h"
#include "tables/rules/tablelock.h"

namespace tillora::orderentry {

namespace {

// Opens a table's bill when its button is touched, on the order screen or on the table plan, and
// looks after this workstation's locks on tables. Both ways in reset the totals and the working
// area, start a blank bill, read the stored bill over it, then settle its number and header. The
// order matters, because those last steps look at the grid, the start time and the discount as
// they stand after the read. Database errors while a bill is being opened end in a single message.
constexpr int kQuickSale = 48;

// The bill grid's 23 columns, as the bill reading sets them.

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);

// Colours of the screen's controls: a button's back colour is its palette's button colour
// (the timer paints the table buttons so), a label's its window colour.
void setBackColor(QWidget* control, const QColor& colour) {
    QPalette p = control->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    control->setPalette(p);
    // A label paints no background of its own, so without the fill its Window colour would stay
    // unseen.
    control->setAutoFillBackground(true);
}
void setForeColor(QWidget* control, const QColor& colour) {
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, colour);
    control->setPalette(p);
}
void setFontSize(QWidget* control, int points) {
    QFont f = control->font();
    f.setPointSize(points);
    control->setFont(f);
}
void setVisible(std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* c : controls) c->setVisible(visible);
}
// Changes only the text in the boxes; an amount kept in the session has to be cleared separately,
// as preparetotals does for the subtotal.
void setZero(std::initializer_list<QLineEdit*> boxes) {
    for (QLineEdit* b : boxes) b->setText(QStringLiteral("0.00"));
}

QString sharedFolder() {
    return app::sharedlocation().folder;
}

}  // namespace

// The touched table is locked before the previous one is released, so a refused lock returns
// without reaching releaseprevious. Quick sale works under an id built from the workstation's id
// instead of the button's tag. An index out of range or a missing button is ignored.
void enterceipt::Command1_Click(int index) {
    if (index < 0 || index >= int(Command1.size()) || !Command1[index]) return;
    QPushButton* touched = Command1[index];
    const bool quickSale = index == kQuickSale;
    const QString caption = touched->text();
    const QString tag = touched->property("tag").toString();

    // The department the member worked in last.
    if (autodep->isChecked() && deptshown) forms::instance<productform>().show();
    closetakeaway();
    preparetotals();
    setVisible({swait, qtyguest, messbutt[0]}, true);
    // The quick sale of this workstation: its own bill, so two tills never share one.
    if (quickSale) table->setText(quickSaleId(pcid->text()));
    // Quick sales and take-outs are served without a lock.
    if (!quickSale && !caption.startsWith(QLatin1String("Take Out")) && !taketable(tag)) return;

    try {
        Image3->setVisible(true);
        if (!releaseprevious(index, tag)) return;
        openworkingarea(*touched);
        // Take-out needs the whole caption here, in any case, while the lock above is skipped for
        // captions that merely start with "Take Out". A caption "Take Out 3" is thus opened
        // without a lock and without listing the open orders.
        freshbill(quickSale, caption.toUpper() == QLatin1String("TAKE OUT (AWAY)"));
        // The bill of the table.
        table->setText(quickSale ? quickSaleId(pcid->text()) : tag);
        // Has to come after freshbill, which blanks the guests, server, discount and printed mark.
        readbill(table->text());
        if (!commtext->text().isEmpty()) comframe->setVisible(true);
        printcheck();
        numberbill();
        completeheader();
    } catch (const db::DbError&) {
        dialogs::msgBox(tables::badIdMessage(), dialogs::Icon::Critical);
    }
}

void enterceipt::openplantable(const QPushButton& touched, const QString& tag,
                               const QString& caption, int planTables) {
    // The plan passes the take-out wording in the tag, whereas Command1_Click looks for it in the
    // caption.
    const bool takeOut = tag.toUpper() == QLatin1String("TAKE OUT (AWAY)");
    try {
        closetakeaway();
        preparetotals();
        setVisible({swait, qtyguest, messbutt[0]}, true);
        Image3->setVisible(true);
        openworkingarea(touched);
        freshbill(false, takeOut);
        // The plan's quick sale is this workstation's own quick-sale bill; "TAKE AWAY" keeps
        // the id the screen had.
        if (caption == QLatin1String("Quick (Cash) Sale"))
            table->setText(quickSaleId(pcid->text()));
        else if (caption != QLatin1String("TAKE AWAY"))
            table->setText(tag);
        // The steps between the two reads write no bill: the second shows what the first read
        // when the screen holds the plan's table.
        std::optional<StoredBill> stored;
        readbill(tag, stored);
        totalbill();
        printcheck();
        numberbill();
        completeheader();
        // The last button index searched when a payment's outcome looks for the table's button to
        // colour.
        tabcount = planTables;
        readbill(table->text(), stored);
        printcheck();
    } catch (const db::DbError&) {
        dialogs::msgBox(tables::badIdMessage(), dialogs::Icon::Critical);
    }
    // Stands outside the try, so the order screen comes up even when the read failed and the
    // message was shown.
    show();
}

void enterceipt::closetakeaway() {
    setForeColor(table, kWhite);
    Image6->setVisible(true);
    setVisible({hdframe, Image8}, false);
    // More than a caption: deliveryshown compares this text, so resetting it makes viewopenbills
    // list take-away orders again.
    Label18->setText(QStringLiteral("Open  Take Away Bills/Checks"));
    // The payment button tests this amount, so the previous bill's due must not carry over to the
    // next table.
    session_.figures().due = Money();
    billtotal->setText(QStringLiteral("0"));
    Label27->setVisible(true);
    // The buttons are hidden before their frame. Once the frame is hidden, isVisibleTo is false
    // for its children, and they would keep their own shown state for the next time the frame
    // appears.
    for (auto& b : takebutt)
        if (b->isVisibleTo(window())) b->setVisible(false);
    takeframe->setVisible(false);
    setFontSize(table, 28);
    modbutt->setVisible(false);
}

// Sets the tax captions for the business's tax settings and hides the tax rows. Without taxcasc
// they read Sub, Tax 1, Tax 2, Tax 3, Tax 4; with it a second Sub stands before Tax 2. When
// incltax is set there is one "Tax" caption and the boxes are not zeroed.
void enterceipt::preparetotals() {
    if (!business().incltax) {
        setZero({subtotal1, subtax, subtax1, subtotal, tax4});
        session_.figures().subtotal = Money();
        Label2->setText(QStringLiteral("Sub"));
        Label5->setText(QStringLiteral("Tax 1"));
        if (business().taxcasc) {
            Label13->setText(QStringLiteral("Sub"));
            Label14->setText(QStringLiteral("Tax 2"));
            setVisible({Label13, Label14, Label8, Label2, Label26, subtotal, subtax1, subtotal1,
                        subtax, tax4},
                       false);
        } else {
            Label13->setText(QStringLiteral("Tax 2"));
            Label14->setText(QStringLiteral("Tax 3"));
            Label26->setText(QStringLiteral("Tax 4"));
            setVisible({Label13, Label14, Label8, subtotal, subtax1, subtotal1, subtax, tax4,
                        Label2, Label5, Label26},
                       false);
        }
    } else {
        Label26->setText(QStringLiteral("Tax"));
        setVisible({subtotal1, subtax1, subtotal, subtax, tax4, Label2, Label5, Label13, Label14,
                    Label8, Label26},
                   false);
        Label27->setVisible(true);
    }
    Label19->setVisible(business().xrate != 0);
}

// Clears the screen only when another workstation holds the table; other refusals leave it as it
// is. False tells the caller to stop.
bool enterceipt::taketable(const QString& tag) {
    const tables::LockCheck check = OrderSession::take(sharedFolder(), tag, pcid->text());
    if (tables::heldHere(check)) return true;
    if (check.result == tables::LockResult::HeldElsewhere) clrall();
    return false;
}

// False means a bill being moved could not go to the touched table. moveto records the new table
// and gives back the earlier one only if it needs unlocking. The unlock can throw, so callers run
// this inside their try.
bool enterceipt::releaseprevious(int index, const QString& tag) {
    if (session_.moving() && !changetable(index)) return false;
    if (const std::optional<QString> before = session_.moveto(tag)) unlocktable(*before);
    return true;
}

void enterceipt::openworkingarea(const QPushButton& touched) {
    vouchbutt->setEnabled(true);
    passframe->setVisible(false);
    custno->setVisible(true);
    showcustomer(QString());
    // Green is the colour a paid bill's button is given, so such a bill offers no split.
    splitbutt->setVisible(touched.palette().color(QPalette::Button) != kGreen);
    custbal->setVisible(true);
    custbal->setText(QString());
    starttime->setVisible(true);
    starttime->setText(QString());
    setbillno(QString());
    // Shows Label8 again after preparetotals hid it, so this has to run second.
    setVisible({Line8, Shape11, Shape4, Label8, Label3, Label10, rounded}, true);
    loyalr->setText(QString());
    setfigure(&bill::Header::perpeop, 0, QString());
    setVisible({disc, Label7}, false);
    showdiscount(Money());
    ncbutt->setEnabled(false);
    setBackColor(table, kRed);
    drcount->setText(QString());
    forms::Grid& grid = *bill[0];
    grid.clearGrid();
    // One row is the header alone; numberbill takes that count to mean a bill without lines.
    grid.setRowsWithHeader(1);
    setFontSize(&grid, 11);
    grid.setFormatString(QString::fromLatin1(kBillFormat));
}

void enterceipt::freshbill(bool quickSale, bool takeOut) {
    setfigure(&bill::Header::rowdiv, 1);
    markprinted(false);
    setfigure(&bill::Header::discount, 0, QString());
    setfigure(&bill::Header::discountpp, 0, QString());
    unmarkpaid();
    setserver(QString());
    setguests(0, QString());
    if (quickSale) {
        setguests(1);
        table->setText(quickSaleId(pcid->text()));
    }
    session_.figures().drinks = Money();
    drinktotal->setText(QString());
    setVisible({bill[0], service, table, people, drinktotal, Labeltotal[1], billtotal, Shape22,
                Label16, Shape20},
               true);
    billno->setVisible(false);
    // Lists the open take-away orders, not the deliveries, because both callers run closetakeaway
    // first and so reset the heading.
    if (takeOut) {
        setFontSize(table, 14);
        setguests(1);
        viewopenbills();
    }
}

// Passes on whether the grid has lines and the number the bill already has. The database is given
// as a function, so it is opened only if a number has to be looked up there.
void enterceipt::numberbill() {
    setbillno(OrderSession::billnumber(bill[0]->rowsWithHeader() != 1,
                                       session_.bill().header().billno,
                                       [] { return db::Database::open(app::glopath()); }));
}

void enterceipt::completeheader() {
    const OpenedHeader h = OrderSession::completeheader(table->text(), !starttime->text().isEmpty(),
                                                        serverallowed->text(), clock::time());
    // Marking a cash sale as printed lets it be paid without a bill being handed over first.
    if (h.cashsale) {
        setserver(QStringLiteral("Cash Sale"));
        markprinted(true);
        setguests(1);
    }
    if (h.starttime) starttime->setText(locale::timeText(*h.starttime));
    // A discounted bill shows its table in blue.
    setBackColor(table, session_.bill().header().discount > 0 ? kBlue : kRed);
    if (h.server) setserver(*h.server);
}

void enterceipt::unlocktable(const QString& loctable) {
    const db::SharedLocation shared = app::sharedlocation();
    db::Database db = db::Database::open(shared.path);
    OrderSession::release(db, shared.folder, loctable, pcid->text());
}

// Unlike taketable, which answers with false, this throws, so it belongs where DbError is caught.
void enterceipt::locktable(const QString& loctable) {
    // A lock that cannot be written ends the caller's work like a failed database step, and
    // its handler reports it: a bad id as such, a file error as what the system said.
    const tables::LockWrite written = tables::locktable(sharedFolder(), loctable, pcid->text());
    if (!written)
        throw db::DbError(db::err::kGeneral, written.result == tables::LockResult::FileError
                                                 ? written.error
                                                 : tables::badIdMessage());
}

}  // namespace tillora::orderentry
