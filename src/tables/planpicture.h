#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

namespace tillora::tables {

// The floor's picture behind the tables of the plan and of the designer, from the top left
// corner. A picture's pixels are the pixels of the screen at 1024 x 768 and scale with the
// screen, so each table stands on the same spot of the picture at every display size. It
// takes no touch of its own: the pointer over it is the pointer over the screen.
QLabel* makeFloor(QWidget* window);
// Shows `picture` on the floor, cut to the screen; a null picture clears it.
void setFloor(QLabel* floor, const QPixmap& picture);

// The picture file a stored path names (`setup.layoutimage`, as any workstation wrote it);
// null when it is missing or is no picture.
QPixmap floorPicture(const QString& stored);

}  // namespace tillora::tables
