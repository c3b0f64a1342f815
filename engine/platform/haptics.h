#pragma once

namespace recess {

/// Recorded as "selection", "success", "warning", "failure", "light", "medium" and "heavy".
enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// Feedback for the hand. The local provider rumbles a game controller, if there is one.
class HapticService {
public:
    virtual ~HapticService() = default;

    virtual void Play(HapticKind kind) = 0;
};

/// The provider of this run.
HapticService& Haptics();

}
