/*
 * Surrounds a clearing with the ground and props of a land. SceneryOf is the one table of colours
 * and props: Ground reads its colour, and Slice strews its props in rings over one sixteenth of
 * the circle. Landscape gives the position to the ground alone and builds the slices and clouds
 * upon it. A land without a case in SceneryOf and MoodOf gets the meadow and daylight.
 */
#include "kit/landscape.h"

#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/town.h"

namespace recess::kit {
namespace {

/// The scenery is cut into slices like a cake, so that those out of view are not drawn.
constexpr int kSlices = 16;
// The ground's radius. The farthest props are strewn up to 60 beyond the clearing, so a clearing
// of 180 would put them at its rim.
constexpr float kHorizon = 240;

// What one land is made of. Slice uses Low from 0.3 to 7 beyond the clearing, Tall from 8 to 22
// and Distant from 42 to 60. No list may be empty, since Slice takes a remainder by its length.
struct Scenery {
    Color Ground;
    std::vector<Shape> Low;
    std::vector<Shape> Tall;
    std::vector<Shape> Distant;
};

Scenery SceneryOf(Land land) {
    constexpr Color kIcing = kPink.Lighter(0.5f);
    constexpr Color kPaving = Lerp(kSlate, kLilac, 0.55f);
    switch (land) {
        case Land::Desert:
            return {kSand,
                    {GrassTuft(kWood), Rock(kCoral, 1).Scaled(0.6f), Cactus().Scaled(0.4f), GrassTuft(kLime)},
                    {PalmTree(), Cactus(), PalmTree(), Rock(kCoral, 2).Scaled(2.2f), Cactus()},
                    {Hill(11, 2.5f, kSand.Darker(0.03f)), Mountain(8, 6, kCoral, kOrange, 1)}};
        case Land::Snowfield:
            return {kSky.Lighter(0.76f),
                    {Rock(kSky.Lighter(0.4f), 1).Scaled(0.6f), SnowyPine().Scaled(0.25f), Bush(kSnow).Scaled(0.6f)},
                    {SnowyPine(), SnowyPine().Scaled(1.2f), Snowman(), PineTree(kTeal), SnowyPine()},
                    {Hill(11, 3, kSnow), Mountain(9, 8, Lerp(kBlue, kLilac, 0.6f), kSnow, 2)}};
        case Land::Sweets:
            return {
                kIcing,
                {Mushroom(kRed), Dome(0.3f, kYellow, 8), Flower(kWhite), Mushroom(kPurple), Dome(0.3f, kMint, 8)},
                {RoundTree(kMint, 1), Mushroom(kRed).Scaled(5), RoundTree(kPurple, 2), Balloon(kYellow), Balloon(kSky)},
                {Hill(10, 4, kLilac), Mountain(7, 7, kPink, kCream, 3)}};
        case Land::Town:
            return {kPaving,
                    {Bush(kTeal).Scaled(0.6f), Flower(kYellow), GrassTuft(kTeal)},
                    {StreetLamp(), House(kCream, kRed).Scaled(0.9f), RoundTree(kTeal, 1), RoundTree(kPink, 2),
                     StreetLamp(), RoundTree(kMint, 3), PineTree(kTeal)},
                    {CityBlock(5, 5, 7, kPurple), CityBlock(6, 5, 5, kBlue), CityBlock(4, 4, 9, kPink)}};
        case Land::Meadow: break;
    }
    return {kGrass,
            {Flower(kWhite), GrassTuft(kGreen), Bush(kGreen).Scaled(0.7f), Flower(kPink), GrassTuft(kGreen),
             Flower(kYellow), Rock(kSilver, 1).Scaled(0.5f)},
            {RoundTree(kGreen, 1), PineTree(kTeal), RoundTree(kLime, 2), PineTree(kGreen), RoundTree(kOrange, 3)},
            {Hill(11, 3.5f, Lerp(kGrass, kGreen, 0.5f)), Mountain(9, 7.5f, kLilac, kSnow, 2)}};
}

Shape Ground(Land land) {
    return Disc(kHorizon, SceneryOf(land).Ground);
}

Shape Slice(Land land, float clearing, int slice) {
    const Scenery scenery = SceneryOf(land);
    // The list comes by value because it is rotated, while Low and Tall each serve two bands. With
    // five tall props and two to a band, slice 1 starts at index 2, slice 2 at 4 and slice 3 at 6
    // % 5 = 1.
    const auto band = [&](std::vector<Shape> props, int count, float from, float to) {
        // Each slice takes up the list where the one before left it.
        std::ranges::rotate(props, props.begin() + slice * count % props.size());
        const float step = 360.f / kSlices;
        return Strew(props, {count, clearing + from, clearing + to, slice * step, (slice + 1) * step, 1,
                             slice + static_cast<int>(100 * from)});
    };
    // A wider clearing has a longer edge to fill: a radius of 12 gives 4 plants a band, and from
    // 15 up it stays at 5.
    const int lowCount = std::clamp(RoundToInt(clearing / 3), 2, 5);
    return {band(scenery.Low, lowCount, 0.3f, 2.5f), band(scenery.Low, lowCount, 2.5f, 7), band(scenery.Tall, 2, 8, 12),
            band(scenery.Tall, 2, 14, 22), band(scenery.Distant, 3, 42, 60)};
}

}

Mood MoodOf(Land land) {
    switch (land) {
        case Land::Desert: return Mood::Sunset;
        case Land::Snowfield: return Mood::Frost;
        case Land::Sweets: return Mood::Candy;
        case Land::Town: return Mood::Night;
        case Land::Meadow: break;
    }
    return Mood::Day;
}

Object& Landscape(const Ref<Object>& parent, Land land, float clearingRadius, Vector3 position) {
    Object& ground = Backdrop(parent, "Landscape", Shared(Ground, land), position);
    for (int i = 0; i < kSlices; ++i) {
        Model(ground, "Scenery", Shared(Slice, land, clearingRadius, i)).Get<MeshRenderer>().OwnMaterial().Gloss = 0;
    }
    Clouds(ground, {0, 11, 0}, clearingRadius + 70);
    return ground;
}

}
