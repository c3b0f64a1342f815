/*
 * Each motion is a pose function handed to a `Flourish` component, which calls it with the time
 * since the object was switched on. A pose sets the scale or rotation outright from that time, so
 * nothing accumulates and the frame rate doesn't alter the path. `PopIn` and `Pulse` both write
 * the scale, `Sway` and `Spin` both the rotation, so two of a pair on one object overwrite each
 * other.
 */
#include "kit/widgets/flourishes.h"

#include "engine/core/component.h"

namespace recess::kit {
namespace {

/// Poses its object by the unscaled seconds since it was switched on.
class Flourish final : public Component {
public:
    using Pose = std::function<void(Object&, float seconds)>;

    explicit Flourish(Pose pose, float duration = kInfinity) : m_Pose(std::move(pose)), m_Duration(duration) {}

private:
    void OnEnabled() override {
        m_Elapsed = 0;
        // Applies the starting pose at once instead of waiting for the first frame update.
        m_Pose(Owner(), 0);
    }

    void OnFrame() override {
        if (m_Elapsed >= m_Duration) return;
        // The clamp makes the last pose land exactly on the duration; after that the object is
        // left alone. An infinite duration never ends.
        m_Elapsed = std::min(m_Elapsed + Time::UnscaledDelta(), m_Duration);
        m_Pose(Owner(), m_Elapsed);
    }

    Pose m_Pose;
    float m_Duration;
    float m_Elapsed = 0;
};

float Wave(float seconds, float period) {
    return std::sin(2 * kPi * seconds / period);
}

}

void PopIn(ObjectArg object) {
    constexpr float kSeconds = 0.4f, kShrink = 0.35f;
    const auto spring = [](Object& target, float seconds) {
        const float remaining = 1 - seconds / kSeconds;
        // A cosine that fades with the square of the time left: the scale is 0.65 at 0 s, 1 at 0.1
        // s, overshoots to 1.0875 at 0.2 s and ends at exactly 1.
        target.SetLocalScale(1 - kShrink * remaining * remaining * std::cos(2 * kPi * seconds / kSeconds));
    };
    object->Add<Flourish>(spring, kSeconds);
}

void Pulse(ObjectArg object, float growth) {
    object->Add<Flourish>([growth](Object& target, float seconds) {
        // Squaring the wave keeps the scale from falling below 1 and halves the period: with a
        // growth of 0.05 it swells to 1.05 and back every 1.2 seconds.
        target.SetLocalScale(1 + growth * Wave(seconds, 2.4f) * Wave(seconds, 2.4f));
    });
}

void Sway(ObjectArg object, float degrees) {
    object->Add<Flourish>(
        [degrees](Object& target, float seconds) { target.SetLocalEuler(kForward * degrees * Wave(seconds, 3.2f)); });
}

void Spin(ObjectArg object, float degreesPerSecond) {
    object->Add<Flourish>([degreesPerSecond](Object& target, float seconds) {
        target.SetLocalEuler(kBack * degreesPerSecond * seconds);
    });
}

}
