/*
 * Builds the character and checks its drawn shape, its animation and its ragdoll. Shape checks
 * collect what the renderer would draw into one world-space mesh and measure that, so they see the
 * posed limbs. The animation and ragdoll tests set flags or forces, play some time and then look
 * at where the body parts are.
 */
#include "kit/character/character.h"

#include "engine/physics/physics.h"
#include "engine/render/draw_list.h"
#include "kit/models/model.h"
#include "tests/support/engine_test.h"

namespace recess::kit {
namespace {

class CharacterTest : public EngineTest {
protected:
    void SetUp() override { Start(); }

    /// Everything that an object draws, in world space.
    static Mesh Drawn(Object& root) {
        DrawList list;
        list.AddTree(root);
        Mesh all;
        for (const auto& command : list.Commands()) {
            // A command of another kind makes std::get throw, so a tested object may draw meshes
            // only.
            const auto& draw = std::get<DrawList::MeshDraw>(command.Draw);
            // Placement and tint are baked into the vertices, which lets the tests measure bounds
            // and count vertices by colour.
            all.Append(*draw.Shape, draw.Placement, draw.Look.Tint);
        }
        return all;
    }
};

TEST_F(CharacterTest, StandsOnItsOriginAtItsHeightWithinItsBudget) {
    const Mesh mesh = Drawn(NewCharacter({}, "Kid", kRed).Root);
    EXPECT_NEAR(mesh.CalculateBounds().Min.y, 0, 0.005f);
    EXPECT_NEAR(mesh.CalculateBounds().Max.y, kCharacterHeight, 0.02f);
    EXPECT_LT(mesh.TriangleCount(), 1600u);
}

TEST_F(CharacterTest, ACopyWearsItsOwnColourOnItsOwnLimbs) {
    const Character original = NewCharacter({}, "Kid", kPurple);
    MeshRenderer& outfit = Copy(original.Outfit, {9, 0, 0}, kNoRotation);
    outfit.SetTint(kGreen);
    const auto area = [](Object& root, Color color) {
        return std::ranges::count(Drawn(root).Vertices, color, &MeshVertex::Tint);
    };
    EXPECT_GT(area(outfit.Owner(), kGreen), 0);
    // The counts would differ if a part of the copy kept the purple of the original.
    EXPECT_EQ(area(outfit.Owner(), kGreen), area(original.Root, kPurple));
    // The copy stands at x = 9, so a vertex near 0 would mean that it still follows the original's
    // limbs.
    EXPECT_GT(Drawn(outfit.Owner()).CalculateBounds().Min.x, 8);
}

TEST_F(CharacterTest, FlipsBackwardsLandsAndOnlyThenDances) {
    const Character kid = NewCharacter({}, "Kid", kRed);
    kid.Motion.SetTrigger("Backflip");
    kid.Motion.SetFlag("Grounded", false);
    // The dance is asked for in mid-air and has to wait until the character is grounded.
    kid.Motion.SetFlag("Dance", true);
    Play(0.1f);
    EXPECT_LT(kid.HatSocket.Position().z, -0.4f);
    Play(0.08f);
    EXPECT_LT(kid.HatSocket.Up().y, -0.8f);
    Play(1);
    // The flip is over by now and the hat is upright again, but the clip stays while the character
    // is off the ground.
    EXPECT_EQ(kid.Motion.CurrentClip(), "Backflip");
    EXPECT_GT(kid.HatSocket.Up().y, 0.9f);

    kid.Motion.SetFlag("Grounded", true);
    // The names serve both as flags and as clips, so the two must match.
    for (const char* dance : kDances) {
        kid.Motion.SetFlag(dance, true);
        Play(0.5f);
        EXPECT_EQ(kid.Motion.CurrentClip(), dance);
        kid.Motion.SetFlag(dance, false);
    }
}

TEST_F(CharacterTest, JumpsUndisturbedByItsRagdollAndThenFallsInOnePiece) {
    Physics::SetGravity({0, -45, 0});
    SolidBox({}, "Ground", {60, 1, 60}, kGrass, {0, -0.5f, 0});
    const Character kid = NewCharacter({}, "Kid", kRed);
    kid.Root.Add<CapsuleCollider>(0.3f, kCharacterHeight, kUp * 0.75f);
    Body& root = kid.Root.Add<Body>();
    AddRagdoll(kid);
    // For a mass of 1 this gives a speed of 9, so against a gravity of 45 the peak is about 0.9
    // after 0.2 seconds and the landing comes at about 0.4.
    root.AddForce(kUp * 9.f, ForceMode::Impulse);
    Play(0.2f);
    EXPECT_GT(Drawn(kid.Root).CalculateBounds().Min.y, 0.6f);
    Play(1);
    EXPECT_THAT(kid.Root.Position(), IsNear({}, 0.03f));

    // The animation has to stop first, or it would go on posing the limbs that the bodies are to
    // move.
    kid.Motion.SetEnabled(false);
    for (const auto& body : kid.Root.FindAllInChildren<Body>()) {
        // The roles are split here: the root turns kinematic, and the limbs are left to the
        // simulation.
        body->SetKinematic(body == &root).UseGravity = true;
        body->AddForce({8, 10, 0}, ForceMode::Impulse);
    }
    Play(4);
    const Bounds heap = Drawn(kid.Root).CalculateBounds();
    EXPECT_GT(heap.Min.x, 2);
    EXPECT_NEAR(heap.Min.y, 0, 0.12f);
    EXPECT_LT(heap.Max.y, 1);
    // A limb that came loose would stretch the box around the heap beyond this diagonal.
    EXPECT_LT(Length(heap.Size()), 2.4f);
}

}
}
