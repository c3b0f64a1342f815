#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/text/text_3d.h"
#include "framework/flow/level_manager.h"
#include "framework/flow/singleton.h"

namespace recess {

class UIController;

}

// The tennis duel: one rally a level against a computer opponent that tracks the ball more slowly with every shot.
namespace recess::tennis {

class IA_T;
class Player_T;
class UIManager_T;
class FeedBackManager_T;

/// The plain yellow and red of the trails, the block text and the charge aura.
inline constexpr Color kTrailYellow{1, 0.92f, 0.016f, 1};
inline constexpr Color kChargeRed{1, 0, 0, 1};

/// The strength of a shot's impulse and of its upward part.
struct powerFrappe {
    float puissanceShoot = 0;
    float hauteurShoot = 0;
};

/// What changes from one level to the next.
struct TennisLevel {
    /// Shots in the planned rally, lowest and highest.
    Vector2 Rally{3, 5};
    /// The opponent aims at three ranges rather than one.
    bool Master = false;
    /// The opponent's gauge gain a shot.
    Vector2 OpponentCharge{0.1f, 0.2f};
};

/// The scene's shared level index; it adds nothing to the base.
class LevelManager_T : public LevelManager {};

/// Runs the rallies: the serve, every shot with its gauges, super shots and blocks, and the end of a point.
class GameManager_T : public Singleton<GameManager_T> {
public:
    bool gameOn = false;
    bool canStartPlay = true;
    /// The time scale and the physics step are divided by it once, when the manager starts.
    float scaleTimeDivide = 1;
    Ref<IA_T> ia;
    Ref<Object> Ball_Template;
    Ref<Body> currentBall;
    /// The court's sideways extent in world x: lowest, highest.
    Vector2 sizeXMap{0};
    /// How far ahead the sideways aim of a shot is measured.
    float DistanceZMap = 16;
    Ref<Object> player;
    Ref<Object> adversaire;
    std::vector<Ref<Object>> spawns;
    /// Ordinary shots take the last entry.
    std::vector<powerFrappe> listPower;
    powerFrappe frappeGiga;
    Vector2 rangeEchangeCOunt{3, 5};
    Ref<Text3D> textLevel;
    Vector2 chargingPerHit{0.2f, 0.3f};
    Vector2 chargingPerHitIA{0.1f, 0.2f};
    /// Shots so far over planned shots.
    float pourcentSuccess = 0;
    /// Raised at each shot; true for a super shot.
    Event<bool> OnShot;
    /// Raised when a point ends; true when it is won.
    Event<bool> OnPointOver;
    /// Indexed by level less one; the last entry holds for every later level.
    std::vector<TennisLevel> Levels;

    void Service(Object& shooter, float directionX);
    void ShootBall(Object& shooter, float directionX, float percent = 0);
    powerFrappe GetPower(float percent) const;
    void ResetSupraFrappe();
    void BallOut(Object& ball);
    void GameStart();
    void DisplayWin();
    void DisplayLoose();
    void Restart(bool LevelUp);
    void SetPosPlayers();

    int PlannedRally() const { return currentMaxEchange; }
    int ShotsSoFar() const { return currentCountEchange; }
    float PlayerGauge() const { return pourcentJaugeFrappe; }
    float OpponentGauge() const { return pourcentJaugeFrappeIA; }
    bool PlayerSuperShot() const { return playerSupraHit; }
    bool OpponentSuperShot() const { return IASuperCharge; }

private:
    void OnFirstFrame() override;
    /// Takes the current level's row of `Levels`.
    void ApplyLevel();
    void ChargeGauges(Object& shooter);
    void ShowPlayerGauge();

    int currentMaxEchange = 0;
    int currentCountEchange = 0;
    float pourcentJaugeFrappe = 0;
    float pourcentJaugeFrappeIA = 0;
    bool playerSupraHit = false;
    bool IASuperCharge = false;
    bool contreIA = false;
    bool contrePlayer = false;
    Ref<LevelManager_T> levelManager;
    Ref<UIManager_T> uiManager;
    Ref<UIController> uiController;
    Ref<FeedBackManager_T> feedback;
};

}
