#pragma once

class QApplication;

namespace tillora::forms {

// The one look of every screen: scroll bars, tick boxes and drop-down rows a finger can work,
// sized for the display. Colours and fonts stay each control's own.
void applyStyle(QApplication& app);

}  // namespace tillora::forms
