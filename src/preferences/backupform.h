#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::preferences {

// The backup folder screen: the folder that receives the end-of-shift copy of the local
// database, chosen from the drives (the mounted volumes of this machine) and their folders,
// created under the folder shown, or typed; "Save and Exit" hands it back to the preferences
// screen, whose own "Save and Exit" stores it.
class backupform : public forms::Form {
    Q_OBJECT
  public:
    backupform();

    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QComboBox> Drive1;      // the drives
    QPointer<QListWidget> Dir1;      // the folder shown, the folders above it and those in it
    QPointer<QLineEdit> btext;       // the backup path
    QPointer<QPushButton> Command1;  // "Create a New Folder"
    QPointer<QPushButton> okbutt;    // "Save and Exit"
    QPointer<QPushButton> canbutt;   // "Cancel"

    // The drive holding a path becomes the drive shown; false when no drive holds it.
    bool choosedrive(const QString& path);
    // The folder list opens the folder; false when it is no folder that can be read.
    bool choosefolder(const QString& path);
    // The folder the folder list shows.
    QString folder() const { return folder_; }

    void Drive1_Change();
    void Dir1_Change();
    void Dir1_Click(int row);
    void btext_Change();
    void Command1_Click();
    void okbutt_Click();
    void canbutt_Click();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;

  private:
    void refreshfolders();
    QString folder_;
};

// The drives of this machine: the root folders of its mounted volumes, in order.
QStringList drives();

}  // namespace tillora::preferences
