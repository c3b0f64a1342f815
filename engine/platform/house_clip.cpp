/*
 * Shows a full-screen clip made of painted sprites and counts it down. Show creates the overlay,
 * runs the four build steps and calls Animate once; after that OnFrame adds unscaled time to
 * m_Elapsed and calls Animate again. Animate works out rays, hops, ring and number from m_Elapsed
 * alone, through the references that the build steps stored, so those must run first. Running out
 * of time and Close both lead to End, which destroys the canvas and raises Ended.
 */
#include "engine/platform/house_clip.h"

#include <array>

#include "engine/input/input_feed.h"
#include "engine/paint/atlas.h"
#include "engine/paint/painter.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace recess {
namespace {

constexpr int kAboveEveryGame = 1'000'000;
constexpr Color kInk = Color::Hex(0x2d2a55);
constexpr Color kGold = Color::Hex(0xffd95a);
constexpr Color kSkyTop = Color::Hex(0x7a6bff);
constexpr Color kSkyBottom = Color::Hex(0xff8fb1);
constexpr TextEffects kChunky{.OutlineWidth = 0.09f, .OutlineColor = kInk, .ShadowOffset = {0, -0.07f}};

// BuildPitch lays these out in rows of kColumns around the centre. Nine toys fill three rows
// exactly; another count would leave the grid uneven or off centre.
constexpr std::array kToys{U'🏀', U'🚕', U'🐑', U'🎾', U'🤸', U'🐍', U'⛳', U'🍉', U'🚀'};
constexpr int kColumns = 3;
constexpr int kTileSide = 240;
constexpr float kTilePitch = 280;
constexpr float kTileDelay = 0.06f;
constexpr float kHopHeight = 26;
constexpr float kHopsPerSecond = 1.4f;
constexpr int kRayCount = 12;
constexpr float kRayDegreesPerSecond = 14;
constexpr int kBadgeSide = 140;
constexpr float kCornerInset = 120;

struct Art {
    Sprite Sky = PaintSprite(8, 256, [](Painter& sheet) {
        sheet.Fill(Figure::Everywhere(), Ink::Linear({0, 128}, kSkyTop, {0, -128}, kSkyBottom));
    });
    // The triangle's tip is at the bottom edge, where BuildBackdrop puts the pivot, and its colour
    // fades out towards the wide end.
    Sprite Ray = PaintSprite(128, 512, [](Painter& sheet) {
        sheet.Fill(Figure::Polygon({{0, -256}, {60, 256}, {-60, 256}}),
                   Ink::Linear({0, -256}, kWhite.WithAlpha(0.3f), {0, 256}, kWhite.WithAlpha(0)));
    });
    // The lilac box lies 14 units lower than the white one painted over it, so a strip of it shows
    // as the tile's lower edge.
    Sprite Tile = PaintSprite(kTileSide, kTileSide, [](Painter& sheet) {
        sheet.Fill(Figure::Box({0, -7}, {228, 220}, 56), Color::Hex(0xd3c9f5));
        sheet.Fill(Figure::Box({0, 7}, {228, 220}, 56), kWhite);
    });
    Sprite Disc =
        PaintSprite(kBadgeSide, kBadgeSide, [](Painter& sheet) { sheet.Fill(Figure::Circle({}, 68), kWhite); });
    Sprite Ring = PaintSprite(kBadgeSide, kBadgeSide,
                              [](Painter& sheet) { sheet.Fill(Figure::Circle({}, 56).Edge(12), kWhite); });
    Sprite Cross = PaintSprite(kBadgeSide, kBadgeSide, [](Painter& sheet) {
        sheet.Fill(Figure::Stroke({{-24, -24}, {24, 24}}, 16) | Figure::Stroke({{-24, 24}, {24, -24}}, 16), kWhite);
    });
};

// The sprites are painted on the first call, not at program start, and later clips reuse them.
const Art& TheArt() {
    static const Art art;
    return art;
}

Label& AddCaption(ObjectArg parent, std::string text, float size, Vector2 anchor, Vector2 offset) {
    Label& label = AddLabel(parent, "Caption", {1000, size}, std::move(text), size);
    label.Effects = kChunky;
    RectOf(label).Place(anchor, offset);
    return label;
}

Image& AddBadge(ObjectArg parent, std::string name, Vector2 anchor, Vector2 offset) {
    Image& badge = AddImage(parent, std::move(name), Vector2(kBadgeSide), TheArt().Disc, kInk.WithAlpha(0.75f));
    RectOf(badge).Place(anchor, offset);
    return badge;
}

// The scale drops to 0 at once, so the object stays hidden through its delay. OutBack overshoots
// full size before it settles.
void PopIn(ObjectArg object, float delay) {
    object->SetLocalScale(0);
    TweenScale(object, Vector3(1), 0.35f).Ease(Ease::OutBack).Delay(delay).Unscaled();
}

}

// `seconds` must be above zero, because Animate divides by it. The Animate call here fills in the
// ring and the number before the first OnFrame.
HouseClip& HouseClip::Show(float seconds) {
    Object& root = NewOverlayCanvas("HouseClip", kAboveEveryGame).Owner();
    KeepAcrossLoads(root);
    auto& clip = root.Add<HouseClip>();
    clip.m_Seconds = seconds;
    clip.BuildBackdrop();
    clip.BuildPitch();
    clip.BuildCountdown();
    clip.BuildCloseButton();
    clip.Animate();
    InputFeed::CaptureKeyboard(clip, true);
    return clip;
}

void HouseClip::BuildBackdrop() {
    // The sprite's soft rim falls outside the screen.
    RectOf(AddImage(this, "Sky", {}, TheArt().Sky)).Stretch(Vector2(-200, -20));
    // One parent holds all rays, so Animate turns the whole fan with a single angle.
    m_Rays = AddRect(this, "Rays").Owner();
    for (int i = 0; i < kRayCount; ++i) {
        UIRect& ray = RectOf(AddImage(m_Rays, "Ray", {380, 1400}, TheArt().Ray)).SetPivot(Anchor::kBottom);
        // Twelve rays stand 30 degrees apart: ray 3 is at 360 * 3 / 12 = 90.
        ray.Owner().SetLocalEuler({0, 0, 360.f * static_cast<float>(i) / kRayCount});
    }
}

void HouseClip::BuildPitch() {
    Label& title = AddCaption(this, "RECESS", 220, Anchor::kCenter, {0, 590});
    title.Tint = kGold;
    PopIn(title, 0);
    for (int i = 0; i < Count(kToys); ++i) {
        // Toy 0 gets cell (-1, 1), the top left; toy 5 gets (1, 0), the right of the middle row,
        // 280 units from the centre.
        const Vector2 cell(i % kColumns - 1, 1 - i / kColumns);
        // The slot stays in place and pops in, while the tile inside it hops around the slot's
        // origin.
        UIRect& slot = AddRect(this, "Slot").Place(Anchor::kCenter, cell * kTilePitch);
        Image& tile = AddImage(slot, "Tile", Vector2(kTileSide), TheArt().Tile);
        RectOf(AddImage(tile, "Toy", Vector2(160), EmojiSprite(kToys[i]))).SetAnchoredPosition({0, 8});
        // Tiles keep the order of kToys, since Animate works out row and column from the index.
        m_Tiles.emplace_back(tile.Owner());
        PopIn(slot, kTileDelay * static_cast<float>(i));
    }
    PopIn(AddCaption(this, "A yard full of little games", 72, Anchor::kCenter, {0, -540}), 0.4f);
    AddCaption(this, "Watch to the end for your reward", 48, Anchor::kBottom, {0, 150});
}

void HouseClip::BuildCountdown() {
    Image& badge = AddBadge(this, "Countdown", Anchor::kTopLeft, {kCornerInset, -kCornerInset});
    m_Ring = AddImage(badge, "Ring", Vector2(kBadgeSide), TheArt().Ring, kGold);
    m_Ring->Fill = FillMode::Clockwise;
    // The text starts empty; Animate writes it.
    m_SecondsLeft = AddLabel(badge, "Seconds", Vector2(90), "", 64);
    m_SecondsLeft->Style.ShrinkToFit = true;
}

void HouseClip::BuildCloseButton() {
    Image& badge = AddBadge(this, "close", Anchor::kTopRight, Vector2(-kCornerInset));
    AddImage(badge, "Cross", Vector2(kBadgeSide), TheArt().Cross);
    badge.Owner().Add<Button>().OnClick(this, &HouseClip::Close);
}

void HouseClip::OnFrame() {
    m_Elapsed += Time::UnscaledDelta();
    Animate();
    if (m_Elapsed >= m_Seconds) End(true);
}

void HouseClip::Animate() {
    m_Rays->SetLocalEuler({0, 0, -kRayDegreesPerSecond * m_Elapsed});
    for (int i = 0; i < Count(m_Tiles); ++i) {
        // The sine's size gives the hop and its sign the tilt, so tiles lean to alternate sides.
        // Each diagonal lags the one before by 0.2 of a hop: tile 8, at column 2 and row 2, runs
        // 0.8 behind tile 0.
        const float beat =
            std::sin(kPi * (kHopsPerSecond * m_Elapsed - 0.2f * static_cast<float>(i % kColumns + i / kColumns)));
        m_Tiles[i]->SetLocalPosition({0, kHopHeight * std::abs(beat), 0}).SetLocalEuler({0, 0, 4 * beat});
    }
    // The last frame can overshoot the length, so the rest is held at zero.
    const float left = std::max(m_Seconds - m_Elapsed, 0.f);
    m_Ring->FillAmount = left / m_Seconds;
    // Rounding up shows 5 for 4.2 seconds left, and 0 only once the time is up.
    m_SecondsLeft->Text = std::to_string(static_cast<int>(std::ceil(left)));
}

// A click and the end of the countdown may both arrive; the check lets only the first raise Ended.
void HouseClip::End(bool watched) {
    if (Owner().IsDoomed()) return;
    Destroy(Owner());
    Ended.Raise(watched);
}

}
