/*
 * Checks 3D text from the distance fields of single letters up to the quads that a Text3D lists
 * for drawing. The field tests read pixels from the atlas page and compare them with the glyph's
 * shape, while the others look at the vertices of a fresh DrawList or at the list of visible
 * texts.
 */
#include "engine/text/text_3d.h"

#include "engine/paint/figure.h"
#include "engine/render/draw_list.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"
#include "tests/support/engine_test.h"

namespace recess {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Text = EngineTest;

DrawList Drawn(Text3D& text) {
    DrawList list;
    text.Draw(list);
    return list;
}

/// The field's level at a place in the letter, given as shares of the letter's own box.
float Level(char32_t code, Vector2 share) {
    const GlyphMetrics& metrics = Fonts::Installed().Metrics(code);
    const GlyphField& field = FieldOf(code);
    // The field is larger than the letter's box, so the place goes from a share of the box to
    // glyph units, then to a share of the field, and last to a pixel of the page. The page's width
    // scales both axes, which relies on a square page.
    const Vector2 within = (glm::mix(metrics.Min, metrics.Max, share) - field.Min) / (field.Max - field.Min);
    Texture& page = *field.Picture.Picture;
    const glm::ivec2 pixel(glm::mix(field.Picture.UvMin, field.Picture.UvMax, within) *
                           static_cast<float>(page.Width()));
    return page.Pixel(pixel.x, pixel.y).a;
}

TEST_F(Text, FieldsAreUprightAndKeepTheirHoles) {
    // Shares count from the bottom left. The foot of the L is found at 0.08 and nothing at 0.92,
    // which would be the other way round in a field stored upside down.
    EXPECT_GT(Level(U'L', {0.7f, 0.08f}), 0.55f);
    EXPECT_LT(Level(U'L', {0.7f, 0.92f}), 0.3f);
    EXPECT_GT(Level(U'O', {0.1f, 0.5f}), 0.55f);
    EXPECT_LT(Level(U'O', {0.5f, 0.5f}), 0.3f);
}

TEST_F(Text, FieldsMatchTheDistanceToTheOutlinesWhetherPaintedAheadOrNot) {
    // The plain letters and signs are painted before they are asked for; the accented letter is not.
    PaintFieldsAhead();
    for (const char32_t code : U"O8%@Bgé") {
        // The loop runs over the literal's closing zero as well, which is no letter.
        if (code == 0) continue;
        const GlyphField& field = FieldOf(code);
        Texture& page = *field.Picture.Picture;
        const Figure outline = Figure::Outlines(Fonts::Installed().Outlines(code));
        const Vector2 corner = field.Picture.UvMin * static_cast<float>(page.Width());
        const Vector2 size = (field.Picture.UvMax - field.Picture.UvMin) * static_cast<float>(page.Width());
        int wrong = 0;
        for (int y = 0; y < RoundToInt(size.y); ++y) {
            for (int x = 0; x < RoundToInt(size.x); ++x) {
                // Half a pixel is added because a pixel holds the level at its centre.
                const Vector2 point = field.Min + (Vector2(x, y) + 0.5f) / size * (field.Max - field.Min);
                // The level is 0.5 on the outline, 1 at kGlyphReach or more inside and 0 at the
                // same distance outside.
                const float level = Clamp01(0.5f - 0.5f * outline.Distance(point) / kGlyphReach);
                wrong += std::abs(page.Pixel(RoundToInt(corner.x) + x, RoundToInt(corner.y) + y).a - level) > 0.01f;
            }
        }
        EXPECT_EQ(wrong, 0) << "in the field of U+" << std::hex << static_cast<int>(code);
    }
}

TEST_F(Text, AMissingFontIsReportedOnceAndLeavesBlanks) {
    Start();
    Fonts fonts({.Letters = "no-such-font.ttf"});
    for (const char32_t code : {U'a', U'b'}) {
        EXPECT_TRUE(fonts.Metrics(code).IsBlank());
        EXPECT_TRUE(fonts.Outlines(code).empty());
    }
    EXPECT_TRUE(fonts.Metrics(U'🍉').IsEmoji);
    // Both letters are looked up twice, yet the journal must hold exactly one line. The emoji is
    // still recognised, as that does not depend on the missing letter font.
    EXPECT_THAT(Journal::Lines(), ElementsAre(testing::Field(&LogLine::Text, HasSubstr("no-such-font.ttf"))));
}

TEST_F(Text, OutlinesGoBehindAllLettersAndTagsFadeWithTheText) {
    Start();
    auto& text = NewObject("Score").Add<Text3D>("old", 1.f, kWhite.WithAlpha(0.5f));
    // Drawing the old text first makes sure that the changed text and effects below are picked up
    // by a component that has already been drawn.
    Drawn(text);
    text.Text = "a <color=red>b";
    text.Effects.OutlineColor = kBlack;

    const DrawList list = Drawn(text);
    std::vector<Color> quads;
    // Each quad has four vertices, so the tint of every fourth one stands for its quad.
    for (std::size_t i = 0; i < list.Vertices().size(); i += 4) quads.push_back(list.Vertices()[i].Tint);
    const Color outline = kBlack.WithAlpha(0.25f);
    // Both outlines come before both letters, so no outline can cover a neighbouring letter. The
    // blank adds no quad. The text's alpha of 0.5 leaves the outline at 0.25, and the red from the
    // tag takes on the 0.5.
    EXPECT_THAT(quads, ElementsAre(outline, outline, text.Tint, Color::Hex(0xff0000, 0.5f)));
}

TEST_F(Text, FacingTheCameraDropsTheRotationButNotTheScale) {
    Start();
    auto& text = NewObject("Name").SetLocalScale(3).Add<Text3D>("A");
    const Vector3 upright = Drawn(text).Vertices()[0].Position;
    text.Owner().SetEuler({20, 130, 0});
    EXPECT_THAT(Drawn(text).Vertices()[0].Position, testing::Not(IsNear(upright)));
    text.FacesCamera = true;
    // The first drawing already had the scale of 3, so a text that lost its scale along with its
    // rotation would fail here.
    EXPECT_THAT(Drawn(text).Vertices()[0].Position, IsNear(upright));
}

TEST_F(Text, OnlyWhatCanBeSeenIsListed) {
    Start();
    NewObject("Shown").Add<Text3D>("<b>GO !");
    NewObject("Off").SetActive(false).Add<Text3D>("off");
    NewObject("Disabled").Add<Text3D>("disabled").SetEnabled(false);
    NewObject("Flat").SetLocalScale(0).Add<Text3D>("flat");
    NewObject("Faded").Add<Text3D>("faded", 1.f, kClear);
    // The text is listed as written, with its tag. The others are missing for one reason each:
    // inactive object, disabled component, zero scale and zero alpha.
    EXPECT_THAT(Visible3DTexts(), ElementsAre("<b>GO !"));
}

}
}
