#pragma once

#include "engine/core/component.h"

namespace recess {
class UIRect;
}

namespace recess::tanks {

/// The area over which trackers are laid out.
class OutOfScreenTrackerManager : public Component {
public:
    static inline Ref<OutOfScreenTrackerManager> Instance;

    /// The width and height of the area.
    Vector2 Bounds() const;

private:
    void OnCreated() override;

    Ref<UIRect> trackingArea;
};

/// An interface element that follows a tracked object across the screen.
class OOS_Tracker : public Component {
public:
    bool HideWhenTargetOnScreen = true;
    Ref<Object> TrackingOrigin;
    Ref<Object> TrackingTarget;
    /// The world offsets, in x and z, that reach the edges of the tracking area.
    Vector2 AmplitudeWorld{1, 1};
    /// Shown or hidden by `Track`.
    Ref<Object> TrackerGO;

    /// Places the tracker by the target's offset from the origin, shown only while that lies beyond both edges.
    void Track();
    /// `position` turned counter-clockwise by `angle` degrees.
    static Vector2 RotatePointAroundY(Vector2 position, float angle);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void InitTracking();
    void TrackRay();

    Ref<UIRect> rect;
    float xBounds = 0;
    float yBounds = 0;
};

}
