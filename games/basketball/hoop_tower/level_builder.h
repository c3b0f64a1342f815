#pragma once

#include "engine/tween/tween.h"
#include "framework/flow/level_manager.h"

namespace recess {
class SphereCollider;
}

namespace recess::hoop_tower {

class BehaviourHoopFinal_Brenx;
class BehaviourHoopV2_Brenx;
class BonusLevel_Brenx;

/// Chooses between a normal and a bonus level, builds the tower, and lowers it by a module after each dunk.
class LevelManagerCylindre_Brenx : public LevelManager {
public:
    /// The scene's level manager. One of another class is an engine fault.
    static LevelManagerCylindre_Brenx& Current() { return *Instance.As<LevelManagerCylindre_Brenx>(); }

    /// The templates of a module and of the final hoop. A direct child of each carries the hoop's component.
    Ref<Object> Hoop;
    Ref<Object> FinalHoop;
    /// When set, it is switched on and aimed at in place of a tower.
    Ref<Object> StandIn;
    /// The module count of the very first level, and the least and most of later ones.
    int nbHoopBase = 6;
    Vector2 nbMaxMinHoops{1, 12};
    /// The world z of the tower's axis.
    float distanceHoop = 8;
    float TimeDelayBetweenCamPos = 0.5f;
    float TimeBetweenCameraPos = 1;
    Ease easeType = Ease::Linear;
    /// The yaws that the tower may turn to.
    std::vector<float> RotYHoop;
    /// Slides down with the tower.
    Ref<Object> gradiant;
    /// Whether to copy `Ground` and one of `listDecor` into the scene.
    bool USE_DECOR = false;
    std::vector<Ref<Object>> listDecor;
    Ref<Object> Ground;
    int seedSave = 0;

    /// Out of 101 draws, less one.
    float chanceLevelBonus = 5;
    Ref<BonusLevel_Brenx> bonusLevel;
    int ballBonusLevel = 5;

    bool isBonusLevel = false;
    /// Losses since the tower's height was last adapted.
    int countLoose = 0;
    /// Modules dunked in this level.
    int countHoop = 0;
    /// Only the final hoop is left.
    bool lastHoop = false;

    int LevelHoopCount() const { return currentNbHoop; }
    int CurrentHoopProgress() const { return countHoop; }
    int RemainingHoops() const { return currentNbHoop - countHoop; }
    /// "Level_007", for analytics.
    std::string LevelName() const;

    void SetNbHoop(int count);
    /// After a won level, makes the tower taller or shorter by how many losses it took.
    void SetCountHoop(bool restart);
    /// Builds the tower, hanging above its place.
    void CreateLevel();
    /// Drops it into place, once.
    void SpawnLevel();
    void ProgessPlayer();
    void DestroyTower();
    void PlayBounce();
    void PlayFinalAnim();
    void OnFireHoops(bool onFire);
    /// Counts a throw of the bonus level.
    void SetBallBonusLevel();

    /// The hoop of a module, the lowest being 0.
    Ref<BehaviourHoopV2_Brenx> GetScript(int index) const;
    /// What a throw is pulled towards.
    Vector3 GetPositionHoop() const;
    void SetBackWard(Object& module);
    void RegisterToNet(SphereCollider& ball);
    void RegisterToNetSingle(SphereCollider& ball);

private:
    void OnCreated() override;

    void ChooseLevel();
    void LoadNormalLevel();
    void LoadBonusLevel(bool rewarded);
    void AddModule();
    void AddDecor();
    void ReportFirstDunk() const;
    void SlideTower();

    int currentNbHoop = 0;
    int currentBallCountBonus = 0;
    /// The height of a module.
    float hauteurHoops = -1;
    /// Where the next module goes, above the tower's base.
    float currentY = 0;
    Ref<Object> parentDecor;
    /// Lowest first.
    std::vector<Ref<Object>> listHoops;
    std::vector<Ref<BehaviourHoopV2_Brenx>> listHoopScript;
    Ref<BehaviourHoopFinal_Brenx> finalHoop;
    TweenId idTweenCamMove = kNoTween;
    TweenId idTweenGRadiantMove = kNoTween;
    TweenId idTweenCamRot = kNoTween;
    Vector3 m_GradientStart{0};
    TweenId m_DropTween = kNoTween;
    bool m_Dropped = false;
};

}
