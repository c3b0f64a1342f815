#pragma once

#include "engine/tween/tween.h"

namespace recess {

class AudioSource;
class Label;

/// A number that counts its way to each new amount, with a pulse, a flash, a tick and a line for the difference.
class AnimatedCounter : public Component {
public:
    Ref<Label> CurrentCashDisplayer;
    /// The line for the difference. Optional, as is the tick.
    Ref<Label> AddCashValueDisplayer;
    Ref<AudioSource> CashTickAudioSource;
    Color AddCashColor{0, 1, 0};
    Color RemoveCashColor{1, 0, 0};
    float CashUpdateAnimationDuration = 1;

    /// One step of the count: shows the whole part of `i`.
    void updateCashDisplay(double i);

protected:
    static constexpr Color kGoldFlash{1, 0.8f, 0};

    /// The counter's text for a whole amount.
    virtual std::string CountingText(const std::string& amount) const = 0;

    void SetDifference(std::string text, Color color);
    void HideDifference();
    /// Counts from `oldcash` to `neocash`, and leaves `finalText` standing.
    void CountTo(double neocash, Color flash, std::string finalText);
    /// Drops a count that is under way.
    void Show(double amount, std::string text);

    /// What the counter shows.
    double oldcash = 0;

private:
    void Settle();

    TweenId m_Counting = kNoTween;
};

}
