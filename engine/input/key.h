#pragma once

#include <optional>
#include <string_view>

namespace recess {

// clang-format off
enum class Key {
    Escape, Space, Enter, Backspace, Tab, Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, LeftControl,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::LeftControl) + 1;

/// Reads "Escape", "Left", "Return", "L", "7" and so on, in either case.
std::optional<Key> KeyNamed(std::string_view name);

}
