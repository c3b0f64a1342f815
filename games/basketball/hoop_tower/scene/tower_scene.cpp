/*
 * Builds the whole scene for one of three courses, which differ in the endless flag, the target,
 * the title and the instructions. The public builders pass their Course to BuildCourse, which
 * makes the services, camera and interface first, then the managers and levels, then the screens,
 * and last the balls, ground and sounds. Later steps take references that earlier ones return, so
 * the order is part of the design.
 */
#include "games/basketball/hoop_tower/scene/tower_scene.h"

#include "engine/text/text_3d.h"
#include "framework/debug/debug_tools.h"
#include "framework/feedback/feedback_manager.h"
#include "games/basketball/hoop_tower/ball.h"
#include "games/basketball/hoop_tower/guidance/tutorials.h"
#include "games/basketball/hoop_tower/hud_manager.h"
#include "games/basketball/hoop_tower/panels.h"
#include "games/basketball/hoop_tower/scene/challenge_screens.h"
#include "games/basketball/hoop_tower/scene/guidance_screens.h"
#include "games/basketball/hoop_tower/scene/popup_screens.h"
#include "games/basketball/hoop_tower/scene/progression.h"
#include "games/basketball/hoop_tower/scene/tower_screens.h"
#include "games/basketball/hoop_tower/scene/tower_stage.h"
#include "games/basketball/hoop_tower/scene/wheel_screen.h"
#include "games/basketball/hoop_tower/target.h"
#include "games/basketball/stars_manager.h"
#include "kit/effects/effects.h"
#include "kit/sounds/sound_setup.h"
#include "kit/widgets/widgets.h"
#include "services/cash/upgrade_manager.h"
#include "services/screens/cash_counter.h"
#include "services/setup.h"

namespace recess::hoop_tower {
namespace {

using kit::PlaySound;
using kit::Sound;

// Tower is the case left over: the choices in BuildCourse test for Endless and Target and
// otherwise fall back to the plain tower.
enum class Course { Tower, Endless, Target };

void AddFeedback(const UIController& ui) {
    auto& feedback = NewObject("Feedback").Add<FeedbackManager>();
    feedback.flashImage = ui.FlashImage;
    auto& text = NewTemplate("Points").Add<Text3D>("", 0.9f);
    text.FacesCamera = text.AlwaysOnTop = true;
    feedback.RichFeedback = text;
    feedback.ExplosionParticles = kit::StarBurst(feedback.Owner().AddChild("Burst"));
}

/// Swishes, clangs and cheers, for what the rules report.
void AddTowerSounds(GameManager_Brenx& game, SoundManager& sounds) {
    game.Scored.Add(sounds, [](bool perfect) { PlaySound(perfect ? Sound::Perfect : Sound::Swish); });
    game.Thrown.Add(sounds, [] { PlaySound(Sound::Whoosh); });
    game.Ended.Add(sounds, [](bool won) { PlaySound(won ? Sound::Win : Sound::Lose); });
    // The ball's events are static members of its class, so one subscription covers whichever ball
    // raises them.
    BehaviourBall_Brenx::RimStruck.Add(sounds, [] { PlaySound(Sound::Rim); });
    BehaviourBall_Brenx::BoardStruck.Add(sounds, [] { PlaySound(Sound::Hit); });
    BehaviourBall_Brenx::Landed.Add(sounds, [] { PlaySound(Sound::Bounce); });
    BehaviourBall_Brenx::StarTaken.Add(sounds, [] { PlaySound(Sound::Coin); });
}

void AddCash() {
    NewObject("Cash").Add<UpgradeManager>();
    NewObject("Stars").Add<basketball::StarsManager>();
}

void BuildCourse(Course course) {
    AddServices();
    Camera& camera = AddTowerCamera();
    UIController& ui = kit::Interface();
    ui.Owner().Add<HUDManager_Brenx>();

    auto& game = NewObject("GameManager").Add<GameManager_Brenx>();
    game.Endless = course == Course::Endless;
    game.AddsActivate = true;
    // Added ahead of the screens, so that the surface lies behind their panels and a button gets
    // its touch before a throw does.
    AddThrowSurface(ui);
    auto& levels = NewObject("Levels").Add<LevelManagerCylindre_Brenx>();
    DressLevels(levels);
    AddBonusLevel(levels);
    // Has to follow DressLevels: both write the hoop and backboard materials of the level manager,
    // and those of the target must be the ones that stay.
    if (course == Course::Target) AddTarget(levels, false);
    // Comes before the screens and the shop: the free-stars button asks UpgradeManager for the
    // amount in its caption while it is being built.
    AddCash();
    const char* name = course == Course::Target    ? "HOOP\nTARGET"
                       : course == Course::Endless ? "ENDLESS\nTOWER"
                                                   : "HOOP\nTOWER";
    const char* howTo = course == Course::Endless  ? kEndlessHowToPlay
                        : course == Course::Target ? kTargetHowToPlay
                                                   : kTowerHowToPlay;
    const Screens screens = AddScreens(ui, name, howTo);
    // The cast is unchecked. It holds because AddTitle creates the TITLE_SCREEN panel as a
    // HUD_Menu_Brenx, so the two must change together.
    auto& title = static_cast<HUD_Menu_Brenx&>(screens.Title);
    Object& shop = AddProgression({ui, title});
    Object& daily = AddChallenges(ui, title);
    Object& wheel = AddPrizeWheel(ui, title);
    AddPopups(ui);
    // The name must match the button that AddSuccess puts on the success panel, since the result
    // of the search is dereferenced at once.
    AddGuidance(ui, title, {shop, wheel, daily, *screens.Success.Owner().FindChild("bonus-level")});

    AddFeedback(ui);
    AddBalls(game, camera);
    AddGround(levels);
    AddTribunes(game);
    AddTowerSounds(game, kit::AddSounds(kit::Music::Playful));
    CashCounter(kit::SafeArea(ui), kit::Icon::Star, kit::AtTopRight(180, 100), 260);
    AddCaptureMode();
    Object& config = NewObject("ABConfig");
    config.Add<ABConfigManager>().DefaultConfiguration = config.Add<ABConfig_Brenx>();
    AddDeveloperOverlay();
}

}

void BuildHoopTower() {
    BuildCourse(Course::Tower);
}
void BuildHoopTowerEndless() {
    BuildCourse(Course::Endless);
}
void BuildHoopTarget() {
    BuildCourse(Course::Target);
}

}
