#pragma once

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/slicing/plane_slicer.h"

namespace recess::slicing_timing {

/// An obstacle that a saw cuts: the effect while it is cut, and the look of its cut faces. It goes when it reaches a
/// trigger tagged "KillZone".
class CuttableObstacle : public Component {
public:
    Ref<Object> cutParticles;
    MaterialPtr cutMaterial;
    Ref<Object> myParticles;

    virtual void EnabledCutParticles() = 0;
    virtual void DisabledCutParticles() = 0;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Cuts whatever cuttable lies in its box, along its plane, into two halves that are thrown apart, and hides what it
/// cut. The saw's and the chainsaw's slicers differ in where the halves are thrown from and in what the cut obstacle
/// keeps.
class ObstacleSlicer : public Component {
public:
    Ref<PlaneSlicer> Slicer;
    /// Its world scale is the half-size of the box searched.
    Ref<BoxCollider> SliceZone;
    MaterialPtr crossSectionMaterial;
    /// Every attempt, whether the plane met the obstacle or not.
    int cutTotal = 0;
    bool StartGameOnFirstSlice = false;

    /// The argument changes nothing.
    void TryCut(bool isFury);

protected:
    /// The impulse that throws each half, from a point below it.
    virtual float Blast() const = 0;
    virtual Vector3 BlastCentre(const Object& obstacle, bool upper) const = 0;
    /// After the halves have gone: the last say on the obstacle and on its halves.
    virtual void Finish(Object& /*obstacle*/, Object& /*lower*/, Object& /*upper*/) {}
};

}
