/*
 * Collects the solid colliders that stand still as triangles, bakes walkable ground from them and
 * moves a crowd of agents over it. Switching a mesh on only marks it as pending; the first
 * question that goes through `IsBaked` does the work. Each frame `AdvanceAll` first boards waiting
 * agents, then has each surface tell its crowd about moved objects, update it and let the agents
 * follow, in that order. The agents are listed by their slot in the crowd, so an agent that leaves
 * makes a null entry and the list keeps its length.
 */
#include "engine/navigation/navigation_mesh.h"

#include <DetourCrowd.h>
#include <fmt/format.h>

#include <array>

#include "engine/core/roster.h"
#include "engine/core/time.h"
#include "engine/navigation/internal/walkway.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace recess {
namespace {

RunScoped<Roster<NavigationMesh>> g_Surfaces;

/// Each face of the box outward; corner i has x, y and z high for bits 1, 2 and 4.
constexpr std::array<int, 36> kBoxTriangles = {
    2, 6, 3, 3, 6, 7,  // top
    0, 1, 4, 1, 5, 4,  // bottom
    0, 2, 1, 1, 2, 3,  // back
    4, 5, 6, 5, 7, 6,  // front
    0, 4, 2, 2, 4, 6,  // left
    1, 3, 5, 3, 7, 5,  // right
};

// Corner 5, for example, is high in x and z and low in y: (0.5, -0.5, 0.5) for a unit box about
// the origin, before `placement` is applied.
void AddBox(navigation::Soup& soup, const Matrix& placement, Vector3 center, Vector3 size) {
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vector3 side((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        corners[i] = Vector3(placement * Vector4(center + side * size, 1));
    }
    std::array<int, 36> triangles = kBoxTriangles;
    // A mirroring placement turns each triangle's winding around. Swapping two of its corners
    // makes the faces point outward again.
    if (Mirrors(placement)) {
        for (std::size_t i = 0; i < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
    }
    soup.Add(corners, triangles);
}

void AddMesh(navigation::Soup& soup, const Matrix& placement, const Mesh& mesh) {
    std::vector<Vector3> corners;
    corners.reserve(mesh.Vertices.size());
    for (const MeshVertex& vertex : mesh.Vertices) corners.emplace_back(placement * Vector4(vertex.Position, 1));
    std::vector<int> triangles(mesh.Indices.begin(), mesh.Indices.end());
    if (Mirrors(placement)) {
        // The bound `i + 2` leaves an incomplete triple at the end alone instead of reading past
        // it.
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
    }
    soup.Add(corners, triangles);
}

// Boxes and drawn meshes go in with the owner's full placement. A mesh collider without a renderer
// or a shape falls through to its bounding box, like the other kinds.
void AddCollider(navigation::Soup& soup, const Collider& collider) {
    const Matrix& placement = collider.Owner().WorldMatrix();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        AddBox(soup, placement, box->Center(), box->Size());
        return;
    }
    if (dynamic_cast<const MeshCollider*>(&collider)) {
        const auto drawn = collider.Owner().Find<MeshRenderer>();
        if (drawn && drawn->Shape) {
            AddMesh(soup, placement, *drawn->Shape);
            return;
        }
    }
    const Bounds bounds = collider.WorldBounds();
    // The bounds are in world space already, so the placement here is the identity; the owner's
    // matrix would move them a second time.
    AddBox(soup, Matrix(1), bounds.Center(), bounds.Size());
}

}

NavigationMesh::NavigationMesh(const NavigationMesh& original) : Component(original), Settings(original.Settings) {}

NavigationMesh::NavigationMesh() = default;

// Defined here, where `Walkway` is a complete type: the header only declares it, and the
// `unique_ptr` must be able to delete it.
NavigationMesh::~NavigationMesh() = default;

void NavigationMesh::OnEnabled() {
    g_Surfaces->Add(*this);
    // The colliders below may not be there yet.
    if (!*m_Walkway) *m_Pending = true;
}

// Lets const questions start the bake that is due. The flag is lowered before the work, so a bake
// that finds nothing to walk on is not repeated at every question, only on `Bake` or when the mesh
// is switched on again.
void NavigationMesh::Prepare() const {
    if (std::exchange(*m_Pending, false)) const_cast<NavigationMesh*>(this)->Bake();
}

bool NavigationMesh::IsBaked() const {
    Prepare();
    return static_cast<bool>(*m_Walkway);
}

void NavigationMesh::OnDisabled() {
    // `NavigationMesh::Leave` nulls an entry without shortening the list, so the loop may run over
    // the list itself.
    for (Ref<NavigationAgent>& agent : *m_Agents) {
        if (agent) agent->Leave();
    }
}

navigation::Soup NavigationMesh::Gather() const {
    navigation::Soup soup;
    const auto colliders = Settings.WholeScene ? FindAllInScene<Collider>() : Owner().FindAllInChildren<Collider>();
    for (const Ref<Collider>& collider : colliders) {
        if (!collider->IsEnabled() || !collider->Owner().IsActive()) continue;
        if (collider->IsTrigger() || collider->AttachedBody()) continue;
        if (!Settings.Layers.Has(collider->Owner().GetLayer())) continue;
        AddCollider(soup, *collider);
    }
    return soup;
}

bool NavigationMesh::Bake() {
    *m_Pending = false;
    // The agents leave the old crowd and join the new one where they stand.
    std::vector<Ref<NavigationAgent>> agents = *m_Agents;
    // This must come before the walkway is replaced, since a slot only means something in the
    // crowd that gave it out.
    for (Ref<NavigationAgent>& agent : agents) {
        if (agent) agent->Leave();
    }
    m_Agents->clear();

    std::string problem;
    *m_Walkway = navigation::Walkway::Bake(Gather(), Settings, problem);
    if (!*m_Walkway) Log::Warning(fmt::format("The navigation mesh of {} has nothing to walk on: {}", Name(), problem));

    for (Ref<NavigationAgent>& agent : agents) {
        // Null entries are slots that were left earlier. An agent that is no longer live stays off
        // the new crowd.
        if (agent && agent->IsLive()) agent->Board();
    }
    return IsBaked();
}

// `spot` is written only when a nearer surface turns up, so it keeps its old value when the answer
// is null. Of two surfaces at the same distance the first one visited wins.
NavigationMesh* NavigationMesh::Under(Vector3 point, float reach, float height, navigation::Spot& spot) {
    NavigationMesh* nearest = nullptr;
    float nearestDistance = 0;
    g_Surfaces->ForEach([&](NavigationMesh& surface) {
        if (!surface.IsBaked()) return;
        const auto found = (*surface.m_Walkway)->Nearest(point, reach, height);
        if (!found) return;
        const float distance = Distance(found->Position, point);
        if (nearest && distance >= nearestDistance) return;
        nearest = &surface;
        nearestDistance = distance;
        spot = *found;
    });
    return nearest;
}

std::optional<Vector3> NavigationMesh::NearestPoint(Vector3 point, float reach) const {
    if (!IsBaked()) return std::nullopt;
    const auto spot = (*m_Walkway)->Nearest(point, reach, reach);
    if (!spot) return std::nullopt;
    return spot->Position;
}

void NavigationMesh::AdvanceAll() {
    NavigationAgent::BoardAll();
    const float seconds = Time::Delta();
    g_Surfaces->ForEach(
        [&](NavigationMesh& surface) { Guard(&surface, "navigation", [&] { surface.Advance(seconds); }); });
}

void NavigationMesh::Advance(float seconds) {
    // Paused time moves nobody.
    if (!IsBaked() || m_Agents->empty() || seconds <= 0) return;
    // Moves made by others must reach the crowd before its update, or it would go on from the old
    // positions.
    for (Ref<NavigationAgent>& agent : *m_Agents) {
        if (agent) agent->Resync();
    }
    (*m_Walkway)->Crowd().update(seconds, nullptr);
    // A copy, since an agent's step may make another leave.
    const std::vector<Ref<NavigationAgent>> agents = *m_Agents;
    for (const Ref<NavigationAgent>& agent : agents) {
        if (agent) Guard(agent.Get(), "navigation", [&] { agent->Follow(seconds); });
    }
}

void NavigationMesh::Join(NavigationAgent& agent) {
    std::vector<Ref<NavigationAgent>>& agents = *m_Agents;
    // The slot must be set before joining. An agent with slot 3 joining an empty list makes it
    // four long, the first three entries null.
    if (std::ssize(agents) <= *agent.m_Slot) agents.resize(*agent.m_Slot + 1);
    agents[*agent.m_Slot] = agent;
}

void NavigationMesh::Leave(NavigationAgent& agent) {
    std::vector<Ref<NavigationAgent>>& agents = *m_Agents;
    // The list may be shorter than the slot, as after `Bake` has cleared it, so the slot is
    // checked first.
    if (*agent.m_Slot < std::ssize(agents)) agents[*agent.m_Slot] = nullptr;
    if (IsBaked()) (*m_Walkway)->Crowd().removeAgent(*agent.m_Slot);
}

}
