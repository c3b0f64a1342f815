/*
 * Finds a text by name, first among those provided at run time and then as a file in the build's
 * folder. Load logs each failure itself, so its callers need only pass the absence on. LoadLines
 * adds the splitting into lines.
 */
#include "engine/resources/text_resources.h"

#include <map>

#include "engine/core/journal.h"
#include "engine/core/run_scoped.h"
#include "engine/storage/files.h"

namespace recess {
namespace {

/// The largest word list is a few megabytes; this leaves room and still refuses a stray huge file.
constexpr std::size_t kSizeLimit = std::size_t{64} << 20;

// The transparent comparison lets a string_view be looked up without making a string.
RunScoped<std::map<std::string, std::string, std::less<>>> g_Provided;

std::optional<std::filesystem::path> FileOf(std::string_view name) {
    // A ".txt" file wins over a ".json" one of the same name. The extension is appended, so
    // "level.1" becomes "level.1.txt".
    for (const char* extension : {".txt", ".json"}) {
        std::filesystem::path file = TextResources::Folder() / (std::string(name) + extension);
        if (Files::Exists(file)) return file;
    }
    return std::nullopt;
}

}

std::vector<std::string> SplitLines(std::string_view text, std::size_t mostLines) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size() && lines.size() < mostLines) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // Skips the second half of a pair: in "a\r\nb" the break is at 1, so start moves from 2 to
        // 3 and no empty line appears between a and b.
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++start;
    }
    return lines;
}

namespace TextResources {

const std::filesystem::path& Folder() {
    // The included text is the initialiser, so it must be an expression without its own semicolon.
    static const std::filesystem::path folder =
#include "resource_folder.inc"
        ;
    return folder;
}

// A second text under the same name replaces the first.
void Provide(std::string name, std::string text) {
    (*g_Provided)[std::move(name)] = std::move(text);
}

std::optional<std::string> Load(std::string_view name) {
    // A provided text counts even when it is empty, and hides any file of that name.
    if (const auto provided = g_Provided->find(name); provided != g_Provided->end()) return provided->second;
    const auto file = FileOf(name);
    if (!file) {
        Log::Error("The text resource \"" + std::string(name) + "\" is missing from " + Folder().string() +
                   ", so it reads as empty.");
        return std::nullopt;
    }
    auto text = Files::Read(*file, kSizeLimit);
    if (!text) {
        Log::Error("The text resource \"" + std::string(name) + "\" could not be read (" + text.Error() +
                   "), so it reads as empty.");
        return std::nullopt;
    }
    return *text;
}

std::vector<std::string> LoadLines(std::string_view name, std::size_t mostLines) {
    const auto text = Load(name);
    if (!text) return {};
    auto lines = SplitLines(*text, mostLines);
    if (lines.empty()) Log::Error("The text resource \"" + std::string(name) + "\" is empty.");
    return lines;
}

}
}
