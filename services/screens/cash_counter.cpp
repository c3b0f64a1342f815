/*
 * Completes a counter that already exists: it builds the difference line and the tick sound and
 * leaves the counter holding both.
 */
#include "services/screens/cash_counter.h"

#include "engine/audio/audio_source.h"
#include "kit/sounds/bank.h"
#include "kit/widgets/labels.h"

namespace recess {

void FurnishCounter(AnimatedCounter& counter) {
    constexpr float kTickVolume = 0.3f;
    // The line is a sibling of the counter, not a child, so the counter needs its parent before
    // this runs.
    counter.AddCashValueDisplayer = kit::Text(counter.Owner().Parent(), "", kit::AtBottom(-42, 28), 52);
    kit::Resize(*counter.AddCashValueDisplayer, {RectOf(counter).Size().x + 40, 66});
    counter.AddCashColor = kit::kLime;
    counter.RemoveCashColor = kit::kCoral;

    auto& tick = counter.Owner().Add<AudioSource>();
    tick.Clip = kit::SoundClip(kit::Sound::Tick);
    tick.Volume = kTickVolume;
    counter.CashTickAudioSource = tick;
}

}
