#include "games/fruit_tennis_sheep/blender/mixer.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "framework/ui/ui_controller.h"
#include "games/fruit_tennis_sheep/blender/blender_manager.h"
#include "games/fruit_tennis_sheep/blender/panels.h"
#include "games/fruit_tennis_sheep/blender/thrown.h"

namespace recess::blender {
namespace {

constexpr float kLidSeconds = 0.5f;
constexpr float kExplosionForce = 200;
constexpr float kExplosionRadius = 100;
constexpr float kExplosionTimeScale = 0.25f;

/// The z part of a rotation read as a quaternion, as the tilt reads it: 0 for an upright blender.
float QuaternionZ(const Object& object) {
    return object.Rotation().z;
}

}

void BehaviourMixer_Grusk::OnFirstFrame() {
    gm = GameManager_V2_Grusk::Instance;
    uiC = UIController::Instance;
    lvlM = dynamic_cast<LvlManager_Grusk*>(LevelManager::Instance.Get());
    if (liquid) liquidMat = liquid->Find<MeshRenderer>();
    if (liquidMat) liquidMat->OwnMaterial().SetFloat("_FillAmount", valueAmount);
    if (bottomLiquid) {
        bottomLiquidMat = bottomLiquid->Find<MeshRenderer>();
        bottomLiquid->SetActive(false);
    }
    parentObj = Owner().Parent();
}

void BehaviourMixer_Grusk::OnTriggerEnter(Collider& other) {
    if (smoothieFinish || explose) return;
    Object& object = other.Owner();
    if (object.HasTag("Fruit")) {
        const Ref<BehaviourFruit_Cut_Grusk> piece = object.Find<BehaviourFruit_Cut_Grusk>();
        if (!piece || piece->alreadyInMixer) return;
        if (gm) std::erase(gm->listThrowObject, Ref<Object>(object));
        listFruit.push_back(piece);
        piece->alreadyInMixer = true;
        if (!mixing) mixing = lvlM->ProgressRecipe();
    } else if (object.HasTag("Bombe")) {
        if (const Ref<Object> bomb = GetObj(object)) Explode(*bomb);
    }
}

Ref<Object> BehaviourMixer_Grusk::GetObj(Object& object) {
    if (object.Find<BehaviourFruit_Grusk>()) return object;
    const Ref<BehaviourFruit_Grusk> thrown = object.FindInParents<BehaviourFruit_Grusk>();
    return thrown ? Ref<Object>(thrown->Owner()) : Ref<Object>();
}

void BehaviourMixer_Grusk::StartMix() {
    // Once the blender has blown up, a lid that lands or glides on no longer mixes anything.
    if (explose) return;
    TweenValue(*parentObj, valueAmount, kFillFull, kMixSeconds).OnUpdate(*this, [this](float t) { FillSmoothie(t); });
    SetColorMixer();
    if (bottomLiquid) bottomLiquid->SetActive(true);
    OnMixing.Raise();
    tweenScaleMixer = TweenScale(parentObj, parentObj->LocalScale() - Vector3(0.04f, 0.02f, 0.04f), 0.04f).PingPong(18);
    Tilt(-3, 0.02f, 0, [this] { Tilt(6, 0.04f, 16, [this] { Tilt(3, 0.02f, 0, {}); }); });
    if (gm) gm->RemoveFruit();
    timeMix = kMixSeconds / static_cast<float>(std::max<std::size_t>(listFruit.size(), 1));
    CallAfter("MixFruit", timeMix, &BehaviourMixer_Grusk::MixFruit);
}

void BehaviourMixer_Grusk::Tilt(float by, float seconds, int trips, std::function<void()> then) {
    Tween tween = TweenEuler(parentObj, Axis::Z, QuaternionZ(*parentObj) + by, seconds);
    if (trips > 0) tween.PingPong(trips);
    if (then) tween.OnComplete(*this, std::move(then));
    if (by < 0) tweenMoveMixer = tween;
}

void BehaviourMixer_Grusk::SetColorMixer() {
    if (listColorSmoothies.empty()) return;
    randomColor = Random().Int(0, Count(listColorSmoothies));
    const colors& pair = listColorSmoothies[static_cast<std::size_t>(randomColor)];
    if (liquidMat) {
        Material& look = liquidMat->OwnMaterial();
        look.SetColor("_Tint", pair.main);
        for (const char* name : {"_TopColor", "_FoamColor", "_RimColor"}) look.SetColor(name, pair.second);
    }
    if (bottomLiquidMat) bottomLiquidMat->OwnMaterial().SetColor("_Color", pair.main);
}

void BehaviourMixer_Grusk::FillSmoothie(float t) {
    if (liquidMat) liquidMat->OwnMaterial().SetFloat("_FillAmount", t);
}

void BehaviourMixer_Grusk::MixFruit() {
    if (!listFruit.empty()) {
        if (listFruit.front()) listFruit.front()->Destroy();
        listFruit.erase(listFruit.begin());
        CallAfter("MixFruit", timeMix, &BehaviourMixer_Grusk::MixFruit);
        return;
    }
    if (couvercle) {
        if (auto body = couvercle->Find<Body>()) {
            body->SetKinematic(false);
            body->AddForce({0, 500, 0});
        }
        CallAfter("DestroyCouvercle", 1, &BehaviourMixer_Grusk::DestroyCouvercle);
    }
    lvlM->ZoomRecipe();
    if (particuleBubble) particuleBubble->SetActive(true);
    HUDManager_Grusk::Instance->InitSuccessPanel();
    uiC->ShowPanel(UIPanelName::LEVEL_SUCCESS, true);
    smoothieFinish = true;
    mixing = false;
    OnFinished.Raise(true);
}

void BehaviourMixer_Grusk::DestroyCouvercle() {
    if (couvercle) Destroy(couvercle);
}

void BehaviourMixer_Grusk::Explode(Object& bomb) {
    CancelAllCalls();
    CancelTween(tweenScaleMixer);
    CancelTween(tweenMoveMixer);
    if (auto mesh = Owner().Find<MeshCollider>()) mesh->SetEnabled(false);
    if (auto renderer = Owner().Find<MeshRenderer>()) renderer->SetEnabled(false);
    for (const auto& part : {liquid, bottomLiquid, bottom})
        if (part) part->SetActive(false);
    posExplose = posTop->Position() - Vector3(0, 2, 0);
    Time::SetScale(kExplosionTimeScale);
    for (const auto& piece : listFruit) {
        if (!piece) continue;
        if (auto body = piece->Owner().Find<Body>())
            body->AddExplosionForce(kExplosionForce, posExplose, kExplosionRadius);
    }
    if (couvercle)
        if (auto body = couvercle->Find<Body>()) body->AddExplosionForce(kExplosionForce, posExplose, kExplosionRadius);
    explose = true;
    FeedBackManager_Grusk::Instance->PlayExplosionBomb();
    OnFinished.Raise(false);
    Destroy(bomb);
    if (gm) gm->StopGame();
    mixing = false;
    CallAfter("GameOver", 0.5f, &BehaviourMixer_Grusk::GameOver);
}

void BehaviourMixer_Grusk::GameOver() {
    if (couvercle) Destroy(couvercle);
    CleanMixer();
    Time::SetScale(1);
    uiC->ShowPanel(UIPanelName::GAME_OVER, true);
}

void BehaviourMixer_Grusk::CleanMixer() {
    if (liquidMat) liquidMat->OwnMaterial().SetFloat("_FillAmount", valueAmount);
    for (const auto& piece : listFruit)
        if (piece) piece->Destroy();
    listFruit.clear();
}

// The lid

void BehaviourTop_Grusk::OnFirstFrame() {
    const auto* level = dynamic_cast<LvlManager_Grusk*>(LevelManager::Instance.Get());
    if (level && level->currentMixerScript) level->currentMixerScript->couvercle = Owner();
}

void BehaviourTop_Grusk::OnContactEnter(const Contact& contact) {
    if (alreadyCol || !contact.OtherCollider.Owner().HasTag("Mixer")) return;
    const Ref<BehaviourMixer_Grusk> mixer = contact.OtherCollider.Owner().Find<BehaviourMixer_Grusk>();
    if (!mixer) return;
    alreadyCol = true;
    const Vector3 top = mixer->posTop->Position(), own = Owner().Position();
    if (Length(Vector2(top.x - own.x, top.z - own.z)) < distanceToAccept) {
        if (auto body = Owner().Find<Body>()) body->SetKinematic(true);
        TweenEuler(Owner(), Vector3(0), kLidSeconds);
        TweenPosition(Owner(), top, kLidSeconds).OnComplete(*this, [mixer] {
            if (mixer) mixer->StartMix();
        });
    } else {
        mixer->StartMix();
    }
}

// The liquid

void ScriptLiquid::OnFirstFrame() {
    rend = Owner().Find<MeshRenderer>();
    lastPos = Owner().Position();
    lastRot = Owner().Euler();
}

void ScriptLiquid::OnFrame() {
    const float dt = Time::Delta();
    if (!rend || dt <= 0) return;
    time += dt;
    const float recovery = Clamp(dt * Recovery, 0.f, 1.f);
    wobbleAmountToAddX = Lerp(wobbleAmountToAddX, 0.f, recovery);
    wobbleAmountToAddZ = Lerp(wobbleAmountToAddZ, 0.f, recovery);
    pulse = 2 * kPi * WobbleSpeed;
    wobbleAmountX = wobbleAmountToAddX * std::sin(pulse * time);
    wobbleAmountZ = wobbleAmountToAddZ * std::sin(pulse * time);
    Material& look = rend->OwnMaterial();
    look.SetFloat("_WobbleX", wobbleAmountX);
    look.SetFloat("_WobbleZ", wobbleAmountZ);
    const Vector3 position = Owner().Position(), euler = Owner().Euler();
    velocity = (lastPos - position) / dt;
    angularVelocity = euler - lastRot;
    wobbleAmountToAddX += Clamp((velocity.x + 0.2f * angularVelocity.z) * MaxWobble, -MaxWobble, MaxWobble);
    wobbleAmountToAddZ += Clamp((velocity.z + 0.2f * angularVelocity.x) * MaxWobble, -MaxWobble, MaxWobble);
    lastPos = position;
    lastRot = euler;
}

}
