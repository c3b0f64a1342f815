/*
 * Turns a 2D collider's outline into Box2D fixtures and answers distance, crossing and ray queries
 * on them. Refresh does the work only when the figure is stale: it traces the outline into the
 * space of the carrying body, or of the ground, and rebuilds the fixtures if the carrier or the
 * outline has changed. The queries read whatever fixtures are there, so a stale figure answers
 * with its former form until it is refreshed.
 */
#include "engine/physics/internal/figure.h"

#include <box2d/b2_distance.h>

namespace recess::physics {
namespace {

constexpr float kRounding = 5e-4f;
/// Box2D cannot make anything smaller.
constexpr float kLeastSize = 2 * b2_linearSlop;

bool HasArea(const std::vector<Vector2>& points) {
    for (const Vector2& a : points) {
        for (const Vector2& b : points) {
            const auto standsOff = [&](Vector2 c) {
                // With a unit direction the cross product is the distance of `c` from the line
                // through `a` and `b`, positive on one side only; the pair in reverse order covers
                // the other. For (0, 0), (1, 0) and (0.5, 0.2) it is 0.2.
                return b2Cross(ToBox2D(Unit(b - a)), ToBox2D(c - a)) > kLeastSize;
            };
            if (Distance(a, b) > kLeastSize && std::ranges::any_of(points, standsOff)) return true;
        }
    }
    return false;
}

/// Whether `test` holds for the forms of any two fixtures.
template <class Test>
bool AnyTwo(const std::vector<b2Fixture*>& first, const std::vector<b2Fixture*>& second, Test test) {
    b2DistanceProxy a, b;
    for (const b2Fixture* fixtureA : first) {
        a.Set(fixtureA->GetShape(), 0);
        for (const b2Fixture* fixtureB : second) {
            b.Set(fixtureB->GetShape(), 0);
            if (test(a, b)) return true;
        }
    }
    return false;
}

}

bool Outline::Resembles(const Outline& other) const {
    // Points are compared in order, so the same corners listed from another start count as a
    // different outline.
    return Type == other.Type && std::abs(Radius - other.Radius) <= kRounding &&
           std::ranges::equal(Points, other.Points, [](Vector2 a, Vector2 b) { return Distance(a, b) <= kRounding; });
}

void Figure::LeaveBody() {
    for (b2Fixture* fixture : std::exchange(m_Fixtures, {})) Host().DestroyFixture(fixture);
    m_Carrier = nullptr;
    // The outline is emptied so that Refresh sees a difference even when the carrier is null
    // before and after, as on the ground.
    m_Outline = {};
    m_Stale = true;
}

void Figure::Refresh() {
    if (!m_Stale) return;
    const Ref<Body2D> body = m_Collider.AttachedBody();
    Slider* carrier = body ? Slider::Of(*body) : nullptr;
    Outline outline = Trace(carrier ? carrier->Rigid() : m_Ground);
    // An object that moves along with its body has the same outline in the body's space, so its
    // fixtures stay as they are.
    if (carrier != m_Carrier || !outline.Resembles(m_Outline)) {
        LeaveBody();
        m_Carrier = carrier;
        m_Outline = std::move(outline);
        BuildFixtures();
    }
    // This comes last because LeaveBody marks the figure stale again.
    m_Stale = false;
}

Outline Figure::Trace(const b2Body& host) const {
    const Object& object = m_Collider.Owner();
    const Matrix& toWorld = object.WorldMatrix();
    Outline outline = m_Collider.Describe();
    for (Vector2& point : outline.Points) point = ToGame(host.GetLocalPoint(ToBox2D(toWorld * Vector4(point, 0, 1))));
    std::erase_if(outline.Points, [](Vector2 point) { return !IsFinite({point, 0}); });
    // A radius of 0.5 under a scale of (-2, 1) becomes 1.
    outline.Radius = std::abs(outline.Radius) * std::max(std::abs(object.Scale().x), std::abs(object.Scale().y));
    return outline;
}

void Figure::BuildFixtures() {
    std::vector<b2Vec2> points;
    std::ranges::transform(m_Outline.Points, std::back_inserter(points), ToBox2D);
    if (points.empty()) return;
    if (m_Outline.Type == Outline::Kind::Chain) {
        b2Vec2 from = points.front();
        for (const b2Vec2 to : points) {
            // The first point meets itself here and is skipped. Later points too close to the last
            // one kept are passed over, and the next edge starts from that kept point, so the
            // chain has no gap.
            if (b2Distance(from, to) < kLeastSize) continue;
            b2EdgeShape edge;
            edge.SetTwoSided(std::exchange(from, to), to);
            AddFixture(edge);
        }
    } else if (HasArea(m_Outline.Points)) {
        b2PolygonShape polygon;
        polygon.Set(points.data(), Count(points));
        AddFixture(polygon);
    } else {
        // Whatever is neither a chain nor has area ends up here, a polygon squeezed to a line
        // included. It becomes a circle around its first point, with a least radius if its own is
        // too small.
        b2CircleShape circle;
        circle.m_p = points.front();
        circle.m_radius = std::max(m_Outline.Radius, kLeastSize);
        AddFixture(circle);
    }
}

void Figure::AddFixture(const b2Shape& form) {
    b2FixtureDef fixture;
    fixture.shape = &form;
    // The fixture leads back to this figure by its address, so the figure must not move in memory
    // while its fixtures exist.
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    // Box2D's sensors see only dynamic bodies, so the plane tests triggers itself.
    fixture.isSensor = m_Collider.IsTrigger();
    m_Fixtures.push_back(Host().CreateFixture(&fixture));
}

bool Figure::IsWithin(const Figure& other, float gap) const {
    return AnyTwo(m_Fixtures, other.m_Fixtures, [&](const b2DistanceProxy& a, const b2DistanceProxy& b) {
        // The last value makes Box2D count the radii of the forms, so the distance runs from
        // surface to surface and is 0 for an overlap.
        const b2DistanceInput input{a, b, Host().GetTransform(), other.Host().GetTransform(), true};
        b2SimplexCache cache{};
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        return output.distance <= gap;
    });
}

bool Figure::HasCrossed(const Figure& other) const {
    // The cast holds this figure still and sweeps the other back along their relative motion. If
    // this one moved by 3 past a resting one, the other is swept by 3 in the same direction and
    // meets it.
    const b2Vec2 wayBack = LastMove() - other.LastMove();
    if (wayBack.Length() < kLeastSize) return false;
    return AnyTwo(m_Fixtures, other.m_Fixtures, [&](const b2DistanceProxy& a, const b2DistanceProxy& b) {
        const b2ShapeCastInput input{a, b, Host().GetTransform(), other.Host().GetTransform(), wayBack};
        b2ShapeCastOutput output;
        return b2ShapeCast(&output, &input);
    });
}

std::optional<RayHit2D> Figure::Pierce(Vector2 origin, Vector2 direction, float length) const {
    if (!IsSimulated()) return {};
    std::optional<RayHit2D> nearest;
    // A ray of unit length with a far end keeps Box2D's sums precise.
    b2RayCastInput ray{ToBox2D(origin), ToBox2D(origin + direction), length};
    for (const b2Fixture* fixture : m_Fixtures) {
        b2RayCastOutput hit;
        if (!fixture->RayCast(&hit, ray, 0)) continue;
        // The ray is cut at each hit, so a later fixture can only replace it from nearer by. After
        // a hit at 4 on a ray of length 10, the others are tested up to 4.
        ray.maxFraction = hit.fraction;
        nearest = {m_Collider, origin + direction * hit.fraction, ToGame(hit.normal), hit.fraction};
    }
    return nearest;
}

}
