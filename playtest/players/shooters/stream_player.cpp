#include <cmath>

#include "engine/core/time.h"
#include "games/shooters/stream/ball_stream.h"
#include "playtest/auto_player.h"

namespace recess::stream {
namespace {

constexpr float kNearTheAim = 0.5f;
/// Roughly how long a ball takes to reach the targets.
constexpr float kFlightSeconds = 0.7f;

/// Holds the screen while a sweeping target crosses the launcher's line, and plays again once the balls are spent.
class StreamPlayer final : public AutoPlayer {
    Sequence Play() override {
        while (true) {
            co_await WaitFrames(1);
            if (FindButton("retry")) {
                co_await m_Hand.Press("retry");
                continue;
            }
            // Leads the sweeping target by the time of the ball's flight.
            bool lined = false;
            for (const auto& target : FindAllInScene<BehaviourTarget_Dremo>()) {
                if (target->type != BehaviourTarget_Dremo::typeMovement::Both) continue;
                const float x = target->Owner().Position().x;
                const float ahead = x + (x - m_LastX) / Time::kFrame * kFlightSeconds;
                m_LastX = x;
                lined = std::abs(ahead) < kNearTheAim;
            }
            if (lined && !m_Hand.IsDown()) m_Hand.Down();
            if (!lined && m_Hand.IsDown()) m_Hand.Up();
        }
    }

    float m_LastX = 0;
};

const PlayerFor<StreamPlayer> kPlayer{"ball-stream"};

}
}
