/*
 * Runs a game of slicing thrown fruit, from the first press to the finished recipe. The game
 * manager throws volleys from its frame loop, and the controller casts a ray for each press and
 * passes the objects it hits to ShootFruit. Fruit is sent on to the mixer, while a bomb ends
 * throwing and tapping. The level manager owns the mixer and counts progress towards the recipe,
 * and the feedback manager spawns the texts and bursts. The managers find each other through their
 * static instances.
 */
#include "games/fruit_tennis_sheep/blender/blender_manager.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "framework/settings/vibration_manager.h"
#include "framework/ui/ui_controller.h"
#include "games/fruit_tennis_sheep/blender/mixer.h"
#include "games/fruit_tennis_sheep/blender/panels.h"
#include "games/fruit_tennis_sheep/blender/thrown.h"

namespace recess::blender {
namespace {

constexpr int kFuryVolley = 3;
/// From this level an ordinary volley may hold three objects.
constexpr int kThreeObjectLevel = 4;
constexpr float kRayLength = 100;
// Largest distance in x and y between the hit point and the object's position that still counts as
// perfect.
constexpr float kPerfectRadius = 0.1f;
// Moves a text from the object towards the camera, so that the object does not cover it.
constexpr float kTextLift = 0.7f;
constexpr Color kOuchRed{1, 0, 0, 1};
constexpr Color kPerfectCyan{0, 1, 1, 1};
constexpr Color kComboGreen{0, 1, 0, 1};
constexpr Color kTapYellow{1, 0.92f, 0.016f, 1};
constexpr Color kBombGrey{0.5f, 0.5f, 0.5f, 1};

}

// Slice casts its rays against this layer. ShootFruit moves a bomb to FruitLayer, which takes it
// out of reach of further taps.
Layer FruitThrowLayer() {
    return Layer::Named("FruitThrow");
}

Layer FruitLayer() {
    return Layer::Named("Fruit");
}

// The game loop

void GameManager_V2_Grusk::OnFirstFrame() {
    // The cast gives null unless the scene's level manager is a LvlManager_Grusk, which the
    // methods below rely on.
    lvlM = dynamic_cast<LvlManager_Grusk*>(LevelManager::Instance.Get());
    UIControl = UIController::Instance;
    feedBackM = FeedBackManager_Grusk::Instance;
    controlM = ControllerManager_V2_Grusk::Instance;
    HUDm = HUDManager_Grusk::Instance;
    layerFruit = FruitLayer();
    currentTimeFury = 0;
}

void GameManager_V2_Grusk::StartGame() {
    // All the clocks start together, so waiting on the title screen does not count towards the
    // first fury.
    lastTimeFury = lastTimeSpawnFury = lastTime = Time::SinceLoad();
    startGame = spawnFruit = true;
    HUDm->InitGamePlay(lvlM->CurrentLevelIndex);
    UIControl->ShowPanelInstantly(UIPanelName::GAMEPLAY, true);
    // Only the first volley comes this quickly. After it, OnFrame draws each wait from
    // timeBetweenSpawn.
    currentTImeBetweenSpawn = 0.2f;
}

// Takes one branch per frame: a running fury first, then the start of a new one, then an ordinary
// volley. Nothing is thrown before StartGame or after spawnFruit is cleared.
void GameManager_V2_Grusk::OnFrame() {
    if (!startGame || !spawnFruit) return;
    const float now = Time::SinceLoad();
    if (furyMode) {
        if (now - lastTimeSpawnFury >= timeBetweenSpawnFury) {
            SpawnObj(*template_Fruit);
            lastTimeSpawnFury = now;
        }
        currentTimeFury += Time::Delta();
        if (currentTimeFury >= timeFury) {
            furyMode = false;
            // Both clocks restart as the fury ends, so the next ordinary volley and the next fury
            // each wait their full time from here.
            lastTime = lastTimeFury = now;
            currentTimeFury = 0;
        }
    } else if (now - lastTimeFury >= timeBetweenFury) {
        furyMode = true;
        HUDm->StartFuryScreen(timeFury);
    } else if (now - lastTime >= currentTImeBetweenSpawn) {
        SpawnObj(*template_Fruit);
        currentTImeBetweenSpawn = Random().Float(timeBetweenSpawn.x, timeBetweenSpawn.y);
        lastTime = now;
    }
}

void GameManager_V2_Grusk::SpawnObj(Object& templateObject) {
    tmpListAvailable.clear();
    // Works on a copy of the positions, from which ChoosePosSpawn removes each one it uses. No two
    // objects of a volley share a point, and the loop stops early when the points run out.
    for (const auto& point : listPosSpawn) tmpListAvailable.push_back(point->Position());
    int count = kFuryVolley;
    // The upper bound of Int is exclusive, hence the added 1. Level 3 throws one or two objects,
    // level 4 one to three.
    if (!furyMode) count = Random().Int(1, (lvlM->CurrentLevelIndex < kThreeObjectLevel ? 2 : 3) + 1);
    for (int i = 0; i < count && !tmpListAvailable.empty(); ++i) {
        Object& thrown = Copy(templateObject, ChoosePosSpawn(i), kNoRotation);
        thrown.SetActive(true);
        currentRigd = thrown.Find<Body>();
        currentRigd->AddForce(ChooseDirectionShoot(thrown.Position().x) * powerShoot, ForceMode::Impulse);
        torqueCurrent = {Random().Float(-0.1f, 0.1f), Random().Float(-0.1f, 0.1f), Random().Float(-0.1f, 0.1f)};
        currentRigd->AddTorque(torqueCurrent, ForceMode::Impulse);
    }
}

// The list must not be empty, which the loop in SpawnObj checks before each call.
Vector3 GameManager_V2_Grusk::ChoosePosSpawn(int /*i*/) {
    const auto index = static_cast<std::size_t>(Random().Int(0, Count(tmpListAvailable)));
    const Vector3 point = tmpListAvailable[index];
    tmpListAvailable.erase(tmpListAvailable.begin() + static_cast<std::ptrdiff_t>(index));
    // Shifts the point by -1, 0 or 1 along x, so that throws from one point vary.
    return point + Vector3(static_cast<float>(Random().Int(-1, 2)), 0, 0);
}

// Throws from the right go left and throws from the left go right, so objects cross the middle.
// The path stays steep: even 0.7 sideways against 3.5 upwards leans only about 11 degrees.
Vector3 GameManager_V2_Grusk::ChooseDirectionShoot(float posX) {
    float x;
    if (posX > 0)
        x = Random().Float(-0.7f, -0.4f);
    else if (posX < 0)
        x = Random().Float(0.4f, 0.7f);
    else
        x = Random().Float(-0.3f, 0.3f);
    const float y = Random().Float(3.5f, 5.5f), z = Random().Float(-0.01f, 0.01f);
    // Normalised, so that powerShoot alone sets the strength of the throw.
    return Unit(Vector3(x, y, z));
}

// Handles one hit object. A body that is empty or carries no BehaviourFruit_Grusk is ignored, and
// for the rest listeners hear of the hit before anything happens to the object.
void GameManager_V2_Grusk::ShootFruit(const Ref<Body>& currentTouch) {
    if (!currentTouch) return;
    Object& object = currentTouch->Owner();
    const Ref<BehaviourFruit_Grusk> thrown = object.Find<BehaviourFruit_Grusk>();
    if (!thrown) return;
    OnSliced.Raise(thrown->isBombe);
    if (!thrown->isBombe) {
        feedBackM->PlayHitFruit(object.Position(), thrown->FruitColor());
        thrown->TouchFruit(lvlM->currentMixerScript->posTop->Position());
        return;
    }
    // From here on only a bomb is left. Throwing stops and the controller ignores further presses.
    spawnFruit = false;
    controlM->canTouch = false;
    // The travel points are handed over before Move is called below.
    InitBezier(object);
    feedBackM->PlayHitFruit(object.Position(), kBombGrey);
    currentTouch->AddTorque(-2.f * torqueCurrent, ForceMode::Impulse);
    thrown->Move();
    object.SetLayer(FruitLayer());
    // The bomb's model is a separate object with its own layer, so it has to be switched as well.
    thrown->Bombe->SetLayer(FruitLayer());
}

// Sets up a curve of four points from the object to a random spot just above the mixer's top. The
// first inner point lifts the path by 1.5. The second lies 1 above the top while the end lies only
// 0.3 above it, so the object comes in from above.
void GameManager_V2_Grusk::InitBezier(Object& currentFruit) {
    const Vector3 top = lvlM->currentMixerScript->posTop->Position();
    p0 = currentFruit.Position();
    p3 = top + Vector3(Random().Float(-0.25f, 0.25f), 0.3f, Random().Float(-0.25f, 0.25f));
    const Vector3 n = Unit(p3 - p0), m = Unit(p0 - p3);
    p1 = p0 + Vector3(n.x, 1.5f, 1);
    p2 = top + Vector3(m.x, 1, -1);
    currentFruit.Get<BehaviourFruit_Grusk>().InitTravel(p0, p1, p2, p3);
}

// Ends the throwing, then drops a copy of the top in from 3 units above the mixer.
void GameManager_V2_Grusk::SpawnTop() {
    startGame = spawnFruit = false;
    Copy(*template_Top, lvlM->currentMixerScript->posTop->Position() + Vector3(0, 3, 0), kNoRotation).SetActive(true);
}

void GameManager_V2_Grusk::StopGame() {
    startGame = spawnFruit = false;
}

void GameManager_V2_Grusk::RemoveFruit() {
    for (const auto& object : listThrowObject)
        if (object) TweenScale(object, Vector3(0), 0.2f);
    // The delay equals the length of the shrinking, so objects are destroyed only once they have
    // vanished.
    CallAfter("DestroyThrow", 0.2f, &GameManager_V2_Grusk::DestroyThrow);
}

void GameManager_V2_Grusk::DestroyThrow() {
    for (const auto& object : listThrowObject)
        if (object) Destroy(object);
    // Cleared so that a later call does not go through the destroyed objects again.
    listThrowObject.clear();
}

void GameManager_V2_Grusk::Restart_Success() {
    // The level goes up before the reload. Restart_Fail reloads without this step and so repeats
    // the level.
    LevelManager::Instance->LevelUp();
    ReloadScene();
}

void GameManager_V2_Grusk::Restart_Fail() {
    ReloadScene();
}

// The level

void LvlManager_Grusk::OnCreated() {
    LevelManager::OnCreated();
    controlM = ControllerManager_V2_Grusk::Instance;
    UIc = UIController::Instance;
    gm = GameManager_V2_Grusk::Instance;
    HudM = HUDManager_Grusk::Instance;
    InitVariable();
}

void LvlManager_Grusk::InitVariable() {
    if (halloVictory) {
        halloVictory->Owner().SetActive(false);
        // Starts fully transparent, because ZoomRecipe fades it in from zero.
        halloVictory->Tint = kWhite.WithAlpha(0);
    }
    currentFruitRecipe = 0;
    // The added 1 makes the upper limit reachable: a range of 5 to 8 can give 8.
    currentFruitNeed =
        Random().Int(static_cast<int>(FruitNeededPerLevel.x), static_cast<int>(FruitNeededPerLevel.y) + 1);
    CreateRecipe();
}

// Replaces the mixer in play with a fresh copy, so that there is never more than one from here.
void LvlManager_Grusk::CreateRecipe() {
    if (currentMixer) Destroy(currentMixer);
    currentMixer = Copy(*mixer_Template, posSpawnRecipe->Position(), mixer_Template->Rotation());
    currentMixer->SetActive(true);
    // Reset before the search through the direct children, so it does not keep pointing into the
    // destroyed mixer if none of them has the script.
    currentMixerScript = {};
    for (const auto& child : currentMixer->Children()) {
        if (const auto mixer = child->Find<BehaviourMixer_Grusk>()) {
            currentMixerScript = mixer;
            break;
        }
    }
}

// Counts one more fruit and returns true only when that completes the recipe and the top has been
// spawned.
bool LvlManager_Grusk::ProgressRecipe() {
    ++currentFruitRecipe;
    if (!gm) return false;
    HudM->SetSliderAmount(static_cast<float>(currentFruitRecipe) / static_cast<float>(currentFruitNeed));
    // A recipe cannot finish during a fury. If five are needed and the fifth lands in one, the
    // first fruit after the fury finishes it. By then the fraction sent to the slider is 6 / 5, so
    // it can exceed 1.
    if (currentFruitRecipe < currentFruitNeed || gm->furyMode) return false;
    gm->SpawnTop();
    return true;
}

// The mixer travels for one second, and only on arrival does the halo appear, fade in over half a
// second and begin to turn.
void LvlManager_Grusk::ZoomRecipe() {
    TweenPosition(currentMixer, posEndRecipe->Position(), 1).Ease(Ease::InOutBack).OnComplete(*this, [this] {
        if (!halloVictory) return;
        halloVictory->Owner().SetActive(true);
        TweenValue(halloVictory->Owner(), 0, 1, 0.5f).OnUpdate(*this, [this](float t) { changeAlpha(t); });
        TweenAroundLocal(halloVictory->Owner(), kForward, 360, 5).Repeat(0);
    });
}

void LvlManager_Grusk::changeAlpha(float t) {
    if (halloVictory) halloVictory->Tint = kWhite.WithAlpha(t);
}

// The tap

void ControllerManager_V2_Grusk::OnFirstFrame() {
    gm = GameManager_V2_Grusk::Instance;
    mainCam = Camera::Main();
}

// A ray may hit a collider on a child, so the search goes up the parents when the object has no
// body of its own. The result is empty if none is found.
Ref<Body> ControllerManager_V2_Grusk::GetRigdParent(Object& object) {
    if (const Ref<Body> own = object.Find<Body>()) return own;
    return object.FindInParents<Body>();
}

// The first press only starts the game and slices nothing. The screen effect plays for both kinds
// of press, but not while touch is off.
void ControllerManager_V2_Grusk::OnPress(const PointerEvent& event) {
    if (!canTouch) return;
    if (!startGame) {
        startGame = true;
        gm->StartGame();
    } else {
        Slice(event);
    }
    FeedBackManager_Grusk::Instance->PlayHitScreen(Vector3(event.Position, 5), kTapYellow);
}

void ControllerManager_V2_Grusk::Slice(const PointerEvent& event) {
    ray = mainCam->ScreenPointToRay(event.Position);
    int count = 0;
    Vector3 comboPos{0};
    // A hit on any collider of a thrown object counts for that object, once: a bomb shows only its model's.
    std::vector<Ref<Body>> handled;
    for (const RayHit& hit : Physics::CastRayAll(ray, kRayLength, FruitThrowLayer())) {
        if (!hit.Target) continue;
        const Ref<Body> body = GetRigdParent(hit.Target->Owner());
        if (!body || std::ranges::find(handled, body) != handled.end()) continue;
        Object& object = body->Owner();
        const Ref<BehaviourFruit_Grusk> thrown = object.Find<BehaviourFruit_Grusk>();
        if (!thrown) continue;
        handled.push_back(body);
        // Noted before ShootFruit sets off the object's reaction, and used afterwards to choose
        // the text.
        const bool bomb = thrown->isBombe;
        gm->ShootFruit(body);
        const Vector3 position = object.Position();
        const Vector3 offset = hit.Point - position;
        // A bomb met first leaves the count at 0 and so adds nothing to a combo.
        if (count == 0 && bomb) {
            VibrationManager::VibrateLight();
            direction = Unit(mainCam->Owner().Position() - position);
            FeedBackManager_Grusk::Instance->Show3DFeedbackColor("OUCH !", position + direction * kTextLift, 0.2f,
                                                                 kOuchRed, 0.75f);
        } else if (Length(Vector2(offset.x, offset.y)) < kPerfectRadius && !gm->furyMode) {
            // Depth is left out of the distance, since the ray meets the surface and not the
            // centre. An offset of 0.06 and 0.07 gives about 0.092 and is perfect, while 0.08 and
            // 0.08 gives 0.113 and is not. During a fury no hit is judged perfect.
            VibrationManager::VibrateMedium();
            direction = Unit(mainCam->Owner().Position() - position);
            const Vector3 at = position + direction * kTextLift;
            FeedBackManager_Grusk::Instance->Show3DFeedbackColor("Perfect !", at, 0.2f, kPerfectCyan, 0.75f);
            if (count == 0) comboPos = at;
            ++count;
        } else {
            if (count == 0) comboPos = position + direction * kTextLift;
            VibrationManager::VibrateLight();
            ++count;
        }
    }
    // A combo needs three counted objects under a single press. Its text appears at the first one
    // counted.
    if (count >= 3)
        FeedBackManager_Grusk::Instance->Show3DFeedbackColor("Combo : " + std::to_string(count), comboPos, 0.15f,
                                                             kComboGreen, 0.8f);
}

// Effects

void FeedBackManager_Grusk::PlayHitFruit(Vector3 posFruit, Color col) {
    if (!HitFruit || !mainCam) return;
    // Nudged towards the camera, so that the burst does not start inside the fruit.
    const Vector3 at = posFruit + Unit(mainCam->Owner().Position() - posFruit) * 0.01f;
    auto& effect = Copy(*HitFruit, at, HitFruit->Owner().Rotation());
    effect.StartColor = col;
    // Each particle system has its own start colour, so the direct children are tinted as well.
    // This happens before Play, so that the first particles already have the colour.
    for (const auto& child : effect.Owner().Children())
        if (const auto particles = child->Find<ParticleSystem>()) particles->StartColor = col;
    effect.Owner().SetActive(true);
    effect.Play();
}

void FeedBackManager_Grusk::PlayExplosionBomb() {
    if (explosionBombe) explosionBombe->Play();
}

// Spawns a text that grows for 0.15 seconds, stays for the duration, shrinks for 0.15 and is then
// destroyed. With a duration of 0.2 it is gone after half a second. The random tilt needs a
// positive limit, and the two callers pass 15 and 30.
void FeedBackManager_Grusk::ShowText(const std::string& txt, Vector3 position, float duration, Color c, float scale,
                                     int tilt) {
    if (!feedBack_Perfect) return;
    auto& text = Copy(*feedBack_Perfect, position, feedBack_Perfect->Owner().Rotation());
    Object& object = text.Owner();
    object.SetActive(true);
    text.Text = txt;
    text.Tint = c;
    object.SetLocalScale(0).SetLocalEuler({0, 0, static_cast<float>(Random().Int(-tilt, tilt))});
    TweenScale(object, Vector3(scale), 0.15f).Ease(Ease::OutBack);
    TweenScale(object, Vector3(0), 0.15f).Delay(duration + 0.15f).Ease(Ease::InBack).ThenDestroy();
}

void FeedBackManager_Grusk::Show3DFeedback(const std::string& txt, Vector3 position, float duration, float scale) {
    // Uses the template's own tint. White merely fills the argument when there is no template, as
    // ShowText then returns at once.
    ShowText(txt, position, duration, feedBack_Perfect ? feedBack_Perfect->Tint : kWhite, scale, 15);
}

void FeedBackManager_Grusk::Show3DFeedbackColor(const std::string& txt, Vector3 position, float duration, Color c,
                                                float scale) {
    ShowText(txt, position, duration, c, scale, 30);
}

void FeedBackManager_Grusk::PlayHitScreen(Vector3 posHit, Color /*col*/) {
    if (!HitScreen || !mainCam) return;
    // The press arrives in screen coordinates with 5 as its depth, which places the effect in
    // front of the camera.
    const Vector3 at = mainCam->ScreenToWorld(posHit);
    auto& effect = Copy(*HitScreen, at, kNoRotation);
    effect.Owner().SetActive(true);
    effect.Play();
}

}
