/*
 * Builds the small scenes and meshes that the physics tests share, and plays frames until a wanted
 * number of steps has run.
 */
#include "tests/engine/physics/physics_test.h"

namespace recess {
namespace {

class StepCounter : public Component {
public:
    int Count = 0;

private:
    void OnPhysicsStep() override { ++Count; }
};

}

void PhysicsTest::Steps(int count) {
    // A fresh counter starts at 0, so steps before the call don't count. It is read between
    // frames, so the number is exact as long as a frame holds at most one step.
    const Ref counter = NewObject("Step counter").Add<StepCounter>();
    while (counter->Count < count) Frames();
    DestroyNow(counter->Owner());
}

Object& PhysicsTest::At(std::string name, Vector3 position) {
    return NewObject(std::move(name)).SetPosition(position);
}

BoxCollider& PhysicsTest::Block(std::string name, Vector3 position, Vector3 size) {
    return At(std::move(name), position).Add<BoxCollider>(size);
}

BoxCollider& PhysicsTest::Floor() {
    return Block("Floor", {0, -0.5f, 0}, {500, 1, 500});
}

Body& PhysicsTest::Thing(Vector3 position, Form form, std::string name) {
    Object& object = At(std::move(name), position);
    if (form == Form::Sphere) object.Add<SphereCollider>();
    if (form == Form::Box) object.Add<BoxCollider>();
    // Lying along Z, the capsule is 2 * 0.5 = 1 high, like the other forms.
    if (form == Form::Capsule) object.Add<CapsuleCollider>(0.5f, 1.6f, Vector3(0), Axis::Z);
    if (form == Form::Hull) object.Add<MeshCollider>(CubeMesh());
    object.Add<Witness>();
    return object.Add<Body>();
}

Mesh CubeMesh() {
    Mesh mesh;
    // The bits of i are x, y and z: 5 gives {0.5, -0.5, 0.5}. The two quads use all eight corners,
    // enough for a convex hull.
    for (int i = 0; i < 8; ++i) mesh.AddVertex({Vector3(i & 1, i >> 1 & 1, i >> 2) - 0.5f});
    mesh.AddQuad(0, 1, 5, 4);
    mesh.AddQuad(2, 6, 7, 3);
    return mesh;
}

Mesh GridMesh(int side) {
    Mesh mesh;
    for (int z = 0; z <= side; ++z) {
        for (int x = 0; x <= side; ++x) {
            const auto corner = mesh.AddVertex({Vector3(x - side / 2.f, 0, z - side / 2.f)});
            // A row has side + 1 corners. With side 4, corner 6 closes the quad 6, 1, 0, 5.
            if (x > 0 && z > 0) mesh.AddQuad(corner, corner - side - 1, corner - side - 2, corner - 1);
        }
    }
    return mesh;
}

}
