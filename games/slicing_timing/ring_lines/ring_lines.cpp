/*
 * Drives a cannon that shoots at a ring of blocks, and a pointer that draws lines. The cannon
 * fires a copy of its bullet model; on a hit the projectile finds the obstacle above the tagged
 * collider and takes one health point from it. At zero the obstacle gains a body and leaves the
 * ring. The line creator copies a template at a press and feeds it points until the release.
 */
#include "games/slicing_timing/ring_lines/ring_lines.h"

#include "engine/core/journal.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace recess::slicing_timing {
namespace {

constexpr float kKick = -0.2f;
constexpr float kKickSeconds = 0.05f;
constexpr float kPointSpacing = 1;

}

void Zerpo_Projectile::Fire(Vector3 movementSpeed) {
    if (fired) return;
    fired = true;
    MoveSpeed = movementSpeed;
}

void Zerpo_Projectile::OnFrame() {
    if (fired) r->SetVelocity(MoveSpeed);
}

void Zerpo_Projectile::OnContactEnter(const Contact& contact) {
    if (!contact.OtherCollider.Owner().HasTag("Enemy")) return;
    if (const auto obstacle = contact.OtherCollider.Owner().FindInParents<Zerpo_Obstacle>()) obstacle->Hit();
    fired = false;
    r->UseGravity = true;
}

bool Zerpo_Canon::firing() const {
    return Input::PointerHeld();
}

void Zerpo_Canon::OnFrame() {
    if (Input::PointerPressed()) Fire();
    // A press also restarts the wait: with a frequency of 0.25, a press at 10 s brings the next
    // shot just after 10.25 s.
    if (AutoFire && firing() && Time::Now() > lastFireTime + AutoFireFrequency) Fire();
}

void Zerpo_Canon::Fire() {
    lastFireTime = Time::Now();
    Zerpo_Projectile& bullet = Copy(*BulletModel);
    bullet.Owner().SetActive(true).SetPosition(Owner().Position());
    bullet.Fire(MoveSpeed);
    TweenLocalPosition(ModelGO, Axis::Z, kKick, kKickSeconds).PingPong(1);
}

void Zerpo_Obstacle::Hit() {
    --HealthPoint;
    if (m_HitParticles) m_HitParticles->Play();
    // Compared with exactly 0, so hits past the last one return here and the body is added once.
    if (HealthPoint != 0) return;
    Owner().Add<Body>();
    Owner().SetParent({});
}

void Zerpo_Pattern::SpawnObstacles() {
    for (int i = 0; i < n; ++i) {
        Zerpo_Obstacle& obstacle = Copy(*ObstacleModel, Owner());
        // The offset holds the radius and the root the angle: with radius 4 and 30 degrees between
        // blocks, block 3 turns by 90 and stands at (4, 0, 0) on an unturned ring.
        obstacle.Offset->SetLocalPosition({0, 0, Radius});
        obstacle.Owner().SetPosition(Vector3(0)).SetActive(true);
        obstacle.Owner().SetLocalEuler({0, AngleBetween * static_cast<float>(i), 0});
    }
}

void LineManager::UpdateLine(Vector2 mousePos) {
    if (points.empty() || Distance(points.back(), mousePos) > kPointSpacing) SetPoint(mousePos);
}

void LineManager::SetPoint(Vector2 _point) {
    Log::Error("lil");
    points.push_back(_point);
    line->Points.resize(points.size());
    line->Points.back() = Vector3(_point, 0);
    // An edge needs two ends, so a line's first point makes no collider.
    if (points.size() >= 2) col2D->SetPoints(points);
}

void LineCreator::OnFrame() {
    if (Input::PointerPressed()) {
        Object& copy = Copy(*lineTemplate);
        copy.SetActive(true);
        Currentline = copy.Find<LineManager>();
    }
    // Cleared before the update, so the frame of the release adds no point.
    if (Input::PointerReleased()) Currentline = {};
    if (!Currentline) return;
    const Vector3 world = Camera::Main()->ScreenToWorld({Input::PointerPosition(), 0});
    Currentline->UpdateLine({world.x, world.y});
}

}
