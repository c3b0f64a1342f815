#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace recess {

/// The characters of a UTF-8 text. Each malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// One character with what the tags around it ask for.
struct StyledCharacter {
    char32_t Code = 0;
    float Size = 0;
    std::optional<Color> Tint;
    bool Bold = false;
};

/// Applies `<size=90>`, `<size=50%>`, `<color=#ff8800>`, `<color=#ff880080>`, `<color=red>`, `<b>`, their closing tags
/// and `<br>`. `size` is the size outside any tag. Whatever is not one of these tags stays as text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float size);

/// The same for a text whose tags are to be shown, not applied.
std::vector<StyledCharacter> ParsePlainText(std::string_view text, float size);

}
