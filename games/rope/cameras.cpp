/*
 * Moves the camera from the title to the place of play, and registers the rope camera for the
 * session. In the arena that place is taken from the current core on the first frame, so the
 * sequence must not run earlier.
 */
#include "games/rope/cameras.h"

#include "engine/animation/animator.h"
#include "games/rope/game_manager.h"
#include "games/rope/themes.h"

namespace recess::rope {
namespace {

constexpr float kLoadingCut = 0.5f, kLoadingEnd = 1.7f;

}

void CameraScript::OnFirstFrame() {
    if (!GameManager_Rinza::Instance || !GameManager_Rinza::Instance->IsIO() || !ThemeManager_Rinza::Instance) return;
    if (const Ref<Core> core = ThemeManager_Rinza::Instance->CurrentCore()) _gamePlayPos = core->CamPlaceCore;
}

// The cut comes 0.5 seconds in, and the sequence ends at 2.2.
Sequence CameraScript::TriggerCamAnimation() {
    if (_loadingPannel) _loadingPannel->SetTrigger("Loading");
    co_await Seconds(kLoadingCut);
    if (_gradient) _gradient->SetActive(false);
    if (_gradient1) _gradient1->SetActive(false);
    if (_gamePlayPos) Owner().SetPosition(_gamePlayPos->Position()).SetRotation(_gamePlayPos->Rotation());
    co_await Seconds(kLoadingEnd);
}

void Vaski_CamScript::OnCreated() {
    Instance = this;
    SessionCamera::Instance = this;
}

}
