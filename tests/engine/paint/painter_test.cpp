/*
 * Checks painting by numbers: summed opacity against exact areas, single pixels against blended
 * colours, and atlas regions against one another. PaintedArea reduces a figure to one float, so
 * figures of any kind fit one table. The sprite test counts runs of its callback to tell when
 * painting really happens.
 */
#include "engine/paint/painter.h"

#include <gtest/gtest.h>

#include "engine/paint/atlas.h"

namespace recess {
namespace {

constexpr Color kRed{1, 0, 0, 1};

float PaintedArea(const Figure& figure) {
    constexpr int kSide = 200;
    Painter painter(kSide, kSide, 2);
    painter.Fill(figure, kWhite);
    float area = 0;
    // With 2 pixels to the unit a pixel covers a quarter of a square unit, hence the division by
    // 4. The canvas spans 100 by 100 units, and a figure reaching past it would measure too small.
    for (int i = 0; i < kSide * kSide; ++i) area += painter.Pixel(i % kSide, i / kSide).a / 4;
    return area;
}

TEST(Painter, CoversTheAreaOfEachFigure) {
    const Figure disc = Figure::Circle({0, 0}, 20);
    // The edge of 4 straddles the outline, giving (22² - 18²)π = 160π. The mirrored discs lie 50
    // apart, so they don't overlap and count twice. The stroke's 25π comes from its two round ends
    // of radius 5.
    const std::pair<Figure, float> cases[] = {
        {disc, 400 * kPi},
        {disc.Edge(4), 160 * kPi},
        {disc - Figure::Above(0), 200 * kPi},
        {disc.Moved({25, 0}).Mirrored(), 800 * kPi},
        {Figure::Ellipse({5, 0}, {30, 10}), 300 * kPi},
        {Figure::Box({0, 0}, {20, 10}).Scaled(2).Turned(30), 800},
        {Figure::Polygon({{0, 0}, {0, 30}, {40, 0}}), 600},
        {Figure::Stroke({{-20, 0}, {20, 0}}, 10), 400 + 25 * kPi},
    };
    for (const auto& [figure, area] : cases) EXPECT_NEAR(PaintedArea(figure), area, area / 200);
}

TEST(Painter, LaysColoursOverEachOtherWithYUp) {
    Painter painter(8, 8);
    painter.Fill(Figure::Above(0), kWhite);
    painter.Fill(Figure::Everywhere(), kRed.WithAlpha(0.5f));
    EXPECT_EQ(painter.Pixel(0, 7), (Color{1, 0.5f, 0.5f, 1}));
    EXPECT_EQ(painter.Pixel(0, 0), kRed.WithAlpha(0.5f));
}

TEST(Atlas, RegionsStayOnTheirPageAndApart) {
    Atlas atlas(128, 2, Texture::Format::Rgba);
    std::vector<Atlas::Region> regions;
    for (int i = 0; i < 80; ++i) {
        // At i = 7 the width is 5 + 129 = 134, more than the 128 the atlas is made with, so an
        // oversized region must also fit the page it names.
        const Atlas::Region next = atlas.Reserve(5 + i * 37 % 130, 5 + i * 11 % 40);
        ASSERT_LE(next.X + next.Width, next.Page->Width());
        ASSERT_LE(next.Y + next.Height, next.Page->Height());
        for (const Atlas::Region& other : regions) {
            const bool besides = next.X >= other.X + other.Width + 4 || other.X >= next.X + next.Width + 4;
            const bool stacked = next.Y >= other.Y + other.Height + 4 || other.Y >= next.Y + next.Height + 4;
            ASSERT_TRUE(next.Page != other.Page || besides || stacked) << i;
        }
        regions.push_back(next);
    }
}

TEST(Atlas, PaintsASpriteOnlyWhenItsPixelsAreNeededAndLeavesNoDarkFringe) {
    const auto paintings = std::make_shared<int>(0);
    const Sprite sprite = PaintSprite(16, 16, [paintings](Painter& painter) {
        ++*paintings;
        painter.Fill(Figure::Circle({0, 0}, 4), kRed);
    });
    EXPECT_EQ(PaintSprite(16, 16, [](Painter&) {}).Picture, sprite.Picture);
    EXPECT_EQ(*paintings, 0);

    const glm::ivec2 corner(sprite.UvMin * static_cast<float>(sprite.Picture->Width()));
    EXPECT_EQ(sprite.Picture->Pixel(corner.x + 8, corner.y + 8), kRed);
    // Clear pixels must still carry the red, or filtering at the sprite's edge would blend in
    // black.
    EXPECT_EQ(sprite.Picture->Pixel(corner.x, corner.y), kRed.WithAlpha(0));
    EXPECT_EQ(*paintings, 1);
}

}
}
