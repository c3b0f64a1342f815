/*
 * Makes the meshes and materials that balls are drawn with. A pattern is a function from direction
 * to colour: MapOf bakes it into a texture, and MappedSphere lays that texture out through the
 * same DirectionAt, so the two must agree.
 */
#include "games/basketball/hoop_tower/scene/ball_art.h"

#include "games/basketball/hoop_tower/skins/ball_look.h"
#include "kit/models/model.h"
#include "kit/models/pickups.h"

namespace recess::hoop_tower {
namespace {

constexpr int kSides = 24, kBands = 14;
constexpr int kMapWidth = 384, kMapHeight = 192;

Vector3 DirectionAt(Vector2 uv) {
    // The middle of the map, (0.5, 0.5), faces -z, and (0.25, 0.5) faces +x; v runs from the
    // bottom pole to the top.
    const float longitude = uv.x * 2 * kPi, latitude = (uv.y - 0.5f) * kPi;
    return {std::sin(longitude) * std::cos(latitude), std::sin(latitude), std::cos(longitude) * std::cos(latitude)};
}

kit::Shape SmallBasketball() {
    return kit::Basketball(kWhite, Color::Hex(0x4A3F55)).Scaled(1 / VelkorCustomization::kBasketballScale);
}

Mesh MappedSphere() {
    Mesh mesh;
    for (int band = 0; band <= kBands; ++band) {
        for (int side = 0; side <= kSides; ++side) {
            const Vector2 uv = Vector2(side, band) / Vector2(kSides, kBands);
            const std::uint32_t corner = mesh.AddVertex({DirectionAt(uv) / 2.f, DirectionAt(uv), uv});
            // A row holds kSides + 1 = 25 corners, since the first and last share a place but need
            // u = 0 and u = 1. Corner 26 thus closes a quad with 25, 0 and 1.
            if (band > 0 && side > 0) mesh.AddQuad(corner, corner - 1, corner - kSides - 2, corner - kSides - 1);
        }
    }
    return mesh;
}

/// The mean of four samples, which smooths the pattern's edges.
Color SamplePixel(Pattern pattern, Vector2 pixel) {
    const auto sample = [&](float x, float y) {
        return pattern(DirectionAt((pixel + Vector2(x, y)) / Vector2(kMapWidth, kMapHeight)));
    };
    return Lerp(Lerp(sample(0.25f, 0.25f), sample(0.75f, 0.25f), 0.5f),
                Lerp(sample(0.25f, 0.75f), sample(0.75f, 0.75f), 0.5f), 0.5f);
}

TexturePtr MapOf(Pattern pattern) {
    static std::map<Pattern, TexturePtr> maps;
    TexturePtr& map = maps[pattern];
    if (map) return map;
    map = std::make_shared<Texture>(kMapWidth, kMapHeight);
    // The painting runs later, so the pattern is captured by value.
    map->PaintLater([pattern](Texture& texture) {
        for (int y = 0; y < kMapHeight; ++y) {
            for (int x = 0; x < kMapWidth; ++x) texture.SetPixel(x, y, SamplePixel(pattern, Vector2(x, y)));
        }
    });
    return map;
}

}

MeshPtr BasketballMesh() {
    return kit::Shared(SmallBasketball);
}

MeshPtr PlainSphereMesh() {
    static const MeshPtr mesh = std::make_shared<Mesh>(MappedSphere());
    return mesh;
}

MaterialPtr ClassicBallMaterial() {
    return MakeMaterial(Color::Hex(0xFF8A2B));
}

MaterialPtr PatternMaterial(Pattern pattern, float gloss) {
    return MakeMaterial({.Gloss = gloss, .Picture = MapOf(pattern)});
}

}
