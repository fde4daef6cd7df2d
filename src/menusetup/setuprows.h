#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <array>

#include "common/forms/build.h"
#include "menusetup/rules/departments.h"
#include "menusetup/tablerows.h"

// The rows of controls the departments and the items screens share: the three menu buttons in
// their colours over the department buttons, captions, boxes and lists.
namespace tillora::menusetup::parts {

// The menus' colours, A, B and C: the menu buttons' and the department area's while the menu
// is chosen.
inline constexpr std::array<forms::Colour, 3> kMenuColours = {
    forms::rgb(0, 255, 0), forms::rgb(255, 255, 0), forms::rgb(0, 255, 255)};
inline constexpr forms::Colour kWhite = forms::rgb(255, 255, 255);

// Paints the area of the department buttons in the colour of menu `menu` (0 to 2).
inline void showMenuColour(QWidget* area, int menu) {
    QPalette p = area->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(kMenuColours[std::size_t(menu)].rgb));
    area->setPalette(p);
    area->setAutoFillBackground(true);
}

// The menu buttons' captions until the menus' names are read.
inline constexpr const char* kMenuCaptions[3] = {"MENU A", "MENU B", "MENU C"};

// The three menu buttons, each on its menu's colour; the buttons' kind and flags.
constexpr forms::Control menuButtonsRow(forms::Kind kind, const char* name, const char* parent,
                                        forms::Fill fill, forms::Twips (*at)(int),
                                        unsigned flags = 0) {
    return {.kind = kind,
            .name = name,
            .font = forms::bold(10),
            .flags = flags,
            .parent = parent,
            .slot = fill,
            .count = 3,
            .at = at,
            .captionOf = [](int m) { return kMenuCaptions[m]; },
            .backOf = [](int m) { return kMenuColours[m]; }};
}

// The department buttons of a menu, white until their departments are shown on them.
constexpr forms::Control departmentButtonsRow(const char* caption, const char* parent,
                                              forms::Fill fill, forms::Twips (*at)(int),
                                              unsigned flags = 0) {
    return {.kind = forms::Kind::Button,
            .name = "catbutt",
            .caption = caption,
            .font = forms::bold(12),
            .flags = flags,
            .back = kWhite,
            .parent = parent,
            .slot = fill,
            .count = kDepartmentButtons,
            .at = at};
}

// A caption that wraps onto more lines where it needs them, in `font`; the member it fills, if
// any, and its alignment.
constexpr forms::Control textRow(const char* text, forms::Twips rect, const char* parent,
                                 forms::Font font, forms::Fill fill = nullptr, int align = 0) {
    forms::Control row = labelRow(text, rect, parent, font);
    row.slot = fill;
    row.align = align;
    return row;
}

// A text box in plain writing.
constexpr forms::Control boxRow(const char* name, forms::Twips rect, const char* parent,
                                forms::Fill fill, double points, unsigned flags = 0,
                                const char* text = "") {
    return controlRow(forms::Kind::Box, name, text, rect, parent, fill, forms::pt(points), flags);
}

// A drop-down list; the member types into it where it is editable.
constexpr forms::Control listRow(const char* name, forms::Twips rect, const char* parent,
                                 forms::Fill fill, double points,
                                 unsigned flags = forms::Editable) {
    return controlRow(forms::Kind::Combo, name, "", rect, parent, fill, forms::pt(points), flags);
}

// What the screen keeps out of sight: a box, or a control made and named but never placed.
constexpr forms::Control keptRow(const char* name, const char* parent, forms::Fill fill,
                                 forms::Kind kind = forms::Kind::Hidden, const char* text = "") {
    return {.kind = kind,
            .name = name,
            .caption = text,
            .flags = forms::Unplaced | forms::Hidden,
            .parent = parent,
            .slot = fill};
}

}  // namespace tillora::menusetup::parts
