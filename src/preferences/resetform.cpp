#include "preferences/resetform.h"

#include <QFrame>

#include "common/app/openers.h"
#include "common/dialogs/dialogs.h"
#include "common/shell/shell.h"
#include "preferences/rules/businessreset.h"
#include "preferences/screenparts.h"
#include "preferences/setupform.h"

namespace tillora::preferences {

namespace {

void paint(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

// A white frame line around a part of the screen.
void outline(QWidget* w, forms::Twips rect) {
    auto* line = new QFrame(w);
    line->setFrameShape(QFrame::Box);
    line->setLineWidth(2);
    paint(line, QPalette::WindowText, Qt::white);
    forms::placeExact(line, rect);
    line->lower();
}

}  // namespace

resetform::resetform() : forms::Form(QStringLiteral("resetform")) {}

void resetform::createControls(QWidget* w) {
    w->setAutoFillBackground(true);
    paint(w, QPalette::Window, Qt::black);
    paint(w, QPalette::WindowText, Qt::white);
    Label1 = parts::caption(w, QStringLiteral("Tillora Reset Form for selling Business"),
                            {480, 360, 9600, 840}, 20, true);
    Label1->setObjectName(QStringLiteral("Label1"));
    paint(Label1, QPalette::WindowText, Qt::white);
    outline(w, {960, 2040, 9360, 7200});
    Label3 = parts::caption(w, QStringLiteral("ENTER YOUR PINCODE BELOW  4 Times"),
                            {1440, 2400, 8400, 720}, 16, true);
    Label3->setObjectName(QStringLiteral("Label3"));
    paint(Label3, QPalette::WindowText, Qt::white);
    for (int i = 0; i < 4; ++i) {
        QLineEdit* box = parts::box(w, nullptr, {3240, 3360 + i * 960, 4800, 720}, 16);
        box->setObjectName(QStringLiteral("yourpincode_%1").arg(i));
        box->setEchoMode(QLineEdit::Password);
        paint(box, QPalette::Text, QColor(0, 160, 0));
        yourpincode[i] = box;
    }
    Command1 =
        parts::button(w, "Command1", QStringLiteral("PROCEED: RESET ALL RECORDS EXCEPT THE MENU"),
                      {1440, 7440, 8400, 1320}, 14);
    Command2 = parts::button(w, "Command2", QStringLiteral("CANCEL PROCESS NOW"),
                             {11040, 4440, 3600, 2160}, 16);
    connect(Command1, &QPushButton::clicked, this, &resetform::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &resetform::Command2_Click);
}

void resetform::Command1_Click() {
    const QString entry = yourpincode[0]->text();
    for (const auto& box : yourpincode)
        if (box->text() != entry) {
            dialogs::msgBox(QStringLiteral("You must enter 4 matching Pincodes to proceed. To "
                                           "Cancel, select the Cancel button on the right side of "
                                           "the screen"),
                            dialogs::Icon::Critical);
            return;
        }
    try {
        const std::optional<QString> manager = resetmanager(app::sharedDatabase(), entry);
        if (!manager) {
            dialogs::msgBox(QStringLiteral("The Pincode you have entered does not authorise you "
                                           "to commence"),
                            dialogs::Icon::Critical);
            Command2_Click();
            return;
        }
        resetbusiness(app::localDatabase(), app::sharedDatabase(), *manager);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // Told only once every change is in: the program then ends and starts on the reset data.
    dialogs::msgBox(QStringLiteral("The Records have been Reset"), dialogs::Icon::Information);
    shell::endProgram(0);
}

void resetform::Command2_Click() {
    forms::instance<setupform>().show();
    unload();
}

}  // namespace tillora::preferences
