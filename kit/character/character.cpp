/*
 * Assembles a jointed figure from body meshes and starts its animation. Limbs hang under the torso
 * by the names that the clips address, so a turn of the torso carries head, arms and legs along.
 * Skin and trousers are ordinary models, whereas shirt, sleeves and hair go through one extra
 * renderer on the root, so that one tint colours them all. Hats hang from a socket on the head.
 */
#include "kit/character/character.h"

#include "engine/render/draw_list.h"
#include "kit/character/body_parts.h"
#include "kit/character/moves.h"
#include "kit/models/hats.h"
#include "kit/models/model.h"

namespace recess::kit {
namespace {

using namespace anatomy;

/// Draws a mesh on each of several limbs with its one material.
class OutfitRenderer : public MeshRenderer {
public:
    void Dress(Object& limb, MeshPtr garment) { m_Garments.push_back({limb, std::move(garment)}); }

    void Draw(DrawList& list) override {
        for (const Garment& garment : m_Garments) {
            // The renderer sits on the root, so it has to check for itself that a limb is still
            // there and switched on.
            if (!garment.Limb || !garment.Limb->IsActive()) continue;
            list.AddMesh(*garment.Cloth, *SharedMaterial(), garment.Limb->DrawMatrix(),
                         {CastsShadows, ReceivesShadows});
        }
    }

private:
    struct Garment {
        Ref<Object> Limb;
        MeshPtr Cloth;
    };

    std::vector<Garment> m_Garments;
};

// The anatomy gives only the right side: a shoulder at x = 0.22 becomes -0.22.
Vector3 Mirrored(Vector3 point) {
    return {-point.x, point.y, point.z};
}

}

Character AddCharacter(Object& root, Color outfit, int skin) {
    const Color tone = Skin(skin);
    Object& torso = Model(root.AddChild(kRig), kTorso, Shared(Trousers), kChest);
    Object& head = Model(torso, kHead, Shared(Face, tone), kNeck);
    Object& leftArm = Model(torso, kLeftArm, Shared(Forearm, tone), Mirrored(kShoulder));
    Object& rightArm = Model(torso, kRightArm, Shared(Forearm, tone), kShoulder);
    Model(torso, kLeftLeg, Shared(LegAndShoe), Mirrored(kHip));
    Model(torso, kRightLeg, Shared(LegAndShoe), kHip);
    Unlit(head, kEyes, Shared(OpenEyes), kEyeLine);
    // The hair's shadow would blot out the face.
    head.Get<MeshRenderer>().ReceivesShadows = false;

    auto& clothes = root.Add<OutfitRenderer>();
    clothes.SetTint(outfit);
    clothes.Dress(torso, Shared(Shirt));
    clothes.Dress(head, Shared(Hair));
    clothes.Dress(leftArm, Shared(Sleeve));
    clothes.Dress(rightArm, Shared(Sleeve));

    auto& animator = root.Add<Animator>(CharacterMoves());
    // Starts the figure standing: the jump and backflip clips go on to Land only while this flag
    // is set.
    animator.SetFlag("Grounded", true);
    // Out of step with each other, a row of characters looks alive.
    animator.Play("Idle", 3 * Scatter(root.SiblingIndex(), skin));

    Object& socket = head.AddChild("HatSocket").SetLocalPosition(kHatLine).SetLocalEuler({-8, 0, 0});
    return {root, animator, clothes, socket, rightArm.AddChild("Hand").SetLocalPosition(kPalm)};
}

Character NewCharacter(const Ref<Object>& parent, std::string name, Color outfit, Vector3 position, int skin) {
    // The object is put under its parent first, as AddCharacter takes the start of the idle clip
    // from its sibling index.
    Object& root = parent ? parent->AddChild(std::move(name)) : NewObject(std::move(name));
    return AddCharacter(root.SetLocalPosition(position), outfit, skin);
}

Object& AddHat(Object& socket, int index) {
    const Hat& hat = Hats()[Remainder(index, Count(Hats()))];
    return Model(socket, std::string(hat.Name), Shared(hat.Make));
}

std::vector<Ref<Object>> AddAllHats(Object& socket) {
    std::vector<Ref<Object>> hats;
    for (int i = 0; i < Count(Hats()); ++i) hats.emplace_back(AddHat(socket, i).SetActive(false));
    return hats;
}

}
