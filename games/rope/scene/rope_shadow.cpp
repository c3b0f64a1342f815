/*
 * Makes the rope's shadow from two parts: a curve whose two ends follow the rope over the ground,
 * and a flat round piece that serves the shadow manager as its template.
 */
#include "games/rope/scene/rope_shadow.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/spline/spline.h"
#include "games/rope/rope.h"
#include "games/rope/themes.h"
#include "games/rope/visuals.h"
#include "kit/palette.h"
#include "kit/shapes.h"

namespace recess::rope {
namespace {

constexpr float kShadowLift = 0.08f;
constexpr float kPieceSize = 0.36f;
constexpr float kShadowAlpha = 0.25f;

/// Stands on the ground under one end of the current arena's rope.
class RopeFootprint : public Component {
public:
    /// -1 for the rope's near end, 1 for its far end.
    float End = 1;

private:
    void OnFrame() override {
        // The search repeats on each frame until an arena has its rope; until then the anchor
        // stays where it is.
        if (!m_Line) FindLine();
        if (!m_Line) return;
        // With a height of 6, the ends lie 3 units either way along the rope's own forward axis.
        // Only x and z are kept, which drops the point straight down to just above the ground.
        const Vector3 end = m_Line->Owner().PointToWorld(kForward * (End * m_Line->Height() / 2));
        Owner().SetPosition({end.x, kShadowLift, end.z});
    }

    void FindLine() {
        if (!ThemeManager_Rinza::Instance) return;
        const Ref<Core> core = ThemeManager_Rinza::Instance->CurrentCore();
        if (!core || !core->PivotRotatorCore) return;
        // AddRope puts this capsule on "RopeLine", under the pivot. Another capsule under the
        // pivot could be found in its place.
        m_Line = core->PivotRotatorCore->Owner().FindInChildren<CapsuleCollider>();
    }

    Ref<CapsuleCollider> m_Line;
};

}

void AddRopeShadowCurve(Object& background) {
    Object& curve = background.AddChild("RopeShadowCurve");
    auto& spline = curve.Add<Spline>();
    for (const float end : {-1.f, 1.f}) {
        Object& anchor = curve.AddChild("RopeShadowEnd");
        anchor.Add<RopeFootprint>().End = end;
        spline.AddFollowingPoint(anchor);
    }
    curve.Add<SplineMeasure>();
}

void AddRopeShadow() {
    Object& piece = NewTemplate("RopeShadowPiece");
    // Tips the sprite over, so that it lies flat on the ground.
    piece.SetLocalEuler({90, 0, 0});
    auto& look = piece.Add<SpriteRenderer>(kit::shapes::Circle(), kit::kInk.WithAlpha(kShadowAlpha));
    look.Size = Vector2(kPieceSize);
    NewObject("RopeShadow").Add<Vaski_RopeShadowManager>().ShadowPart = piece.Add<Vaski_RopeShadowPart>();
}

}
