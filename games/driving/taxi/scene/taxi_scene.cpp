/*
 * Assembles the taxi scene: sound, camera and fog first, then the managers, then everything that
 * is registered with them. The builders take the camera and the manager references as arguments,
 * which fixes this order.
 */
#include "games/driving/taxi/scene/taxi_scene.h"

#include "engine/render/environment.h"
#include "games/driving/taxi/scene/taxi_stage.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"

namespace recess::driving {
namespace {

TaxiRules AddRules() {
    Object& managers = NewObject("Managers");
    auto& levels = managers.Add<Dalvo_LevelManager>();
    auto& feedback = managers.Add<Dalvo_FeedbackManager>();
    auto& lanes = managers.Add<Dalvo_LaneManager>();
    auto& game = managers.Add<Dalvo_GameManager>();
    // The order follows the members of TaxiRules, not the order of creation above.
    return {game, lanes, levels, feedback};
}

}

void BuildTaxiScene() {
    kit::AddSounds(kit::Music::Driving);
    // AddTaxi later moves the camera onto its rig, so the pose given here does not last.
    Camera& camera = kit::Stage(kit::Mood::Day, {0, 20, -30}, {0, 0, 0}, 50);
    // The far plane lies beyond the end of the fog at 240, so objects have faded out before they
    // are clipped.
    camera.FarPlane = 260;
    Environment::Current().FogStart = 120;
    Environment::Current().FogEnd = 240;
    Environment::Current().ShadowDistance = 90;
    const TaxiRules rules = AddRules();
    AddTaxi(camera);
    AddTraffic(rules.Lanes);
    AddPickups(rules.Lanes);
    AddRoad(rules, camera);
    AddTaxiScreens(rules, camera);
}

}
