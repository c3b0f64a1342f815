#include "engine/ui/queries.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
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

/// The part of the label's letters that shows in the window, if it shows at all.
std::optional<Rect> Shows(const Label& label, const Viewpoint& view, const Rect& window) {
    const Object& object = label.Owner();
    const Matrix& pose = object.WorldMatrix();
    if (label.Text.empty() || Cross(Vector3(pose[0]), Vector3(pose[1])) == Vector3(0)) return std::nullopt;
    if (view.WorldToViewport(object.Position()).z < view.Near) return std::nullopt;
    const Rect seen = Overlap(ScreenBounds(RectOf(label), view), window);
    if (seen.Width() < 0 || seen.Height() < 0) return std::nullopt;
    const Matrix centred = glm::translate(pose, Vector3(RectOf(label).LocalRect().Center(), 0));
    const Rect letters = Overlap(ScreenBounds(view, centred, InkBounds(label.Layout()), Screen::Size()), window);
    return Rect{letters.Min, glm::max(letters.Min, letters.Max)};
}

/// A box at least this opaque hides what lies behind it well enough that a text on it reads, even as it fades in.
/// A covered label is still listed, as a player may see it through a fade.
constexpr float kSolidAlpha = 0.5f;

/// The texts and covers of a canvas, each numbered in the order in which they are drawn.
struct Gathered {
    std::vector<ShownText> Texts;
    std::vector<Cover> Covers;
    int Drawn = 0;
};

void Gather(const Object& object, const Viewpoint& view, Rect window, float alpha, Gathered& gathered) {
    if (const auto* group = FindEnabled<CanvasGroup>(object)) alpha *= group->Alpha;
    if (const auto* mask = FindEnabled<Mask>(object)) window = Overlap(window, ScreenBounds(RectOf(mask), view));
    const int order = gathered.Drawn++;
    if (const auto* label = FindEnabled<Label>(object); label && alpha * label->Tint.a >= kFaintestAlpha) {
        if (const auto box = Shows(*label, view, window)) {
            gathered.Texts.push_back({label->Text, *box, object.Name(), alpha * label->Tint.a, order, false});
        }
    }
    if (const auto* image = FindEnabled<Image>(object);
        image && image->IsBox() && alpha * image->Tint.a >= kSolidAlpha) {
        gathered.Covers.push_back({Overlap(ScreenBounds(RectOf(image), view), window), order});
    }
    for (const auto& child : object.ChildrenView()) {
        if (child->IsActiveSelf()) Gather(*child, view, window, alpha, gathered);
    }
}

Gathered GatherAll() {
    Gathered gathered;
    for (const auto& canvas : Canvas::All()) {
        if (const auto view = canvas->View()) Gather(canvas->Owner(), *view, WholeScreen(), 1, gathered);
    }
    return gathered;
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

std::vector<ShownText> ShownLabels() {
    return GatherAll().Texts;
}

std::vector<Cover> ShownCovers() {
    return GatherAll().Covers;
}

std::vector<std::string> VisibleLabelTexts() {
    std::vector<std::string> texts;
    for (ShownText& shown : ShownLabels()) texts.push_back(std::move(shown.Text));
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
