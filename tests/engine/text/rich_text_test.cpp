/*
 * Feeds the UTF-8 decoder and the rich text parser both good and broken input, and checks that
 * what cannot be understood is kept visible instead of dropped.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

namespace recess {
namespace {

std::u32string Shown(std::string_view text) {
    std::u32string shown;
    for (const StyledCharacter& character : ParseRichText(text, 10)) shown += character.Code;
    return shown;
}

TEST(Utf8, DecodesEveryLengthAndReplacesMalformedBytes) {
    EXPECT_EQ(DecodeUtf8("aé€🍉"), U"aé€🍉");
    EXPECT_EQ(DecodeUtf8("\xc3z"), U"\ufffdz");
    // Every byte of a malformed sequence gives its own replacement character, so two stray bytes
    // become two.
    for (const std::string_view bad : {"\x80", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"}) {
        EXPECT_EQ(DecodeUtf8(bad), std::u32string(bad.size(), U'\ufffd'));
    }
}

TEST(RichText, TagsNestAndClose) {
    const auto text = ParseRichText("<size=150>a<color=#ff000080><size=50%><b>b</b></size>c</color></size>d", 40);
    ASSERT_EQ(text.size(), 4u);
    // A percentage refers to the base size of 40 and not to the enclosing tag's 150: 50% gives 20.
    // Closing it returns to 150.
    EXPECT_EQ((std::vector{text[0].Size, text[1].Size, text[2].Size, text[3].Size}),
              (std::vector<float>{150, 20, 150, 40}));
    EXPECT_EQ(text[2].Tint, Color::Hex(0xff0000, 128 / 255.f));
    EXPECT_FALSE(text[0].Tint || text[3].Tint);
    EXPECT_TRUE(text[1].Bold && !text[2].Bold);
}

TEST(RichText, WhatIsNoTagStaysAsText) {
    for (const char* text :
         {"1 < 2 > 0", "<", "<>", "<size=", "<size=big>", "<size=-4>", "<color=#12>", "<color=#gggggg>"}) {
        EXPECT_EQ(Shown(text), DecodeUtf8(text)) << text;
    }
    EXPECT_EQ(Shown("</size></color>a<br><<b>b"), U"a\n<b");
}

}
}
