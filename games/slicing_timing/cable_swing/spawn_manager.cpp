/*
 * Lays the track out from pattern templates, colours it by theme and reports the player's progress
 * along it. `obstacleLength` is the cursor of the layout: placing a pattern moves it on, and the
 * end section goes where it stops. A theme is written into four shared materials, so recolouring
 * doesn't visit single slabs or blocks. The progress slider reads the spawn manager for its range
 * and the player for its value.
 */
#include "games/slicing_timing/cable_swing/spawn_manager.h"

#include "engine/core/journal.h"
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/slider.h"
#include "games/slicing_timing/cable_swing/breakable.h"
#include "games/slicing_timing/cable_swing/player_control_hinge.h"

namespace recess::slicing_timing {
namespace {

// Used for the end section's place and for the slider's range, which have to change together.
constexpr float kEndSectionGap = 10;
constexpr float kSlowBlockDrag = 0.5f;
constexpr float kFlatPieceOffset = -50;

void Paint(const MaterialPtr& material, Color color, Color emission) {
    if (!material) return;
    material->Tint = color;
    material->Emission = emission;
    // The emission is stored under this name too, because saving a theme reads the named colour
    // first and uses the field as its fallback.
    material->SetColor("_EmissionColor", emission);
}

}

void Jovra_LevelPattern::DEBUG_ChangeDrag() {
    for (const Ref<Jovra_Breakable>& block : Owner().FindAllInChildren<Jovra_Breakable>(Search::IncludeInactive)) {
        if (const auto body = block->Owner().Find<Body>()) body->Drag = kSlowBlockDrag;
    }
}

void Jovra_DecorCurve::AlternateMaterial() {
    const auto meshes = Owner().FindAllInChildren<MeshRenderer>(Search::IncludeInactive);
    // Goes by search order: even indices get A, odd ones B. Neighbours differ as long as they are
    // found in the order they lie in.
    for (int i = 0; i < Count(meshes); ++i) meshes[i]->SetMaterial(i % 2 == 0 ? A : B);
}

Ref<Jovra_SpawnManager> Jovra_SpawnManager::Instance() {
    // `m_Instance` is set in `OnCreated`. A caller that comes earlier gets the result of a scene
    // search instead.
    if (m_Instance) return m_Instance;
    return FindInScene<Jovra_SpawnManager>();
}

void Jovra_SpawnManager::Place(const std::vector<Ref<Jovra_LevelPattern>>& patterns) {
    // `patterns` must not be empty, as the pick is dereferenced at once.
    Jovra_LevelPattern& pattern = *Random().Pick(patterns);
    const Vector3 at = pattern.Owner().Position();
    Object& copy = Copy(pattern.Owner());
    copy.SetActive(true);
    // The template keeps its say in x and y, and the cursor replaces z. A pattern of length 3.9
    // placed at 36 with a gap of 7 moves the cursor to 46.9.
    copy.SetPosition({at.x, at.y, obstacleLength});
    obstacleLength += pattern.PatternLength + Random().Float(SpaceBetweenParts.x, SpaceBetweenParts.y);
}

void Jovra_SpawnManager::SpawnLevelObstacles() {
    obstacleLength = FirstObstaclePosition;
    // The cursor is tested before placing, so the last patterns may end beyond `LevelLength`. The
    // loop ends only because each placement moves the cursor forward.
    while (obstacleLength < LevelLength) {
        Place(AvailablePatterns);
        // The chance is a percentage: at 25, about one pattern in four is followed by a
        // transition.
        if (Random().Float(0, 100) < TransitionChance) Place(TransitionPatterns);
    }
    EndSection->SetActive(true);
    EndSection->SetPosition({0, 0, obstacleLength + kEndSectionGap});
}

void Jovra_SpawnManager::SpawnLevelCurve() {
    currentLevelLength = 0;
    if (AvailableCurves.empty()) return;
    Ground = Owner().AddChild("Ground clone");
    while (currentLevelLength < CurvesInLevel) {
        Object& piece = Copy(*Random().Pick(AvailableCurves), Ground);
        piece.SetActive(true);
        Vector3 start{0};
        if (!SpawnedCurves.empty()) {
            const Object& last = *SpawnedCurves.back();
            // The last child of the previous piece marks its end. A piece without children gives
            // its own position, so the next one starts at the same place.
            start = last.ChildCount() > 0 ? last.Child(last.ChildCount() - 1).Position() : last.Position();
        }
        piece.SetPosition(start);
        SpawnedCurves.emplace_back(piece);
        ++currentLevelLength;
    }
    Ground->SetPosition({0, GroundDefaultHeight, 0}).SetLocalScale(1);
    // Copied once the ground is complete, so both sides have the same pieces. `SpawnedCurves`
    // lists the ground's pieces only.
    Ceiling = Copy(*Ground, Owner());
    Ceiling->SetPosition({0, CeilingDefaultHeight, 0});
    // Comes after the copy; otherwise the ceiling would inherit the ground's flat piece and get a
    // second one.
    for (const Ref<Object>& side : {Ground, Ceiling}) {
        if (FlatCurve) Copy(*FlatCurve, side).SetActive(true).SetLocalPosition({0, 0, kFlatPieceOffset});
    }
}

void Jovra_LevelManager::ApplyTheme(int i) {
    if (DEBUG_DontApplyTheme || AvailableThemes.empty()) return;
    // The index wraps: with three themes, 5 selects the last one.
    CurrentTheme = AvailableThemes[Remainder(i, Count(AvailableThemes))];
    // While `OnFire` is set the new theme is remembered but the colours stay. A theme of another
    // type casts to null, which the overload ignores.
    if (!OnFire) ApplyTheme(Ref<Jovra_LevelTheme>(dynamic_cast<Jovra_LevelTheme*>(CurrentTheme.Get())));
}

void Jovra_LevelManager::ApplyTheme(const Ref<Jovra_LevelTheme>& theme) {
    if (AvailableThemes.empty() || !theme) return;
    // The background takes the fog's colour, so the far end of the tunnel melts into it.
    if (const auto camera = Camera::Main()) camera->BackgroundColor = theme->FogColor;
    Environment::Current().FogColor = theme->FogColor;
    Paint(Ground_A, theme->GroundColorA, kBlack);
    Paint(Ground_B, theme->GroundColorB, kBlack);
    Paint(NormalBlock, theme->NormalBlockColor, theme->NormalBlockEmissionColor);
    Paint(EnemyBlock, theme->EnemyBlockColor, theme->EnemyBlockEmissionColor);
}

void Jovra_LevelManager::ApplyDEBUGTheme() {
    if (DEBUG_Theme) ApplyTheme(Ref<Jovra_LevelTheme>(dynamic_cast<Jovra_LevelTheme*>(DEBUG_Theme.Get())));
}

// The reverse of applying: reads the colours now on screen back into the debug theme. Where a
// material is missing, the theme keeps its old colour.
void Jovra_LevelManager::DEBUG_SaveToDEBUGTheme() {
    auto* theme = dynamic_cast<Jovra_LevelTheme*>(DEBUG_Theme.Get());
    if (!theme) return Log::Error("No theme to save on : ");
    if (const auto camera = Camera::Main()) theme->BackgroundColor = camera->BackgroundColor;
    theme->FogColor = Environment::Current().HazeUnder(theme->BackgroundColor);
    if (Ground_A) theme->GroundColorA = Ground_A->Tint;
    if (Ground_B) theme->GroundColorB = Ground_B->Tint;
    if (NormalBlock) {
        theme->NormalBlockColor = NormalBlock->Tint;
        theme->NormalBlockEmissionColor = NormalBlock->GetColor("_EmissionColor", NormalBlock->Emission);
    }
    if (EnemyBlock) {
        theme->EnemyBlockColor = EnemyBlock->Tint;
        theme->EnemyBlockEmissionColor = EnemyBlock->GetColor("_EmissionColor", EnemyBlock->Emission);
    }
}

void Jovra_LevelManager::CreateRandomTheme() {
    auto* theme = dynamic_cast<Jovra_LevelTheme*>(DEBUG_Theme.Get());
    if (!theme) return Log::Error("No theme to save on : ");
    const Color fog = FogColorSpectrum.At(Random().Float());
    const Color ground = GroundColorSpectrum.At(Random().Float());
    const float t = Random().Float();
    const Color block = BlockColorSpectrum.At(t);
    // Enemies take the colour half a spectrum away from the blocks, wrapped at 1: a `t` of 0.7
    // gives 0.2.
    const Color enemy = BlockColorSpectrum.At(std::fmod(t + 0.5f, 1.f));
    theme->BackgroundColor = theme->FogColor = fog;
    theme->GroundColorA = ground;
    theme->GroundColorB = ground * 0.9f;
    theme->NormalBlockColor = block;
    theme->NormalBlockEmissionColor = block * 0.6f;
    theme->EnemyBlockColor = enemy;
    theme->EnemyBlockEmissionColor = enemy * 0.6f;
    ApplyDEBUGTheme();
}

void Jovra_LevelProgressDisplayer::InitSliderMinMaxValues() {
    // With a length of 500 the range is 0 to 510. The cursor stops at 500 or later, so the player
    // reaches the end of the range no later than the end section.
    m_Slider->SetRange(0, Jovra_SpawnManager::Instance()->LevelLength + kEndSectionGap);
}

void Jovra_LevelProgressDisplayer::updateProgress() {
    if (Jovra_PlayerControlHinge::Instance)
        m_Slider->SetValue(Jovra_PlayerControlHinge::Instance->Owner().Position().z);
}

}
