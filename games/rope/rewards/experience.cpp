/*
 * Keeps the player's experience and level, and shows them on a bar. AddXP stores the new total at
 * once, then counts up to it in a tween that raises OnXPGained, which moves the bar; a total
 * beyond the level's mark ends the count in LevelUp, which raises OnXPLevelUp and opens the reward
 * popup. Points, level and the uncollected reward live in Prefs, so they outlast the scene. The
 * panel animation at the end shows and hides the bar along with its panel.
 */
#include "games/rope/rewards/experience.h"

#include <algorithm>

#include "engine/math/format.h"
#include "engine/math/scalar.h"
#include "engine/particles/particle_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/settings/vibration_manager.h"
#include "games/rope/game_manager.h"
#include "games/shared/diamond_wallet.h"

namespace recess::rope {
namespace {

constexpr float kPopupInSeconds = 0.5f;
constexpr float kPopupOutSeconds = 0.25f;
constexpr float kBarSeconds = 0.25f;
constexpr float kBarBumpScale = 1.1f;
constexpr float kBarBumpSeconds = 0.35f;

}

bool IsXPEnabled() {
    return GameManager_Rinza::Instance && GameManager_Rinza::Instance->IsXPEnabled();
}

// The manager.

void Vaski_XPManager::OnFirstFrame() {
    // The flag is cleared only by collecting, so a reward left behind in an earlier scene is
    // offered again.
    if (Prefs::GetInt(Key_RewardAvailable) == 1) DisplayRewardPanel();
}

int Vaski_XPManager::CurrentXP() const {
    return std::max(Prefs::GetInt(Key_CurrentXp), 0);
}

int Vaski_XPManager::CurrentLevel() const {
    return std::max(Prefs::GetInt(Key_CurrentLevel), 0);
}

// Levels past the end of the list keep its last mark: with marks of 100, 200 and 300, level 5
// needs 300. An empty list gives 1, so that the bar still has a range.
int Vaski_XPManager::XPNeededToLevelUp() const {
    if (XP_Levels.empty()) return 1;
    return XP_Levels[std::min(CurrentLevel(), Count(XP_Levels) - 1)];
}

void Vaski_XPManager::AddXP(int xpPoints) {
    const int from = CurrentXP();
    const int total = SaturatingAdd(from, xpPoints);
    // Stored before the animation, so leaving in the middle of the count loses no points.
    Prefs::SetInt(Key_CurrentXp, total);
    CancelTweens(Owner());
    lastT = -1;
    const int needed = XPNeededToLevelUp();
    // The mark must be passed, not just met: 90 and 10 more against 100 fill the bar without a new
    // level.
    if (total > needed) {
        // The share of the gain that passes the mark, so that a gain that only just passes it fills the bar at once.
        const float share = xpPoints > 0 ? static_cast<float>(total - needed) / static_cast<float>(xpPoints) : 0;
        // From 60 with 50 more against a mark of 100, the total is 110 and the share 10 / 50, so
        // the bar runs from 60 to 100 in a fifth of the duration.
        CountUp(from, needed, share * XPGain_AnimationDuration).OnComplete(this, &Vaski_XPManager::LevelUp);
    } else {
        CountUp(from, total, XPGain_AnimationDuration);
    }
}

// The tween moves in fractions; lastT drops the repeats, so listeners hear a number of points only
// when the whole number changes.
Tween Vaski_XPManager::CountUp(int from, int to, float seconds) {
    return TweenValue(Owner(), static_cast<float>(from), static_cast<float>(to), seconds)
        .Ease(XPGain_AnimationEase)
        .OnUpdate(this, [this](float value) {
            const int points = static_cast<int>(value);
            if (points == lastT) return;
            lastT = points;
            OnXPGained.Raise(points);
        });
}

// Runs when the count reaches the mark. What passed the mark is dropped: 110 against 100 leaves 0.
// Level and points are stored before the events are raised, so a listener that asks the manager
// gets the new state.
void Vaski_XPManager::LevelUp() {
    const int level = SaturatingAdd(CurrentLevel(), 1);
    Prefs::SetInt(Key_CurrentLevel, level);
    Prefs::SetInt(Key_CurrentXp, 0);
    OnXPLevelUp.Raise(level);
    OnXPGained.Raise(0);
    Prefs::SetInt(Key_RewardAvailable, 1);
    DisplayRewardPanel();
}

void Vaski_XPManager::Collect(int diamonds) {
    if (Prefs::GetInt(Key_RewardAvailable) != 1) return;
    // Cleared before the payment, so that a second press while the popup shrinks is turned away by
    // the test above.
    Prefs::SetInt(Key_RewardAvailable, 0);
    if (Dalvo_CoinManager::Instance) Dalvo_CoinManager::Instance->AddCoin(diamonds);
    CloseRewardPanel();
}

void Vaski_XPManager::DisplayRewardPanel() {
    VibrationManager::VibrateSuccess();
    if (LEVELUP_GO) LEVELUP_GO->SetActive(true);
    if (!LevelUpPopup) return;
    LevelUpPopup->SetActive(true);
    CancelTweens(LevelUpPopup);
    LevelUpPopup->SetLocalScale(0);
    TweenScale(LevelUpPopup, Vector3(1), kPopupInSeconds).Ease(Ease::OutBack);
}

void Vaski_XPManager::CloseRewardPanel() {
    if (!LevelUpPopup) {
        if (LEVELUP_GO) LEVELUP_GO->SetActive(false);
        return;
    }
    CancelTweens(LevelUpPopup);
    TweenScale(LevelUpPopup, Vector3(0), kPopupOutSeconds).Ease(Ease::InBack).OnComplete(this, [this] {
        // Tested again, since the popup may be gone by the time the tween ends.
        if (LevelUpPopup) LevelUpPopup->SetActive(false);
        if (LEVELUP_GO) LEVELUP_GO->SetActive(false);
    });
}

// The bar.

void Vaski_XPDisplayer::OnFirstFrame() {
    _canXp = IsXPEnabled();
    if (!_canXp) {
        Owner().SetActive(false);
        return;
    }
    Initialize();
    Vaski_XPManager::OnXPGained.Add(this, &Vaski_XPDisplayer::OnXPGained);
    Vaski_XPManager::OnXPLevelUp.Add(this, &Vaski_XPDisplayer::OnXPLevelUp);
}

void Vaski_XPDisplayer::OnDestroyed() {
    // The events belong to the class and not to the bar, so they outlive it; a handler left behind
    // would point at a destroyed bar.
    Vaski_XPManager::OnXPGained.Remove(this);
    Vaski_XPManager::OnXPLevelUp.Remove(this);
}

void Vaski_XPDisplayer::Initialize() {
    const auto& manager = Vaski_XPManager::Instance;
    if (!manager) {
        Log::Error("Vaski XP MANAGER not found. Can't initialize XP Widget");
        return;
    }
    if (m_LevelDisplayer) m_LevelDisplayer->Text = LevelPrefix + ToText(manager->CurrentLevel() + 1);
    if (m_Slider) {
        m_Slider->SetRange(0, static_cast<float>(manager->XPNeededToLevelUp()));
        m_Slider->SetValue(static_cast<float>(manager->CurrentXP()));
    }
}

void Vaski_XPDisplayer::OnXPGained(int points) {
    if (m_Slider) m_Slider->SetValue(static_cast<float>(points));
    if (GainXPParticles) GainXPParticles->Play();
}

void Vaski_XPDisplayer::OnXPLevelUp(int level) {
    if (m_LevelDisplayer) m_LevelDisplayer->Text = LevelPrefix + ToText(level + 1);
    CancelTweens(Owner());
    // The cancelled tween may have stopped at any scale, and SetDisplayState may have left 0; a
    // new level brings the bar back to full size.
    Owner().SetLocalScale(1);
    TweenScale(Owner(), Vector3(kBarBumpScale), kBarBumpSeconds).PingPong(1);
    if (LevelUpParticles) LevelUpParticles->Play();
}

// Hides the bar by scale and leaves its object active. Tweens are cancelled even for an instant
// change, since one still running would overwrite the scale.
void Vaski_XPDisplayer::SetDisplayState(bool displayed, bool instantly) {
    CancelTweens(Owner());
    const float scale = displayed ? 1 : 0;
    if (instantly) {
        Owner().SetLocalScale(scale);
    } else {
        TweenScale(Owner(), Vector3(scale), kBarSeconds).Ease(Ease::InOutSine);
    }
}

// With its panel.

void Vaski_PanelAnimation_ShowXPDisplayer::ShowAnimation(float animDuration) {
    // With experience switched off, the panel's own animation is skipped too, not just the bar's.
    if (!IsXPEnabled()) return;
    UIPanelAnimation::ShowAnimation(animDuration);
    if (Vaski_XPDisplayer::Instance) Vaski_XPDisplayer::Instance->SetDisplayState(true, ShowInstantly);
}

void Vaski_PanelAnimation_ShowXPDisplayer::HideAnimation(float animDuration) {
    if (!IsXPEnabled()) return;
    UIPanelAnimation::HideAnimation(animDuration);
    if (Vaski_XPDisplayer::Instance) Vaski_XPDisplayer::Instance->SetDisplayState(false, HideInstantly);
}

void RB_TripleRewardXPLevelUP_Rinza::CollectReward() {
    RewardedButton::CollectReward();
    if (Vaski_XPManager::Instance) Vaski_XPManager::Instance->CollectLevelUpTripleReward();
}

}
