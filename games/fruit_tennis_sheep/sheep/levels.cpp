/*
 * Builds the chain of fields for a level, moves the camera along it and reports sheep that leave
 * play. The shared random generator is reseeded before the fields and decor are picked, so a kept
 * seed rebuilds the same chain. `currentSousLevel` indexes that chain and moves on before the
 * camera slides; the field left behind is removed on arrival. The triggers at the end turn touches
 * by sheep into calls to the game manager.
 */
#include "games/fruit_tennis_sheep/sheep/levels.h"

#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "framework/feedback/feedback_manager.h"
#include "games/fruit_tennis_sheep/sheep/fences.h"
#include "games/fruit_tennis_sheep/sheep/panels.h"
#include "games/fruit_tennis_sheep/sheep/sheep_game.h"

namespace recess::sheep {
namespace {

// Upper bounds for drawing a seed: the first when the manager is created, the second when a
// restart asks for a new level.
constexpr int kFirstSeeds = 25001;
constexpr int kLaterSeeds = 250010215;

// Gives null for anything that lacks the tag or the sheep component, so the triggers can ignore
// other objects.
BehaviourSheep_Hinto* SheepOf(Collider& other) {
    if (!other.Owner().HasTag("Animal")) return nullptr;
    const Ref<BehaviourSheep_Hinto> sheep = other.Owner().Find<BehaviourSheep_Hinto>();
    return sheep ? sheep.Get() : nullptr;
}

}

// A field

void BehaviourLevel_Hinto::OnFirstFrame() {
    gm = GameManager_Hinto::Instance();
}

// The limits lie half the box's world size to each side of the centre: a centre at x = 10 and a
// width of 6 give 7 to 13. Without an area or its box, the earlier values stay, which are zero on
// a fresh field.
void BehaviourLevel_Hinto::Init() {
    if (!spawnAera) return;
    const Ref<BoxCollider> box = spawnAera->Find<BoxCollider>();
    if (!box) return;
    const Bounds bounds = box->WorldBounds();
    const Vector3 s = bounds.Size(), c = box->Center(), l = spawnAera->LocalScale();
    posCenter = spawnAera->Position() + Vector3(c.x * l.x, 0.2f + s.y * l.y, c.z * l.z);
    limitX = {posCenter.x - s.x / 2, posCenter.x + s.x / 2};
    limitZ = {posCenter.z - s.z / 2, posCenter.z + s.z / 2};
}

Vector3 BehaviourLevel_Hinto::GetPosSpawn() const {
    const float x = Random().Float(limitX.x, limitX.y);
    return {x, posCenter.y, Random().Float(limitZ.x, limitZ.y)};
}

void BehaviourLevel_Hinto::SetColorEndLine(Color color) {
    if (EndLine) EndLine->Tint = color;
}

void BehaviourLevel_Hinto::DisplayCountSheeps(bool display) {
    if (!textCount) return;
    if (display) textCount->Text = "0";
    textCount->Owner().SetActive(display);
}

void BehaviourLevel_Hinto::SetCount(int count) {
    if (textCount) textCount->Text = std::to_string(count);
}

// The level builder

void LevelManager_Hinto::OnCreated() {
    HUDM = HUDManager_Hinto::Instance();
    gm = GameManager_Hinto::Instance();
    mainCam = Camera::Main();
    // Kept before any slide, because the slides, restarts and the final view all measure from this
    // position.
    PositionStart = mainCam->Owner().Position();
    LevelManager::OnCreated();
    HUDM->SetLevelMenu(CurrentLevelIndex, CurrentLevelIndex == 1);
    // The fields in this list are templates. They are hidden here, and `InitLevel` switches on its
    // copies.
    for (const auto& level : listlevel)
        if (level) level->Owner().SetActive(false);
    seed = Random().Int(0, kFirstSeeds);
    InitLevel();
    gm->InitAnimals();
    LevelEnclos->Init();
}

// Expects an empty chain, which `Restart` ensures by clearing the lists first. At level 1 the
// lists stay empty and the tutorial field serves instead.
void LevelManager_Hinto::InitLevel() {
    currentSousLevel = 0;
    Random() = Generator(static_cast<std::uint64_t>(seed));
    if (CurrentLevelIndex == 1) {
        LevelTuto->Owner().SetActive(true);
        LevelTuto->SetColorEndLine(colorFinalLine);
        return;
    }
    if (LevelTuto->Owner().IsActiveSelf()) LevelTuto->Owner().SetActive(false);
    for (int i = 0; i < countSousLevel; ++i) {
        // A fixed choice skips one draw, so the same seed then gives a different run of decor.
        levelGet = chooseALevel != -1 ? chooseALevel : Random().Int(0, Count(listlevel));
        decoGet = Random().Int(0, Count(listDeco));
        // With the defaults of 3 fields and a spacing of 50, the fields stand at z = 0, 50 and
        // 100, and the final decor at 150.
        const Vector3 at{0, 0, distanceBetweenSousLevel * static_cast<float>(i)};
        Object& level = Copy(listlevel[static_cast<std::size_t>(levelGet)]->Owner(), at, kNoRotation);
        level.SetActive(true);
        const Ref<BehaviourLevel_Hinto> script = level.Find<BehaviourLevel_Hinto>();
        listCurrentLevel.push_back(script);
        Object& deco = Copy(*listDeco[static_cast<std::size_t>(decoGet)], at, kNoRotation);
        deco.SetActive(true);
        listCurrentDeco.emplace_back(deco);
        script->SetColorEndLine(i == countSousLevel - 1 ? colorFinalLine : colorSousLevelEnd);
    }
    Object& last = Copy(*decoFinal, {0, 0, distanceBetweenSousLevel * static_cast<float>(countSousLevel)}, kNoRotation);
    last.SetActive(true);
    listCurrentDeco.emplace_back(last);
}

// Beyond the tutorial, the index must lie within the chain; `canProgress` tells whether one more
// step keeps it there.
Ref<BehaviourLevel_Hinto> LevelManager_Hinto::GetCurrentLevel() const {
    if (CurrentLevelIndex == 1) return LevelTuto;
    return listCurrentLevel[static_cast<std::size_t>(currentSousLevel)];
}

Ref<BehaviourLevel_Hinto> LevelManager_Hinto::GetNextLevel() const {
    if (CurrentLevelIndex == 1 || currentSousLevel + 1 >= countSousLevel) return {};
    return listCurrentLevel[static_cast<std::size_t>(currentSousLevel + 1)];
}

bool LevelManager_Hinto::canProgress() const {
    return CurrentLevelIndex != 1 && currentSousLevel + 1 < countSousLevel;
}

// The index grows even after the last field, but then no slide starts. Going from field 0 to field
// 1 with the default spacing moves the camera to 50 past its starting z.
void LevelManager_Hinto::ProgressInLevel() {
    ++currentSousLevel;
    if (currentSousLevel >= countSousLevel) return;
    const float z = PositionStart.z + distanceBetweenSousLevel * static_cast<float>(currentSousLevel);
    cameraTween =
        TweenPosition(mainCam->Owner(), Axis::Z, z, timeBetweenSousLevel).OnComplete(*this, [this] { Arrived(); });
}

void LevelManager_Hinto::Arrived() {
    cameraTween = kNoTween;
    // The destroyed field keeps its place in the list, so the indices of the later fields still
    // hold.
    const auto left = static_cast<std::size_t>(currentSousLevel - 1);
    if (left < listCurrentLevel.size() && listCurrentLevel[left]) Destroy(listCurrentLevel[left]->Owner());
    ControlManager_Hinto::Instance()->canPlay = true;
}

void LevelManager_Hinto::Restart(bool newLevel) {
    // A restart while the camera slides on stops the slide: its arrival would belong to the old chain.
    if (cameraTween != kNoTween) {
        CancelTween(cameraTween);
        cameraTween = kNoTween;
        // The cancelled slide will not reach `Arrived`, so drawing is allowed again here.
        ControlManager_Hinto::Instance()->canPlay = true;
    }
    mainCam->Owner().SetPosition(PositionStart);
    for (const auto& level : listCurrentLevel)
        if (level) Destroy(level->Owner());
    listCurrentLevel.clear();
    for (const auto& deco : listCurrentDeco)
        if (deco) Destroy(deco);
    listCurrentDeco.clear();
    // Must come before `InitLevel`, which reads the seed. Without a new level the old seed stays
    // and the same fields return.
    if (newLevel) seed = Random().Int(0, kLaterSeeds);
    InitLevel();
}

void LevelManager_Hinto::FinalEnclo() {
    gm->spawnSheepsInMap(*LevelEnclos);
    // Measured from the starting position, so the distance slid along z is dropped.
    mainCam->Owner().SetPosition(PositionStart + Vector3(decalXForFinal, 0, 0));
}

// Triggers

void BehaviourEnclos_Hinto::OnTriggerEnter(Collider& other) {
    if (BehaviourSheep_Hinto* sheep = SheepOf(other)) GameManager_Hinto::Instance()->AnimalsOutOfGame(*sheep, true);
}

void BehaviourTrap_Hinto::OnTriggerEnter(Collider& other) {
    if (BehaviourSheep_Hinto* sheep = SheepOf(other)) GameManager_Hinto::Instance()->AnimalsOutOfGame(*sheep, false);
}

void Water_Hinto::OnContactEnter(const Contact& contact) {
    if (BehaviourSheep_Hinto* sheep = SheepOf(contact.OtherCollider)) {
        GameManager_Hinto::Instance()->AnimalsOutOfGame(*sheep, false);
        // The splash is placed at the contact point, so it does not depend on what the manager has
        // done with the sheep.
        if (FeedbackManager::Instance && FeedbackManager::Instance->WaterSplashFX)
            FeedbackManager::Instance->PlayWaterFX(contact.Points[0].Position);
    }
}

void BehaviourGuardian_Hinto::Move(Vector3 direction, float dragRatio) {
    if (!rigd) return;
    // Clearing the velocity first keeps the pushes of successive calls from adding up.
    rigd->SetVelocity(Vector3(0));
    rigd->AddForce(direction * speed * dragRatio);
}

}
