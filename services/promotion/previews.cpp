/*
 * Draws three short films from simple shapes, icons and emoji. Each drawing function works out the
 * whole picture from `seconds` alone and keeps nothing between calls, so frames can be drawn in
 * any order. Within a frame, what is drawn later covers what came before, and the sequence of the
 * calls matters.
 */
#include "services/promotion/previews.h"

#include "kit/icons.h"
#include "kit/palette.h"
#include "kit/shapes.h"

namespace recess::previews {
namespace {

using namespace kit;

constexpr float kClipSeconds = 2.6f;
constexpr float kBallSize = 170;

/// How much of the stretch between two moments has gone by.
float Between(float from, float to, float seconds) {
    // With 0.2 and 1.6, the moment 0.9 gives 0.5. The first bound may be the larger one, which
    // makes the share run backwards.
    return InverseLerp(from, to, seconds);
}

void DrawBall(const FilmFrame& frame, Vector2 centre, float degrees) {
    frame.Draw(Emoji("🏀"), centre, Vector2(kBallSize), kWhite, degrees);
}

void DrawBackboard(const FilmFrame& frame, Vector2 rim) {
    frame.Draw(shapes::Card(), rim + Vector2(0, 110), {400, 300});
    frame.Draw(shapes::RoundedFrame(24, 16), rim + Vector2(0, 80), {190, 150}, kCoral);
}

/// Drawn after the ball, which then falls through it.
void DrawRimAndNet(const FilmFrame& frame, Vector2 rim) {
    for (const float side : {-1.f, -0.33f, 0.33f, 1.f}) {
        // The strands lean by up to 12 degrees, the left ones against the right ones, so that the
        // net narrows downwards.
        frame.Draw({}, rim + Vector2(side * 88, -80), {12, 160}, kWhite, side * -12);
    }
    // The cross ropes follow the narrowing: 190 wide at 60 below the rim, and 160 at 120.
    for (const float down : {60.f, 120.f}) frame.Draw({}, rim - Vector2(0, down), {220 - down / 2, 12});
    frame.Draw(shapes::Pill(), rim, {260, 36}, kRed);
}

/// A word that springs up among stars as `share` runs from 0 to 1.
void Cheer(const FilmFrame& frame, std::string_view word, Vector2 centre, float share) {
    constexpr int kStars = 7;
    if (share <= 0) return;
    for (int i = 0; i < kStars; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kStars;
        // The square root sends the stars out fast and then slows them: at a share of 0.25 they
        // are already halfway, at 190.
        const Vector2 offset = Vector2(std::cos(angle), std::sin(angle)) * (380 * std::sqrt(share));
        frame.Draw(IconSprite(Icon::Star), centre + offset, Vector2(110), kWhite.WithAlpha(1 - share), 200 * share);
    }
    // The word reaches its size of 170 at a share of 0.2, long before the stars have faded.
    frame.Write(word, centre, Lerp(60, 170, share * 5), kYellow);
}

void DrawHoopTower(const FilmFrame& frame, float seconds) {
    constexpr Vector2 kRim{0, 90};
    frame.Background(kBlue, kSky.Lighter(0.5f));
    for (int floor = 0; floor < 5; ++floor) {
        const Vector2 centre(0, 210 * static_cast<float>(floor) - 420);
        frame.Draw(shapes::Card(), centre, {560, 204}, floor % 2 == 0 ? kPurple : kIndigo);
    }
    DrawBackboard(frame, kRim);

    const float flight = Between(0.2f, 1.6f, seconds) * 1.6f;
    // At a flight of 1 the ball is right above the rim, at a height of 200 against the rim's 90.
    // The curve peaks at about 0.71, which is where `rising` ends.
    const Vector2 ball(Lerp(-340, kRim.x, flight), -560 + 2560 * flight - 1800 * flight * flight);
    const bool rising = flight < 0.7f;
    // On its way up the ball passes in front of the rim and net. From the peak on it is drawn
    // before them, and so drops through.
    if (!rising) DrawBall(frame, ball, -300 * flight);
    DrawRimAndNet(frame, kRim);
    if (rising) DrawBall(frame, ball, -300 * flight);
    Cheer(frame, "SWISH!", {0, -250}, Between(1.3f, kClipSeconds, seconds));
}

void DrawCutAndDunk(const FilmFrame& frame, float seconds) {
    constexpr Vector2 kPeg{0, 440}, kRim{0, -240};
    constexpr float kRope = 260, kCutAt = 1.1f;
    frame.Background(kPink, kYellow.Lighter(0.4f));
    DrawBackboard(frame, kRim);

    // One full swing ends exactly at the cut, where the sine is back at 0. The ball therefore
    // hangs straight down when it is let go, and does not jump.
    const float swing = seconds < kCutAt ? 0.7f * std::sin(2 * kPi * seconds / kCutAt) : 0;
    const Vector2 along(std::sin(swing), -std::cos(swing));
    // After the cut only the upper half of the rope is left. The ball still starts its fall from
    // the full length, at a height of 180.
    const float rope = seconds < kCutAt ? kRope : kRope / 2;
    const float falling = std::max(seconds - kCutAt, 0.f);
    frame.Draw({}, kPeg + along * (rope / 2), {18, rope}, kBrown, Degrees(swing));
    frame.Draw(shapes::Circle(), kPeg, Vector2(60), kInk);
    DrawBall(frame, kPeg + along * kRope - Vector2(0, 1500 * falling * falling), Degrees(swing));
    DrawRimAndNet(frame, kRim);

    // The hand is in the middle, on the rope, at the very moment of the cut.
    const float swipe = Between(kCutAt - 0.25f, kCutAt + 0.25f, seconds);
    if (swipe > 0 && swipe < 1) frame.Draw(IconSprite(Icon::Hand), {Lerp(-380, 380, swipe), 240}, Vector2(200));
    Cheer(frame, "DUNK!", {0, 170}, Between(1.65f, kClipSeconds, seconds));
}

void DrawUpgradeDesk(const FilmFrame& frame, float seconds) {
    constexpr int kStripes = 7, kCoins = 5;
    frame.Background(kSky, kMint);
    frame.Draw({}, {0, -420}, {FilmFrame::kWidth, 180}, kGrass);
    for (const float side : {-260.f, 260.f}) frame.Draw({}, {side, -40}, {28, 420}, kBrown);
    frame.Draw(shapes::Card(), {0, -270}, {620, 260}, kWood);
    // One whole sway per clip, so the last frame meets the first when the film repeats.
    frame.Draw(Emoji("🍋"), {0, -270}, Vector2(180), kWhite, 12 * std::sin(2 * kPi * seconds / kClipSeconds));
    for (int i = 0; i < kStripes; ++i) {
        // The stripes are 102 wide but 100 apart, and the overlap leaves no gaps.
        const Vector2 centre(100 * static_cast<float>(i - kStripes / 2), 220);
        frame.Draw(shapes::Card(), centre, {102, 190}, i % 2 == 0 ? kCoral : kWhite);
    }
    for (int i = 0; i < kCoins; ++i) {
        // Two whole hops per clip join up at the repeat too. The coins follow each other a fifth
        // of a hop apart.
        const float hop = Wrap(2 * seconds / kClipSeconds + static_cast<float>(i) / kCoins, 1);
        const Vector2 centre(190 * hop * static_cast<float>(i - kCoins / 2), -120 + 1500 * hop * (1 - hop));
        // A coin fades over the last fifth of its hop: at 0.9 it is half transparent.
        frame.Draw(IconSprite(Icon::Coin), centre, Vector2(130), kWhite.WithAlpha(Between(1, 0.8f, hop)));
    }
}

}

Film HoopTower() {
    return {kClipSeconds, DrawHoopTower};
}

Film CutAndDunk() {
    return {kClipSeconds, DrawCutAndDunk};
}

Film UpgradeDesk() {
    return {kClipSeconds, DrawUpgradeDesk};
}

}
