/*
 * Steps the 2D world and turns contacts and trigger overlaps into begin, stay and end events.
 * While Box2D runs, PreSolve notes solid contacts in m_Found, and FindTriggerOverlaps then adds
 * the triggers. Step also carries over known pairs that are still close. SendEvents compares the
 * result with m_Known, the pairs of the step before, and makes it the new m_Known before it calls
 * any component.
 */
#include "engine/physics/internal/plane.h"

namespace recess::physics {
namespace {

constexpr int kVelocityPasses = 8;
constexpr int kPositionPasses = 3;
constexpr int kMostSubsteps = 8;

constexpr TouchSteps<const Contact2D> kContactSteps{
    "2D contact", {&Component::OnContactEnter2D, &Component::OnContactStay2D, &Component::OnContactExit2D}};
constexpr TouchSteps<Collider2D> kTriggerSteps{
    "2D trigger", {&Component::OnTriggerEnter2D, &Component::OnTriggerStay2D, &Component::OnTriggerExit2D}};

RunScoped<Plane> g_Plane;

struct Touch2D {
    Phase When;
    Ref<Collider2D> First;
    Ref<Collider2D> Second;
    Vector2 Point;
    Vector2 Normal;

    void TellFirst() const {
        if (!First || !Second) return;
        if (First->IsTrigger() || Second->IsTrigger()) {
            return kTriggerSteps.Send(When, First->Owner(), First->AttachedBody(), *Second);
        }
        const Ref<Body2D> body = Second->AttachedBody();
        const Contact2D contact{*First, *Second, body, body ? body->Owner() : Second->Owner(), Point, Normal};
        kContactSteps.Send(When, First->Owner(), First->AttachedBody(), contact);
    }

    // Components told of an earlier touch may have changed either collider, so both are checked at
    // sending time. TellFirst checks the references once more, since the first telling may have
    // removed one. The second telling swaps the sides and turns the normal, so that it points at
    // whoever is told.
    void Send() const {
        if (!First || !Second || !First->IsLive() || !Second->IsLive()) return;
        TellFirst();
        Touch2D{When, Second, First, Point, -Normal}.TellFirst();
    }
};

bool MayMeet(const Figure& a, const Figure& b) {
    return a.IsSimulated() && b.IsSimulated() &&
           Physics::LayersCollide(a.Source().Owner().GetLayer(), b.Source().Owner().GetLayer());
}

}

Plane::Plane() {
    const b2BodyDef fixed;
    m_Ground = m_World.CreateBody(&fixed);
    // Box2D leaves out contacts between sleeping bodies, and PreSolve has to hear of resting ones
    // too.
    m_World.SetAllowSleeping(false);
    m_World.SetContactListener(this);
}

Plane& Plane::Current() {
    return *g_Plane;
}

Slider& Plane::Add(Body2D& body) {
    // Colliders that are already here may belong to the new body, so every figure is marked as
    // well as the world.
    for (auto& figure : m_Figures) figure->MarkStale();
    MarkStale();
    return *m_Sliders.emplace_back(std::make_unique<Slider>(m_World, body));
}

Figure& Plane::Add(Collider2D& collider) {
    MarkStale();
    return *m_Figures.emplace_back(std::make_unique<Figure>(*m_Ground, collider));
}

Pin& Plane::Add(HingeJoint2D& joint) {
    return *m_Pins.emplace_back(std::make_unique<Pin>(m_World, joint));
}

void Plane::Remove(Slider& slider) {
    // Pins and figures let go while the slider still exists, since both hold pointers to it.
    for (auto& pin : m_Pins) pin->Release(slider);
    for (auto& figure : m_Figures) {
        if (figure->Carrier() == &slider) figure->LeaveBody();
    }
    MarkStale();
    std::erase_if(m_Sliders, [&](const auto& candidate) { return candidate.get() == &slider; });
}

void Plane::Remove(Figure& figure) {
    // Encounters hold plain pointers, so those of the figure must go before it does, and no end
    // event is sent for them. m_Found needs no such sweep, as SendEvents empties it before any
    // component is called.
    std::erase_if(m_Known,
                  [&](const auto& entry) { return entry.second.First == &figure || entry.second.Second == &figure; });
    std::erase_if(m_Figures, [&](const auto& candidate) { return candidate.get() == &figure; });
}

void Plane::Remove(Pin& pin) {
    std::erase_if(m_Pins, [&](const auto& candidate) { return candidate.get() == &pin; });
}

std::span<const std::unique_ptr<Figure>> Plane::FreshFigures() {
    // The mark is cleared first, so one set during the refresh holds for the next call. The
    // returned span lasts only until a figure is added or removed.
    if (std::exchange(m_Stale, false)) {
        for (auto& slider : m_Sliders) slider->ReadPose();
        for (auto& figure : m_Figures) figure->Refresh();
    }
    return m_Figures;
}

void Plane::Step(float step) {
    // Without bodies no touch can begin, but known ones may still have to end.
    if (m_Sliders.empty() && m_Known.empty()) return;
    FreshFigures();
    for (auto& pin : m_Pins) pin->Refresh();
    Simulate(step);
    FindTriggerOverlaps();
    for (const auto& [key, known] : m_Known) {
        if (m_Found.contains(key) || !MayMeet(*known.First, *known.Second)) continue;
        // A known pair with a gap of 0.03 stays, with its old point and normal, while one with
        // 0.05 is left out and ends.
        if (known.First->IsWithin(*known.Second, kReleaseGap)) m_Found.emplace(key, known);
    }
    SendEvents();
}

void Plane::Simulate(float step) {
    float topSpeed = 0;
    for (auto& slider : m_Sliders) {
        // The Box2D world has no gravity of its own, so it acts only here, once per step and
        // before the top speed is measured.
        slider->ApplyForces(Gravity, step);
        topSpeed = std::max(topSpeed, slider->Rigid().GetLinearVelocity().Length());
    }
    // Box2D slows down whatever would get farther than this in one of its steps.
    const int substeps = Clamp(CeilToInt(topSpeed * step / b2_maxTranslation), 1, kMostSubsteps);
    for (int i = 0; i < substeps; ++i) m_World.Step(step / substeps, kVelocityPasses, kPositionPasses);
    for (auto& slider : m_Sliders) slider->Publish();
}

void Plane::PreSolve(b2Contact* contact, const b2Manifold*) {
    Figure& a = Figure::Of(*contact->GetFixtureA());
    Figure& b = Figure::Of(*contact->GetFixtureB());
    // Box2D enables a contact anew whenever it updates it, so the refusal has to be repeated each
    // time.
    if (!MayMeet(a, b)) return contact->SetEnabled(false);
    contact->SetFriction(FrictionBetween(a.Source().Material, b.Source().Material));
    contact->SetRestitution(BounceBetween(a.Source().Material, b.Source().Material));
    contact->SetRestitutionThreshold(kLeastBounceSpeed);
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Box2D's normal points from A to B, so B goes first to have it point at the first.
    Note({&b, &a, ToGame(manifold.points[0]), ToGame(manifold.normal)});
}

void Plane::Note(Encounter encounter) {
    const std::uint64_t first = encounter.First->Source().Serial(), second = encounter.Second->Source().Serial();
    // Serials 7 and 3 are stored under {3, 7}, with the normal turned to suit. The first note of a
    // pair wins, so substeps and a pair of triggers seen from both sides add nothing more.
    if (first > second) return Note({encounter.Second, encounter.First, encounter.Point, -encounter.Normal});
    m_Found.try_emplace({first, second}, encounter);
}

void Plane::FindTriggerOverlaps() {
    for (auto& trigger : m_Figures) {
        if (!trigger->Source().IsTrigger()) continue;
        for (auto& other : m_Figures) {
            // Equal carriers mean colliders of one body or two without any, and neither kind is
            // reported.
            if (trigger->Carrier() == other->Carrier() || !MayMeet(*trigger, *other)) continue;
            // std::minmax returns references, so the serials need a place that outlives the call.
            const std::uint64_t serials[] = {trigger->Source().Serial(), other->Source().Serial()};
            const bool known = m_Known.contains(std::minmax(serials[0], serials[1]));
            // A crossing can only start a touch. A known pair has to overlap here or pass the gap
            // test in Step to go on.
            if (trigger->IsWithin(*other, 0) || (!known && trigger->HasCrossed(*other)))
                Note({trigger.get(), other.get()});
        }
    }
}

void Plane::SendEvents() {
    // Touches are copied out with references before any is sent, because a component may remove
    // colliders and thereby change m_Known. Ends are queued ahead of the rest.
    std::vector<Touch2D> touches;
    const auto queue = [&](Phase phase, const Encounter& encounter) {
        touches.push_back(
            {phase, encounter.First->Source(), encounter.Second->Source(), encounter.Point, encounter.Normal});
    };
    for (const auto& [key, encounter] : m_Known) {
        if (!m_Found.contains(key)) queue(Phase::End, encounter);
    }
    for (const auto& [key, encounter] : m_Found) queue(m_Known.contains(key) ? Phase::Stay : Phase::Begin, encounter);
    m_Known = std::exchange(m_Found, {});
    for (const Touch2D& touch : touches) touch.Send();
}

void Plane::Smooth(float ahead) {
    for (auto& slider : m_Sliders) slider->Smooth(ahead);
}

}
