/*
 * Searches the slice zone's box for obstacles tagged "Enemy" or "GameOver" on the layer "Block",
 * and replaces each one the plane meets with two boxed halves that have bodies of their own. The
 * halves are blasted apart, then the subclass has its say through Finish, and the obstacle's own
 * renderer is switched off last.
 */
#include "games/slicing_timing/common/obstacle_slicer.h"

#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

namespace recess::slicing_timing {
namespace {

constexpr float kBlastRadius = 10;
constexpr float kLift = 1;

bool IsObstacle(const Object& object) {
    return object.HasTag("Enemy") || object.HasTag("GameOver");
}

}

void CuttableObstacle::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("KillZone")) Destroy(Owner());
}

void ObstacleSlicer::TryCut(bool) {
    const Object& zone = SliceZone->Owner();
    for (const Ref<Collider>& found :
         Physics::OverlapBox(zone.Position(), zone.Scale(), zone.Rotation(), Layer::Named("Block"))) {
        if (!found) continue;
        Object& obstacle = found->Owner();
        if (!IsObstacle(obstacle)) continue;
        ++cutTotal;
        const auto cut = Slicer->Slice(obstacle);
        if (!cut) continue;
        Object& lower = cut->CreateLowerHull(crossSectionMaterial);
        Object& upper = cut->CreateUpperHull(crossSectionMaterial);
        for (Object* piece : {&lower, &upper}) {
            piece->SetPosition(obstacle.Position()).SetRotation(obstacle.Rotation());
            AddFittedBox(*piece);
            auto& body = piece->Add<Body>();
            // The halves hang under the obstacle, so switching off the whole obstacle would hide
            // them too, unless Finish has moved them. That is why only its renderer is disabled
            // below.
            piece->SetParent(obstacle);
            body.AddExplosionForce(Blast(), BlastCentre(obstacle, piece == &upper), kBlastRadius, kLift,
                                   ForceMode::Impulse);
        }
        Finish(obstacle, lower, upper);
        if (const auto look = obstacle.Find<MeshRenderer>()) look->SetEnabled(false);
    }
}

}
