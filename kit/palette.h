#pragma once

#include <array>

#include "engine/math/color.h"

// The colours of every game. Shade them with `Lighter` and `Darker` before inventing a new one.
namespace recess::kit {

using recess::kWhite;

inline constexpr Color kRed = Color::Hex(0xF94F5B);
inline constexpr Color kCoral = Color::Hex(0xFF7F6B);
inline constexpr Color kOrange = Color::Hex(0xFF9838);
inline constexpr Color kGold = Color::Hex(0xFFBE26);
inline constexpr Color kYellow = Color::Hex(0xFFE04D);
inline constexpr Color kLime = Color::Hex(0x9FE05A);
inline constexpr Color kGreen = Color::Hex(0x45C96A);
inline constexpr Color kMint = Color::Hex(0x8DEBC6);
inline constexpr Color kTeal = Color::Hex(0x22C7B8);
inline constexpr Color kSky = Color::Hex(0x72CEFF);
inline constexpr Color kBlue = Color::Hex(0x3D94FA);
inline constexpr Color kIndigo = Color::Hex(0x5A5BDB);
inline constexpr Color kPurple = Color::Hex(0x9C66F2);
inline constexpr Color kLilac = Color::Hex(0xCDB4FF);
inline constexpr Color kPink = Color::Hex(0xFF7EBC);

/// Stands in for black: text, outlines, eyes.
inline constexpr Color kInk = Color::Hex(0x2E2B52);
inline constexpr Color kSlate = Color::Hex(0x5D6790);
/// Whatever is locked or switched off.
inline constexpr Color kGrey = Color::Hex(0xA3ABC4);
inline constexpr Color kSilver = Color::Hex(0xD3DBEC);
inline constexpr Color kSnow = Color::Hex(0xF2F8FF);
inline constexpr Color kCream = Color::Hex(0xFFF5DC);

inline constexpr Color kGrass = Color::Hex(0x82D860);
inline constexpr Color kSand = Color::Hex(0xFADC9B);
inline constexpr Color kWood = Color::Hex(0xD39556);
inline constexpr Color kBrown = Color::Hex(0x94603F);
inline constexpr Color kWater = Color::Hex(0x45C8EC);
inline constexpr Color kDiamond = Color::Hex(0x35CBFF);

/// Any index gives one of eight colours that are easy to tell apart: players, confetti, flags.
constexpr Color Bright(int index) {
    constexpr std::array kColors{kRed, kBlue, kYellow, kGreen, kPurple, kOrange, kPink, kTeal};
    return kColors[Remainder(index, kColors.size())];
}

/// Any index gives one of four skin tones.
constexpr Color Skin(int index) {
    constexpr std::array kTones{Color::Hex(0xFFD9B8), Color::Hex(0xF2BE90), Color::Hex(0xD99C6B), Color::Hex(0xB57A52)};
    return kTones[Remainder(index, kTones.size())];
}

}
