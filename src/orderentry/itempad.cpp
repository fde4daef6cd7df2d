// The item pad filled from a department: the touch on a department button, the load of its
// items with their prices, and the reload of the department opened last.
#include <QApplication>

#include "bill/columns.h"
#include "bill/origin.h"
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "orderentry/enterceipt.h"
#include "orderentry/extraform.h"
#include "orderentry/ordersettings.h"
#include "orderentry/productform.h"

namespace tillora::orderentry {

namespace {

// Valid department numbers run from 0 to 20; catbutt_Click and productload2 both refuse anything
// outside that before they index the department arrays.
constexpr int kDepartments = 21;

const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// A value of an item that the pad cannot show; the load ends.
struct Unusable {};

// Only the first five characters count, in any case: "PIZZAS" and "Pizza Specials" match, "Deep
// Pan Pizza" does not.
bool isPizzaDepartment(const QString& name) {
    return name.left(5).toLower() == QLatin1String("pizza");
}

double storedNumber(const QString& text) {
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    if (!ok) throw Unusable{};
    return n;
}

QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}

}  // namespace

// Clears the take-away controls, refuses a paid bill that is on screen, then has productload fill
// the pad and records the department for later reloads and for the modifiers pad.
void enterceipt::catbutt_Click(int index) {
    if (index < 0 || index >= kDepartments) return;
    for (const auto& b : takebutt)
        if (b->isVisibleTo(window())) b->setVisible(false);
    takeframe->setVisible(false);
    modbutt->setVisible(false);

    const QString name = catbutt[index]->text();
    // isVisibleTo asks whether the grid would show within its window, so the answer holds even
    // while the window itself is hidden.
    const bool billShown = bill[0]->isVisibleTo(window());
    // Both conditions are needed: with no bill on screen a department still opens, since touching
    // an item then shows its recipe instead of selling it.
    if (billpaid() && billShown) {
        dialogs::msgBox(QStringLiteral("This Table has been paid for, No more items can be added"),
                        dialogs::Icon::Exclamation);
        return;
    }
    productform& itempad = forms::loaded<productform>();
    if (name.left(5).toLower().trimmed() == QLatin1String("pizza")) {
        // The half-and-half button is offered only while a bill is shown; for a pizza department
        // without one, its visibility is left as it was.
        if (billShown) itempad.pizzahalf->setVisible(true);
    } else {
        itempad.pizzahalf->setVisible(false);
    }
    itempad.window()->setWindowTitle(name);
    productload(buttprinter[index], buttprinter2[index], buttprinterfont[index],
                catbutt[index]->property("tag").toString(), name, index);
    // productload handles its own database and data errors and returns nothing, so these fields
    // are written even when the load was refused or broke off. catindex_ is what productload2
    // reloads from.
    extraform& modifiers = forms::loaded<extraform>();
    modifiers.loctable->setText(table->text());
    modifiers.globcat = name;
    catindex_ = index;
    globcat->setText(QString::number(index));
}

// Works in three stages: blank every cell, fill cells and their session slots from the matching
// stock rows, then show the pad. Slots are not cleared, so a cell without a row keeps its old
// slot; prodbutt_Click never bills from it because the caption is empty.
void enterceipt::productload(const QString& locprinter, const QString& locprinter2,
                             const QString& locprinterfont, const QString& origin,
                             const QString& caption, int locindex) {
    if (closebutt) closebutt->setVisible(true);
    ncbutt->setEnabled(false);
    // A bill marked paid on this screen, not one read as paid, takes no more items.
    if (billpaid() && session_.marks().paid == Mark::Set) {
        // This exit comes before any cell or slot is touched, so the pad still holds the items
        // loaded before.
        dialogs::msgBox(
            QStringLiteral("This table has been paid and closed, no items can be added "),
            dialogs::Icon::Information);
        if (closebutt) closebutt->setVisible(false);
        return;
    }

    productform& itempad = forms::loaded<productform>();
    QFont heading = itempad.Label1->font();
    heading.setBold(true);
    heading.setPointSize(20);
    itempad.Label1->setFont(heading);
    QPalette white = itempad.Label1->palette();
    white.setColor(QPalette::WindowText, kWhite);
    itempad.Label1->setPalette(white);
    itempad.Label1->setText(QString());
    // The colour reset matters beyond looks: prodbutt_Click refuses a red cell while a bill is
    // open, so red left from another department would block the new item.
    for (int n = 0; n < productform::kCells; ++n) {
        QPushButton* b = itempad.prodbutt[n];
        b->setText(QString());
        QFont f = b->font();
        f.setPointSize(17);
        f.setBold(false);
        f.setItalic(false);
        b->setFont(f);
        pad::setBackColor(b, buttonFace());
        b->setProperty("tag", origin);
        itempad.Text1[n]->setText(QStringLiteral("0.00"));
        itempad.Text1[n]->setVisible(false);
    }

    try {
        db::Database shared = db::Database::open(app::glopath());
        // The settings as the row holds them now.
        const preferences::RowRead setup = preferences::settings().reloadBusiness(shared);
        // Without a settings row no price can be worked out, so the load stops before any item is
        // read.
        if (!setup.found) throw Unusable{};
        setup.require(kOrderScreenSettings);
        showstockcontrol();

        const preferences::BusinessSettings& options = business();
        // Everything here is the same for the whole department, so it is gathered once and only
        // the sale price changes from row to row.
        ItemPricing pricing;
        pricing.table = session_.table();
        pricing.pizza = isPizzaDepartment(caption);
        // Qt numbers weekdays from 1 for Monday to 7 for Sunday.
        pricing.weekday = clock::today().dayOfWeek();
        pricing.taitem = options.taitem;
        pricing.hditem = options.hditem;
        pricing.dinitem = options.dinitem;
        pricing.satitem = options.satitem;
        pricing.sunitem = options.sunitem;
        pricing.tasurcharge = options.tasurcharge;
        pricing.hdsurcharge = options.hdsurcharge;
        pricing.dinesurcharge = options.dinesurcharge;
        pricing.satsurcharge = options.satsurcharge;
        pricing.sunsurcharge = options.sunsurcharge;
        pricing.pizzata = session_.pizza().takeaway;
        pricing.pizzahd = session_.pizza().delivery;
        pricing.pizzadi = session_.pizza().dinein;
        pricing.checkprice = options.checkprice;
        pricing.checkpriceall = options.checkpriceall;
        pricing.checkpricedrink = options.checkpricedrink;
        pricing.drinks = bill::origin::isDrink(origin);
        // Unlike the pizza test, this comparison is exact, including case.
        pricing.department = caption == options.checkpricecat;
        pricing.menu = menutitle == options.pricemenu;

        // A row must match position, menu and caption together. When none does, the loop is
        // skipped and the pad opens with blank cells.
        const db::Recordset items =
            db::Recordset::where(shared, QStringLiteral("stock"),
                                 QStringLiteral("catindex = ? AND menu = ? AND catname = ?"),
                                 {locindex, globmenu->text(), caption});
        for (db::Recordset rs = items; !rs.eof(); rs.moveNext()) {
            const ItemPrice price = itemprice(rs.number(QStringLiteral("saleprice")), pricing);
            // A missing position becomes -1 and fails the range check below, which also guards the
            // cell and slot indexing. One bad row ends the whole load; cells filled before it stay
            // filled. If two rows share a position, the later one takes the cell.
            const qlonglong n =
                rs.isNull(QStringLiteral("buttloc")) ? -1 : rs.integer(QStringLiteral("buttloc"));
            if (n < 0 || n >= productform::kCells) throw Unusable{};
            itempad.buttcount->setText(QString::number(n));
            QPushButton* b = itempad.prodbutt[n];
            QLineEdit* box = itempad.Text1[n];
            const bool hasId = !rs.isNull(QStringLiteral("productid"));
            const qint64 id = hasId ? rs.integer(QStringLiteral("productid")) : 0;
            b->setText(rs.text(QStringLiteral("productname")));
            // An item without an id gets an empty tag, while its slot holds 0.
            b->setProperty("tag", hasId ? QString::number(id) : QString());
            box->setText(price.shown);
            box->setVisible(rs.flag(QStringLiteral("sprice")));

            const QString colour = rs.text(QStringLiteral("colour"));
            // With no stored colour the price box copies the button's current colour, so the pair
            // still match.
            if (colour.isEmpty()) {
                pad::setBackColor(box, pad::backColor(b));
            } else {
                const QColor c = pad::fromStored(qint64(storedNumber(colour)));
                pad::setBackColor(b, c);
                pad::setBackColor(box, c);
            }

            QFont f = b->font();
            const QString family = rs.text(QStringLiteral("fname"));
            // Without a font name the stored size and style are ignored. With a name but no size,
            // the cell keeps the 17 points set by the reset above.
            if (family.isEmpty()) {
                f.setFamily(QStringLiteral("arial"));
                f.setPointSize(10);
                f.setBold(false);
            } else {
                f.setFamily(family);
                const QString size = rs.text(QStringLiteral("fsize"));
                if (!size.isEmpty()) {
                    const double points = storedNumber(size);
                    // Qt accepts only point sizes above zero.
                    if (points <= 0) throw Unusable{};
                    f.setPointSizeF(points);
                }
                f.setBold(rs.flag(QStringLiteral("fbold")));
                f.setItalic(rs.flag(QStringLiteral("fitalic")));
            }
            b->setFont(f);

            // The slot has the same number as the cell, which is how a touch passes billupdate a
            // number instead of the item's details.
            ItemSlot& slot = session_.itemslots()[int(n)];
            slot.id = id;
            slot.name = rs.text(QStringLiteral("productname"));
            slot.price = price.price;
            slot.origin = origin;
            slot.taxname[0] = rs.text(QStringLiteral("taxname"));
            slot.taxperc[0] = rs.number(QStringLiteral("taxperc"));
            // The first tax has no suffix; t = 1 reads "taxname2" and "taxperc2", t = 3 reads
            // "taxname4" and "taxperc4". A percentage without a name counts as 0.
            for (int t = 1; t < 4; ++t) {
                const QString suffix = QString::number(t + 1);
                const QString taxName = rs.text(QStringLiteral("taxname") + suffix);
                slot.taxname[t] = taxName;
                slot.taxperc[t] =
                    taxName.isEmpty() ? 0 : rs.number(QStringLiteral("taxperc") + suffix);
            }
            slot.printer = locprinter;
            slot.printer2 = locprinter2;
            slot.printerfont = locprinterfont;
            slot.weightsell = rs.flag(QStringLiteral("weightsell"));
            slot.weight = rs.number(QStringLiteral("sellweight"));
            const QString unit = rs.text(QStringLiteral("sunit"));
            slot.unit = unit.isEmpty() ? QStringLiteral("-") : unit;
            slot.servesonhand = rs.number(QStringLiteral("servesonhand"));

            // Anything but "yes", in any case, marks the item unavailable, empty text included.
            // This has to follow the colour step, which would otherwise paint over the red.
            if (rs.text(QStringLiteral("available")).toLower() != QLatin1String("yes")) {
                pad::setBackColor(b, kRed);
                pad::setBackColor(box, kRed);
            }
            // Header row excluded: a grid of 5 rows gives 4 times kCount.
            if (!session_.bill().header().server.isEmpty())
                rowcount = (bill[0]->rowsWithHeader() - 1) * bill::column::kCount;
        }

        // Clears captions and tags left from an earlier item or department before the modifiers
        // pad is next used.
        extraform& modifiers = forms::loaded<extraform>();
        for (const auto& m : modifiers.Command5) {
            m->setText(QString());
            m->setProperty("tag", QString());
        }
        // Reached only when every row loaded; after a failure this call neither shows the pad nor
        // sets deptshown.
        itempad.show();
        deptshown = true;
    } catch (const db::DbError&) {
        dialogs::msgBox(QStringLiteral("Please try again, Thank you"), dialogs::Icon::Information);
    } catch (const Unusable&) {
        dialogs::msgBox(QStringLiteral("Please try again, Thank you"), dialogs::Icon::Information);
    }
}

// Surcharges are written first because productload copies the session's pizza surcharges into its
// pricing. With no valid department remembered, only that step happens.
void enterceipt::productload2() {
    writesurcharge();
    const int n = catindex_;
    if (n < 0 || n >= kDepartments) return;
    forms::loaded<productform>().window()->setWindowTitle(catbutt[n]->text());
    productload(buttprinter[n], buttprinter2[n], buttprinterfont[n],
                catbutt[n]->property("tag").toString(), catbutt[n]->text(), n);
}

}  // namespace tillora::orderentry
