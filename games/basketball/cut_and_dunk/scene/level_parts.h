#pragma once

#include "engine/physics/body.h"
#include "games/basketball/cut_and_dunk/dunk_pieces.h"
#include "games/basketball/cut_and_dunk/lemra_manager.h"
#include "games/shared/cables/cable_joint.h"

// The pieces that the levels are drawn with. A level lies in the plane z 0, about 10 wide and 18 high, with its
// centre at its origin; the camera sees a little more.
namespace recess::basketball {

/// How far from the middle of a level a ball is still seen.
inline constexpr float kLevelHalfWidth = 5;
inline constexpr float kLevelHalfHeight = 9;
inline constexpr float kBallRadius = 0.5f;

struct RopeStyle {
    bool Cuttable = true;
    /// A rope of its own length rather than the distance to the ball.
    float Length = 0;
};

/// Sketches one level on a template, in its local coordinates.
class LevelSketch {
public:
    /// A mirrored level is the same puzzle, seen in a mirror.
    explicit LevelSketch(std::string name, bool mirrored = false);
    /// The parent of the pieces, for an intro that stands in the scene.
    explicit LevelSketch(Object& root);

    LemraLevel& Level() const { return *m_Level; }
    Object& Root() const { return *m_Root; }

    Body& Ball(Vector2 at);
    /// From a peg at `anchor`, which may hang from `parent` instead of the level.
    CableJoint& Rope(Vector2 anchor, Body& held, RopeStyle style = {}, Object* parent = nullptr);
    /// A hoop whose rim's middle is at `at`. It swings by `travel` and back, each way in `seconds`.
    Hoop& Goal(Vector2 at, Vector2 travel = Vector2(0), float seconds = 3, float pause = 0);
    /// The intro's hoop, which starts play instead of winning a level.
    Object& StartHoop(Vector2 at);
    /// Throws the ball off at full speed. `degrees` tilts it anticlockwise.
    Object& Pad(Vector2 at, float degrees, float width = 2.4f);
    /// A solid bar from one point to another.
    Object& Wall(Vector2 from, Vector2 to, float thickness = 0.5f);
    BonusStar& Star(Vector2 at, Vector2 travel = Vector2(0), float seconds = 2);
    /// A heavy ball on a chain, let go from `from` so that it swings across the level.
    Body& Bumper(Vector2 anchor, Vector2 from);
    /// Makes a piece go back and forth by `travel`, each way in `seconds`.
    MovingObject& Mover(Object& piece, Vector2 travel, float seconds, float pause = 0);

private:
    /// The pit and the sides, which lose the level.
    void AddLosingEdges();

    Ref<Object> m_Root;
    Ref<LemraLevel> m_Level;
};

}
