/*
 * Turns sizes and meshes into Bullet collision shapes in two stages. The factories clean up their
 * input and keep it in a small value that can be compared, and Build makes a new shape from that
 * value on each call. Geometries of one mesh can share its Triangles, which copies the mesh once
 * and adds the hull points and the triangle tree when a shape first needs them.
 */
#include "engine/physics/internal/geometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/render/mesh.h"

namespace recess::physics {
namespace {

constexpr float kLeastMeasure = 1e-4f;
constexpr float kScaleNoise = 1e-4f;
/// Bullet rounds a box's edges by its margin, and makes a hull larger by it.
constexpr btScalar kBoxMargin = 0.02;
constexpr btScalar kHullMargin = 0.004;

Vector3 Positive(Vector3 measures) {
    return glm::max(glm::abs(measures), kLeastMeasure);
}

Geometry MeshGeometry(Geometry::Kind kind, std::shared_ptr<Triangles> source, Vector3 scale) {
    // A mesh without a usable triangle becomes a sphere of radius 0.0001, since HullPoints needs
    // at least one vertex to start from.
    if (source->IsEmpty()) return Geometry::Sphere(0);
    Vector3 measures = Positive(scale);
    // Positive drops the sign, which is put back so that a mirrored mesh stays mirrored: -2 stays
    // -2, while 0 becomes 0.0001.
    for (int i = 0; i < 3; ++i) measures[i] = std::copysign(measures[i], scale[i]);
    return {.Type = kind, .Measures = measures, .Source = std::move(source)};
}

std::unique_ptr<btCollisionShape> BuildBox(Vector3 halfSize) {
    auto box = std::make_unique<btBoxShape>(ToBullet(halfSize));
    // Bullet has already cut its margin of 0.04 to a tenth of the smallest half size, if that is
    // less. So a half size of 1 ends at 0.02, and one of 0.1 keeps 0.01.
    box->setMargin(std::min(box->getMargin(), kBoxMargin));
    return box;
}

std::unique_ptr<btCollisionShape> BuildCapsule(float radius, float length, Axis along) {
    if (along == Axis::X) return std::make_unique<btCapsuleShapeX>(radius, length);
    if (along == Axis::Z) return std::make_unique<btCapsuleShapeZ>(radius, length);
    return std::make_unique<btCapsuleShape>(radius, length);
}

std::unique_ptr<btCollisionShape> BuildHull(const btAlignedObjectArray<btVector3>& points, Vector3 scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kHullMargin);
    // Passing false puts off the bounds, which are then computed once for all points.
    for (int i = 0; i < points.size(); ++i) hull->addPoint(points[i] * ToBullet(scale), false);
    hull->recalcLocalAabb();
    return hull;
}

}

Triangles::Triangles(const Mesh& mesh) {
    for (const auto& vertex : mesh.Vertices) m_Vertices.push_back(ToBullet(vertex.Position));
    const auto corner = [&](std::size_t i) { return ToBullet(mesh.Vertices.at(mesh.Indices[i]).Position); };
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        const btVector3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
        // A triangle with hardly any area has no usable normal, so it is left out. A mesh of
        // nothing else counts as empty.
        if (!(b - a).cross(c - a).fuzzyZero()) m_Mesh.addTriangle(a, b, c);
    }
}

const btAlignedObjectArray<btVector3>& Triangles::HullPoints() {
    if (m_HullPoints.size() == 0) {
        btConvexHullComputer hull;
        hull.compute(m_Vertices[0].m_floats, sizeof(btVector3), m_Vertices.size(), 0, 0);
        // The computer rounds its own vertices to a grid.
        for (int i = 0; i < hull.vertices.size(); ++i)
            m_HullPoints.push_back(m_Vertices[hull.original_vertex_index[i]]);
    }
    return m_HullPoints;
}

btBvhTriangleMeshShape& Triangles::Tree() {
    // The tree keeps a pointer to m_Mesh and knows no scale; Build wraps it in a scaled shape.
    if (!m_Tree) m_Tree = std::make_unique<btBvhTriangleMeshShape>(&m_Mesh, true);
    return *m_Tree;
}

Geometry Geometry::Sphere(float radius) {
    return {.Type = Kind::Sphere, .Measures = Positive(Vector3(radius))};
}

Geometry Geometry::Box(Vector3 halfSize) {
    return {.Type = Kind::Box, .Measures = Positive(halfSize)};
}

Geometry Geometry::Capsule(float radius, float height, Axis along) {
    // The height includes both caps: radius 0.5 and height 2 leave a length of 1. At height 1
    // nothing is left between the caps, and the capsule becomes a sphere.
    const float length = std::abs(height) - 2 * std::abs(radius);
    if (length < kLeastMeasure) return Sphere(radius);
    return {.Type = Kind::Capsule, .Measures = Positive({radius, length, 0}), .Along = along};
}

Geometry Geometry::Hull(std::shared_ptr<Triangles> source, Vector3 scale) {
    return MeshGeometry(Kind::Hull, std::move(source), scale);
}

Geometry Geometry::Shell(std::shared_ptr<Triangles> source, Vector3 scale) {
    return MeshGeometry(Kind::Shell, std::move(source), scale);
}

bool Geometry::Resembles(const Geometry& other) const {
    // The tolerance is relative to each measure: 10 and 10.0005 match, 10 and 10.002 do not.
    return Type == other.Type && Source == other.Source &&
           glm::all(glm::lessThanEqual(glm::abs(Measures - other.Measures), glm::abs(Measures) * kScaleNoise));
}

std::unique_ptr<btCollisionShape> Geometry::Build() const {
    switch (Type) {
        case Kind::Box: return BuildBox(Measures);
        case Kind::Capsule: return BuildCapsule(Measures.x, Measures.y, Along);
        case Kind::Hull: return BuildHull(Source->HullPoints(), Measures);
        case Kind::Shell: return std::make_unique<btScaledBvhTriangleMeshShape>(&Source->Tree(), ToBullet(Measures));
        case Kind::Sphere: break;
    }
    return std::make_unique<btSphereShape>(Measures.x);
}

}
