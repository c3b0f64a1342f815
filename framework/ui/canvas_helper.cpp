/*
 * Fits rectangles to the safe area and tells listeners when the display changes. Helpers enter a
 * shared list when created and leave it when destroyed; the one at the front compares the display
 * with the last one seen, every frame, on behalf of all.
 */
#include "framework/ui/canvas_helper.h"

#include "engine/input/screen.h"

namespace recess {

void FitToSafeArea(UIRect& rect) {
    const Rect safe = Screen::SafeArea();
    // Anchors are fractions of the screen: on 1000 by 2000 pixels, a safe area from (0, 100) to
    // (1000, 1900) gives (0, 0.05) and (1, 0.95).
    rect.SetAnchors(safe.Min / Screen::Size(), safe.Max / Screen::Size());
}

CanvasHelper::Display CanvasHelper::Display::Current() {
    return {Screen::WindowSize(), Screen::SafeArea().Size()};
}

void CanvasHelper::OnCreated() {
    m_Shared->Helpers.emplace_back(this);
    // OnFrame dereferences this without a check, so it has to be filled before the first frame.
    if (!m_Shared->LastSeen) m_Shared->LastSeen = Display::Current();
    for (const auto& child : Owner().Children()) {
        if (!safeAreaTransform && child->Name() == "SafeArea") safeAreaTransform = child->Find<UIRect>();
    }
}

void CanvasHelper::OnDestroyed() {
    std::erase(m_Shared->Helpers, this);
}

void CanvasHelper::OnFrame() {
    // When the front helper is destroyed, the next one moves up and takes over the watch.
    if (m_Shared->Helpers.front() != this) return;
    const Display now = Display::Current();
    const Display before = *std::exchange(m_Shared->LastSeen, now);
    if (now.Resolution != before.Resolution) {
        // Updated before the events, so that listeners already read the new orientation.
        m_Shared->Landscape = now.IsWide();
        if (now.IsWide() != before.IsWide()) onOrientationChange.Raise();
        onResolutionChange.Raise();
    }
    if (now.SafeArea != before.SafeArea) {
        for (const auto& helper : m_Shared->Helpers) helper->ApplySafeArea();
    }
}

void CanvasHelper::ApplySafeArea() {
    if (safeAreaTransform) FitToSafeArea(*safeAreaTransform);
}

Vector2 CanvasHelper::GetCanvasSize() {
    return m_Shared->Helpers.empty() ? Screen::Size() : RectOf(m_Shared->Helpers.front()).SizeDelta();
}

Vector2 CanvasHelper::GetSafeAreaSize() {
    for (const auto& helper : m_Shared->Helpers) {
        if (helper->safeAreaTransform) return helper->safeAreaTransform->SizeDelta();
    }
    return GetCanvasSize();
}

void ScreenTools::OnCreated() {
    ScreenWorldCorners = ScreenCanvas->WorldCorners();
    SafeZoneWorldCorners = SafeZoneCanvas->WorldCorners();
}

Vector3 ScreenTools::SafeZoneClamp(Vector3 v) {
    return {Clamp(v.x, SafeZoneMinX(), SafeZoneMaxX()), Clamp(v.y, SafeZoneMinY(), SafeZoneMaxY()), v.z};
}

}
