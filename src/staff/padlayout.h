#pragma once

#include <QSize>

#include "common/forms/build.h"

// The clock pads' layout, alike for clocking in and out: a pad centred over the start screen,
// its keypad three keys across in four rows (1 2 3 / 4 5 6 / 7 8 9 / 0 Clear Cancel) with the
// pincode under them and the wide OK under that; the manager panel's heading across the top,
// its members filling the middle and the time along the foot.
namespace tillora::staff::pad {

constexpr QSize kSize{6000, 9240};

constexpr int kKeyWidth = 1140;
constexpr int kKeyHeight = 900;
constexpr int kGap = 90;
constexpr int kPadWidth = 3 * kKeyWidth + 4 * kGap;
constexpr int kKeysWidth = 3 * kKeyWidth + 2 * kGap;
constexpr int kPincodeTop = kGap + 4 * (kKeyHeight + kGap);
constexpr int kOkTop = kPincodeTop + 600 + kGap;

// The keypad's frame, the pincode box and OK in it.
constexpr forms::Twips kFrame{(kSize.width() - kPadWidth) / 2, 840, kPadWidth, kOkTop + 780 + kGap};
constexpr forms::Twips kPincode{kGap, kPincodeTop, kKeysWidth, 600};
constexpr forms::Twips kOk{kGap, kOkTop, kKeysWidth, 780};

constexpr forms::Twips keyPlace(int position) {
    return {kGap + (kKeyWidth + kGap) * (position % 3), kGap + (kKeyHeight + kGap) * (position / 3),
            kKeyWidth, kKeyHeight};
}
inline constexpr const char* kKeys[10] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};

// The manager panel.
constexpr forms::Twips kHead{240, 120, 5520, 960};
constexpr forms::Twips kMembers{240, 1200, 5520, 5280};
constexpr int kTimeTop = 6720;
constexpr int kStep = 720;
constexpr forms::Twips kTimeLabel{240, kTimeTop, 1500, 1500};
constexpr forms::Twips kColon{3660, kTimeTop + 300, 240, 900};
constexpr int kHourLeft = 1860;
constexpr int kMinuteLeft = 3960;
constexpr int kHourSteps = 2880;
constexpr int kMinuteSteps = 4980;
// The pad's Cancel, bottom right.
constexpr forms::Twips kCancel{4200, 8340, 1560, 780};

constexpr forms::Twips upAt(int left) {
    return {left, kTimeTop, kStep, kStep};
}
constexpr forms::Twips downAt(int left) {
    return {left, kTimeTop + kStep + 60, kStep, kStep};
}

// A box of the time, and a button that steps it; shown with the manager panel.
constexpr forms::Control timeBox(const char* name, int left, forms::Fill slot) {
    return {.kind = forms::Kind::Box,
            .name = name,
            .rect = {left, kTimeTop + 300, 960, 900},
            .font = forms::bold(18),
            .flags = forms::Hidden,
            .align = Qt::AlignCenter,
            .slot = slot};
}
constexpr forms::Control timeStep(const char* name, forms::Twips rect, const char* caption,
                                  forms::Fill slot) {
    return {.kind = forms::Kind::Button,
            .name = name,
            .rect = rect,
            .caption = caption,
            .font = forms::bold(16),
            .flags = forms::Hidden,
            .slot = slot};
}

// The rows both pads build alike, each filling the member `slot` names.
constexpr forms::Control outlineRow(forms::Fill slot) {
    // The line around the pad, beneath all the rest: the pad stands in the start screen's grey
    // over its buttons, and ends here.
    return {.kind = forms::Kind::Frame,
            .rect = {0, 0, kSize.width(), kSize.height()},
            .flags = forms::Exact | forms::Boxed,
            .fore = forms::rgb(0, 0, 0),
            .slot = slot};
}
constexpr forms::Control headingRow(const char* caption, forms::Fill slot) {
    return {.kind = forms::Kind::Label,
            .name = "Label5",
            .rect = {240, 120, 5520, 600},
            .caption = caption,
            .font = forms::bold(18),
            .align = Qt::AlignCenter,
            .slot = slot};
}
constexpr forms::Control keypadRow(forms::Fill slot) {
    return {.kind = forms::Kind::Frame, .name = "Frame1", .rect = kFrame, .slot = slot};
}
// The ten digit keys, as one array.
constexpr forms::Control digitsRow(forms::Fill slot) {
    return {.kind = forms::Kind::Button,
            .name = "pibutt",
            .font = forms::bold(16),
            .parent = "Frame1",
            .slot = slot,
            .count = 10,
            .at = keyPlace,
            .captionOf = [](int i) { return kKeys[i]; }};
}
// "Clear" (10) or "Cancel" (11), named as the array's control of that index.
constexpr forms::Control keyRow(const char* name, int index, const char* caption,
                                forms::Fill slot) {
    return {.kind = forms::Kind::Button,
            .name = name,
            .rect = keyPlace(index),
            .caption = caption,
            .font = forms::bold(12),
            .parent = "Frame1",
            .slot = slot};
}
constexpr forms::Control pincodeRow(const char* name, forms::Fill slot) {
    return {.kind = forms::Kind::Box,
            .name = name,
            .rect = kPincode,
            .font = forms::bold(16),
            .align = Qt::AlignCenter,
            .parent = "Frame1",
            .slot = slot};
}
// A wide green OK.
constexpr forms::Control okRow(const char* name, forms::Twips rect, const char* parent,
                               forms::Fill slot) {
    return {.kind = forms::Kind::Button,
            .name = name,
            .rect = rect,
            .caption = "OK",
            .font = forms::bold(14),
            .flags = forms::Face | forms::AutoFill,
            .back = forms::rgb(0, 255, 0),
            .parent = parent,
            .slot = slot};
}
// The manager panel: the heading in white on red across the top, the members filling the
// middle, the caption of the time along the foot.
constexpr forms::Control headRow(const char* caption, forms::Fill slot) {
    return {.kind = forms::Kind::Notes,
            .name = "head",
            .rect = kHead,
            .caption = caption,
            .font = forms::bold(10),
            .flags = forms::ReadOnly | forms::Hidden,
            .back = forms::rgb(255, 0, 0),
            .fore = forms::rgb(255, 255, 255),
            .slot = slot};
}
constexpr forms::Control membersRow(forms::Fill slot) {
    return {.kind = forms::Kind::List,
            .name = "stafflist",
            .rect = kMembers,
            .font = forms::bold(14),
            .flags = forms::Hidden,
            .slot = slot};
}
constexpr forms::Control timeLabelRow(const char* caption, unsigned flags, forms::Fill slot) {
    return {.kind = forms::Kind::Label,
            .name = "timel",
            .rect = kTimeLabel,
            .caption = caption,
            .font = forms::bold(12),
            .flags = forms::Wrap | flags,
            .align = Qt::AlignHCenter | Qt::AlignBottom,
            .slot = slot};
}
constexpr forms::Control colonRow(forms::Fill slot) {
    return {.kind = forms::Kind::Label,
            .name = "Label6",
            .rect = kColon,
            .caption = ":",
            .font = forms::bold(18),
            .flags = forms::Hidden,
            .align = Qt::AlignCenter,
            .slot = slot};
}
constexpr forms::Control cancelRow(const char* caption, forms::Fill slot) {
    return {.kind = forms::Kind::Button,
            .name = "Command1",
            .rect = kCancel,
            .caption = caption,
            .font = forms::bold(12),
            .slot = slot};
}

}  // namespace tillora::staff::pad
