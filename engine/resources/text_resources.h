#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Texts that games load by name: word lists made by the build, level files, and texts given at run time.
namespace recess::TextResources {

inline constexpr std::size_t kAllLines = std::numeric_limits<std::size_t>::max();

/// Where the build gathers them, each as its name followed by ".txt" or ".json".
const std::filesystem::path& Folder();

/// Serves `text` under `name`, before any file of that name, for the rest of the run.
void Provide(std::string name, std::string text);

/// The whole text, or none after an error line that names the resource.
std::optional<std::string> Load(std::string_view name);

/// Its lines, at most `mostLines` of them. A missing or empty resource gives an error line and no lines.
std::vector<std::string> LoadLines(std::string_view name, std::size_t mostLines = kAllLines);

}

namespace recess {

/// Splits at each line feed, carriage return, or carriage return and line feed. A text that ends with one has no
/// further empty line; empty lines within it are kept.
std::vector<std::string> SplitLines(std::string_view text, std::size_t mostLines = TextResources::kAllLines);

}
