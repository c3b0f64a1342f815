#include "engine/physics/joint.h"
#include "kit/character/body_parts.h"
#include "kit/character/character.h"
#include "kit/models/model.h"

namespace recess::kit {
namespace {

using namespace anatomy;

struct Limb {
    const char* Name;
    float Mass;
    float Radius;
    float Height;
    Vector3 Centre;
    float SwingLimit;
};

// The legs are the lightest, so that the same impulse on every limb sweeps them from under the body.
constexpr Limb kTrunk{kTorso, 1.4f, 0.24f, 0.52f, {0, -0.1f, 0}, 0};
constexpr Limb kAttached[] = {
    {kHead, 1.4f, 0.35f, 0.7f, kHeadCentre, 25},          {kLeftArm, 0.8f, 0.09f, 0.32f, {0, -0.25f, 0}, 110},
    {kRightArm, 0.8f, 0.09f, 0.32f, {0, -0.25f, 0}, 110}, {kLeftLeg, 0.7f, 0.105f, 0.34f, {0, -0.24f, 0}, 65},
    {kRightLeg, 0.7f, 0.105f, 0.34f, {0, -0.24f, 0}, 65},
};

/// Waits for the limbs to be made dynamic, and then lets them collide in the root's stead.
class LimpWhenDynamic : public Component {
public:
    Ref<Body> Trunk;

private:
    void OnPhysicsStep() override {
        if (Trunk->IsKinematic()) return;
        for (const auto& collider : Owner().FindAll<Collider>()) {
            if (!collider->IsTrigger()) collider->SetEnabled(false);
        }
        // Left squashed by a clip, the rig would shear the tumbling limbs.
        Owner().FindChild(kRig)->SetLocalScale(1);
        Owner().FindChild(kEyes)->SetLocalScale(1).Get<MeshRenderer>().Shape = Shared(DazedEyes);
        for (const auto& body : Trunk->Owner().FindAllInChildren<Body>())
            body->Owner().Get<Collider>().SetEnabled(true);
        SetEnabled(false);
    }
};

Body& AddLimbBody(Object& root, const Limb& limb) {
    Object& object = *root.FindChild(limb.Name);
    auto& body = object.Add<Body>().SetKinematic(true);
    body.Mass = limb.Mass;
    body.UseGravity = false;
    body.Drag = 0.8f;
    body.AngularDrag = 1.5f;
    body.MaxAngularSpeed = 14;
    object.Add<CapsuleCollider>(limb.Radius, limb.Height, limb.Centre).SetEnabled(false);
    return body;
}

}

void AddRagdoll(const Character& character) {
    Body& trunk = AddLimbBody(character.Root, kTrunk);
    for (const Limb& limb : kAttached) {
        auto& joint = AddLimbBody(character.Root, limb).Owner().Add<RagdollJoint>();
        joint.ConnectedBody = trunk;
        joint.SwingLimit = limb.SwingLimit;
    }
    character.Root.Add<LimpWhenDynamic>().Trunk = trunk;
}

}
