/*
 * Dresses and lays out the hole, then follows the ball and shows level and score. Choosing a theme
 * starts the chain: ApplyTheme sets the background colours and passes the height gradient to the
 * ground controller, which switches pieces on, places the flag, gives it to the ball and paints
 * the ground. The camera does not chase the ball directly; it eases toward a pivot parented to it,
 * so moving the pivot changes the view.
 */
#include "games/golf_slider/golf/golf_course.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/terrain/low_poly_terrain.h"
#include "engine/ui/label.h"
#include "games/golf_slider/golf/golf_ball.h"
#include "games/golf_slider/golf/golf_session.h"

namespace recess::golf {
namespace {

void Places(const Object& parent, std::vector<Ref<Object>>& places) {
    for (const auto& child : parent.Children()) {
        // An inactive child is skipped with everything below it. Parents come before their
        // children, and this order fixes which index a place has in SpawnAllGrounds.
        if (!child->IsActiveSelf()) continue;
        places.push_back(child);
        Places(*child, places);
    }
}

}

void LevelManager_Eskal::ApplyTheme(int i) {
    if (DEBUG_DontApplyTheme || AvailableEskalThemes.empty()) return;
    // Levels beyond the list start over: with five themes, index 6 takes theme 1.
    CurrentThemeEskal = AvailableEskalThemes[Remainder(i, Count(AvailableEskalThemes))];
    // With `OnFire` set the theme is only remembered, and since the course is built by
    // ApplyEskalTheme, that is not built either.
    if (!OnFire) ApplyEskalTheme(*CurrentThemeEskal);
}

void LevelManager_Eskal::ApplyEskalTheme(const LevelTheme_Eskal& theme) {
    if (mainCamera) mainCamera->BackgroundColor = theme.BackgroundColor;
    if (gradientBackground) gradientBackground->Tint = theme.gradientColor;
    if (gradientBackground2) gradientBackground2->Tint = theme.gradientBackground2;
    colorGround = theme.ColorGroundByHeight;
    // More than a recolouring: this call draws ground pieces and adds a flag copy each time it
    // runs.
    if (groundControl) groundControl->SetColorGroundByHeight(theme.ColorGroundByHeight);
}

void LevelManager_Eskal::DEBUG_SaveToDEBUGTheme() {
    if (!DEBUG_Theme || !debugTheme_Eskal) {
        Log::Error("No theme to save on : ");
        return;
    }
    if (mainCamera) debugTheme_Eskal->BackgroundColor = mainCamera->BackgroundColor;
    if (gradientBackground) debugTheme_Eskal->gradientColor = gradientBackground->Tint;
    if (gradientBackground2) debugTheme_Eskal->gradientBackground2 = gradientBackground2->Tint;
}

void GroundController::SetColorGroundByHeight(const Gradient& gradient) {
    colorGround = gradient;
    // The order matters: the flag's ray needs the floor pieces switched on, and painting comes
    // last so that it finds the ground that was just laid.
    SpawnAllGrounds();
    SetupFinishFlag();
    ChangeColorGround();
}

void GroundController::InitGround() {
    SpawnAllGrounds();
    SetupFinishFlag();
}

void GroundController::SpawnAllGrounds() {
    // The root itself is entry 0. The loop below leaves out entries 0 and 1 and the last one, so
    // six entries give middle pieces at 2, 3 and 4, and three give none.
    std::vector<Ref<Object>> places{spawnerTerrain};
    Places(*spawnerTerrain, places);

    if (const auto first = Random().Pick(firstGrounds)) first->SetActive(true);
    Ref<Object> previous;
    for (int place = 2; place <= Count(places) - 2 && !middleGrounds.empty(); ++place) {
        Ref<Object> piece = Random().Pick(middleGrounds);
        // A single piece may follow itself: there is nothing else to draw.
        while (piece == previous && middleGrounds.size() > 1) piece = Random().Pick(middleGrounds);
        piece->SetPosition(places[place]->Position());
        piece->SetActive(true);
        previous = piece;
    }
    if (const auto last = Random().Pick(lastGrounds)) last->SetActive(true);
}

void GroundController::SetupFinishFlag() {
    // Only x and z of the random offset count; the height comes from a ray cast from y = 15 that
    // ignores triggers.
    const Vector3 point = Random().InUnitSphere() * distanceMaxSpawn + spawnerFlag->Position();
    const auto floor =
        Physics::CastRay({{point.x, 15, point.z}, -Owner().Up()}, 50, Layer::Named("Floor"), Triggers::Ignore);
    // Floor at y = 1 puts the flag at 10.2; without a hit it stays at 15.
    const float height = floor ? floor->Point.y + 9.2f : 15;
    Object& copy = Copy(*flag, {point.x, height, point.z}, kNoRotation, spawnerFlag->Parent());
    copy.SetActive(true);
    // The lookup runs after the copy is active, and the ball must already exist to receive the
    // flag.
    if (PlayerGolfBall_V4::Instance) PlayerGolfBall_V4::Instance->SetFinishFlag(FindByTag("Finish"));
}

void GroundController::ChangeColorGround() {
    for (const auto& ground : FindAllByTag("Ground")) {
        if (const auto terrain = ground->Find<LowPolyTerrain>()) terrain->SetColorByHeight(colorGround);
    }
}

void CameraController::OnFirstFrame() {
    Object& camera = Owner();
    const Object& ball = *target;
    // The camera's scene position is read as an offset from the ball: (0, 5, -10) with the ball at
    // (2, 0, 0) gives (2, 5, -10).
    const Vector3 from = useSpecificPosition ? specificPosition : camera.Position();
    camera.SetPosition(ball.Position() + from);
    camera.LookAt(ball.Position() + offset, ball.Up());
    if (!useSpecificPosition) {
        if (distantCam) distantCam->SetPosition(camera.Position()).SetRotation(camera.Rotation());
        specificPosition = camera.Position();
    }
    // The pivot takes the starting view and is then parented to the ball, so turning the ball to
    // the flag swings the view with it.
    pivotCam->SetPosition(camera.Position()).SetRotation(camera.Rotation());
    pivotCam->SetParent(target);
}

void CameraController::OnLateFrame() {
    if (isRotating) return;
    // At speed 5 and a 0.02 s frame the camera closes a tenth of the remaining gap, so it slows as
    // it nears the pivot.
    const float share = speedCam * Time::Delta();
    Owner().SetPosition(Lerp(Owner().Position(), pivotCam->Position(), share));
    Owner().SetRotation(Slerp(Owner().Rotation(), pivotCam->Rotation(), share));
}

void CameraController::SetFinishCam(bool on) {
    isFinishCam = on;
    const Ref<Object>& mark = on ? finishCam : distantCam;
    // Only the pivot jumps to the mark; OnLateFrame then eases the camera over. Without a mark the
    // flag changes but the view stays.
    if (mark) pivotCam->SetPosition(mark->Position()).SetRotation(mark->Rotation());
}

void CameraController::ScreenShake() {
    const Ref<Object> pivot = pivotCam;
    pivot->Move(kRight * -2.f);
    // Shakes the pivot, so the camera follows in softened form. The final move undoes the shift
    // made before the tween.
    TweenLocalPosition(pivot, Axis::X, 2, 0.1f).PingPong(3).OnComplete(pivot, [pivot] { pivot->Move(kRight * 2.f); });
}

void HudManager_Eskal::OnFirstFrame() {
    Instance = this;
    if (LevelTitle) LevelTitle->Text = "LEVEL " + std::to_string(LevelManager::Instance->CurrentLevelIndex);
}

void HudManager_Eskal::SetScore(double score) {
    CancelTween(idTween);
    std::ostringstream shortest;
    // The stream prints 7.0 as "7", where std::to_string would give "7.000000".
    shortest << score;
    textScore->Text = "SCORE: " + shortest.str() + " HIT(S) !";
    if (levelSuccessFinalScore) {
        // Ends the earlier swing first, so repeated calls do not stack tweens on the same object.
        CancelTweens(levelSuccessFinalScore);
        TweenLocalEuler(levelSuccessFinalScore, Axis::Z, -5, 0.5f).PingPong().Ease(Ease::InBack);
    }
    if (score == 0) return;
    const Ref<Object> text = textScore->Owner();
    TweenScale(text, Vector3(1.1f), 0.05f).OnComplete(this, [this, text] {
        // Only the shrinking half is stored, so that is the tween the next SetScore cancels.
        idTween = TweenScale(text, Vector3(1), 0.05f);
    });
}

void HudManager_Eskal::SetFinalLevelComplete() {
    levelSuccessTitle->Text = "LEVEL " + std::to_string(LevelManager::Instance->CurrentLevelIndex) + "\nCOMPLETE";
}

void HudManager_Eskal::EditLevel(int level) {
    if (LevelTitle) LevelTitle->Text = "LEVEL " + std::to_string(level);
}

void HudManager_Eskal::DisplayTuto() {
    if (!fingerTuto) return;
    // Swings to the mirrored place: a finger at x = 120 moves to -120 and back.
    TweenLocalPosition(fingerTuto, Axis::X, -fingerTuto->LocalPosition().x, 0.7f).PingPong().Ease(Ease::InOutSine);
}

void GameManager_Eskal::SetFinalLevelComplete() {
    HudManager_Eskal::Instance->SetFinalLevelComplete();
}

}
