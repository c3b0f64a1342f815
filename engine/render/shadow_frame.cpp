#include "engine/render/shadow_frame.h"

namespace recess {
namespace {

/// The frame grows in steps of this factor and moves by whole pixels, so that shadows hold still as things move.
constexpr float kSizeStep = 1.3f;
/// A frame never gets smaller than this share of the shadows' reach, so that their softness stays about the same.
constexpr float kLeastShareOfReach = 0.3f;
constexpr float kMarginShare = 0.02f;

std::optional<Bounds> Overlap(const Bounds& a, const Bounds& b) {
    const Bounds both{glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
    return glm::any(glm::greaterThan(both.Min, both.Max)) ? std::nullopt : std::optional(both);
}

void Merge(std::optional<Bounds>& total, const std::optional<Bounds>& part) {
    if (!part) return;
    if (!total) total = part;
    total->Include(part->Min);
    total->Include(part->Max);
}

/// The box around what the camera sees up to a distance, in another space.
Bounds SeenBox(const Viewpoint& view, float distance, const Matrix& space) {
    std::optional<Bounds> box;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 world = view.ViewportToWorld({corner & 1, (corner >> 1) & 1, corner & 4 ? distance : view.Near});
        const Vector3 point(space * Vector4(world, 1));
        Merge(box, Bounds{point, point});
    }
    return *box;
}

}

std::optional<ShadowFrame> ShadowFrame::Fit(const ShadowRequest& request, const Viewpoint& view,
                                            std::span<const Bounds> casters, std::span<const Bounds> receivers) {
    const Quaternion sun = Facing(request.SunDirection);
    const Matrix toSun = glm::mat4_cast(glm::conjugate(sun));
    const float reach = std::min(request.Distance, view.Far);
    const Bounds seenInWorld = SeenBox(view, reach, Matrix(1)), seenFromSun = SeenBox(view, reach, toSun);

    std::optional<Bounds> lit;
    for (const Bounds& receiver : receivers) {
        if (const auto part = Overlap(receiver, seenInWorld)) Merge(lit, Overlap(part->Placed(toSun), seenFromSun));
    }
    if (!lit) return {};
    // Whatever stands between the sun and the receivers counts, in view or not.
    lit->Min.z = -kInfinity;
    std::optional<Bounds> shading;
    for (const Bounds& caster : casters) Merge(shading, Overlap(caster.Placed(toSun), *lit));
    if (!shading) return {};

    const Vector2 needed = glm::max(Vector2(shading->Size()) * (1 + 2 * kMarginShare), reach * kLeastShareOfReach);
    const Vector2 size = glm::pow(Vector2(kSizeStep), glm::ceil(glm::log(needed) / std::log(kSizeStep)));
    const Vector2 texel = size / static_cast<float>(request.MapSize);
    const Vector2 center = glm::round(Vector2(shading->Center()) / texel) * texel;
    const Viewpoint fromSun{.Position = sun * Vector3(center, 0),
                            .Right = sun * kRight,
                            .Up = sun * kUp,
                            .Forward = request.SunDirection,
                            .HalfSize = size / 2.f,
                            .Near = shading->Min.z - 1,
                            .Far = lit->Max.z + 1};
    return ShadowFrame{request.SunDirection, fromSun.ViewProjection(), std::max(texel.x, texel.y)};
}

bool ShadowFrame::Holds(const Bounds& box) const {
    return box.Min != box.Max && Overlap(box.Placed(ViewProjection), {Vector3(-1), Vector3(1)});
}

}
