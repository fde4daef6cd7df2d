#pragma once

#include <QPushButton>

namespace tillora::forms {

// A touch button whose caption wraps onto as many lines as its size needs, as the system's
// buttons with long captions always did. text() stays the caption.
class WrapButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tillora::forms
