#include "preferences/commentform.h"

#include "common/app/openers.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "preferences/rules/billlines.h"
#include "preferences/rules/settings.h"
#include "preferences/screenparts.h"
#include "preferences/setupform.h"

namespace tillora::preferences {

commentform::commentform() : forms::Form(QStringLiteral("commentform")) {}

void commentform::createControls(QWidget* w) {
    auto* title =
        parts::caption(w, QStringLiteral("ENTER BILL COMMENT"), {240, 360, 14880, 960}, 22, true);
    title->setAlignment(Qt::AlignCenter);
    parts::caption(w,
                   QStringLiteral("     Please enter a comment below, you would like your customer "
                                  "to see at the bottom of each bill"),
                   {1440, 1560, 12480, 960}, 14);
    const struct {
        QPointer<QLineEdit>* member;
        const char* name;
        const char* caption;
    } lines[] = {
        {&line1, "line1", "LINE 1"}, {&line2, "line2", "LINE 2"}, {&line3, "line3", "LINE 3"}};
    int top = 3000;
    for (const auto& l : lines) {
        parts::caption(w, QString::fromLatin1(l.caption), {1440, top, 2160, 720}, 14, true);
        *l.member = parts::box(w, l.name, {3720, top, 10200, 720});
        top += 1320;
    }
    line1->setMaxLength(kFirstCommentLength);
    line3->setText(QStringLiteral(" "));
    Command1 = parts::button(w, "Command1", QStringLiteral("Test print"), {1440, 9240, 3840, 1080});
    clbutt = parts::button(w, "clbutt", QStringLiteral("Clear all"), {5760, 9240, 3840, 1080});
    exbutt = parts::button(w, "exbutt", QStringLiteral("Save and Exit"), {10080, 9240, 3840, 1080});
    connect(exbutt, &QPushButton::clicked, this, &commentform::exbutt_Click);
    connect(clbutt, &QPushButton::clicked, this, &commentform::clbutt_Click);
    connect(Command1, &QPushButton::clicked, this, &commentform::Command1_Click);
}

void commentform::formActivate() {
    try {
        if (const std::optional<BillComments> stored = readcomments(app::sharedDatabase())) {
            line1->setText(stored->line1);
            line2->setText(stored->line2);
            line3->setText(stored->line3);
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void commentform::clbutt_Click() {
    line1->clear();
    line2->clear();
    line3->clear();
}

void commentform::Command1_Click() {
    if (!parts::confirmed(QStringLiteral("Are you sure you want to perfrom a test printout")))
        return;
    try {
        const SettingsRow local = SettingsRow::read(app::localDatabase());
        if (local.exists())
            devices::findprinter(local.text(QStringLiteral("billprinter")), devices::Match::Exact);
        printcomments({line1->text(), line2->text(), line3->text()});
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    } catch (const devices::DeviceError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void commentform::exbutt_Click() {
    if (!parts::confirmed(QStringLiteral("Are you sure you want to save and exit "))) return;
    BillComments stored;
    try {
        stored = savecomments(app::sharedDatabase(), {line1->text(), line2->text(), line3->text()});
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    line1->setText(stored.line1);
    line2->setText(stored.line2);
    line3->setText(stored.line3);
    hide();
    forms::instance<setupform>().show();
}

}  // namespace tillora::preferences
