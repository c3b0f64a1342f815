/*
 * Moves thrown objects and fruit pieces along cubic arcs and hands them to physics at the end.
 * InitTravel() has to set the arc before Move() starts the tween; each update places the object
 * through ProgressFront(), and the last one calls Fall(). A touched fruit gives way to its pieces,
 * which use the same travel towards the blender. What misses ends on the out-of-bounds floor,
 * which removes it or, for a bomb that was set on the fruit layer, ends the level.
 */
#include "games/fruit_tennis_sheep/blender/thrown.h"

#include "engine/core/scene.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "framework/flow/level_manager.h"
#include "games/fruit_tennis_sheep/blender/blender_manager.h"
#include "games/fruit_tennis_sheep/blender/mixer.h"

namespace recess::blender {
namespace {

constexpr int kGizmoSteps = 30;
/// The level from which thrown objects may be bombs.
constexpr int kFirstBombLevel = 3;
// Less than the glass radius of 1.05 even with a piece's collider of 0.22 added, so pieces aimed
// at the middle of the jar come down inside it.
constexpr float kLandingRadius = 0.7f;

Ref<LvlManager_Grusk> CurrentLevels() {
    // Null when there is no level manager or it is of another type, so callers must test the
    // result.
    return dynamic_cast<LvlManager_Grusk*>(LevelManager::Instance.Get());
}

void EnableColliders(Object& object, bool on, Search search) {
    for (const auto& collider : object.FindAllInChildren<Collider>(search))
        if (collider) collider->SetEnabled(on);
}

}

Vector3 BezierCurve::GetPointAt(float t) const {
    const float u = 1 - t;
    // The four weights add up to 1. At t = 0 only p0 counts and at t = 1 only p3; halfway they are
    // 1/8, 3/8, 3/8 and 1/8, so the curve leans towards p1 and p2 without touching them in
    // general.
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

std::vector<Vector3> BezierCurve::GetPoints(int stepMax) const {
    std::vector<Vector3> points{GetPointAt(0)};
    // Gives stepMax + 1 points, both ends included. The cast keeps the division from being done in
    // whole numbers, which would give 0 until the last step.
    for (int step = 1; step <= stepMax; ++step) points.push_back(GetPointAt(static_cast<float>(step) / stepMax));
    return points;
}

// The travel along an arc

void BehaviourObj_Grusk::InitTravel(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    bezierFront.InitBezier(a, b, c, d);
    p2 = c;
    p3 = d;
    if (GizmosActivate) listPointsTravel = bezierFront.GetPoints(kGizmoSteps);
}

void BehaviourObj_Grusk::Move() {
    // The other flow runs without this manager, and then the object is simply not listed.
    if (GameManager_V2_Grusk::Instance) GameManager_V2_Grusk::Instance->listThrowObject.emplace_back(Owner());
    travelling = true;
    // Starts from the current progress and not from 0, so that an object already drawn along the
    // arc by setPosBezier() does not jump back.
    TweenValue(Owner(), currentProgress, 1, kTravelSeconds).Ease(typeEase).OnUpdate(*this, [this](float t) {
        ProgressFront(t);
    });
    // No collisions on the way: the arc sets the position directly. Fall() turns colliders on
    // again through ManagerCollider().
    if (auto own = Owner().Find<Collider>()) own->SetEnabled(false);
}

void BehaviourObj_Grusk::ProgressFront(float t) {
    Owner().SetPosition(bezierFront.GetPointAt(t));
    if (t >= 1) Fall();
}

void BehaviourObj_Grusk::Fall() {
    travelling = false;
    ManagerCollider(true);
    if (auto body = Owner().Find<Body>()) {
        body->SetKinematic(false);
        // A velocity change ignores mass, so whatever falls gets the same push of 3 downwards.
        body->AddForce({0, -3, 0}, ForceMode::VelocityChange);
    }
}

void BehaviourObj_Grusk::setPosBezier(float progress, float progressMax) {
    // Covers only the first tenth of the arc: a progress of 5 out of 10 gives 5 / 100 = 0.05, and
    // the full 10 gives 0.1.
    currentProgress = progress / (progressMax * 10);
    Owner().SetPosition(bezierFront.GetPointAt(currentProgress));
}

// Fruit models

void Fruit_Grusk::OnFirstFrame() {
    // Leaves the whole fruit in sight. Pieces become active again one by one in their own Move().
    for (const auto& child : Owner().Children())
        if (child->Find<BehaviourFruit_Cut_Grusk>()) child->SetActive(false);
}

// The thrown object

void BehaviourFruit_Grusk::OnFirstFrame() {
    BehaviourObj_Grusk::OnFirstFrame();
    SetFruit();
}

// Hides everything, then picks one. The bomb is one extra choice after the fruits, so with five
// fruits it comes up once in six. It is left out below the first bomb level and during the fury.
// The upper bound of the draw is exclusive, which is why no bomb can turn up when it is left out.
void BehaviourFruit_Grusk::SetFruit() {
    for (const auto& fruit : listFruit) fruit->Owner().SetActive(false);
    Bombe->SetActive(false);
    int choices = Count(listFruit);
    const bool bombs = LevelManager::Instance && LevelManager::Instance->CurrentLevelIndex >= kFirstBombLevel &&
                       !(GameManager_V2_Grusk::Instance && GameManager_V2_Grusk::Instance->furyMode);
    if (bombs) ++choices;
    const int pick = Random().Int(0, choices);
    if (pick >= Count(listFruit)) {
        Bombe->SetActive(true);
        isBombe = true;
        if (auto own = Owner().Find<SphereCollider>()) own->SetEnabled(false);
        return;
    }
    const Ref<Fruit_Grusk> fruit = listFruit[static_cast<std::size_t>(pick)];
    fruit->Owner().SetActive(true);
    currentFruit = fruit->Owner();
    if (mixFruit && matParticule) {
        if (auto renderer = mixFruit->Owner().Find<MeshRenderer>()) {
            // A copy, so that tinting the juice does not recolour the other objects that share the
            // material.
            auto juice = std::make_shared<Material>(*matParticule);
            juice->Tint = fruit->color;
            renderer->SetMaterial(juice);
        }
        mixFruit->StartColor = fruit->color;
    }
}

Color BehaviourFruit_Grusk::FruitColor() const {
    if (!currentFruit) return kWhite;
    const Ref<Fruit_Grusk> fruit = currentFruit->Find<Fruit_Grusk>();
    return fruit ? fruit->color : kWhite;
}

void BehaviourFruit_Grusk::ManagerCollider(bool activate) {
    colliderActivate = activate;
    // Before SetFruit() has run there may be no model, and then only the flag changes.
    const Ref<Object> model = isBombe ? Bombe : currentFruit;
    if (model) EnableColliders(*model, activate, Search::IncludeInactive);
}

void BehaviourFruit_Grusk::Move() {
    if (isBombe) TweenScale(Owner(), Owner().LocalScale() - Vector3(0.1f), 0.1f).PingPong(1);
    BehaviourObj_Grusk::Move();
}

void BehaviourFruit_Grusk::TouchFruit(Vector3 end) {
    // The pieces leave only when the short squeeze is over. The target is captured by value
    // because this call has returned by then.
    TweenScale(Owner(), Owner().LocalScale() - Vector3(0.1f), 0.05f).OnComplete(*this, [this, end] {
        SendPieces(end);
    });
}

void BehaviourFruit_Grusk::SendPieces(Vector3 end) {
    const Ref<Fruit_Grusk> fruit = currentFruit ? currentFruit->Find<Fruit_Grusk>() : Ref<Fruit_Grusk>();
    if (fruit) {
        const Vector3 pos = Owner().Position();
        for (const auto& piece : fruit->listFruitCut) {
            if (!piece) continue;
            tmpCircle = Random().InUnitCircle() * kLandingRadius;
            const Vector3 target = end + Vector3(tmpCircle.x, 0, tmpCircle.y);
            const Vector3 n = Unit(target - pos), m = Unit(pos - target);
            // The arc leaves upwards and into the depth, and comes down on the target from above.
            // From (0, 0, 0) to (0, 0, 3) the inner points are (0, 0.5, 0.5) and (0, 1, 2.5).
            d1 = pos + Vector3(n.x, 0.5f, 0.5f);
            d2 = target + Vector3(m.x, 1, -0.5f);
            piece->color = fruit->color;
            piece->InitTravel(pos, d1, d2, target);
            piece->Move();
        }
    }
    // Must come after the loop: each piece detaches itself in Move(), and one still attached would
    // be destroyed along with the fruit.
    recess::Destroy(Owner());
}

void BehaviourFruit_Grusk::MixIt() {
    recess::Destroy(Owner());
}

// Pieces

void BehaviourFruit_Cut_Grusk::ManagerCollider(bool activate) {
    EnableColliders(Owner(), activate, Search::IncludeInactive);
}

void BehaviourFruit_Cut_Grusk::Move() {
    // Read before the piece is detached, while its scale in the world still includes that of the
    // fruit.
    normalScale = Owner().Scale();
    Owner().SetActive(true);
    Owner().SetParent({});
    ManagerCollider(true);
    // The draw gives 1, 2 or 3, so about one piece in three joins the layer where fruits meet and
    // the others keep the layer they had.
    if (Random().Int(1, 4) == 1) Owner().SetLayer(FruitLayer());
    idTween = TweenScale(Owner(), normalScale + Vector3(0.4f), 0.05f);
    // Comes last because it turns the piece's own collider off again for the flight.
    BehaviourObj_Grusk::Move();
}

void BehaviourFruit_Cut_Grusk::Destroy() {
    // The growing tween may still be running, and two tweens would pull the scale in different
    // directions.
    CancelTween(idTween);
    TweenScale(Owner(), Vector3(0), 0.5f).ThenDestroy();
}

// Out of bounds

void OutOfBounds_Grusk::OnContactEnter(const Contact& contact) {
    Object& other = contact.Other;
    if (!other.HasTag("Fruit")) return;
    if (const Ref<BehaviourFruit_Grusk> thrown = other.Find<BehaviourFruit_Grusk>()) {
        // One object can touch the floor more than once before it is gone, and the flag keeps the
        // end of the level from being set off twice.
        if (thrown->alreadyDestroy) return;
        thrown->alreadyDestroy = true;
        // A tapped bomb that misses the blender must still end the level.
        const Ref<LvlManager_Grusk> level = CurrentLevels();
        if (thrown->isBombe && other.GetLayer() == FruitLayer() && level && level->currentMixerScript) {
            level->currentMixerScript->Explode(other);
            return;
        }
        recess::Destroy(other);
    } else if (other.Find<BehaviourFruit_Cut_Grusk>()) {
        // Pieces stay for a moment after landing, unlike whole fruits, which go at once.
        recess::Destroy(other, 1);
    }
}

}
