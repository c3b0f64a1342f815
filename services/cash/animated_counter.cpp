/*
 * Animates a label from the amount it shows to a new one. CountTo starts the flash, the pulse and
 * a tween that feeds updateCashDisplay; when that completes, Settle undoes the effects and Show
 * puts the exact amount and final text in place. All of them share oldcash, the amount on display,
 * which is where the next count starts unless a subclass changes it first.
 */
#include "services/cash/animated_counter.h"

#include "engine/audio/audio_source.h"
#include "engine/math/format.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "framework/settings/user_config.h"

namespace recess {
namespace {

constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.15f;

}

void AnimatedCounter::updateCashDisplay(double i) {
    const double whole = std::trunc(i);
    // Frames that leave the whole part unchanged are skipped. Halfway from 100 to 103 the value is
    // 101.5, which shows 101, and the text stays until 102 is reached.
    if (whole == oldcash) return;
    oldcash = whole;
    CurrentCashDisplayer->Text = CountingText(Format(whole, "0"));
    if (CashTickAudioSource && !CashTickAudioSource->IsPlaying() && UserConfig::SoundFX()) CashTickAudioSource->Play();
}

void AnimatedCounter::SetDifference(std::string text, Color color) {
    if (!AddCashValueDisplayer) return;
    AddCashValueDisplayer->Text = std::move(text);
    AddCashValueDisplayer->Tint = color;
}

void AnimatedCounter::HideDifference() {
    if (AddCashValueDisplayer) AddCashValueDisplayer->Owner().SetLocalScale(0);
}

void AnimatedCounter::CountTo(double neocash, Color flash, std::string finalText) {
    // The running count is tied to this label, so this stops it along with the old colour and
    // scale tweens.
    CancelTweens(CurrentCashDisplayer);
    if (AddCashValueDisplayer) {
        CancelTweens(AddCashValueDisplayer);
        TweenScale(AddCashValueDisplayer, Vector3(1), kPulseSeconds);
    }
    TweenColor(*CurrentCashDisplayer, flash, kPulseSeconds);
    TweenScale(CurrentCashDisplayer, Vector3(kPulseScale), kPulseSeconds).Ease(Ease::OutExpo);

    // The tween gives only the share, since its single precision would garble large amounts.
    const auto step = [this, from = oldcash, neocash](float share) { updateCashDisplay(Blend(from, neocash, share)); };
    m_Counting = TweenValue(CurrentCashDisplayer, 0, 1, CashUpdateAnimationDuration)
                     .Ease(Ease::OutExpo)
                     .OnUpdate(this, step)
                     .OnComplete(this, [this, neocash, text = std::move(finalText)] {
                         Settle();
                         // Cleared before Show, which would otherwise take the count for a running
                         // one, cancel the tweens Settle has just started and settle again.
                         m_Counting = kNoTween;
                         Show(neocash, text);
                     });
}

void AnimatedCounter::Show(double amount, std::string text) {
    if (IsTweenRunning(m_Counting)) {
        CancelTweens(CurrentCashDisplayer);
        Settle();
    }
    oldcash = amount;
    CurrentCashDisplayer->Text = std::move(text);
}

void AnimatedCounter::Settle() {
    TweenScale(CurrentCashDisplayer, Vector3(1), kPulseSeconds).Ease(Ease::InOutBack);
    TweenColor(*CurrentCashDisplayer, kWhite, kPulseSeconds);
    if (AddCashValueDisplayer) TweenScale(AddCashValueDisplayer, Vector3(0), kPulseSeconds);
}

}
