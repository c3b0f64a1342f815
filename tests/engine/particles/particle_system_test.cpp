/*
 * Plays particle systems through frames of game time and compares their counts, positions, colours
 * and reported hits with values worked out by hand. The fixture starts a fresh game with one
 * emitter; tests change its settings, then start it with Play or Emit, and make variants with
 * Copy. A copy placed below the emitter is played, paused, stopped and cleared along with it. Time
 * moves only through Play(seconds) and Frames, so counts can be checked at chosen moments.
 */
#include "engine/particles/particle_system.h"

#include "engine/particles/particle_renderer.h"
#include "engine/physics/collider.h"
#include "engine/render/draw_list.h"
#include "tests/support/engine_test.h"

namespace recess {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr Color kOrange{1, 0.5f, 0, 1};

class Particles : public EngineTest {
protected:
    void SetUp() override {
        Start();
        m_System = NewObject("emitter").Add<ParticleSystem>();
        // Long enough that no particle dies during a test unless the test sets a shorter life, so
        // a count equals the number emitted.
        m_System->Lifetime = 100;
    }

    const Particle& First() const { return m_System->Particles().front(); }

    Ref<ParticleSystem> m_System;
};

TEST_F(Particles, RateAndBurstsFollowTheCycleUpToTheLimit) {
    struct Case {
        bool Loop;
        float Rate;
        std::vector<Burst> Bursts;
        int Limit, Expected;
    };
    // A cycle lasts one second and 2.25 seconds are played. Looping at 10 a second gives 22.5, cut
    // to 22, while a single cycle at 10.5 gives 10. The bursts are 3 at the start and 4 at half a
    // second: one cycle gives 7, and looping gives 3 * 3 + 2 * 4 = 17, as the third cycle has not
    // reached its second burst.
    const Case cases[] = {{true, 10, {}, 500, 22},
                          {false, 10.5f, {}, 500, 10},
                          {false, 0, {{3}, {4, 0.5f}}, 500, 7},
                          {true, 0, {{3}, {4, 0.5f}}, 500, 17},
                          {true, 1000, {{3}}, 40, 40}};
    for (const auto& [loop, rate, bursts, limit, expected] : cases) {
        auto& system = Copy(*m_System);
        system.Loop = loop;
        system.Rate = rate;
        system.Bursts = bursts;
        system.MaxParticles = limit;
        system.Play();
        Play(2.25f);
        EXPECT_EQ(system.ParticleCount(), expected);
    }
}

TEST_F(Particles, AFractionalRateGivesItsWholeCountOnTheSecond) {
    struct Case {
        float Rate, Seconds;
        int Expected;
    };
    // At 0.7 a second a one-second cycle yields less than one particle, so the fraction has to
    // carry over from cycle to cycle. Summed frame times must not leave the total just under the
    // whole number either: 0.7 * 10 has to give 7, not 6.
    for (const auto [rate, seconds, expected] : {Case{0.7f, 10, 7}, {1.5f, 10, 15}, {4.f / 3, 9, 12}, {0.25f, 12, 3}}) {
        auto& system = Copy(*m_System);
        system.Loop = true;
        system.Rate = rate;
        system.Play();
        Play(seconds);
        EXPECT_EQ(system.ParticleCount(), expected) << rate;
        // The carried fraction must not be kept by altering the public setting.
        EXPECT_EQ(system.Rate, rate);
        Destroy(system.Owner());
    }
}

TEST_F(Particles, AStartDelayHoldsTheFirstCycleBackWhileItCountsAsAlive) {
    m_System->Bursts = {{3}};
    m_System->Lifetime = 0.5f;
    m_System->StartDelay = 1;
    // The child is copied with the burst of 3 but gets no delay and a longer life. The parent's
    // particles live from 1 to 1.5 seconds and the child's from 0 to 2.5, so the checks at 0.9,
    // 1.1, 2.3 and 2.8 seconds fall clear of those limits.
    auto& child = Copy(*m_System, m_System->Owner());
    child.StartDelay = 0;
    child.Lifetime = 2.5f;
    EXPECT_FALSE(m_System->IsAlive()) << "before it has ever played";

    m_System->Play();
    EXPECT_TRUE(m_System->IsAlive());
    EXPECT_TRUE(m_System->IsPlaying());
    Play(0.9f);
    EXPECT_EQ(m_System->ParticleCount(), 0);
    EXPECT_EQ(child.ParticleCount(), 3);
    Play(0.2f);
    EXPECT_EQ(m_System->ParticleCount(), 3);
    Play(1.2f);
    EXPECT_EQ(m_System->ParticleCount(), 0);
    EXPECT_TRUE(m_System->IsAlive()) << "its child still has particles";
    Play(0.5f);
    EXPECT_FALSE(m_System->IsAlive());
    EXPECT_FALSE(child.IsAlive());
}

TEST_F(Particles, ACopyTakesTheStartColourSetOnItAndItsChildrenBeforeItsFirstBurst) {
    auto& original = NewTemplate("effect").Add<ParticleSystem>();
    original.Bursts = {{2}};
    original.PlayWhenEnabled = true;
    Copy(original, original.Owner());
    auto& copy = Copy(original);
    // The colour is set after the copy is made but before any frame runs. A burst fired while
    // copying would still have the old colour.
    for (const auto& system : copy.Owner().FindAllInChildren<ParticleSystem>()) system->StartColor = kOrange;
    Frames();
    for (const auto& system : copy.Owner().FindAllInChildren<ParticleSystem>()) {
        ASSERT_EQ(system->ParticleCount(), 2);
        for (const Particle& particle : system->Particles()) EXPECT_EQ(particle.Tint, kOrange);
    }
}

TEST_F(Particles, PauseFreezesAndStopLetsThemLiveOut) {
    m_System->Loop = true;
    // An odd rate keeps the expected counts away from whole numbers, where frame rounding could
    // tip them: 61 * 0.5 = 30.5 gives 30 and 61 * 0.75 = 45.75 gives 45.
    m_System->Rate = 61;
    m_System->StartSpeed = 1;
    m_System->Lifetime = 2;
    auto& child = Copy(*m_System, m_System->Owner());
    m_System->Play();
    Play(0.5f);
    m_System->Pause();
    Play(5);
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_EQ(child.ParticleCount(), 30);
    EXPECT_THAT(First().Position, IsNear({0, 0.5f, 0}));

    m_System->Play();
    Play(0.25f);
    m_System->Stop();
    Play(0.25f);
    // Still 45 a quarter of a second after Stop, while the first particle has gone on to y = 1. At
    // one second old it is only halfway through its life.
    EXPECT_EQ(child.ParticleCount(), 45);
    EXPECT_THAT(First().Position, IsNear({0, 1, 0}));
    m_System->Clear();
    EXPECT_EQ(child.ParticleCount(), 0);
}

TEST_F(Particles, AOneShotReplaysElsewhereWhileItsOldParticlesStayUnlessLocal) {
    m_System->Bursts = {{1}};
    m_System->Owner().Add<ParticleRenderer>();
    // In world space the first particle stays at x = 0 when the emitter moves to 5; in local space
    // it goes along, so both are drawn at 5.
    for (auto [space, firstX] : {std::pair{ParticleSpace::World, 0.f}, {ParticleSpace::Local, 5.f}}) {
        m_System->Space = space;
        m_System->Clear();
        for (float x : {0.f, 5.f}) {
            m_System->Owner().SetPosition({x, 0, 0}).SetLocalScale(2);
            m_System->Play();
            Frames();
        }
        DrawList list;
        m_System->Owner().Get<ParticleRenderer>().Draw(list);
        // Four vertices for each particle, so the second Play has emitted again without removing
        // the first particle. The object's scale of 2 makes a quad reach 1 to either side of its
        // centre.
        ASSERT_EQ(list.Vertices().size(), 8u);
        EXPECT_THAT(list.Vertices()[0].Position, IsNear({firstX - 1, -1, -1}));
        EXPECT_THAT(list.Vertices()[6].Position, IsNear({6, 1, -1}));
    }
}

TEST_F(Particles, ShapesTurnWithTheObjectAndLeaveTheGamesGeneratorAlone) {
    const auto state = Random().State();
    // Turns the emitter's up towards the right, so the cone of 20 degrees is measured from kRight.
    m_System->Owner().SetEuler({0, 0, -90});
    m_System->StartSpeed = {2, 3};
    m_System->Shape = {.Spread = 20};
    m_System->Emit(100);
    for (const Particle& particle : m_System->Particles()) EXPECT_LE(Angle(particle.Velocity, kRight), 20.1f);

    m_System->Clear();
    m_System->Shape = {.Kind = EmitterKind::Ring, .Radius = 2};
    m_System->Emit(100);
    for (const Particle& particle : m_System->Particles()) {
        // Each particle starts on the ring at the point its own velocity leans towards, in the
        // plane across the turned axis.
        EXPECT_THAT(particle.Position, IsNear(2.f * Unit(ProjectOnPlane(particle.Velocity, kRight))));
    }
    // Effects must not advance the game's random sequence, or showing one would change later
    // outcomes.
    EXPECT_EQ(Random().State(), state);
}

TEST_F(Particles, SizeAndColourFollowTheirKeysOnScaledTime) {
    m_System->Lifetime = 1;
    m_System->StartSize = 2;
    m_System->SizeOverLife = {0, 1, 0};
    m_System->ColorOverLife = {kWhite, kClear};
    m_System->Emit(1);
    Time::SetScale(0.5f);
    // At half speed 1.5 seconds age the particle by 0.75. That is halfway between the size keys 1
    // and 0, so 2 * 0.5 = 1, and the alpha has faded from 1 to 0.25.
    Play(1.5f);
    EXPECT_NEAR(m_System->SizeOf(First()), 1, 0.01f);
    EXPECT_NEAR(m_System->ColorOf(First()).a, 0.25f, 0.01f);
}

TEST_F(Particles, ACopyRemovesItselfOnceItsChildrenHaveFinishedToo) {
    auto& original = NewTemplate("effect").Add<ParticleSystem>();
    original.Bursts = {{1}};
    // Copied before the two flags are set on the parent, so the child neither starts nor removes
    // itself on its own account. Its life of 2 seconds keeps the whole effect until then.
    Copy(original, original.Owner()).Lifetime = 2;
    original.DestroyWhenFinished = true;
    // Made before PlayWhenEnabled is set, so it never plays. A system that has not played does not
    // count as finished and must stay.
    const Ref unplayed = Copy(original);
    original.PlayWhenEnabled = true;
    const Ref played = Copy(original);
    Play(1.9f);
    EXPECT_TRUE(played);
    Play(0.2f);
    EXPECT_FALSE(played);
    EXPECT_TRUE(unplayed);
}

TEST_F(Particles, BounceOffAPlaneAndOffColliders) {
    Object& floor = NewObject("floor").SetPosition({0, -1, 0});
    // The box is 1 high and centred half a unit down, so its top is level with the object's
    // position. Plane and collider thus stop a particle at the same height, y = -1.
    floor.Add<BoxCollider>(Vector3(10, 1, 10), Vector3(0, -0.5f, 0));
    m_System->Gravity = {0, -10, 0};
    for (const ParticleCollisions& collisions : {ParticleCollisions{.Plane = floor}, {.With = kAllLayers}}) {
        m_System->Collisions = collisions;
        m_System->Clear();
        m_System->Emit(1);
        // Falling 1 unit from rest at 10 takes about 0.45 seconds, so by now the particle has
        // bounced and is rising.
        Play(0.55f);
        EXPECT_GT(First().Velocity.y, 0);
        Play(3);
        EXPECT_NEAR(First().Position.y, -1, 0.02f);
    }
}

// Keeps one entry for each call, with the object's name and the number of hits, so a test can tell
// one batch of two from two batches of one.
struct HitLog : Component {
    std::vector<std::pair<std::string, int>> Batches;
    ParticleHit Last;

    void OnParticleHit(Object& other, std::span<const ParticleHit> hits) override {
        Batches.emplace_back(other.Name(), Count(hits));
        Last = hits.back();
    }
};

TEST_F(Particles, BulletsEndAtTheFirstSolidOfTheirLayersAndComeBatchedPerObject) {
    const auto wall = [](std::string name, Vector3 place) -> Collider& {
        return NewObject(std::move(name)).SetPosition(place).Add<BoxCollider>();
    };
    wall("trigger", {0, 2, 0}).SetTrigger();
    wall("other layer", {0, 4, 0}).Owner().SetLayer(kInterfaceLayer);
    wall("left", {0, 10, 0});
    wall("right", {3, 10, 0});
    auto& log = m_System->Owner().Add<HitLog>();
    // At 200 a bullet covers 3.3 units in a frame, more than a wall's thickness of 1, so hits are
    // found only if the whole path is tested.
    m_System->StartSpeed = 200;
    m_System->Collisions = {.With = kDefaultLayer, .Bullets = true};
    // Two bullets meet the left wall and one the right. The one at x = 9 passes both and is the
    // single particle left at the end.
    for (float x : {0.f, 3.f, 0.f, 9.f}) {
        m_System->Owner().SetPosition({x, 0, 0});
        m_System->Emit(1);
    }
    Frames(10);
    EXPECT_THAT(log.Batches, ElementsAre(Pair("left", 2), Pair("right", 1)));
    EXPECT_THAT(log.Last.Point, IsNear({3, 9.5f, 0}, 0.02f));
    // The velocity reported is the one before the hit, not a stopped or reflected one.
    EXPECT_THAT(log.Last.Velocity, IsNear({0, 200, 0}));
    EXPECT_EQ(m_System->ParticleCount(), 1);
}

TEST_F(Particles, AWarmedUpStreamReportsEachObjectOnceInItsFirstFrame) {
    NewObject("wall").SetPosition({0, 10, 0}).Add<BoxCollider>();
    auto& log = m_System->Owner().Add<HitLog>();
    m_System->Loop = m_System->Prewarm = true;
    m_System->Rate = 30;
    m_System->Lifetime = 1;
    m_System->StartSpeed = 50;
    m_System->Collisions = {.With = kDefaultLayer, .Bullets = true};
    m_System->Play();
    Frames();
    ASSERT_EQ(log.Batches.size(), 1u);
    // The wall's near face is 9.5 away, 0.19 seconds at this speed. Of the 30 or so particles
    // emitted while warming up, those older than that have hit it, and they must arrive as one
    // batch.
    EXPECT_GT(log.Batches[0].second, 10);
}

}
}
