#include "games/arena/snakes/enemy_snake.h"
#include "games/arena/snakes/orbs.h"
#include "games/arena/snakes/player_snake.h"
#include "games/arena/snakes/snake_match.h"
#include "playtest/auto_player.h"

namespace recess::snakes {
namespace {

/// How far the thumb leans from where the drag began.
constexpr float kThumbReach = 160;
/// Bot parts nearer than this, and roughly ahead, are to be steered round.
constexpr float kDanger = 9;
/// With it an orb straight behind is worth half as much as one straight ahead, as the snake must turn round.
constexpr float kTurnRound = 2;

/// Holds a thumb down and leans it toward the orb that is best worth having, away from bots ahead. To lose, it
/// leans toward the nearest bot instead.
class SnakePlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<PlayerSnake> snake = FindInScene<PlayerSnake>();
        const Vector2 press = Hand::ScreenCentre();
        m_Hand.Down(press);
        co_await WaitFrames(1);
        const Vector2 start = press + Vector2(0, 20);
        m_Hand.MoveTo(start);
        while (snake && !snake->isDead) {
            co_await WaitFrames(2);
            if (!snake || snake->isDead || !snake->SnakeHead) break;
            const Vector3 way = WantsToLose() ? TowardBot(*snake) : TowardFood(*snake);
            const Vector3 local = snake->Owner().DirectionToLocal(way);
            const Vector2 lean = Unit(Vector2(local.x, local.z));
            if (lean != Vector2(0)) m_Hand.MoveTo(start + lean * kThumbReach);
        }
    }

    Outcome Judge() const override {
        const Outcome shown = AutoPlayer::Judge();
        const Ref<PlayerSnake> snake = PlayerSnake::Instance;
        if (shown != Outcome::Won || !snake || !snake->Pilot()) return shown;
        // The end of a match is a win only for the best.
        return snake->Pilot()->CurrentRank() == 1 ? Outcome::Won : Outcome::Lost;
    }

    static Vector3 Flat(Vector3 v, Vector3 up) { return ProjectOnPlane(v, up); }

    Vector3 TowardFood(const PlayerSnake& snake) const {
        const Object& head = *snake.SnakeHead;
        const Vector3 here = head.Position(), up = Unit(here), ahead = head.Forward();
        Vector3 best = ahead;
        float bestWorth = 0;
        for (const auto& orb : FindAllInScene<OrbBehavior>()) {
            const Vector3 to = orb->Owner().Position() - here;
            const float distance = Length(to);
            const float facing = Dot(Unit(Flat(to, up)), ahead);
            const float worth = static_cast<float>(orb->orbValue) * (1 + kTurnRound + facing) / (1 + distance);
            if (worth > bestWorth) {
                bestWorth = worth;
                best = Flat(to, up);
            }
        }
        Vector3 away{0};
        for (const auto& bot : FindAllInScene<EnemySnake>()) {
            if (bot->isDead) continue;
            AddThreat(away, here, ahead, bot->SnakeHead->Position());
            for (const auto& part : bot->allBodyPart) {
                if (part) AddThreat(away, here, ahead, part->Owner().Position());
            }
        }
        if (away == Vector3(0)) return best;
        return Flat(away, up) + 0.3f * Unit(best);
    }

    static void AddThreat(Vector3& away, Vector3 here, Vector3 ahead, Vector3 part) {
        const Vector3 from = here - part;
        const float distance = Length(from);
        if (distance > kDanger || Dot(-from, ahead) < -2) return;
        away += Unit(from) * (kDanger - distance);
    }

    Vector3 TowardBot(const PlayerSnake& snake) const {
        const Vector3 here = snake.SnakeHead->Position();
        Vector3 best = snake.SnakeHead->Forward();
        float nearest = kInfinity;
        for (const auto& bot : FindAllInScene<EnemySnake>()) {
            if (bot->isDead) continue;
            for (const auto& part : bot->allBodyPart) {
                if (!part) continue;
                const Vector3 to = part->Owner().Position() - here;
                if (Length(to) < nearest) {
                    nearest = Length(to);
                    best = to;
                }
            }
        }
        return Flat(best, Unit(here));
    }
};

const PlayerFor<SnakePlayer> kPlayer{"snake-arena"};

}
}
