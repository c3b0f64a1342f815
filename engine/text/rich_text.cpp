/*
 * Turns UTF-8 text into characters that each carry their own size, tint and boldness.
 * ParseRichText walks the text once: a recognised tag changes the state in OpenTags, and anything
 * else is decoded as one character and given the style open at that place. Bad input is never an
 * error: broken bytes become replacement characters, and unknown or malformed tags stay visible as
 * text.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>

#include "engine/math/format.h"

namespace recess {
namespace {

constexpr char32_t kReplacement = 0xfffd;
// Counts both brackets. It also bounds the search, so a text full of "<" is not scanned to its end
// for each one.
constexpr std::size_t kLongestTag = 24;
constexpr float kLargestSize = 10'000;

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    // The smallest code that needs each number of following bytes. Anything lower is an overlong
    // form and is refused, such as C0 AF for "/".
    constexpr char32_t kSmallestByFollowers[] = {0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t followers = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    // Each refusal uses up the first byte only, so E2 82 41 gives two replacements and then a
    // whole "A".
    if (lead < 0xc0 || lead >= 0xf8 || text.size() < followers) return kReplacement;
    // Keeps the payload bits of the first byte. E2 82 AC starts as 2, then becomes 0x82 and at
    // last 0x20AC, the euro sign.
    char32_t code = lead & (0x3fu >> followers);
    for (const char byte : text.substr(0, followers)) {
        if ((byte & 0xc0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3f);
    }
    const bool isSurrogate = code >= 0xd800 && code < 0xe000;
    if (code < kSmallestByFollowers[followers] || code > 0x10ffff || isSurrogate) return kReplacement;
    text.remove_prefix(followers);
    return code;
}

std::optional<Color> ParseColor(std::string_view text) {
    constexpr std::pair<std::string_view, std::uint32_t> kNamed[] = {
        {"white", 0xffffff},  {"black", 0x000000},  {"red", 0xff0000},    {"green", 0x00ff00}, {"blue", 0x0000ff},
        {"yellow", 0xffff00}, {"orange", 0xff8000}, {"purple", 0xa020f0}, {"grey", 0x808080}};
    for (const auto& [name, rgb] : kNamed) {
        if (text == name) return Color::Hex(rgb);
    }
    // Either #rrggbb or #rrggbbaa: "#ff000080" is red with an alpha of 128 / 255, about 0.5.
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means that something was not a hex digit.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    return hasAlpha ? Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255) : Color::Hex(value);
}

std::optional<float> ParseSize(std::string_view text, float baseSize) {
    const bool isShare = text.ends_with('%');
    if (isShare) text.remove_suffix(1);
    const std::optional<float> number = ParseFloat(text);
    if (!number || *number < 0) return std::nullopt;
    return std::min(isShare ? baseSize * *number / 100 : *number, kLargestSize);
}

/// The tags that are open at a place in the text.
class OpenTags {
public:
    // The first entry is the base size and is never popped, so front and back always have
    // something to give.
    explicit OpenTags(float size) : m_Sizes{size} {}

    /// False when `tag`, the text between the angle brackets, is none of ours.
    bool Apply(std::string_view tag) {
        constexpr std::string_view kSize = "size=", kColor = "color=";
        // Shares are of the base size, not of the enclosing tag: with a base of 20, 50% inside
        // 200% is 10.
        if (tag.starts_with(kSize)) return Open(m_Sizes, ParseSize(tag.substr(kSize.size()), m_Sizes.front()));
        if (tag.starts_with(kColor)) return Open(m_Tints, ParseColor(tag.substr(kColor.size())));
        if (tag == "/size") return Close(m_Sizes);
        if (tag == "/color") return Close(m_Tints);
        // Bold is a plain switch and does not nest: one closing tag ends it however many were
        // opened.
        if (tag != "b" && tag != "/b") return false;
        m_Bold = tag == "b";
        return true;
    }

    StyledCharacter Style(char32_t code) const { return {code, m_Sizes.back(), m_Tints.back(), m_Bold}; }

private:
    static bool Open(auto& stack, const auto& value) {
        // A value that did not parse opens nothing, and the false answer leaves the tag in the
        // text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    static bool Close(auto& stack) {
        if (stack.size() > 1) stack.pop_back();
        // A closing tag with nothing open is still taken as a tag and vanishes from the text.
        return true;
    }

    std::vector<float> m_Sizes;
    std::vector<std::optional<Color>> m_Tints{std::nullopt};
    bool m_Bold = false;
};

}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCharacter(text);
    return decoded;
}

std::vector<StyledCharacter> ParseRichText(std::string_view text, float size) {
    std::vector<StyledCharacter> characters;
    OpenTags tags(size);
    while (!text.empty()) {
        const std::size_t close = text.starts_with('<') ? text.substr(0, kLongestTag).find('>') : text.npos;
        // For "<b>" the bracket is at 2, which leaves "b". An empty "<>" counts as text.
        const std::string_view tag = close == text.npos ? "" : text.substr(1, close - 1);
        if (tag == "br") characters.push_back(tags.Style(U'\n'));
        if (tag == "br" || (!tag.empty() && tags.Apply(tag))) {
            text.remove_prefix(close + 1);
        } else {
            // Only the "<" of a refused tag is taken here, so in "<<b>" the first one is shown and
            // the second still opens bold.
            characters.push_back(tags.Style(TakeCharacter(text)));
        }
    }
    return characters;
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text, float size) {
    std::vector<StyledCharacter> characters;
    for (const char32_t code : DecodeUtf8(text)) characters.push_back({code, size, std::nullopt, false});
    return characters;
}

}
