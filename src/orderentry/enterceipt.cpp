#include "orderentry/enterceipt.h"

#include <QVBoxLayout>

#include "startup/splash.h"

namespace tillora::orderentry {

enterceipt::enterceipt() : forms::Form(QStringLiteral("enterceipt")) {}

void enterceipt::createControls(QWidget* w) {
    auto* layout = new QVBoxLayout(w);
    auto hiddenBox = [w](const char* name) {
        auto* box = new QLineEdit(w);
        box->setObjectName(QString::fromLatin1(name));
        box->setVisible(false);
        return box;
    };
    serverallowed = hiddenBox("serverallowed");
    staffpin = hiddenBox("staffpin");
    interval = hiddenBox("interval");
    drawcomm = new QPushButton(QStringLiteral("Cashdrawer Access"), w);
    drawcomm->setObjectName(QStringLiteral("drawcomm"));
    exbutt = new QPushButton(QStringLiteral("EXIT"), w);
    exbutt->setObjectName(QStringLiteral("exbutt"));
    layout->addWidget(drawcomm);
    layout->addStretch();
    layout->addWidget(exbutt);
    connect(exbutt, &QPushButton::clicked, this, &enterceipt::exbutt_Click);
}

void enterceipt::exbutt_Click() {
    forms::loaded<startup::splash>().show();
    unload();
}

}  // namespace tillora::orderentry
