#pragma once

#include <QPointer>
#include <QPushButton>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::maintenance {

// The maintenance tool's one window: repair and compact this workstation's local database,
// then start the main program again; or cancel and just start it again.
class Form1 : public forms::Form {
    Q_OBJECT
  public:
    Form1();
    // The window's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QPushButton> Command1;  // the maintenance procedure
    QPointer<QPushButton> Command2;  // Cancel

    void Command1_Click();
    void Command2_Click();

  protected:
    void createControls(QWidget* window) override;
};

// The files the tool works on, in the product folder.
QString localDatabaseFile();  // kel.db
QString compactedCopyFile();  // newkel.db

}  // namespace tillora::maintenance
