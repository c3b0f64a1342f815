/*
 * Splits a command line into words and checks them against a form such as "X Y" or "NAME
 * [down|up]". `Read` walks the form and the line side by side: `TakeWord` cuts a name from one and
 * a word from the other, and `Expectation` judges the word by that name. The first mismatch ends
 * the reading with a message.
 */
#include "playtest/arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/format.h"

namespace recess {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr float kLargestCoordinate = 100'000;
constexpr float kMostSeconds = 100'000;
// Below 2^24, so a count passes through the float of `Number` unchanged.
constexpr int kMostFrames = 6'000'000;

void SkipBlanks(std::string_view& line) {
    // A line of blanks alone gives `npos`, which `min` cuts down to the whole length.
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
}

/// What an argument of that name has to be, if `word` is not that.
std::string Expectation(std::string_view name, std::string_view word) {
    const auto outside = [](auto value, auto low, auto high) { return !value || *value < low || *value > high; };
    if (name.starts_with('X') || name.starts_with('Y')) {
        return outside(ParseFloat(word), -kLargestCoordinate, kLargestCoordinate) ? "a screen coordinate" : "";
    }
    if (name == "SECONDS" || name == "JITTER") {
        return outside(ParseFloat(word), 0.f, kMostSeconds) ? fmt::format("0 to {} seconds", kMostSeconds) : "";
    }
    if (name == "N") return outside(ParseInt(word), 0, kMostFrames) ? fmt::format("a count up to {}", kMostFrames) : "";
    if (name.find('|') == std::string_view::npos) return {};
    // Bars around both sides make whole words match: "|down|" is in "|down|up|", but "|do|" is
    // not. A word with a bar of its own, like "down|up", would match too, so it is refused first.
    const bool listed = word.find('|') == std::string_view::npos &&
                        fmt::format("|{}|", name).find(fmt::format("|{}|", word)) != std::string::npos;
    return listed ? "" : std::string(name);
}

}

std::string_view TakeWord(std::string_view& line) {
    SkipBlanks(line);
    const std::string_view word = line.substr(0, line.find_first_of(kBlanks));
    line.remove_prefix(word.size());
    SkipBlanks(line);
    return word;
}

Result<Arguments> Arguments::Read(std::string_view form, std::string_view line) {
    Arguments arguments;
    while (!form.empty()) {
        std::string_view name = TakeWord(form);
        const bool optional = name.starts_with('[');
        if (optional) name = name.substr(1, name.size() - 2);

        // A final text keeps its blanks: "type good day" gives "good day". A final choice takes
        // one word, so that more words are reported below.
        const bool takesRest = form.empty() && name.find('|') == std::string_view::npos;
        const std::string_view word = takesRest ? std::exchange(line, {}) : TakeWord(line);
        if (word.empty() && !optional) return Failure{fmt::format("{} is missing", name)};
        const std::string expected = word.empty() ? "" : Expectation(name, word);
        if (!expected.empty()) return Failure{fmt::format("expected {}, not \"{}\"", expected, word)};
        // An optional argument left out is stored as an empty word, which keeps every index in
        // step with the form.
        arguments.m_Words.emplace_back(word);
    }
    if (!line.empty()) return Failure{fmt::format("unexpected \"{}\"", line)};
    return arguments;
}

float Arguments::Number(int index) const {
    return ParseFloat(Text(index)).value_or(0);
}

}
