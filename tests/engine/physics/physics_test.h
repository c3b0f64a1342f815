#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/mesh.h"
#include "tests/support/engine_test.h"

namespace recess {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the touches that its object is told of: "+Floor" for a begin, "-Floor" for an end.
class Witness : public Component {
public:
    std::vector<std::string> Contacts;
    std::vector<std::string> Triggers;
    int Stays = 0;
    int TriggerStays = 0;
    std::function<void(const Contact&)> AtContact = [](const Contact&) {};

private:
    void OnContactEnter(const Contact& contact) override {
        Contacts.push_back("+" + contact.OtherCollider.Name());
        AtContact(contact);
    }
    void OnContactStay(const Contact&) override { ++Stays; }
    void OnContactExit(const Contact& contact) override { Contacts.push_back("-" + contact.OtherCollider.Name()); }
    void OnTriggerEnter(Collider& other) override { Triggers.push_back("+" + other.Name()); }
    void OnTriggerStay(Collider&) override { ++TriggerStays; }
    void OnTriggerExit(Collider& other) override { Triggers.push_back("-" + other.Name()); }
    void OnContactEnter2D(const Contact2D& contact) override { Contacts.push_back("+" + contact.Other.Name()); }
    void OnContactExit2D(const Contact2D& contact) override { Contacts.push_back("-" + contact.Other.Name()); }
    void OnTriggerEnter2D(Collider2D& other) override { Triggers.push_back("+" + other.Name()); }
    void OnTriggerExit2D(Collider2D& other) override { Triggers.push_back("-" + other.Name()); }
};

enum class Form { Sphere, Box, Capsule, Hull };
inline constexpr Form kForms[] = {Form::Sphere, Form::Box, Form::Capsule, Form::Hull};

/// Starts with an empty scene, which a test fills as it goes.
class PhysicsTest : public EngineTest {
protected:
    void SetUp() override { Start(); }

    /// Plays until that many physics steps have run.
    void Steps(int count = 1);

    static Object& At(std::string name, Vector3 position);
    /// A static box.
    static BoxCollider& Block(std::string name, Vector3 position, Vector3 size);
    /// A wide block with its top at height 0.
    static BoxCollider& Floor();
    /// A dynamic body, 1 high, with a witness.
    static Body& Thing(Vector3 position, Form form = Form::Sphere, std::string name = "Thing");
    static Witness& WitnessOf(const Component& component) { return component.Owner().Get<Witness>(); }
    static Vector3 PlaceOf(const Component& component) { return component.Owner().Position(); }
};

Mesh CubeMesh();
/// Unit squares at height 0, centred on the origin.
Mesh GridMesh(int side);

}
