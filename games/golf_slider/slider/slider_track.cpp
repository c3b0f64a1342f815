/*
 * Builds a level from curve pieces, dresses it in a theme, shows progress and points, and turns
 * touches into steering. LevelPipeManager drives the setup: it has the theme applied, the pieces
 * appended and the fences placed, then gives the rider its rails and lets the HUD measure the
 * distance to the finish. During play, ControlManager_Mopek passes press, drag and release to the
 * rider, while the HUD reads the rider's position and is handed its points. The classes reach one
 * another through static Instance references, so these must be set before the level is built.
 */
#include "games/golf_slider/slider/slider_track.h"

#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "framework/input/core_control.h"
#include "framework/input/finger_tracker.h"
#include "framework/input/roles.h"
#include "framework/util/value_convertor.h"
#include "games/golf_slider/slider/slider_rider.h"

namespace recess::golf {

void GameManager_Mopek::SetFinalLevelComplete() {
    HudManager_Mopek::Instance->SetFinalLevelComplete();
}

void CurveManager_Mopek::AddStartCurveToGenerated() {
    Spline& start = AppendCopyOf(*AvailableStartCurve);
    // Moves only the first point of the drawn line back to z = -10. The check matters because
    // front() on an empty list is undefined.
    if (const auto line = start.Owner().Find<LineRenderer>(); line && !line->Points.empty()) {
        line->Points.front() = {0, 0, -10};
    }
}

bool CurveManager_Mopek::AddMiddleCurveToGenerated() {
    // Keeps the draw below from looping forever: with no unused index left, its condition could
    // never be met. An empty template list is refused here too.
    if (Count(curvesAlreadySpawn) >= Count(AvailableCurves)) {
        Log::Error(
            "Every middle piece of the track is used already; a level needs as many distinct pieces as it "
            "has middle pieces");
        return false;
    }
    int index = 0;
    do {
        // Draws again until the index is new, so the last free template may take several tries.
        index = Random().Int(0, Count(AvailableCurves));
    } while (std::ranges::find(curvesAlreadySpawn, index) != curvesAlreadySpawn.end());
    curvesAlreadySpawn.push_back(index);
    AppendCopyOf(*AvailableCurves[index]);
    return true;
}

void CurveManager_Mopek::AddEndCurveToGenerated() {
    AppendCopyOf(*AvailableEndCurve);
}

// Needs the complete track, since both the length and the positions come from the pieces appended
// so far.
void CurveManager_Mopek::SpawnFenceUnderRail() {
    if (!fence) return;
    const float length = CurrentCurveDistance;
    const float height = fence->LocalScale().y;
    // One copy per half unit, stopping 5 units before the end: a length of 60 gives 110 copies,
    // from 0 to 54.5.
    for (float a = 0; a < length - 5; a += 0.5f) {
        const Vector3 p = CalcPositionByDistance(a);
        // Places the copy's origin half its height plus 0.5 below the track, so a height of 4 puts
        // it 2.5 below.
        Object& copy = Copy(*fence, {p.x, p.y - (0.5f + height * 0.5f), p.z}, kNoRotation, fencesParent);
        copy.SetActive(true);
    }
}

void CurveManager_Mopek::DestroyLastCurve() {
    // The last piece is switched off, not removed, so it stays in GeneratedCurves and its object
    // can still serve as a rail.
    if (!GeneratedCurves.empty()) GeneratedCurves.back()->Owner().SetActive(false);
}

void LevelPipeManager::OnFirstFrame() {
    // The tween is used purely as a delay. The rider sets its Instance on its own first frame, and
    // building before that would skip handing it the rails.
    TweenValue(Owner(), 0, 1, 0.2f).OnComplete(this, &LevelPipeManager::BuildLevel);
}

void LevelPipeManager::BuildLevel() {
    LevelManager::Instance->ApplyCurrentTheme();
    auto& track = *CurveManager_Mopek::Instance;
    track.ClearGenerated();
    track.AddStartCurveToGenerated();
    for (int piece = 0; piece < nbPipePerLevel; ++piece) {
        // Stops with the level half built: no end piece, no fences and no rails handed over, so a
        // rider whose rail list is empty cannot jump.
        if (!track.AddMiddleCurveToGenerated()) return;
    }
    track.AddEndCurveToGenerated();
    // Every piece is a rail, the landing rail of a jump being the one after the rail ridden.
    std::vector<Ref<Object>> rails;
    // With six middle pieces this gives eight rails, hence at most seven jumps. The order must
    // match the track, as the rider steps through the list by index.
    for (const auto& piece : track.GeneratedCurves) rails.emplace_back(piece->Owner());
    track.SpawnFenceUnderRail();
    track.DestroyLastCurve();
    if (PlayerSliderBehavior::Instance) PlayerSliderBehavior::Instance->SetAllRails(std::move(rails));
    // Comes last because it looks up the finish and measures the way to it.
    HudManager_Mopek::Instance->SetEndLevel();
}

void LevelManager_Mopek::OnCreated() {
    Instance = this;
    // A player with no saved level starts at 1.
    CurrentLevelIndex = Prefs::GetInt(Key_CurrentLevel, 1);
}

void LevelManager_Mopek::ApplyTheme(int i) {
    if (DEBUG_DontApplyTheme || AvailableMopekThemes.empty()) return;
    // Themes repeat in turn. ApplyCurrentTheme passes the level minus one, so with three themes
    // levels 1 and 4 both get the first.
    CurrentThemeMopek = AvailableMopekThemes[Remainder(i, Count(AvailableMopekThemes))];
    ApplyMopekTheme(*CurrentThemeMopek);
}

void LevelManager_Mopek::ApplyMopekTheme(const LevelTheme_Felmi& theme) {
    if (mainCamera) mainCamera->BackgroundColor = theme.BackgroundColor;
    // Fog takes the background colour, so distant parts of the track fade into the backdrop.
    Environment::Current().FogColor = theme.BackgroundColor;
    if (gradient) gradient->Tint = theme.gradientColor;
    if (fenceRenderer) fenceRenderer->OwnMaterial().Tint = theme.cylindreColor;
    if (progressBar) progressBar->Tint = theme.cylindreColor;
    if (snowboardRenderer && theme.GroundRoundMaterial) snowboardRenderer->SetMaterial(theme.GroundRoundMaterial);
    // Ground objects get this manager's own material, not one from the theme; without it they keep
    // what they have. Anything not tied to the ground belongs above this return.
    if (!towerMainMaterial) return;
    for (const auto& ground : FindAllByTag("Ground")) {
        if (const auto renderer = ground->Find<MeshRenderer>()) renderer->SetMaterial(towerMainMaterial);
    }
}

void LevelManager_Mopek::DEBUG_SaveToDEBUGTheme() {
    if (!DEBUG_Theme || !debugTheme_Mopek) {
        Log::Error("No theme to save on : ");
        return;
    }
    // Only the background colour is written back to the debug theme.
    if (mainCamera) debugTheme_Mopek->BackgroundColor = mainCamera->BackgroundColor;
}

void HudManager_Mopek::OnFirstFrame() {
    const int level = LevelManager::Instance->CurrentLevelIndex;
    if (LevelTitle) LevelTitle->Text = "LEVEL " + std::to_string(level);
    // The saturating sum keeps the next level from overflowing at the largest int.
    EditLevel(level, SaturatingAdd(level, 1));
    DisplayTuto();
}

void HudManager_Mopek::EditLevel(int currentLevel, int nextLevel) {
    if (LevelTitle) LevelTitle->Text = "LEVEL " + std::to_string(currentLevel);
    if (TextCurrentLevel) TextCurrentLevel->Text = std::to_string(currentLevel);
    if (TextNextLevel) TextNextLevel->Text = std::to_string(nextLevel);
}

void HudManager_Mopek::DisplayTuto() {
    if (fingerTuto) {
        // Swings between the starting x and its mirror image: a finger placed at -120 goes to 120
        // and back. One placed at 0 would not move, so the layout has to offset it.
        TweenLocalPosition(fingerTuto, Axis::X, -fingerTuto->LocalPosition().x, 0.7f).PingPong().Ease(Ease::InOutSine);
    }
    if (animatedBackground) TweenLocalEuler(animatedBackground, Axis::Z, 180, 5).PingPong().Ease(Ease::InOutSine);
    if (animatedLogo) {
        TweenLocalPosition(animatedLogo, Axis::Y, animatedLogo->LocalPosition().y + 130, 1)
            .PingPong()
            .Ease(Ease::InOutSine);
    }
}

void HudManager_Mopek::SetEndLevel() {
    endLevel = FindByTag("Finish");
    const auto player = FindByTag("Player");
    if (!endLevel || !player) return;
    // Measured once, along z only, from where the player stands at that moment.
    distanceMax = endLevel->Position().z - player->Position().z;
    if (progressSlider) {
        progressSlider->SetRange(0, distanceMax);
        progressSlider->SetValue(0);
    }
}

void HudManager_Mopek::OnPhysicsStep() {
    if (!endLevel || !progressSlider || !PlayerSliderBehavior::Instance) return;
    const float riderZ = PlayerSliderBehavior::Instance->Owner().Position().z;
    // The full distance minus what is left: with 100 in total and 70 to go, the bar shows 30.
    // Bends do not count, as only z is compared.
    progressSlider->SetValue(distanceMax - (endLevel->Position().z - riderZ));
}

void HudManager_Mopek::ShowTotal() {
    if (finalScoreText) finalScoreText->Text = ValueConvertor::ConvertDoubleToString(finalScore);
}

void HudManager_Mopek::UpdateActualScoreDisplayerText(double scoreAdd) {
    if (finalScoreText) TweenScale(finalScoreText->Owner(), Vector3(1.5f), 0.5f).PingPong(1).Ease(Ease::OutBack);
    // The total is a double, so it can grow beyond the precision of the rider's float points.
    finalScore += scoreAdd;
    ShowTotal();
}

void HudManager_Mopek::SetFinalScore(double fs) {
    // Adds to the total despite the name: landings of 300 and 150 followed by a last rail of 200
    // end at 650. Passing the whole total here would count the landings twice.
    finalScore += fs;
    ShowTotal();
    if (levelSuccessFinalScore) {
        levelSuccessFinalScore->Text = "SCORE: " + ValueConvertor::ConvertDoubleToString(finalScore);
    }
}

void HudManager_Mopek::SetFinalLevelComplete() {
    if (levelSuccessTitle) {
        levelSuccessTitle->Text = "LEVEL " + std::to_string(LevelManager::Instance->CurrentLevelIndex) + "\nCOMPLETE !";
    }
}

void HudManager_Mopek::SetScore(double score) {
    // idTween holds the shrinking half of an earlier punch, which would otherwise compete with the
    // new one for the text's scale.
    CancelTween(idTween);
    std::ostringstream text;
    text << score;
    if (textScoreFinalScreen) textScoreFinalScreen->Text = "SCORE: " + text.str();
    if (levelSuccessFinalScore) {
        const Ref<Object> rocking = levelSuccessFinalScore->Owner();
        // The rocking never ends by itself, so the old one is cancelled before another is started.
        CancelTweens(rocking);
        TweenLocalEuler(rocking, Axis::Z, -5, 0.5f).PingPong().Ease(Ease::InBack);
    }
    // A score of zero is written but not punched.
    if (score == 0 || !textScoreFinalScreen) return;
    const Ref<Object> punched = textScoreFinalScreen->Owner();
    TweenScale(punched, Vector3(1.1f), 0.05f).OnComplete(this, [this, punched] {
        idTween = TweenScale(punched, Vector3(1), 0.05f);
    });
}

Vector3 ControlManager_Mopek::WorldPoint(const PointerEvent& event) const {
    const auto camera = Camera::Main();
    // Without a main camera the origin is returned, so callers need no check of their own.
    return camera ? camera->ScreenToWorld({event.Position, FingerTrackerZDistance}) : Vector3(0);
}

void ControlManager_Mopek::ShowDrag() const {
    if (DEBUG_DragValue) DEBUG_DragValue->Text = Format(currentDrag.x, "0.00") + " " + Format(currentDrag.y, "0.00");
}

void ControlManager_Mopek::OnPress(const PointerEvent& event) {
    // The slide begins with the press, before any drag. Until the first drag event the rider leans
    // by the direction it last had, which landing resets to 0.
    if (PlayerSliderBehavior::Instance) PlayerSliderBehavior::Instance->StartSlide();
    if (UI_Joystick) {
        UI_Joystick->Owner().SetActive(true);
        UI_Joystick->SetAnchoredPosition(event.PressPosition);
    }
    if (FingerTracker::Instance) {
        lastWorldPosition = WorldPoint(event);
        FingerTracker::Instance->ShowAt(lastWorldPosition);
    }
}

void ControlManager_Mopek::OnDragStart(const PointerEvent& event) {
    dragging = true;
    // Steering is measured from where the drag was recognised, the joystick head from where the
    // finger first touched.
    beginDragPosition = event.Position;
    joystickBeginPosition = event.PressPosition;
    if (FingerTracker::Instance) {
        lastWorldPosition = WorldPoint(event);
        FingerTracker::Instance->ShowAt(lastWorldPosition);
    }
}

void ControlManager_Mopek::OnDrag(const PointerEvent& event) {
    currentDrag = beginDragPosition - event.Position;
    currentDrag.x = std::clamp(currentDrag.x / MaxPixelAmplitude.x, -1.f, 1.f);
    ShowDrag();
    if (CoreControl::Instance) CoreControl::Instance->Move(event.Delta.y);
    const Vector2 turned = Rotated(event.Position - beginDragPosition, AngleOffset);
    // This is the value that steers. With the default 10 pixels per unit and no angle offset, a
    // drag of 150 pixels to positive x gives -15 and 300 reach the limit of -30. Less than 10
    // pixels stays under 1, which the rider treats as no lean. The minus sign lets a drag towards
    // a bend cancel its push.
    currentDrag = {std::clamp(-turned.x / MaxPixelAmplitude.x, -30.f, 30.f), 0};
    ShowDrag();
    if (UI_Joystick && UI_JoystickHead) {
        const Vector2 reach = event.Position - joystickBeginPosition;
        // The head follows the finger's direction but stays within 75 units of its centre.
        UI_JoystickHead->SetAnchoredPosition(Unit(reach) *
                                             std::min(75.f, Length(event.Position - event.PressPosition)));
    }
    if (PlayerSliderBehavior::Instance) PlayerSliderBehavior::Instance->SetBalanceDirection(currentDrag);
    worldPosition = WorldPoint(event);
    if (FingerTracker::Instance) FingerTracker::Instance->ShowAt(worldPosition);
    if (SwipeCutter::Instance) SwipeCutter::Instance->TryCutAll(worldPosition, lastWorldPosition);
    // The segment's start moves on only after more than 2 units, so short moves add up: three
    // steps of 0.8 in one line are tested as 0.8, 1.6 and 2.4 before it advances.
    if (Length(Vector2(worldPosition - lastWorldPosition)) > 2) lastWorldPosition = worldPosition;
}

// The rider is not told here; OnRelease does that, so a press without a drag also ends its slide.
void ControlManager_Mopek::OnDragEnd(const PointerEvent&) {
    if (CoreControl::Instance) CoreControl::Instance->EndMove();
}

void ControlManager_Mopek::OnRelease(const PointerEvent&) {
    // May start a jump, if the rider is in a jump zone at this moment.
    if (PlayerSliderBehavior::Instance) PlayerSliderBehavior::Instance->ReleaseSlide();
    if (UI_Joystick) UI_Joystick->Owner().SetActive(false);
    if (FingerTracker::Instance) FingerTracker::Instance->Hide();
    dragging = false;
}

}
