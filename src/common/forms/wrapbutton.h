#pragma once

#include <QFont>
#include <QPushButton>
#include <QRect>
#include <QString>

namespace tillora::forms {

// A touch button whose caption wraps onto as many lines as its size needs, as the system's
// buttons with long captions always did. text() stays the caption.
class WrapButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

    // The font the caption is written in: the button's own, or smaller where the caption does
    // not fit its lines at that size. Measured again only once the caption, the button's size
    // or its font has changed.
    QFont captionFont() const;
    // How it is laid on its lines: by words, or anywhere once no word-wrapped size fits.
    int captionFlags() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect captionArea() const;  // inside the button's edges, beside its icon
    void measure() const;       // the caption's font and flags for its size, when they changed

    // What the caption font was measured for, and the font found.
    mutable QString measuredCaption_;
    mutable QRect measuredArea_;
    mutable QFont measuredFont_;
    mutable QFont captionFont_;
    mutable int captionFlags_ = 0;
    mutable bool measured_ = false;
};

}  // namespace tillora::forms
