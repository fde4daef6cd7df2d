#include "startup/splash.h"

#include <QVBoxLayout>

namespace tillora::startup {

splash::splash() : forms::Form(QStringLiteral("splash")) {}

void splash::createControls(QWidget* w) {
    auto* layout = new QVBoxLayout(w);
    Label1 = new QLabel(QStringLiteral("Tillora"), w);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(
        QStringLiteral("font-family: Arial; font-size: 20pt; font-weight: bold;"));
    layout->addWidget(Label1);
}

}  // namespace tillora::startup
