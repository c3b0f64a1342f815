#include "games/prototypes/common/star_token.h"

#include "engine/physics/physics_2d.h"
#include "framework/flow/game_manager.h"
#include "framework/launch/slingshot_ball.h"

namespace recess::prototypes {

void StarToken::OnTriggerEnter(Collider& other) {
    Touch(other.Owner());
}

void StarToken::OnTriggerEnter2D(Collider2D& other) {
    Touch(other.Owner());
}

void StarToken::Touch(const Object& other) {
    GameManager& game = *GameManager::Instance;
    const auto ball = other.Find<SlingshotBall>();
    if (!ball || !game.InGame()) return;

    Owner().SetActive(false);
    OnCollected.Raise(Owner().Position());
    game.AddScore(kPoints);
    if (game.CurrentScore() < kFullScore) return;
    // A ball that rolls off after the last star must not turn the win into a loss.
    ball->IsAlive = false;
    game.LevelSuccess();
}

}
