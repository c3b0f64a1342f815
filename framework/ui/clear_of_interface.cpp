#include "framework/ui/clear_of_interface.h"

#include "engine/core/run_scoped.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/text/text_3d.h"
#include "engine/ui/queries.h"

namespace recess {
namespace {

/// A text of the interface this faint is on its way in or out.
constexpr float kFaintLabel = 0.5f;
/// How near, in screen pixels, a label in the world may come to a text of the interface before it hides: nearer, the
/// two would read as one, as a health number beside a score in the leaderboard.
constexpr float kClearance = 30;

/// The interface's texts are gathered for all the labels at once, every few frames: walking the whole interface costs
/// more than the labels' own checks, and a label that hides a frame or three late is not seen to.
constexpr std::int64_t kFramesBetweenLooks = 4;

struct Taken {
    std::int64_t Frame = -1;
    std::vector<Rect> Boxes;
};
SceneScoped<Taken> g_Taken;

}

std::vector<Rect> ReadableInterfaceTexts() {
    std::vector<Rect> boxes;
    for (const ShownText& label : ShownLabels()) {
        if (label.Opacity >= kFaintLabel) boxes.push_back(label.Box);
    }
    return boxes;
}

void ClearOfTheInterface::OnFirstFrame() {
    m_Texts = Owner().FindAllInChildren<Text3D>(Search::IncludeInactive);
}

void ClearOfTheInterface::OnLateFrame() {
    const auto camera = Camera::Main();
    if (!camera) return;
    if (g_Taken->Frame < 0 || Time::Frame() - g_Taken->Frame >= kFramesBetweenLooks || Time::Frame() < g_Taken->Frame) {
        *g_Taken = {Time::Frame(), ReadableInterfaceTexts()};
    }
    const Viewpoint view = camera->View();
    bool covers = false;
    for (const Ref<Text3D>& text : m_Texts) {
        if (!text || text->Text.empty() || !text->Owner().IsActive()) continue;
        const Rect box = text->ScreenBox(view);
        covers = covers || std::ranges::any_of(g_Taken->Boxes, [&](const Rect& label) {
                     return box.Overlaps(label.Grown(Vector2(kClearance)));
                 });
    }
    if (covers) Hide();
    if (!covers) ShowAgain();
}

void ClearOfTheInterface::Hide() {
    if (!m_Hidden.empty()) return;
    for (const Ref<Drawable>& drawable : Owner().FindAllInChildren<Drawable>()) {
        if (!drawable->IsEnabled()) continue;
        drawable->SetEnabled(false);
        m_Hidden.push_back(drawable);
    }
}

void ClearOfTheInterface::ShowAgain() {
    for (const Ref<Drawable>& drawable : m_Hidden) {
        if (drawable) drawable->SetEnabled(true);
    }
    m_Hidden.clear();
}

void WithinTheScreen::OnLateFrame() {
    const auto camera = Camera::Main();
    const auto text = Owner().Find<Text3D>();
    if (!camera || !text || text->Text.empty()) return;
    const Rect box = text->ScreenBox(camera->View());
    const Rect room{Vector2(Margin), Screen::Size() - Margin};
    // Along each axis: in from the low edge, or else in from the high one, and never wider than the room.
    const Vector2 shift = glm::max(room.Min - box.Min, Vector2(0)) + glm::min(room.Max - box.Max, Vector2(0));
    if (shift == Vector2(0) || box.Width() > room.Width() || box.Height() > room.Height()) return;
    const Vector3 at = camera->WorldToScreen(Owner().Position());
    if (at.z <= camera->NearPlane) return;
    Owner().SetPosition(camera->ScreenToWorld(at + Vector3(shift, 0)));
}

}
