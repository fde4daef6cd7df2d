// The payment screen's opening, the bill's sums by drink group and the pole display.
#include <utility>

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/devices/rawport.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "payment/cashform.h"
#include "preferences/rules/snapshot.h"

namespace tillora::payment {

namespace {
// The 0 before the point keeps a leading digit, so fifty cents reads 0.50, while the ###.00 mask
// used for a split part has no such digit and reads .50.
const QString kShown = QStringLiteral("###0.00");
}  // namespace

// Loads the screen first, then fills it from the request. formUnload empties the same members, so
// what is set here lasts for one showing.
void cashform::open(const PaymentRequest& request) {
    load();
    request_ = request;
    // Marks the next activation as the opening one; formActivate takes the mark and clears it in
    // one step.
    opened_ = true;
    // Both start at the amount due: for a bill of 50.00 each is 50.00. checkboxes works the
    // balance out again from topay_ and the tenders, so topay_ must stay the full amount to pay.
    topay_ = owing_ = request.due;
    discounted_ = change_ = Money();
    bill->setText(request.billno);
    usertext->setText(request.staff);
    tabelno->setText(request.tableid);
    // A split part's amount shows as its split bill shows it.
    const QString due = request.due.format(request.splitpart() ? QStringLiteral("###.00") : kShown);
    showbalance(due);
    total->setText(due);
    partpay->setText(request.splitpart() ? QStringLiteral("true") : QStringLiteral("false"));
    cname->setText(request.payer);
    const bool account = request.paying == Paying::Account;
    origin->setText(account ? QStringLiteral("customerpay") : QString());
    startbalance->setText(account ? due : QString());
    show();
}

void cashform::formActivate() {
    // Back from a screen shown over it (the drawer) with tenders given: the payment in hand
    // stays as it is.
    const bool opened = std::exchange(opened_, false);
    // With 50.00 due and 30.00 still owing, a return ends here and keeps the payment id and
    // tenders. With nothing tendered, or for a split part or a deposit, the whole setup runs
    // again.
    if (!opened && !request_.splitpart() && !request_.deposit() && request_.due > owing_) return;
    // Gives a new payment id and drops the frozen record, so the next OK is taken as a new payment
    // and not as a repeat of a recorded one.
    beginpayment();
    accountcustomer.clear();
    resettips();
    cardOpening();
    dueamount_ = owing_;
    settarget(KeyTarget::None);
    cashbutt->show();
    tiptext->clear();
    try {
        db::Database shared = app::sharedDatabase();
        calcbevtotals();
        const preferences::RowRead read = preferences::settings().reloadBusiness(shared);
        read.requireRow();
        read.require({"domistring", "tableplan", "currsymbol", "usepaygetway", "clearcheck",
                      "xrate", "xsymbol", "voucherb", "voucherc"});
        const preferences::BusinessSettings& setup = preferences::settings().business();
        // Position i of the string decides button i: "1101" shows buttons 0, 1 and 3. A position
        // past the end gives an empty string, so its button is hidden.
        for (int i = 0; i < 16; ++i)
            fifbutt[i]->setVisible(setup.domistring.mid(i, 1) == QLatin1String("1"));
        tableplan_ = setup.tableplan;
        localsymbol_ = setup.currsymbol;
        usegateway_ = setup.usepaygetway;
        autoclear = setup.clearcheck;
        symbol->setText(localsymbol_);
        askSecondCurrency(setup.xrate, setup.xsymbol);
        vouch[1]->setText(setup.voucherb);
        vouch[2]->setText(setup.voucherc);
        pad_.startcashsale();
        showcashsalekeys();
        Label1_0->setText(request_.deposit() ? QStringLiteral("Cash Part of Deposit")
                                             : QStringLiteral("Cash Part of Bill"));
        chtext->clear();
        setstage(Stage::Opened);
        giftbutt->show();
        for (QLineEdit* b : {cardtext1.data(), cardtext2.data(), cardtext3.data(), cardtext4.data(),
                             gifttext[0].data(), gifttext[1].data(), gifttext[2].data(),
                             chequetext.data(), cashtext.data(), cashreceivedtext.data()})
            b->clear();
        recompute();
        if (request_.deposit()) cashtext->setFocus();
        if (request_.quicksale()) {
            cashreceivedtext->setFocus();
            cashreceivedtext->selectAll();
            settarget(KeyTarget::CashSale);
        }
        custdisplay();

        // The bill's card marks: a bill authorised for a card is not offered the card section,
        // and a card sale left without its answer is settled before anything else is offered.
        const CardMarks marks = readcardmarks(shared, cardrowof(request_));
        // Without a row for the bill there are no marks to settle, and cardMarks is not called.
        if (!marks.found) return;
        if (!marks.transid.isEmpty()) cardtransid = marks.transid;
        cardMarks(settleunanswered(marks, settlesteps()));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// Callers that still need the request or the pole must copy them before unloading, as unloadto and
// showprocessed do. The frozen record is left alone here; beginpayment drops it at the next
// opening.
void cashform::formUnload() {
    // What the next load shows comes from the next request: the boxes are new and empty.
    request_ = PaymentRequest();
    opened_ = false;
    topay_ = owing_ = discounted_ = change_ = dueamount_ = Money();
    boxes_.reset();
    balance_.clear();
    polefound = false;
    pad_.reset();
    stage_ = Stage::Opened;
    redeemed_.clear();
}

// The stage's number is the index into the texts, so the enum and this array must keep the same
// order and length.
void cashform::setstage(Stage stage) {
    static const char* const kStageText[] = {"n", "true", "True", "y"};
    stage_ = stage;
    printedtext->setText(QString::fromLatin1(kStageText[int(stage)]));
}

// The four sums travel with the payment through billfacts. A database error is not caught here and
// ends the setup in formActivate.
void cashform::calcbevtotals() {
    db::Database shared = app::sharedDatabase();
    auto sum = [&](const char* kind) {
        const db::Recordset r = db::Recordset::select(
            shared,
            QStringLiteral("SELECT SUM(linetotal) AS s FROM tablecontent WHERE TableId = ? AND "
                           "origin = ?"),
            {request_.tableid, QString::fromLatin1(kind)});
        // SUM over no matching lines still returns one row, holding NULL, so a bill without wine
        // gets zero through the null test.
        return r.isEmpty() || r.isNull(QStringLiteral("s"))
                   ? Money()
                   : Money::fromDouble(r.number(QStringLiteral("s")));
    };
    bevtotals.softdrinks = sum("d");
    bevtotals.beer = sum("r");
    bevtotals.mixed = sum("x");
    bevtotals.wine = sum("w");
}

std::optional<QString> cashform::stationpole() {
    const preferences::RowRead read = preferences::settings().reloadStation(app::localDatabase());
    if (!read.found) return std::nullopt;
    read.require({"poleprinter"});
    return preferences::settings().station().poleprinter;
}

// Needs the business settings already loaded, for the currency symbol. Without a station row
// polefound keeps its value, which is false after an unload.
void cashform::custdisplay() {
    const std::optional<QString> poleprinter = stationpole();
    if (!poleprinter) return;
    const devices::Found pole = devices::findprinter(*poleprinter, devices::Match::Exact);
    polefound = pole.found;
    poleport = pole.port;
    writepole(pole::due(preferences::settings().business().currsymbol, balanceshown(owing_)));
}

void cashform::clearpole() {
    writepole(pole::blank());
}

// Depends on custdisplay having set polefound and poleport; until a pole is found each write is
// silently skipped.
void cashform::writepole(const QByteArray& bytes) {
    if (!polefound) return;
    try {
        devices::write(poleport, bytes);
    } catch (const devices::DeviceError&) {
        // The pole display is the guest's view only: a port that fails loses no payment.
    }
}

}  // namespace tillora::payment
