#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

#include "common/forms/build.h"

namespace tillora::tables {

// The floor's picture behind the tables of the plan and of the designer, from the top left
// corner. A picture's pixels are the pixels of the screen at 1024 x 768 and scale with the
// screen, so each table stands on the same spot of the picture at every display size. It
// takes no touch of its own: the pointer over it is the pointer over the screen. Its row comes
// first in the screen's table, so that it lies under every other control; it stays hidden
// until it has a picture, and the picture places it.
constexpr forms::Control floorRow(forms::Fill slot) {
    return {.kind = forms::Kind::Label,
            .name = "floor",
            .flags = forms::Hidden | forms::PassThrough | forms::Unplaced,
            .slot = slot};
}
// Lays the floor its row made over the whole design surface, the picture scaled to it.
void layFloor(QLabel* floor);
// Shows `picture` on the floor, cut to the screen; a null picture clears it.
void setFloor(QLabel* floor, const QPixmap& picture);

// The picture file a stored path names (`setup.layoutimage`, as any workstation wrote it);
// null when it is missing or is no picture.
QPixmap floorPicture(const QString& stored);

}  // namespace tillora::tables
