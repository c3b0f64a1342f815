#pragma once

#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace recess {

class Body;
class ParticleSystem;

}

// What the golf balls share: the stillness test, the turn toward a target and the sinking into the hole.
namespace recess::golf {

Layer FloorLayer();
Layer EnemyLayer();

/// Every component, taken with its sign, below the limit: a ball that runs backwards counts as still.
inline bool AllBelow(Vector3 velocity, float limit) {
    return velocity.x < limit && velocity.y < limit && velocity.z < limit;
}

void SetEmission(const Ref<ParticleSystem>& particles, bool on);

/// Turns the ball to face the point taken at its own height, its rotation frozen again after.
void TurnBallTo(Body& body, Vector3 point);

/// The turn-around of the earlier balls, which `switchView` marks while it runs: the ball stops and turns half round
/// its up at once, and a frame later both flags are cleared.
Sequence TurnBallAround(Body& body, bool& flagIsBehind, bool& switchView);

/// The same half turn as a one-second tween, the ball held still and kinematic until it ends.
void TurnBallSlowly(Component& host, Body& body, bool& flagIsBehind, bool& switchView);

/// Stops the ball where it is and sinks its model out of sight.
void SinkBall(Body& body, const Ref<Object>& model);

/// The sinking of the earlier balls: the model goes down and away, the body stops where it is. It runs on every
/// entry into the hole.
void SettleInHole(Body& body, const Ref<Object>& model, float ballMass);

/// The feedback manager's text at the position of its template, white, growing for `seconds`.
void ShowPraise(const std::string& text, float scale, const Ref<Object>& parent);

/// The feedback manager's text at its template raised by `lift`, red, for 2 s.
void ShowVictory(float lift, const Ref<Object>& parent);

}
