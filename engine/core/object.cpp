/*
 * Implements the scene's nodes: their tree, their components and their poses. Only the local pose
 * is set directly; world setters convert into it through the parent. A change marks the object and
 * its descendants stale, and the next read of a world pose rebuilds it from the ancestors down. An
 * object without a parent acts as the root: Parent() hides it, and its own pose is not applied to
 * its children. Activity changes are handed to World.
 */
#include "engine/core/object.h"

#include "engine/core/world.h"

namespace recess {
namespace {

/// Divides per axis; an axis scaled to nothing takes `fallback`.
Vector3 Unscale(Vector3 v, Vector3 scale, Vector3 fallback) {
    constexpr float kNothing = 1e-12f;
    for (int axis = 0; axis < 3; ++axis) {
        // For v (6, 5, 8), scale (2, 0, 4) and a zero fallback this gives (3, 0, 2).
        v[axis] = std::abs(scale[axis]) > kNothing ? v[axis] / scale[axis] : fallback[axis];
    }
    return v;
}

/// The signs of a scale's axes, nothing counting as positive.
Vector3 Signs(Vector3 scale) {
    return {scale.x < 0 ? -1.f : 1.f, scale.y < 0 ? -1.f : 1.f, scale.z < 0 ? -1.f : 1.f};
}

/// A rotation seen in the mirror of a parent whose scale has these signs. Moving the mirror past an object's own
/// rotation keeps its world rotation a rotation, with the mirror in its world scale, as the world matrix has it.
/// Done twice, it gives the rotation back.
Quaternion ThroughMirror(Quaternion rotation, Vector3 signs) {
    // Signs (-1, 1, 1) keep x and negate y and z: a turn about the mirrored axis stays, while
    // turns about the other two reverse.
    return {rotation.w, signs.y * signs.z * rotation.x, signs.x * signs.z * rotation.y, signs.x * signs.y * rotation.z};
}

void RequireFinite(Vector3 value, const char* what, const Object& object) {
    if (!IsFinite(value)) RaiseFault(fmt::format("the {} given to \"{}\" is not finite", what, object.Name()));
}

}

Object::Object(std::string name) : m_Name(std::move(name)) {}

// Sets only the upward link; the caller must still put the copy into the parent's child list. The
// copy starts inactive, with a stale pose and no draw offset.
Object::Object(const Object& original, Object* parent)
    : Entity(original),
      m_LocalPosition(original.m_LocalPosition),
      m_Watched(original.m_Watched),
      m_ActiveSelf(original.m_ActiveSelf),
      m_LocalRotation(original.m_LocalRotation),
      m_LocalScale(original.m_LocalScale),
      m_Name(original.m_Name),
      m_Tag(original.m_Tag),
      m_Layer(original.m_Layer),
      m_Parent(parent) {}

// Defined here because destroying the component list needs the full Component type, which the
// header only declares.
Object::~Object() = default;

Object& Object::SetName(std::string name) {
    m_Name = std::move(name);
    return *this;
}

Object& Object::SetTag(std::string tag) {
    m_Tag = std::move(tag);
    return *this;
}

Object& Object::SetLayer(Layer layer) {
    if (std::exchange(m_Layer, layer) != layer && m_Watched) {
        // A layer change is reported through the same hook as a change of parent.
        for (const auto& component : m_Components) component->OnReparented();
    }
    return *this;
}

Object& Object::SetLayerWithChildren(Layer layer) {
    for (const auto& child : m_Children) child->SetLayerWithChildren(layer);
    return SetLayer(layer);
}

Object& Object::SetActive(bool active) {
    // The root and destroyed objects ignore the call.
    if (active == m_ActiveSelf || !m_Parent || !Exists()) return *this;
    m_ActiveSelf = active;
    World::Current().RefreshActivity(*this);
    return *this;
}

Ref<Object> Object::Parent() const {
    return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr;
}

Object& Object::SetParent(const Ref<Object>& parent, Keep keep) {
    World& world = World::Current();
    Object& next = parent ? *parent : world.SceneRoot();
    if (&next == m_Parent || m_Dying) return *this;
    // Also refuses to move the root. A cycle would leave the recursive walks up and down the tree
    // without an end.
    if (!m_Parent || next.IsWithin(*this)) RaiseFault(fmt::format("\"{}\" cannot be its own ancestor", m_Name));

    if (keep == Keep::WorldPose) {
        // The world pose is read while m_Parent is still the old parent, since it derives from
        // that chain.
        const Vector3 position = next.PointToLocal(Position());
        const Quaternion rotation =
            ThroughMirror(glm::normalize(glm::conjugate(next.Rotation()) * Rotation()), Signs(next.Scale()));
        // Must come before m_LocalRotation is assigned, because Scale() reads the old local
        // rotation. An axis that the new parent flattens keeps its present local scale.
        m_LocalScale = Unscale(Scale(), next.Scale(), m_LocalScale);
        m_LocalPosition = position;
        m_LocalRotation = rotation;
    }
    auto& siblings = m_Parent->m_Children;
    const auto place = siblings.begin() + SiblingIndex();
    // The two lists differ, as an unchanged parent returned early, so growing this one leaves
    // `place` valid. The emptied slot is erased next.
    next.m_Children.push_back(std::move(*place));
    siblings.erase(place);
    m_Parent = &next;

    // Needed for Keep::LocalPose too, since the world pose changes with the parent. It precedes
    // the notices so that a pose read during them is already the new one.
    MarkMoved();
    world.NotifyReparented(*this);
    world.RefreshActivity(*this);
    return *this;
}

Object& Object::AddChild(std::string name) {
    if (!Exists()) RaiseFault(fmt::format("\"{}\" is destroyed and takes no child", m_Name));
    Object& child = *m_Children.emplace_back(new Object(std::move(name)));
    child.m_Parent = this;
    child.m_Layer = m_Layer;
    // Copied directly without RefreshActivity: a new child has no components whose steps would
    // have to run.
    child.m_Active = m_Active;
    return child;
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) RaiseFault(fmt::format("\"{}\" has no child {}", m_Name, index));
    return *m_Children[index];
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children) children.emplace_back(*child);
    return children;
}

Ref<Object> Object::FindChild(std::string_view name) const {
    for (const auto& child : m_Children) {
        if (child->m_Name == name) return *child;
        if (auto found = child->FindChild(name)) return found;
    }
    return {};
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
    if (!m_Parent) return 0;
    const auto& siblings = m_Parent->m_Children;
    // Searches by address, so the cost grows with the number of siblings.
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

Object& Object::SetSiblingIndex(int index) {
    if (!m_Parent || !Exists()) return *this;
    auto& siblings = m_Parent->m_Children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + Clamp(index, 0, Count(siblings) - 1);
    // Shifts only the siblings between both places. In A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    return *this;
}

void Object::Attach(std::unique_ptr<Component> component, Copier copier) {
    if (!Exists()) RaiseFault(fmt::format("\"{}\" is destroyed and takes no component", m_Name));
    // Owner and copier are set before RefreshActivity, which may run the component's created and
    // enabled steps.
    component->m_Owner = this;
    component->m_Copier = copier;
    World::Current().RefreshActivity(*m_Components.emplace_back(std::move(component)));
}

Object& Object::SetLocalPosition(Vector3 position) {
    RequireFinite(position, "position", *this);
    // Setting an equal value leaves the cached world pose valid and notifies no component.
    if (std::exchange(m_LocalPosition, position) != position) MarkMoved();
    return *this;
}

Object& Object::SetLocalRotation(Quaternion rotation) {
    // Multiplying by w brings the fourth component into the check: infinity or NaN in any of the
    // four spoils the product, even against 0, as infinity times 0 is NaN.
    RequireFinite(Vector3(rotation.x, rotation.y, rotation.z) * rotation.w, "rotation", *this);
    if (rotation == m_LocalRotation) return *this;
    m_LocalRotation = glm::normalize(rotation);
    MarkMoved();
    return *this;
}

Object& Object::SetLocalScale(Vector3 scale) {
    RequireFinite(scale, "scale", *this);
    if (std::exchange(m_LocalScale, scale) != scale) MarkMoved();
    return *this;
}

Quaternion Object::Rotation() const {
    if (m_PoseStale) RefreshPose();
    return m_WorldRotation;
}

Vector3 Object::Scale() const {
    if (!m_Parent || !m_Parent->m_Parent) return m_LocalScale;
    // Each own axis is stretched by the parent's axes in the measure that it lies along them.
    const Vector3 outer = m_Parent->Scale();
    const Vector3 size = glm::abs(outer);
    // An even stretch is the same in every direction, so the local rotation does not matter.
    if (size.x == size.y && size.y == size.z) return m_LocalScale * outer;
    const glm::mat3 axes = glm::mat3_cast(m_LocalRotation);
    // The squares of a unit axis sum to 1, so this is a weighted mean of the parent's sizes. Under
    // a parent sized (2, 1, 1), an x axis turned 45 degrees about z gets 0.5 * 2 + 0.5 * 1 = 1.5.
    const auto stretch = [&](int axis) { return Dot(axes[axis] * axes[axis], size); };
    return m_LocalScale * Signs(outer) * Vector3(stretch(0), stretch(1), stretch(2));
}

Object& Object::SetPosition(Vector3 position) {
    return SetLocalPosition(m_Parent ? m_Parent->PointToLocal(position) : position);
}

Object& Object::SetRotation(Quaternion rotation) {
    if (!m_Parent) return SetLocalRotation(rotation);
    // Reverses the step in RefreshPose: the parent's rotation is taken off first, then the mirror
    // is applied, which undoes itself.
    return SetLocalRotation(ThroughMirror(glm::conjugate(m_Parent->Rotation()) * rotation, Signs(m_Parent->Scale())));
}

Object& Object::Orbit(Vector3 centre, Vector3 axis, float degrees) {
    // TurnAbout comes second and leaves the new position alone, since it sets only the rotation.
    return SetPosition(centre + AroundAxis(axis, degrees) * (Position() - centre)).TurnAbout(axis, degrees);
}

Object& Object::Face(Vector3 direction, Vector3 upHint) {
    return Unit(direction) == Vector3(0) ? *this : SetRotation(Facing(direction, upHint));
}

Vector3 Object::PointToLocal(Vector3 world) const {
    if (!m_Parent) return world;
    // The recursion undoes the outermost ancestor first, then this object's position, rotation and
    // scale, the reverse of how RefreshPose applies them. At position (1, 0, 0) with scale 2,
    // unturned at the top of the scene, world (5, 0, 0) becomes (2, 0, 0). No matrix is inverted,
    // so a zero scale is allowed.
    const Vector3 offset = m_Parent->PointToLocal(world) - m_LocalPosition;
    return Unscale(glm::conjugate(m_LocalRotation) * offset, m_LocalScale, Vector3(0));
}

Matrix Object::DrawMatrix() const {
    Matrix matrix = WorldMatrix();
    // Added to the translation column as they are, so ancestors neither turn nor scale an offset.
    for (const Object* object = this; object; object = object->m_Parent) matrix[3] += Vector4(object->m_DrawOffset, 0);
    return matrix;
}

// A stale object has only stale descendants, since reading a pose refreshes its ancestors first.
void Object::MarkMoved() {
    // So components hear of a move once, and not again until the pose has been read.
    if (std::exchange(m_PoseStale, true)) return;
    if (m_Watched) {
        for (const auto& component : m_Components) component->OnMoved();
    }
    for (const auto& child : m_Children) child->MarkMoved();
}

void Object::RefreshPose() const {
    Matrix local = glm::mat4_cast(m_LocalRotation);
    // Scaling the columns makes the scale act before the rotation, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= m_LocalScale[axis];
    local[3] = Vector4(m_LocalPosition, 1);

    const bool nested = m_Parent && m_Parent->m_Parent;
    // WorldMatrix() refreshes a stale parent, so this must come before the direct read of its
    // m_WorldRotation below.
    m_WorldMatrix = nested ? m_Parent->WorldMatrix() * local : local;
    m_WorldRotation =
        nested ? m_Parent->m_WorldRotation * ThroughMirror(m_LocalRotation, Signs(m_Parent->Scale())) : m_LocalRotation;
    m_PoseStale = false;
}

}
