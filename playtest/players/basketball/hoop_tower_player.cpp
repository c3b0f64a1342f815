#include "engine/input/screen.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "games/basketball/hoop_tower/ball.h"
#include "games/basketball/hoop_tower/bonus_level.h"
#include "games/basketball/hoop_tower/game_manager.h"
#include "games/basketball/hoop_tower/level_builder.h"
#include "games/basketball/hoop_tower/panels.h"
#include "games/basketball/hoop_tower/popups/popup_manager.h"
#include "games/basketball/hoop_tower/throw_input.h"
#include "playtest/auto_player.h"

namespace recess::hoop_tower {
namespace {

constexpr float kFlickSeconds = 0.25f;
constexpr int kStillFrames = 50;
constexpr float kThrowPatience = 1;
/// The idle bob takes the ball this far from its place.
constexpr float kRestReach = 0.35f;
constexpr float kLeastRise = 150;
constexpr float kMostRise = 720;
constexpr float kWidestSide = 320;
constexpr float kSearchStep = 8;
/// Far enough to one side that no hoop is near.
constexpr Vector2 kWildFlick{420, 260};

struct Flick {
    Vector2 Travel{0, kLeastRise};
    float Miss = kInfinity;
};

/// Works out, from the same arithmetic as the game's, the flick whose ball drops through the middle of the rim.
/// To lose, it first scores once, since a miss before the first dunk only brings the ball back.
class HoopTowerPlayer : public AutoPlayer {
    Sequence Play() override {
        // What a level unlocks is announced before it starts, and sends the player back to the title, as does the
        // request for a rating.
        while (!FindButton("play")) {
            if (FindButton("close")) {
                co_await m_Hand.Press("close");
            } else if (FindButton("later")) {
                co_await m_Hand.Press("later");
            } else {
                break;
            }
        }
        co_await LeaveTitle();
        if (const auto bonus = FindInScene<UIPanel_Popup_BonusLevel_Brenx>();
            bonus && bonus->entryMenbers->IsActive()) {
            co_await m_Hand.Press("play-bonus");
        }
        const Ref<GameManager_Brenx> game = GameManager_Brenx::Instance;
        while (true) {
            co_await Until([&] { return game->GetBall() && ControlManager_Brenx_Follow::Instance->canShoot; });
            m_StillFrames = 0;
            co_await Until([&] { return TowerIsStill() && BallIsAtRest(*game); });
            if (!game->GetBall()) continue;
            // An offer over the start of a level is turned down: a full-screen one holds the ball until then.
            if (OfferIsUp() && FindButton("close")) {
                co_await m_Hand.Press("close");
                continue;
            }
            const Vector2 from = BallOnScreen(*game);
            const bool miss = WantsToLose() && LevelManagerCylindre_Brenx::Current().countHoop > 0;
            const Vector2 travel = miss ? kWildFlick : BestFlick(*game, from).Travel;
            co_await m_Hand.Drag(from, from + travel, kFlickSeconds);
            // A flick that a video or a panel took does not throw, and is simply made again.
            const double thrownBy = Time::PreciseNow() + kThrowPatience;
            co_await Until([&] { return !game->GetBall() || Time::HasReached(thrownBy); });
        }
    }

    /// The bonus level's end counts as a win, and so does the ball that a won level gives in place of its panel.
    Outcome Judge() const override {
        const auto bonus = FindInScene<UIPanel_Popup_BonusLevel_Brenx>();
        if (bonus && bonus->endMenbers && bonus->endMenbers->IsActive()) return Outcome::Won;
        if (std::ranges::count(ShownPanels(), "POPUP_UNLOCK") > 0) return Outcome::Won;
        return AutoPlayer::Judge();
    }

    static bool OfferIsUp() {
        const auto popups = UIPopupManager::Instance;
        return popups && std::ranges::any_of(popups->AvailablePopups,
                                             [](const auto& popup) { return popup && popup->Owner().IsActive(); });
    }

    /// The lowest hoop of the tower, or the bonus level's.
    static Vector3 Target() {
        const LevelManagerCylindre_Brenx& levels = LevelManagerCylindre_Brenx::Current();
        if (!levels.isBonusLevel) return levels.GetPositionHoop();
        const auto hoop = FindInScene<BehaviourHoopBonus_Brenx>();
        return hoop ? hoop->Owner().Position() : Vector3(0);
    }

    /// The hoop has stood where it is for a while: the tower waits a moment after a dunk before it slides.
    bool TowerIsStill() {
        const Vector3 hoop = Target();
        m_StillFrames = Distance(hoop, m_LastHoop) < 1e-4f ? m_StillFrames + 1 : 0;
        m_LastHoop = hoop;
        return m_StillFrames > kStillFrames;
    }

    static bool BallIsAtRest(const GameManager_Brenx& game) {
        const Ref<Object> ball = game.GetBall();
        return ball && Distance(ball->LocalPosition(), ball->Get<BehaviourBall_Brenx>().posZeroLocal) < kRestReach;
    }

    static Vector2 BallOnScreen(const GameManager_Brenx& game) {
        return Vector2(Camera::Main()->WorldToScreen(game.GetBall()->Position()));
    }

    static Flick BestFlick(const GameManager_Brenx& game, Vector2 from) {
        Flick best;
        for (float rise = kLeastRise; rise <= kMostRise; rise += kSearchStep) {
            for (float side = -kWidestSide; side <= kWidestSide; side += kSearchStep) {
                const float miss = Miss(game, from, {side, rise});
                if (miss < best.Miss) best = {{side, rise}, miss};
            }
        }
        return best;
    }

    /// How far from the middle of the rim the ball crosses the rim's height on its way down.
    static float Miss(const GameManager_Brenx& game, Vector2 from, Vector2 travel) {
        const ControlManager_Brenx_Follow& input = *ControlManager_Brenx_Follow::Instance;
        const Camera& camera = *Camera::Main();
        const int steps = std::max(1, static_cast<int>(std::round(kFlickSeconds * 60)));
        const Vector2 step = travel / static_cast<float>(steps);
        // The flick is measured from the first step, and the ball is let go where the last step left it.
        const Vector2 flick = travel - step;
        const Vector3 onScreen = camera.ScreenToWorld({from + travel - step, input.distanceZ});
        const Vector3 release{onScreen.x, onScreen.y, camera.Owner().Position().z + input.distanceZ};

        const Vector3 hoop = Target();
        const Vector3 toHoop = hoop - release;
        Vector3 aim{flick.x, 0, flick.y};
        if (!LevelManagerCylindre_Brenx::Current().isBonusLevel) {
            aim = {flick.x * toHoop.z / flick.y, 0, toHoop.z};
            aim += (toHoop - aim) * input.AngleCorrection;
        }
        const Vector3 forward = Unit(Vector3(aim.x, 0, aim.z));
        const Vector3 direction = Unit(kUp * game.hauteurShoot + forward * game.directionZShoot);
        // The strength is that of the last step before the release.
        const float ratio = Clamp01(Length(flick - step) / Length(input.MaxPixelAmplitude));
        const float mass = game.ball->Get<Body>().Mass;
        const Vector3 velocity = direction * (game.forceShootBase + game.forceWithRatio * ratio) / mass;

        const float gravity = -Physics::Gravity().y;
        const float drop = release.y - hoop.y;
        const float reach = velocity.y * velocity.y + 2 * gravity * drop;
        if (reach < 0) return kInfinity;
        const float t = (velocity.y + std::sqrt(reach)) / gravity;
        const Vector3 landing = release + velocity * t;
        return Length(Vector2(landing.x - hoop.x, landing.z - hoop.z));
    }

    Vector3 m_LastHoop{kInfinity};
    int m_StillFrames = 0;
};

const PlayerFor<HoopTowerPlayer> kPlayer{"hoop-tower", "hoop-tower-endless", "hoop-target"};

}
}
