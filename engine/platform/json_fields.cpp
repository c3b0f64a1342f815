/*
 * Flattens a JSON object into a map of dotted keys and answers typed look-ups from it. Parse
 * checks the text and has Flatten walk the nested objects; exceptions from the JSON library become
 * a Failure. The look-ups share Find, which compares the stored type, and Int builds on Number
 * because every number is kept as a double.
 */
#include "engine/platform/json_fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace recess {
namespace {

using nlohmann::json;

constexpr int kMaxDepth = 8;
// Every member repeats the key of its group, so a long one would multiply the size of the input.
constexpr std::size_t kMaxKeyLength = 256;

JsonFields::Value ValueOf(const json& value) {
    if (value.is_object()) return JsonFields::Group{};
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    return JsonFields::Other{};
}

// For {"ads": {"mode": "x"}} this stores "ads" as a Group and then "ads.mode" as text. On false
// the entries are left half filled, and Parse drops them.
bool Flatten(const json& object, const std::string& prefix, int depth, JsonFields::Entries& entries) {
    if (depth > kMaxDepth || prefix.size() > kMaxKeyLength) return false;
    for (const auto& [name, value] : object.items()) {
        entries[prefix + name] = ValueOf(value);
        if (value.is_object() && !Flatten(value, prefix + name + ".", depth + 1, entries)) return false;
    }
    return true;
}

template <class T>
std::optional<T> Find(const JsonFields::Entries& entries, std::string_view key) {
    const auto found = entries.find(key);
    if (found == entries.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
    return std::get<T>(found->second);
}

}

Result<JsonFields> JsonFields::Parse(std::string_view text) {
    try {
        const json document = json::parse(text);
        if (!document.is_object()) return Failure{"not a JSON object"};
        JsonFields fields;
        if (!Flatten(document, "", 1, fields.m_Entries)) return Failure{"nested too deeply"};
        return fields;
    } catch (const json::parse_error& error) {
        const auto breaks = std::ranges::count(text.substr(0, error.byte - 1), '\n');
        return Failure{fmt::format("not valid JSON at line {}", breaks + 1)};
    } catch (const json::out_of_range&) {
        return Failure{"a number is too large"};
    }
}

std::optional<bool> JsonFields::Flag(std::string_view key) const {
    return Find<bool>(m_Entries, key);
}

std::optional<int> JsonFields::Int(std::string_view key) const {
    const auto number = Number(key);
    // 2.0 passes and 2.5 does not. The range is tested before the cast, which would be undefined
    // for a value outside it; the lowest int is refused too, as its size exceeds the maximum.
    if (!number || *number != std::trunc(*number) || std::abs(*number) > std::numeric_limits<int>::max()) return {};
    return static_cast<int>(*number);
}

std::optional<double> JsonFields::Number(std::string_view key) const {
    return Find<double>(m_Entries, key);
}

std::optional<std::string> JsonFields::Text(std::string_view key) const {
    return Find<std::string>(m_Entries, key);
}

// Merging goes key by key, so members of a group that `other` does not mention keep their values.
void JsonFields::Overlay(const JsonFields& other) {
    for (const auto& [key, value] : other.m_Entries) m_Entries[key] = value;
}

}
