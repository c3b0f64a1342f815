#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace recess {

class UIController;

}

// The blender of the fruit game, its lid and the slosh of its liquid.
namespace recess::blender {

class BehaviourFruit_Cut_Grusk;
class GameManager_V2_Grusk;
class LvlManager_Grusk;

/// A smoothie's two colours.
struct colors {
    Color main = kWhite;
    Color second = kWhite;
};

/// Takes in the pieces that drop through its opening, mixes them once the lid is on, and blows up on a bomb.
class BehaviourMixer_Grusk : public Component {
public:
    static constexpr float kFillAtRest = 0.47f;
    static constexpr float kFillFull = -0.95f;
    static constexpr float kMixSeconds = 1.4f;

    /// Raised when a smoothie is done (true) or a blender blows up (false).
    static inline Event<bool> OnFinished;
    /// Raised when the lid comes down and the mixing starts.
    static inline Event<> OnMixing;

    Ref<GameManager_V2_Grusk> gm;
    Ref<LvlManager_Grusk> lvlM;
    Ref<UIController> uiC;
    Ref<Object> posTop;
    std::vector<Ref<BehaviourFruit_Cut_Grusk>> listFruit;
    Ref<Object> couvercle;
    Ref<Object> bottom;
    Ref<Object> liquid;
    Ref<Object> bottomLiquid;
    Ref<MeshRenderer> liquidMat;
    Ref<MeshRenderer> bottomLiquidMat;
    std::vector<colors> listColorSmoothies;
    Ref<Object> parentObj;
    Ref<Object> particuleBubble;
    bool mixing = false;
    float timeMix = 0;
    TweenId tweenScaleMixer = kNoTween;
    TweenId tweenMoveMixer = kNoTween;
    int randomColor = 0;
    float valueAmount = kFillAtRest;
    bool smoothieFinish = false;
    bool explose = false;
    Vector3 posExplose{0};

    void StartMix();
    void SetColorMixer();
    void FillSmoothie(float t);
    void MixFruit();
    void DestroyCouvercle();
    void GameOver();
    void CleanMixer();
    /// Blows the blender up with the bomb that reached it.
    void Explode(Object& bomb);
    static Ref<Object> GetObj(Object& object);

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void Tilt(float by, float seconds, int trips, std::function<void()> then);
};

/// Falls onto the blender, glides into place when it lands near the opening, and starts the mix.
class BehaviourTop_Grusk : public Component {
public:
    float distanceToAccept = 2;
    bool alreadyCol = false;

private:
    void OnFirstFrame() override;
    void OnContactEnter(const Contact& contact) override;
};

/// Sloshes a liquid as its vessel moves and turns, and lets the slosh die away.
class ScriptLiquid : public Component {
public:
    Ref<MeshRenderer> rend;
    Vector3 lastPos{0};
    Vector3 velocity{0};
    Vector3 lastRot{0};
    Vector3 angularVelocity{0};
    float MaxWobble = 0.03f;
    float WobbleSpeed = 1;
    float Recovery = 1;
    float wobbleAmountX = 0, wobbleAmountZ = 0;
    float wobbleAmountToAddX = 0, wobbleAmountToAddZ = 0;
    float pulse = 0;
    float time = 0.5f;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}
