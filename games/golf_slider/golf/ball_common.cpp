/*
 * Stops, turns and sinks a ball body that the caller passes in, and shows the praise and victory
 * texts. Nothing is stored here: the turns write their progress into the caller's two flags by
 * reference, at once and again when the turn ends. A missing particle system, model or text
 * template just drops that effect.
 */
#include "games/golf_slider/golf/ball_common.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"
#include "framework/feedback/feedback_manager.h"
#include "kit/palette.h"

namespace recess::golf {

Layer FloorLayer() {
    return Layer::Named("Floor");
}

Layer EnemyLayer() {
    return Layer::Named("Enemy");
}

void SetEmission(const Ref<ParticleSystem>& particles, bool on) {
    if (particles) particles->EmissionEnabled = on;
}

Sequence TurnBallAround(Body& body, bool& flagIsBehind, bool& switchView) {
    switchView = true;
    body.SetVelocity(Vector3(0));
    Log::Info("Rotation !");
    Object& ball = body.Owner();
    ball.TurnAbout(ball.Up(), 180);
    co_await NextFrame();
    flagIsBehind = false;
    switchView = false;
}

void TurnBallSlowly(Component& host, Body& body, bool& flagIsBehind, bool& switchView) {
    switchView = true;
    body.SetKinematic(true);
    body.FrozenPosition = kAllAxes;
    body.SetVelocity(Vector3(0));
    Log::Info("Rotation !");
    Object& ball = body.Owner();
    CancelTweens(ball);
    // The callback keeps references to the body and both flags, so they must still exist when the
    // tween ends a second later. It clears the flags, then freezes rotation and frees position
    // before physics takes the body back.
    TweenEuler(ball, ball.Up() * 180.f, 1).OnComplete(host, [&body, &flagIsBehind, &switchView] {
        flagIsBehind = false;
        switchView = false;
        body.FrozenRotation = kAllAxes;
        body.FrozenPosition = {};
        body.SetKinematic(false);
    });
}

void TurnBallTo(Body& body, Vector3 point) {
    Object& ball = body.Owner();
    body.FrozenRotation = {};
    // Using the ball's own height keeps the look level: from y = 1, a point at (10, 5, 0) is aimed
    // at as (10, 1, 0).
    ball.LookAt({point.x, ball.Position().y, point.z});
    body.FrozenRotation = kAllAxes;
}

void SinkBall(Body& body, const Ref<Object>& model) {
    body.SetKinematic(true);
    body.UseGravity = false;
    body.SetVelocity(Vector3(0));
    body.FrozenPosition = kAllAxes;
    if (!model) return;
    TweenLocalPosition(model, Axis::Y, -2, 1);
    TweenScale(model, Vector3(0), 1);
}

void SettleInHole(Body& body, const Ref<Object>& model, float ballMass) {
    body.SetKinematic(true);
    if (model) {
        TweenLocalPosition(model, Axis::Y, -2, 1);
        TweenScale(model, Vector3(0), 1);
    }
    body.SetVelocity(Lerp(body.Velocity(), Vector3(0), ballMass * 10 * Time::Delta()));
}

namespace {

// A non-null result also proves that the manager exists, which lets both callers use Instance
// without a check of their own.
const Object* TextTemplate() {
    const auto& feedback = FeedbackManager::Instance;
    return feedback && feedback->RichFeedback ? &feedback->RichFeedback->Owner() : nullptr;
}

}

void ShowPraise(const std::string& text, float scale, const Ref<Object>& parent) {
    if (const Object* anchor = TextTemplate()) {
        FeedbackManager::Instance->Show3DFeedBackScaling(text, anchor->Position(), Vector3(0), 0.5f, kWhite, scale,
                                                         parent);
    }
}

void ShowVictory(float lift, const Ref<Object>& parent) {
    if (const Object* anchor = TextTemplate()) {
        FeedbackManager::Instance->Show3DFeedBack("VICTORY !", anchor->Position() + kUp * lift, Vector3(0), 2,
                                                  kit::kRed, 1.5f, parent);
    }
}

}
