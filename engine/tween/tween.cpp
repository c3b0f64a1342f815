#include "engine/tween/tween.h"

namespace recess {
namespace {

constexpr double kRounding = 1e-6;
constexpr double kEndless = std::numeric_limits<double>::infinity();

enum class Ending : std::uint8_t { Nothing, Deactivate, Destroy };

/// What every update of every tween reads. What only some read lies apart, in `TweenHooks`, so that a frame over
/// many tweens walks as few lines of the cache as it can: two for each, the second the writer's.
struct alignas(kCacheLine) TweenState {
    TweenId Id;
    float Duration;
    /// Negative during the delay.
    double Elapsed = 0;
    double Legs = 1;
    /// Empty once the tween is over. It is freed later, since its own callback may be what ended it.
    Ref<Object> Target;
    recess::Ease Curve = Ease::Linear;
    bool Begun = false;
    bool GoesBack = false;
    bool Unscaled = false;
    bool Paused = false;
    /// Whether an `OnUpdate` listens.
    bool Reports = false;
    Ending Then = Ending::Nothing;
    TweenWriter Write;
};

/// What a tween reads at its start and its end, and when it reports its updates.
struct TweenHooks {
    /// What `OnUpdate` is told at the start and at the end.
    float FromValue = 0;
    float ToValue = 1;
    Callback<float> OnUpdate;
    std::function<TweenWriter()> Begin;
    Callback<> OnComplete;
};

static_assert(sizeof(TweenState) == 2 * kCacheLine);

/// Side by side, sorted by id. Deques, since tweens are added while others update.
struct AllTweens {
    std::deque<TweenState> States;
    std::deque<TweenHooks> Hooks;
};
RunScoped<AllTweens> g_Tweens;
TweenId g_LastId = 0;

/// The index of a running tween, or -1.
std::ptrdiff_t FindRunning(TweenId id) {
    const auto& states = g_Tweens->States;
    const auto found = std::ranges::lower_bound(states, id, {}, &TweenState::Id);
    return found != states.end() && found->Id == id && found->Target ? found - states.begin() : -1;
}

template <class Change>
Tween Adjust(TweenId id, Change change) {
    if (const std::ptrdiff_t index = FindRunning(id); index >= 0) {
        const auto at = static_cast<std::size_t>(index);
        if constexpr (std::is_invocable_v<Change, TweenState&>) {
            change(g_Tweens->States[at]);
        } else {
            change(g_Tweens->States[at], g_Tweens->Hooks[at]);
        }
    }
    return Tween(id);
}

auto TweensOf(ObjectArg object) {
    return g_Tweens->States |
           std::views::filter([target = &*object](const auto& tween) { return tween.Target == target; });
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

void Complete(TweenState& tween, const TweenHooks& hooks) {
    const Ref<Object> target = std::exchange(tween.Target, nullptr);
    if (tween.Then == Ending::Deactivate) target->SetActive(false);
    if (tween.Then == Ending::Destroy) Destroy(target);
    hooks.OnComplete();
}

// A deque keeps its elements where they are as more are added, so the references hold through the callbacks.
void Update(std::size_t index) {
    TweenState& tween = g_Tweens->States[index];
    const float step = tween.Unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (tween.Paused || (step == 0 && tween.Duration > 0)) return;
    tween.Elapsed += step;
    if (tween.Elapsed + kRounding < 0) return;

    if (!std::exchange(tween.Begun, true)) {
        if (TweenHooks& hooks = g_Tweens->Hooks[index]; hooks.Begin)
            tween.Write = std::exchange(hooks.Begin, nullptr)();
    }
    const float progress = Eased(tween.Curve, TimeShare(tween));
    if (tween.Write) tween.Write(progress);
    if (tween.Reports) {
        const TweenHooks& hooks = g_Tweens->Hooks[index];
        hooks.OnUpdate(Blend(hooks.FromValue, hooks.ToValue, progress));
    }
    if (tween.Target && IsFinished(tween)) Complete(tween, g_Tweens->Hooks[index]);
}

/// Frees the tweens that are over, keeping the order of the others.
void FreeThoseOver() {
    auto& [states, hooks] = *g_Tweens;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (!states[i].Target) continue;
        if (kept != i) {
            states[kept] = std::move(states[i]);
            hooks[kept] = std::move(hooks[i]);
        }
        ++kept;
    }
    states.resize(kept);
    hooks.resize(kept);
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
    return Adjust(m_Id, [&](TweenState& tween, TweenHooks& hooks) {
        tween.Reports = static_cast<bool>(callback);
        hooks.OnUpdate = std::move(callback);
    });
}

Tween Tween::SetOnComplete(Callback<> callback) {
    return Adjust(m_Id, [&](TweenState&, TweenHooks& hooks) { hooks.OnComplete = std::move(callback); });
}

Tween StartTween(ObjectArg object, float seconds, std::function<TweenWriter()> begin) {
    g_Tweens->States.push_back({.Id = ++g_LastId, .Duration = seconds > 0 ? seconds : 0, .Target = *object});
    g_Tweens->Hooks.push_back({.Begin = std::move(begin)});
    return Tween(g_LastId);
}

Tween TweenValue(ObjectArg object, float from, float to, float seconds) {
    return Adjust(TweenWait(object, seconds), [&](TweenState&, TweenHooks& hooks) {
        hooks.FromValue = from;
        hooks.ToValue = to;
    });
}

Tween TweenWait(ObjectArg object, float seconds) {
    return StartTween(object, seconds, nullptr);
}

void CancelTween(TweenId id) {
    if (const std::ptrdiff_t index = FindRunning(id); index >= 0) {
        g_Tweens->States[static_cast<std::size_t>(index)].Target = nullptr;
    }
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
    return FindRunning(id) >= 0;
}
bool HasTweens(ObjectArg object) {
    return !TweensOf(object).empty();
}

void UpdateTweens() {
    // The objects of the tweens a little further on are asked for early, so that their lines of memory arrive while
    // these update: many tweens' objects do not fit in the nearest caches together.
    constexpr std::size_t kLookAhead = 8;
    auto& tweens = g_Tweens->States;
    // Tweens that a callback starts have their first update in the next frame.
    bool anyOver = false;
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (i + 2 * kLookAhead < count) {
            const TweenState* further = &tweens[i + 2 * kLookAhead];
            __builtin_prefetch(further, 1);
            __builtin_prefetch(reinterpret_cast<const std::byte*>(further) + kCacheLine, 1);
        }
        if (i + kLookAhead < count) {
            if (const Object* later = tweens[i + kLookAhead].Target.Get()) __builtin_prefetch(later, 1);
        }
        const Object* target = tweens[i].Target.Get();
        if (target && !Guard(target, "tween", [&] { Update(i); })) tweens[i].Target = nullptr;
        anyOver = anyOver || !tweens[i].Target;
    }
    // Walking them all again costs as much as the update, so only when some are over. One that a callback cancels
    // behind the update is freed a frame later, and no search sees it meanwhile.
    if (anyOver) FreeThoseOver();
}

}
