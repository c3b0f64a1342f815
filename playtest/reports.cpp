/*
 * Builds the JSON answers about the running game: its overall state, the poses of named objects,
 * and the spread of a set of samples. Small ToJson overloads turn single values into JSON, and
 * ListOf picks the right one by item type, so a new kind of item needs only its own overload. The
 * reports read the game's current state when called and keep nothing between calls.
 */
#include "playtest/reports.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/component.h"
#include "engine/math/format.h"
#include "engine/storage/saved_data.h"
#include "playtest/inspection.h"

namespace recess {
namespace {

constexpr std::array kLevelNames{"info", "warning", "error"};

/// By way of its shortest text, so that 0.1 does not read 0.10000000149.
Json ToJson(float value) {
    // A number whose text does not parse back is reported as a string instead.
    const auto number = ParseDouble(fmt::to_string(value));
    return number ? Json(*number) : Json(ToText(value));
}

Json ToJson(Vector3 vector) {
    return Json::array({ToJson(vector.x), ToJson(vector.y), ToJson(vector.z)});
}

Json ToJson(const PrefValue& value) {
    // Floats are taken out first, because the general visit below would widen them to double and
    // show the extra digits.
    if (const auto* number = std::get_if<float>(&value)) return ToJson(*number);
    return std::visit([](const auto& held) { return Json(held); }, value);
}

Json ToJson(const ReachableButton& button) {
    return {{"name", button.Name}, {"x", ToJson(button.Position.x)}, {"y", ToJson(button.Position.y)}};
}

Json ToJson(const ShownText& text) {
    const Rect& box = text.Box;
    return {{"text", text.Text},
            {"name", text.Name},
            {"box", Json::array({ToJson(box.Min.x), ToJson(box.Min.y), ToJson(box.Max.x), ToJson(box.Max.y)})}};
}

Json ToJson(const LogLine& line) {
    // The level's number is the index into the names, so their order must match the enum; at()
    // throws for a level that has no name.
    return {{"level", kLevelNames.at(static_cast<int>(line.Level))}, {"text", line.Text}};
}

Json ToJson(const ServiceEvent& event) {
    Json report{{"service", event.Service}, {"kind", event.Kind}, {"name", event.Name}};
    // An event whose value is neither a number nor a text gets no value entry, and an empty values
    // collection is left out as well.
    if (const auto* number = std::get_if<double>(&event.Value)) report["value"] = *number;
    if (const auto* text = std::get_if<std::string>(&event.Value)) report["value"] = *text;
    if (!event.Values.empty()) report["values"] = event.Values;
    return report;
}

template <class Items>
Json ListOf(const Items& items) {
    // Starting from an explicit array makes an empty collection read [] and not null.
    Json list = Json::array();
    for (const auto& item : items) list.push_back(ToJson(item));
    return list;
}

Json StoredKeys() {
    Json keys = Json::object();
    for (const auto& [key, value] : SavedData::Current().Store().Values()) keys[key] = ToJson(value);
    return keys;
}

int CountObjects() {
    int count = 0;
    ForEachObject(Search::IncludeInactive, [&](Object&) { ++count; });
    return count;
}

}

Json ReportState() {
    // Objects are counted with the inactive ones, and the hash is written as text, padded with
    // zeros to sixteen hex digits.
    return {{"frame", Time::Frame()},
            {"time_scale", ToJson(Time::Scale())},
            {"objects", CountObjects()},
            {"hash", fmt::format("{:016x}", StateHash())},
            {"panels", ShownPanels()},
            {"texts", VisibleTexts()},
            {"text_boxes", ListOf(ShownTexts())},
            {"buttons", ListOf(ReachableButtons())},
            {"prefs", StoredKeys()},
            {"log", ListOf(Journal::Lines())},
            {"faults", Journal::Faults()},
            {"events", ListOf(Journal::Events())}};
}

Json ReportObjects(std::string_view name) {
    Json objects = Json::array();
    ForEachObject(Search::IncludeInactive, [&](const Object& object) {
        // Names must match exactly. Objects that share a name each get an entry, and a name nobody
        // has gives an empty array.
        if (object.Name() != name) return;
        objects.push_back({{"position", ToJson(object.Position())},
                           {"euler", ToJson(object.Euler())},
                           {"scale", ToJson(object.Scale())},
                           {"active", object.IsActive()}});
    });
    return objects;
}

Json ReportSpread(std::vector<double> samples) {
    std::ranges::sort(samples);
    const auto at = [&](std::size_t percent) {
        // The index is rounded down and no values are blended. Ten samples give index 9 * 50 / 100
        // = 4 for p50, 9 * 99 / 100 = 8 for p99 and 9 for the maximum. The empty check comes first
        // because size() - 1 would wrap around at zero.
        return samples.empty() ? 0 : samples[(samples.size() - 1) * percent / 100];
    };
    return {{"p50", at(50)}, {"p99", at(99)}, {"max", at(100)}};
}

}
