#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"

namespace recess::tube {

class BehaviourParts_Felmi;
class GameManager_Felmi;

/// The life marks of a part at a level: the low mark and four times it, grown by the difficulty factor each
/// level above the first. They saturate rather than overflow at very high levels.
struct LifeMarks {
    int Low = 0;
    int High = 0;
};
LifeMarks PartLifeMarks(int level, int basicLife, float difficulty);

/// A ring across the tube: one of its forms is shown, a set of parts with gaps between them.
class BehaviourObstacles_Felmi : public Component {
public:
    enum class typeDestruction { Alone, All, Side };

    std::vector<Ref<Object>> forms;
    std::vector<Ref<BehaviourParts_Felmi>> parts;
    Vector2 maxLife{0};
    typeDestruction destruction = typeDestruction::Alone;
    Ref<Object> activeForm;
    int delayedKillOtherIndex = 0;
    int delayedKillOtherMaxLife = 0;
    Ref<BehaviourParts_Felmi> delayedKillOtherSender;

    void Initialize(bool isPart4, bool star, bool isInterObstacle);
    void killOther(BehaviourParts_Felmi& currentSender, int _index, int maxLife);
    void delayedKillOther();
};

/// One destructible part of a ring, showing its life as a number and a colour.
class BehaviourParts_Felmi : public Component {
public:
    Vector2 partLifeAmplitude{0};
    int currentLife = 0;
    int lifeMax = 0;
    int tmpMinLife = 0;
    int tmpMaxLife = 0;
    Ref<Text3D> textLife;
    MaterialPtr matObj;
    Ref<MeshRenderer> m_renderer;
    Ref<ParticleSystem> hitParticles;
    Ref<ParticleSystem> explosionParticles;
    /// The visible body, with the collider; hidden at death.
    Ref<Object> part;
    bool isStar = false;
    Ref<Object> starSprite;
    bool isIndestructible = false;
    int indexPart = -1;
    Ref<BehaviourObstacles_Felmi> scriptParent;
    TweenId idTween = kNoTween;
    bool isDead = false;

    void Initialize(BehaviourObstacles_Felmi& _scriptParent, Vector2 _obstacleLifeAmplitude, int _index, bool star,
                    bool low);
    void GetTouch(Vector3 hitPosition, int power, bool earnMoney);
    void GetTouch(int power, bool earnMoney) { GetTouch(Vector3(0), power, earnMoney); }
    void SetLife(int _currentLife);
    Color GetColor(double palier) const;
    void Dead(bool first);
    void Down();
    /// Makes the part one that no hit harms, black and marked "NO".
    void InitialiseIndestructible();

private:
    void OnTriggerEnter(Collider& other) override;
};

class BehaviourEndLine_Felmi;

/// A block of the wall beyond the end line.
class BehaviourPartsFinal_Felmi : public Component {
public:
    Vector2 maxLife{1, 2};
    double currentLife = 0;
    int tmpMinLife = 0;
    int tmpMaxLife = 0;
    Ref<Text3D> textLife;
    MaterialPtr matObj;
    Ref<MeshRenderer> m_renderer;
    Ref<ParticleSystem> explosionParticles;
    Ref<Object> part;
    bool isStar = false;
    Ref<Object> starSprite;
    bool isIndestructible = false;
    Ref<BehaviourEndLine_Felmi> scriptParent;
    TweenId idTween = kNoTween;

    void Initialize(BehaviourEndLine_Felmi& _scriptParent, bool _isStar);
    void GetTouch(Vector3 hitPosition, double power);
    void GetTouch(double power) { GetTouch(Vector3(0), power); }
    void SetLife(double _currentLife);
    Color GetColor(double palier) const;
    void Dead();
    void Down();
};

/// The end of the run: its line sends the ship away and ends the level in success.
class BehaviourEndLine_Felmi : public Component {
public:
    Ref<Object> FinalTarget;
    std::vector<Ref<BehaviourPartsFinal_Felmi>> listParts;
    int currentCountBlock = 0;
    bool entered = false;

    void InitParts();
    void BlockDestroy();
    void DisplaySuccess();

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

}
