/*
 * Checks how numbers and vectors become text, by pattern or by default, and how text is read back
 * as numbers. Rounding goes by the decimal text of a value and not by its binary value, which
 * decides many of the cases.
 */
#include "engine/math/format.h"

#include <limits>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace recess {
namespace {

TEST(Format, PadsAndTakesDecimalHalvesAwayFromZero) {
    // The float 4.95 is stored slightly below 4.95 and still gives 5.0. Zeros in a pattern are a
    // minimum width: the sign is not counted, and longer numbers are not cut. A result that rounds
    // to zero loses its minus.
    const struct {
        float Value;
        const char* Pattern;
        const char* Text;
    } cases[] = {
        {4.95f, "0.0", "5.0"},     {2.5f, "0", "3"},          {-2.5f, "0", "-3"},          {0.5f, "0", "1"},
        {0.005f, "0.00", "0.01"},  {0.0004f, "0.00", "0.00"}, {-0.04f, "0.0", "0.0"},      {-0.f, "0", "0"},
        {99.95f, "00.0", "100.0"}, {3.14f, "00.0", "03.1"},   {-7, "000", "-007"},         {1234, "000", "1234"},
        {1.5f, "0.##", "1.5"},     {2, "0.##", "2"},          {1e10f, "0", "10000000000"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(Format(value, pattern), text) << value;
    EXPECT_EQ(Format(1.005, "0.00"), "1.01");
    // As a float this would become 2147483648, so whole numbers must keep their full precision.
    EXPECT_EQ(Format(2147483647, "000"), "2147483647");
    EXPECT_EQ(Format(std::numeric_limits<double>::quiet_NaN(), "0.0"), "NaN");
}

TEST(Format, DefaultTexts) {
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(1 / 3.f), "0.3333333");
    EXPECT_EQ(ToText(12345678.f), "1.234568E+07");
    EXPECT_EQ(ToText(-0.f), "0");
    EXPECT_EQ(ToText(100.f), "100");
    // The sum is stored as 0.30000000000000004; the default text of a double stops before that
    // digit.
    EXPECT_EQ(ToText(0.1 + 0.2), "0.3");
    EXPECT_EQ(ToText(1e15), "1E+15");
    EXPECT_EQ(ToText(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(ToText(true), "True");
    EXPECT_EQ(ToText(glm::vec2(0.25f, -0.01f)), "(0.3, 0.0)");
    EXPECT_EQ(ToText(glm::vec3(1, 2, 3)), "(1.0, 2.0, 3.0)");
}

TEST(Parse, ReadsOnlyWholeTextsWithinRange) {
    EXPECT_EQ(ParseInt(" -42 "), -42);
    EXPECT_EQ(ParseInt("+7"), 7);
    EXPECT_EQ(ParseInt64("9000000000"), 9'000'000'000);
    EXPECT_EQ(ParseDouble(ToText(1.5e20)), 1.5e20);
    // The last text is one above the largest 32-bit value, and is refused instead of wrapping
    // round.
    for (const char* bad : {"", " ", "+", "+-1", "1 2", "12x", "1.5", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"", "NaN", "Infinity", "1e999", "1,5", "0x10"}) EXPECT_FALSE(ParseDouble(bad)) << bad;
}

}
}
