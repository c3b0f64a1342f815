/*
 * Turns the living particles of the system on the same object into draw calls: one mesh per
 * particle when Shape is set, otherwise one batch of quads built in world space. Size and colour
 * over life come from the system, while the tint, blending and sprite form come from this
 * component. Nothing is kept between frames.
 */
#include "engine/particles/particle_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"

namespace recess {
namespace {

/// How much darker a tumbling sprite is when seen edge on, which makes confetti glitter.
constexpr float kEdgeOnShade = 0.25f;

// Takes half extents: `right` and `up` reach from the centre to the edges. Corners go round the
// quad from the lower left, and each sprite must add exactly four.
void AppendQuad(std::vector<FlatVertex>& corners, Vector3 centre, Vector3 right, Vector3 up, const Sprite& sprite,
                Color tint) {
    corners.push_back({centre - right - up, sprite.UvMin, tint});
    corners.push_back({centre - right + up, {sprite.UvMin.x, sprite.UvMax.y}, tint});
    corners.push_back({centre + right + up, sprite.UvMax, tint});
    corners.push_back({centre + right - up, {sprite.UvMax.x, sprite.UvMin.y}, tint});
}

}

void ParticleRenderer::Draw(DrawList& list) {
    const auto system = Owner().Find<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) return;
    // World-space particles already hold world positions, so only local ones need the object's
    // matrix.
    const Matrix toWorld = system->Space == ParticleSpace::Local ? Owner().DrawMatrix() : Matrix(1);
    if (Shape) {
        DrawMeshes(list, *system, toWorld);
    } else {
        DrawSprites(list, *system, toWorld);
    }
}

void ParticleRenderer::DrawMeshes(DrawList& list, const ParticleSystem& system, const Matrix& toWorld) const {
    Material material = Look;
    for (const Particle& particle : system.Particles()) {
        // Starts again from Look.Tint each time, so that one particle's colour does not carry over
        // to the next.
        material.Tint = Look.Tint * system.ColorOf(particle);
        const Matrix pose =
            glm::translate(toWorld, particle.Position) * glm::mat4_cast(AroundAxis(particle.Axis, particle.Angle));
        list.AddMesh(*Shape, material, glm::scale(pose, Vector3(system.SizeOf(particle))),
                     {.Casts = false, .Receives = false});
    }
}

void ParticleRenderer::DrawSprites(DrawList& list, const ParticleSystem& system, const Matrix& toWorld) const {
    const Viewpoint& view = list.View();
    // The columns are the sprite's right, its up and the normal of the plane it lies in; plane[2]
    // serves as that normal below.
    const glm::mat3 plane = LiesFlat ? glm::mat3_cast(Owner().Rotation() * Facing(system.Shape.Axis))
                                     : glm::mat3(view.Right, view.Up, view.Forward);
    // Only the scale along the matrix's x axis counts for sprites; it is 1 in world space.
    const float scale = Length(Vector3(toWorld[0]));

    std::vector<FlatVertex> corners;
    corners.reserve(4 * system.Particles().size());
    for (const Particle& particle : system.Particles()) {
        const Quaternion turn = AroundAxis(particle.Axis, particle.Angle);
        const float width = system.SizeOf(particle) * scale;
        Vector3 right = plane * (turn * kRight);
        Vector3 up = plane * (turn * kUp);
        float height = width * Aspect;

        // Only motion within the sprite's plane stretches it. At 6 units a second and a Stretch of
        // 0.05, the sprite grows 0.3 longer. A zero streak, as when Stretch is 0, leaves the
        // particle's own turn in place.
        const Vector3 streak = ProjectOnPlane(glm::mat3(toWorld) * particle.Velocity, plane[2]) * Stretch;
        if (Unit(streak) != Vector3(0)) {
            up = Unit(streak);
            right = Cross(up, plane[2]);
            height += Length(streak);
        }
        // 0 when the sprite is face on, 1 when edge on. A tumble of 60 degrees about x leaves z at
        // 0.5, which darkens by 0.125. Spin about kForward leaves z at 1 and so adds no shade.
        const float edgeOn = 1 - std::abs((turn * kForward).z);
        const Color tint = (Look.Tint * system.ColorOf(particle)).Darker(kEdgeOnShade * edgeOn);
        Vector3 centre(toWorld * Vector4(particle.Position, 1));
        // Drawn where the front of a ball would be, so that the ground does not slice a puff in two.
        if (!LiesFlat) centre += view.TowardsEye(centre) * width / 2.f;
        AppendQuad(corners, centre, right * width / 2.f, up * height / 2.f, Picture, tint);
    }
    list.AddQuads(corners, {.Picture = Picture.Picture, .Additive = Look.Blend == Blending::Additive});
}

}
