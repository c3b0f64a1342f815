/*
 * Answers lookups by dotted key from one set of fields, which starts as a copy of the shipped
 * defaults. Parse turns JSON into fields and refuses the first one that Complaint objects to,
 * judging its type by the shipped value of the same key; Load does this for a file and puts the
 * path before a parsing error. Neither changes the current settings: that takes Apply, which
 * checks nothing itself.
 */
#include "engine/platform/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/run_scoped.h"
#include "engine/platform/ad_mode.h"
#include "engine/platform/links.h"
#include "engine/storage/files.h"

namespace recess::Settings {
namespace {

constexpr std::string_view kShippedText =
#include "default_settings.inc"
    ;
/// Anything shorter would round to 0 ms, which to a web request means no limit at all.
constexpr double kShortestSeconds = 0.01;
constexpr double kLongestSeconds = 600;
/// What each alternative of a `JsonFields::Value` is called.
constexpr std::array kTypeNames{"nothing", "an object", "true or false", "a number", "a text"};

const JsonFields& Shipped() {
    static const JsonFields shipped = *JsonFields::Parse(kShippedText);
    return shipped;
}

JsonFields& Current() {
    static RunScoped<JsonFields> current(Shipped());
    return *current;
}

/// A value of the type that `key` must have. Two groups take keys of the user's choosing.
std::optional<JsonFields::Value> ModelFor(const std::string& key) {
    // Only the type of a model matters, so 0.0 stands for any number; Complaint narrows these
    // values to whole numbers later.
    if (key.starts_with("remote.")) return 0.0;
    if (key.starts_with("links.games.")) return std::string();
    const auto found = Shipped().All().find(key);
    if (found == Shipped().All().end()) return std::nullopt;
    return found->second;
}

/// What is wrong with one setting, or nothing.
std::string Complaint(const JsonFields& settings, const std::string& key, const JsonFields::Value& value) {
    const auto model = ModelFor(key);
    if (!model) return "is not a setting";
    // The variant's index is its type, and kTypeNames follows the same order: a text where the
    // shipped value is a number gives "must be a number".
    if (model->index() != value.index()) return fmt::format("must be {}", kTypeNames.at(model->index()));

    // The type is known to be right by now, so each fallback only fills in for a kind that this
    // value is not.
    const std::string text = settings.Text(key).value_or("");
    const double number = settings.Number(key).value_or(0);
    if (key == "ads.mode" && !ParseAdMode(text)) return fmt::format("must be one of {}", fmt::join(kAdModeNames, ", "));
    if (key.starts_with("links.") && !text.empty() && !IsWebAddress(text)) return "must be an http or https address";
    if (key.starts_with("remote.") && !settings.Int(key)) return "must be a whole number";
    // Remote keys are free to end this way with any whole number: "web.timeout_seconds" at 0.005
    // is refused, but "remote.bonus_seconds" at 0 passes.
    if (key.ends_with("_seconds") && !key.starts_with("remote.") &&
        (number < kShortestSeconds || number > kLongestSeconds)) {
        return fmt::format("must be from {} to {}", kShortestSeconds, kLongestSeconds);
    }
    return {};
}

}

bool Flag(std::string_view key) {
    return Current().Flag(key).value_or(false);
}

float Number(std::string_view key) {
    return static_cast<float>(Current().Number(key).value_or(0));
}

std::string Text(std::string_view key) {
    return Current().Text(key).value_or("");
}

std::optional<int> Int(std::string_view key) {
    return Current().Int(key);
}

bool HasMembers(std::string_view group) {
    // The dot keeps "remote" from matching a key such as "remotely.limit".
    const std::string prefix = fmt::format("{}.", group);
    return std::ranges::any_of(Current().All(), [&](const auto& entry) { return entry.first.starts_with(prefix); });
}

Result<JsonFields> Parse(std::string_view json) {
    auto settings = JsonFields::Parse(json);
    if (!settings) return settings;
    for (const auto& [key, value] : settings->All()) {
        const std::string complaint = Complaint(*settings, key, value);
        if (!complaint.empty()) return Failure{fmt::format("{:?} {}", key, complaint)};
    }
    return settings;
}

Result<JsonFields> Load(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    if (!text) return Failure{text.Error()};
    auto settings = Parse(*text);
    if (!settings) return Failure{fmt::format("{}: {}", file.string(), settings.Error())};
    return settings;
}

void Apply(const JsonFields& settings) {
    Current().Overlay(settings);
}

}
