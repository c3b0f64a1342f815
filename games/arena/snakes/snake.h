#pragma once

#include "engine/core/component.h"

namespace recess {
class IOInfoDisplayer3D;
class PlanetScript;
}

namespace recess::snakes {

class IOPlayer_Pelko;
class OrbBehavior;

/// One segment of a snake. It closes in on the part before it until it is that part's width, plus a little, away.
class SnakeBodyPart : public Component {
public:
    Ref<Object> beforePart;
    /// How quickly it catches up.
    float speed = 10;

    void SetBeforePart(const Ref<Object>& part) { beforePart = part; }

private:
    void OnFrame() override;
};

/// What the human's snake and the bots share: a head, a chain of segments that grows as it eats, and the player it
/// plays for.
class Snake : public Component {
public:
    Ref<IOInfoDisplayer3D> InfoDisplayer3D;
    Color snakeColor = kWhite;
    /// Units a second; each new segment adds a tenth.
    float moveSpeed = 20;
    float BodyRotationSpeed = 20;
    Ref<PlanetScript> attractorPlanet;
    /// Scaled with growth, and carries the head's collider.
    Ref<Object> SnakeHead;
    bool isDead = false;
    bool Move = false;
    float momentum = 1;
    /// Holds the segments, which are placed there from the start.
    Ref<Object> body;
    std::vector<Ref<SnakeBodyPart>> allBodyPart;
    Ref<SnakeBodyPart> bodyPartTemplate;
    /// Left where each segment was when the snake dies.
    Ref<OrbBehavior> orbTemplate;
    int amountBeforeNextBodyPart = 1;
    int currentOrbEat = 0;
    int totalOrbEat = 0;
    int orbMultiplicator = 1;

    const Ref<IOPlayer_Pelko>& Pilot() const { return m_Pilot; }
    virtual void SetPilot(IOPlayer_Pelko& pilot);
    /// Tints every model of the snake but its face.
    void SetSnakeColor(Color c);
    virtual void SpawnNewBodyPart() = 0;
    virtual void Die() = 0;

    /// Marks a model that keeps its own colours.
    static constexpr std::string_view kUntinted = "Face";

protected:
    /// Alive, and the match is on.
    bool Playing() const;
    /// The list of segments as they stand under `body`.
    void ListBodyParts();
    /// A copy of the template behind the last segment, or behind the head when there is none.
    void AddSegment();
    /// Scores an orb and grows by at most one segment; `ShowGain` runs between the two.
    void Eat(OrbBehavior& orb);
    virtual void ShowGain(int /*points*/) {}
    /// An orb worth 1 where the segment was.
    void LeaveOrbAt(const SnakeBodyPart& segment) const;

    Ref<IOPlayer_Pelko> m_Pilot;
};

}
