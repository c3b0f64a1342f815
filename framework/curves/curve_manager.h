#pragma once

#include <vector>

#include "engine/spline/spline.h"

namespace recess {

/// Builds an endless track by chaining copies of template curves, and finds places along it.
class CurveManager : public Component {
public:
    static inline Ref<CurveManager> Instance;

    std::vector<Ref<Spline>> AvailableCurves;

    // The chain: its pieces in order, the measure of each, and the distance at which each ends.
    std::vector<Ref<Spline>> GeneratedCurves;
    std::vector<Ref<SplineMeasure>> GeneratedMath;
    std::vector<float> GeneratedCurveDistances;
    float CurrentCurveDistance = 0;

    /// The curve that `AutoGeneratePoint` extends, and the step by which it does.
    Ref<Spline> Generated;
    Vector3 MaxAmplitude{0};

    /// Grows the chain until a whole piece lies beyond the one that holds `d`.
    Vector3 CalcPositionByDistance(float d);
    /// Zero in the last piece and beyond it. It grows nothing.
    Vector3 CalcTangentByDistance(float d) const;

    /// Appends a template picked at random.
    void AddCurveToGenerated();
    void ClearGenerated();
    /// Extends `Generated` by one point, to the left or the right.
    void AutoGeneratePoint();
    /// Points get their handles when they are added, so there is nothing to update.
    void UpdateGeneratedControlPoints() {}

protected:
    /// Also seeds the shared generator, so that every run lays the same track.
    void OnCreated() override;

    /// Appends a copy of `original` at the end of the chain, or at the origin when there is none.
    Spline& AppendCopyOf(Spline& original);

private:
    bool HasTemplateWithLength() const;
    float StartOf(int piece) const { return piece == 0 ? 0 : GeneratedCurveDistances[piece - 1]; }
};

}
