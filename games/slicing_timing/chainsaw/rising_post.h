#pragma once

#include "engine/core/component.h"

namespace recess::slicing_timing {

/// A steel post that rises out of the water and ducks back under on a steady beat, and stops once it is knocked
/// loose. Its height follows the scaled time since it started, so that a slow motion slows it too.
class RisingPost : public Component {
public:
    /// Seconds of one whole beat.
    float Period = 2.4f;
    /// Seconds into the beat at the start.
    float Offset = 0;
    /// How far above its resting place it rises.
    float Lift = 3;

    /// How far up it is at a moment of its own clock, from 0 (under) to 1 (risen).
    float RaisedAt(float seconds) const;
    /// Its clock: scaled seconds since it started.
    float Clock() const { return m_Clock; }
    float RestHeight() const { return m_Rest; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float m_Clock = 0;
    float m_Rest = 0;
};

}
