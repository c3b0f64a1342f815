/*
 * Drops meteors and power-ups round a planet while a match runs. MeteorManager fills up to its
 * target on the first frame, then adds at most one meteor per physics step; the planet's
 * PlanetScript pulls them down, and what they touch decides whether they may score or explode. An
 * explosion lowers the living count, which makes room for a new meteor. Power-ups come from a
 * chain of timed calls, each spawn scheduling the next, and taking one boosts the car and shortens
 * the clock in GameManager_Osvin.
 */
#include "games/driving/meteor/meteors.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/projector.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/flow/level_manager.h"
#include "games/driving/meteor/meteor_match.h"
#include "games/driving/meteor/planet_car.h"
#include "games/shared/planet.h"

namespace recess::driving {
namespace {

constexpr float kPerfectReach = 15;
/// The landing mark shows for meteors on the camera's side of the planet.
constexpr float kMarkAngle = 100;
/// Of the landing mark, for each unit of the meteor's scale: a little wider than the rock.
constexpr float kMarkRadius = 1.1f;
/// Meteors start up to four planet widths out.
constexpr float kMarkReach = 300;
constexpr float kPowerUpTurn = 50;
constexpr int kFirstPowerUpAfter = 5;

// Also false without a game manager. Meteors made on the first frame are not pulled down until
// this holds.
bool InMatch() {
    return GameManager_Osvin::Instance && GameManager_Osvin::Instance->InGame();
}

}

void MeteorManager::OnFirstFrame() {
    Instance = this;
    // Turns the configured number into the level's target: 5 at level 3 gives 8. The saturating
    // sum and the clamp keep an extreme stored level from overflowing or flooding the scene; later
    // rises may pass 200.
    nbMeteorToSpawn = std::clamp(SaturatingAdd(nbMeteorToSpawn, LevelManager::Instance->CurrentLevelIndex), 0, 200);
    for (int i = 0; i < nbMeteorToSpawn; ++i) SpawnMeteor();
}

void MeteorManager::OnPhysicsStep() {
    if (InMatch() && amountMeteorAlive < nbMeteorToSpawn) SpawnMeteor();
}

void MeteorManager::SpawnMeteor() {
    const Vector3 direction = Random().OnUnitSphere();
    // Two to four planet widths from the centre: for a planet of scale 50, 100 to 200 units out.
    const float r = planetLevel->LocalScale().x * Random().Float(2, 4);
    Object& meteor = Copy(*meteorTemplate, planetLevel->Position() + direction * r, kNoRotation, Owner());
    // Init must run before the meteor's first frame, which sizes the landing mark from the scale
    // set here and aims it at the planet.
    meteor.Get<MeteorBehavior>().Init(*planetLevel);
    ++amountMeteorAlive;
}

void MeteorBehavior::Init(Object& planet) {
    fallSpeed = Random().Int(1, 4);
    rotationSpeed = {Random().Int(0, 100), Random().Int(0, 100), Random().Int(0, 100)};
    attractorPlanet = planet.Find<PlanetScript>();
    Owner().SetLocalScale(static_cast<float>(Random().Int(1, 4)));
}

void MeteorBehavior::OnFirstFrame() {
    if (const auto body = Owner().Find<Body>()) {
        // World gravity would pull along one fixed direction, so it is off and OnPhysicsStep draws
        // the meteor toward the planet instead.
        body->UseGravity = false;
        body->FrozenRotation = kAllAxes;
    }
    proj = Owner().FindInChildren<Projector>(Search::IncludeInactive);
    if (!proj) return;
    // A meteor of scale 3 gets a mark of radius 3.3.
    proj->Radius = kMarkRadius * Owner().LocalScale().x;
    proj->MaxDistance = kMarkReach;
    AimMark();
}

void MeteorBehavior::AimMark() {
    // Straight down to the planet's centre, where the meteor falls.
    if (proj && attractorPlanet)
        proj->Owner().SetRotation(Facing(attractorPlanet->Owner().Position() - Owner().Position()));
}

void MeteorBehavior::OnFrame() {
    if (!InMatch() || !proj) return;
    const auto camera = Camera::Main();
    // With the meteor's up pointing away from the planet, its down runs along the view on the near
    // side, close to 0 degrees, and against it on the far side, close to 180. Without a camera the
    // mark is off.
    proj->SetEnabled(camera && Angle(camera->Owner().Forward(), -Owner().Up()) <= kMarkAngle);
    AimMark();
}

void MeteorBehavior::OnPhysicsStep() {
    if (InMatch() && attractorPlanet) attractorPlanet->AttractCustomGravity(Owner(), static_cast<float>(fallSpeed));
}

void MeteorBehavior::OnContactEnter(const Contact& contact) {
    if (contact.Other.HasTag("Ground")) {
        CheckPerfect();
    } else if (contact.Other.HasTag("Player")) {
        Die();
    } else if (contact.Other.HasTag("Prop")) {
        // Read before Die sets the flag, so a second prop touched before the meteor is gone does
        // not light another fire.
        const bool first = !m_Dead;
        Die();
        if (first && fireTemplate) Copy(*fireTemplate, contact.Points.front().Position, Owner().Rotation());
    }
}

void MeteorBehavior::CheckPerfect() {
    bool perfect = false;
    // The drifter is looked at only if there is no PlayerCarBehavior at all; a dead car does not
    // pass the chance on to it.
    if (const auto& car = PlayerCarBehavior::Instance) {
        perfect = !car->isDead && Distance(car->Owner().Position(), Owner().Position()) < kPerfectReach;
    } else if (const auto& drifter = DriftSteerControl_Osvin::Instance) {
        perfect = !drifter->isDead && Distance(drifter->Owner().Position(), Owner().Position()) < kPerfectReach;
    }
    if (!perfect) return;
    if (FeedbackManager::Instance) FeedbackManager::Instance->Show3DFeedback("Perfect !", 1, kWhite, 1);
    GameManager_Osvin::Instance->AddPerfectScore(1);
}

void MeteorBehavior::Die() {
    // Several contacts may arrive before the object is gone; counting one meteor down twice would
    // let the manager spawn too many.
    if (m_Dead) return;
    m_Dead = true;
    MeteorManager::Instance->DecreasedAmountMeteorAlive();
    if (explosionParticle) Copy(*explosionParticle, Owner().Position(), kNoRotation);
    Destroy(Owner());
}

void PowerUpManager::OnFirstFrame() {
    Instance = this;
    ScheduleNext();
}

void PowerUpManager::ScheduleNext() {
    // The clamp prevents division by zero and keeps the latest time above the earliest: 2
    // power-ups give a range of 5 to 30 seconds, 10 give 5 to 6, and 12 would give 5 to 5.
    const int latest = 60 / std::clamp(nbPowerUpToSpawn, 1, 10);
    CallAfter("SpawnPowerUp", static_cast<float>(Random().Int(kFirstPowerUpAfter, latest)),
              &PowerUpManager::SpawnPowerUp);
}

void PowerUpManager::SpawnPowerUp() {
    // Returning without scheduling ends the chain. The count is not lowered when a power-up is
    // taken, so taken ones are not replaced.
    if (amountPowerSpawned >= nbPowerUpToSpawn) return;
    const Vector3 direction = Random().OnUnitSphere();
    // Half the planet's width is its radius, so the power-up floats 2 above the ground: 27 from
    // the centre for a scale of 50.
    const float r = 2 + 0.5f * planetLevel->LocalScale().x;
    Object& powerUp = Copy(*powerUpTemplate, planetLevel->Position() + direction * r, kNoRotation, Owner());
    planetLevel->Get<PlanetScript>().AlignToPlanet(powerUp);
    ++amountPowerSpawned;
    ScheduleNext();
}

void PowerUpBehavior::OnPhysicsStep() {
    Owner().TurnAbout(Owner().Up(), kPowerUpTurn * Time::PhysicsStep());
}

void PowerUpBehavior::OnTriggerEnter(Collider& other) {
    // m_Taken keeps a second entry, before the object is gone, from boosting and cutting the clock
    // twice.
    if (!other.HasTag("Player") || m_Taken) return;
    if (PlayerCarBehavior::Instance) PlayerCarBehavior::Instance->SetBoost();
    if (DriftSteerControl_Osvin::Instance) DriftSteerControl_Osvin::Instance->SetBoost();
    GameManager_Osvin::Instance->RemoveTime(timeRemove);
    Die();
}

void PowerUpBehavior::Die() {
    m_Taken = true;
    if (dieParticle) Copy(*dieParticle, Owner().Position(), kNoRotation);
    Destroy(Owner());
}

void CameraFreeze::OnLateFrame() {
    // The car's own up, not the world's: round the side of the planet the world's up would roll the picture.
    if (player) Owner().LookAt(player->Position(), player->Up());
}

}
