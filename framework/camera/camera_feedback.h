#pragma once

#include "engine/tween/tween.h"

namespace recess {

/// Shakes the object it sits on: the camera, or the camera's parent. A shake cancels every tween of that object.
class CameraFeedback : public Component {
public:
    static inline Ref<CameraFeedback> Instance;

    /// Where every shake starts and ends; taken when the component is created.
    Vector3 defaultLocalPosition{0};

    Vector3 SoftAmplitude{0};
    float SoftDurationIn = 0.05f;
    float SoftDelayOut = 0.05f;
    float SoftDurationOut = 0.05f;
    Ease SoftEaseIn = Ease::Linear;
    Ease SoftEaseOut = Ease::Linear;

    Vector3 HardAmplitude{0};
    float HardDuration = 0.05f;
    int HardLoops = 3;
    Ease HardEaseIn = Ease::Linear;

    Vector3 RambleAmplitude{0};
    float RambleDuration = 0.1f;
    int RambleLoops = 5;
    Ease RambleEaseIn = Ease::Linear;

    void ScreenshakeSoft();
    void ScreenshakeHard() { ScreenshakeHard(HardLoops); }
    void ScreenshakeHard(int loopCount);
    void ScreenRumble();

private:
    void OnCreated() override;

    Tween Jolt(Vector3 amplitude, float seconds, Ease ease);
    void Settle();
};

/// Rolls a camera from side to side as its target moves left and right.
class CameraRoller : public Component {
public:
    Ref<Object> Target;
    bool UseLocalPosition = false;
    float MaxRollAngle = 10;
    /// The width of the band, centred on x = 0, across which the roll goes from one limit to the other.
    float MaxTargetAmplitude = 5;

private:
    void OnFrame() override;
};

}
