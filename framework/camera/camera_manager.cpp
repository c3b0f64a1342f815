/*
 * Blanks cameras by emptying their culling masks, and switches blur effects. Turning a camera back
 * on restores the mask saved at creation, so a mask changed later is lost.
 */
#include "framework/camera/camera_manager.h"

namespace recess {

void CameraManager::OnCreated() {
    Instance = this;
    MainCamera = Camera::Main();
    // An empty slot gets an entry too, which keeps both lists matched by index.
    for (const auto& camera : ActiveCameras) cullingMasks.push_back(camera ? camera->CullingMask : kNoLayers);
}

void CameraManager::SetMainCameraBlur(bool state) {
    if (MainCameraBlur) MainCameraBlur->SetEnabled(state);
}

void CameraManager::SetUICameraBlur(bool state) {
    if (UICameraBlur) UICameraBlur->SetEnabled(state);
    if (UICamera) UICamera->SetEnabled(!state);
    SetMainCameraBlur(state);
}

void CameraManager::SetCamerasEnabled(bool state) {
    for (int index = 0; index < Count(ActiveCameras); ++index) SetCameraEnabled(index, state);
}

void CameraManager::SetCameraEnabled(int camIndex, bool state) {
    // A camera added to the list after creation may have no saved mask, and is then left alone.
    if (camIndex < 0 || camIndex >= std::min(Count(ActiveCameras), Count(cullingMasks))) return;
    if (const auto& camera = ActiveCameras[camIndex]) camera->CullingMask = state ? cullingMasks[camIndex] : kNoLayers;
}

}
