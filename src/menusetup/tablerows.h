#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "common/forms/build.h"

// What the set-up screens' tables of controls share: rows a screen repeats with the index in
// the control's name, written once and made for each index, and tables joined from parts.
namespace tillora::menusetup::parts {

// A string literal as a template argument.
template <std::size_t N>
struct Literal {
    char text[N]{};
    constexpr Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

namespace detail {

constexpr std::size_t digitsOf(int number) {
    std::size_t digits = 1;
    for (; number >= 10; number /= 10) ++digits;
    return digits;
}

template <Literal prefix, int number>
constexpr auto numberedText() {
    static_assert(number >= 0);
    constexpr std::size_t length = sizeof(prefix.text) - 1;
    constexpr std::size_t digits = digitsOf(number);
    std::array<char, length + digits + 1> out{};
    for (std::size_t i = 0; i < length; ++i) out[i] = prefix.text[i];
    int n = number;
    for (std::size_t i = 0; i < digits; ++i, n /= 10)
        out[length + digits - 1 - i] = char('0' + n % 10);
    return out;
}

template <Literal prefix, int number>
inline constexpr auto kNumbered = numberedText<prefix, number>();

}  // namespace detail

// `prefix` followed by `number`: the name of one control of a repeated row ("slot_3"), or its
// caption ("Select Tax 2").
template <Literal prefix, int number>
inline constexpr const char* numbered = detail::kNumbered<prefix, number>.data();

// A caption on the canvas, wrapping onto more lines where it needs them.
constexpr forms::Control labelRow(const char* text, forms::Twips rect, const char* parent,
                                  forms::Font font = forms::pt(10)) {
    return {.kind = forms::Kind::Label,
            .rect = rect,
            .caption = text,
            .font = font,
            .flags = forms::Wrap,
            .parent = parent};
}

// A control of a kind, named, at its place in its parent; its caption and font.
constexpr forms::Control controlRow(forms::Kind kind, const char* name, const char* text,
                                    forms::Twips rect, const char* parent, forms::Fill fill,
                                    forms::Font font, unsigned flags = 0) {
    return {.kind = kind,
            .name = name,
            .rect = rect,
            .caption = text,
            .font = font,
            .flags = flags,
            .parent = parent,
            .slot = fill};
}

// A touch button, its caption in bold.
constexpr forms::Control buttonRow(const char* name, const char* text, forms::Twips rect,
                                   const char* parent, forms::Fill fill, double points = 10,
                                   unsigned flags = 0) {
    return controlRow(forms::Kind::Button, name, text, rect, parent, fill, forms::bold(points),
                      flags);
}

// The rows of `parts` one after the other, in their order.
template <std::size_t... N>
constexpr std::array<forms::Control, (N + ...)> join(
    const std::array<forms::Control, N>&... parts) {
    std::array<forms::Control, (N + ...)> out{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), out.begin() + at), at += N), ...);
    return out;
}

// The rows `rows.template operator()<i>()` gives for i = 0 .. Count - 1, one index after the
// other: the controls a screen makes index by index keep the order they are made in.
template <int Count, class Rows>
constexpr auto repeated(Rows rows) {
    return [&]<int... I>(std::integer_sequence<int, I...>) {
        return join(rows.template operator()<I>()...);
    }
    (std::make_integer_sequence<int, Count>{});
}

}  // namespace tillora::menusetup::parts
