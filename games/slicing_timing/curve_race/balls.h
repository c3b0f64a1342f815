#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline.h"
#include "engine/tween/tween.h"

// The balls of the curve race and the level pieces they meet.
namespace recess::slicing_timing {

class LevelManager_Nurla;

enum class BallColors { Purple, Red, Yellow, Player };

/// Marks an obstacle: a ball that touches its collider, or that of anything below it, is out.
class ObstacleBase : public Component {};

/// Whether the collider or one of its parents carries an `ObstacleBase`.
bool IsObstacle(const Collider& collider);

/// The player's ball: its looks, the paint it leaves and its flame. The race manager moves it.
class PlayerScript_Nurla : public Component {
public:
    std::vector<Ref<TrailRenderer>> trails;
    /// The painted strip behind the ball in the 3D look; its first child carries the strip's material.
    Ref<Object> paintBehind;
    bool mode3D = true;
    MaterialPtr fireMat, normalMode;
    Ref<Object> model3D, model2D;
    /// The paint mark of the 2D look.
    Ref<Object> particle;
    /// The burst when the ball finishes.
    Ref<Object> exploseEnd;
    Ref<ParticleSystem> exploseEndV2;
    /// The flame behind the ball.
    Ref<ParticleSystem> fire;
    /// The flame's rate when the ball was created.
    float beginEmissionParticle = 0;
    /// The mark of the 3D look.
    Ref<Object> cendreObj;
    Ref<LevelManager_Nurla> lvlM;
    TweenId idTweenFire = kNoTween;
    bool isOnFire = false;

    /// Called once the ball stands at its start.
    void ReadyToStart();
    /// One paint mark where the ball is.
    void SpawnPaint(Vector3 pos, Vector3 forward);
    /// Raises the flame, or lowers it back to where it began.
    void EditFire(bool up);
    void ModifyFire(float t);
    void ActivateFire();
    void DeActivateFire();
    /// The ball bursts at the finish.
    void EndDestroy();

protected:
    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;

private:
    /// Gives the 3D look's model and painted strip a material.
    void PaintLook(const MaterialPtr& material) const;
};

/// A computer ball: it sets off after a short delay and waits in front of the obstacles it sees.
class OpponentBall : public PlayerScript_Nurla {
public:
    BallColors _ballColor = BallColors::Red;
    /// Below this distance to a seen obstacle the ball is told to stop once more.
    float _maxOffset = 0.2f;
    /// Along the curve, per frame.
    float ballSpeed = 0.1f;
    /// Along the curve, not a share of it.
    float _currentRatioTravel = 0;
    Vector3 tengante{0};
    float totalLength = 0;
    Ref<Spline> _curve;
    Ref<SplineMeasure> mathCurve;
    /// How far ahead it looks for obstacles.
    float rayDist = 2;
    LayerMask obstacleLayer;
    /// It starts standing.
    bool _shouldStop = true;
    float _minDelayAtStart = 1, _maxDelayAtStart = 2;
    float _minDelayAfterStop = 1, _maxDelayAftersTOP = 2;
    /// The obstacle seen last.
    Ref<Object> _targetPos;

    BallColors Color() const { return _ballColor; }
    /// Whether its first-roll delay has run.
    bool Released() const { return m_Released; }

    /// The wait before the first roll, run on the race manager.
    Sequence OnOpponenetBallStarts();
    /// The pause in front of an obstacle.
    Sequence OnOpponentShouldStop();

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    bool m_Pausing = false;
    bool m_Released = false;
};

/// A level: the player's curve, the computer balls' curve, and whatever lies about them.
class Level : public Component {
public:
    Ref<Object> _playerCurveObject;
    std::vector<Ref<Spline>> _allCurves;
    /// The curve of all the computer balls.
    Ref<Spline> _redCurve;
    Ref<Spline> _blueCurve;

    Ref<Spline> PlayerCurve() const;
    const Ref<Spline>& RedCurve() const { return _redCurve; }
    const Ref<Spline>& BlueCurve() const { return _blueCurve; }
    const std::vector<Ref<Spline>>& AllCurves() const { return _allCurves; }
};

/// Swings its moving part from side to side along its own curve, which its line draws.
class Obstacle_Nurla : public Component {
public:
    /// Seconds of one swing.
    float timerScale = 1;
    Ref<Object> model3D;
    Ref<ParticleSystem> explosionEffect;
    Ease type = Ease::InOutSine;
    Ref<SplineMeasure> curve;
    Ref<LineRenderer> line;

    /// Bursts: the moving part and the line go, the burst stays behind.
    void Destroy();

private:
    void OnFirstFrame() override;
};

/// Shuttles its moving part between two places.
class Ennemy_Nurla : public Component {
public:
    Ref<Object> enemyObj;
    Ref<Object> startPos, endPos;

private:
    void OnFirstFrame() override;
};

/// Picks a distance along a curve from its ranges.
class LevelScript_Nurla : public Component {
public:
    std::vector<Vector2> listIntervallSpawn;

    float GetARandomdistance(float maxLength) const;
};

/// An obstacle that turns about the vertical axis.
class Tourniquet : public ObstacleBase {
public:
    /// Degrees a second.
    float _rotationSpeed = 90;

private:
    void OnFrame() override;
};

}
