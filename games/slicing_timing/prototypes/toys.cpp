/*
 * Runs a block that slides between grid cells and a magnet that drags bodies about. A key press
 * sets the block's velocity once; physics carries it until a contact either snaps it to its cell
 * or merges it into the player. The magnet gathers its bodies on the first frame, so later ones
 * would not feel it, then applies its force from the marker while the pointer is held.
 */
#include "games/slicing_timing/prototypes/toys.h"

#include "engine/core/journal.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "framework/settings/vibration_manager.h"

namespace recess::slicing_timing {
namespace {

constexpr float kMergeSeconds = 0.15f;
constexpr float kSwallowSeconds = 0.25f;
constexpr float kMagnetReach = 1000;

Vector3 Direction(MoveDirection dir) {
    switch (dir) {
        case MoveDirection::UP: return kForward;
        case MoveDirection::DOWN: return kBack;
        case MoveDirection::LEFT: return kLeft;
        case MoveDirection::RIGHT: return kRight;
    }
    return Vector3(0);
}

}

void GridMovable::Snap() {
    Log::Info("snap");
    // Rounds to the nearest cell, so 4.07 becomes 4 and -3.9 becomes -4.
    const Vector3 at = Owner().Position();
    Owner().SetPosition({std::nearbyint(at.x), std::nearbyint(at.y), std::nearbyint(at.z)});
}

void GridMovable::OnFrame() {
    std::optional<MoveDirection> wanted;
    // Later checks overwrite earlier ones: with Up and Right pressed in one frame, the block goes
    // right.
    if (Input::KeyPressed(Key::Up)) wanted = MoveDirection::UP;
    if (Input::KeyPressed(Key::Down)) wanted = MoveDirection::DOWN;
    if (Input::KeyPressed(Key::Left)) wanted = MoveDirection::LEFT;
    if (Input::KeyPressed(Key::Right)) wanted = MoveDirection::RIGHT;
    if (wanted) Move(*wanted);
}

void GridMovable::Move(MoveDirection dir) {
    r->SetVelocity(Vector3(0));
    // Centres the block first, so a turn in mid-slide starts from a cell and not between two.
    Snap();
    r->SetVelocity(Unit(Direction(dir)) * MovingSpeed);
}

void GridMovable::OnContactEnter(const Contact& contact) {
    Object& other = contact.Other;
    if (!other.HasTag("Player")) {
        Snap();
        VibrationManager::VibrateLight();
        return;
    }
    VibrationManager::VibrateSuccess();
    if (MergeParticles) MergeParticles->Play();
    // Stops further contacts, and is what `GridReadout` takes as the sign of a solved board.
    if (const auto own = Owner().Find<Collider>()) own->SetEnabled(false);
    Owner().SetPosition(other.Position());
    TweenScale(Owner(), Vector3(0), kMergeSeconds);
    if (const auto theirs = other.FindInChildren<Collider>()) theirs->SetEnabled(false);
    TweenScale(other, Vector3(0), kSwallowSeconds).Ease(Ease::InBack);
}

void MagnetManager::SetMagnetPosition(Vector3 point) {
    MagnetTarget->SetPosition(point);
}

void MagnetManager::OnFirstFrame() {
    for (const Ref<Magnetic>& magnetic : FindAllInScene<Magnetic>()) {
        if (const auto body = magnetic->Owner().Find<Body>()) MagneticBodies.push_back(body);
    }
}

void MagnetManager::OnFrame() {
    if (!Input::PointerHeld()) return;
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::PointerPosition());
    Log::Info("Clicked");
    if (const auto hit = Physics::CastRay(ray, kMagnetReach, kDefaultLayer)) {
        if (hit->Target->Owner().HasTag("Ground")) {
            Log::Info("This is a ground");
            SetMagnetPosition(hit->Point);
        } else {
            Log::Info("Hit but no clickable result");
        }
    } else {
        Log::Info("No result");
    }
    // Runs whatever the ray hit, so off the ground the pull goes on from the marker's last place.
    for (const Ref<Body>& body : MagneticBodies) {
        // Bodies stay listed after `OutOfBounds` destroys them, hence the check.
        if (body) body->AddExplosionForce(MagnetForce, MagnetTarget->Position(), MagnetRadius);
    }
}

void MagnetGround::OnClick(Vector3 hitPosition) {
    MagnetManager::Instance->SetMagnetPosition(hitPosition);
}

void Snappable::Snap() {
    const Vector3 at = Owner().Position();
    // Unlike the grid block's rounding, 3.7 becomes 3 and -3.7 becomes -3.
    Owner().SetPosition({std::trunc(at.x), std::trunc(at.y), std::trunc(at.z)});
}

void OutOfBounds::OnContactEnter(const Contact& contact) {
    Destroy(contact.Other);
}

}
