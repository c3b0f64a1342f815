#pragma once

#include "engine/core/component.h"
#include "framework/flow/roles.h"

namespace recess {

class Animator;
class Camera;

}

namespace recess::rope {

/// The arena's intro: the loading screen, then a cut to the place to play.
class CameraScript : public Component {
public:
    Ref<Object> _gamePlayPos;
    /// Takes the trigger "Loading".
    Ref<Animator> _loadingPannel;
    /// What covers the title screen and goes when the camera cuts to play.
    Ref<Object> _gradient, _gradient1;

    Sequence TriggerCamAnimation();

private:
    void OnFirstFrame() override;
};

/// The rope camera's hook at the start of play.
class Vaski_CamScript : public Component, public SessionCamera {
public:
    static inline Ref<Vaski_CamScript> Instance;

    Ref<Camera> _camera;
    LayerMask _startMask, _playMask;

    void OnPlay() override {}

private:
    void OnCreated() override;
};

}
