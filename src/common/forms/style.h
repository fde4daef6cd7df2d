#pragma once

class QApplication;
class QStyle;

namespace tillora::forms {

// The one look of every screen: scroll bars, tick boxes and drop-down rows a finger can work,
// sized for the display. Colours and fonts stay each control's own.
void applyStyle(QApplication& app);

// `base` (owned by the style returned) drawing every control with one palette for each look:
// the palette a control is given anew each time it is recoloured is swapped, while it is drawn,
// for the first one of the same colours, so that what `base` keeps of its drawings under a
// palette's key is found again instead of kept once more for every recolouring.
QStyle* steadyPalettes(QStyle* base);

}  // namespace tillora::forms
