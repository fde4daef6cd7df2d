/*
 * Loads, places and cuts the picture behind the table plan. One picture pixel covers `kPixel`
 * twips of the design, so the design size divided by `kPixel` is the largest picture that fits.
 */
#include "tables/planpicture.h"

#include <algorithm>

#include "common/forms/canvas.h"
#include "common/paths/paths.h"

namespace tillora::tables {

namespace {
constexpr int kPixel = forms::kTwipsPerPixel;  // twips of a picture's pixel
}  // namespace

void layFloor(QLabel* floor) {
    const QSize design = forms::canvasDesign(floor->window());
    forms::placeExact(floor, {0, 0, design.width(), design.height()});
    floor->setScaledContents(true);
    floor->lower();
}

void setFloor(QLabel* floor, const QPixmap& picture) {
    const QSize design = forms::canvasDesign(floor->window());
    // A picture smaller than the screen keeps its own size; a null one stays null and hides the
    // label at the end.
    const QPixmap shown = picture.copy(0, 0, std::min(picture.width(), design.width() / kPixel),
                                       std::min(picture.height(), design.height() / kPixel));
    floor->setPixmap(shown);
    forms::placeExact(floor, {0, 0, shown.width() * kPixel, shown.height() * kPixel});
    floor->setVisible(!shown.isNull());
}

QPixmap floorPicture(const QString& stored) {
    if (stored.isEmpty()) return {};
    return QPixmap(paths::toLocal(stored));
}

}  // namespace tillora::tables
