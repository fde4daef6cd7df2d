#include "preferences/billhead.h"

#include "common/app/openers.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "preferences/rules/billlines.h"
#include "preferences/rules/settings.h"
#include "preferences/screenparts.h"
#include "preferences/setupform.h"

namespace tillora::preferences {

namespace {

constexpr int kLabelLeft = 1440;
constexpr int kBoxLeft = 5880;
constexpr int kFirstRow = 1800;
constexpr int kRowStep = 1320;

}  // namespace

billhead::billhead() : forms::Form(QStringLiteral("billhead")) {}

void billhead::createControls(QWidget* w) {
    auto* title =
        parts::caption(w, QStringLiteral("BILL HEADER SETUP"), {240, 360, 14880, 960}, 22, true);
    title->setAlignment(Qt::AlignCenter);
    const struct {
        QPointer<QLineEdit>* member;
        const char* name;
        const char* caption;
        int length;
    } lines[] = {
        {&companytext, "companytext", "Company Name", kCompanyLength},
        {&line1, "line1", "Line 1", kHeadingLineLength},
        {&line2, "line2", "Line 2", kHeadingLineLength},
        {&line3, "line3", "Line 3", kHeadingLineLength},
        {&abntext, "abntext", "Business Number (ie ABN)", kNumberLength},
    };
    int top = kFirstRow;
    for (const auto& l : lines) {
        parts::caption(w, QString::fromLatin1(l.caption), {kLabelLeft, top, 4200, 720});
        *l.member = parts::box(w, l.name, {kBoxLeft, top, 8040, 720});
        (*l.member)->setMaxLength(l.length);
        top += kRowStep;
    }
    Command1 = parts::button(w, "Command1", QStringLiteral("Print Test Heading"),
                             {1440, 9240, 3840, 1080});
    Command2 =
        parts::button(w, "Command2", QStringLiteral("Save and Exit"), {5760, 9240, 3840, 1080});
    Command3 = parts::button(w, "Command3", QStringLiteral("Cancel"), {10080, 9240, 3840, 1080});
    connect(Command1, &QPushButton::clicked, this, &billhead::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &billhead::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &billhead::Command3_Click);
}

void billhead::formLoad() {
    for (QLineEdit* b :
         {companytext.data(), line1.data(), line2.data(), line3.data(), abntext.data()})
        b->clear();
    try {
        if (const std::optional<BillHeading> stored = readheading(app::sharedDatabase())) {
            companytext->setText(stored->company);
            line1->setText(stored->line1);
            line2->setText(stored->line2);
            line3->setText(stored->line3);
            abntext->setText(stored->number);
        }
        // The test print goes to this workstation's bill printer; when none bears its name, to
        // the printer that is current.
        const SettingsRow local = SettingsRow::read(app::localDatabase());
        if (local.exists())
            devices::findprinter(local.text(QStringLiteral("billprinter")), devices::Match::Exact);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void billhead::Command1_Click() {
    try {
        printheading(
            {companytext->text(), line1->text(), line2->text(), line3->text(), abntext->text()});
    } catch (const devices::DeviceError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void billhead::Command2_Click() {
    const BillHeading heading{companytext->text(), line1->text(), line2->text(), line3->text(),
                              abntext->text()};
    if (!headingcomplete(heading)) {
        dialogs::msgBox(QStringLiteral("One or more of the lines have not been filled in,correct "
                                       "the issue and try again"),
                        dialogs::Icon::Exclamation);
        return;
    }
    try {
        saveheading(app::sharedDatabase(), heading);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    unload();
    forms::instance<setupform>().show();
}

void billhead::Command3_Click() {
    unload();
    forms::instance<setupform>().show();
}

}  // namespace tillora::preferences
