/*
 * Keeps the size of the games' screen in step with the window and maps window points onto it. The
 * width is fixed, so a window's shape changes only the height, which FitWindow derives and stores
 * for Height and SafeArea.
 */
#include "engine/input/screen.h"

namespace recess::Screen {
namespace {

float g_Height = kBaseHeight;
Vector2 g_WindowSize{kWidth, kBaseHeight};
float g_UnsafeBottom = 0;
float g_UnsafeTop = 0;

float HeightFor(Vector2 windowSize) {
    // A 1080 by 2400 window gives 2400; a 1920 by 1080 one would give 608 and is raised to 1920.
    return std::max(kBaseHeight, std::round(Ratio(kWidth * windowSize.y, windowSize.x)));
}

}

float Height() {
    return g_Height;
}

Rect SafeArea() {
    return {{0, g_UnsafeBottom}, {kWidth, g_Height - g_UnsafeTop}};
}

Vector2 WindowSize() {
    return g_WindowSize;
}

void FitWindow(int width, int height) {
    g_WindowSize = Vector2(width, height);
    g_Height = HeightFor(g_WindowSize);
}

void SetUnsafeEdges(float bottom, float top) {
    g_UnsafeBottom = bottom;
    g_UnsafeTop = top;
}

Rect AreaInWindow(Vector2 windowSize) {
    // A 1920 by 1080 window gets an area 608 wide with a bar of 656 on its left.
    const float width = std::min(windowSize.x, std::round(windowSize.y * kWidth / kBaseHeight));
    const float bar = std::floor((windowSize.x - width) / 2);
    return {{bar, 0}, {bar + width, windowSize.y}};
}

Vector2 FromWindow(Vector2 point, Vector2 windowSize) {
    const Rect area = AreaInWindow(windowSize);
    // Measured from the area's lower edge, since window y runs down and screen y runs up. The
    // height comes from the size passed in, not from the last FitWindow.
    return {Ratio(point.x - area.Min.x, area.Width()) * kWidth,
            Ratio(area.Max.y - point.y, area.Height()) * HeightFor(windowSize)};
}

}
