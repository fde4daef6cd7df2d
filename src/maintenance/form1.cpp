#include "maintenance/form1.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "common/db/dberror.h"
#include "common/diag/diag.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/canvas.h"
#include "common/paths/paths.h"
#include "common/shell/shell.h"
#include "maintenance/rules/dbmaint.h"

namespace tillora::maintenance {

namespace {

// The buttons' rectangles in twips from the window's top left.
constexpr forms::Twips kCommand1{3840, 3960, 6375, 1095};
constexpr forms::Twips kCommand2{5160, 7080, 3255, 1335};
constexpr int kFrameGap = 120;  // between a button and its white frame

const QString kClosingLine = QStringLiteral(
    "If the database causes problems, then contact your "
    "Tillora Vendor");

void failure(const db::DbError& e, const QString& phase) {
    dialogs::msgBox(QStringLiteral("%1 %2").arg(e.description()).arg(e.number()) + phase +
                        QLatin1Char('\r') + kClosingLine,
                    dialogs::Icon::Critical);
}

// The picture of 1024 x 768 over the window's blue: a green gradient that is the whole design
// surface, with the white frames around the two buttons and the line joining them.
class Background : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(0, 96, 0));
        g.setColorAt(1, QColor(160, 224, 160));
        p.fillRect(rect(), g);
        p.setPen(QPen(Qt::white, std::max(1, int(std::lround(2 * forms::displayFontScale())))));
        const int gapX = forms::pixelsAcross(kFrameGap);
        const int gapY = forms::pixelsDown(kFrameGap);
        const auto frame = [&](const char* name) {
            const QWidget* button = findChild<QWidget*>(QString::fromLatin1(name));
            return button ? button->geometry().adjusted(-gapX, -gapY, gapX, gapY) : QRect();
        };
        const QRect a = frame("Command1");
        const QRect b = frame("Command2");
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

// The two buttons, on the background picture that the table cannot make: built into it, their
// rectangles are from its top left, the window's.
forms::Table Form1::controls() {
    using forms::Kind;
    using forms::slot;
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Button,
         .name = "Command1",
         .rect = kCommand1,
         .caption = "Click or Press here to perform the Data maintance procedure",
         .font = forms::pt(12),
         .flags = forms::Exact,
         .slot = slot<&Form1::Command1>},
        {.kind = Kind::PlainButton,
         .name = "Command2",
         .rect = kCommand2,
         .caption = "Cancel",
         .font = forms::pt(12),
         .flags = forms::Exact,
         .slot = slot<&Form1::Command2>},
    };
    return kControls;
}

void Form1::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("Database Maintance Form"));
    QPalette blue = w->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    w->setPalette(blue);
    auto* back =
        forms::placed(new Background(w), {0, 0, forms::kScreenTwipsWide, forms::kScreenTwipsHigh});
    forms::build(back, controls(), *this);
    // White buttons: the look has no frame of the style's own, the white frames are drawn
    // around them on the background.
    const QString white = QStringLiteral("background-color: white;");
    Command1->setStyleSheet(white);
    Command2->setStyleSheet(white);
    Command2->setIcon(w->style()->standardIcon(QStyle::SP_DialogCancelButton));
    const int side = int(std::lround(48 * forms::displayFontScale()));
    Command2->setIconSize(QSize(side, side));
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
}

void Form1::Command1_Click() {
    const QString database = localDatabaseFile();
    const QString compacted = compactedCopyFile();
    // A swap that was cut short (the tool stopped half-way) left the database aside: back first.
    if (recoverSetAside(database))
        qCWarning(diag::maintenance).noquote()
            << "the copy a stopped compaction set aside was put back as" << database;
    diag::Stopwatch took;
    try {
        repairDatabase(database);
        qCInfo(diag::maintenance).noquote()
            << "repair of" << database << "done in" << took.ms() << "ms";
        dialogs::msgBox(QStringLiteral("Database has been repaired successfully"),
                        dialogs::Icon::Information);
    } catch (const db::DbError& e) {
        qCWarning(diag::maintenance).noquote()
            << "repair of" << database << "failed after" << took.ms() << "ms: error" << e.number();
        failure(e, QStringLiteral("   Tillora has attempted to repair the database, but was "
                                  "unsuccessful"));
        return;
    }
    took = diag::Stopwatch();
    try {
        compactDatabase(database, compacted);
        qCInfo(diag::maintenance).noquote() << "compaction of" << database << "done in" << took.ms()
                                            << "ms; " << QFileInfo(database).size() << "bytes now";
        dialogs::msgBox(QStringLiteral("Database has been compacted successfully"),
                        dialogs::Icon::Information);
        if (!shell::startProgram(shell::Program::Tillora))
            throw db::DbError(db::err::kFileNotFound,
                              QStringLiteral("Could not find file '%1'.")
                                  .arg(shell::programPath(shell::Program::Tillora)));
    } catch (const db::DbError& e) {
        qCWarning(diag::maintenance).noquote() << "compaction of" << database << "failed after"
                                               << took.ms() << "ms: error" << e.number();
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
