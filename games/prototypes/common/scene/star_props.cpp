/*
 * Builds the stars, ball dressing and sea scenery for the slingshot scenes. Looks hang as child
 * models below the objects that carry the behaviour, so they can sway and bob without moving a
 * star's own position. Feedback is tied together by events: a collected star raises its position,
 * which Celebrate turns into a burst, a text and a sound, while the end of the game triggers the
 * splash.
 */
#include "games/prototypes/common/scene/star_props.h"

#include "engine/render/line_renderer.h"
#include "engine/text/text_3d.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/motion/tween_components.h"
#include "framework/settings/vibration_manager.h"
#include "framework/ui/displayers.h"
#include "games/prototypes/common/star_token.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/pickups.h"
#include "kit/sounds/sound_setup.h"
#include "kit/widgets/widgets.h"

namespace recess::prototypes {
namespace {

using namespace kit;

Shape Islet() {
    return {Hill(1.6f, 0.5f, kSand), PalmTree().Scaled(0.7f).At(0.1f, 0.3f, 0), Rock(kSilver, 2).At(1.2f, 0, -0.6f)};
}

Shape WaveCrests() {
    constexpr int kCount = 170;
    // A small pale disc squeezed to a sliver, 0.55 wide against 0.09 deep, reads as a crest from
    // above.
    const Shape crest = Disc(1, kWater.Lighter(0.5f), 8).Scaled(0.55f, 1, 0.09f);
    Shape crests;
    // All crests go into one shape, so the whole sea needs a single model. The second argument of
    // Scatter keeps x and z from following the same pattern.
    for (int i = 0; i < kCount; ++i)
        crests.Add(crest.At(Lerp(-16, 16, Scatter(i, 1)), 0, Lerp(-18, 34, Scatter(i, 2))));
    return crests;
}

void Bob(Object& object, Vector3 displacement, float seconds) {
    auto& bob = object.Add<TweenPingPong>();
    bob.movementDirectionX = displacement.x;
    bob.movementDirectionY = displacement.y;
    bob.AnimationDuration = seconds;
    bob.Ease = Ease::InOutSine;
    // The movement is local, so the object keeps bobbing around its place when its parent moves.
    bob.MoveLocal = bob.StartFromCenter = true;
}

void Celebrate(Vector3 position) {
    FeedbackManager& feedback = *FeedbackManager::Instance;
    feedback.PlayExplosion(position);
    // The text shows what one star is worth: 100 points over 5 stars gives "+20".
    feedback.Show3DFeedBack("+" + std::to_string(StarToken::kPoints), position, kUp * 1.5f, 0.5f, kYellow, 1);
    PlaySound(Sound::Coin);
    VibrationManager::VibrateLight();
}

}

Object& AddStar(Vector3 position) {
    Object& star = NewObject("Star").SetPosition(position);
    star.Add<StarToken>();
    // The tweens go on this child, not on the star, so a collider added to the star stays still
    // and its reported position is steady.
    Object& look = Model(star, "Look", Shared(StarPickup)).SetLocalScale(1.25f);
    auto& sway = look.SetLocalEuler({0, -35, 0}).Add<TweenRotation>();
    sway.Rotation = {0, 70, 0};
    sway.Duration = 1.1f;
    Bob(look, kUp * 0.2f, 0.8f);
    return star;
}

void AddStarFeedback(UIPanel& gameplay) {
    Counter(gameplay, Icon::Star, "0", AtTopRight(135, 90), 210).Owner().Add<ScoreDisplayer>().ScaleUpFactor = 1.35f;

    auto& feedback = NewObject("Feedback").Add<FeedbackManager>();
    auto& text = NewTemplate("Points").Add<Text3D>("", 1.f);
    text.FacesCamera = text.AlwaysOnTop = true;
    // The text is a template that the manager uses for its pop-ups, so its settings here apply to
    // the points shown by Celebrate.
    feedback.RichFeedback = text;
    feedback.ExplosionParticles = StarBurst(feedback.Owner().AddChild("Burst"));
    StarToken::OnCollected.Add(feedback, Celebrate);
}

void DressBall(SlingshotBall& ball, float radius) {
    // The scale is the diameter: a radius of 0.45 gives 0.9. Later code reaches the model through
    // the ball's Sphere.
    ball.Sphere =
        Model(ball.Owner(), "Sphere", Shared(BeachBall)).SetLocalScale(2 * radius).SetLocalEuler({-50, 0, 20});
    ball.SphereFragments = Debris(ball.Owner().AddChild("Fragments"), kCoral);
    auto& trail = ball.Owner().Add<TrailRenderer>();
    trail.StartWidth = 1.4f * radius;
    // The trail fades from mostly opaque white to nothing at its tail.
    trail.Colors = {kWhite.WithAlpha(0.7f), kWhite.WithAlpha(0)};
    ball.Trail = trail;
}

void AddSplash(SlingshotBall& ball, float waterLevel) {
    ParticleSystem& splash = Splash(NewObject("Splash").SetLocalScale(1.6f), kWhite);
    GameManager::OnGameEnded.Add(splash, [splash = Ref(splash), ball = Ref(ball), waterLevel] {
        // The event is raised for wins too, and those must not splash.
        if (GameManager::Instance->CurrentGameState != GameState::GAME_OVER) return;
        const Vector3 at = ball->Owner().Position();
        // The splash takes x and z from the ball but stays on the surface, however deep the ball
        // has sunk by then.
        splash->Owner().SetPosition({at.x, waterLevel, at.z});
        splash->Play();
        PlaySound(Sound::Splash);
        ball->Explode();
    });
}

Object& AddIslet(Vector3 position, float scale) {
    // The turn depends on z, so islets that share one mesh show different sides.
    return Model({}, "Islet", Shared(Islet), position).SetLocalScale(scale).SetLocalEuler({0, 40 * position.z, 0});
}

void AddSea(float level) {
    Object& sea = Unlit({}, "Sea", Shared(Disc, 300, kWater, 24), kUp * level);
    // The crests ride just above the water so the two surfaces don't flicker through each other.
    // As a child of the sea, they follow its level.
    Bob(Unlit(sea, "Crests", Shared(WaveCrests), kUp * 0.03f), kRight * 1.2f, 2.5f);
}

}
