/*
 * Lays out short texts in boxes and checks the resulting places, sizes and line counts. Most
 * expected widths are measured with the same layout code instead of written down, so the tests do
 * not depend on the exact shapes of the font. The last test throws random pieces of markup at it.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/text/fonts.h"

namespace recess {
namespace {

float Width(std::string_view text) {
    return LayoutText(text, {}).Size.x;
}

TEST(TextLayout, AlignsWithinItsBox) {
    const Vector2 box(400, 200);
    const TextLayout first = LayoutText("Hi", {.Align = TextAlign::Left, .Vertical = VerticalAlign::Top}, box);
    const TextLayout last = LayoutText("Hi", {.Align = TextAlign::Right, .Vertical = VerticalAlign::Bottom}, box);
    // A box is centred on the origin, so one 400 wide runs from -200 to 200.
    EXPECT_FLOAT_EQ(first.Glyphs[0].Position.x, -200);
    EXPECT_NEAR(last.End.x, 200, 1e-3);
    EXPECT_NEAR(first.End.y - last.End.y, box.y - first.Size.y, 1e-3);

    const PlacedGlyph centred = LayoutText("H", {}, box).Glyphs[0];
    const GlyphMetrics& metrics = Fonts::Installed().Metrics(U'H');
    // A glyph's metrics are in units of its size, so the middle of its box times the size, added
    // to its position, is the centre of the drawn letter.
    EXPECT_LT(Length(centred.Position + (metrics.Min + metrics.Max) / 2.f * centred.Size), 1);
}

TEST(TextLayout, WrapsAtBlanksAndSplitsOnlyWordsThatCannotFit) {
    const TextStyle style{.Wrap = true};
    // The box is exactly as wide as the words, so a line that just fits must not wrap.
    const Vector2 box(Width("jump the"), 0);
    EXPECT_EQ(LayoutText("jump the", style, box).LineCount, 1);
    EXPECT_EQ(LayoutText("jump the", {}, box / 2.f).LineCount, 1);
    EXPECT_EQ(LayoutText("a\n\nb", style, box).LineCount, 3);

    const TextLayout wrapped = LayoutText("jump the rope", style, box);
    EXPECT_EQ(wrapped.LineCount, 2);
    // Text is centred by default, so the last line ends half its own width to the right of the
    // middle.
    EXPECT_NEAR(wrapped.End.x, Width("rope") / 2, 1e-3);

    const TextLayout split = LayoutText("abracadabracadabra", style, box);
    EXPECT_EQ(split.Glyphs.size(), 18u);
    EXPECT_LE(split.Size.x, box.x);
}

TEST(TextLayout, ShrinksJustEnoughToFit) {
    const TextLayout line = LayoutText("<size=96>$</size>1000000", {.ShrinkToFit = true}, {100, 500});
    EXPECT_NEAR(line.Size.x, 100, 1e-3);
    // Shrinking scales tagged and untagged sizes alike, so the dollar sign stays twice as large as
    // the digits.
    EXPECT_FLOAT_EQ(line.Glyphs[0].Size, 2 * line.Glyphs[1].Size);
    EXPECT_EQ(LayoutText("1", {.ShrinkToFit = true}, {500, 500}).Glyphs[0].Size, TextStyle().Size);

    const TextLayout block =
        LayoutText("tap the screen to jump over the rope as it comes", {.Wrap = true, .ShrinkToFit = true}, {300, 100});
    EXPECT_LE(block.Size.x, 300.1f);
    EXPECT_LE(block.Size.y, 100.1f);
    EXPECT_GT(block.Glyphs[0].Size, 24) << "the lines should be broken anew for the smaller letters";
}

TEST(TextLayout, FallsBackOnIconsThenOnAQuestionMark) {
    EXPECT_EQ(Width("→"), Width("\uf061"));
    EXPECT_NE(Width("→"), Width("?"));
    EXPECT_EQ(Width("語"), Width("?"));
    // The heart with its variation selector is as wide as an emoji, so the selector takes no room
    // of its own.
    EXPECT_EQ(Width("\u2764\ufe0f"), Width("🍉"));
}

TEST(TextLayout, AnyBytesInAnyBoxGiveFinitePlaces) {
    const std::string_view pieces[] = {"<size=", "0>",       "1e38>", "</size>", "<color=", " ",
                                       "\n",     "\xf0\x9f", "🍉",     "W",       "\t"};
    // The fixed seed makes each run try the same texts, so a failure can be repeated.
    std::minstd_rand random(1);
    for (int round = 0; round < 500; ++round) {
        std::string text;
        for (int i = 0; i < round % 20; ++i) text += pieces[random() % std::size(pieces)];
        const TextStyle style{.Wrap = round % 2 == 0, .ShrinkToFit = round % 3 == 0};
        // Sides run from -5 to 54, so boxes with a negative or zero side are tried too. Wrapping
        // and shrinking occur alone, together and not at all.
        const TextLayout layout = LayoutText(text, style, Vector2(random() % 60, random() % 60) - 5.f);
        ASSERT_TRUE(IsFinite(Vector3(layout.Size + layout.End, 0))) << text;
    }
}

}
}
