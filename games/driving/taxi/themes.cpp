/*
 * Dresses the road for the current level and shows the floating score and coin labels. Initialize
 * writes the level numbers and picks a theme, which is then copied to the road, camera, light and
 * lane manager. The feedback methods add each amount to a running total and restart the label's
 * animation through Pop. When that animation ends undisturbed, the total returns to zero.
 */
#include "games/driving/taxi/themes.h"

#include "engine/math/format.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/text/text_3d.h"
#include "engine/ui/label.h"
#include "games/driving/taxi/lanes.h"

namespace recess::driving {
namespace {

/// Labels lie tilted back by as much as the camera looks down, so that they face it.
constexpr Vector3 kLabelTilt{50, 0, 0};
constexpr float kPopInSeconds = 0.2f;
constexpr float kShownSeconds = 1;
constexpr float kPopOutSeconds = 0.1f;
// Points added to the font size for each step of the running total.
constexpr float kSizeStep = 7;
// Upper limit of a growing label, as a multiple of the size it was asked for.
constexpr float kLargestSize = 1.6f;
constexpr float kPrefixShare = 0.7f;
/// Font sizes are given in points; a label at full size shows a point as this many units.
constexpr float kUnitsPerPoint = 0.08f;

}

void Dalvo_LevelManager::OnCreated() {
    // Set before the base call, so that anything it sets off already finds this manager.
    Instance = this;
    LevelManager::OnCreated();
}

// The lane manager must exist by now, because applying a theme writes to its instance.
void Dalvo_LevelManager::Initialize() {
    if (currentLevelText) currentLevelText->Text = std::to_string(CurrentLevelIndex);
    // At the largest int the sum stays there instead of overflowing.
    if (nextLevelText) nextLevelText->Text = std::to_string(SaturatingAdd(CurrentLevelIndex, 1));
    ApplyMirsoTheme(CurrentLevelIndex);
}

// A debug theme wins over the level. Otherwise the list wraps around: with three themes, level 3
// takes index 0 and level 4 takes index 1. An empty list changes nothing.
void Dalvo_LevelManager::ApplyMirsoTheme(int i) {
    if (debug_Mirso_Theme) {
        ApplyMirsoTheme(*debug_Mirso_Theme);
    } else if (!AvailableMirsoThemes.empty()) {
        ApplyMirsoTheme(*AvailableMirsoThemes[Remainder(i, Count(AvailableMirsoThemes))]);
    }
}

void Dalvo_LevelManager::ApplyMirsoTheme(Dalvo_LevelTheme& lt) {
    CurrentMirsoTheme = lt;
    if (roadMaterial) roadMaterial->Tint = lt.groundColor;
    if (const auto camera = Camera::Main()) kit::SetMood(*camera, lt.sky);
    // The theme's own light is written after the mood and so has the last word.
    Environment::Current().SunColor = lt.lightColor;
    Environment::Current().SunIntensity = lt.lightIntensity;
    lightOn = lt.lightsOn;
    if (lt.weatherParticles) lt.weatherParticles->Play();
    auto& lanes = *Dalvo_LaneManager::Instance;
    // Emptied first, so that a new theme replaces the scenery instead of adding to it.
    lanes.backgrounds.clear();
    lanes.backgrounds.insert(lanes.backgrounds.end(), lt.backgrounds.begin(), lt.backgrounds.end());
}

// Levels count from 1 and entries from 0. With five entries, level 9 reads the fifth and level 0
// the first. An empty table gives 0.
int Dalvo_LevelManager::CurrentCheckpointNumber() const {
    if (checkpointNumberAndLanesByCheckpoint.empty()) return 0;
    const int count = Count(checkpointNumberAndLanesByCheckpoint);
    return static_cast<int>(checkpointNumberAndLanesByCheckpoint[std::clamp(CurrentLevelIndex, 1, count) - 1].x);
}

// Finds its entry just as CurrentCheckpointNumber does, but reads the y component.
int Dalvo_LevelManager::CurrentLanesNumber() const {
    if (checkpointNumberAndLanesByCheckpoint.empty()) return 0;
    const int count = Count(checkpointNumberAndLanesByCheckpoint);
    return static_cast<int>(checkpointNumberAndLanesByCheckpoint[std::clamp(CurrentLevelIndex, 1, count) - 1].y);
}

void Dalvo_FeedbackManager::DisplayFeedbackText(Vector3 position, Vector3 offset, const std::string& textToDisplay,
                                                int scoreToDisplay, const Ref<Object>& parent, Color textColor,
                                                float newFontSize, bool incremental) {
    // An incremental call keeps using the last label while there is one. Any other call spawns a
    // fresh copy and leaves the template untouched.
    if (!incremental || !lastFeedbackTextSpawned) {
        lastFeedbackTextSpawned = Copy(*feedbackScoreText, position + offset, FromEuler(kLabelTilt));
        lastFeedbackTextSpawned->Owner().SetActive(true);
    }
    Text3D& label = *lastFeedbackTextSpawned;
    lastScoreValue = SaturatingAdd(lastScoreValue, scoreToDisplay);
    label.Owner().SetParent(parent);
    label.Tint = textColor;
    // Counts how many times the current score fits into the total, with zero handled apart to
    // avoid a division by zero. At font size 30, a first score of 10 gives one step and size 37.
    // The third gives 30 + 21 = 51, which is cut to 48.
    const int steps = scoreToDisplay == 0 ? 0 : lastScoreValue / scoreToDisplay;
    const float size =
        std::clamp(newFontSize + static_cast<float>(steps) * kSizeStep, newFontSize, kLargestSize * newFontSize);
    label.Style.Size = size;
    // The size tag makes the text before the number smaller: 33.6 for a label of size 48.
    label.Text = "<size=" + Format(kPrefixShare * size, "0.#") + ">" + textToDisplay + "</size>" +
                 std::to_string(lastScoreValue);
    Pop(label, &Dalvo_FeedbackManager::ResetFeedbackText);
}

void Dalvo_FeedbackManager::DisplayFeedbackCoinText(Vector3 position, Vector3 offset, int coinValue,
                                                    const Ref<Object>& parent, float newFontSize) {
    // Coins reuse the one label itself, not a copy, so a new coin moves it to the new place.
    lastFeedbackCoinTextSpawned = feedbackCoinText;
    Text3D& label = *feedbackCoinText;
    label.Owner().SetParent(parent);
    label.Style.Size = newFontSize;
    // The pose is set after parenting, so whatever the change of parent did to it is overwritten.
    label.Owner().SetPosition(position + offset).SetEuler(kLabelTilt);
    lastCoinValue = SaturatingAdd(lastCoinValue, coinValue);
    label.Text = "+$" + std::to_string(lastCoinValue);
    Pop(label, &Dalvo_FeedbackManager::ResetFeedbackCoinText);
}

void Dalvo_FeedbackManager::Pop(Text3D& label, void (Dalvo_FeedbackManager::*reset)()) {
    label.Owner().SetLocalScale(0);
    // Without this, the shrinking left over from an earlier pop would hide the label and reset the
    // total in the middle of the new one.
    CancelTweens(label);
    TweenScale(label, Vector3(kUnitsPerPoint), kPopInSeconds).Ease(Ease::OutBack);
    // Shrinking starts 1.2 seconds after the pop and ends at 1.3. The reset runs only then, so a
    // score that reuses the label sooner still adds to the total.
    TweenScale(label, Vector3(0), kPopOutSeconds).Delay(kPopInSeconds + kShownSeconds).OnComplete(this, [this, reset] {
        (this->*reset)();
    });
}

void Dalvo_FeedbackManager::CoinPickupEffect(Vector3 pos, const Ref<Object>& newParent) {
    if (!coinPickupParticles) return;
    coinPickupParticles->Owner().SetParent(newParent);
    coinPickupParticles->Owner().SetPosition(pos);
    coinPickupParticles->Play();
}

}
