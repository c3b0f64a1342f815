#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "games/slicing_timing/curve_race/race.h"

// What the race looks and sounds like beyond its rules.
namespace recess::slicing_timing {

/// Turns a marble's model as its object moves, as if it rolled along the ground.
class RollingLook : public Component {
public:
    float Radius = 0.3f;

private:
    void OnLateFrame() override;

    Vector3 m_Last{0};
    bool m_Placed = false;
};

/// Keeps the camera behind and above the player's marble.
class ChaseCamera : public Component {
public:
    Ref<GameManager_Nurla> Race;
    Vector3 Offset{0, 6.5f, -6.8f};
    /// How far ahead of the marble the camera looks.
    float Ahead = 3.5f;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Vector3 m_Velocity{0};
};

/// Sounds, shakes and bursts for the moments of a race.
class RaceShow : public Component {
public:
    Ref<GameManager_Nurla> Race;
    /// Copied where a marble is knocked out.
    Ref<Object> KnockOut;

private:
    void OnFrame() override;

    std::vector<std::pair<Ref<OpponentBall>, Vector3>> m_Rivals;
    bool m_Watching = false;
    bool m_Ended = false;
    bool m_Rolling = false;
};

}
