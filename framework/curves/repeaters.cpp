/*
 * Places things at regular intervals: copies or particle bursts along a curve, and copies on a
 * grid. Both curve components leave the measuring to Walk, which calls them back with each
 * distance, and they turn that distance into a position. The curve repeater also keeps its copies
 * in listObj, which CloneTarget fills from the start of the curve and RemoveRope consumes from the
 * same end.
 */
#include "framework/curves/repeaters.h"

#include "engine/math/format.h"
#include "engine/particles/particle_system.h"
#include "engine/spline/spline.h"

namespace recess {
namespace {

/// Visits the places `spacing` apart along a curve, or logs why it cannot.
void Walk(const Ref<Spline>& curve, float spacing, const std::function<void(const SplineMeasure&, float)>& visit) {
    if (!curve) return Log::Error("Must Specify Curve");
    // Written as a negation so that NaN is refused along with zero and negative spacing.
    if (!(spacing > 0)) return Log::Error("Distance between must be positive");
    const auto measure = curve->Owner().Find<SplineMeasure>();
    if (!measure) return Log::Error("You must add Math Component to the Curve");

    // Rounding up keeps the start and leaves out the exact end: length 10 at spacing 3 gives 0, 3,
    // 6 and 9, while length 9 gives 0, 3 and 6. A curve of no length gets no visits.
    const int places = CeilToInt(measure->Length() / spacing);
    for (int place = 0; place < places; ++place) visit(*measure, static_cast<float>(place) * spacing);
}

}

void GameObjectRepeaterCurve::Init() {
    listObj.clear();
    if (CloneParent) listObj = CloneParent->Children();
}

void GameObjectRepeaterCurve::CloneTarget() {
    constexpr float kLookAhead = 0.01f;
    if (!Target) return Log::Error("Must Specify Target");
    Walk(CurveToFollow, DistanceBetweenClones, [this](const SplineMeasure& measure, float distance) {
        Object& clone = Copy(*Target, CloneParent ? CloneParent : Target->Parent());
        clone.SetPosition(measure.PositionAt(distance));
        // Aims at a point slightly further along the curve, which has to follow SetPosition
        // because the direction depends on where the copy stands.
        if (lookAtCurve) clone.LookAt(measure.PositionAt(distance + kLookAhead));
        listObj.emplace_back(clone.SetActive(true));
    });
}

void GameObjectRepeaterCurve::CleanTarget() {
    if (CloneParent) {
        for (const auto& child : CloneParent->Children()) DestroyNow(child);
    }
    listObj.clear();
}

void GameObjectRepeaterCurve::RemoveRope() {
    if (listObj.empty()) return;
    Destroy(listObj.front());
    listObj.erase(listObj.begin());
}

void CurveFollowParticleSystem::OnCreated() {
    CallEvery("Emit", EmissionFrequency, EmissionFrequency, &CurveFollowParticleSystem::Emit);
}

void CurveFollowParticleSystem::Emit() {
    Walk(CurveToFollow, DistanceBetweenSteps, [this](const SplineMeasure& measure, float distance) {
        Log::Info("emit d " + ToText(distance));
        // The component moves its own object for each burst, so after a round the object rests at
        // the last place visited.
        Owner().SetPosition(measure.PositionAt(distance)).Get<ParticleSystem>().Emit(ParticlePerStep);
    });
}

void GameObjectRepeater::CloneTarget() {
    if (!Target) return Log::Error("Must Specify Target");
    if (CloneCount.x < 1 || CloneCount.y < 1 || CloneCount.z < 1) {
        return Log::Error("Clone count must be at least 1 in X,Y,Z");
    }
    for (int z = 0; z < CeilToInt(CloneCount.z); ++z) {
        for (int x = 0; x < CeilToInt(CloneCount.x); ++x) {
            for (int y = 0; y < CeilToInt(CloneCount.y); ++y) {
                // Indices start at 0, so the first copy sits on this object's origin. A
                // CloneCount.x of 2.5 gives columns 0, 1 and 2; with a spacing of 3 they stand at
                // 0, 3 and 6.
                Copy(*Target, Owner()).SetLocalPosition(Vector3(x, y, z) * DistanceBetweenClones);
            }
        }
    }
}

}
