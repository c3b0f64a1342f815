#include "engine/tween/tween.h"

namespace recess {
namespace {

constexpr double kRounding = 1e-6;
constexpr double kEndless = std::numeric_limits<double>::infinity();

enum class Ending { Nothing, Deactivate, Destroy };

/// What every update reads comes first, so that a frame over many tweens reads as few cache lines as it can.
struct TweenState {
    TweenId Id;
    /// Empty once the tween is over. It is freed later, since its own callback may be what ended it.
    Ref<Object> Target;
    float Duration;
    /// Negative during the delay.
    double Elapsed = 0;
    double Legs = 1;
    recess::Ease Curve = Ease::Linear;
    bool Begun = false;
    bool GoesBack = false;
    bool Unscaled = false;
    bool Paused = false;
    Ending Then = Ending::Nothing;
    /// What `OnUpdate` is told at the start and at the end.
    float FromValue = 0;
    float ToValue = 1;
    TweenWriter Write;
    Callback<float> OnUpdate;
    std::function<TweenWriter()> Begin;
    Callback<> OnComplete;
};

/// Sorted by id. A deque, since tweens are added while others update.
RunScoped<std::deque<TweenState>> g_Tweens;
TweenId g_LastId = 0;

TweenState* FindRunning(TweenId id) {
    const auto found = std::ranges::lower_bound(*g_Tweens, id, {}, &TweenState::Id);
    return found != g_Tweens->end() && found->Id == id && found->Target ? &*found : nullptr;
}

template <class Change>
Tween Adjust(TweenId id, Change change) {
    if (TweenState* tween = FindRunning(id)) change(*tween);
    return Tween(id);
}

auto TweensOf(ObjectArg object) {
    return *g_Tweens | std::views::filter([target = &*object](const auto& tween) { return tween.Target == target; });
}

bool IsFinished(const TweenState& tween) {
    return tween.Duration <= 0 ? tween.Legs != kEndless : tween.Elapsed + kRounding >= tween.Legs * tween.Duration;
}

/// The share of one leg's time, running backwards on the way back.
float TimeShare(const TweenState& tween) {
    if (tween.Duration <= 0 || IsFinished(tween)) return tween.GoesBack ? 0 : 1;
    const double legs = std::max(tween.Elapsed, 0.0) / tween.Duration;
    if (!tween.GoesBack) return static_cast<float>(legs - std::floor(legs));
    return static_cast<float>(1 - std::abs(std::fmod(legs, 2) - 1));
}

void Complete(TweenState& tween) {
    const Ref<Object> target = std::exchange(tween.Target, nullptr);
    if (tween.Then == Ending::Deactivate) target->SetActive(false);
    if (tween.Then == Ending::Destroy) Destroy(target);
    tween.OnComplete();
}

void Update(TweenState& tween) {
    const float step = tween.Unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (tween.Paused || (step == 0 && tween.Duration > 0)) return;
    tween.Elapsed += step;
    if (tween.Elapsed + kRounding < 0) return;

    if (!std::exchange(tween.Begun, true) && tween.Begin) tween.Write = std::exchange(tween.Begin, nullptr)();
    const float progress = Eased(tween.Curve, TimeShare(tween));
    if (tween.Write) tween.Write(progress);
    tween.OnUpdate(Blend(tween.FromValue, tween.ToValue, progress));
    if (tween.Target && IsFinished(tween)) Complete(tween);
}

}

Tween Tween::Ease(recess::Ease ease) {
    return Adjust(m_Id, [&](TweenState& tween) { tween.Curve = ease; });
}

Tween Tween::Delay(float seconds) {
    return Adjust(m_Id, [&](TweenState& tween) { tween.Elapsed = seconds > 0 ? -seconds : 0; });
}

Tween Tween::PingPong(int trips) {
    return Adjust(m_Id, [&](TweenState& tween) {
        tween.Legs = trips > 0 ? 2.0 * trips : kEndless;
        tween.GoesBack = true;
    });
}

Tween Tween::Repeat(int times) {
    return Adjust(m_Id, [&](TweenState& tween) { tween.Legs = times > 0 ? times : kEndless; });
}

Tween Tween::Unscaled(bool unscaled) {
    return Adjust(m_Id, [&](TweenState& tween) { tween.Unscaled = unscaled; });
}

Tween Tween::ThenDestroy() {
    return Adjust(m_Id, [](TweenState& tween) { tween.Then = Ending::Destroy; });
}

Tween Tween::ThenDeactivate() {
    return Adjust(m_Id, [](TweenState& tween) { tween.Then = Ending::Deactivate; });
}

Tween Tween::SetOnUpdate(Callback<float> callback) {
    return Adjust(m_Id, [&](TweenState& tween) { tween.OnUpdate = std::move(callback); });
}

Tween Tween::SetOnComplete(Callback<> callback) {
    return Adjust(m_Id, [&](TweenState& tween) { tween.OnComplete = std::move(callback); });
}

Tween StartTween(ObjectArg object, float seconds, std::function<TweenWriter()> begin) {
    g_Tweens->push_back(
        {.Id = ++g_LastId, .Target = *object, .Duration = seconds > 0 ? seconds : 0, .Begin = std::move(begin)});
    return Tween(g_LastId);
}

Tween TweenValue(ObjectArg object, float from, float to, float seconds) {
    return Adjust(TweenWait(object, seconds), [&](TweenState& tween) {
        tween.FromValue = from;
        tween.ToValue = to;
    });
}

Tween TweenWait(ObjectArg object, float seconds) {
    return StartTween(object, seconds, nullptr);
}

void CancelTween(TweenId id) {
    if (TweenState* tween = FindRunning(id)) tween->Target = nullptr;
}

void CancelTweens(ObjectArg object) {
    for (TweenState& tween : TweensOf(object)) tween.Target = nullptr;
}

void PauseTweens(ObjectArg object) {
    for (TweenState& tween : TweensOf(object)) tween.Paused = true;
}

void ResumeTweens(ObjectArg object) {
    for (TweenState& tween : TweensOf(object)) tween.Paused = false;
}

bool IsTweenRunning(TweenId id) {
    return FindRunning(id) != nullptr;
}
bool HasTweens(ObjectArg object) {
    return !TweensOf(object).empty();
}

void UpdateTweens() {
    auto& tweens = *g_Tweens;
    // Tweens that a callback starts have their first update in the next frame.
    bool anyOver = false;
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = tweens[i];
        const Object* target = tween.Target.Get();
        if (target && !Guard(target, "tween", [&] { Update(tween); })) tween.Target = nullptr;
        anyOver = anyOver || !tween.Target;
    }
    // Walking them all again costs as much as the update, so only when some are over. One that a callback cancels
    // behind the update is freed a frame later, and no search sees it meanwhile.
    if (anyOver) std::erase_if(tweens, [](const TweenState& tween) { return !tween.Target; });
}

}
