/*
 * Turns shapes into meshes and puts them into the scene as objects with a renderer. The helpers
 * build on one another: Unlit goes through Backdrop, and Backdrop, the solids and the chest go
 * through Model, which creates the object, places it and adds the MeshRenderer that the others
 * then adjust. What they hand back refers to the object in the scene, so a caller can go on
 * changing it.
 */
#include "kit/models/model.h"

#include "engine/slicing/plane_slicer.h"
#include "kit/models/pickups.h"

namespace recess::kit {

MeshPtr ToMesh(const Shape& shape) {
    auto mesh = std::make_shared<Mesh>();
    mesh->Vertices.reserve(shape.Corners.size());
    for (const Shape::Corner& corner : shape.Corners) {
        mesh->Vertices.push_back({.Position = corner.Position, .Normal = corner.Normal, .Tint = corner.Paint});
    }
    mesh->Indices = shape.Indices;
    return mesh;
}

Object& Model(const Ref<Object>& parent, std::string name, MeshPtr mesh, Vector3 position) {
    Object& object = parent ? parent->AddChild(std::move(name)) : NewObject(std::move(name));
    object.SetLocalPosition(position).Add<MeshRenderer>(std::move(mesh), kWhite);
    return object;
}

Object& Model(const Ref<Object>& parent, std::string name, const Shape& shape, Vector3 position) {
    return Model(parent, std::move(name), ToMesh(shape), position);
}

Object& Backdrop(const Ref<Object>& parent, std::string name, MeshPtr mesh, Vector3 position) {
    auto& renderer = Model(parent, std::move(name), std::move(mesh), position).Get<MeshRenderer>();
    renderer.CastsShadows = false;
    renderer.OwnMaterial().Gloss = 0;
    return renderer.Owner();
}

Object& Unlit(const Ref<Object>& parent, std::string name, MeshPtr mesh, Vector3 position) {
    Object& object = Backdrop(parent, std::move(name), std::move(mesh), position);
    object.Get<MeshRenderer>().OwnMaterial().Lit = false;
    return object;
}

Object& SolidBox(const Ref<Object>& parent, std::string name, Vector3 size, Color color, Vector3 position) {
    constexpr float kMaxRounding = 0.15f;
    // A fifth of the shortest side, up to the cap: a shortest side of 0.5 gives 0.1, while a side
    // of 1 would give 0.2 and is held at 0.15.
    const float rounding = std::min(kMaxRounding, 0.2f * std::min({size.x, size.y, size.z}));
    // The mesh is white because the tint multiplies it; a coloured mesh would have its colour
    // applied twice.
    Object& box = Model(parent, std::move(name), RoundedBox(size, rounding, kWhite), position);
    box.Get<MeshRenderer>().SetTint(color);
    box.Add<BoxCollider>(size);
    return box;
}

Object& SolidBall(const Ref<Object>& parent, std::string name, float radius, Color color, Vector3 position) {
    Object& ball = Model(parent, std::move(name), Sphere(radius, kWhite, 16), position);
    ball.Get<MeshRenderer>().SetTint(color);
    ball.Add<SphereCollider>(radius);
    return ball;
}

BoxCollider& FitBoxCollider(Object& model) {
    return AddFittedBox(model);
}

Chest AddChest(const Ref<Object>& parent, std::string name, Vector3 position) {
    Object& base = Model(parent, std::move(name), Shared(ChestBox), position);
    // The lid is a child of the base, so it follows the base about, while turning the lid leaves
    // the base alone.
    return {base, Model(base, "Lid", Shared(ChestLid), kChestHinge)};
}

}
