/*
 * Moves gold between the arena and the tanks, and shows a tank's savings as a balloon. A caught
 * piece leaves the physics, flies to its tank by tween and pays the pilot when the tween
 * completes. The reserve maps its amount to a size factor and tweens the balloon to it, while the
 * string is redrawn per frame. LoseCash joins the two: it turns reserve back into loose pieces
 * that carry a tank's immunity.
 */
#include "games/arena/tanks/cash.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "framework/settings/vibration_manager.h"
#include "games/arena/tanks/obstacles.h"
#include "games/arena/tanks/tank.h"
#include "games/arena/tanks/tank_match.h"

namespace recess::tanks {
namespace {

constexpr float kImmunitySeconds = 3;
constexpr float kDropSpread = 45;
constexpr float kDropForce = 25;
constexpr Color kGoldColor{1, 0.92f, 0.016f, 1};

}

void Cash::OnCreated() {
    r = Owner().Find<Body>();
}

// Gold that falls off the arena lies under the sea, out of every tank's reach. Left there, it would roll about on the
// kill zone for the rest of the match and cost more with every piece.
void Cash::OnContactEnter(const Contact& contact) {
    if (contact.Other.HasTag("KillZone") || contact.OtherCollider.HasTag("KillZone")) Destroy(Owner());
}

// The flag is set before anything else, so a second catch during the flight changes nothing.
// Immune is not consulted here; a caller that honours it must check first.
void Cash::Collect(Tank& tank) {
    if (vacuumed) return;
    vacuumed = true;
    // From here the tween alone moves the piece: gravity or a collision would pull it off its
    // path.
    r->UseGravity = false;
    r->SetKinematic(true);
    CollisionSphere->SetEnabled(false);
    TankVacuuming = tank;
    Owner().SetParent(tank.Owner());
    TweenPosition(Owner(), tank.Owner().Position(), VaccumSpeed)
        .Ease(VaccumEase)
        .OnComplete(this, &Cash::giveCashToTank);
}

void Cash::giveCashToTank() {
    // Without a tank nobody is paid, but the piece is still hidden below.
    if (TankVacuuming) {
        TankVacuuming->ShowScoreFeedback(CashValue);
        const Ref<IOPlayer> pilot = TankVacuuming->Pilot();
        pilot->AddScore(CashValue);
        if (pilot->HumanPlayer) VibrationManager::VibrateLight();
        TankVacuuming = nullptr;
    }
    Owner().SetActive(false);
}

void Cash::Paint(Color color) const {
    for (const auto& renderer : Owner().FindAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        renderer->SetTint(color);
    }
}

void Cash::SetCollectImmunity(Tank& t) {
    Paint(t.Pilot()->PlayerColor);
    Immune = true;
    CollectImmunity = t;
    // A second call restarts the wait, so that the earlier timer can't end the new immunity too
    // soon.
    CancelCalls("RemoveImmunity");
    CallAfter("RemoveImmunity", kImmunitySeconds, &Cash::RemoveImmunity);
}

void Cash::RemoveImmunity() {
    Paint(kGoldColor);
    CancelCalls("RemoveImmunity");
    CollectImmunity = nullptr;
    Immune = false;
}

void CashReserve::OnCreated() {
    defaultBalloonScale = Balloon->LocalScale();
    BalloonString->SetEnabled(true);
}

void CashReserve::OnFirstFrame() {
    const auto& thresholds = IOGameManager::Instance->PlayerLevelThresholds;
    if (thresholds.empty()) {
        Log::Error("The balloon needs a first level threshold");
    } else {
        // AddCashToReserve divides by this, so a threshold of 0 becomes 1.
        MaxAmount = std::max(1, thresholds.front());
    }
    Balloon->SetLocalScale(defaultBalloonScale * BalloonSize.x);
    BalloonRididbody->Owner().SetParent({});
    BalloonString->Points = {Owner().Position(), BalloonAnchor->Position()};
}

void CashReserve::OnFrame() {
    BalloonRididbody->AddForce(FloatingForce);
    BalloonString->Points = {Owner().Position(), BalloonAnchor->Position()};
}

void CashReserve::AddCashToReserve(int n) {
    CurrentAmount = SaturatingAdd(CurrentAmount, n);
    // With MaxAmount 50 and 25 gathered the share is 0.5, and BalloonSize (1, 3) gives factor 2;
    // past 50 it stays at 3.
    updateReserveSize(Clamp01(static_cast<float>(CurrentAmount) / static_cast<float>(MaxAmount)));
    if (CollectParticles) CollectParticles->Emit(n);
}

void CashReserve::updateReserveSize(float t) {
    targetSize = Lerp(BalloonSize.x, BalloonSize.y, t);
    CancelTweens(Balloon);
    TweenScale(Balloon, defaultBalloonScale * targetSize, 0.1f).Ease(Ease::OutBack);
}

void CashReserve::ResetReserveSize() {
    targetSize = 1;
    CancelTweens(Balloon);
    TweenScale(Balloon, defaultBalloonScale, 1).Ease(Ease::OutBack);
}

void CashReserve::SetBalloonColor(Color c) {
    if (const Ref<MeshRenderer> renderer = Balloon->FindInChildren<MeshRenderer>()) renderer->SetTint(c);
}

void CashReserve::LoseCash(int n, Tank& t) {
    // Asked for 10 with 3 in reserve, it throws 3 pieces and leaves 0.
    n = std::min(n, CurrentAmount);
    CurrentAmount -= n;
    for (int i = 0; i < n; ++i) {
        Cash& piece = ObstacleManager::Instance->SpawnGoldPiece(Owner().Position());
        piece.SetCollectImmunity(t);
        const Vector3 push = AroundAxis(kUp, Random().Float(-kDropSpread, kDropSpread)) * Random().InUnitSphere();
        piece.R().AddForce(push * kDropForce, ForceMode::Impulse);
    }
}

}
