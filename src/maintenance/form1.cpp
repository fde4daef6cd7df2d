#include "maintenance/form1.h"

#include <QFile>
#include <QFrame>
#include <QPainter>
#include <QStyle>

#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/wrapbutton.h"
#include "common/paths/paths.h"
#include "common/shell/shell.h"
#include "maintenance/dbmaint.h"

namespace tillora::maintenance {

namespace {

// Design positions are in twips of a 19200 x 12000 window, 15 twips to the pixel.
QRect fromTwips(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

const QString kClosingLine = QStringLiteral(
    "If the database causes problems, then contact your "
    "Tillora Vendor");

void failure(const db::DbError& e, const QString& phase) {
    dialogs::msgBox(QStringLiteral("%1 %2").arg(e.description()).arg(e.number()) + phase +
                        QLatin1Char('\r') + kClosingLine,
                    dialogs::Icon::Critical);
}

// The window's background: blue, with a green gradient of 1024 x 768 from the top left.
class Background : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 255));
        QLinearGradient g(0, 0, 0, 768);
        g.setColorAt(0, QColor(0, 96, 0));
        g.setColorAt(1, QColor(160, 224, 160));
        p.fillRect(QRect(0, 0, 1024, 768), g);
        p.setPen(QPen(Qt::white, 2));
        const QRect a = fromTwips(3840, 3960, 6375, 1095).adjusted(-8, -8, 8, 8);
        const QRect b = fromTwips(5160, 7080, 3255, 1335).adjusted(-8, -8, 8, 8);
        p.drawRect(a);
        p.drawRect(b);
        p.drawLine(a.center().x(), a.bottom(), b.center().x(), b.top());
    }
};

}  // namespace

QString localDatabaseFile() {
    return paths::inProduct(QStringLiteral("kel.db"));
}
QString compactedCopyFile() {
    return paths::inProduct(QStringLiteral("newkel.db"));
}

Form1::Form1() : forms::Form(QStringLiteral("Form1")) {}

void Form1::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("Database Maintance Form"));
    auto* back = new Background(w);
    back->setGeometry(0, 0, 1280, 800);
    w->resize(1280, 800);
    const QString look =
        QStringLiteral("background-color: white; font-family: Arial; font-size: 12pt;");
    Command1 =
        new forms::WrapButton(QStringLiteral("Click or Press here to perform the Data maintance "
                                             "procedure"),
                              back);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(fromTwips(3840, 3960, 6375, 1095));
    Command1->setStyleSheet(look);
    Command2 = new QPushButton(QStringLiteral("Cancel"), back);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(fromTwips(5160, 7080, 3255, 1335));
    Command2->setStyleSheet(look);
    Command2->setIcon(w->style()->standardIcon(QStyle::SP_DialogCancelButton));
    Command2->setIconSize(QSize(48, 48));
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
}

void Form1::Command1_Click() {
    const QString database = localDatabaseFile();
    const QString compacted = compactedCopyFile();
    // A swap that was cut short (the tool stopped half-way) left the database aside: back first.
    recoverSetAside(database);
    try {
        repairDatabase(database);
        dialogs::msgBox(QStringLiteral("Database has been repaired successfully"),
                        dialogs::Icon::Information);
    } catch (const db::DbError& e) {
        failure(e, QStringLiteral("   Tillora has attempted to repair the database, but was "
                                  "unsuccessful"));
        return;
    }
    try {
        compactDatabase(database, compacted);
        dialogs::msgBox(QStringLiteral("Database has been compacted successfully"),
                        dialogs::Icon::Information);
        if (!shell::startProgram(shell::Program::Tillora))
            throw db::DbError(db::err::kFileNotFound,
                              QStringLiteral("Could not find file '%1'.")
                                  .arg(shell::programPath(shell::Program::Tillora)));
    } catch (const db::DbError& e) {
        // The replacement never leaves the database missing, so a left copy is spare.
        QFile::remove(compacted);
        failure(e, QStringLiteral("   Tillora has attempted to compact the database,but was "
                                  "unsuccessful"));
        return;
    }
    shell::endProgram(0);
}

void Form1::Command2_Click() {
    if (!shell::startProgram(shell::Program::Tillora))
        dialogs::msgBox(QStringLiteral("Could not find file '%1'.")
                            .arg(shell::programPath(shell::Program::Tillora)),
                        dialogs::Icon::Critical);
    shell::endProgram(0);
}

}  // namespace tillora::maintenance
