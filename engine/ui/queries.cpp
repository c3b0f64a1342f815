#include "engine/ui/queries.h"

#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"

namespace recess {
namespace {

constexpr float kFaintestAlpha = 0.01f;

/// Where to try a tap, as shares of a button's sides.
constexpr Vector2 kTapSpots[] = {{0.5f, 0.5f}, {0.5f, 0.3f}, {0.5f, 0.7f}, {0.2f, 0.5f}, {0.8f, 0.5f},
                                 {0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}};

Rect WholeScreen() {
    return {Vector2(0), Screen::Size()};
}

Rect Overlap(const Rect& a, const Rect& b) {
    return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
}

bool Shows(const Label& label, const Viewpoint& view, const Rect& window) {
    const Object& object = label.Owner();
    const Matrix& pose = object.WorldMatrix();
    if (label.Text.empty() || Cross(Vector3(pose[0]), Vector3(pose[1])) == Vector3(0)) return false;
    if (view.WorldToViewport(object.Position()).z < view.Near) return false;
    const Rect seen = Overlap(ScreenBounds(RectOf(label), view), window);
    return seen.Width() >= 0 && seen.Height() >= 0;
}

void GatherTexts(const Object& object, const Viewpoint& view, Rect window, float alpha,
                 std::vector<std::string>& texts) {
    if (const auto* group = FindEnabled<CanvasGroup>(object)) alpha *= group->Alpha;
    if (const auto* mask = FindEnabled<Mask>(object)) window = Overlap(window, ScreenBounds(RectOf(mask), view));
    const auto* label = FindEnabled<Label>(object);
    if (label && alpha * label->Tint.a >= kFaintestAlpha && Shows(*label, view, window)) texts.push_back(label->Text);
    for (const auto& child : object.ChildrenView()) {
        if (child->IsActiveSelf()) GatherTexts(*child, view, window, alpha, texts);
    }
}

std::optional<Vector2> TapPoint(const Button& button) {
    const Rect area = RectOf(button).LocalRect();
    for (const Vector2& spot : kTapSpots) {
        const Vector2 point = LocalToScreen(button, area.At(spot));
        if (WholeScreen().Contains(point) && HandlerFor(HitTest(point)) == &button.Owner()) return point;
    }
    return std::nullopt;
}

}

std::vector<std::string> VisibleLabelTexts() {
    std::vector<std::string> texts;
    for (const auto& canvas : Canvas::All()) {
        if (const auto view = canvas->View()) GatherTexts(canvas->Owner(), *view, WholeScreen(), 1, texts);
    }
    return texts;
}

std::vector<ReachableButton> ReachableButtons() {
    std::vector<ReachableButton> buttons;
    for (const auto& canvas : Canvas::All()) {
        for (const auto& button : canvas->Owner().FindAllInChildren<Button>()) {
            const auto point = button->Responds() ? TapPoint(*button) : std::nullopt;
            if (point) buttons.push_back({button, button->Name(), *point});
        }
    }
    return buttons;
}

}
