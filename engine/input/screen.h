#pragma once

#include "engine/math/rect.h"

/// The screen that games see: always 1080 pixels wide, origin at the bottom left, whatever the window's size.
namespace recess::Screen {

inline constexpr float kWidth = 1080;
/// The height at 9:16. Taller windows give more; wider ones get side bars.
inline constexpr float kBaseHeight = 1920;

inline float Width() {
    return kWidth;
}
float Height();
inline Vector2 Size() {
    return {kWidth, Height()};
}
/// The part that no notch or rounded corner hides.
Rect SafeArea();

/// The size of the window or picture that the screen is shown in, in its own pixels.
Vector2 WindowSize();

// For the platform. These describe the display, so they outlive a run.

/// Follows a window or picture of that size.
void FitWindow(int width, int height);
/// How many screen pixels are hidden at each end.
void SetUnsafeEdges(float bottom, float top);

/// The part of a window of that size that the screen fills, in the window's pixels.
Rect AreaInWindow(Vector2 windowSize);
/// The screen point for a point of a window whose origin is its top left.
Vector2 FromWindow(Vector2 point, Vector2 windowSize);

}
