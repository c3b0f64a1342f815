#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace recess {

class ParticleSystem;

}

// What flies in the fruit blender: whole fruits and bombs thrown up with physics, and the pieces of a cut fruit,
// which travel along curved arcs into the blender and drop there.
namespace recess::blender {

class BehaviourFruit_Cut_Grusk;

/// A cubic curve through four control points.
struct BezierCurve {
    Vector3 p0{0}, p1{0}, p2{0}, p3{0};

    void InitBezier(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
        p0 = a;
        p1 = b;
        p2 = c;
        p3 = d;
    }
    Vector3 GetPointAt(float t) const;
    /// From t = 0 in steps of 1 / `stepMax`: `stepMax` + 1 points, or one for `stepMax` of 0 or less.
    std::vector<Vector3> GetPoints(int stepMax) const;
};

/// Carries its object along an arc for 0.4 s, then hands it back to physics.
class BehaviourObj_Grusk : public Component {
public:
    static constexpr float kTravelSeconds = 0.4f;

    bool GizmosActivate = false;
    Vector3 posStart{0};
    std::vector<Vector3> listPointsTravel;
    BezierCurve bezierFront;
    float currentProgress = 0;
    bool colliderActivate = true;
    Vector3 p2{0}, p3{0};
    Ease typeEase = Ease::InOutSine;

    virtual void ManagerCollider(bool activate) = 0;
    virtual void Move();

    void InitTravel(Vector3 a, Vector3 b, Vector3 c, Vector3 d);
    void InitTravel(const BezierCurve& curve) { bezierFront = curve; }
    void ProgressFront(float t);
    void Fall();
    void setPosBezier(float progress, float progressMax);
    const std::vector<Vector3>& GetListPoints() const { return listPointsTravel; }
    const BezierCurve& GetBezierCurve() const { return bezierFront; }

    /// On its arc, from the start of the travel until the fall.
    bool Travelling() const { return travelling; }

protected:
    void OnFirstFrame() override { posStart = Owner().Position(); }

private:
    bool travelling = false;
};

/// A fruit model: its colour and its hidden pieces.
class Fruit_Grusk : public Component {
public:
    Color color = kWhite;
    std::vector<Ref<BehaviourFruit_Cut_Grusk>> listFruitCut;

private:
    void OnFirstFrame() override;
};

/// A thrown object, which decides when it starts whether it is a fruit or a bomb.
class BehaviourFruit_Grusk : public BehaviourObj_Grusk {
public:
    std::vector<Ref<Fruit_Grusk>> listFruit;
    Ref<Object> Bombe;
    Ref<Object> currentFruit;
    Ref<ParticleSystem> mixFruit;
    MaterialPtr matParticule;
    bool alreadyIn = false;
    bool alreadyDestroy = false;
    bool firstFruit = false;
    bool isBombe = false;
    Vector3 d1{0}, d2{0};
    Vector2 tmpCircle{0};

    void SetFruit();
    /// Cuts the fruit and sends its pieces toward `end`.
    void TouchFruit(Vector3 end);
    void MixIt();
    void ManagerCollider(bool activate) override;
    void Move() override;

    /// The shown model's colour.
    Color FruitColor() const;

private:
    void OnFirstFrame() override;
    void SendPieces(Vector3 end);
};

/// One piece of a fruit.
class BehaviourFruit_Cut_Grusk : public BehaviourObj_Grusk {
public:
    bool alreadyInMixer = false;
    Color color = kWhite;
    Vector3 normalScale{1};
    TweenId idTween = kNoTween;

    void ManagerCollider(bool activate) override;
    void Move() override;
    /// Shrinks away in 0.5 s and is gone.
    void Destroy();
    void MixIt() { Destroy(); }
};

/// Below the play area: removes what falls there. A tapped bomb that missed the blender blows it up all the same.
class OutOfBounds_Grusk : public Component {
private:
    void OnContactEnter(const Contact& contact) override;
};

}
