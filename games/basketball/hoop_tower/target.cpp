/*
 * Runs a hoop that moves between goals, and the crowd that jumps for them. A ball entering the
 * trigger is counted once, caught and scored; then a star may appear, and a hoop that doesn't
 * sweep glides to a new place. A sweeping hoop keeps itself going, as each finished leg starts the
 * next. Both kinds move around posStart, which the first frame records.
 */
#include "games/basketball/hoop_tower/target.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "games/basketball/hoop_tower/ball.h"
#include "games/basketball/hoop_tower/game_manager.h"
#include "games/basketball/hoop_tower/star.h"

namespace recess::hoop_tower {
namespace {

constexpr float kJumpSeconds = 1;

}

void BehaviourTarget_Brenx::OnFirstFrame() {
    posStart = Owner().Position();
    if (move) SweepTo(distanceTravelX, timeForHalfWay);
    nextScoreToSpawnStar = DrawStarInterval();
    if (etoile) etoile->Owner().SetActive(false);
}

int BehaviourTarget_Brenx::DrawStarInterval() const {
    // The casts cut off fractions, so limits of 3.9 and 6.2 are passed on as 3 and 6.
    return Random().Int(static_cast<int>(intervalBetweenStarSpawn.x), static_cast<int>(intervalBetweenStarSpawn.y));
}

void BehaviourTarget_Brenx::SweepTo(float x, float seconds) {
    TweenValue(Owner(), Owner().Position().x, x, seconds).OnUpdate(this, &BehaviourTarget_Brenx::UpdatePosX);
}

void BehaviourTarget_Brenx::UpdatePosX(float t) {
    // The height swings by up to one unit either side of the start, whatever x is doing.
    Owner().SetPosition({t, posStart.y + std::cos(Time::SinceLoad()), posStart.z});
    // The last step of a leg hands over the limit itself, and the sweep turns there.
    if (t == distanceTravelX) {
        // Later legs cross the whole width, so they get twice the time. From x 0 with a limit of 3
        // and 2 seconds, the first leg covers 3 units in 2 seconds and the next 6 in 4, the same
        // average pace.
        SweepTo(-distanceTravelX, 2 * timeForHalfWay);
    } else if (t == -distanceTravelX) {
        SweepTo(distanceTravelX, 2 * timeForHalfWay);
    }
}

void BehaviourTarget_Brenx::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("BasketBall")) return;
    const Ref<BehaviourBall_Brenx> ball = BehaviourBall_Brenx::InFlight(other);
    // wasGoal keeps one throw from scoring again if the ball re-enters the trigger.
    if (!ball || ball->wasGoal) return;
    ++countGoal;
    if (particulEffect) particulEffect->Play();
    ball->wasGoal = true;
    Catch(*ball);
    GameManager_Brenx& game = *GameManager_Brenx::Instance;
    game.lastScoredBasket = Owner();
    game.SetScore(false, false);
    // Read after SetScore, so that it sees the score with this goal in it.
    if (game.GetScore() == 1) game.StartGame(false);
    if (countGoal >= nextScoreToSpawnStar) {
        // Added to the old threshold, not to the count: draws of 3 and then 4 bring stars at goals
        // 3 and 7.
        nextScoreToSpawnStar += DrawStarInterval();
        ShowStar();
    }
    if (const auto sphere = other.Owner().Find<SphereCollider>()) RegisterBallToNet(*sphere);
    if (!move) SetNewPos();
}

void BehaviourTarget_Brenx::ShowStar() {
    // A star appears in front of the hoop, for the next throw to take.
    if (!etoile) return;
    // etoile is a hidden template; each star is a copy, so taking one leaves the template for the
    // next.
    BehaviourStar_Brenx& star = Copy(*etoile, etoile->Owner().Parent());
    star.Owner().SetActive(true);
    star.Spawn(true);
}

void BehaviourTarget_Brenx::SetNewPos() {
    Generator& random = Random();
    const float x = random.Float(-distanceTravelX, distanceTravelX);
    const float y = random.Float(-distanceTravelY, distanceTravelY);
    // The offset is from posStart, not from the present place, so repeated jumps never wander
    // beyond the travel distances.
    TweenPosition(Owner(), posStart + Vector3(x, y, 0), kJumpSeconds).Ease(Ease::InOutSine);
}

void BehaviourTarget_Brenx::ResetPos() {
    Owner().SetPosition(posStart);
    countGoal = 0;
}

void FinalTribune_Brenx::OnCreated() {
    Instance = this;
    spectatorInitPos.clear();
    // An empty entry still gets a slot, which keeps the heights at the same indices as the
    // spectators.
    for (const auto& spectator : spectators) spectatorInitPos.push_back(spectator ? spectator->Position().y : 0);
}

void FinalTribune_Brenx::MakeSpectatorsScoreJump() {
    Generator& looks = EffectsRandom();
    for (int i = 0; i < Count(spectators) && i < Count(spectatorInitPos); ++i) {
        if (!spectators[i]) continue;
        Object& spectator = *spectators[i];
        CancelTweens(spectator);
        const Vector3 at = spectator.Position();
        // Puts the spectator back on its recorded height after cancelling the jump, so goals in
        // quick succession don't lift it higher and higher.
        spectator.SetPosition({at.x, spectatorInitPos[i], at.z});
        const float height = looks.Float(spectatorScoreJumpAmplitude.x, spectatorScoreJumpAmplitude.y);
        TweenPosition(spectator, Axis::Y, spectatorInitPos[i] + height, spectatorScoreJumpTime)
            .Ease(Ease::OutSine)
            .PingPong(1)
            .Delay(looks.Float(0.2f, 0.5f));
    }
}

}
