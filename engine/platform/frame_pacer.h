#pragma once

#include <algorithm>

namespace recess {

/// Turns the machine's time into whole frames of 1/60 s, whatever the display's rate.
class FramePacer {
public:
    /// A machine that cannot keep up with this many frames a picture slows the game down.
    static constexpr int kMostFramesPerPicture = 4;

    /// How many frames to play now that `seconds` more have passed.
    int FramesDue(double seconds) {
        m_Owed = std::min(m_Owed + seconds * kFramesPerSecond, double{kMostFramesPerPicture});
        const int due = static_cast<int>(m_Owed);
        m_Owed -= due;
        return due;
    }

    double SecondsUntilDue() const { return (1 - m_Owed) / kFramesPerSecond; }

private:
    static constexpr double kFramesPerSecond = 60;

    /// The first frame is due at once.
    double m_Owed = 1;
};

}
