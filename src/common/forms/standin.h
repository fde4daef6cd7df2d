#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cstddef>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::forms {

// A screen of the system whose own work is not written yet: it can be loaded, shown and
// closed like the real one, and shows its name. `exbutt` ("EXIT") unloads it and returns to
// the screen that opened it; when that one is gone, to the home screen.
class StandinForm : public Form {
    Q_OBJECT
  public:
    explicit StandinForm(const QString& name);
    // The stand-in's controls: its name and EXIT.
    static Table controls();

    QPointer<QLabel> namelabel;
    QPointer<QPushButton> exbutt;

    virtual void exbutt_Click();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    // A control the stand-in carries for its callers, who set and read it; not on the screen.
    template <class W>
    W* carry(W* control, const char* name) {
        control->setParent(window());
        control->setObjectName(QString::fromLatin1(name));
        control->setVisible(false);
        return control;
    }

  private:
    QPointer<Form> opener_;
};

// A screen's name as a template argument, so that each stand-in is a type of its own.
template <std::size_t N>
struct ScreenName {
    char text[N]{};
    constexpr ScreenName(const char (&name)[N]) { std::copy_n(name, N, text); }
};

template <ScreenName Name>
class Standin : public StandinForm {
  public:
    Standin() : StandinForm(QString::fromLatin1(Name.text)) {}
};

}  // namespace tillora::forms
