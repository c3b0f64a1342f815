#include "framework/feedback/feedback_manager.h"

#include "engine/input/screen.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/text/text_3d.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "framework/ui/clear_of_interface.h"

namespace recess {
namespace {

constexpr float kPopSeconds = 0.15f;
constexpr float kRiseSeconds = 0.3f;
constexpr float kMaxTilt = 7.5f;
constexpr float kEffectSeconds = 0.5f;
constexpr float kFlashSeconds = 0.05f;

Object& Dress(Text3D& text, const std::string& txt, Color color) {
    text.Text = txt;
    text.Tint = color;
    return text.Owner().SetLocalScale(0);
}

/// How far, in screen pixels, a floating text keeps from the interface's texts, as shakes and the camera move it.
constexpr float kClearance = 60;
/// How far in from the screen's side a floating text is brought, as it grows past its size when it pops in.
constexpr float kSideMargin = 24;
/// How far a floating text may be moved, in steps of half its height, to find a place of its own.
constexpr int kMostSteps = 8;

/// Where a floating text shows at its full size, from where it pops up to where it drifts.
Rect Footprint(Text3D& text, const Viewpoint& view, Vector3 drift, float scale) {
    Object& object = text.Owner();
    const Vector3 start = object.Position(), size = object.LocalScale();
    object.SetLocalScale(Vector3(scale));
    const Rect first = text.ScreenBox(view);
    object.SetPosition(start + drift);
    const Rect last = text.ScreenBox(view);
    object.SetPosition(start).SetLocalScale(size);
    return {glm::min(first.Min, last.Min), glm::max(first.Max, last.Max)};
}

/// The places of the other floating texts under `holder`, at the size of a new one.
std::vector<Rect> OtherFloatingTexts(const Object& holder, const Text3D& text, const Viewpoint& view, float scale) {
    std::vector<Rect> boxes;
    for (const Ref<Object>& child : holder.Children()) {
        if (child.Get() == &text.Owner() || !child->IsActive()) continue;
        if (const auto other = child->Find<Text3D>()) boxes.push_back(Footprint(*other, view, Vector3(0), scale));
    }
    return boxes;
}

/// Moves a floating text down the screen, or else up, by as little as lets it keep clear of every text of the interface
/// and of the other floating texts under `holder` on its way, and answers how much of its drift it keeps: all of it,
/// half or none. A text that the screen's side would cut comes in far enough to be read whole. Where no such place is
/// near, it stays where it is and drifts on.
float FindAPlace(Text3D& text, Vector3 drift, float scale, const Object& holder) {
    const auto camera = Camera::Main();
    if (!camera) return 1;
    const Viewpoint view = camera->View();
    std::vector<Rect> taken;
    for (const Rect& label : ReadableInterfaceTexts()) taken.push_back(label.Grown(Vector2(kClearance)));
    std::ranges::move(OtherFloatingTexts(holder, text, view, scale), std::back_inserter(taken));
    const Rect screen{Vector2(0), Screen::Size()};
    for (const float kept : {1.f, 0.5f, 0.f}) {
        const Rect box = Footprint(text, view, drift * kept, scale);
        const float in = std::max(screen.Min.x + kSideMargin - box.Min.x, 0.f) -
                         std::max(box.Max.x - screen.Max.x + kSideMargin, 0.f);
        const float step = box.Height() / 2;
        for (int i = 0; i <= 2 * kMostSteps; ++i) {
            const Vector2 shift{in, step * static_cast<float>(i % 2 == 0 ? -i / 2 : (i + 1) / 2)};
            const Rect moved{box.Min + shift, box.Max + shift};
            if (moved.Min.y < screen.Min.y || moved.Max.y > screen.Max.y) continue;
            if (std::ranges::any_of(taken, [&](const Rect& label) { return moved.Overlaps(label); })) continue;
            const Vector3 at = view.WorldToViewport(text.Owner().Position());
            text.Owner().SetPosition(
                view.ViewportToWorld({at.x + shift.x / screen.Max.x, at.y + shift.y / screen.Max.y, at.z}));
            return kept;
        }
    }
    return 1;
}

Vector3 RandomTilt() {
    return {0, 0, Random().Float(-kMaxTilt, kMaxTilt)};
}

Tween Drift(Object& text, const Ref<Object>& parent, Vector3 offset, float seconds) {
    return parent ? TweenLocalPosition(text, text.LocalPosition() + offset, seconds)
                  : TweenPosition(text, text.Position() + offset, seconds);
}

/// Answers the tween that shrinks the text again.
Tween PopInAndOut(Object& text, float scale, float duration) {
    TweenScale(text, Vector3(scale), kPopSeconds).Ease(Ease::OutBack);
    return TweenScale(text, Vector3(0), kPopSeconds).Ease(Ease::InBack).Delay(duration + kPopSeconds);
}

/// Answers the tween that grows the text.
Tween GrowAndVanish(Object& text, float scale, float growSeconds, float shrinkSeconds) {
    return TweenScale(text, Vector3(scale), growSeconds).OnComplete(text, [grown = Ref(text), shrinkSeconds] {
        TweenScale(grown, Vector3(0), shrinkSeconds).ThenDestroy();
    });
}

}

Object& FeedbackManager::NewText(const std::string& txt, Color color, const Ref<Object>& parent) {
    Text3D& text = Copy(*RichFeedback, Owner());
    text.Owner().SetActive(true);
    if (parent) text.Owner().SetParent(parent);
    return Dress(text, txt, color);
}

void FeedbackManager::Show3DRichFeedback(const std::string& txt, Vector3 p, float duration, Color color, float scale,
                                         const Ref<Object>& parent) {
    Object& text = NewText(txt, color, parent);
    p.x += Random().Float(-1, 1);
    p.y += Random().Float(0, 1);
    text.SetLocalEuler(RandomTilt()).SetPosition(p);
    const float kept = parent ? 1 : FindAPlace(text.Get<Text3D>(), kUp * 2.f, scale, Owner());
    Drift(text, parent, kUp * 2.f * kept, kRiseSeconds);
    PopInAndOut(text, scale, duration).ThenDeactivate();
}

void FeedbackManager::ShowDunk3DRichFeedback(const std::string& txt, Vector3 p, Vector3 offset, float duration,
                                             Color color, float scale, const Ref<Object>& parent) {
    Object& text = NewText(txt, color, parent).SetEuler(RandomTilt()).SetPosition(p + offset);
    const float kept = parent ? 1 : FindAPlace(text.Get<Text3D>(), kUp * 3.f, scale, Owner());
    Drift(text, parent, parent ? Vector3(-text.LocalPosition().x, 0.5f, 0) : kUp * 3.f * kept, kRiseSeconds);
    PopInAndOut(text, scale, duration).ThenDeactivate();
}

void FeedbackManager::Show3DFeedBack(const std::string& txt, Vector3 p, Vector3 offset, float duration, Color color,
                                     float scale, const Ref<Object>& parent) {
    Object& text = NewText(txt, color, parent).SetPosition(p);
    const float kept = parent ? 1 : FindAPlace(text.Get<Text3D>(), offset, scale, Owner());
    Drift(text, parent, offset * kept, duration);
    PopInAndOut(text, scale, duration).ThenDeactivate();
}

void FeedbackManager::Show3DFeedBackScaling(const std::string& txt, Vector3 p, Vector3 offset, float duration,
                                            Color color, float scale, const Ref<Object>& parent) {
    constexpr float kShrinkSeconds = 1;
    Object& text = NewText(txt, color, parent).SetPosition(p);
    const float kept = parent ? 1 : FindAPlace(text.Get<Text3D>(), offset, scale, Owner());
    Drift(text, parent, offset * kept, duration + kShrinkSeconds);
    GrowAndVanish(text, scale, duration, kShrinkSeconds);
}

void FeedbackManager::Show3DFeedbackBouncing(const std::string& txt, Vector3 p, Vector3 offset, float duration,
                                             Color color, float scale, const Ref<Object>& parent) {
    const float growSeconds = 0.8f * duration;
    Object& text = NewText(txt, color, parent).SetPosition(p);
    const float kept = parent ? 1 : FindAPlace(text.Get<Text3D>(), offset, scale, Owner());
    Drift(text, parent, offset * kept, growSeconds).Ease(Ease::OutBounce);
    GrowAndVanish(text, scale, growSeconds, duration - growSeconds).Ease(Ease::OutBack);
}

void FeedbackManager::Show3DFeedback(const std::string& txt, float duration, Color color, float scale) {
    const Object& original = RichFeedback->Owner();
    Object& text = Dress(Copy(*RichFeedback, original.Parent()), txt, color).SetActive(true);
    text.Move(kRight * Random().Float(-1, 1));
    TweenLocalPosition(text, original.LocalPosition() + kUp * 2.f, kRiseSeconds).PingPong(1);
    PopInAndOut(text, scale, duration).ThenDestroy();
}

void FeedbackManager::PlayExplosion(Vector3 position) {
    ExplosionParticles->Owner().SetPosition(position);
    ExplosionParticles->Play();
}

void FeedbackManager::PlayBounceParticles(Vector3 position, Vector3 offset, Quaternion rotation) {
    if (!bounceParticles) return;
    bounceParticles->Owner().SetRotation(rotation).SetPosition(position - offset);
    bounceParticles->Play();
}

void FeedbackManager::PlayBounceParticles(Vector3 position, Vector3 offset, Quaternion rotation, int powerParticule) {
    constexpr float kGrowthPerPower = 0.1f / 250;
    if (!bounceParticles) return;
    const float growth = static_cast<float>(powerParticule) * kGrowthPerPower;
    bounceParticles->MaxParticles = powerParticule;
    bounceParticles->StartSize = {0.1f + growth, 0.2f + growth};
    PlayBounceParticles(position, offset, rotation);
}

void FeedbackManager::PlayCopy(ParticleSystem& effect, Vector3 position, std::string_view removalName) {
    ParticleSystem& copy = Copy(effect, position, kNoRotation);
    copy.Play();
    CallAfter(removalName, kEffectSeconds, [object = Ref(copy.Owner())] { Destroy(object); });
}

void FeedbackManager::Flash() {
    CancelTween(idFlash);
    flashImage->Tint.a = 0;
    TweenValue(flashImage, 0, 1, kFlashSeconds).PingPong(1).OnUpdate(this, [this](float alpha) {
        flashImage->Tint.a = alpha;
    });
}

}
