// "SWAP Table" on the order entry screen: the bill on screen moves, with its lock, onto the
// table button touched next.
#include <QIcon>

#include "common/app/openers.h"
#include "common/dialogs/dialogs.h"
#include "orderentry/enterceipt.h"
#include "tables/rules/tablelock.h"

namespace tillora::orderentry {

namespace {

constexpr int kTableButtons = 48;

const QString kInUse = QStringLiteral(
    "Sorry, this table is in use, to transfer items to this table you must add them manualy");

}  // namespace

void enterceipt::cleartablecomm_Click() {
    if (session_.bill().header().server.isEmpty() || !hasguests() || table->text().isEmpty()) {
        asktable();
        clrall();
        return;
    }
    if (dialogs::msgBox(
            QStringLiteral("Are you sure you want to move this customer  to another Table ?"),
            dialogs::Icon::Exclamation, dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    dialogs::msgBox(QStringLiteral("SELECT <OK> AND SELECT YOUR TABLE NUMBER"),
                    dialogs::Icon::Exclamation);
    session_.startmove(table->text());
}

bool enterceipt::changetable(int index) {
    // The target is the table the button stands for, whatever name its caption shows; the
    // quick sale and the take-out list stand for none. Moved or refused, the move ends here.
    const QString target = Command1[index]->property("tag").toString();
    const QString source = session_.movesource();
    const tables::MoveOutcome outcome = session_.move(app::sharedlocation, target, pcid->text());
    switch (outcome.result) {
        case tables::MoveResult::Moved:
            break;
        case tables::MoveResult::TargetInUse:
            dialogs::msgBox(kInUse, dialogs::Icon::Exclamation);
            return true;
        case tables::MoveResult::TargetHeld:
            dialogs::msgBox(tables::heldMessage(outcome.holder), dialogs::Icon::Exclamation);
            clrall();
            return false;
        case tables::MoveResult::BadId:
            dialogs::msgBox(tables::badIdMessage(), dialogs::Icon::Critical);
            return false;
        case tables::MoveResult::FileError:
            dialogs::unableToComplete(outcome.error);
            return false;
    }

    // A personalised caption and the serve-me picture went with the bill.
    for (int i = 0; i < kTableButtons; ++i) {
        QPushButton* b = Command1[i];
        const QString tag = b->property("tag").toString();
        if (tag.trimmed() != source) continue;
        b->setIcon(QIcon());
        b->setProperty("picture", false);
        b->setText(tag);
        QFont f = b->font();
        f.setPointSize(12);
        f.setBold(true);
        b->setFont(f);
    }
    markpaid(false, Mark::Stored);
    markprinted(false, Mark::Stored);
    // The source shows without lines; the touch goes on to open the target with the bill.
    readbill(source);
    printcheck();
    return true;
}

}  // namespace tillora::orderentry
