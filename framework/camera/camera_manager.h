#pragma once

#include <vector>

#include "engine/render/camera.h"

namespace recess {

/// Blanks the scene's cameras and switches their blur.
class CameraManager : public Component {
public:
    static inline Ref<CameraManager> Instance;

    /// The cameras that can be blanked. Their masks are saved when the manager is created.
    std::vector<Ref<Camera>> ActiveCameras;
    Ref<Camera> MainCamera;
    Ref<CameraBlur> MainCameraBlur;
    Ref<Camera> UICamera;
    Ref<CameraBlur> UICameraBlur;

    void SetMainCameraBlur(bool state);
    /// Also hides the interface camera and blurs the main one.
    void SetUICameraBlur(bool state);
    /// A camera that is switched off this way stays enabled but draws nothing.
    void SetCamerasEnabled(bool state);
    void SetCameraEnabled(int camIndex, bool state);

private:
    void OnCreated() override;

    std::vector<LayerMask> cullingMasks;
};

}
