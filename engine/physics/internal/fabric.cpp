/*
 * Simulates a cloth as a Bullet soft body without a soft body world. The constructor welds the
 * vertices into knots and links them along the triangle edges. Each Step first follows the object,
 * then gathers the spheres in reach, and unless the cloth has settled advances it in substeps. The
 * nodes live in world space, and m_ToLocal brings them back for WriteTo. The count of still
 * seconds, shared by these methods, decides whether there is anything to do.
 */
#include "engine/physics/internal/fabric.h"

#include <array>
#include <map>
#include <set>

#include "engine/physics/internal/rules.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"

namespace recess::physics {
namespace {

constexpr int kSubsteps = 2;
constexpr int kThreadPasses = 3;
/// Vertices are one knot when they fall on the same point of a grid this fine.
constexpr float kWeldGrid = 1e-3f;
constexpr btScalar kStillSpeed = 0.03;
constexpr float kSecondsToSettle = 0.5f;
/// When its object moves farther in one step, the cloth goes along instead of trailing behind.
constexpr float kLongestDrag = 0.5f;

}

Fabric::Fabric(const Cloth& cloth, std::shared_ptr<const Mesh> restMesh)
    : m_Cloth(cloth), m_RestMesh(std::move(restMesh)) {
    TieKnots();
    SpinThreads();
}

void Fabric::TieKnots() {
    std::map<std::array<int, 3>, int> knotAt;
    for (const MeshVertex& vertex : m_RestMesh->Vertices) {
        const Vector3 cell = vertex.Position / kWeldGrid;
        // The index offered is that of the next new knot, and is ignored if the cell is taken.
        // Heights of 0.5001 and 0.5004 both round to cell 500 and become one knot.
        const auto [knot, isNew] =
            knotAt.try_emplace({RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z)}, Count(m_RestPlaces));
        if (isNew) m_RestPlaces.push_back(vertex.Position);
        m_KnotOfVertex.push_back(knot->second);
    }
    std::vector<btVector3> places;
    std::vector<btScalar> masses;
    for (const Vector3& place : m_RestPlaces) {
        places.push_back(ToBullet(place));
        // Bullet takes a mass of 0 as immovable. The small allowance keeps vertices pinned that
        // lie at the limit but for rounding.
        masses.push_back(place.y >= m_Cloth.PinnedAbove - kWeldGrid ? 0 : 1);
    }
    // The nodes start at local places, which agrees with the identity that m_ToLocal holds until
    // FollowObject first runs.
    m_Soft = std::make_unique<btSoftBody>(&m_Surroundings, Count(places), places.data(), masses.data());
    m_Soft->m_cfg.piterations = kThreadPasses;
}

void Fabric::SpinThreads() {
    std::set<std::pair<int, int>> threads;
    const auto& indices = m_RestMesh->Indices;
    for (std::size_t i = 0; i < m_RestMesh->TriangleCount() * 3; ++i) {
        // The corners 0, 1, 2 of a triangle lead to 1, 2, 0. Ordering each pair makes 7-4 and 4-7
        // the same thread, so an edge shared by two triangles is linked once.
        const std::size_t next = i % 3 == 2 ? i - 2 : i + 1;
        threads.insert(std::minmax(m_KnotOfVertex.at(indices[i]), m_KnotOfVertex.at(indices[next])));
    }
    for (const auto& [from, to] : threads) {
        // Both ends are the same knot where welding has collapsed an edge.
        if (from != to) m_Soft->appendLink(from, to);
    }
}

bool Fabric::IsMoving() const {
    return m_StillSeconds < kSecondsToSettle;
}

Vector3 Fabric::LocalPlace(int knot) const {
    return Vector3(m_ToLocal * Vector4(ToGame(m_Soft->m_nodes[knot].m_x), 1));
}

void Fabric::FollowObject() {
    const Matrix toWorld = m_Cloth.Owner().WorldMatrix();
    if (toWorld == m_ToWorld) return;
    const auto place = [&](Vector3 local) { return ToBullet(Vector3(toWorld * Vector4(local, 1))); };
    const bool rescaled = std::abs(Ratio(glm::determinant(m_ToWorld), glm::determinant(toWorld)) - 1) > kWeldGrid;
    const bool carried = rescaled || Distance(Vector3(toWorld[3]), Vector3(m_ToWorld[3])) > kLongestDrag;
    for (int knot = 0; knot < Count(m_RestPlaces); ++knot) {
        btSoftBody::Node& node = m_Soft->m_nodes[knot];
        // After a small move only the pinned knots are placed, and the threads pull the rest
        // along. When carried, free knots keep their local places, which LocalPlace reads through
        // the old inverse; the matrices must therefore change only after this loop.
        if (carried || node.m_im == 0) node.m_x = place(node.m_im == 0 ? m_RestPlaces[knot] : LocalPlace(knot));
    }
    for (int i = 0; rescaled && i < m_Soft->m_links.size(); ++i) {
        btSoftBody::Link& thread = m_Soft->m_links[i];
        // Links hold pointers to nodes, so the distance from the first node gives the knot's
        // index.
        const auto rest = [&](int end) { return place(m_RestPlaces[thread.m_n[end] - &m_Soft->m_nodes[0]]); };
        thread.m_rl = rest(0).distance(rest(1));
        // Bullet's link solver works with the squared rest length, so both values must change
        // together.
        thread.m_c1 = thread.m_rl * thread.m_rl;
    }
    m_ToWorld = toWorld;
    m_ToLocal = glm::inverse(toWorld);
    m_StillSeconds = 0;
}

std::vector<Fabric::Ball> Fabric::BallsInReach() const {
    std::vector<Ball> balls;
    for (const auto& sphere : m_Cloth.Spheres) {
        if (!sphere || !sphere->IsLive()) continue;
        const Bounds box = sphere->WorldBounds();
        const Ball ball{ToBullet(box.Center()), box.Size().x / 2 + m_Cloth.Thickness};
        btDbvtVolume reach = btDbvtVolume::FromCR(ball.Centre, ball.Radius);
        if (Intersect(reach, btDbvtVolume::FromMM(m_Soft->m_bounds[0], m_Soft->m_bounds[1]))) balls.push_back(ball);
    }
    return balls;
}

void Fabric::Step(float step) {
    constexpr float kLeastVolume = 1e-9f;
    // A flattened object, such as one with a scale of (1, 1, 0), has no inverse matrix, so the
    // cloth waits.
    if (std::abs(glm::determinant(m_Cloth.Owner().WorldMatrix())) < kLeastVolume) return;
    FollowObject();
    const std::vector<Ball> balls = BallsInReach();
    // A sphere in reach keeps the cloth awake even if it touches no knot.
    if (!balls.empty()) m_StillSeconds = 0;
    if (!IsMoving()) return;

    m_Surroundings.m_gravity = ToBullet(Physics::Gravity());
    m_Soft->m_cfg.kDP = 1 - DragFactor(m_Cloth.Damping, step / kSubsteps);
    // The time is added before the substeps, which reset it when a free knot is still fast. Only
    // an unbroken kSecondsToSettle of slow motion lets the cloth rest.
    m_StillSeconds += step;
    for (int i = 0; i < kSubsteps; ++i) Advance(step / kSubsteps, balls);
}

void Fabric::Advance(btScalar seconds, const std::vector<Ball>& balls) {
    m_Soft->predictMotion(seconds);
    m_Soft->solveConstraints();
    for (int knot = 0; knot < m_Soft->m_nodes.size(); ++knot) {
        btSoftBody::Node& node = m_Soft->m_nodes[knot];
        if (node.m_im == 0) continue;
        for (const Ball& ball : balls) {
            btVector3 outward = node.m_x - ball.Centre;
            const btScalar depth = ball.Radius - outward.length();
            if (depth <= 0) continue;
            // A knot 0.5 from the centre of a ball of radius 0.53 moves out by 0.03, and in a
            // substep of 0.01 gains a speed of 3. safeNormalize gives a direction even at the very
            // centre.
            const btVector3 push = outward.safeNormalize() * depth;
            node.m_x += push;
            node.m_v += push / seconds;
        }
        if (node.m_v.length2() > kStillSpeed * kStillSpeed) m_StillSeconds = 0;
    }
}

void Fabric::WriteTo(Mesh& mesh) const {
    if (mesh.Vertices.size() != m_KnotOfVertex.size()) return;
    for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) mesh.Vertices[i].Position = LocalPlace(m_KnotOfVertex[i]);
    mesh.RecalculateNormals();
}

}
