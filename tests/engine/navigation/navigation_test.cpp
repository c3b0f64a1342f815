/*
 * Walks agents over a baked yard and checks where they end up, how far they think they have to go
 * and what gets logged. A test builds the ground with Yard inside Start, places an agent with
 * Sheep, runs a frame, sets a destination and plays on with WalkUntilDone. Distances are worked
 * out from the yard's measures: the floor ends at 10 on each side, and the wall spans x from -6 to
 * 6. m_Surface is set by Yard, so it can be used only after that call.
 */
#include "engine/core/time.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_test.h"

namespace recess {
namespace {

using testing::HasSubstr;

/// Flat squares at height 0, centred on the origin, facing up.
MeshPtr Grid(int side) {
    auto mesh = std::make_shared<Mesh>();
    for (int z = 0; z <= side; ++z) {
        for (int x = 0; x <= side; ++x) {
            const auto corner = mesh->AddVertex({Vector3(x - side / 2.f, 0, z - side / 2.f)});
            // The first row and column have no earlier neighbours to join to. Rows are side + 1
            // vertices long: for side 10, vertex 12 at x = 1, z = 1 joins 1 and 0 in the row
            // before and 11 beside it.
            if (x > 0 && z > 0) mesh->AddQuad(corner, corner - side - 1, corner - side - 2, corner - 1);
        }
    }
    return mesh;
}

/// Records the widest sideways step that its agent takes, to see whether it went round an obstacle.
class Track : public Component {
public:
    float WidestX = 0;

private:
    // Reads the world position, so the width is measured from the middle of the wall and not from
    // where the agent started.
    void OnLateFrame() override { WidestX = std::max(WidestX, std::abs(Owner().Position().x)); }
};

enum class Ground { Box, Mesh };

/// A yard of 20 by 20 with its top at height 0, and a wall 12 wide and 2 high across its middle at z = 0.
class Navigation : public EngineTest {
protected:
    void Yard(Ground ground = Ground::Box) {
        Object& yard = NewObject("Yard");
        // Kept for the tests, which place further obstacles under its owner or bake it again.
        m_Surface = yard.Add<NavigationMesh>();
        Object& floor = yard.AddChild("Floor");
        if (ground == Ground::Box) {
            floor.SetLocalPosition({0, -0.5f, 0}).Add<BoxCollider>(Vector3(20, 1, 20));
        } else {
            // The grid is 10 wide and reaches 20 by its scale, so the bake has to take the
            // object's scale into account.
            floor.SetLocalScale(2);
            floor.Add<MeshRenderer>(Grid(10), kWhite);
            floor.Add<MeshCollider>(*Grid(10), MeshForm::Concave);
        }
        yard.AddChild("Wall").SetLocalPosition({0, 1, 0}).Add<BoxCollider>(Vector3(12, 2, 1));
    }

    static NavigationAgent& Sheep(Vector3 position, bool enabled = true) {
        Object& sheep = NewObject("Sheep").SetPosition(position);
        sheep.Add<Track>();
        // The agent is added switched on and then set, so an agent asked for as disabled goes off
        // before its first frame.
        NavigationAgent& agent = sheep.Add<NavigationAgent>();
        agent.SetEnabled(enabled);
        return agent;
    }

    /// The check that a wandering animal makes before it picks its next point.
    static bool Done(const NavigationAgent& agent) {
        // Being near enough is not sufficient: an agent that still has a path and is moving has
        // not finished its walk.
        return agent.RemainingDistance() <= agent.StoppingDistance &&
               (!agent.HasPath() || agent.Velocity() == Vector3(0));
    }

    void WalkUntilDone(NavigationAgent& agent, float seconds) {
        // The limit keeps an agent that gets stuck from hanging the run: 10 seconds are at most
        // 600 frames. The loop ends without a word in that case, so callers must check the outcome
        // themselves.
        for (int frame = 0; frame < seconds * 60 && !Done(agent); ++frame) Frames();
    }

    static std::vector<std::string> Warnings() {
        std::vector<std::string> found;
        for (const LogLine& line : Journal::Lines()) {
            // Other levels are left out, so ordinary log lines do not upset the exact lists that
            // the tests expect.
            if (line.Level == LogLevel::Warning) found.push_back(line.Text);
        }
        return found;
    }

    Ref<NavigationMesh> m_Surface;
};

class AcrossTheWall : public Navigation, public testing::WithParamInterface<Ground> {};

TEST_P(AcrossTheWall, AnAgentWalksRoundTheWallAndStopsAtItsDestination) {
    Start([&] { Yard(GetParam()); });
    // The mesh is baked by the end of this frame, before the agent is made.
    Frames();
    ASSERT_TRUE(m_Surface->IsBaked());
    NavigationAgent& agent = Sheep({0, 0, -5});
    agent.Speed = 4;
    ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
    Frames();
    EXPECT_TRUE(agent.HasPath());
    // Round one end of the wall, more than the straight 10.
    EXPECT_GT(agent.RemainingDistance(), 14);
    EXPECT_GT(Length(agent.Velocity()), 0);

    WalkUntilDone(agent, 10);
    EXPECT_THAT(agent.Owner().Position(), IsNear({0, 0, 5}, 0.1f));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), Vector3(0));
    // The wall ends at 6, so the agent kept more than 0.4 clear of it on its way round.
    EXPECT_GT(agent.Owner().Get<Track>().WidestX, 6.4f);
    // It last walked from an end of the wall back to the middle, and faces that way.
    EXPECT_GT(Dot(agent.Owner().Forward(), Vector3(0, 0, 1)), 0.2f);
    EXPECT_TRUE(Warnings().empty());
}

INSTANTIATE_TEST_SUITE_P(OnBoxesAndOnDrawnMeshes, AcrossTheWall, testing::Values(Ground::Box, Ground::Mesh));

TEST_F(Navigation, AStoppingDistanceEndsTheWalkShortOfTheDestination) {
    Start([&] { Yard(); });
    NavigationAgent& agent = Sheep({-8, 0, -5});
    // The way along z = -5 is straight, so the walk should end at x = 8 - 3 = 5.
    agent.StoppingDistance = 3;
    Frames();
    ASSERT_TRUE(agent.SetDestination({8, 0, -5}));
    Frames();
    EXPECT_FALSE(Done(agent));
    WalkUntilDone(agent, 10);
    ASSERT_TRUE(Done(agent));
    EXPECT_NEAR(agent.Owner().Position().x, 5, 0.3f);
    EXPECT_EQ(agent.Velocity(), Vector3(0));
    // It stays stopped.
    Frames(30);
    EXPECT_NEAR(agent.Owner().Position().x, 5, 0.3f);
}

TEST_F(Navigation, AnAgentSwitchedOnLaterBoardsTheMeshAndAnAgentSwitchedOffStandsStill) {
    Start([&] {
        Yard();
        Sheep({-8, 0.3f, 8}, /*enabled=*/false);
    });
    // The agent was made inside the function given to Start, so it is looked up again here.
    NavigationAgent& agent = *FindInScene<NavigationAgent>();
    Frames(10);
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_THAT(agent.Owner().Position(), IsNear({-8, 0.3f, 8}));

    agent.SetEnabled(true);
    // No frame runs in between: switching the agent on puts it on the mesh at once.
    EXPECT_TRUE(agent.IsOnMesh());
    // Put on the ground.
    EXPECT_NEAR(agent.Owner().Position().y, 0, 0.01f);
    ASSERT_TRUE(agent.SetDestination({8, 0, 8}));
    Frames(30);
    agent.SetEnabled(false);
    // The path and the velocity are dropped by the switch itself, again without a frame.
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), Vector3(0));
    const Vector3 stopped = agent.Owner().Position();
    // Shows that the agent had left its start at x = -8, without which standing still would prove
    // nothing.
    EXPECT_GT(stopped.x, -7.5f);
    Frames(30);
    EXPECT_EQ(agent.Owner().Position(), stopped);
}

TEST_F(Navigation, PausedTimeHoldsAgentsWhereTheyAre) {
    Start([&] { Yard(); });
    NavigationAgent& agent = Sheep({-8, 0, -5});
    Frames();
    ASSERT_TRUE(agent.SetDestination({8, 0, -5}));
    Frames(20);
    Time::SetScale(0);
    Frames();
    // Taken one frame into the pause and compared exactly below, so even a tiny drift fails.
    const Vector3 held = agent.Owner().Position();
    Frames(30);
    EXPECT_EQ(agent.Owner().Position(), held);
    Time::SetScale(1);
    // No new destination is set: the walk goes on from the one given before the pause.
    WalkUntilDone(agent, 10);
    EXPECT_THAT(agent.Owner().Position(), IsNear({8, 0, -5}, 0.1f));
}

TEST_F(Navigation, AnAgentMadeBeforeItsGroundBoardsItOnceItIsBaked) {
    Start([&] {
        // The order matters: the agent exists before there is a surface to board, and boards
        // within the first frame.
        Sheep({-8, 0, 8});
        Yard();
    });
    Frames();
    NavigationAgent& agent = *FindInScene<NavigationAgent>();
    EXPECT_TRUE(agent.IsOnMesh());
    ASSERT_TRUE(agent.SetDestination({8, 0, 8}));
    WalkUntilDone(agent, 10);
    EXPECT_THAT(agent.Owner().Position(), IsNear({8, 0, 8}, 0.1f));
}

TEST_F(Navigation, MovingTheObjectByHandPutsTheAgentThereAndAShoveKeepsItsPace) {
    Start([&] { Yard(); });
    NavigationAgent& agent = Sheep({-8, 0, -8});
    Frames();
    ASSERT_TRUE(agent.SetDestination({-8, 0, 8}));
    Frames(30);
    // A shove keeps the pace.
    const float pace = Length(agent.Velocity());
    agent.Owner().Move({0.3f, 0, 0});
    Frames();
    EXPECT_GT(Length(agent.Velocity()), pace * 0.9f);
    // The shove put it at -7.7, so staying above -7.8 means the agent accepted the move and did
    // not snap back to its old line.
    EXPECT_GT(agent.Owner().Position().x, -7.8f);
    // A jump of 16 across the yard, unlike the small shove above. The agent must carry on from the
    // new place and not be pulled back.
    agent.Owner().SetPosition({8, 0, -8});
    Frames();
    EXPECT_NEAR(agent.Owner().Position().x, 8, 0.2f);
    // Still bound for the old destination, now round the other end of the wall.
    WalkUntilDone(agent, 10);
    EXPECT_THAT(agent.Owner().Position(), IsNear({-8, 0, 8}, 0.1f));
}

TEST_F(Navigation, AnAgentOnABodyThatPhysicsMovesStillGetsThere) {
    Start([&] { Yard(); });
    NavigationAgent& agent = Sheep({-8, 0, -5});
    // The capsule's centre is 0.8 up, half of its 1.6 height, so its foot is at the agent's own
    // position on the ground.
    agent.Owner().Add<CapsuleCollider>(0.4f, 1.6f, Vector3(0, 0.8f, 0));
    agent.Owner().Add<Body>();
    Frames();
    ASSERT_TRUE(agent.SetDestination({8, 0, 5}));
    WalkUntilDone(agent, 15);
    EXPECT_TRUE(Done(agent));
    EXPECT_THAT(agent.Owner().Position(), IsNear({8, 0, 5}, 0.1f));
}

TEST_F(Navigation, OnlySolidCollidersThatStandStillAreObstacles) {
    Start([&] {
        Yard();
        // A trigger and a loose crate in the way of a walk along x.
        NewObject("Gate")
            .SetParent(m_Surface->Owner())
            .SetPosition({0, 1, -6})
            .Add<BoxCollider>(Vector3(1, 2, 8))
            .SetTrigger();
        Object& crate = NewObject("Crate").SetParent(m_Surface->Owner()).SetPosition({0, 1, -6});
        // Both blocks reach from z = -10, the edge of the floor, to z = -2. Going round them would
        // take about 18 where the straight way takes 16.
        crate.Add<BoxCollider>(Vector3(1, 2, 8));
        crate.Add<Body>().UseGravity = false;
    });
    NavigationAgent& agent = Sheep({-8, 0, -6});
    Frames();
    ASSERT_TRUE(agent.SetDestination({8, 0, -6}));
    Frames();
    // A tolerance of 0.2 is well below the detour, so this fails if either block was baked in.
    EXPECT_NEAR(agent.RemainingDistance(), 16, 0.2f);
}

TEST_F(Navigation, BakingAgainTakesTheCollidersAsTheyStandNow) {
    Start([&] { Yard(); });
    NavigationAgent& agent = Sheep({0, 0, -5});
    Frames();
    // Under the wall there is no ground to stand on, only beside it.
    const auto beside = m_Surface->NearestPoint({0, 0, 0}, 2);
    ASSERT_TRUE(beside);
    // The wall reaches to z = 0.5, and the walkable ground begins at least 0.4 beyond that.
    EXPECT_GT(std::abs(beside->z), 0.9f);
    FindByName("Wall")->SetActive(false);
    EXPECT_TRUE(m_Surface->Bake());
    // Without a point in reach, the fallback of 9 fails the comparison instead of reading an empty
    // optional.
    EXPECT_THAT(m_Surface->NearestPoint({0, 0, 0}, 2).value_or(Vector3(9)), IsNear(Vector3(0), 0.01f));
    // The agent was placed on the mesh from before the second bake. It must be on the new one
    // without a frame in between.
    ASSERT_TRUE(agent.IsOnMesh());
    ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
    Frames();
    // With the wall gone the way is the straight 10 from z = -5 to z = 5.
    EXPECT_NEAR(agent.RemainingDistance(), 10, 0.2f);
}

struct BadWalk {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Case;
    Vector3 Destination;
    // Whether the yard is built; without it the agent has no mesh to stand on.
    bool Ground;
    // A part of the expected warning, which is matched as a substring.
    const char* Logged;
};

class BadWalks : public Navigation, public testing::WithParamInterface<BadWalk> {};

TEST_P(BadWalks, LogOnceAndLeaveTheAgentWithoutAPath) {
    const BadWalk& walk = GetParam();
    Start([&] {
        if (walk.Ground) Yard();
    });
    NavigationAgent& agent = Sheep({0, 0, -5});
    Frames();
    // Each attempt is refused, but the same complaint must reach the log once and not three times.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_FALSE(agent.SetDestination(walk.Destination));
        Frames();
    }
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), Vector3(0));
    // An animal that waits for Done before it picks its next point would otherwise be stuck after
    // a refused walk.
    EXPECT_TRUE(Done(agent));
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr(walk.Logged)));
    Frames(10);
}

INSTANTIATE_TEST_SUITE_P(
    Navigation, BadWalks,
    testing::Values(BadWalk{"OffTheMesh", {40, 0, 0}, true, "the point is off the navigation mesh"},
                    BadWalk{"NoMesh", {0, 0, 5}, false, "it is not on a navigation mesh"}),
    [](const auto& info) { return std::string(info.param.Case); });

TEST_F(Navigation, AnUnreachablePointSendsTheAgentAsNearAsItCan) {
    Start([&] {
        Yard();
        // A pen fenced all round, too high to climb.
        Object& pen = m_Surface->Owner().AddChild("Pen");
        pen.SetLocalPosition({0, 0, 6});
        pen.AddChild("North").SetLocalPosition({0, 1, 2}).Add<BoxCollider>(Vector3(5, 2, 1));
        pen.AddChild("South").SetLocalPosition({0, 1, -2}).Add<BoxCollider>(Vector3(5, 2, 1));
        pen.AddChild("East").SetLocalPosition({2, 1, 0}).Add<BoxCollider>(Vector3(1, 2, 5));
        pen.AddChild("West").SetLocalPosition({-2, 1, 0}).Add<BoxCollider>(Vector3(1, 2, 5));
    });
    NavigationAgent& agent = Sheep({0, 0, -5});
    Frames();
    // The pen has floor inside, but its walls cut that off from the rest. The call still succeeds,
    // with a warning, because a nearer point can be reached.
    ASSERT_TRUE(agent.SetDestination({0, 0, 6}));
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("goes as near as it can")));
    // Destination now returns the replacement. The pen's outer faces are 2.5 from its middle, so a
    // point more than 2 away is not inside.
    EXPECT_GT(Distance(agent.Destination(), {0, 0, 6}), 2);
    WalkUntilDone(agent, 10);
    // Done measures against the replaced destination; against the point asked for, the agent would
    // never be done.
    EXPECT_TRUE(Done(agent));
    // Agents keep their radius clear of walls, and this destination lies on one.
    EXPECT_LT(Distance(agent.Owner().Position(), agent.Destination()), agent.Radius + 0.1f);
    EXPECT_EQ(agent.Velocity(), Vector3(0));
}

TEST_F(Navigation, NothingToWalkOnIsLoggedAndTheGameGoesOn) {
    Start([] { NewObject("Empty").Add<NavigationMesh>(); });
    Frames();
    // The component stays in the scene unbaked, and the failed bake leaves one warning behind.
    EXPECT_FALSE(FindInScene<NavigationMesh>()->IsBaked());
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("has nothing to walk on")));
}

}
}
