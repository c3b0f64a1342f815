/*
 * Components that put game state into labels, 3D texts and sliders. Level and success figures are
 * written when the component is enabled and at its first frame, the score when the game manager
 * raises its event, and the slider every frame.
 */
#include "framework/ui/displayers.h"

#include "engine/math/format.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/flow/progress_faker.h"

namespace recess {

void LevelDisplayer::UpdateDisplay() {
    if (!LevelManager::Instance) return Write("");
    // The sum stops at the limits of int instead of wrapping round to a negative level.
    Write(Prefix + ToText(SaturatingAdd(LevelManager::Instance->CurrentLevelIndex, IndexOffset)) + Suffix);
}

void CurrentLevelDisplayer::Write(std::string text) {
    Owner().Get<Label>().Text = std::move(text);
}

void CurrentLevelDisplayer3D::Write(std::string text) {
    Owner().Get<Text3D>().Text = std::move(text);
}

void ScoreDisplayer::OnFirstFrame() {
    GameManager::OnScoreUpdate.Add(this, &ScoreDisplayer::updateScore);
}

void ScoreDisplayer::updateScore(int n) {
    // Drops a bump still under way, so that an older score waiting for its peak cannot land after
    // this one.
    CancelTweens(this);
    // Half the duration up, half down: with 0.2 s the new text appears after 0.1 s.
    TweenScale(this, Vector3(ScaleUpFactor), UpdateAnimationDuration / 2).OnComplete(this, [this, n] {
        Owner().Get<Label>().Text = TextPrefix + ToText(n) + TextSuffix;
        TweenScale(this, Vector3(1), UpdateAnimationDuration / 2);
    });
}

void LevelProgressSliderDisplayer::OnCreated() {
    m_Slider = Owner().Find<Slider>();
}

void LevelProgressSliderDisplayer::InitSliderMinMaxValues() {
    m_Slider->SetRange(0, 100);
}

void LevelProgressSliderDisplayer::updateProgress() {
    m_Slider->SetValue(static_cast<float>(GameManager::Instance->CurrentScore()));
}

void FakeProgressDisplayer::UpdateDisplay() {
    // While the scene loads, this may be enabled before either manager is created.
    const bool known = ProgressFaker::Instance && LevelManager::Instance;
    Owner().Get<Label>().Text =
        known ? Format(ProgressFaker::Instance->CurrentSuccessPercentage(), "00.0") + PercentageSuffix : "";
}

}
