#pragma once

#include <BulletSoftBody/btSoftBody.h>

#include "engine/physics/cloth.h"
#include "engine/physics/internal/bullet.h"

namespace recess::physics {

/// The knots and threads of a cloth: a soft body that is stepped on its own, in world space.
class Fabric {
public:
    Fabric(const Cloth& cloth, std::shared_ptr<const Mesh> restMesh);
    Fabric(const Fabric&) = delete;

    void Step(float step);
    /// A cloth that has settled costs next to nothing until its object moves or a sphere comes near.
    bool IsMoving() const;
    /// `mesh` is a copy of the rest mesh.
    void WriteTo(Mesh& mesh) const;

private:
    struct Ball {
        btVector3 Centre;
        btScalar Radius;
    };

    void TieKnots();
    void SpinThreads();
    void FollowObject();
    std::vector<Ball> BallsInReach() const;
    void Advance(btScalar seconds, const std::vector<Ball>& balls);
    Vector3 LocalPlace(int knot) const;

    const Cloth& m_Cloth;
    std::shared_ptr<const Mesh> m_RestMesh;
    std::vector<int> m_KnotOfVertex;
    std::vector<Vector3> m_RestPlaces;
    /// The object's matrix as of the last step, and its inverse.
    Matrix m_ToWorld{0};
    Matrix m_ToLocal{1};
    float m_StillSeconds = 0;
    btSoftBodyWorldInfo m_Surroundings;
    std::unique_ptr<btSoftBody> m_Soft;
};

}
