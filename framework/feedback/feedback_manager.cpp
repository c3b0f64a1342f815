#include "framework/feedback/feedback_manager.h"

#include "engine/particles/particle_system.h"
#include "engine/text/text_3d.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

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
    Drift(text, parent, kUp * 2.f, kRiseSeconds);
    PopInAndOut(text, scale, duration).ThenDeactivate();
}

void FeedbackManager::ShowDunk3DRichFeedback(const std::string& txt, Vector3 p, Vector3 offset, float duration,
                                             Color color, float scale, const Ref<Object>& parent) {
    Object& text = NewText(txt, color, parent).SetEuler(RandomTilt()).SetPosition(p + offset);
    Drift(text, parent, parent ? Vector3(-text.LocalPosition().x, 0.5f, 0) : kUp * 3.f, kRiseSeconds);
    PopInAndOut(text, scale, duration).ThenDeactivate();
}

void FeedbackManager::Show3DFeedBack(const std::string& txt, Vector3 p, Vector3 offset, float duration, Color color,
                                     float scale, const Ref<Object>& parent) {
    Object& text = NewText(txt, color, parent).SetPosition(p);
    Drift(text, parent, offset, duration);
    PopInAndOut(text, scale, duration).ThenDeactivate();
}

void FeedbackManager::Show3DFeedBackScaling(const std::string& txt, Vector3 p, Vector3 offset, float duration,
                                            Color color, float scale, const Ref<Object>& parent) {
    constexpr float kShrinkSeconds = 1;
    Object& text = NewText(txt, color, parent).SetPosition(p);
    Drift(text, parent, offset, duration + kShrinkSeconds);
    GrowAndVanish(text, scale, duration, kShrinkSeconds);
}

void FeedbackManager::Show3DFeedbackBouncing(const std::string& txt, Vector3 p, Vector3 offset, float duration,
                                             Color color, float scale, const Ref<Object>& parent) {
    const float growSeconds = 0.8f * duration;
    Object& text = NewText(txt, color, parent).SetPosition(p);
    Drift(text, parent, offset, growSeconds).Ease(Ease::OutBounce);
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
