#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace recess {

/// Anchors a child of a full-screen rectangle to the part of the screen that no notch hides.
void FitToSafeArea(UIRect& rect);

/// Keeps the child "SafeArea" of the canvas on its object fitted, and announces changes of the display.
class CanvasHelper : public Component {
public:
    static inline Event<> onOrientationChange;
    static inline Event<> onResolutionChange;

    /// Of the window, as of its last change.
    static bool isLandscape() { return m_Shared->Landscape; }
    /// Of the first canvas; the screen's size while there is none.
    static Vector2 GetCanvasSize();
    /// The size delta of the first "SafeArea", or the canvas's size when there is none.
    static Vector2 GetSafeAreaSize();

    void ApplySafeArea();

private:
    struct Display {
        Vector2 Resolution;
        Vector2 SafeArea;

        static Display Current();
        bool IsWide() const { return Resolution.x > Resolution.y; }
    };
    struct Shared {
        std::vector<Ref<CanvasHelper>> Helpers;
        std::optional<Display> LastSeen;
        bool Landscape;
    };

    void OnCreated() override;
    void OnFirstFrame() override { ApplySafeArea(); }
    /// Only the first helper watches the display.
    void OnFrame() override;
    void OnDestroyed() override;

    static inline RunScoped<Shared> m_Shared;
    Ref<UIRect> safeAreaTransform;
};

/// The bounds of the screen and of its safe zone in the world, as they were when the component was created.
class ScreenTools : public Component {
public:
    /// Bottom left, top left, top right, bottom right.
    using Corners = std::array<Vector3, 4>;

    static inline RunScoped<Corners> ScreenWorldCorners;
    static inline RunScoped<Corners> SafeZoneWorldCorners;

    Ref<UIRect> ScreenCanvas;
    Ref<UIRect> SafeZoneCanvas;

    static float ScreenMinX() { return (*ScreenWorldCorners)[kBottomLeft].x; }
    static float ScreenMinY() { return (*ScreenWorldCorners)[kBottomLeft].y; }
    static float ScreenMaxX() { return (*ScreenWorldCorners)[kTopRight].x; }
    static float ScreenMaxY() { return (*ScreenWorldCorners)[kTopRight].y; }
    static float SafeZoneMinX() { return (*SafeZoneWorldCorners)[kBottomLeft].x; }
    static float SafeZoneMinY() { return (*SafeZoneWorldCorners)[kBottomLeft].y; }
    static float SafeZoneMaxX() { return (*SafeZoneWorldCorners)[kTopRight].x; }
    static float SafeZoneMaxY() { return (*SafeZoneWorldCorners)[kTopRight].y; }
    /// Leaves z alone.
    static Vector3 SafeZoneClamp(Vector3 v);

private:
    static constexpr std::size_t kBottomLeft = 0, kTopRight = 2;

    void OnCreated() override;
};

}
