#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/slicing/slice.h"

namespace recess {

/// An object cut in two, ready to become two objects.
class SlicedObject {
public:
    SlicedObject(SlicedMesh meshes, const Object& source, MaterialPtr look, bool castsShadows, bool receivesShadows);

    /// A new object in the cut object's pose and look, on the front of the plane. Its child "Cross Section" shows the
    /// cut face in `crossSection`.
    Object& CreateUpperHull(MaterialPtr crossSection) const;
    Object& CreateLowerHull(MaterialPtr crossSection) const;

    /// In the cut object's own space.
    const SlicedMesh& Meshes() const { return m_Meshes; }

private:
    Object& CreateHull(const Hull& hull, std::string name, MaterialPtr crossSection) const;

    SlicedMesh m_Meshes;
    std::string m_Name;
    Vector3 m_Position;
    Quaternion m_Rotation;
    Vector3 m_Scale;
    MaterialPtr m_Look;
    bool m_CastsShadows;
    bool m_ReceivesShadows;
};

/// Cuts objects along the plane through its own object's position, square to that object's up axis. The front of
/// the plane, where the upper hull goes, is the side that the up axis points to.
class PlaneSlicer : public Component {
public:
    /// The plane in the world.
    Plane WorldPlane() const;

    /// Cuts the mesh that `target` shows, on its own object or else on the first object below it that shows one; the
    /// hulls take that object's pose. Nothing when the plane misses it, or, with a warning, when it shows no mesh or
    /// a degenerate one.
    std::optional<SlicedObject> Slice(const Object& target) const;
};

/// Adds a box collider that fits around the mesh that the object shows, for a hull to be thrown about.
BoxCollider& AddFittedBox(Object& object);

}
