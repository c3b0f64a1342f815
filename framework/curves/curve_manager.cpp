/*
 * Builds a track from copies of template curves and turns a distance along it into a position or a
 * tangent. Three lists run in step, one entry per piece: the curve, its measure and the running
 * total of length at its end. AppendCopyOf extends all three together and ClearGenerated empties
 * them together. The position query grows the chain as needed; the tangent query reads what is
 * already there, so ask for the position first.
 */
#include "framework/curves/curve_manager.h"

#include "engine/math/format.h"
#include "engine/render/line_renderer.h"

namespace recess {
namespace {

constexpr std::uint64_t kTrackSeed = 804;
/// Each piece's line starts well behind it, which hides the seam.
constexpr Vector3 kLineLeadIn{0, 0, -10};
/// No rider gets this far in one query; a distance that needs more is a mistake.
constexpr int kMostPiecesPerQuery = 1000;

}

void CurveManager::OnCreated() {
    Instance = this;
    Random() = Generator(kTrackSeed);
    Log::Info("CurveManager HERE !");
}

void CurveManager::AddCurveToGenerated() {
    if (const auto picked = Random().Pick(AvailableCurves)) AppendCopyOf(*picked);
}

Spline& CurveManager::AppendCopyOf(Spline& original) {
    const Vector3 start = GeneratedCurves.empty() ? Vector3(0) : GeneratedCurves.back()->LastPointPosition();
    Spline& curve = Copy(original, start, original.Owner().Rotation(), Owner());
    Object& piece = curve.Owner().SetActive(true);
    auto measure = piece.Find<SplineMeasure>();
    // A template may bring its own measure; adding one otherwise keeps GeneratedMath level with
    // GeneratedCurves.
    if (!measure) measure = piece.Add<SplineMeasure>();

    GeneratedCurves.emplace_back(curve);
    GeneratedMath.push_back(measure);
    CurrentCurveDistance += measure->Length();
    // Stored after the length is added, so the entry is the piece's end: lengths 10 and 15 give 10
    // and 25.
    GeneratedCurveDistances.push_back(CurrentCurveDistance);

    if (const auto display = piece.Find<SplineLine>()) display->Refresh();
    const auto line = piece.Find<LineRenderer>();
    if (line && !line->Points.empty()) line->Points.front() = kLineLeadIn;
    return curve;
}

Vector3 CurveManager::CalcPositionByDistance(float d) {
    // A NaN or infinite distance skips the loop, as no number of pieces would reach it, and gets
    // the end of the chain.
    for (int added = 0; std::isfinite(d) && added < kMostPiecesPerQuery; ++added) {
        // Finds the first end greater than d, so a seam belongs to the later piece. With ends 10,
        // 25 and 45, d = 10 is the start of piece 1, while d = 30 falls in the last piece and
        // makes the chain grow.
        const int piece =
            static_cast<int>(std::ranges::upper_bound(GeneratedCurveDistances, d) - GeneratedCurveDistances.begin());
        if (piece < Count(GeneratedMath) - 1) return GeneratedMath[piece]->PositionAt(d - StartOf(piece));
        if (d > CurrentCurveDistance) {
            Log::Error("d : " + ToText(d) + " is out of current curve distance : " + ToText(CurrentCurveDistance));
        }
        // Templates without length would never move the end of the chain, so more tries would be
        // wasted.
        if (!HasTemplateWithLength()) break;
        AddCurveToGenerated();
    }
    Log::Error("The track cannot reach distance " + ToText(d));
    return GeneratedCurves.empty() ? Vector3(0) : GeneratedCurves.back()->LastPointPosition();
}

Vector3 CurveManager::CalcTangentByDistance(float d) const {
    if (d >= CurrentCurveDistance) return Vector3(0);
    for (int piece = 0; piece < Count(GeneratedMath) - 1; ++piece) {
        if (d <= GeneratedCurveDistances[piece]) return GeneratedMath[piece]->TangentAt(d - StartOf(piece));
    }
    return Vector3(0);
}

bool CurveManager::HasTemplateWithLength() const {
    const auto hasLength = [](const SplineSpan& span) {
        // A span has no length when all its points coincide with its end.
        return span != SplineSpan{span.End, span.End, span.End, span.End};
    };
    return std::ranges::any_of(AvailableCurves, [&](const Ref<Spline>& curve) {
        return curve && std::ranges::any_of(curve->Spans(), hasLength);
    });
}

void CurveManager::ClearGenerated() {
    for (const auto& curve : GeneratedCurves) {
        if (curve) Destroy(curve->Owner());
    }
    GeneratedCurves.clear();
    GeneratedMath.clear();
    GeneratedCurveDistances.clear();
    CurrentCurveDistance = 0;
}

void CurveManager::AutoGeneratePoint() {
    if (!Generated) return Log::Error("No curve to add point to : ");
    Vector3 step = MaxAmplitude;
    // Mirrors x alone: an amplitude of (4, 1, 8) steps by that or by (-4, 1, 8), and half the step
    // is passed on with the point.
    if (Random().Int(0, 100) > 50) step.x = -step.x;
    Generated->AddWorldPoint(Generated->LastPointPosition() + step, step / 2.f);
}

}
