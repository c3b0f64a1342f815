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

/// A rectangle larger than any screen, for a canvas that no mask cuts.
constexpr Rect kEverywhere{Vector2(-1e9f), Vector2(1e9f)};

/// The letters of a label, their outline and shadow included, within the masks' window: before and after the screen's
/// edges cut them.
struct Letters {
    Rect Seen, Whole;
};

/// Where the label's letters show, if they show at all.
std::optional<Letters> Shows(const Label& label, const Viewpoint& view, const Rect& window) {
    const Object& object = label.Owner();
    const Matrix& pose = object.WorldMatrix();
    if (label.Text.empty() || Cross(Vector3(pose[0]), Vector3(pose[1])) == Vector3(0)) return std::nullopt;
    if (view.WorldToViewport(object.Position()).z < view.Near) return std::nullopt;
    const Rect seen = Overlap(Overlap(ScreenBounds(RectOf(label), view), window), WholeScreen());
    if (seen.Width() < 0 || seen.Height() < 0) return std::nullopt;
    const Matrix centred = glm::translate(pose, Vector3(RectOf(label).LocalRect().Center(), 0));
    const Rect whole =
        Overlap(ScreenBounds(view, centred, InkBounds(label.Layout(), label.Effects), Screen::Size()), window);
    const Rect letters = Overlap(whole, WholeScreen());
    return Letters{{letters.Min, glm::max(letters.Min, letters.Max)}, {whole.Min, glm::max(whole.Min, whole.Max)}};
}

/// A box at least this opaque hides what lies behind it well enough that a text on it reads, even as it fades in.
/// A covered label is still listed, as a player may see it through a fade.
constexpr float kSolidAlpha = 0.5f;

/// The texts, covers and pictures of a canvas, each numbered in the order in which they are drawn.
struct Gathered {
    std::vector<ShownText> Texts;
    std::vector<Cover> Covers;
    std::vector<ShownPicture> Pictures;
    int Drawn = 0;
};

std::string PathOf(const Object& object) {
    std::string path = object.Name();
    for (auto parent = object.Parent(); parent; parent = parent->Parent()) path = parent->Name() + "/" + path;
    return path;
}

void Gather(const Object& object, const Viewpoint& view, Rect window, float alpha, Gathered& gathered) {
    if (const auto* group = FindEnabled<CanvasGroup>(object)) alpha *= group->Alpha;
    if (const auto* mask = FindEnabled<Mask>(object)) window = Overlap(window, ScreenBounds(RectOf(mask), view));
    const int order = gathered.Drawn++;
    std::optional<std::size_t> text, picture;
    if (const auto* label = FindEnabled<Label>(object); label && alpha * label->Tint.a >= kFaintestAlpha) {
        if (const auto letters = Shows(*label, view, window)) {
            text = gathered.Texts.size();
            gathered.Texts.push_back(
                {label->Text, letters->Seen, letters->Whole, object.Name(), alpha * label->Tint.a, order, false});
        }
    }
    if (const auto* image = FindEnabled<Image>(object); image && alpha * image->Tint.a >= kFaintestAlpha) {
        const Rect box = Overlap(Overlap(ScreenBounds(RectOf(image), view), window), WholeScreen());
        const float opacity = alpha * image->Tint.a;
        if (image->IsBox() && opacity >= kSolidAlpha) gathered.Covers.push_back({box, order});
        if (box.Width() > 0 && box.Height() > 0) {
            picture = gathered.Pictures.size();
            gathered.Pictures.push_back({PathOf(object), opacity, box, order, order, image->IsBox()});
        }
    }
    for (const auto& child : object.ChildrenView()) {
        if (child->IsActiveSelf()) Gather(*child, view, window, alpha, gathered);
    }
    if (text) gathered.Texts[*text].End = gathered.Drawn;
    if (picture) gathered.Pictures[*picture].End = gathered.Drawn;
}

Gathered GatherAll() {
    Gathered gathered;
    for (const auto& canvas : Canvas::All()) {
        if (const auto view = canvas->View()) Gather(canvas->Owner(), *view, kEverywhere, 1, gathered);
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

std::vector<ShownPicture> ShownPictures() {
    return GatherAll().Pictures;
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
