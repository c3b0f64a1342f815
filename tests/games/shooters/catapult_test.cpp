/*
 * Plays the catapult game with simulated presses and checks aiming, throwing, the guards' march
 * and their falls. A throw does two things: it sends a stone whose strength is worked out from its
 * velocity, and it gives the guards a step towards the wall. Tests that need only the step throw
 * at strength 0. Guards and stones are held by Ref, which reads as empty once the object is gone,
 * so the tests can also see things being cleared away.
 */
#include <cmath>

#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "framework/input/control_zone.h"
#include "games/shooters/catapult/catapult.h"
#include "games/shooters/catapult/siege.h"
#include "tests/support/play_test.h"

namespace recess::catapult {
namespace {

using testing::Contains;

class Catapult : public PlayTest {
protected:
    void SetUp() override {
        Launch("catapult");
        Frames(2);
    }

    static Yulma_Player& Player() { return *Yulma_Player::Instance; }
    static Yulma_EnemyManager& Enemies() { return *Yulma_EnemyManager::Instance; }
    static Siege& Rules() { return *FindInScene<Siege>(); }
    static std::vector<Ref<Yulma_Projectile>> Stones() { return FindAllInScene<Yulma_Projectile>(); }
    // Skips entries whose guard is destroyed as well as those that have fallen, so an empty result
    // means that nobody is left standing.
    static std::vector<Ref<Yulma_Enemy>> Standing() {
        std::vector<Ref<Yulma_Enemy>> standing;
        for (const auto& enemy : Enemies().EnemiesInPlay) {
            if (enemy && enemy->IsAlive) standing.push_back(enemy);
        }
        return standing;
    }

    /// Presses, starts a drag and slides by `offset` from where it began, still holding.
    void Pull(Vector2 offset) {
        // The first 12 pixels only turn the press into a drag. The slide then starts at that
        // point, so the whole offset counts towards the pull.
        const Vector2 from{540, 1100}, begin = from + Unit(offset) * 12.f;
        m_Hand.Down(from);
        Frames(1);
        m_Hand.MoveTo(begin);
        Frames(1);
        Perform(m_Hand.Slide(begin + offset, 0.2f));
    }

    /// The strength that the stone left with, from its speed along the ground.
    static float StrengthOf(const Yulma_Projectile& stone) {
        const Vector3 velocity = stone.r->Velocity();
        const float slope = Player().FiringHeight;
        // Uses the speed along the ground because gravity does not change it in the frames since
        // the throw. The slope turns it into the full launch speed: with a slope of 0.75, a ground
        // speed of 8 gives 8 * 1.25 = 10. Times the mass that is the impulse, and divided by
        // FireForce it is the strength.
        return Length(Vector2(velocity.x, velocity.z)) * std::sqrt(1 + slope * slope) * stone.r->Mass /
               Player().FireForce;
    }

    /// A shot that drops at the catapult's feet, far from every guard, which still gives the guards their step.
    static void Dud() { Player().Fire(0); }
};

TEST_F(Catapult, PullingBackAimsForwardAndTheReleaseThrowsWithThePullsStrength) {
    Tap({540, 1100});
    Play(0.5f);
    EXPECT_TRUE(Stones().empty()) << "a tap throws nothing";

    // The pull is measured against the length of the amplitude vector, so half of that length must
    // give a ratio of 0.5.
    const float full = Length(FindInScene<ControlZone>()->MaxPixelAmplitude);
    // Down and to the left on the screen: back and to the left of the catapult.
    Pull(Vector2(-0.3f, -1) * (0.5f * full / Length(Vector2(-0.3f, -1))));
    const Vector3 forward = Player().Owner().Forward();
    // The aim is opposite to the pull: (-0.3, -1) turned round and brought to length 1 is about
    // (0.29, 0.96), within both limits.
    EXPECT_GT(forward.z, 0.9f);
    EXPECT_GT(forward.x, 0.2f);
    EXPECT_NEAR(Player().currentDragRatio, 0.5f, 0.02f);
    EXPECT_TRUE(Stones().empty()) << "nothing flies before the release";
    m_Hand.Up();
    Frames(3);
    ASSERT_EQ(Stones().size(), 1u);
    const Yulma_Projectile& stone = *Stones().front();
    EXPECT_NEAR(StrengthOf(stone), 0.5f, 0.02f);
    EXPECT_GT(stone.r->Velocity().z, 0);
    EXPECT_GT(stone.r->Velocity().x, 0);
}

TEST_F(Catapult, TheSpaceKeyThrowsAtFullStrength) {
    TapKey(Key::Space);
    Frames(3);
    ASSERT_EQ(Stones().size(), 1u);
    EXPECT_NEAR(StrengthOf(*Stones().front()), 1, 0.01f);
}

TEST_F(Catapult, HeldToChargeTheReleaseThrowsWithTheHoldsStrength) {
    Configure(R"({"catapult": {"control": "hold"}})");
    // SetUp has already launched the game with its default control, so it is launched again for
    // the new setting to count.
    Launch("catapult");
    Frames(2);
    EXPECT_THAT(VisibleTexts(), Contains(testing::HasSubstr("Hold to charge")));
    const auto& player = Player();
    // Half the minimum time must give the minimum ratio and 0.3 s over the maximum must give 1, so
    // both ends are clamped. Midway between the two times the strength is midway too.
    const float early = player.TimeForMinThrow / 2, late = player.TimeForMaxThrow + 0.3f;
    const float middle = (player.TimeForMinThrow + player.TimeForMaxThrow) / 2;
    for (const auto& [seconds, strength] :
         {std::pair{early, player.MinThrowRatio}, {middle, (player.MinThrowRatio + 1) / 2}, {late, 1.f}}) {
        for (const auto& stone : Stones()) Destroy(stone->Owner());
        // Gives the destroyed stones a frame to go, so that the count of 1 below is the new throw
        // alone.
        Frames(1);
        Hold({540, 1100}, seconds);
        Frames(3);
        ASSERT_EQ(Stones().size(), 1u) << "held " << seconds << " s";
        EXPECT_NEAR(StrengthOf(*Stones().front()), strength, 0.03f) << "held " << seconds << " s";
    }
    // A drag does not aim, and a press that wanders throws once, at its release.
    const Vector3 forward = Player().Owner().Forward();
    for (const auto& stone : Stones()) Destroy(stone->Owner());
    Pull({-200, -300});
    m_Hand.Up();
    Frames(3);
    EXPECT_EQ(Stones().size(), 1u);
    EXPECT_EQ(Player().Owner().Forward(), forward);
}

TEST_F(Catapult, HeldToChargeThePressAimsAtTheGroundUnderIt) {
    Configure(R"({"catapult": {"control": "hold"}})");
    Launch("catapult");
    Frames(2);
    // Taken before any press; the wanted directions are worked out from here along the ground.
    const Vector3 at = Player().Owner().Position();
    // The outermost guards on each side, and the ground at the catapult's feet.
    Ref<Yulma_Enemy> left = Standing().front(), right = left;
    // One guard from each side makes sure that the turn follows the sign of x, not just its size.
    for (const auto& guard : Standing()) {
        if (guard->Owner().Position().x < left->Owner().Position().x) left = guard;
        if (guard->Owner().Position().x > right->Owner().Position().x) right = guard;
    }
    for (const Ref<Yulma_Enemy>& guard : {left, right}) {
        for (const auto& stone : Stones()) Destroy(stone->Owner());
        const Vector3 target = guard->Owner().Position();
        const Vector3 screen = Camera::Main()->WorldToScreen(target);
        Hold({screen.x, screen.y}, 0.5f);
        Frames(3);
        // The height is dropped because the catapult turns only along the ground. A dot product
        // above 0.999 means within about 2.6 degrees.
        const Vector3 wanted = Unit(Vector3(target.x - at.x, 0, target.z - at.z));
        EXPECT_GT(Dot(Player().Owner().Forward(), wanted), 0.999f) << "aimed at the guard at x " << target.x;
        ASSERT_EQ(Stones().size(), 1u);
        // The product is positive only when the velocity and the guard's x have the same sign.
        EXPECT_GT(Stones().front()->r->Velocity().x * target.x, 0) << "the stone flies to the guard's side";
    }
    // A press below the catapult on the screen turns it to that side, never backwards.
    const Vector3 feet = Camera::Main()->WorldToScreen(at);
    Hold({feet.x + 300, feet.y - 150}, 0.2f);
    const Vector3 forward = Player().Owner().Forward();
    EXPECT_GT(forward.z, 0.5f);
    EXPECT_GT(forward.x, 0.05f);
}

TEST_F(Catapult, AutomaticFireThrowsEveryRateAndEachThrowGivesTheGuardsAStep) {
    Player().AutoFireOnDrag = true;
    const Ref<Yulma_Enemy> guard = Standing().front();
    const float start = guard->Owner().Position().z;
    Hold({540, 1100}, 1.6f);
    EXPECT_EQ(Stones().size(), 3u);
    // The guards wait before they step, so time is given for the steps of all three throws to
    // finish.
    Play(Enemies().TimeBeforeEnemyTurn + 1);
    // Guards walk towards lower z, so three steps are subtracted.
    EXPECT_NEAR(guard->Owner().Position().z, start - 3 * Enemies().DistancePerTurn, 1e-3f);
}

TEST_F(Catapult, GuardsStandExactlyUprightAsTheyStepUntilAThrowKnocksThem) {
    const auto guards = Standing();
    for (int turn = 0; turn < 3; ++turn) {
        Dud();
        Play(Enemies().TimeBeforeEnemyTurn + 0.7f);
    }
    EXPECT_EQ(Standing().size(), guards.size()) << "nobody fell from stepping";
    // Compared exactly, not nearly: a step that let the physics tilt a guard even slightly would
    // fail here.
    for (const auto& guard : guards) EXPECT_EQ(guard->Owner().Up(), kUp);
    EXPECT_THAT(VisibleTexts(), Contains("KNOCKED 0"));

    // A blast nearby tilts it, and the ground then knocks it down.
    const Ref<Yulma_Enemy> target = guards.front();
    target->r->AddExplosionForce(300, target->Owner().Position() + Vector3(1, 0.3f, 0), 3);
    ASSERT_TRUE(PlayUntil([&] { return !target->IsAlive; }, 2));
    EXPECT_THAT(VisibleTexts(), Contains("KNOCKED 1"));
}

TEST_F(Catapult, GuardsThatTouchBothFall) {
    // The lists are copied, so guards that fall during the test do not change what the indices
    // point at.
    const auto groups = Enemies().EnemyGroupsInGame;
    const Ref<Yulma_Enemy> one = groups[0]->EnemiesInGroup[0], other = groups[0]->EnemiesInGroup[1];
    // Only 0.3 apart, close enough for the two to overlap. The second group is left alone to show
    // that the fall does not spread to it.
    one->Owner().SetPosition(other->Owner().Position() + Vector3(0.3f, 0, 0));
    Frames(3);
    EXPECT_FALSE(one->IsAlive);
    EXPECT_FALSE(other->IsAlive);
    EXPECT_TRUE(groups[1]->IsAlive());
}

TEST_F(Catapult, AFallenGuardsKitFliesItsModelGoesAndItsGhostRisesAndShrinks) {
    Yulma_Enemy& guard = *Standing().front();
    const Ref<Object> helmet = guard.Accessories.front();
    // Remembered before the death, because the ghost's rise is measured from here.
    const float ghostStart = guard.GhostGO->Position().y;
    guard.Die();
    Play(0.3f);
    // The helmet has no parent any more, so hiding the model does not hide it and it can fly by
    // its own body.
    EXPECT_EQ(helmet->Parent(), Ref<Object>());
    EXPECT_GT(helmet->Get<Body>().Velocity().y, 1);
    EXPECT_TRUE(guard.ModelGO->IsActiveSelf());
    Play(0.3f);
    // The model stays for more than 0.3 s after the fall and is gone by 0.6 s, when the ghost is
    // already showing.
    EXPECT_FALSE(guard.ModelGO->IsActiveSelf());
    ASSERT_TRUE(guard.GhostGO->IsActive());
    Play(2);
    EXPECT_EQ(guard.GhostGO->LocalScale(), Vector3(0));
    EXPECT_GT(guard.GhostGO->Position().y, ghostStart + 4);
    Play(9);
    EXPECT_FALSE(guard.GhostGO) << "gone once it has risen";
    EXPECT_FALSE(helmet) << "what flew off is cleared away";
}

TEST_F(Catapult, AGroupThatReachesTheWallFormsUpAgainAtTheCastle) {
    const Ref<Yulma_EnemyGroup> nearest = Enemies().EnemyGroupsInGame.front();
    const Ref<Yulma_Enemy> guard = nearest->EnemiesInGroup.front();
    const Vector3 home = guard->Owner().Position();
    // Enough steps to reach the wall, and one more. With home at 10, the wall at 1 and steps of 2,
    // that is ceil(4.5) + 1 = 6.
    const int turns = static_cast<int>(std::ceil((home.z - Rules().WallZ) / Enemies().DistancePerTurn)) + 1;
    float lowest = home.z;
    for (int turn = 0; turn < turns; ++turn) {
        Dud();
        // Looks at every frame of the 3 seconds, since the group is sent back after reaching the
        // wall and a look at the end of the turn would miss its lowest point.
        for (int frame = 0; frame < 60 * 3; ++frame) {
            Frames(1);
            lowest = std::min(lowest, guard->Owner().Position().z);
        }
    }
    EXPECT_GT(lowest, Rules().WallZ - Enemies().DistancePerTurn) << "never a step past the wall";
    EXPECT_GE(Rules().Breaches(), 1);
    EXPECT_TRUE(guard->IsAlive);
    // Two steps of room, because turns that come after the return move the guard forward again.
    EXPECT_GT(guard->Owner().Position().z, home.z - 2 * Enemies().DistancePerTurn) << "back near home";
    EXPECT_EQ(guard->Owner().Up(), kUp);
}

TEST_F(Catapult, AGroupSentBackFormsUpBehindAnotherThatStandsAtItsHome) {
    const auto groups = Enemies().EnemyGroupsInGame;
    const auto runners = groups[0]->EnemiesInGroup, blockers = groups[1]->EnemiesInGroup;
    std::vector<Vector3> homes;
    // The homes are noted before anybody is moved. They are indexed by blocker below, so the
    // second group must not be larger than the first.
    for (const auto& runner : runners) homes.push_back(runner->Owner().Position());
    for (std::size_t i = 0; i < blockers.size(); ++i) blockers[i]->Owner().SetPosition(homes[i]);
    // Nine units forward puts the first group past the wall without any throw, which must count as
    // one breach for the whole group.
    for (const auto& runner : runners) runner->Owner().SetPosition(runner->Owner().Position() + Vector3(0, 0, -9));
    Play(1);
    EXPECT_EQ(Rules().Breaches(), 1);
    EXPECT_EQ(Standing().size(), Enemies().EnemiesInPlay.size()) << "nobody was sent into anybody";
    // Each runner stands at least 0.9 behind its own home, clear of the guard who now occupies it.
    for (std::size_t i = 0; i < runners.size(); ++i) EXPECT_GT(runners[i]->Owner().Position().z, homes[i].z + 0.9f);
}

TEST_F(Catapult, AFreshWaveMarchesOutOnceEveryGuardIsDownAndTheCountGoesOn) {
    // Keeps the first wave's list, since its size is needed for the counts after the second wave
    // has replaced it.
    const auto first = Standing();
    for (const auto& guard : first) guard->Die();
    Frames(1);
    EXPECT_THAT(VisibleTexts(), Contains("KNOCKED " + std::to_string(first.size())));
    ASSERT_TRUE(PlayUntil([] { return !Standing().empty(); }, 5));
    Frames(1);
    EXPECT_THAT(VisibleTexts(), Contains("WAVE 2"));
    EXPECT_EQ(Standing().size(), first.size());
    Standing().front()->Die();
    Frames(1);
    // The count is not reset by the wave: a first wave of 6 and one more fall would read 7.
    EXPECT_THAT(VisibleTexts(), Contains("KNOCKED " + std::to_string(first.size() + 1)));
    Play(1);
    for (const auto& guard : Standing()) EXPECT_EQ(guard->Owner().Up(), kUp);
}

TEST_F(Catapult, AStoneStrikesOnceThenClearsAway) {
    TapKey(Key::Space);
    Frames(2);
    const Ref<Yulma_Projectile> stone = Stones().front();
    ASSERT_TRUE(PlayUntil([&] { return stone->impacted; }, 4));
    EXPECT_FALSE(stone->ModelGO->IsActiveSelf());
    // Hidden and kinematic from the impact on, the stone is no longer moved by the physics; the
    // object itself goes within 4 seconds.
    EXPECT_TRUE(stone->r->IsKinematic());
    Play(4);
    EXPECT_FALSE(stone);
}

}
}
