#include "engine/text/glyph_atlas.h"

#include <unordered_map>

#include "engine/paint/atlas.h"
#include "engine/render/painting_threads.h"
#include "engine/text/fonts.h"

namespace recess {
namespace {

constexpr int kPageSize = 1024;
/// Pixels for a font size of 1.
constexpr float kResolution = 56;

/// An edge of a glyph's outline, at a font size of 1.
struct Edge {
    Vector2 From;
    Vector2 To;
    /// The direction over the length, so that a dot product gives the share of the way along.
    Vector2 Step;
    float Low;
    float High;
};

std::vector<Edge> EdgesOf(char32_t code) {
    std::vector<Edge> edges;
    for (const auto& outline : Fonts::Installed().Outlines(code)) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vector2 from = outline[i], to = outline[(i + 1) % outline.size()];
            edges.push_back({from, to, (to - from) / std::max(glm::dot(to - from, to - from), 1e-12f),
                             std::min(from.y, to.y), std::max(from.y, to.y)});
        }
    }
    return edges;
}

/// Beyond the reach a pixel is wholly in or out, so a row needs only the edges that come that close to it, and its
/// insides follow from where the edges cross it.
std::vector<std::uint8_t> PaintField(char32_t code, Vector2 origin, glm::ivec2 size) {
    std::vector<std::uint8_t> levels(static_cast<std::size_t>(size.x) * size.y);
    const std::vector<Edge> edges = EdgesOf(code);
    std::vector<const Edge*> near;
    // Where an edge crosses the row, and +1 or -1 as it runs up or down.
    std::vector<std::pair<float, int>> crossings;
    for (int y = 0; y < size.y; ++y) {
        const float height = origin.y + (static_cast<float>(y) + 0.5f) / kResolution;
        near.clear();
        crossings.clear();
        for (const Edge& edge : edges) {
            if (edge.Low - kGlyphReach < height && height < edge.High + kGlyphReach) near.push_back(&edge);
            if ((edge.From.y <= height) == (edge.To.y <= height)) continue;
            const float x =
                edge.From.x + (height - edge.From.y) * (edge.To.x - edge.From.x) / (edge.To.y - edge.From.y);
            crossings.emplace_back(x, edge.To.y > edge.From.y ? 1 : -1);
        }
        std::ranges::sort(crossings);
        int winding = 0;
        for (const auto& crossing : crossings) winding += crossing.second;

        const auto row = levels.begin() + static_cast<std::ptrdiff_t>(y) * size.x;
        auto passed = crossings.begin();
        for (int x = 0; x < size.x; ++x) {
            const Vector2 point(origin.x + (static_cast<float>(x) + 0.5f) / kResolution, height);
            // The crossings that lie to the right of the point wind around it.
            for (; passed != crossings.end() && passed->first <= point.x; ++passed) winding -= passed->second;
            float nearest = kGlyphReach * kGlyphReach;
            for (const Edge* edge : near) {
                const Vector2 offset = point - edge->From;
                const Vector2 gap =
                    offset - (edge->To - edge->From) * std::min(std::max(glm::dot(offset, edge->Step), 0.f), 1.f);
                nearest = std::min(nearest, glm::dot(gap, gap));
            }
            const float distance = std::sqrt(nearest) * (winding == 0 ? 1.f : -1.f);
            const float level = Clamp01(0.5f - 0.5f * distance / kGlyphReach);
            row[x] = static_cast<std::uint8_t>(level * 255 + 0.5f);
        }
    }
    return levels;
}

/// Where a character's field starts, from the pen's place at a font size of 1, and its pixels.
struct FieldBox {
    Vector2 Origin;
    glm::ivec2 Size;
};

FieldBox BoxOf(char32_t code) {
    const GlyphMetrics& metrics = Fonts::Installed().Metrics(code);
    const Vector2 origin = metrics.Min - kGlyphReach;
    return {origin, glm::ivec2(glm::ceil((metrics.Max + kGlyphReach - origin) * kResolution))};
}

/// A field painted before its character was asked for, which has no place on a page yet.
struct Ahead {
    std::vector<std::uint8_t> Levels;
    std::shared_future<void> Painted;
};

std::unordered_map<char32_t, GlyphField>& Fields() {
    static std::unordered_map<char32_t, GlyphField> fields;
    return fields;
}

std::unordered_map<char32_t, std::shared_ptr<Ahead>>& PaintedAhead() {
    static std::unordered_map<char32_t, std::shared_ptr<Ahead>> fields;
    return fields;
}

/// The field's levels, from the painting done ahead if there was some.
std::vector<std::uint8_t> LevelsOf(char32_t code, const FieldBox& box, const std::shared_ptr<Ahead>& ahead) {
    if (!ahead) return PaintField(code, box.Origin, box.Size);
    painting_threads::Await(ahead->Painted);
    return std::move(ahead->Levels);
}

GlyphField Reserve(char32_t code) {
    static Atlas atlas(kPageSize, 1, Texture::Format::DistanceField);
    const auto [origin, size] = BoxOf(code);
    std::shared_ptr<Ahead> ahead;
    if (const auto painted = PaintedAhead().find(code); painted != PaintedAhead().end()) {
        ahead = painted->second;
        PaintedAhead().erase(painted);
    }
    const Atlas::Region region = atlas.Reserve(size.x, size.y);
    const glm::ivec2 corner(region.X, region.Y);
    region.Page->PaintLaterApart([=, box = FieldBox{origin, size}]() -> Texture::Paint {
        return [=, levels = LevelsOf(code, box, ahead)](Texture& page) {
            for (int y = 0; y < size.y; ++y) {
                const auto row = levels.begin() + static_cast<std::ptrdiff_t>(y) * size.x;
                std::copy(row, row + size.x, page.EditRows(corner.y + y, 1).begin() + corner.x);
            }
        };
    });
    return {region.ToSprite(), origin, origin + Vector2(size) / kResolution};
}

}

const GlyphField& FieldOf(char32_t code) {
    GlyphField& field = Fields()[code];
    if (!field.Picture) field = Reserve(code);
    return field;
}

void PaintFieldsAhead() {
    for (char32_t code = U'!'; code <= U'~'; ++code) {
        if (Fields().contains(code) || PaintedAhead().contains(code)) continue;
        auto ahead = std::make_shared<Ahead>();
        // The task holds the field weakly, since the field holds the task's state.
        ahead->Painted = painting_threads::Start([weak = std::weak_ptr(ahead), code, box = BoxOf(code)] {
            if (const auto field = weak.lock()) field->Levels = PaintField(code, box.Origin, box.Size);
        });
        PaintedAhead().emplace(code, std::move(ahead));
    }
}

}
