/*
 * Checks aqueduct pieces from their angle arithmetic up to the played scene. The first fixture
 * builds small boards by hand, where a manager or a river component turns a list of pieces into a
 * line of points; the second launches the real scene and turns pieces by taps and keys. Angles are
 * in degrees, with 0 toward +z and 90 toward +x, and the water starts out flowing at 180. After a
 * piece is turned the tests let some time run before they read the line or the water again.
 */
#include "games/words/aqueduct/aqueduct.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "tests/support/play_test.h"

namespace recess::words {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A piece with openings on those sides, at a grid cell, as the scene builds them.
AqueductPart& Piece(std::vector<int> io, glm::ivec2 cell, int turn = 0) {
    // Cells are 4 units apart, the same step that GetPartPositionOffsetForOrientation gives, so
    // hand-placed pieces line up with those the manager adds.
    Object& root = NewObject("Piece").SetPosition({cell.x * 4.f, 0, cell.y * 4.f});
    auto& part = root.Add<AqueductPart>();
    root.Add<Body>().SetKinematic(true);
    part.io = io;
    for (const int side : io) {
        Object& opening = root.AddChild("Opening");
        opening.SetLocalPosition(AqueductManager::GetOffsetForOrientation(side) + kUp * 15.1f);
        opening.SetTag("Block");
        // Openings sit 1.6 from the centre, so two that face each other across a cell border are 4
        // - 2 * 1.6 = 0.8 apart. Two radii make 1.4, so these triggers overlap, while openings
        // that don't face each other stay clear.
        opening.Add<SphereCollider>(0.7f).SetTrigger();
        part.ioPhysics.emplace_back(opening.Add<AqueductIO>());
    }
    // Turned last, when the sides and the openings are all in place.
    part.SetOrientation(turn);
    return part;
}

class Aqueduct : public PlayTest {
protected:
    /// A scene of the test's own: a manager with no handmade level and the pieces that `build` makes.
    void Open(const std::function<std::vector<Ref<AqueductPart>>()>& build) {
        // The pieces are made inside the launched builder, so they belong to the new scene, and
        // after the manager, which then gets them as its list. `build` is copied into the lambda.
        Launch([build] {
            auto& manager = NewObject("Manager").Add<AqueductManager>();
            manager.River = NewObject("River").Add<LineRenderer>();
            manager.PartsInLevel = build();
        });
        Play(0.2f);
    }
    static AqueductManager& Manager() { return *AqueductManager::Instance; }
    static const std::vector<Vector3>& Line() { return Manager().River->Points; }
};

TEST_F(Aqueduct, WaterEntersAgainstItsFlowAndLeavesByTheOtherSide) {
    Open([] { return std::vector<Ref<AqueductPart>>{}; });
    AqueductPart& bent = Piece({0, 90}, {0, 0});
    // Each case is flow, entry side, exit side. Water flowing at 180 comes in by the side facing 0
    // and leaves by 90. Flowing at 90 it would need a side at 270, which this piece lacks: the
    // entry is -1, and the exit 0 then means nothing.
    const std::vector<std::tuple<int, int, int>> bentCases{{180, 0, 90}, {270, 90, 0}, {90, -1, 0}};
    for (const auto& [flow, entry, exit] : bentCases) {
        EXPECT_EQ(bent.InputOrientation(flow), entry) << flow;
        EXPECT_EQ(bent.OutputOrientation(flow), exit) << flow;
    }
    AqueductPart& straight = Piece({0, 180}, {2, 0}, 270);
    EXPECT_EQ(straight.InputOrientation(90), 270);
    // Sides are added to the turn without wrapping: 180 + 270 = 450. The offset lookup has to
    // accept such angles, and gives for 450 the offset of 90.
    EXPECT_EQ(straight.OutputOrientation(90), 450);
    EXPECT_EQ(AqueductManager::GetOffsetForOrientation(450), Vector3(1.6f, 0, 0));

    straight.SetOrientation(450);
    EXPECT_EQ(straight.CurrentOrientation, 90);
    // Only the upper end wraps: 450 becomes 90, but -90 is kept as it is, and its offset is the
    // zero vector rather than that of 270. Orientations given to pieces should therefore not be
    // negative.
    straight.SetOrientation(-90);
    EXPECT_EQ(straight.CurrentOrientation, -90);
    EXPECT_EQ(AqueductManager::GetOffsetForOrientation(-90), Vector3(0));
    EXPECT_EQ(Manager().GetPartPositionOffsetForOrientation(90), Vector3(4, 0, 0));
}

TEST_F(Aqueduct, TheRiverRunsThroughTheUnbrokenChainOfPieces) {
    Open([] { return std::vector<Ref<AqueductPart>>{Piece({0, 180}, {0, 0})}; });
    // One piece gives five points: a drop from height 50 onto the entry, the entry, the centre,
    // the exit, and the fall below the exit.
    EXPECT_THAT(Line(), ElementsAre(Vector3(0, 50, 1.6f), Vector3(0, 15.1f, 1.6f), Vector3(0, 15.1f, 0),
                                    Vector3(0, 15.1f, -1.6f), Vector3(0, -50, -1.6f)));

    Open([] {
        return std::vector<Ref<AqueductPart>>{Piece({0, 180}, {0, 0}), Piece({0, 180}, {0, -1}),
                                              Piece({0, 90}, {0, -2}, 90), Piece({0, 180}, {1, -2}, 90)};
    });
    // The third piece opens toward -z and +x, not toward the second: the line stops at the second.
    ASSERT_EQ(Line().size(), 8u);
    // Index 4 is the entry of the second piece, after the drop and the first piece's three points:
    // its centre at z = -4 plus 1.6 gives -2.4.
    EXPECT_EQ(Line()[4], Vector3(0, 15.1f, -2.4f));
    EXPECT_EQ(Line().back(), Vector3(0, -100, -5.6f));
    // The first piece isn't counted, so two joined pieces make a length of 1.
    EXPECT_EQ(Manager().RiverLength(), 1);

    // Turned to face it, it joins, and so does the straight piece after it.
    Manager().PartsInLevel[2]->SetOrientation(0);
    Play(0.2f);
    // Four pieces on the line: 2 + 4 * 3 = 14 points. The bend takes the flow from 180 to 90, and
    // the last piece, turned by 90, lets it straight through.
    EXPECT_EQ(Line().size(), 14u);
    EXPECT_EQ(Manager().RiverLength(), 3);
    EXPECT_EQ(Manager().CurrentRiverOrientation(), 90);
}

TEST_F(Aqueduct, APieceWithoutTwoSidesEndsTheRiverAndTheKeysNeedALevel) {
    Open([] {
        return std::vector<Ref<AqueductPart>>{Piece({0, 180}, {0, 0}), Piece({0, 180}, {0, -1}), Piece({0}, {0, -2}),
                                              Piece({0, 180}, {0, -3})};
    });
    EXPECT_THAT(Logged(LogLevel::Error), Contains("Aqueduct Part must have exactly 2 IO!!"));
    // The river halts at the piece with one opening: length and flow stay those of the second
    // piece, and the sound piece behind it is not reached.
    EXPECT_EQ(Manager().RiverLength(), 1);
    EXPECT_EQ(Manager().CurrentRiverOrientation(), 180);
    // This manager was given no level, so the keys that walk and turn the pieces of a level have
    // nothing to work on and must do so without a fault.
    for (const Key key : {Key::V, Key::Space, Key::V}) TapKey(key);
    Frames(2);
    EXPECT_THAT(TakeFaults(), IsEmpty());
}

TEST_F(Aqueduct, AddedPiecesTakeTheRiverIn) {
    Open([] { return std::vector<Ref<AqueductPart>>{Piece({0, 180}, {0, 0})}; });
    // The pieces to choose from hang under an inactive object, which keeps them out of play while
    // the manager can still draw on them.
    Object& spare = NewObject("Spare");
    spare.SetActive(false);
    Manager().AvailableParts = {Piece({0, 90}, {0, 0}), Piece({0, 180}, {0, 0})};
    for (const auto& part : Manager().AvailableParts) part->Owner().SetParent(spare);
    for (int i = 0; i < 8; ++i) {
        // Flow and end are read before the key, because the added piece moves both on. The new
        // piece must stand one cell past the old end, in the direction of the old flow.
        const int flow = Manager().CurrentRiverOrientation();
        const Vector3 end = Manager().CurrentRiverEndPosition();
        TapKey(Key::A);
        Play(0.1f);
        const AqueductPart& added = *Manager().PartsInLevel.back();
        EXPECT_EQ(added.Owner().Position(), end + Manager().GetPartPositionOffsetForOrientation(flow)) << i;
        // A negative orientation would break the offsets, since -90 yields no offset at all.
        EXPECT_GE(added.CurrentOrientation, 0);
        EXPECT_NE(added.InputOrientation(flow), -1) << "one of its sides faces back up the river";
    }
    EXPECT_EQ(Manager().RiverLength(), 8);
    EXPECT_THAT(Logged(LogLevel::Info), Contains(testing::StartsWith("RIVER : ")));
}

TEST_F(Aqueduct, TheWaterDrivenRiverFollowsTheWetOpenings) {
    Open([] { return std::vector<Ref<AqueductPart>>{}; });
    AqueductIO& spring = NewObject("Spring").Add<AqueductIO>();
    Object& line = NewObject("WaterRiver");
    line.Add<LineRenderer>();
    auto& river = line.Add<AqueductRiver>();
    river.RiverStartPoint = spring;
    river.PartsInRiver = {Piece({0, 180}, {0, 0}), Piece({0, 180}, {0, 1}, 90), Piece({0, 180}, {0, -1})};
    Play(0.2f);
    // The second piece is turned across: its openings stay dry, and the line ends at the start piece.
    EXPECT_TRUE(river.StartPart()->GetsWater());
    EXPECT_FALSE(river.StartPart()->CanMove);
    // One piece's worth of points, 2 + 3; once the second piece is wet the line grows by three to
    // 8.
    EXPECT_EQ(river.River->Points.size(), 5u);

    // Turned to touch the wet opening, it takes the water; the piece beyond the start's far side never does,
    // since water does not cross a piece from one opening to the other.
    river.PartsInRiver[1]->SetOrientation(0);
    Play(0.3f);
    EXPECT_TRUE(river.PartsInRiver[1]->GetsWater());
    EXPECT_FALSE(river.PartsInRiver[2]->GetsWater());
    EXPECT_EQ(river.River->Points.size(), 8u);
}

class AqueductScene : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Launch("aqueduct");
        Press("play");
        Play(0.5f);
    }
    static AqueductLevel& Level() { return *AqueductManager::Instance->CurrentLevel; }
    void TapPart(const AqueductPart& part) {
        // Aims 15 units above the origin of the piece, near the height of its channel, and works
        // out the screen point at each tap, so it holds wherever the camera is by then.
        Tap(Vector2(Camera::Main()->WorldToScreen(part.Owner().Position() + kUp * 15.f)));
    }
};

TEST_F(AqueductScene, AClickTurnsAPieceAQuarterAndFourBringItBack) {
    TapKey(Key::V);
    Play(0.5f);
    AqueductPart& part = *Level().PartsInLevel[1];
    const int first = part.CurrentOrientation;
    // The log already holds lines from the launch, so turns are counted against this number.
    const auto turns = std::ranges::count(Logged(LogLevel::Error), "R");
    TapPart(part);
    // The second tap comes before the wait that the later taps get, and must still count: two
    // quarters make first + 180.
    Play(0.1f);
    TapPart(part);
    Play(0.4f);
    EXPECT_EQ(part.CurrentOrientation, (first + 180) % 360);
    // Compared modulo a full turn, so a facing that Euler reports 360 degrees away still matches.
    EXPECT_NEAR(Remainder(part.Owner().Euler().y - part.CurrentOrientation + 720.f, 360.f), 0, 0.5f);
    TapPart(part);
    Play(0.4f);
    TapPart(part);
    Play(0.4f);
    EXPECT_EQ(part.CurrentOrientation, first);
    EXPECT_EQ(std::ranges::count(Logged(LogLevel::Error), "R"), turns + 4);

    // The start piece takes no click.
    AqueductPart& start = *Level().StartPart;
    EXPECT_THAT(start.io, ElementsAre(0, 180));
    TapPart(start);
    Play(0.4f);
    EXPECT_EQ(start.CurrentOrientation, 0);
}

TEST_F(AqueductScene, SpaceTurnsTheCurrentPieceAndVWalksPastTheEndSafely) {
    TapKey(Key::V);
    AqueductPart& part = *Level().PartsInLevel[1];
    const int first = part.CurrentOrientation;
    // The first V has moved the current piece from the start piece to the second, so it is the
    // second that Space turns, at once and without a tap.
    TapKey(Key::Space);
    EXPECT_EQ(part.CurrentOrientation, (first + 90) % 360);
    EXPECT_FALSE(Level().PartsInLevel[0]->CanMove);
    // Two presses more than there are pieces, whatever the level's size, so the walk runs past the
    // last one; Space is then pressed with no piece left to turn.
    for (std::size_t i = 0; i < Level().PartsInLevel.size() + 2; ++i) TapKey(Key::V);
    TapKey(Key::Space);
    Frames(2);
    EXPECT_THAT(TakeFaults(), IsEmpty());
}

// The clicker's own lines tell what a tap met: a piece, something that takes no click, or nothing at all.
TEST_F(AqueductScene, ATapLogsWhatItsRayMet) {
    // Marks where this test's lines begin, so that what the launch and the play button logged is
    // left out.
    const auto since = Logged(LogLevel::Info).size();
    const auto logged = [&] {
        const auto lines = Logged(LogLevel::Info);
        return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(since), lines.end());
    };
    const AqueductPart& part = *Level().PartsInLevel[1];
    TapPart(part);
    Play(0.1f);
    const std::vector<std::string> hit{"Clicked", "This is a Player", "H Clicked : " + part.Owner().Name()};
    // Other lines may stand between these, and their order is not checked.
    EXPECT_THAT(logged(), testing::IsSupersetOf(hit));

    // The sky above the valley.
    Tap({540, 1900});
    Play(0.1f);
    // One line for each tap: the tap on the sky logs it too, then finds nothing.
    EXPECT_EQ(std::ranges::count(logged(), "Clicked"), 2);
    EXPECT_THAT(logged(), Contains("No result"));
}

// A piece turned across the flow may still touch the one before it, and the river's line then runs on through it,
// but no water gets into it: the gauge counts only the pieces that the water enters.
TEST_F(AqueductScene, TheWaterGaugeCountsOnlyThePiecesTheWaterGetsInto) {
    // Follows the water independently of the manager: from the start piece at 180, on through each
    // piece that touches the one before and has an opening against the flow. The entry must be
    // tested before the exit is used, since OutputOrientation gives an angle, 0, even for a piece
    // that the water can't enter.
    const auto watered = [] {
        const auto& parts = AqueductManager::Instance->PartsInLevel;
        int flow = 180, count = 0;
        for (std::size_t k = 1; k < parts.size(); ++k) {
            if (!parts[k]->IsConnected(*parts[k - 1]) || parts[k]->InputOrientation(flow) == -1) break;
            flow = parts[k]->OutputOrientation(flow);
            ++count;
        }
        return count;
    };
    int across = 0;
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        // Seed and progress are reset before the launch, so each round begins afresh and nothing
        // won with the previous seed carries over.
        m_Options.Seed = seed;
        ForgetProgress();
        Launch("aqueduct");
        for (int second = 0; second < 20; ++second) {
            Autoplay(Goal::Play, 1);
            const AqueductManager& manager = *AqueductManager::Instance;
            // Adds 1 for each look at which the line is longer than the watered stretch, the case
            // in which the two counts differ.
            across += manager.RiverLength() > watered();
            ASSERT_THAT(VisibleTexts(),
                        Contains(fmt::format("WATER {} / {}", watered(), Count(manager.PartsInLevel) - 1)))
                << "seed " << seed << ", second " << second;
        }
    }
    // Guards the test itself: had the counts never differed, a gauge that showed RiverLength would
    // have passed too.
    EXPECT_GT(across, 0) << "a touching piece turned across the flow, which the line runs through";
}

TEST_F(AqueductScene, ThePlayerGetsTheWaterToRunToTheEnd) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        m_Options.Seed = seed;
        ForgetProgress();
        Launch("aqueduct");
        const auto full = [] {
            const int pieces = Count(AqueductManager::Instance->PartsInLevel) - 1;
            return fmt::format("WATER {} / {}", pieces, pieces);
        };
        // The manager is tested first because `full` reads its pieces. The target text is built
        // anew at each call, so its total follows the number of pieces at that moment.
        const auto runs = [&] { return AqueductManager::Instance && std::ranges::count(VisibleTexts(), full()) > 0; };
        for (int second = 0; second < 30 && !runs(); ++second) Autoplay(Goal::Play, 1);
        ASSERT_TRUE(AqueductManager::Instance);
        const AqueductManager& manager = *AqueductManager::Instance;
        EXPECT_EQ(manager.RiverLength(), Count(manager.PartsInLevel) - 1);
        // The manager's list must hold as many pieces as the level, otherwise a full gauge could
        // stand for a part of it.
        EXPECT_EQ(Count(manager.PartsInLevel), Count(manager.CurrentLevel->PartsInLevel));
        EXPECT_THAT(VisibleTexts(), Contains(full()));
    }
}

}
}
