#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/collider.h"
#include "engine/physics/internal/bullet.h"

namespace recess::physics {

/// A mesh prepared for collisions, each form of it on first use.
class Triangles {
public:
    explicit Triangles(const Mesh& mesh);

    bool IsEmpty() const { return m_Mesh.getNumTriangles() == 0; }
    const btAlignedObjectArray<btVector3>& HullPoints();
    btBvhTriangleMeshShape& Tree();

private:
    btTriangleMesh m_Mesh;
    btAlignedObjectArray<btVector3> m_Vertices;
    btAlignedObjectArray<btVector3> m_HullPoints;
    std::unique_ptr<btBvhTriangleMeshShape> m_Tree;
};

/// A form with its measures in world units. None of them is quite zero.
struct Geometry {
    enum class Kind { Sphere, Box, Capsule, Hull, Shell };

    Kind Type = Kind::Sphere;
    /// A box's half size, a mesh's scale, or the radius in x and the length between the caps in y.
    Vector3 Measures{0};
    Axis Along = Axis::Y;
    std::shared_ptr<Triangles> Source;

    static Geometry Sphere(float radius);
    static Geometry Box(Vector3 halfSize);
    static Geometry Capsule(float radius, float height, Axis along);
    static Geometry Hull(std::shared_ptr<Triangles> source, Vector3 scale);
    static Geometry Shell(std::shared_ptr<Triangles> source, Vector3 scale);

    /// Equal but for the rounding that turning an object brings to its scale.
    bool Resembles(const Geometry& other) const;
    /// The result must not outlive `Source`.
    std::unique_ptr<btCollisionShape> Build() const;
};

}
