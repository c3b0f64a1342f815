#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/json_fields.h"

/// The settings of the run, by dotted key: the user's file laid over config/default_settings.json, which lists
/// every key. A key that is not set reads as false, 0 or empty.
namespace recess::Settings {

bool Flag(std::string_view key);
float Number(std::string_view key);
std::string Text(std::string_view key);
std::optional<int> Int(std::string_view key);
/// Whether anything is set inside a group such as "remote".
bool HasMembers(std::string_view group);

/// Reads settings and checks them against the shipped ones. A failure names the key, never its value.
Result<JsonFields> Parse(std::string_view json);
Result<JsonFields> Load(const std::filesystem::path& file);
/// Lays checked settings over the shipped ones for the rest of the run.
void Apply(const JsonFields& settings);

}
