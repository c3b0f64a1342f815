/*
 * Builds two small scenes, a sliding block puzzle and a magnet board, and keeps a text line
 * current in each. The readouts poll the block's collider and the magnet's marker rather than
 * being told of changes. The puzzle's pieces sit on whole-number cells and are slightly smaller
 * than a cell, which the block's snapping relies on. The magnet scene gives its pieces a body and
 * a `Magnetic` mark, and without both the manager would pass them over.
 */
#include "games/slicing_timing/prototypes/scene/toy_scenes.h"

#include "engine/core/scene.h"
#include "engine/math/format.h"
#include "engine/physics/physics.h"
#include "engine/ui/label.h"
#include "framework/ui/keep_in_sight.h"
#include "framework/ui/ui_controller.h"
#include "games/slicing_timing/common/scene/toy_panels.h"
#include "games/slicing_timing/prototypes/toys.h"
#include "kit/effects/effects.h"
#include "kit/landscape.h"
#include "kit/models/model.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::slicing_timing {
namespace {

using namespace kit;

constexpr int kGridHalf = 4;
constexpr int kPieces = 24;
/// Half the side of the magnet's square board.
constexpr float kMagnetHalf = 5;
constexpr const char* kGridSolved = "SOLVED!";
/// How far the land around a board lies under its top.
constexpr float kSceneryBelow = -0.6f;
/// The grid's pieces stand on whole numbers, their height included, as their snapping keeps them, so the board's top
/// lies this far under their centres.
constexpr float kGridTop = -0.5f;

/// Writes where the block stands on the grid, as "(x, z)"; once it has merged, that the board is solved, and offers
/// another go.
class GridReadout : public Component {
public:
    Ref<Object> Block;
    Ref<Object> Again;

private:
    void OnFrame() override {
        if (!Block) return;
        // Merging switches the block's collider off, so a disabled collider stands for a solved
        // board.
        const bool solved = !Block->Get<BoxCollider>().IsEnabled();
        Again->SetActive(solved);
        if (solved) {
            Owner().Get<Label>().Text = kGridSolved;
            return;
        }
        const Vector3 at = Block->Position();
        Owner().Get<Label>().Text = "(" + ToText(RoundToInt(at.x)) + ", " + ToText(RoundToInt(at.z)) + ")";
    }
};

/// Writes where the magnet stands, as "Magnet at (x, z)".
class MagnetReadout : public Component {
    void OnFrame() override {
        // Needs the manager and its marker in place before the first frame; `BuildMagnetScene`
        // adds this readout last.
        const Vector3 at = MagnetManager::Instance->MagnetTarget->Position();
        Owner().Get<Label>().Text = "Magnet at (" + ToText(RoundToInt(at.x)) + ", " + ToText(RoundToInt(at.z)) + ")";
    }
};

Shape Tile(bool even) {
    return RoundedBox({0.96f, 0.2f, 0.96f}, 0.06f, even ? kCream : kSand);
}

void AddBoard() {
    Object& board = NewObject("Board");
    for (int x = -kGridHalf; x <= kGridHalf; ++x) {
        for (int z = -kGridHalf; z <= kGridHalf; ++z) {
            // Odd negative sums leave a remainder of -1, which differs from 0 just as 1 does, so
            // the checker pattern holds across the centre.
            Backdrop(board, "Tile", Shared(Tile, (x + z) % 2 == 0),
                     {static_cast<float>(x), kGridTop - 0.1f, static_cast<float>(z)});
        }
    }
    // One 9 by 9 collider covers the whole floor. Its top lies at -0.6 + 0.1 = -0.5, level with
    // the tiles and 0.05 below the block's underside, so the block does not rub on it.
    board.Add<BoxCollider>(Vector3(2 * kGridHalf + 1, 0.2f, 2 * kGridHalf + 1)).SetCenter({0, kGridTop - 0.1f, 0});
    for (int i = -kGridHalf - 1; i <= kGridHalf + 1; ++i) {
        for (const auto& at : {Vector3(i, 0, kGridHalf + 1), Vector3(i, 0, -kGridHalf - 1),
                               Vector3(kGridHalf + 1, 0, i), Vector3(-kGridHalf - 1, 0, i)}) {
            // The wall's inner face is at 4.52, so the block, 0.9 wide, touches it with its centre
            // at 4.07 and snaps back to 4.
            SolidBox(board, "Wall", Vector3(0.96f), kLilac, at).Add<Snappable>();
        }
    }
}

Object& NumberedCube(std::string name, Vector3 at, Color color, int value) {
    Object& cube = SolidBox({}, std::move(name), Vector3(0.9f), color, at);
    auto& merge = cube.Add<MergeCube>();
    merge.CurrentValue = value;
    merge.ValueDisplayer = cube.AddChild("Value").SetLocalPosition({0, 0.75f, 0}).Add<Text3D>(ToText(value), 0.6f);
    merge.ValueDisplayer->FacesCamera = true;
    return cube;
}

}

void BuildGridScene() {
    AddSounds(Music::Calm);
    Stage(Mood::Day, {0, 19, -9}, {0, 0, 0.3f}, 50);
    Landscape({}, Land::Meadow, kGridHalf + 3, {0, kGridTop + kSceneryBelow, 0});
    AddBoard();
    // Five slides merge the block: left, up, right, up, right.
    for (const Vector3& at : {Vector3(-4, 0, 0), Vector3(1, 0, -1), Vector3(0, 0, 4)}) {
        // From (-3, -3) the slides end at (-4, -3), then (-4, -1) below the first stone, (0, -1)
        // beside the second, (0, 3) below the third, and at the player on (3, 3).
        SolidBox({}, "Stone", Vector3(0.9f), kSlate, at).Add<Snappable>();
    }
    NumberedCube("Player", {3, 0, 3}, kGold, 2).SetTag("Player").Add<KeepInSight>();
    Object& block = NumberedCube("Block", {-3, 0, -3}, kSky, 2);
    block.Add<KeepInSight>();
    auto& body = block.Add<Body>();
    body.UseGravity = false;
    body.FrozenRotation = kAllAxes;
    body.FrozenPosition.Y = true;
    // `Move` sets the speed once per slide, so friction against a piece it brushes past would slow
    // the block.
    block.Get<BoxCollider>().Material = kSlippery;
    auto& movable = block.Add<GridMovable>();
    movable.r = body;
    movable.MovingSpeed = 6;
    movable.MergeParticles = StarBurst(block);
    Label& line = ToyPanels("GRID\nBLOCK", kGridHowToPlay);
    auto& readout = line.Owner().Add<GridReadout>();
    readout.Block = block;
    readout.Again = AgainButton(line);
}

void BuildMagnetScene() {
    AddSounds(Music::Calm);
    Stage(Mood::Day, {0, 23, -8}, {0, 0, 0.6f}, 50);
    Landscape({}, Land::Meadow, 9, {0, 2 * kSceneryBelow, 0});
    constexpr float kSide = 2 * kMagnetHalf;
    Object& ground = Backdrop({}, "Ground", Shared(RoundedBox, Vector3(kSide, 1, kSide), 0.3f, kCream), {0, -0.5f, 0});
    // `MagnetManager` moves its marker only to hits on an object with this tag.
    ground.SetTag("Ground").Add<BoxCollider>(Vector3(kSide, 1, kSide));
    ground.Add<MagnetGround>();
    ground.Add<KeepInSight>();
    // High enough that pieces piled in a corner stay on the board.
    constexpr float kRim = 0.3f, kRimHeight = 1.6f;
    for (const float side : {-1.f, 1.f}) {
        const float at = side * (kMagnetHalf + kRim / 2);
        // Measured from the ground's centre at y = -0.5: 0.5 + 0.8 = 1.3, so the rim stands on the
        // surface at 0 and rises to 1.6.
        constexpr float kRimAt = 0.5f + kRimHeight / 2;
        SolidBox(ground, "Rim", {kSide + 2 * kRim, kRimHeight, kRim}, kLilac, {0, kRimAt, at});
        SolidBox(ground, "Rim", {kRim, kRimHeight, kSide + 2 * kRim}, kLilac, {at, kRimAt, 0});
    }
    auto& clicker = NewObject("Clicker").Add<RayCastClicker>();
    Object& pit = NewObject("Pit").SetPosition({0, -8, 0});
    pit.Add<BoxCollider>(Vector3(80, 1, 80));
    pit.Add<OutOfBounds>();

    auto& magnet = NewObject("Magnet").Add<MagnetManager>();
    magnet.MagnetForce = -18;
    magnet.MagnetRadius = 12;
    magnet.MagnetTarget = Unlit(magnet.Owner(), "Marker", Shared(Ring, 0.5f, 0.8f, kRed, 24), {0, 0.12f, 0});
    const Color colors[] = {kCoral, kSky, kYellow, kPurple, kOrange, kTeal};
    for (int i = 0; i < kPieces; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kPieces;
        // Piece 5 stands at 75 degrees on the outer of three rings, with radii 1.5, 3 and 4.5,
        // half a unit inside the board's edge at 5.
        const float radius = 1.5f + 1.5f * static_cast<float>(i % 3);
        Object& piece =
            SolidBall({}, "Piece", 0.35f, colors[i % 6], {radius * std::cos(angle), 0.4f, radius * std::sin(angle)});
        piece.Add<Body>().Mass = 0.3f;
        piece.Add<Magnetic>();
    }
    ToyPanels("MAGNET", kMagnetHowToPlay, {clicker, magnet}).Owner().Add<MagnetReadout>();
}

}
