#pragma once

#include <algorithm>

namespace recess {

/// Turns the machine's time into whole frames of 1/60 s, whatever the display's rate.
class FramePacer {
public:
    /// A machine that cannot keep up with this many frames a picture slows the game down.
    static constexpr int kMostFramesPerPicture = 4;

    /// How many frames to play now that `seconds` more have passed: none until a picture is due.
    int FramesDue(double seconds) {
        m_Owed = std::min(m_Owed + seconds * kFramesPerSecond, double{kMostFramesPerPicture});
        if (m_Owed < m_LeastFramesPerPicture) return 0;
        const int due = static_cast<int>(m_Owed);
        m_Owed -= due;
        return due;
    }

    double SecondsUntilDue() const { return (m_LeastFramesPerPicture - m_Owed) / kFramesPerSecond; }

    /// Where drawing is dear, two frames a picture halve its cost and leave the game's pace as it was.
    void SetLeastFramesPerPicture(int frames) {
        m_LeastFramesPerPicture = std::clamp(frames, 1, kMostFramesPerPicture);
    }

private:
    static constexpr double kFramesPerSecond = 60;

    /// The first frame is due at once.
    double m_Owed = 1;
    int m_LeastFramesPerPicture = 1;
};

}
