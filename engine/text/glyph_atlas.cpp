#include "engine/text/glyph_atlas.h"

#include <unordered_map>

#include "engine/paint/atlas.h"
#include "engine/paint/figure.h"
#include "engine/text/fonts.h"

namespace recess {
namespace {

constexpr int kPageSize = 1024;
/// Pixels for a font size of 1.
constexpr float kResolution = 56;

void PaintField(char32_t code, Vector2 origin, glm::ivec2 corner, glm::ivec2 size, Texture& page) {
    const Figure figure = Figure::Outlines(Fonts::Installed().Outlines(code));
    for (int y = 0; y < size.y; ++y) {
        const auto row = page.EditRows(corner.y + y, 1).subspan(static_cast<std::size_t>(corner.x));
        for (int x = 0; x < size.x; ++x) {
            const float distance = figure.Distance(origin + (Vector2(x, y) + 0.5f) / kResolution);
            const float level = Clamp01(0.5f - 0.5f * distance / kGlyphReach);
            row[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(level * 255 + 0.5f);
        }
    }
}

GlyphField Reserve(char32_t code) {
    static Atlas atlas(kPageSize, 1, Texture::Format::DistanceField);
    const GlyphMetrics& metrics = Fonts::Installed().Metrics(code);
    const Vector2 origin = metrics.Min - kGlyphReach;
    const glm::ivec2 size(glm::ceil((metrics.Max + kGlyphReach - origin) * kResolution));
    const Atlas::Region region = atlas.Reserve(size.x, size.y);
    const glm::ivec2 corner(region.X, region.Y);
    region.Page->PaintLater([=](Texture& page) { PaintField(code, origin, corner, size, page); });
    return {region.ToSprite(), origin, origin + Vector2(size) / kResolution};
}

}

const GlyphField& FieldOf(char32_t code) {
    static std::unordered_map<char32_t, GlyphField> fields;
    GlyphField& field = fields[code];
    if (!field.Picture) field = Reserve(code);
    return field;
}

}
