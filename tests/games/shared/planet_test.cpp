/*
 * Checks how a planet pulls bodies, how it turns them to stand on its surface, and how a gravity
 * body behaves with and without a planet. The fixture builds a scene with one planet, and bodies
 * of mass 2 are placed by their offset from its centre. Frames then run, and velocity, position or
 * the up direction is compared with worked values.
 */
#include "games/shared/planet.h"

#include "engine/physics/body.h"
#include "tests/support/engine_test.h"

namespace recess {
namespace {

class Planet : public EngineTest {
protected:
    // Away from the origin, so a pull measured from the world's origin would give other
    // directions.
    static constexpr Vector3 kCentre{3, 4, 5};

    void SetUp() override { Reset(); }

    void Reset() {
        Start([this] { m_Planet = NewObject("Planet").SetPosition(kCentre).Add<PlanetScript>(); });
    }

    static Object& NewBody(Vector3 offset) {
        Object& object = NewObject("Body").SetPosition(kCentre + offset);
        object.Add<Body>().Mass = 2;
        return object;
    }

    Ref<PlanetScript> m_Planet;
};

TEST_F(Planet, PullsByGravityTimesTheMultiplierOverTheMass) {
    struct Case {
        float Gravity, Multiplier;
        Vector3 Offset, Velocity;
    };
    for (const Case& test : {Case{-12, 1, {10, 0, 0}, {-0.12f, 0, 0}}, Case{-12, 20, {0, -50, 0}, {0, 2.4f, 0}},
                             Case{5, 1, {0, 0, 2}, {0, 0, 0.05f}}, Case{0, 1, {10, 0, 0}, {}}, Case{-12, 1, {}, {}}}) {
        // A new scene for each case, so no earlier body or changed gravity carries over.
        Reset();
        m_Planet->gravity = test.Gravity;
        Object& object = NewBody(test.Offset);
        LeaveToPlanet(object);
        m_Planet->AttractCustomGravity(object, test.Multiplier);
        Frames(2);
        // Velocity is gravity * multiplier / mass over one step of 0.02 s, along the line from the
        // centre: -12 * 20 / 2 * 0.02 = -2.4, which for an offset straight down points up.
        // Distance plays no part, and a body at the centre has no direction to go in.
        EXPECT_THAT(object.Get<Body>().Velocity(), IsNear(test.Velocity));
    }
}

TEST_F(Planet, EasesABodyUprightByTheFrameTimeAndCarriesItsHeadingAlong) {
    Frames();
    Object& eased = NewBody({0, 0, 10});
    m_Planet->Attract(eased);
    // Up starts 90 degrees from its goal and one call leaves 15, so it covers 5/6 of the way: 50
    // times a frame of 1/60 s.
    EXPECT_NEAR(Angle(eased.Up(), kForward), 15, 0.1f);

    Object& aligned = NewObject("Orb").SetPosition(kCentre + Vector3(0, 0, 10));
    m_Planet->AlignToPlanet(aligned);
    EXPECT_THAT(aligned.Up(), IsNear(kForward));
    EXPECT_THAT(aligned.Forward(), IsNear(kDown));
}

TEST_F(Planet, AGravityBodyFallsUprightTowardsItsPlanetAndFloatsWithoutOne) {
    Object& pulled = NewBody({0, -20, 0});
    pulled.Add<PlayerGravityBody>().attractorPlanet = m_Planet;
    Object& adrift = NewBody({20, 0, 0});
    adrift.Add<PlayerGravityBody>();
    adrift.Get<Body>().SetAngularVelocity({1, 2, 3});
    Play(1);
    // From rest, 3 units in one second is an acceleration of 6, which is a force of 12 on a mass
    // of 2.
    EXPECT_THAT(pulled.Position() - kCentre, IsNear({0, -17, 0}, 0.1f));
    EXPECT_THAT(pulled.Up(), IsNear(kDown));
    EXPECT_THAT(adrift.Position() - kCentre, IsNear({20, 0, 0}));
    EXPECT_THAT(adrift.Up(), IsNear(kUp));
}

}
}
