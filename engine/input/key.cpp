/*
 * Turns the written name of a key into a Key. Single letters and digits are computed from the
 * order of the enum; longer names are looked up in a table.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <utility>

namespace recess {
namespace {

// Entries must be lower case, because the search lowers only the name it is given.
constexpr std::pair<std::string_view, Key> kNames[] = {
    {"escape", Key::Escape},
    {"space", Key::Space},
    {"enter", Key::Enter},
    {"return", Key::Enter},
    {"backspace", Key::Backspace},
    {"tab", Key::Tab},
    {"left", Key::Left},
    {"right", Key::Right},
    {"up", Key::Up},
    {"down", Key::Down},
    {"f1", Key::F1},
    {"left ctrl", Key::LeftControl},
    {"ctrl", Key::LeftControl},
};

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

Key After(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

}

std::optional<Key> KeyNamed(std::string_view name) {
    if (name.size() == 1) {
        const char c = Lower(name[0]);
        // Needs A to Z, and likewise the digits, to stay consecutive in the enum: 'c' is two steps
        // after A.
        if (c >= 'a' && c <= 'z') return After(Key::A, c - 'a');
        if (c >= '0' && c <= '9') return After(Key::Digit0, c - '0');
    }
    for (const auto& [known, key] : kNames) {
        if (std::ranges::equal(name, known, {}, Lower)) return key;
    }
    return std::nullopt;
}

}
