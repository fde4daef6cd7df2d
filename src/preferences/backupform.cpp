/*
 * Lets the operator pick or type a folder and hands it to setupform. The drive box and the folder
 * list both move folder_, from which refreshfolders rebuilds the list. Choosing a folder also
 * writes its path into btext, which can be typed over. What okbutt_Click checks and passes on is
 * the text of btext, not folder_.
 */
#include "preferences/backupform.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpressionValidator>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>

#include "common/dialogs/dialogs.h"
#include "common/forms/canvas.h"
#include "common/paths/paths.h"
#include "preferences/rules/backupfolder.h"
#include "preferences/screenrows.h"
#include "preferences/setupform.h"

namespace tillora::preferences {

namespace {

constexpr int kLongestPath = 254;
constexpr int kIndent = 4;     // blanks a level of the folder list
constexpr int kRowHigh = 720;  // a folder is a row a finger can touch

// The failure of a drive or of a new folder, with its number and description.
void failed(int number, const QString& description) {
    dialogs::msgBox(QStringLiteral("Unfortunately an Error has occured... \r\r< %1 %2 >")
                        .arg(number)
                        .arg(description),
                    dialogs::Icon::Information);
}

void deviceunavailable() {
    failed(68, QStringLiteral("Device unavailable"));
}

void accesserror() {
    failed(75, QStringLiteral("Path/File access error"));
}

// The added slash keeps "/media/usb2" out of "/media/usb". "/" needs its own test, as "//" would
// match no ordinary path.
bool within(const QString& path, const QString& root) {
    return root == QLatin1String("/") || path == root || path.startsWith(root + QLatin1Char('/'));
}

}  // namespace

QStringList drives() {
    QStringList roots;
    // A volume that is not ready, such as an empty card reader, is left out.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) roots << volume.rootPath();
    roots.sort();
    roots.removeDuplicates();
    return roots;
}

backupform::backupform() : forms::Form(QStringLiteral("backupform")) {}

// The screen's controls, in the order they are made.
forms::Table backupform::controls() {
    using forms::Kind;
    using forms::slot;
    using parts::buttonRow;
    // Static, so the rows outlive the call that returns them.
    static constexpr forms::Control kControls[] = {
        parts::titleRow("Set up dedicated Backup Path", {240, 240, 14880, 840}, 20),
        {.kind = Kind::Combo,
         .name = "Drive1",
         .rect = {1440, 1320, 7200, 720},
         .font = forms::pt(12),
         .slot = slot<&backupform::Drive1>},
        {.kind = Kind::List,
         .name = "Dir1",
         .rect = {1440, 2160, 7200, 5880},
         .font = forms::pt(12),
         .slot = slot<&backupform::Dir1>},
        buttonRow("Command1", "Create a New Folder", {9120, 2160, 4800, 1080},
                  slot<&backupform::Command1>),
        parts::captionRow("Backup path ", {1440, 8280, 12480, 480}, forms::pt(12)),
        parts::boxRow("btext", {1440, 8760, 12480, 720}, slot<&backupform::btext>, 12),
        buttonRow("okbutt", "Save and Exit", {3600, 9840, 3840, 1080}, slot<&backupform::okbutt>,
                  14),
        buttonRow("canbutt", "Cancel", {7920, 9840, 3840, 1080}, slot<&backupform::canbutt>, 14),
    };
    return kControls;
}

void backupform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral(" KEL Backup setup"));
    // Must come first: the validator and the connections below use the controls this makes.
    forms::build(w, controls(), *this);
    // The box takes a typed path of 254 characters at most; the folder list may show longer.
    btext->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\s\\S]{0,%1}").arg(kLongestPath)), btext));

    // Index -1 means no drive is chosen, as formLoad sets when none fits.
    connect(Drive1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) Drive1_Change();
    });
    // Tied to the click and not to the current row, because refreshfolders sets the current row
    // itself and would otherwise set off another folder change.
    connect(Dir1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Dir1_Click(Dir1->row(item)); });
    // Also fires when Dir1_Change sets the text, so a folder whose path is too long brings the
    // warning too.
    connect(btext, &QLineEdit::textChanged, this, &backupform::btext_Change);
    connect(Command1, &QPushButton::clicked, this, &backupform::Command1_Click);
    connect(okbutt, &QPushButton::clicked, this, &backupform::okbutt_Click);
    connect(canbutt, &QPushButton::clicked, this, &backupform::canbutt_Click);
}

void backupform::formLoad() {
    // The lists open on the home folder, until a path chooses another.
    const QString home = QDir::homePath();
    // The first item added to an empty combo box becomes current and would run Drive1_Change
    // before a drive is chosen.
    Drive1->blockSignals(true);
    Drive1->addItems(drives());
    Drive1->blockSignals(false);
    folder_ = QString();
    // The drive goes first: its change puts folder_ at the drive's root, which choosefolder then
    // replaces. If the wanted drive is already current, no signal comes, and choosefolder alone
    // fills the list.
    if (!choosedrive(home)) Drive1->setCurrentIndex(-1);
    choosefolder(home);
}

bool backupform::choosedrive(const QString& path) {
    // Cleaned first, so that a path with ".." is matched by where it leads.
    const QString local = QDir::cleanPath(path);
    if (path.isEmpty() || !QDir::isAbsolutePath(local)) return false;
    // The longest root that holds the path wins: "/media/usb/a" lies within both "/" and
    // "/media/usb", and the second is chosen.
    int best = -1;
    for (int i = 0; i < Drive1->count(); ++i)
        if (within(local, Drive1->itemText(i)) &&
            (best < 0 || Drive1->itemText(i).size() > Drive1->itemText(best).size()))
            best = i;
    if (best < 0) return false;
    Drive1->setCurrentIndex(best);
    return true;
}

bool backupform::choosefolder(const QString& path) {
    const QFileInfo info(path);
    // A refusal leaves folder_, the list and the path box as they were.
    if (path.isEmpty() || !info.isDir() || !info.isReadable()) return false;
    folder_ = QDir::cleanPath(info.absoluteFilePath());
    Dir1_Change();
    return true;
}

void backupform::Drive1_Change() {
    const QString root = Drive1->currentText();
    const QFileInfo drive(root);
    if (!drive.isDir() || !drive.isReadable()) {
        deviceunavailable();
        return;
    }
    // Only the list follows the drive. The path box keeps its text until a folder is chosen.
    folder_ = QDir::cleanPath(root);
    refreshfolders();
}

void backupform::Dir1_Change() {
    refreshfolders();
    btext->setText(folder_);
}

void backupform::Dir1_Click(int row) {
    const QListWidgetItem* item = Dir1->item(row);
    if (!item) return;
    // Taken as a copy: choosefolder rebuilds the list, which deletes this item.
    const QString path = item->data(Qt::UserRole).toString();
    // A click on the folder already shown does nothing, so a path typed into the box is not
    // overwritten.
    if (path != folder_ && !choosefolder(path)) accesserror();
}

void backupform::refreshfolders() {
    Dir1->clear();
    if (folder_.isEmpty()) return;
    const auto add = [this](const QString& path, const QString& name, int level,
                            QStyle::StandardPixmap icon) {
        // Given Dir1 as parent, the item adds itself to the list, which owns it and deletes it on
        // clear.
        auto* item = new QListWidgetItem(Dir1->style()->standardIcon(icon),
                                         QString(level * kIndent, QLatin1Char(' ')) + name, Dir1);
        // The row's text is only an indented name, so the full path is kept beside it for
        // Dir1_Click.
        item->setData(Qt::UserRole, path);
        item->setSizeHint(QSize(0, forms::pixelsDown(kRowHigh)));
    };
    // The folders from the drive's root down to the one shown, then the folders in it.
    const QString root =
        Drive1->currentIndex() >= 0 ? QDir::cleanPath(Drive1->currentText()) : QString();
    QStringList chain;
    // Climbs from the folder shown, putting each parent in front. With the drive at "/media/usb",
    // the folder "/media/usb/a/b" gives "/media/usb", "/media/usb/a" and "/media/usb/a/b".
    for (QDir d(folder_);;) {
        chain.prepend(d.absolutePath());
        // cdUp moves d, so it comes last, after both tests for the top. isRoot ends the climb when
        // no drive is chosen or the folder lies outside it.
        if (d.absolutePath() == root || d.isRoot() || !d.cdUp()) break;
    }
    int level = 0;
    for (const QString& path : chain) {
        // A root such as "/" has no file name and shows its path instead.
        const QString name = QFileInfo(path).fileName();
        add(path, name.isEmpty() ? path : name, level++, QStyle::SP_DirOpenIcon);
    }
    // level now equals the length of the chain, so level - 1 is the row of the folder shown. The
    // folders added next take level itself, one step deeper.
    Dir1->setCurrentRow(level - 1);
    const QDir shown(folder_);
    for (const QString& name :
         shown.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        add(shown.filePath(name), name, level, QStyle::SP_DirIcon);
}

void backupform::btext_Change() {
    // The validator holds back typing, but not text set by the program, which is still caught
    // here.
    if (btext->text().size() > kLongestPath)
        dialogs::msgBox(QStringLiteral("Please try to use a shorter backup path, Tillora only "
                                       "allows 255 Characters in the backup Path"),
                        dialogs::Icon::Critical);
}

void backupform::Command1_Click() {
    const QString name = dialogs::inputBox(QStringLiteral("Enter the name of the new Directory"));
    // Trimmed only for this test; the folder is made with the name as entered.
    if (name.trimmed().isEmpty()) {
        dialogs::msgBox(QStringLiteral("To create a directory you must enter a name for the "
                                       "directory\rNo dirctroy was created"),
                        dialogs::Icon::Information);
        return;
    }
    // One new folder inside the one shown: a name may not reach anywhere else.
    if (folder_.isEmpty() || !paths::isSafePathPart(name) || !QDir(folder_).mkdir(name)) {
        // An existing folder of that name ends here too, since mkdir then returns false.
        accesserror();
        return;
    }
    // The new folder appears in the list but is not entered: folder_ and the path box stay as they
    // are.
    refreshfolders();
}

void backupform::okbutt_Click() {
    const QString refusal = backuppathrefusal(btext->text());
    // An empty refusal means the path is accepted. Otherwise the form stays open with the text
    // kept for correcting.
    if (!refusal.isEmpty()) {
        dialogs::msgBox(refusal, dialogs::Icon::Critical);
        return;
    }
    // Only the box on setupform is filled; nothing is stored here. The text is read before unload
    // closes this form.
    forms::loaded<setupform>().btext->setText(btext->text());
    unload();
}

void backupform::canbutt_Click() {
    unload();
}

}  // namespace tillora::preferences
