#include "games/basketball/hoop_tower/level_builder.h"

#include "engine/math/format.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/platform/analytics.h"
#include "engine/storage/prefs.h"
#include "framework/settings/vibration_manager.h"
#include "framework/ui/ui_controller.h"
#include "games/basketball/hoop_tower/bonus_level.h"
#include "games/basketball/hoop_tower/final_hoop.h"
#include "games/basketball/hoop_tower/game_manager.h"
#include "games/basketball/hoop_tower/guidance/onboarding.h"
#include "games/basketball/hoop_tower/hud_manager.h"
#include "games/basketball/hoop_tower/keys.h"
#include "games/basketball/hoop_tower/popups/popup_manager.h"
#include "games/basketball/hoop_tower/throw_input.h"
#include "services/ads/monetization_manager.h"

namespace recess::hoop_tower {
namespace {

/// The draws of the bonus offer run from 0 to this, both included.
constexpr int kBonusDraws = 100;
constexpr int kFirstBonusLevel = 2;
/// How far above its place the tower waits for play to start.
constexpr float kHangingHeight = 3;
/// How far towards the player the tower comes for its final hoop.
constexpr float kFinalApproach = 3;
constexpr int kTurnsAfterDunks = 5;

GameManager_Brenx& Game() {
    return *GameManager_Brenx::Instance;
}

}

std::string LevelManagerCylindre_Brenx::LevelName() const {
    return "Level_" + Format(CurrentLevelIndex, "000");
}

void LevelManagerCylindre_Brenx::OnCreated() {
    LevelManager::OnCreated();
    if (!Prefs::Has(kHoopCountKey)) {
        SetNbHoop(nbHoopBase);
    } else {
        // A stored count may be anything: a tower is at least one module and at most the tallest allowed.
        const int tallest = std::max({1, nbHoopBase, static_cast<int>(nbMaxMinHoops.y)});
        // With a base of 6 and a most of 12, a stored 40 becomes 12 and a stored -3 becomes 1.
        currentNbHoop = std::clamp(Prefs::GetInt(kHoopCountKey), 1, tallest);
    }
    if (!Prefs::Has(kLossCountKey)) Prefs::SetInt(kLossCountKey, 0);
    countLoose = std::max(0, Prefs::GetInt(kLossCountKey));
    // This comes before the drop below, which needs a built tower and a settled `isBonusLevel`.
    ChooseLevel();
    OnboardingManager::SendOnboardingEvent("Onboarding:FirstLaunch");
    if (*GameManager_Brenx::SkipMenu && !isBonusLevel) SpawnLevel();
}

// The order of the branches matters: a paid bonus comes before the video check, and the draw is
// reached only when nothing else decides. On a first launch `kCanBonusKey` is missing, so the
// level is normal and sets it to 1. A bonus level sets it to 0, which makes the next load normal
// and opens the offer again.
void LevelManagerCylindre_Brenx::ChooseLevel() {
    const bool videoReady = MonetizationManager::IsVideoReady();
    const bool bonusAllowed = Prefs::Has(kCanBonusKey) && Prefs::GetInt(kCanBonusKey) > 0;
    if (!StandIn && bonusAllowed && Prefs::GetInt(kPaidBonusKey) >= 1) {
        // A bonus level that has been paid for needs no video, which the next one may not have loaded yet.
        LoadBonusLevel(false);
        Prefs::SetInt(kCanBonusKey, 0);
        Prefs::SetInt(kPaidBonusKey, 0);
    } else if (StandIn || !videoReady || !Prefs::Has(kCanBonusKey)) {
        // A target in place of a tower has no bonus levels.
        LoadNormalLevel();
        Prefs::SetInt(kCanBonusKey, 1);
    } else if (!bonusAllowed) {
        LoadNormalLevel();
        Prefs::SetInt(kCanBonusKey, 1);
        // A chance of 5 accepts the draws 0 to 5, which is 6 in 101.
        Prefs::SetInt(kPaidBonusKey, 0);
    } else if (const int r = Random().Int(0, kBonusDraws + 1);
               chanceLevelBonus >= static_cast<float>(r) && CurrentLevelIndex >= kFirstBonusLevel) {
        LoadBonusLevel(true);
        Prefs::SetInt(kCanBonusKey, 0);
    } else {
        LoadNormalLevel();
        Prefs::SetInt(kCanBonusKey, 1);
        Prefs::SetInt(kPaidBonusKey, 0);
    }
}

void LevelManagerCylindre_Brenx::LoadNormalLevel() {
    // The count has to be settled before the tower is built from it. A stored 0 means a retry and
    // keeps the height.
    SetCountHoop(Prefs::GetInt(kLevelUpKey) == 0);
    if (StandIn) {
        StandIn->SetActive(true);
    } else {
        CreateLevel();
    }
    // Cleared so that one win changes the height only once.
    Prefs::SetInt(kLevelUpKey, 0);
}

// This path leaves `kLevelUpKey` alone, so a win recorded before a bonus level can still change
// the height of the next normal one.
void LevelManagerCylindre_Brenx::LoadBonusLevel(bool rewarded) {
    if (!bonusLevel) {
        Log::Error("No bonus level in this scene");
        return LoadNormalLevel();
    }
    HUDManager_Brenx::Instance->InitBonusLevel(ballBonusLevel, rewarded);
    isBonusLevel = true;
    UIController::Instance->ShowPanel(UIPanelName::BONUS_LEVEL);
    bonusLevel->InitBonus();
    bonusLevel->Owner().SetActive(true);
}

void LevelManagerCylindre_Brenx::SetNbHoop(int count) {
    currentNbHoop = count;
    Prefs::SetInt(kHoopCountKey, count);
}

// No loss adds a module, one keeps the height, two or more take one away: 6 modules become 7, 6 or
// 5. A retry returns before the losses are cleared, so they add up until the level is won.
void LevelManagerCylindre_Brenx::SetCountHoop(bool restart) {
    if (restart) return;
    int count = currentNbHoop;
    if (countLoose >= 2) {
        --count;
    } else if (countLoose == 0) {
        ++count;
    }
    countLoose = 0;
    Prefs::SetInt(kLossCountKey, 0);
    // The upper bound is raised to `least` where needed, because `std::clamp` is undefined when
    // its bounds are crossed.
    const int least = std::max(1, static_cast<int>(nbMaxMinHoops.x));
    SetNbHoop(std::clamp(count, least, std::max(least, static_cast<int>(nbMaxMinHoops.y))));
}

void LevelManagerCylindre_Brenx::CreateLevel() {
    hauteurHoops = -1;
    for (const auto& child : Hoop->Children()) {
        if (const auto hoop = child->Find<BehaviourHoopV2_Brenx>()) hauteurHoops = hoop->GetHauteurHoop();
    }
    // Without a hoop in the template nothing is built, and `parentDecor` stays unset, which makes
    // the drop and the dunk handling return early.
    if (hauteurHoops < 0) return Log::Error("ERROR : cant get the Script !");

    // Every level draws the same numbers, so that the tower that a player retries is the one that beat them.
    if (!Game().Endless) Random() = Generator(static_cast<std::uint64_t>(seedSave));

    parentDecor = NewObject("Tower").SetPosition({0, 0, distanceHoop});
    listHoops.clear();
    listHoopScript.clear();
    currentY = 0;
    for (int i = 0; i < currentNbHoop; ++i) {
        AddModule();
        currentY += hauteurHoops;
    }
    if (!Game().Endless) {
        // The final hoop sits half a module below the next free slot: three modules of height 2
        // stand at 0, 2 and 4, and it goes to 5.
        Object& top = Copy(*FinalHoop, {0, currentY - 0.5f * hauteurHoops, distanceHoop}, kNoRotation, parentDecor);
        top.SetActive(true);
        for (const auto& child : top.Children()) {
            if (const auto hoop = child->Find<BehaviourHoopFinal_Brenx>()) finalHoop = hoop;
        }
    }
    if (USE_DECOR) AddDecor();

    parentDecor->Move({0, hauteurHoops + kHangingHeight, 0});
    // The lowest module leaves the tower only after the lift, so that it hangs as high as the rest
    // and can fall ahead of it. At least one module must exist here.
    listHoops.front()->SetParent({});
    if (gradiant) m_GradientStart = gradiant->Position();
}

void LevelManagerCylindre_Brenx::AddModule() {
    const Quaternion turn = parentDecor->Rotation();
    Object& module = Copy(*Hoop, parentDecor->PointToWorld({0, currentY, 0}), turn, parentDecor);
    listHoops.emplace_back(module);
    module.SetActive(true);
    SetBackWard(module);
}

void LevelManagerCylindre_Brenx::AddDecor() {
    if (!listDecor.empty()) {
        // The last entry is never drawn.
        const int pick = Random().Int(0, Count(listDecor) - 1);
        if (listDecor[pick]) Copy(*listDecor[pick]).SetActive(true);
    }
    if (Ground) {
        Object& ground = Copy(*Ground);
        ground.SetActive(true);
        // From here on `Ground` means the copy in the scene, not the template.
        Ground = ground;
    }
}

void LevelManagerCylindre_Brenx::SpawnLevel() {
    if (m_Dropped || !parentDecor || listHoops.empty()) return;
    m_Dropped = true;
    CallAfter("PlayBounce", 0.3f, &LevelManagerCylindre_Brenx::PlayBounce);
    const Ref<Object> lowest = listHoops.front();
    TweenPosition(*lowest, Axis::Y, 0, 0.8f).Ease(Ease::OutBounce);
    // The lowest module lands after 0.8 seconds; the rest start at 0.5 and land at 1.2.
    m_DropTween = TweenPosition(*parentDecor, Axis::Y, 0, 0.7f)
                      .Ease(Ease::OutBounce)
                      .Delay(0.5f)
                      .OnComplete(this, [this, lowest] {
                          // Rejoining lets later slides carry the module along. It is captured
                          // rather than looked up, as the front of the list may have changed by
                          // then.
                          if (lowest && parentDecor && !lowest->IsDoomed()) lowest->SetParent(parentDecor);
                      });
}

// After a dunk this is timed 0.6 seconds behind `DestroyTower`, so index 0 is already the next
// module.
void LevelManagerCylindre_Brenx::PlayBounce() {
    VibrationManager::VibrateMedium();
    if (lastHoop) {
        if (finalHoop && finalHoop->bounceParticle) finalHoop->bounceParticle->Play();
    } else if (const auto hoop = GetScript(0); hoop && hoop->bounceParticle) {
        hoop->bounceParticle->Play();
    }
}

void LevelManagerCylindre_Brenx::ReportFirstDunk() const {
    Analytics().Design("HoopCountAttempt:Start", currentNbHoop);
    Analytics().Progression(ProgressionStatus::Start, {LevelName()});
    OnboardingManager::SendOnboardingEvent("Onboarding:FirstHoopSuccess", static_cast<float>(Game().tries));
    if (UIPopupManager::Instance) UIPopupManager::Instance->HideAllPanelsInstantly();
}

void LevelManagerCylindre_Brenx::ProgessPlayer() {
    if (!parentDecor) return;
    // A level is reported as started at its first dunk, not when it loads.
    if (countHoop++ == 0) ReportFirstDunk();
    // Slides still under way are stopped first, or two tweens would pull the same object to
    // different places.
    CancelTween(idTweenCamMove);
    CancelTween(idTweenGRadiantMove);
    CancelTween(idTweenCamRot);
    CancelTween(m_DropTween);
    // Once the drop is cut short the lowest module never rejoins, so it is put in its place here.
    m_Dropped = true;

    // The count rises along with `countHoop`, so 6 modules stay 6 ahead and the final-hoop branch,
    // which has no hoop to show in endless play, is not taken. The new count is not stored.
    if (Game().Endless) {
        currentNbHoop = SaturatingAdd(currentNbHoop, 1);
        AddModule();
    }
    const float delay = TimeDelayBetweenCamPos;
    const float slide = TimeBetweenCameraPos;
    // The targets follow from the count, so that a dunk in the middle of a slide leaves the tower where it belongs.
    const float down = -hauteurHoops * static_cast<float>(countHoop);
    // With modules 2 high, the third dunk gives a `down` of -6 however far the last slide had
    // come. The gradient adds it to its recorded start, while the tower takes it as its height.
    if (gradiant) {
        idTweenGRadiantMove =
            TweenPosition(*gradiant, m_GradientStart + Vector3(0, down, 0), slide).Delay(delay).Ease(Ease::InOutBack);
    }
    CallAfter("DestroyTower", delay, &LevelManagerCylindre_Brenx::DestroyTower);

    // In a tower of 6, dunks 1 to 5 come through here and the sixth goes to the final hoop.
    if (countHoop < currentNbHoop) {
        CallAfter("PlayBounce", delay + 0.6f, &LevelManagerCylindre_Brenx::PlayBounce);
        idTweenCamMove = TweenPosition(*parentDecor, {0, down, distanceHoop}, slide).Delay(delay + 0.2f).Ease(easeType);
        // This reads the game manager's count rather than this level's, and first lets the tower
        // turn at 6.
        if (Game().countHoopMade > kTurnsAfterDunks && !RotYHoop.empty()) {
            const float yaw = RotYHoop[Random().Int(0, Count(RotYHoop))];
            idTweenCamRot = TweenEuler(*parentDecor, {0, yaw, 0}, slide).Delay(delay + 0.2f).Ease(easeType);
        }
        // `DestroyTower` is only scheduled so far, so index 0 has not moved on to the next module
        // yet.
        if (Game().comboLevel > 0) {
            if (const auto hoop = GetScript(0)) hoop->SetStarCombo(Game().comboLevel);
        }
    } else {
        lastHoop = true;
        CallAfter("PlayBounce", delay + 0.6f, &LevelManagerCylindre_Brenx::PlayBounce);
        idTweenCamMove = TweenPosition(*parentDecor, {0, down, distanceHoop - kFinalApproach}, slide)
                             .Delay(delay + 0.2f)
                             .Ease(easeType);
        idTweenCamRot = TweenEuler(*parentDecor, {0, 0, 0}, slide).Delay(delay + 0.2f).Ease(easeType);
    }
    HUDManager_Brenx::Instance->UpdateProgressLevel(static_cast<float>(countHoop), static_cast<float>(currentNbHoop),
                                                    slide);
}

// Both fronts go in the same call; dropping one alone would pair modules with the wrong scripts.
void LevelManagerCylindre_Brenx::DestroyTower() {
    if (listHoops.empty()) return;
    if (!listHoopScript.empty()) {
        if (listHoopScript.front()) listHoopScript.front()->DestroyStair();
        listHoopScript.erase(listHoopScript.begin());
    }
    listHoops.erase(listHoops.begin());
}

Ref<BehaviourHoopV2_Brenx> LevelManagerCylindre_Brenx::GetScript(int index) const {
    if (index < 0 || index >= Count(listHoops) || !listHoops[index]) return {};
    for (const auto& child : listHoops[index]->Children()) {
        if (const auto hoop = child->Find<BehaviourHoopV2_Brenx>()) return hoop;
    }
    return {};
}

// Aim moves to the next module only when `DestroyTower` has run, but to the final hoop at once, as
// `lastHoop` is set during the dunk. With no hoop the answer is the origin, which callers cannot
// tell from a real position.
Vector3 LevelManagerCylindre_Brenx::GetPositionHoop() const {
    if (StandIn) return StandIn->Position();
    if (lastHoop) return finalHoop ? finalHoop->Owner().Position() : Vector3(0);
    const auto hoop = GetScript(0);
    return hoop ? hoop->Owner().Position() : Vector3(0);
}

// Adds one script for each hoop found, so a module needs exactly one for the two lists to stay in
// step.
void LevelManagerCylindre_Brenx::SetBackWard(Object& module) {
    for (const auto& child : module.Children()) {
        if (const auto hoop = child->Find<BehaviourHoopV2_Brenx>()) {
            listHoopScript.push_back(hoop);
            hoop->SetBackWard(CurrentLevelIndex);
        }
    }
}

// A net keeps only the last ball registered, so a ball that is to move the nets must be registered
// after any other.
void LevelManagerCylindre_Brenx::RegisterToNet(SphereCollider& ball) {
    for (const auto& hoop : listHoopScript) {
        if (hoop) hoop->RegisterBallToNet(ball);
    }
    if (finalHoop) finalHoop->RegisterBallToNet(ball);
    if (StandIn) {
        if (const auto target = StandIn->Find<NettedHoop>()) target->RegisterBallToNet(ball);
    }
    if (bonusLevel && bonusLevel->hoop) bonusLevel->hoop->RegisterBallToNet(ball);
}

void LevelManagerCylindre_Brenx::RegisterToNetSingle(SphereCollider& ball) {
    Log::Error("Register");
    if (!listHoopScript.empty() && listHoopScript.back()) listHoopScript.back()->RegisterBallToNet(ball);
}

void LevelManagerCylindre_Brenx::OnFireHoops(bool onFire) {
    OnFire = onFire;
    ApplyTheme(onFire ? FireTheme : CurrentTheme);
    // The tint returns to plain white, so any other starting colour is lost after the first call.
    if (poleMaterial) poleMaterial->Tint = onFire ? kBlack : kWhite;
}

void LevelManagerCylindre_Brenx::PlayFinalAnim() {
    if (finalHoop) finalHoop->FinalAction();
}

void LevelManagerCylindre_Brenx::SetBallBonusLevel() {
    ++currentBallCountBonus;
    HUDManager_Brenx::Instance->InitCountBallBonus(ballBonusLevel - currentBallCountBonus);
    // With 5 balls the first four throws show 4, 3, 2 and 1; the fifth shows 0, switches the
    // throwing off and displays the stars counted so far.
    if (currentBallCountBonus < ballBonusLevel) return;
    if (ControlManager_Brenx_Follow::Instance) ControlManager_Brenx_Follow::Instance->Owner().SetActive(false);
    HUDManager_Brenx::Instance->InitCounStarsBonus(bonusLevel ? bonusLevel->countStar : 0);
}

}
