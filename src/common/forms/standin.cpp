#include "common/forms/standin.h"

#include <QVBoxLayout>

namespace tillora::forms {

StandinForm::StandinForm(const QString& name) : Form(name) {}

void StandinForm::createControls(QWidget* w) {
    auto* layout = new QVBoxLayout(w);
    namelabel = new QLabel(name(), w);
    namelabel->setObjectName(QStringLiteral("namelabel"));
    namelabel->setAlignment(Qt::AlignCenter);
    exbutt = new QPushButton(QStringLiteral("EXIT"), w);
    exbutt->setObjectName(QStringLiteral("exbutt"));
    layout->addWidget(namelabel);
    layout->addWidget(exbutt);
    connect(exbutt, &QPushButton::clicked, this, [this] { exbutt_Click(); });
}

void StandinForm::exbutt_Click() {
    unload();
}

}  // namespace tillora::forms
