#pragma once

#include <vector>

#include "engine/core/component.h"

namespace recess {

class Spline;

/// Stands copies of an object at even distances along a curve, whose object must carry a `SplineMeasure`.
class GameObjectRepeaterCurve : public Component {
public:
    Ref<Spline> CurveToFollow;
    Ref<Object> Target;
    /// Without one, the copies go beside the target.
    Ref<Object> CloneParent;
    float DistanceBetweenClones = 1;
    bool lookAtCurve = false;
    /// The copies, in order along the curve.
    std::vector<Ref<Object>> listObj;

    /// Takes the children of `CloneParent` as the copies.
    void Init();
    void CloneTarget();
    /// Destroys the children of `CloneParent` at once.
    void CleanTarget();
    /// Destroys the first copy.
    void RemoveRope();
};

/// Puffs the particle system on its object at even distances along a curve, over and over.
class CurveFollowParticleSystem : public Component {
public:
    Ref<Spline> CurveToFollow;
    /// Seconds between two rounds.
    float EmissionFrequency = 0.1f;
    float DistanceBetweenSteps = 1;
    int ParticlePerStep = 1;

    void Emit();

private:
    void OnCreated() override;
};

/// Stands copies of an object on a grid below its own.
class GameObjectRepeater : public Component {
public:
    Ref<Object> Target;
    /// A fraction counts as one more.
    Vector3 CloneCount{1};
    Vector3 DistanceBetweenClones{1};

    void CloneTarget();
};

}
